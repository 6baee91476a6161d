#pragma once

#include "module/Public/Observable.h"
#include "module/Public/ObservableState.h"

#include <cstdint>

namespace Vantic {

// The observable side of a downloader: the state, its value and the notifying thread,
// read by observers while they are told (held per notifying thread, no lock across the
// calls).
class CObservableStreamDownloader : public CObservable
{
public:
    ~CObservableStreamDownloader() override = default;

    void NotifyState(int state, int value = -1);
    int GetState() const { return m_notified.Current().nState; }
    int GetStateValue() const { return m_notified.Current().nValue; }
    uint32_t GetNotifiedThreadId() const { return m_notified.Current().u32ThreadId; }

private:
    struct Values
    {
        int nState = 0;
        int nValue = -1;
        uint32_t u32ThreadId = 0;
    };
    CNotifiedValues<Values> m_notified;
};

} // namespace Vantic
