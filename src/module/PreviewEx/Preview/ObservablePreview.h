#pragma once

#include "module/Public/Observable.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <cstdint>

namespace Vantic {

// The observable side of a preview: the state and a value (the notifying thread's id)
// are held while observers are told, then cleared.
class CObservablePreview : public CObservable
{
public:
    ~CObservablePreview() override = default;

    virtual void Notify(int state, uint32_t value);

    int GetNotifiedState() const { return m_nState.load(); }
    uint32_t GetNotifiedValue() const { return m_u32Value.load(); }

private:
    using CObservable::Notify;

    ZRT_Mutex m_notifyLock;
    std::atomic<int> m_nState{0};
    std::atomic<uint32_t> m_u32Value{0};
};

} // namespace Vantic
