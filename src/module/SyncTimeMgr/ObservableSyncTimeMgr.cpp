/*
 * Holds a state only for the length of the Notify call and resets it to SYNC_TIME_STATE_NONE
 * afterwards, even when an observer throws CError.
 */
#include "module/SyncTimeMgr/ObservableSyncTimeMgr.h"

#include "module/Log/Log.h"
#include "module/Public/Error.h"

namespace Vantic {

void CObservableSyncTimeMgr::NotifyState(int state)
{
    m_nState.store(state);
    try {
        CObservable::Notify();
    } catch (const CError& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CCheckTimeMgr::Run]Observer failed, [%s]",
                   error.GetErrorMessage());
    }
    m_nState.store(SYNC_TIME_STATE_NONE);
}

} // namespace Vantic
