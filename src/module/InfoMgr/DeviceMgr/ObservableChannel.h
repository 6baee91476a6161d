#pragma once

#include "module/Public/BaseErrorCode.h"
#include "module/Public/StateObservable.h"

namespace Vantic {

// States a channel reports to its observers (the streams built on it).
enum ChannelState
{
    CHANNEL_STATE_NONE = 0,
    CHANNEL_STATE_ONLINE = 1,
    CHANNEL_STATE_OFFLINE = 2,
    CHANNEL_STATE_DELETED = 3,
    CHANNEL_STATE_NVR_BOUND = 4,
    CHANNEL_STATE_NVR_UNBOUND = 5,
    CHANNEL_STATE_NVR_LOGOUT = 6,
};

// Its device also reports a channel deleted, hence the public Notify.
class CObservableChannel : public CStateObservable, public CBaseErrorCode
{
public:
    virtual void Notify(int state) { NotifyState(state); }
};

} // namespace Vantic
