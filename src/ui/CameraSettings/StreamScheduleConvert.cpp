#include "ui/CameraSettings/StreamScheduleConvert.h"

#include "ui/RemoteConfigDialogs/DeviceScheduleConvert.h"

#include <cstring>

namespace Vantic {

namespace {

const QTime kDayEnd(23, 59, 59);

bool FlagSet(const std::uint8_t* block, const CStreamScheduleConvert::DayLayout& day)
{
    if (block[day.allDayFlag] != 0)
        return true;
    return day.flagWidth == 2 && block[day.allDayFlag + 1] != 0;
}

} // namespace

int CStreamScheduleConvert::EditorType(std::uint8_t code, Conversion conversion)
{
    switch (code) {
    case 0: return 1;
    case 1: return conversion == TYPE_2301 ? 4 : 2;
    case 2: return conversion == TYPE_2301 ? 7 : 2;
    case 3:
    case 4: return 2;
    case 5: return 3;
    case 10:
    case 11:
    case 12:
    case 13: return 10;
    default: return 1;
    }
}

int CStreamScheduleConvert::DeviceCode(int editorType, Target target)
{
    switch (editorType) {
    case 1: return 0;
    case 4: return target == RECORD ? 1 : 5;
    case 7: return target == RECORD ? 2 : 5;
    case 2: return 3;
    case 8: return -1;
    case 10: return target == RECORD ? 13 : 5;
    default: return 5;
    }
}

CStreamScheduleConvert::DayLayout CStreamScheduleConvert::RecordDay(int day)
{
    const std::size_t d = std::size_t(day);
    return {CameraRecord::kAllDay + 4 * d, 2, CameraRecord::kAllDay + 4 * d + 2,
            CameraRecord::kSegments + CameraRecord::kDayBytes * d};
}

CStreamScheduleConvert::DayLayout CStreamScheduleConvert::RecordHoliday()
{
    return {CameraRecord::kHolidayAllDay, 2, CameraRecord::kHolidayAllDay + 2,
            CameraRecord::kHolidaySegments};
}

CStreamScheduleConvert::DayLayout CStreamScheduleConvert::CaptureDay(int day)
{
    const std::size_t d = std::size_t(day);
    return {CameraRecord::kCaptureAllDay + 4 * d, 1, CameraRecord::kCaptureAllDay + 4 * d + 1,
            CameraRecord::kSegments + CameraRecord::kDayBytes * d};
}

CStreamScheduleConvert::DayLayout CStreamScheduleConvert::CaptureHoliday()
{
    return {CameraRecord::kCaptureHolidayAllDay, 1, CameraRecord::kCaptureHolidayAllDay + 1,
            CameraRecord::kCaptureHolidaySegments};
}

std::vector<ScheduleSegment> CStreamScheduleConvert::ToEditor(const std::uint8_t* block,
                                                              const DayLayout& day,
                                                              Conversion conversion)
{
    std::vector<ScheduleSegment> segments;
    for (int slot = 0; slot < CameraRecord::kSlots; ++slot) {
        const std::uint8_t* at = block + day.segments + CameraRecord::kSegmentBytes * std::size_t(slot);
        if (slot == 0 && FlagSet(block, day)) {
            segments.emplace_back(QTime(0, 0), kDayEnd,
                                  EditorType(block[day.allDayType], conversion));
            continue;
        }
        segments.push_back(
            CDeviceScheduleConvert::SegmentFromBytes(at, EditorType(at[4], conversion)));
    }
    return segments;
}

void CStreamScheduleConvert::FromEditor(const std::vector<ScheduleSegment>& segments,
                                        std::uint8_t* block, const DayLayout& day, Target target)
{
    std::memset(block + day.allDayFlag, 0, day.flagWidth);
    std::memset(block + day.segments, 0, CameraRecord::kDayBytes);
    int slot = 0;
    for (const ScheduleSegment& segment : segments) {
        if (slot >= CameraRecord::kSlots)
            break;
        std::uint8_t* at = block + day.segments + CameraRecord::kSegmentBytes * std::size_t(slot++);
        CDeviceScheduleConvert::SegmentToBytes(segment, at);
        const int code = DeviceCode(segment.GetType(), target);
        if (code >= 0)
            at[4] = std::uint8_t(code);
    }
}

ScheduleMap CStreamScheduleConvert::RecordWeek(const std::uint8_t* record,
                                               const std::uint8_t* holiday,
                                               Conversion conversion)
{
    ScheduleMap week;
    for (int day = 0; day < CameraRecord::kDays; ++day)
        week[day] = ToEditor(record, RecordDay(day), conversion);
    if (holiday != nullptr)
        week[CameraRecord::kHoliday] = ToEditor(holiday, RecordHoliday(), conversion);
    return week;
}

ScheduleMap CStreamScheduleConvert::CaptureWeek(const std::uint8_t* capture, bool withHoliday,
                                                Conversion conversion)
{
    ScheduleMap week;
    for (int day = 0; day < CameraRecord::kDays; ++day)
        week[day] = ToEditor(capture, CaptureDay(day), conversion);
    if (withHoliday)
        week[CameraRecord::kHoliday] = ToEditor(capture, CaptureHoliday(), conversion);
    return week;
}

void CStreamScheduleConvert::SetRecordAllDay(std::uint8_t* record)
{
    std::memset(record + CameraRecord::kSegments, 0,
                CameraRecord::kDayBytes * std::size_t(CameraRecord::kDays));
    for (int day = 0; day < CameraRecord::kDays; ++day) {
        const DayLayout layout = RecordDay(day);
        record[layout.allDayFlag] = 1;
        record[layout.allDayFlag + 1] = 0;
    }
}

} // namespace Vantic
