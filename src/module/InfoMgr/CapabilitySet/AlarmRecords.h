#pragma once

// Alarm inputs and outputs, their arming schedules and holiday handling, the IP devices'
// alarm ports, the auxiliary alarms and the exception actions.

#include <cstddef>
#include <cstdint>

namespace Vantic {

// Schedules: 7 days of 8 segments of start hour, start minute, end hour, end minute.
namespace Schedule {
constexpr std::size_t kBytes = 224;
constexpr int kDays = 7;
constexpr int kSegments = 8;
constexpr std::size_t kSegmentBytes = 4;
constexpr std::size_t kDayBytes = 32;
} // namespace Schedule

namespace AlarmInBlock {
constexpr std::size_t kBytes = 1020;
constexpr std::size_t kName = 4;            // 32 bytes
constexpr std::size_t kNameBytes = 32;
constexpr std::size_t kContact = 36;        // u8: 0 NO, 1 NC
constexpr std::size_t kHandling = 37;       // u8
constexpr std::size_t kLinkage = 40;        // 100 bytes: mask u32 and 96 output switches
constexpr std::size_t kMask = 40;           // u32: the handling actions
constexpr std::size_t kOutputs = 44;        // 96 output flags
constexpr std::size_t kSchedule = 140;
// What the input sets off per camera, 64 bytes each.
constexpr std::size_t kRecord = 364;        // recording flags by channel index
constexpr std::size_t kPresetOn = 428;
constexpr std::size_t kPreset = 492;
constexpr std::size_t kPatrolOn = 748;
constexpr std::size_t kPatrol = 812;
constexpr std::size_t kPatternOn = 876;
constexpr std::size_t kPattern = 940;
} // namespace AlarmInBlock

namespace AlarmOutBlock {
constexpr std::size_t kBytes = 280;
constexpr std::size_t kName = 4;
constexpr std::size_t kDelay = 36;          // u32
constexpr std::size_t kSchedule = 40;
} // namespace AlarmOutBlock

namespace HolidayBlock {
constexpr std::size_t kBytes = 276;
constexpr std::size_t kSegments = 4;        // 8 segments
} // namespace HolidayBlock

// The IP devices' alarm inputs (128) or outputs (64): entries of 20 bytes from offset 4.
namespace IPAlarmTable {
constexpr std::size_t kEntries = 4;
constexpr std::size_t kEntryBytes = 20;
constexpr std::size_t kDeviceId = 0;        // u8, 0 none
constexpr std::size_t kNumber = 1;          // u8
} // namespace IPAlarmTable

namespace AuxAlarm {
constexpr std::size_t kBytes = 15332;
constexpr std::size_t kEntries = 4;
constexpr std::size_t kEntryBytes = 1908;
constexpr int kEntryCount = 8;
constexpr std::size_t kKind = 0;            // u8: 0 free, 1 PIR, 2 wireless, 3 emergency
constexpr std::size_t kRecord = 4;          // where the record of the kind starts
constexpr std::size_t kPIRRecordBytes = 264;
constexpr std::size_t kWirelessRecordBytes = 232;
constexpr std::size_t kEmergencyRecordBytes = 232;
constexpr std::size_t kRecordName = 0;      // 32 bytes
constexpr std::size_t kRecordNameBytes = 32;
constexpr std::size_t kRecordEnable = 32;   // u8 (PIR and wireless)
constexpr std::size_t kEmergencyEnable = 0; // u8
inline std::size_t Entry(int index) { return kEntries + kEntryBytes * std::size_t(index); }
} // namespace AuxAlarm

namespace ExceptionTable {
constexpr std::size_t kBytes = 3204;
constexpr std::size_t kEntries = 4;
constexpr std::size_t kEntryBytes = 100;
constexpr int kEntryCount = 32;
constexpr std::size_t kMask = 0;            // u32
constexpr std::uint32_t kMaskAudio = 0x2;   // the audible warning
constexpr std::uint32_t kMaskUpload = 0x4;  // the upload to the alarm centre
constexpr std::uint32_t kMaskAlarmOutput = 0x8;
constexpr std::uint32_t kMaskEmail = 0x10;
constexpr std::size_t kOutputs = 4;         // 96 bytes
inline std::size_t Entry(int kind) { return kEntries + kEntryBytes * std::size_t(kind); }
} // namespace ExceptionTable

} // namespace Vantic
