#pragma once

#include "module/Public/Observable.h"
#include "module/Public/ObservableState.h"

#include <cstdint>

namespace Vantic {

// The observable side of a local recorder: the state and the notifying thread, read by
// observers while they are told (held per notifying thread, no lock across the calls).
class CObservableRecord : public CObservable
{
public:
    ~CObservableRecord() override = default;

    virtual void Notify(int state);

    int GetNotifiedState() const { return m_notified.Current().nState; }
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
