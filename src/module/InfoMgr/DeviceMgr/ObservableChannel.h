#pragma once

#include "module/Public/BaseErrorCode.h"
#include "module/Public/Observable.h"

#include <atomic>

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

class CObservableChannel : public CObservable, public CBaseErrorCode
{
public:
    ~CObservableChannel() override = default;
    int GetState() const { return m_nState.load(); }

    // Stores the state, notifies every observer and clears it again.
    virtual void Notify(int state)
    {
        m_nState.store(state);
        try {
            CObservable::Notify();
        } catch (...) {
            m_nState.store(CHANNEL_STATE_NONE);
            throw;
        }
        m_nState.store(CHANNEL_STATE_NONE);
    }

private:
    std::atomic<int> m_nState{CHANNEL_STATE_NONE};
};

} // namespace Vantic
