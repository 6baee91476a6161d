#pragma once

#include "module/Public/Observable.h"

#include <atomic>

namespace Vantic {

// An observable that reports a state number: observers read it with GetState while they
// are notified; it is 0 between notifications, also after an observer threw.
class CStateObservable : public CObservable
{
public:
    ~CStateObservable() override = default;
    int GetState() const { return m_nState.load(); }

protected:
    void NotifyState(int state)
    {
        m_nState.store(state);
        try {
            CObservable::Notify();
        } catch (...) {
            m_nState.store(0);
            throw;
        }
        m_nState.store(0);
    }

private:
    std::atomic<int> m_nState{0};
};

} // namespace Vantic
