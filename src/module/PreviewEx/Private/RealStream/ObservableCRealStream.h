#pragma once

#include "module/Public/Observable.h"
#include "module/Public/ObservableState.h"

#include <cstdint>

namespace Vantic {

// Connection states of a live stream.
enum RealStreamState
{
    REAL_STREAM_STATE_NONE = 0,
    REAL_STREAM_STATE_CONNECTED = 1,
    REAL_STREAM_STATE_FAILED = 2,
};

// The observable side of a live stream: the state, the notifying thread and the error,
// read by observers while they are told (held per notifying thread, no lock across the
// calls).
class CObservableCRealStream : public CObservable
{
public:
    ~CObservableCRealStream() override = default;

    virtual void Notify(int state, uint32_t threadId, int errorSource, int errorNumber);

    int GetNotifiedState() const { return m_notified.Current().nState; }
    uint32_t GetNotifiedThreadId() const { return m_notified.Current().u32ThreadId; }
    int GetNotifiedErrorSource() const { return m_notified.Current().nErrorSource; }
    int GetNotifiedErrorNumber() const { return m_notified.Current().nErrorNumber; }

private:
    using CObservable::Notify;

    struct Values
    {
        int nState = REAL_STREAM_STATE_NONE;
        uint32_t u32ThreadId = 0;
        int nErrorSource = 0;
        int nErrorNumber = 0;
    };
    CNotifiedValues<Values> m_notified;
};

} // namespace Vantic
