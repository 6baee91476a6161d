#pragma once

#include "module/Public/Observable.h"

#include <atomic>

namespace Vantic {

enum SMSState
{
    SMS_STATE_NONE = 0,
    SMS_STATE_CHANGED = 1,
    SMS_STATE_PROTOCOL_CHANGED = 2,
};

class CObservableSMS : public CObservable
{
public:
    ~CObservableSMS() override = default;
    int GetState() const { return m_nState.load(); }

protected:
    void NotifyState(int state)
    {
        m_nState.store(state);
        try {
            CObservable::Notify();
        } catch (...) {
            m_nState.store(SMS_STATE_NONE);
            throw;
        }
        m_nState.store(SMS_STATE_NONE);
    }

private:
    std::atomic<int> m_nState{SMS_STATE_NONE};
};

} // namespace Vantic
