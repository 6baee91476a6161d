#pragma once

#include "module/Public/StateObservable.h"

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

class CObservableDevice : public CStateObservable
{
};

} // namespace Vantic
