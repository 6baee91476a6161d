#pragma once

#include "module/Public/Observable.h"

#include <atomic>

namespace Vantic {

// States the time-synchronisation trigger reports; 0 between notifications.
enum SyncTimeState
{
    SYNC_TIME_STATE_NONE = 0,
    SYNC_TIME_STATE_DONE = 1,
};

class CObservableSyncTimeMgr : public CObservable
{
public:
    ~CObservableSyncTimeMgr() override = default;
    int GetState() const { return m_nState.load(); }

protected:
    // A failing observer is logged; the trigger goes on.
    void NotifyState(int state);

private:
    std::atomic<int> m_nState{SYNC_TIME_STATE_NONE};
};

} // namespace Vantic
