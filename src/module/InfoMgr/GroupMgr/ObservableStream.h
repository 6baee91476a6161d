#pragma once

#include "module/Public/BaseErrorCode.h"
#include "module/Public/Observable.h"

#include <atomic>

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
    STREAM_STATE_NVR_CHANGED = 7,
    STREAM_STATE_SMS_BOUND = 8,
    STREAM_STATE_SMS_UNBOUND = 9,
    STREAM_STATE_TYPE_CHANGED = 10,
    STREAM_STATE_PROTOCOL_CHANGED = 11,
};

class CObservableStream : public CObservable, public CBaseErrorCode
{
public:
    ~CObservableStream() override = default;
    int GetState() const { return m_nState.load(); }

    virtual void Notify(int state)
    {
        m_nState.store(state);
        try {
            CObservable::Notify();
        } catch (...) {
            m_nState.store(STREAM_STATE_NONE);
            throw;
        }
        m_nState.store(STREAM_STATE_NONE);
    }

private:
    std::atomic<int> m_nState{STREAM_STATE_NONE};
};

} // namespace Vantic
