#pragma once

#include "module/Public/Observable.h"

#include <atomic>

namespace Vantic {

// The state a Decoder notification reports; 0 between notifications.
class CObservableDecoder : public CObservable
{
public:
    ~CObservableDecoder() override = default;
    int GetState() const { return m_nState.load(); }

protected:
    virtual void NotifyState(int state)
    {
        m_nState.store(state);
        try {
            CObservable::Notify();
        } catch (...) {
            m_nState.store(0);
            throw;
        }
        m_nState.store(0);
    }

private:
    std::atomic<int> m_nState{0};
};

} // namespace Vantic
