#include "ui/Public/Context/UiContext.h"

#include "module/Public/Singleton.h"

#include <zrt/ZRT_Debug.h>

#include <algorithm>
#include <cstdlib>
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

namespace UiContextDetail {

int NextSlot()
{
    static std::atomic<int> s_next{0};
    return s_next.fetch_add(1);
}

} // namespace UiContextDetail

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
    while (DestroyNewest()) {
    }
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

bool CUiContext::DestroyNewest()
{
    Owned owned{};
    {
        std::lock_guard<std::recursive_mutex> guard(m_buildLock);
        if (m_owned.empty())
            return false;
        owned = m_owned.back();
        m_owned.pop_back();
    }
    // Gone for every caller from here on, also for its own destructor.
    m_slots[owned.Slot].store(nullptr, std::memory_order_release);
    owned.Destroy(owned.Object);
    return true;
}

void* CUiContext::Build(int slot, Maker make, Deleter destroy)
{
    std::lock_guard<std::recursive_mutex> guard(m_buildLock);
    if (void* pObject = m_slots[slot].load(std::memory_order_acquire))
        return pObject;
    if (std::find(m_building.begin(), m_building.end(), slot) != m_building.end()) {
        // Two constructors that each need the other: a wiring mistake that would recurse.
        ZRT_OutputDebug("[kd][CUiContext::Build]Circular construction of UI service %d", slot);
        std::abort();
    }
    m_building.push_back(slot);
    void* pObject = nullptr;
    try {
        pObject = make(*this);
    } catch (...) {
        m_building.pop_back();
        throw;
    }
    m_building.pop_back();
    m_owned.push_back({slot, pObject, destroy});
    m_slots[slot].store(pObject, std::memory_order_release);
    return pObject;
}
