/*
 * Reads or changes one byte of a device configuration record by moving the whole record. Both
 * public calls resolve the channel through ChannelOf and fetch through ReadRecord. Write then
 * patches that fresh copy and sends it back through the write gate, so the neighbouring bytes
 * return as the device gave them. No record is kept between calls.
 */
#include "module/InfoMgr/CapabilitySet/RecordByteAccess.h"

#include "module/Public/DeviceWriteGate.h"

#include <devlink/Devlink.h>

#include <vector>

namespace Vantic {

const CRecordByteAccess::Field CRecordByteAccess::kIntelligentEnable{161, 160, 156, 4, 1};
const CRecordByteAccess::Field CRecordByteAccess::kTrackZoomRatio{197, 196, 24, 11, -1};

namespace {

bool ReadRecord(int userId, int channel, const CRecordByteAccess::Field& field,
                std::vector<std::uint8_t>& record)
{
    if (userId < 0)
        return false;
    // The record's fixed size is also the length passed to the SDK, so recordBytes must match the
    // command.
    record.assign(field.recordBytes, 0);
    std::uint32_t returned = 0;
    return DLK_GetDVRConfig(userId, field.getCommand, channel, record.data(),
                            static_cast<std::uint32_t>(record.size()), &returned)
           != 0;
}

int ChannelOf(int channelNo, const CRecordByteAccess::Field& field)
{
    return field.channel >= 0 ? field.channel : channelNo;
}

} // namespace

std::optional<std::uint8_t> CRecordByteAccess::Read(int userId, int channelNo,
                                                    const Field& field)
{
    std::vector<std::uint8_t> record;
    // The offset is tested after the read because ReadRecord is what sizes the buffer.
    if (!ReadRecord(userId, ChannelOf(channelNo, field), field, record)
        || field.offset >= record.size())
        return std::nullopt;
    return record[field.offset];
}

CRecordByteAccess::WriteResult CRecordByteAccess::Write(int userId, int channelNo,
                                                        const Field& field, std::uint8_t value)
{
    const int channel = ChannelOf(channelNo, field);
    std::vector<std::uint8_t> record;
    if (!ReadRecord(userId, channel, field, record) || field.offset >= record.size())
        return WriteResult::ReadFailed;
    record[field.offset] = value;
    // A false result covers more than one outcome, so LastFate is asked straight after the send to
    // tell Unanswered from WriteFailed.
    if (!GatedSend("DLK_SetDVRConfig", [&] {
            return DLK_SetDVRConfig(userId, field.setCommand, channel, record.data(),
                                    static_cast<std::uint32_t>(record.size()));
        }))
        return CDeviceWriteGate::LastFate() == DeviceWriteFate::Held ? WriteResult::Unanswered
                                                                     : WriteResult::WriteFailed;
    return WriteResult::Written;
}

} // namespace Vantic
