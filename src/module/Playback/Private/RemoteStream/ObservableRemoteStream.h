#pragma once

#include "module/Public/Observable.h"
#include "module/Public/ObservableState.h"

namespace Vantic {

// The observable side of a remote stream: the state of the change being notified, held
// per notifying thread.
class CObservableRemoteStream : public CObservable
{
public:
    ~CObservableRemoteStream() override = default;

    // Notifies every observer with the state; it reads as 0 again afterwards.
    virtual void Notify(int state);
    int GetNotifiedState() const { return m_notified.Current(); }

private:
    using CObservable::Notify;

    CNotifiedValues<int> m_notified{0};
};

} // namespace Vantic
