#include "module/Public/ModuleContext.h"

#include <cstdlib>
#include <mutex>

namespace Vantic {

namespace {

std::atomic<CModuleContext*> g_pCurrent{nullptr};
std::mutex g_currentLock; // orders the building and dropping of contexts

} // namespace

CModuleContext::CModuleContext()
{
    std::lock_guard<std::mutex> guard(g_currentLock);
    m_pPrevious = g_pCurrent.load();
    g_pCurrent.store(this);
}

CModuleContext::CModuleContext(ProcessTag)
    : CModuleContext()
{
    m_bProcess = true;
}

CModuleContext::~CModuleContext()
{
    // Newest first, so each object outlives what was built on top of it. The context
    // stays current meanwhile: a destructor may still ask for an older object.
    m_store.DestroyAll();
    std::lock_guard<std::mutex> guard(g_currentLock);
    // Contexts nest: the one dropped is the newest.
    if (g_pCurrent.load() == this)
        g_pCurrent.store(m_pPrevious);
}

CModuleContext& CModuleContext::Current()
{
    if (CModuleContext* pContext = g_pCurrent.load(std::memory_order_acquire))
        return *pContext;
    return ProcessContext();
}

CModuleContext& CModuleContext::ProcessContext()
{
    // Code run without a context of its own (the program, most tests) shares this one.
    // It is never destroyed itself: each object it builds goes at exit in the place of
    // its building among the other statics, so one built after a static goes before it.
    static CModuleContext* s_pProcess = new CModuleContext(ProcessTag{});
    return *s_pProcess;
}

size_t CModuleContext::ProcessObjectCount()
{
    return ProcessContext().m_store.Count();
}

tagServerPorts CModuleContext::GetServerPorts() const
{
    std::lock_guard<std::mutex> guard(m_settingsLock);
    return m_serverPorts;
}

void CModuleContext::SetServerPorts(const tagServerPorts& ports)
{
    std::lock_guard<std::mutex> guard(m_settingsLock);
    m_serverPorts = ports;
}

void* CModuleContext::Build(int slot, void* (*make)(CModuleContext&), CServiceStore::Deleter destroy)
{
    bool bBuiltNow = false;
    void* pObject = m_store.Build(
        slot, [this, make] { return make(*this); }, destroy, &bBuiltNow);
    if (bBuiltNow && m_bProcess)
        std::atexit([] { ProcessContext().m_store.DestroyNewest(); });
    return pObject;
}

} // namespace Vantic
