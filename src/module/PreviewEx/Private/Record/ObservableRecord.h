#pragma once

#include "module/Public/Observable.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <cstdint>

namespace Vantic {

// The observable side of a local recorder: the state and the notifying thread, held while
// observers are told.
class CObservableRecord : public CObservable
{
public:
    ~CObservableRecord() override = default;

    virtual void Notify(int state);

    int GetNotifiedState() const { return m_nState.load(); }
    uint32_t GetNotifiedThreadId() const { return m_u32ThreadId.load(); }

private:
    using CObservable::Notify;

    ZRT_Mutex m_notifyLock;
    std::atomic<int> m_nState{0};
    std::atomic<uint32_t> m_u32ThreadId{0};
};

} // namespace Vantic
