#pragma once

#include "module/InfoMgr/EmapMgr/HotSpot.h"
#include "module/InfoMgr/EmapMgr/HotZone.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Observable.h"

#include <zrt/ZRT_Mutex.h>

namespace Vantic {

enum EmapState
{
    EMAP_STATE_NONE = 0,
    EMAP_STATE_RENAMED = 1,
    EMAP_STATE_HOTSPOT_ADDED = 2,
    EMAP_STATE_HOTSPOT_REMOVED = 3,
    EMAP_STATE_HOTZONE_ADDED = 4,
    EMAP_STATE_HOTZONE_REMOVED = 5,
};

// The state a map reports and, while a hot spot or hot zone is reported added, its handle.
class CObservableEmap : public CObservable, public CBaseErrorCode
{
public:
    ~CObservableEmap() override = default;
    int GetState()
    {
        ZRT_Guard guard(m_stateMutex);
        return m_nState;
    }
    CHandle<CHotSpot> GetAddedHotSpot()
    {
        ZRT_Guard guard(m_stateMutex);
        return m_hAddedHotSpot;
    }
    CHandle<CHotZone> GetAddedHotZone()
    {
        ZRT_Guard guard(m_stateMutex);
        return m_hAddedHotZone;
    }

protected:
    void NotifyState(int state, const CHandle<CHotSpot>& hHotSpot = CHandle<CHotSpot>(),
                     const CHandle<CHotZone>& hHotZone = CHandle<CHotZone>())
    {
        SetState(state, hHotSpot, hHotZone);
        try {
            CObservable::Notify();
        } catch (...) {
            SetState(EMAP_STATE_NONE, CHandle<CHotSpot>(), CHandle<CHotZone>());
            throw;
        }
        SetState(EMAP_STATE_NONE, CHandle<CHotSpot>(), CHandle<CHotZone>());
    }

private:
    void SetState(int state, const CHandle<CHotSpot>& hHotSpot,
                  const CHandle<CHotZone>& hHotZone)
    {
        ZRT_Guard guard(m_stateMutex);
        m_nState = state;
        m_hAddedHotSpot = hHotSpot;
        m_hAddedHotZone = hHotZone;
    }

    ZRT_Mutex m_stateMutex;
    int m_nState = EMAP_STATE_NONE;
    CHandle<CHotSpot> m_hAddedHotSpot; // not owned: the map's
    CHandle<CHotZone> m_hAddedHotZone; // not owned: the map's
};

} // namespace Vantic
