#pragma once

// Record and capture schedules between the camera's blocks and the schedule editor. A
// block day holds an all-day flag, an all-day type and eight 8-byte segments (start hour,
// start minute, stop hour, stop minute, record type); a stop hour of 24 is the end of the
// day, which the editor shows as 23:59:59.

#include "ui/Public/Schedule/ScheduleTypes.h"

#include "module/InfoMgr/CapabilitySet/CameraSettingsRecords.h"

#include <cstddef>
#include <cstdint>

namespace Vantic {

namespace CameraRecord {
constexpr int kHoliday = 7; // the editor's holiday row
} // namespace CameraRecord

struct CStreamScheduleConvert
{
    // How device record codes become editor types.
    enum Conversion
    {
        GENERAL,
        TYPE_2301,
    };
    // Which codes editor types become.
    enum Target
    {
        RECORD,
        CAPTURE,
    };
    // Where one day lives in a block.
    struct DayLayout
    {
        std::size_t allDayFlag;
        std::size_t flagWidth; // 1 or 2 bytes
        std::size_t allDayType;
        std::size_t segments;
    };

    static int EditorType(std::uint8_t code, Conversion conversion);
    // -1: no code is written for the type.
    static int DeviceCode(int editorType, Target target);

    static DayLayout RecordDay(int day);
    static DayLayout RecordHoliday();
    static DayLayout CaptureDay(int day);
    static DayLayout CaptureHoliday();

    // The day's eight slots; an all-day day has slot 0 replaced by the whole day.
    static std::vector<ScheduleSegment> ToEditor(const std::uint8_t* block, const DayLayout& day,
                                                 Conversion conversion);
    // Clears the day's flag and slots and writes the segments from slot 0 on (eight at most).
    static void FromEditor(const std::vector<ScheduleSegment>& segments, std::uint8_t* block,
                           const DayLayout& day, Target target);

    // Days 0 to 6 of a record block and, when holiday is not null, day 7.
    static ScheduleMap RecordWeek(const std::uint8_t* record, const std::uint8_t* holiday,
                                  Conversion conversion);
    static ScheduleMap CaptureWeek(const std::uint8_t* capture, bool withHoliday,
                                   Conversion conversion);
    // Every day all day, the all-day types as they are.
    static void SetRecordAllDay(std::uint8_t* record);
};

} // namespace Vantic
