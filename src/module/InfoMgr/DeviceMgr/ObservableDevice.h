#pragma once

#include "module/Public/Observable.h"

#include <atomic>

namespace Vantic {

// States a device reports to its observers; 0 between notifications.
enum DeviceState
{
    DEVICE_STATE_NONE = 0,
    DEVICE_STATE_LOGIN = 1,
    DEVICE_STATE_LOGOUT_BEGIN = 2,
    DEVICE_STATE_LOGOUT = 3,
    DEVICE_STATE_CHANNELS_ADDED = 4,
    DEVICE_STATE_CHANNELS_REMOVED = 5,
    DEVICE_STATE_CHANNELS_CHANGED = 6,
    DEVICE_STATE_ALARMIN_RENAMED = 7,
    DEVICE_STATE_FIRMWARE_OFFERED = 8,
    DEVICE_STATE_NO_FIRMWARE = 9,
    DEVICE_STATE_UPGRADE_STARTED = 10,
};

// Observers read the state from the device while they are notified.
class CObservableDevice : public CObservable
{
public:
    ~CObservableDevice() override = default;
    int GetState() const { return m_nState.load(); }

protected:
    void NotifyState(int state)
    {
        m_nState.store(state);
        try {
            CObservable::Notify();
        } catch (...) {
            m_nState.store(DEVICE_STATE_NONE);
            throw;
        }
        m_nState.store(DEVICE_STATE_NONE);
    }

private:
    std::atomic<int> m_nState{DEVICE_STATE_NONE};
};

} // namespace Vantic
