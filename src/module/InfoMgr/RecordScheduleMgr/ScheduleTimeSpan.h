#pragma once

#include <cstdint>

namespace Vantic {

// One period of a day as the schedule editor and the templates exchange it.
// Only the time of day of the two times matters.
struct ScheduleTimeSpan
{
    ScheduleTimeSpan() = default;
    ScheduleTimeSpan(std::int64_t startTime, std::int64_t endTime, int recordType)
        : StartTime(startTime)
        , EndTime(endTime)
        , RecordType(recordType)
    {
    }

    // Equal when both times give the same "%H:%M:%S" and the types are equal.
    bool operator==(const ScheduleTimeSpan& other) const;
    bool operator!=(const ScheduleTimeSpan& other) const { return !(*this == other); }

    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    int RecordType = 0;
};

} // namespace Vantic
