// One alarm message of the device library, copied out of its callback.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <devlink/Devlink.h>

namespace Vantic {

// The copy of an alarm record: a pool block for the two fixed-size records, a heap
// array for the others; shorter records are padded with zeros, never over-read.
// Null when no memory can be had.
uint8_t* AllocAlarmRecord(int32_t command, const void* pRecord, uint32_t lengthBytes);
// Null is ignored.
void FreeAlarmRecord(int32_t command, uint8_t* pRecord);
// The bytes the copy holds for a command and a reported length.
uint32_t GetAlarmRecordCopyBytes(int32_t command, uint32_t lengthBytes);
// Blocks of the fixed-size record pools in use (tests, benchmark).
size_t GetAlarmRecordBlocksInUse();

struct tagAlarmMessage
{
    tagAlarmMessage(int32_t command, const DLK_ALARM_SENDER& sender, uint8_t* pRecord,
                    uint32_t lengthBytes, std::string picturePath)
        : command(command)
        , sender(sender)
        , pRecord(pRecord)
        , recordBytes(GetAlarmRecordCopyBytes(command, lengthBytes))
        , picturePath(std::move(picturePath))
    {
    }
    tagAlarmMessage(const tagAlarmMessage&) = delete;
    tagAlarmMessage& operator=(const tagAlarmMessage&) = delete;
    ~tagAlarmMessage() { FreeAlarmRecord(command, pRecord); }

    int32_t command = 0;
    DLK_ALARM_SENDER sender{};
    // Owned; a full 64-bit pointer (the original record kept 32 bits here).
    uint8_t* pRecord = nullptr;
    // What the copy holds; the converters read no further.
    uint32_t recordBytes = 0;
    // The stored picture of a rule alarm; empty otherwise.
    std::string picturePath;
};

} // namespace Vantic
