#pragma once

// The disks of a device: the disk table, the disk groups, the RAID switch and adapter, the
// request that deletes invalid disks and the disks of the work state.

#include <cstddef>
#include <cstdint>

namespace Vantic {

namespace DiskTable {
constexpr std::size_t kBytes = 4760;
constexpr std::size_t kCount = 4;           // u32
constexpr std::size_t kEntries = 8;
constexpr std::size_t kEntryBytes = 144;
constexpr int kEntryCount = 33;
constexpr std::size_t kNumber = 0;          // u32, from 0
constexpr std::size_t kCapacity = 4;        // u32 MB
constexpr std::size_t kFree = 8;            // u32 MB
constexpr std::size_t kStatus = 12;         // u32
constexpr std::size_t kAttribute = 16;      // u8
constexpr std::size_t kKind = 17;           // u8
constexpr std::size_t kDrive = 18;          // u8
constexpr std::size_t kGroup = 20;          // u32
inline std::size_t Entry(int index) { return kEntries + kEntryBytes * std::size_t(index); }
} // namespace DiskTable

namespace DiskGroupTable {
constexpr std::size_t kBytes = 1224;
constexpr std::size_t kCount = 4;           // u32
constexpr std::size_t kSlots = 8;
constexpr std::size_t kSlotBytes = 76;
constexpr int kSlotCount = 16;
constexpr std::size_t kNumber = 0;          // u32, 0 = free
constexpr std::size_t kChannels = 4;        // 64 bytes
inline std::size_t Slot(int index) { return kSlots + kSlotBytes * std::size_t(index); }
} // namespace DiskGroupTable

namespace RaidSwitchRecord {
constexpr std::size_t kBytes = 40;
constexpr std::size_t kSwitch = 4;          // u32
}
namespace RaidAdapter {
constexpr std::size_t kValue = 18;          // u16
}
// The request to delete the disks a device no longer finds (40 bytes).
namespace InvalidDiskRequest {
constexpr std::size_t kBytes = 40;
constexpr std::size_t kSize = 0;            // u16: the record's size
constexpr std::size_t kAll = 8;             // u8: 1 every invalid disk
} // namespace InvalidDiskRequest
namespace WorkState {
constexpr std::size_t kDisks = 4;           // 33 entries of 12 bytes
constexpr std::size_t kDiskBytes = 12;
constexpr std::size_t kVolume = 0;
constexpr std::size_t kFree = 4;
constexpr std::size_t kState = 8;
} // namespace WorkState

} // namespace Vantic
