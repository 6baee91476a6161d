#pragma once

#include "module/Public/Observable.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>

namespace Vantic {

// The observable side of the local file player: the state of the change being notified.
// Notifications from the GUI thread and from the decoder's threads are serialised, so an
// observer always reads the state of the notification it is in.
class CObservablePlaybackLocal : public CObservable
{
public:
    CObservablePlaybackLocal() = default;
    ~CObservablePlaybackLocal() override = default;

    // Stores the state, notifies every observer and clears it again (also on an exception).
    virtual void Notify(int state);
    // The state an observer reads during its Update; 0 outside a notification.
    int GetNotifiedState() const { return m_nState.load(); }

private:
    using CObservable::Notify;

    std::atomic<int> m_nState{0};
    ZRT_Mutex m_notifyLock;
};

} // namespace Vantic
