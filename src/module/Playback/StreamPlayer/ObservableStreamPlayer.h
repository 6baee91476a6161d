#pragma once

#include "module/Public/Observable.h"
#include "module/Public/ObservableState.h"

#include <cstdint>

namespace Vantic {

// The observable side of a stream player: the state and the notifying thread's id, read
// by observers while they are told, so an observer of several players tells them apart
// (held per notifying thread, no lock across the calls).
class CObservableStreamPlayer : public CObservable
{
public:
    ~CObservableStreamPlayer() override = default;

    virtual void Notify(int state);
    int GetState() const { return m_notified.Current().nState; }
    uint32_t GetNotifiedThreadId() const { return m_notified.Current().u32ThreadId; }

private:
    using CObservable::Notify;

    struct Values
    {
        int nState = 0;
        uint32_t u32ThreadId = 0;
    };
    CNotifiedValues<Values> m_notified;
};

} // namespace Vantic
