#pragma once

#include <cstdint>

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

} // namespace Vantic
