#pragma once

#include <array>
#include <cstdint>
#include <map>

namespace Vantic {

// A device's network disks (configuration command 1038): index to the 344-byte entry.
// Read fields: type (byte 0; 0 = NAS), IPv4 address text (4, 16 bytes), directory (148,
// 128 bytes).
using NetDiskEntry = std::array<uint8_t, 344>;
using NetDiskMap = std::map<int32_t, NetDiskEntry>;

} // namespace Vantic
