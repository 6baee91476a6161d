#pragma once

#include "module/Public/Observable.h"
#include "module/Public/ObservableState.h"

namespace Vantic {

// The observable side of the sound controller: the state of the change being notified,
// held per notifying thread.
class CObservableSoundControler : public CObservable
{
public:
    CObservableSoundControler() = default;
    ~CObservableSoundControler() override = default;

    // Notifies every observer with the state; it reads as 0 again afterwards (also on an
    // exception).
    virtual void Notify(int state);
    // The state an observer reads during its Update; 0 outside a notification.
    int GetNotifiedState() const { return m_notified.Current(); }

private:
    using CObservable::Notify;

    CNotifiedValues<int> m_notified{0};
};

} // namespace Vantic
