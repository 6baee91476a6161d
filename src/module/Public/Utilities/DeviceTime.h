#pragma once

#include <cstdint>
#include <string>

namespace Vantic {

// The device library's local date and time record (24 bytes).
struct tagDeviceTime
{
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    int32_t Hour = 0;
    int32_t Minute = 0;
    int32_t Second = 0;
};
static_assert(sizeof(tagDeviceTime) == 24, "layout");

// Local time of a time in seconds since the epoch; all zeros for a negative time.
tagDeviceTime TimeToDeviceTime(int64_t timeSeconds);
// The time of a local date-time, daylight saving by the zone's rules for that date; fields
// out of range carry over (month 13 is January of the next year). -1 for the all-zero
// record and for results before 1970 or after 3000.
int64_t DeviceTimeToTime(const tagDeviceTime& deviceTime);
// The local time as fourteen digits "%Y%m%d%H%M%S"; zeros for a time it cannot show.
std::string TimeToTimeString(int64_t timeSeconds);

} // namespace Vantic
