#pragma once

#include "ui/Public/Schedule/ScheduleTypes.h"

#include <cstddef>
#include <cstdint>

namespace Vantic {

// Arming schedules between the device's records and the schedule editor. The device keeps
// seven days of eight segments (start hour, start minute, end hour, end minute; an end hour
// of 24 is the end of the day); the editor ends such a day at 23:59:59.
struct CDeviceScheduleConvert
{
    // The four time bytes every schedule segment of a device starts with (the alarm, record
    // and capture schedules alike): start hour, start minute, end hour, end minute. Bytes
    // out of range fold into the day; an end hour of 24 is the editor's 23:59:59.
    static ScheduleSegment SegmentFromBytes(const std::uint8_t* at, int type);
    static void SegmentToBytes(const ScheduleSegment& segment, std::uint8_t* at);

    // Days 0 to 6 from a week at weekOffset of record; day 7 from the eight holiday segments
    // at holidayOffset of holiday when holiday is not null. Every segment gets the type.
    static ScheduleMap ToEditor(const std::uint8_t* record, std::size_t weekOffset,
                                const std::uint8_t* holiday, std::size_t holidayOffset,
                                int type = 7);
    // Clears the week (and the holiday segments when holiday is not null) and writes the
    // editor's days into them; at most eight segments a day are kept.
    static void FromEditor(const ScheduleMap& schedule, std::uint8_t* record,
                           std::size_t weekOffset, std::uint8_t* holiday,
                           std::size_t holidayOffset);
    // Every day one segment from 00:00 to 24:00.
    static void SetAllDay(std::uint8_t* record, std::size_t weekOffset);
};

} // namespace Vantic
