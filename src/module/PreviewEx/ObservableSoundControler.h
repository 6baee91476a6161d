#pragma once

#include "module/Public/Observable.h"

#include <atomic>

namespace Vantic {

// The observable side of the sound controller: the state of the change being notified.
class CObservableSoundControler : public CObservable
{
public:
    CObservableSoundControler() = default;
    ~CObservableSoundControler() override = default;

    // Stores the state, notifies every observer and clears it again (also on an exception).
    virtual void Notify(int state);
    // The state an observer reads during its Update; 0 outside a notification.
    int GetNotifiedState() const { return m_nState.load(); }

private:
    using CObservable::Notify;

    std::atomic<int> m_nState{0};
};

} // namespace Vantic
