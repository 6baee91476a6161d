#pragma once

#include "module/Public/Observable.h"

#include <atomic>

namespace Vantic {

enum NVRState
{
    NVR_STATE_NONE = 0,
    NVR_STATE_LOGIN = 1,
    NVR_STATE_LOGOUT_BEGIN = 2,
    NVR_STATE_LOGOUT = 3,
};

class CObservableNVR : public CObservable
{
public:
    ~CObservableNVR() override = default;
    int GetState() const { return m_nState.load(); }

protected:
    void NotifyState(int state)
    {
        m_nState.store(state);
        try {
            CObservable::Notify();
        } catch (...) {
            m_nState.store(NVR_STATE_NONE);
            throw;
        }
        m_nState.store(NVR_STATE_NONE);
    }

private:
    std::atomic<int> m_nState{NVR_STATE_NONE};
};

} // namespace Vantic
