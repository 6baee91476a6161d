#pragma once

#include "module/Public/Observable.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <cstdint>

namespace Vantic {

// The observable side of a downloader: the state, its value and the notifying thread,
// held while observers are told.
class CObservableStreamDownloader : public CObservable
{
public:
    ~CObservableStreamDownloader() override = default;

    void NotifyState(int state, int value = -1);
    int GetState() const { return m_nState.load(); }
    int GetStateValue() const { return m_nValue.load(); }
    uint32_t GetNotifiedThreadId() const { return m_u32ThreadId.load(); }

private:
    ZRT_Mutex m_notifyLock;
    std::atomic<int> m_nState{0};
    std::atomic<int> m_nValue{-1};
    std::atomic<uint32_t> m_u32ThreadId{0};
};

} // namespace Vantic
