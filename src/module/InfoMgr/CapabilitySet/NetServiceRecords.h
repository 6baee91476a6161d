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

// DDNS client (1900 bytes, no size field; commands 1010 / 1011): one server entry per
// service type.
namespace DdnsRecord {
constexpr std::size_t kBytes = 1900;
constexpr std::size_t kEnable = 0;     // u8: 0 off
constexpr std::size_t kServerType = 1; // u8: the service used, and its entry's index
constexpr std::size_t kEntries = 4;
constexpr std::size_t kEntryCount = 10;
constexpr std::size_t kEntryBytes = 188;
constexpr std::size_t Entry(std::size_t type) { return kEntries + type * kEntryBytes; }
// In an entry; texts in the language codec, need not be terminated.
constexpr std::size_t kUserName = 0; // 32 bytes
constexpr std::size_t kUserNameBytes = 32;
constexpr std::size_t kPassword = 32; // 16 bytes
constexpr std::size_t kPasswordBytes = 16;
constexpr std::size_t kDomain = 48; // 64 bytes
constexpr std::size_t kDomainBytes = 64;
constexpr std::size_t kServer = 112; // 64 bytes
constexpr std::size_t kServerBytes = 64;
constexpr std::size_t kPort = 176; // u16
// The update state the device reports for its own service (entry 0): 0 done.
constexpr std::size_t kUpdateStatus = 182;
} // namespace DdnsRecord

} // namespace Vantic
