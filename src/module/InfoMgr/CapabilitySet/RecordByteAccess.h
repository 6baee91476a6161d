#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Vantic {

// One byte of a device configuration record, read and written with the whole record:
// the live tile's analysis switch and tracking zoom ratio. Every call waits on the
// device: run it on a worker.
class CRecordByteAccess
{
public:
    struct Field
    {
        std::uint32_t getCommand;
        std::uint32_t setCommand;
        std::size_t recordBytes;
        std::size_t offset;
        int channel; // the record's channel; -1: the camera's own
    };
    // The analysis switch: one record per device, asked for on channel 1; byte 4, 1 on.
    static const Field kIntelligentEnable;
    // The tracking zoom ratio of the camera's channel: byte 11, 1 to 15.
    static const Field kTrackZoomRatio;

    enum class WriteResult
    {
        Written,
        ReadFailed,
        WriteFailed,
        Unanswered, // sent, and the device did not answer: it may still take effect
    };

    // channelNo: the camera's channel, used when the field has none of its own.
    static std::optional<std::uint8_t> Read(int userId, int channelNo, const Field& field);
    // Reads the record whole, changes the byte and writes the record back whole.
    static WriteResult Write(int userId, int channelNo, const Field& field,
                             std::uint8_t value);
};

} // namespace Vantic
