#include "module/Public/ServiceStore.h"

#include <zrt/ZRT_Debug.h>

#include <algorithm>
#include <cstdlib>

namespace Vantic {

CServiceStore::CServiceStore(const char* pszOwner, int maxSlots)
    : m_pszOwner(pszOwner)
    , m_maxSlots(maxSlots)
    , m_slots(new std::atomic<void*>[static_cast<size_t>(maxSlots)])
{
    for (int i = 0; i < maxSlots; ++i)
        m_slots[i].store(nullptr, std::memory_order_relaxed);
}

CServiceStore::~CServiceStore()
{
    DestroyAll();
}

void* CServiceStore::Build(int slot, const std::function<void*()>& make, Deleter destroy,
                           bool* pBuiltNow)
{
    Checked(slot);
    if (pBuiltNow != nullptr)
        *pBuiltNow = false;
    std::lock_guard<std::recursive_mutex> guard(m_buildLock);
    if (void* pObject = m_slots[slot].load(std::memory_order_acquire))
        return pObject;
    if (std::find(m_building.begin(), m_building.end(), slot) != m_building.end()) {
        // Two constructors that each need the other: a wiring mistake that would recurse.
        ZRT_OutputDebug("[kd][CServiceStore::Build]Circular construction of %s service %d", m_pszOwner,
                        slot);
        std::abort();
    }
    m_building.push_back(slot);
    void* pObject = nullptr;
    try {
        pObject = make();
    } catch (...) {
        m_building.pop_back();
        throw;
    }
    m_building.pop_back();
    m_owned.push_back({slot, pObject, destroy});
    m_slots[slot].store(pObject, std::memory_order_release);
    if (pBuiltNow != nullptr)
        *pBuiltNow = true;
    return pObject;
}

bool CServiceStore::DestroyNewest()
{
    Owned owned{};
    {
        std::lock_guard<std::recursive_mutex> guard(m_buildLock);
        if (m_owned.empty())
            return false;
        owned = m_owned.back();
        m_owned.pop_back();
    }
    m_slots[owned.Slot].store(nullptr, std::memory_order_release);
    owned.Destroy(owned.Object);
    return true;
}

size_t CServiceStore::Count() const
{
    std::lock_guard<std::recursive_mutex> guard(m_buildLock);
    return m_owned.size();
}

void CServiceStore::DestroyAll()
{
    while (DestroyNewest()) {
    }
}

} // namespace Vantic
