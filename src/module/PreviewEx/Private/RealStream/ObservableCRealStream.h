#pragma once

#include "module/Public/Observable.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <cstdint>

namespace Vantic {

// Connection states of a live stream.
enum RealStreamState
{
    REAL_STREAM_STATE_NONE = 0,
    REAL_STREAM_STATE_CONNECTED = 1,
    REAL_STREAM_STATE_FAILED = 2,
};

// The observable side of a live stream: the state, the notifying thread and the error
// held while observers are told.
class CObservableCRealStream : public CObservable
{
public:
    ~CObservableCRealStream() override = default;

    virtual void Notify(int state, uint32_t threadId, int errorSource, int errorNumber);

    int GetNotifiedState() const { return m_nState.load(); }
    uint32_t GetNotifiedThreadId() const { return m_u32ThreadId.load(); }
    int GetNotifiedErrorSource() const { return m_nErrorSource.load(); }
    int GetNotifiedErrorNumber() const { return m_nErrorNumber.load(); }

private:
    using CObservable::Notify;

    ZRT_Mutex m_notifyLock;
    std::atomic<int> m_nState{0};
    std::atomic<uint32_t> m_u32ThreadId{0};
    std::atomic<int> m_nErrorSource{0};
    std::atomic<int> m_nErrorNumber{0};
};

} // namespace Vantic
