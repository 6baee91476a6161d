#pragma once

#include "module/Public/Observable.h"

#include <atomic>

namespace Vantic {

enum AlarmInState
{
    ALARMIN_STATE_NONE = 0,
    ALARMIN_STATE_LINKS_CHANGED = 1,
};

class CObservableAlarmIn : public CObservable
{
public:
    ~CObservableAlarmIn() override = default;
    int GetState() const { return m_nState.load(); }

    virtual void Notify(int state)
    {
        m_nState.store(state);
        try {
            CObservable::Notify();
        } catch (...) {
            m_nState.store(ALARMIN_STATE_NONE);
            throw;
        }
        m_nState.store(ALARMIN_STATE_NONE);
    }

private:
    std::atomic<int> m_nState{ALARMIN_STATE_NONE};
};

} // namespace Vantic
