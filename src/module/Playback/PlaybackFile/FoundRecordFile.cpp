/*
 * Turns a device's search record into the client's own file description; raw bytes are
 * size-checked and copied into a record first, then read by the same path as a record passed
 * directly.
 */
#include "module/Playback/PlaybackFile/FoundRecordFile.h"

#include "module/Public/Utilities/DeviceTime.h"

#include <devlink/DevlinkRecord.h>

#include <cstring>

namespace Vantic {

namespace {

constexpr std::size_t kFileNameBytes = 100;

// The record's time as local calendar time; the fields are unsigned in the record.
std::int64_t FindTimeToTime(const DLK_TIME& time)
{
    tagDeviceTime local;
    local.Year = time.year;
    local.Month = time.month;
    local.Day = time.day;
    local.Hour = time.hour;
    local.Minute = time.minute;
    local.Second = time.second;
    return DeviceTimeToTime(local);
}

} // namespace

std::string FoundRecordFileName(const DLK_FINDDATA_V30& record)
{
    static_assert(sizeof record.fileName == kFileNameBytes, "layout");
    // A name that fills the whole field has no ending zero, so the length is bounded here instead
    // of relying on one.
    return std::string(record.fileName, strnlen(record.fileName, kFileNameBytes));
}

tagFoundRecordFile FoundRecordFileOf(const DLK_FINDDATA_V30& record)
{
    tagFoundRecordFile file;
    file.name = FoundRecordFileName(record);
    file.sizeBytes = record.fileSize;
    file.startTime = FindTimeToTime(record.startTime);
    file.stopTime = FindTimeToTime(record.stopTime);
    return file;
}

std::optional<tagFoundRecordFile> FoundRecordFileOfBytes(const std::uint8_t* record,
                                                         std::size_t sizeBytes)
{
    DLK_FINDDATA_V30 findData{};
    if (record == nullptr || sizeBytes != sizeof findData)
        return std::nullopt;
    // Copied rather than cast, since the byte buffer need not be aligned for the struct.
    std::memcpy(&findData, record, sizeof findData);
    return FoundRecordFileOf(findData);
}

} // namespace Vantic
