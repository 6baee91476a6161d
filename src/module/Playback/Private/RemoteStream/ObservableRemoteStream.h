#pragma once

#include "module/Public/Observable.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>

namespace Vantic {

// The observable side of a remote stream: the state of the change being notified.
class CObservableRemoteStream : public CObservable
{
public:
    ~CObservableRemoteStream() override = default;

    // Stores the state, notifies every observer and clears it again.
    virtual void Notify(int state);
    int GetNotifiedState() const { return m_nState.load(); }

private:
    using CObservable::Notify;

    std::atomic<int> m_nState{0};
    ZRT_Mutex m_notifyLock;
};

} // namespace Vantic
