#pragma once

// The network records: the single-address record with its PPPoE part, the bonded and
// multi-address records of two-port devices, and the advanced settings the network
// dialogs edit.

#include <cstddef>
#include <cstdint>

namespace Vantic {

// Network (1956 bytes).
namespace NetRecord {
constexpr std::size_t kBytes = 1956;
constexpr std::size_t kAddress = 4;
constexpr std::size_t kMask = 148;
constexpr std::size_t kNicType = 292;       // u32
constexpr std::size_t kDevicePort = 296;    // u16
constexpr std::size_t kMtu = 298;           // u16
constexpr std::size_t kMac = 300;           // 6 bytes
constexpr std::size_t kAlarmHost = 900;
constexpr std::size_t kAlarmHostPort = 1048; // u16
constexpr std::size_t kDhcp = 1050;         // u8: 0, 1, 0xFF none
constexpr std::size_t kDns1 = 1052;
constexpr std::size_t kDns2 = 1196;
constexpr std::size_t kText = 1340;         // 64 bytes
constexpr std::size_t kTextBytes = 64;
constexpr std::size_t kHttpPort = 1406;     // u16
constexpr std::size_t kMulticast = 1408;
constexpr std::size_t kGateway = 1552;
constexpr std::size_t kPPPoE = 1696;        // 196 bytes
} // namespace NetRecord

// The PPPoE part (196 bytes), in the network and multi-address records.
namespace PPPoEPart {
constexpr std::size_t kBytes = 196;
constexpr std::size_t kEnable = 0;          // u32
constexpr std::size_t kUser = 4;            // 32 bytes
constexpr std::size_t kPassword = 36;       // 16 bytes
constexpr std::size_t kUserBytes = 32;
constexpr std::size_t kPasswordBytes = 16;
constexpr std::size_t kAddress = 52;        // an address field, the device's own
} // namespace PPPoEPart

namespace BondingRecord {
constexpr std::size_t kBytes = 1000;
constexpr std::size_t kOn = 4;              // u8
constexpr std::size_t kStored = 5;          // u8: set whenever the page stores the record
constexpr std::size_t kWorkMode = 8;        // u8: 0 fault tolerance, 1 load balancing
constexpr std::size_t kDhcp = 9;            // u8
constexpr std::size_t kMainNic = 10;        // u8
constexpr std::size_t kState = 11;          // u8
constexpr std::size_t kAddress = 16;
constexpr std::size_t kMask = 160;
constexpr std::size_t kDevicePort = 308;    // u16
constexpr std::size_t kMtu = 310;           // u16
constexpr std::size_t kMac = 312;
constexpr std::size_t kGateway = 320;
} // namespace BondingRecord

namespace MultiNetRecord {
constexpr std::size_t kBytes = 3848;
constexpr std::size_t kDefaultRoute = 4;    // u8
constexpr std::size_t kNicCount = 5;        // u8
constexpr std::size_t kEntries = 8;         // 2 entries of 740 bytes
constexpr std::size_t kEntryBytes = 740;
constexpr std::size_t kAlarmHost = 3256;
constexpr std::size_t kAlarmHostPort = 3404; // u16
constexpr std::size_t kDevicePort = 3472;   // u16
constexpr std::size_t kHttpPort = 3474;     // u16
constexpr std::size_t kMulticast = 3482;
constexpr std::size_t kPPPoE = 3628;
inline std::size_t Entry(int index) { return kEntries + kEntryBytes * std::size_t(index); }
} // namespace MultiNetRecord

// One interface of the multi-address record (740 bytes).
namespace NicEntry {
constexpr std::size_t kAddress = 0;
constexpr std::size_t kMask = 144;
constexpr std::size_t kNicType = 288;       // u32
constexpr std::size_t kMtu = 294;           // u16
constexpr std::size_t kMac = 296;
constexpr std::size_t kDhcp = 304;          // u8
constexpr std::size_t kGateway = 308;
constexpr std::size_t kDns1 = 452;
constexpr std::size_t kDns2 = 596;
} // namespace NicEntry

namespace RtspRecord {
constexpr std::size_t kPort = 4;            // u16
}
namespace PoERecord {
constexpr std::size_t kAddress = 0;
}

// DNS servers and the alarm host (the network dialogs' own record, 434 bytes).
namespace NetAdvance {
constexpr std::size_t kBytes = 434;
constexpr std::size_t kDns1 = 0;
constexpr std::size_t kDns2 = 144;
constexpr std::size_t kAlarmHost = 288;
constexpr std::size_t kAlarmHostPort = 432; // u16
} // namespace NetAdvance

} // namespace Vantic
