#pragma once

#include "module/InfoMgr/CapabilitySet/AudioVideoCompressAbility.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

#include <cstdint>
#include <memory>

namespace Vantic {

// The three values of a channel's compression record that the "Device Parameters"
// dialog edits, read and written in the record as the device gave it. Every device call
// waits on the device: run it on a worker.
class CCompressionRecordAccess
{
public:
    using Record = CRemoteCfgApi::CompressionConfigBlock;
    // The bit rate's top bit: the rest is a custom rate in bits per second.
    static constexpr std::uint32_t kCustomBitRate = 0x80000000u;

    struct Values
    {
        std::uint8_t resolution = 0;
        std::uint32_t bitRate = 0;   // a code, or kCustomBitRate | bits per second
        std::uint32_t frameRate = 0; // a code
    };

    static Values Decode(const Record& record);
    // Only the three values change; the rest of the record stays as read.
    static void Encode(const Values& values, Record& record);

    struct Loaded
    {
        int abilityResult = -1; // 0 when the ability was read
        int recordResult = -1;  // 0 when the record was read
        std::shared_ptr<AudioVideoCompressAbility> pAbility;
        Record record{};
    };
    static Loaded Load(int userId, int channel);
    // 0 when the device took the record.
    static int Save(int userId, int channel, Record record);
};

} // namespace Vantic
