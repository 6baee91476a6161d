#pragma once

// The SNMP agent settings of a device (320 bytes; commands 1114 / 1115, device-wide).
// Little-endian; texts zero-padded, not terminated when they fill their field. The size
// field and the reserved bytes go back as read.

#include <cstddef>

namespace Vantic {
namespace SnmpRecord {
constexpr std::size_t kBytes = 320;
constexpr std::size_t kV1Enabled = 4; // u8: non-zero on
constexpr std::size_t kV2Enabled = 5;
constexpr std::size_t kV3Enabled = 6;
constexpr std::size_t kPort = 10;           // u16: the agent's port
constexpr std::size_t kReadCommunity = 12;  // 32 bytes, language codec
constexpr std::size_t kWriteCommunity = 44; // 32 bytes
constexpr std::size_t kCommunityBytes = 32;
constexpr std::size_t kTrapAddress = 76; // 64 bytes, as typed
constexpr std::size_t kTrapAddressBytes = 64;
constexpr std::size_t kTrapPort = 140; // u16
constexpr std::size_t kReadWriteUser = 144;
constexpr std::size_t kReadOnlyUser = 216;
// In a user entry (72 bytes).
constexpr std::size_t kUserName = 0; // 32 bytes, locale codec
constexpr std::size_t kUserNameBytes = 32;
constexpr std::size_t kSecurityLevel = 32; // u8: 1 no check, 2 authentication, 3 both
constexpr std::size_t kAuthAlgorithm = 33; // u8: 0 MD5, 1 SHA
constexpr std::size_t kPrivAlgorithm = 34; // u8: 0 DES, 1 AES
constexpr std::size_t kAuthPassword = 40;  // 16 bytes
constexpr std::size_t kPrivPassword = 56;  // 16 bytes
constexpr std::size_t kPasswordBytes = 16;
} // namespace SnmpRecord
} // namespace Vantic
