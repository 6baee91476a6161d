/*
 * Defines the codes a stream sends its observers and the base that sends them: Notify hands a code
 * to NotifyState, and CStream supplies the codes from its setters and Update.
 */
#pragma once

#include "module/Public/BaseErrorCode.h"
#include "module/Public/StateObservable.h"

namespace Vantic {

enum StreamState
{
    STREAM_STATE_NONE = 0,
    STREAM_STATE_ONLINE = 1,
    STREAM_STATE_OFFLINE = 2,
    STREAM_STATE_DELETED = 3,
    STREAM_STATE_RENAMED = 4,
    STREAM_STATE_NVR_BOUND = 5,
    STREAM_STATE_NVR_UNBOUND = 6,
    // CStream sends this when its channel reports an NVR logout.
    STREAM_STATE_NVR_CHANGED = 7,
    STREAM_STATE_SMS_BOUND = 8,
    STREAM_STATE_SMS_UNBOUND = 9,
    STREAM_STATE_TYPE_CHANGED = 10,
    STREAM_STATE_PROTOCOL_CHANGED = 11,
};

// Its group also reports a stream deleted, hence the public Notify.
class CObservableStream : public CStateObservable, public CBaseErrorCode
{
public:
    virtual void Notify(int state) { NotifyState(state); }
};

} // namespace Vantic
