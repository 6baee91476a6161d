#pragma once

// The recording records of a channel: its record schedule (on a recorder's camera and on
// an NVR server's channel alike), the record-advanced and holiday record blocks, and the
// capture schedule and picture capture blocks.

#include <cstddef>
#include <cstdint>

namespace Vantic {

// A camera's record and capture schedule blocks: a day holds an all-day flag and type and
// eight 8-byte segments.
namespace CameraRecord {
constexpr std::size_t kBytes = 508;
constexpr std::size_t kSwitch = 4;      // u32
constexpr std::size_t kAllDay = 8;      // + 4 * day: u16 flag, then the u8 type
constexpr std::size_t kSegments = 36;   // + 64 * day
constexpr std::size_t kPostRecord = 484;  // u32: a code of the post-record list
constexpr std::size_t kPreRecord = 488;   // u32: a code of the pre-record list
constexpr std::size_t kDuration = 492;  // u32: days the recordings are kept
constexpr std::size_t kRedundant = 496;   // u8
constexpr std::size_t kAudioRecord = 497; // u8
constexpr std::size_t kHolidayBytes = 92;
constexpr std::size_t kHolidayAllDay = 4;    // u16 flag, u8 type at 6
constexpr std::size_t kHolidaySegments = 8;
constexpr std::size_t kAdvancedBytes = 36;
constexpr std::size_t kCabac = 4;            // u8, of the record-advanced block
constexpr std::size_t kCaptureBytes = 596;
constexpr std::size_t kCaptureSwitch = 4;    // u8
constexpr std::size_t kCaptureAllDay = 8;    // + 4 * day: u8 flag, u8 type
constexpr std::size_t kCaptureHolidayAllDay = 484;
constexpr std::size_t kCaptureHolidaySegments = 488;
constexpr std::size_t kPictureCaptureBytes = 1840;
// The picture capture block: timed and event capture, each a u16 resolution, a u16
// quality (0 best, 1 better, 2 normal) and a u32 interval, and the pictures per event.
constexpr std::size_t kTimingResolution = 4;
constexpr std::size_t kTimingQuality = 6;
constexpr std::size_t kTimingInterval = 8;
constexpr std::size_t kEventResolution = 24;
constexpr std::size_t kEventQuality = 26;
constexpr std::size_t kEventInterval = 28;
constexpr std::size_t kEventCount = 1760;    // u8
constexpr std::size_t kSegmentBytes = 8;
constexpr std::size_t kDayBytes = 64;
constexpr int kDays = 7;
constexpr int kSlots = 8;

// The advanced recording settings of the record block, with the CABAC switch of the
// record-advanced block.
struct tagRecordAdvanced
{
    std::uint32_t preRecord = 0;  // a code of the pre-record list
    std::uint32_t postRecord = 0; // a code of the post-record list
    std::uint32_t duration = 0;   // days
    std::uint8_t redundant = 0;
    std::uint8_t audioRecord = 0;
    std::uint8_t cabac = 0;
    bool operator==(const tagRecordAdvanced& other) const;
};
tagRecordAdvanced RecordAdvancedOf(const std::uint8_t* record, const std::uint8_t* advanced);
void SetRecordAdvanced(std::uint8_t* record, std::uint8_t* advanced,
                       const tagRecordAdvanced& values);

// The picture capture block's timed and event capture.
struct tagCaptureSettings
{
    std::uint16_t resolution = 0;
    std::uint16_t quality = 0; // 0 best, 1 better, 2 normal
    std::uint32_t interval = 0;
    bool operator==(const tagCaptureSettings& other) const;
};
struct tagPictureCapture
{
    tagCaptureSettings timing;
    tagCaptureSettings event;
    std::uint8_t eventCount = 0;
    bool operator==(const tagPictureCapture& other) const;
};
tagPictureCapture PictureCaptureOf(const std::uint8_t* capture);
// Stores the settings and the block's size word.
void SetPictureCapture(std::uint8_t* capture, const tagPictureCapture& values);
} // namespace CameraRecord

} // namespace Vantic
