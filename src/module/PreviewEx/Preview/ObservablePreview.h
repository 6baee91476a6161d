#pragma once

#include "module/Public/Observable.h"
#include "module/Public/ObservableState.h"

#include <cstdint>

namespace Vantic {

// The observable side of a preview: the state and a value (the notifying thread's id)
// read by observers while they are told, 0 otherwise. The values are held per notifying
// thread, so no lock is held while the observers run.
class CObservablePreview : public CObservable
{
public:
    ~CObservablePreview() override = default;

    virtual void Notify(int state, uint32_t value);

    int GetNotifiedState() const { return m_notified.Current().nState; }
    uint32_t GetNotifiedValue() const { return m_notified.Current().u32Value; }

private:
    using CObservable::Notify;

    struct Values
    {
        int nState = 0;
        uint32_t u32Value = 0;
    };
    CNotifiedValues<Values> m_notified;
};

} // namespace Vantic
