#pragma once

// Field layouts of the network-service records that the service dialogs edit (little-endian,
// fixed size; bytes a dialog does not edit go back as read). Read and written through
// CDeviceConfigAccess; accessors in DeviceConfigRecords.h.

#include <cstddef>

namespace Vantic {

// NTP client (80 bytes; commands 224 / 225).
namespace NtpRecord {
constexpr std::size_t kBytes = 80;
constexpr std::size_t kServer = 0;      // 64 bytes, language codec, need not be terminated
constexpr std::size_t kServerBytes = 64;
constexpr std::size_t kInterval = 64;   // u16: minutes, 1 to 10080
constexpr std::size_t kEnable = 66;     // u8: 0 off
constexpr std::size_t kZoneHour = 67;   // s8: -12 to 13
constexpr std::size_t kZoneMinute = 68; // s8: 0, 30 or 45, positive also west of GMT
constexpr std::size_t kPort = 70;       // u16
} // namespace NtpRecord

} // namespace Vantic
