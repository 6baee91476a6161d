// The device library's date-time record and the 64-bit times of the playback files.
#pragma once

#include "module/Public/Utilities/DeviceTime.h"

#include <devlink/Devlink.h>

#include <cstdint>

namespace Vantic {

// Local time of a time; all zeros for a negative time.
inline DLK_TIME ToDlkTime(int64_t timeSeconds)
{
    const tagDeviceTime local = TimeToDeviceTime(timeSeconds);
    return DLK_TIME{local.Year, local.Month, local.Day, local.Hour, local.Minute, local.Second};
}

// The time of a device's local date-time; -1 when it is none.
inline int64_t FromDlkTime(const DLK_TIME& deviceTime)
{
    tagDeviceTime local;
    local.Year = deviceTime.year;
    local.Month = deviceTime.month;
    local.Day = deviceTime.day;
    local.Hour = deviceTime.hour;
    local.Minute = deviceTime.minute;
    local.Second = deviceTime.second;
    return DeviceTimeToTime(local);
}

} // namespace Vantic
