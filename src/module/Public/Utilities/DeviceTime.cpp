/*
 * Converts between epoch seconds and local calendar fields using the C library's time-zone rules.
 * What cannot be converted becomes a marker value, not an error: the all-zero record one way, -1
 * the other. Each function maps the other's marker back to its own, so an unset time survives a
 * round trip.
 */
#include "module/Public/Utilities/DeviceTime.h"

#include "module/Public/Utilities/TextUtil.h"

#include <cstdio>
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
    // struct tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    deviceTime.Year = local.tm_year + 1900;
    deviceTime.Month = local.tm_mon + 1;
    deviceTime.Day = local.tm_mday;
    deviceTime.Hour = local.tm_hour;
    deviceTime.Minute = local.tm_min;
    deviceTime.Second = local.tm_sec;
    return deviceTime;
}

int64_t DeviceTimeToTime(const tagDeviceTime& deviceTime)
{
    if (deviceTime.Year == 0 && deviceTime.Month == 0 && deviceTime.Day == 0
        && deviceTime.Hour == 0 && deviceTime.Minute == 0 && deviceTime.Second == 0)
        return -1;
    struct tm local = {};
    local.tm_year = deviceTime.Year - 1900;
    local.tm_mon = deviceTime.Month - 1;
    local.tm_mday = deviceTime.Day;
    local.tm_hour = deviceTime.Hour;
    local.tm_min = deviceTime.Minute;
    local.tm_sec = deviceTime.Second;
    // Negative lets mktime decide on daylight saving; 0 would declare standard time and shift
    // summer times.
    local.tm_isdst = -1;
    const time_t value = mktime(&local);
    // Year 3000, 23:59:59 on 31 December, UTC.
    constexpr int64_t kLastTime = 32535215999LL;
    if (value == static_cast<time_t>(-1) || value < 0 || static_cast<int64_t>(value) > kLastTime)
        return -1;
    return static_cast<int64_t>(value);
}

std::string TimeToTimeString(int64_t timeSeconds)
{
    const std::string text = FormatLocalTime(timeSeconds, "%Y%m%d%H%M%S", "00000000000000");
    // A year past 9999 does not fit the form.
    return text.size() == 14 ? text : std::string(14, '0');
}

} // namespace Vantic
