#include "module/InfoMgr/DeviceMgr/DeviceTime.h"

#include <ctime>

namespace Vantic {

tagDeviceTime TimeToDeviceTime(int64_t timeSeconds)
{
    tagDeviceTime deviceTime;
    if (timeSeconds < 0)
        return deviceTime;
    const time_t value = static_cast<time_t>(timeSeconds);
    struct tm local = {};
    if (localtime_r(&value, &local) == nullptr)
        return deviceTime;
    deviceTime.Year = local.tm_year + 1900;
    deviceTime.Month = local.tm_mon + 1;
    deviceTime.Day = local.tm_mday;
    deviceTime.Hour = local.tm_hour;
    deviceTime.Minute = local.tm_min;
    deviceTime.Second = local.tm_sec;
    return deviceTime;
}

} // namespace Vantic
