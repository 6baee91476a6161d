#include "module/Public/ModuleContext.h"

#include <zrt/ZRT_Debug.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace Vantic {

namespace {

std::atomic<CModuleContext*> g_pCurrent{nullptr};
std::mutex g_currentLock; // orders the building and dropping of contexts

} // namespace

namespace ContextDetail {

int NextSlot()
{
    static std::atomic<int> s_next{0};
    return s_next.fetch_add(1);
}

} // namespace ContextDetail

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
    while (DestroyNewest()) {
    }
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

bool CModuleContext::DestroyNewest()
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

void* CModuleContext::Build(int slot, Maker make, Deleter destroy)
{
    std::lock_guard<std::recursive_mutex> guard(m_buildLock);
    if (void* pObject = m_slots[slot].load(std::memory_order_acquire))
        return pObject;
    if (std::find(m_building.begin(), m_building.end(), slot) != m_building.end()) {
        // Two constructors that each need the other: a wiring mistake that would recurse.
        ZRT_OutputDebug("[kd][CModuleContext::Build]Circular construction of service %d", slot);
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
    if (m_bProcess)
        std::atexit([] { ProcessContext().DestroyNewest(); });
    return pObject;
}

} // namespace Vantic
