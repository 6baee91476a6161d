#pragma once

// The device's user table.

#include <cstddef>
#include <cstdint>

namespace Vantic {

// Device users (25348 bytes): 32 entries of 792 bytes.
namespace UserTable {
constexpr std::size_t kBytes = 25348;
constexpr std::size_t kEntries = 4;
constexpr std::size_t kEntryBytes = 792;
constexpr int kEntryCount = 32;
constexpr std::size_t kName = 0;            // 32 bytes
constexpr std::size_t kNameBytes = 32;
constexpr std::size_t kPassword = 32;       // 16 bytes
constexpr std::size_t kLocalRights = 48;    // 32 bytes
constexpr std::size_t kRemoteRights = 80;   // 32 bytes
constexpr std::size_t kRemoteParameterRight = 3;
constexpr std::size_t kAddress = 624;
constexpr std::size_t kMac = 768;
constexpr std::size_t kLevel = 774;         // u8
inline std::size_t Entry(int index) { return kEntries + kEntryBytes * std::size_t(index); }
} // namespace UserTable

} // namespace Vantic
