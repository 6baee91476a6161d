#pragma once

#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

namespace Vantic {

// A channel's record schedule on the NVR server (CNvrConfigAccess::kScheduleBytes).
namespace NvrScheduleRecord {
constexpr std::size_t kEnabled = 4;      // u32
constexpr std::size_t kAllDay = 8;       // 4 bytes a day: 16-bit flag, type byte
constexpr std::size_t kSegments = 36;    // 64 bytes a day: 8 segments of 8 bytes
constexpr std::size_t kSegmentsBytes = 448;
constexpr std::size_t kDayBytes = 64;
constexpr std::size_t kSegmentBytes = 8;
constexpr int kDays = 7;
constexpr int kDaySegments = 8;
} // namespace NvrScheduleRecord

// The NVR server's records that the device configuration access does not carry: the
// device parameters with the older short block as fallback, and the record schedule of a
// channel. Results: 0 success, -1 failure; the buffer is left as it was when a read fails.
class CNvrConfigAccess
{
public:
    static constexpr std::size_t kDeviceBytes = 180;
    static constexpr std::size_t kShortDeviceBytes = 132;
    static constexpr std::size_t kScheduleBytes = 508;
    static constexpr int kScheduleChannels = 64;

    // The 180-byte device parameters; when the NVR refuses them, the 132-byte block widened
    // (its type byte becomes the 16-bit type, the fields it lacks stay zero).
    static int ReadDeviceParameters(int userID, ConfigBlock<kDeviceBytes>& out);
    // Writes the 180-byte block; when refused, its short form.
    static int WriteDeviceParameters(int userID, const ConfigBlock<kDeviceBytes>& in);
    // The record schedule of channel 1-64.
    static int ReadRecordSchedule(int userID, int channel, ConfigBlock<kScheduleBytes>& out);
    static int WriteRecordSchedule(int userID, int channel, const ConfigBlock<kScheduleBytes>& in);

    // The widening and narrowing between the two device-parameter blocks.
    static ConfigBlock<kDeviceBytes> WidenDeviceParameters(const ConfigBlock<kShortDeviceBytes>& in);
    static ConfigBlock<kShortDeviceBytes> NarrowDeviceParameters(const ConfigBlock<kDeviceBytes>& in);
};

} // namespace Vantic
