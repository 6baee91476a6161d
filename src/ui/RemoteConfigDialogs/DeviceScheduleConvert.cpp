#include "ui/RemoteConfigDialogs/DeviceScheduleConvert.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"


#include <cstring>

namespace Vantic {

namespace {

std::vector<ScheduleSegment> DaySegments(const std::uint8_t* day, int type)
{
    std::vector<ScheduleSegment> segments;
    for (int segment = 0; segment < Schedule::kSegments; ++segment) {
        const std::uint8_t* at = day + Schedule::kSegmentBytes * std::size_t(segment);
        segments.push_back(CDeviceScheduleConvert::SegmentFromBytes(at, type));
    }
    return segments;
}

void StoreDay(const std::vector<ScheduleSegment>& segments, std::uint8_t* day)
{
    int slot = 0;
    for (const ScheduleSegment& segment : segments) {
        if (slot >= Schedule::kSegments)
            break;
        std::uint8_t* at = day + Schedule::kSegmentBytes * std::size_t(slot++);
        CDeviceScheduleConvert::SegmentToBytes(segment, at);
    }
}

} // namespace

ScheduleMap CDeviceScheduleConvert::ToEditor(const std::uint8_t* record, std::size_t weekOffset,
                                             const std::uint8_t* holiday,
                                             std::size_t holidayOffset, int type)
{
    ScheduleMap schedule;
    for (int day = 0; day < Schedule::kDays; ++day)
        schedule[day] =
            DaySegments(record + weekOffset + Schedule::kDayBytes * std::size_t(day), type);
    if (holiday != nullptr)
        schedule[7] = DaySegments(holiday + holidayOffset, type);
    return schedule;
}

void CDeviceScheduleConvert::FromEditor(const ScheduleMap& schedule, std::uint8_t* record,
                                        std::size_t weekOffset, std::uint8_t* holiday,
                                        std::size_t holidayOffset)
{
    std::memset(record + weekOffset, 0, Schedule::kBytes);
    for (int day = 0; day < Schedule::kDays; ++day) {
        const auto found = schedule.find(day);
        if (found != schedule.end())
            StoreDay(found->second, record + weekOffset + Schedule::kDayBytes * std::size_t(day));
    }
    if (holiday == nullptr)
        return;
    std::memset(holiday + holidayOffset, 0, Schedule::kDayBytes);
    const auto found = schedule.find(7);
    if (found != schedule.end())
        StoreDay(found->second, holiday + holidayOffset);
}

void CDeviceScheduleConvert::SetAllDay(std::uint8_t* record, std::size_t weekOffset)
{
    std::memset(record + weekOffset, 0, Schedule::kBytes);
    for (int day = 0; day < Schedule::kDays; ++day)
        record[weekOffset + Schedule::kDayBytes * std::size_t(day) + 2] = 24;
}

ScheduleSegment CDeviceScheduleConvert::SegmentFromBytes(const std::uint8_t* at, int type)
{
    const QTime start(at[0] % 24, at[1] % 60);
    const QTime end = at[2] >= 24 ? QTime(23, 59, 59) : QTime(at[2], at[3] % 60);
    return ScheduleSegment(start, end, type);
}

void CDeviceScheduleConvert::SegmentToBytes(const ScheduleSegment& segment, std::uint8_t* at)
{
    at[0] = std::uint8_t(segment.GetStartTime().hour());
    at[1] = std::uint8_t(segment.GetStartTime().minute());
    if (segment.GetEndTime() == QTime(23, 59, 59)) {
        at[2] = 24;
        at[3] = 0;
    } else {
        at[2] = std::uint8_t(segment.GetEndTime().hour());
        at[3] = std::uint8_t(segment.GetEndTime().minute());
    }
}

} // namespace Vantic
