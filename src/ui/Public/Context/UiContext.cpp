#include "ui/Public/Context/UiContext.h"

#include "module/Public/Singleton.h"

#include <memory>

namespace {

// The newest UI context that lives; contexts nest, so each remembers the one before it.
std::atomic<CUiContext*>& CurrentContext()
{
    static std::atomic<CUiContext*> s_pCurrent{nullptr};
    return s_pCurrent;
}

std::mutex& CurrentLock()
{
    static std::mutex s_lock;
    return s_lock;
}

// The UI context of code that built none: one per module context, an object of that
// context, so its services go with the managers they were built beside.
class CModuleUiContext : public CUiContext
{
public:
    static std::unique_ptr<CModuleUiContext> Create(Vantic::CModuleContext& module)
    {
        return std::unique_ptr<CModuleUiContext>(new CModuleUiContext(module));
    }

private:
    explicit CModuleUiContext(Vantic::CModuleContext& module)
        : CUiContext(module, FallbackTag{})
    {
    }
};

} // namespace

CUiContext::CUiContext(Vantic::CModuleContext& module)
    : m_pModule(&module)
    , m_bCurrent(true)
{
    std::lock_guard<std::mutex> guard(CurrentLock());
    m_pPrevious = CurrentContext().load();
    CurrentContext().store(this);
}

CUiContext::CUiContext(Vantic::CModuleContext& module, FallbackTag)
    : m_pModule(&module)
{
}

CUiContext::~CUiContext()
{
    // Newest first, so each service outlives what was built on top of it. The context
    // stays current meanwhile: a destructor may still ask for an older service.
    m_store.DestroyAll();
    if (!m_bCurrent)
        return;
    std::lock_guard<std::mutex> guard(CurrentLock());
    // Contexts nest: the one dropped is the newest.
    if (CurrentContext().load() == this)
        CurrentContext().store(m_pPrevious);
}

CUiContext& CUiContext::Current()
{
    if (CUiContext* pContext = CurrentContext().load(std::memory_order_acquire))
        return *pContext;
    return *Vantic::CModuleContext::Current().Get<CModuleUiContext>();
}

CUiContext* CUiContext::Live()
{
    return CurrentContext().load(std::memory_order_acquire);
}

Vantic::CModuleContext& CUiContext::ModuleContext() const
{
    return *m_pModule;
}
