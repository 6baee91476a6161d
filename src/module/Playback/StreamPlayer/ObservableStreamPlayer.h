#pragma once

#include "module/Public/Observable.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <cstdint>

namespace Vantic {

// The observable side of a stream player: the state and the notifying thread's id, held
// while observers are told, so an observer of several players tells them apart.
class CObservableStreamPlayer : public CObservable
{
public:
    ~CObservableStreamPlayer() override = default;

    virtual void Notify(int state);
    int GetState() const { return m_nState.load(); }
    uint32_t GetNotifiedThreadId() const { return m_u32ThreadId.load(); }

private:
    using CObservable::Notify;

    ZRT_Mutex m_notifyLock;
    std::atomic<int> m_nState{0};
    std::atomic<uint32_t> m_u32ThreadId{0};
};

} // namespace Vantic
