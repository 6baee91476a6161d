#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceParamsRecords.h"
#include "module/InfoMgr/CapabilitySet/RecordingRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

namespace Vantic {

// The NVR server's records that the device configuration access does not carry: the
// device parameters with the older short block as fallback, and the record schedule of a
// channel. Results: 0 success, -1 failure; the buffer is left as it was when a read fails.
class CNvrConfigAccess
{
public:
    static constexpr std::size_t kDeviceBytes = DeviceParams::kBytes;
    static constexpr std::size_t kShortDeviceBytes = 132;
    // A channel's record schedule (CameraRecord).
    static constexpr std::size_t kScheduleBytes = CameraRecord::kBytes;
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
