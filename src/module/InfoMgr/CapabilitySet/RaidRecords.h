#pragma once

#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// The RAID adapter's lists as the device library gives them, decoded with every count
// clamped to its table, and the request records the RAID screens send.
namespace Raid {

constexpr std::uint16_t kNoArray = 0xFFFF;
constexpr std::size_t kMaxDisks = 16;
constexpr std::size_t kMaxArrays = 8;
constexpr std::size_t kMaxVirtualDisks = 128;
constexpr std::size_t kMaxSpaces = 128;
constexpr std::size_t kNameBytes = 16;
constexpr std::uint64_t kUnitsPerGB = 1048576;

using DiskListBlock = ConfigBlock<2760>;
using ArrayListBlock = ConfigBlock<1544>;
using VirtualDiskListBlock = ConfigBlock<18440>;
using SpaceListBlock = ConfigBlock<2052>;
using AdapterBlock = ConfigBlock<48>;

enum DiskRole : std::uint8_t { RoleGeneral = 0, RoleGlobalSpare = 1, RoleArraySpare = 2, RoleMember = 3 };
enum SpareType : std::uint8_t { SpareNone = 0, SpareGlobal = 1, SpareArray = 2 };

// A background task of an array or virtual disk.
struct Task {
    std::uint8_t type = 0;
    std::uint8_t state = 0;
    std::uint16_t progress = 0xFFFF;
};

struct PhysicalDisk {
    std::uint16_t number = 0;
    std::uint8_t role = 0;
    std::uint8_t state = 0;
    std::string model;                       // up to its first zero
    std::uint64_t capacity = 0;
    std::array<char, kNameBytes> arrayName{}; // not necessarily terminated
    std::uint16_t arrayId = kNoArray;
    bool IsFree() const { return role == RoleGeneral && arrayId == kNoArray; }
};

struct Array {
    std::uint16_t id = 0;
    std::uint8_t level = 0;
    std::uint8_t state = 0;
    std::uint64_t capacity = 0;
    std::uint64_t freeCapacity = 0;
    std::array<char, kNameBytes> name{};
    std::vector<std::uint16_t> members;
    std::vector<std::uint16_t> spares;
    Task task;
};

struct VirtualDisk {
    std::uint16_t id = 0;
    std::uint8_t state = 0;
    std::uint8_t level = 0;
    std::uint16_t arrayId = 0;
    std::uint8_t repairable = 0;
    std::array<char, kNameBytes> name{};
    std::uint64_t capacity = 0;
    Task task;
};

struct Space {
    std::uint16_t id = 0;
    bool allocated = false;
    std::uint64_t capacity = 0;
};

struct Adapter {
    std::uint16_t version[4] = {};
    std::uint8_t interfaceCount = 0;
    bool migrate = false;
    bool expand = false;
    std::uint16_t interfaceTypes = 0;
    std::uint16_t levelMask = 0;
    bool autoRebuild = false;
};

std::vector<PhysicalDisk> DecodeDisks(const DiskListBlock& block);
std::vector<Array> DecodeArrays(const ArrayListBlock& block);
std::vector<VirtualDisk> DecodeVirtualDisks(const VirtualDiskListBlock& block);
std::vector<Space> DecodeSpaces(const SpaceListBlock& block);
Adapter DecodeAdapter(const AdapterBlock& block);
// The record as read with its automatic-rebuild byte changed.
AdapterBlock WithAutoRebuild(AdapterBlock block, bool on);

// Whole gigabytes of a capacity (the remainder dropped), and units of typed gigabytes.
inline std::uint64_t ToGB(std::uint64_t capacity) { return capacity / kUnitsPerGB; }
inline std::uint64_t FromGB(std::uint64_t gigabytes) { return gigabytes * 1024u * 1024u; }

// Level codes in the order the screens offer them, and their mask bits.
constexpr int kLevelOrder[] = {1, 2, 5, 3, 4, 6, 7, 8, 9};
// The level code a bit of the supported-level mask stands for.
inline int LevelOfBit(int bit) { return bit + 1; }

// The request records, zero-filled but for what they carry. Names are the bytes of the
// language codec, already cut at a character boundary; at most 16 go in, with no
// terminator when there are 16.
struct ArrayOperation {
    std::uint8_t level = 0;
    std::uint16_t arrayId = 0;
    std::vector<std::uint16_t> disks;   // at most 16 are sent
    std::array<char, kNameBytes> name{};
    std::uint8_t initType = 0;
};
std::array<char, kNameBytes> NameField(const std::string& languageBytes);

struct VirtualDiskRequest {
    std::uint16_t arrayId = 0;
    std::uint8_t spaceId = 0;
    std::uint8_t initType = 0;
    std::uint64_t capacity = 0;
    std::array<char, kNameBytes> name{};
};

struct SpareRequest {
    std::uint16_t disk = 0;
    std::uint16_t arrayId = kNoArray;
    std::uint8_t type = SpareNone;
};

// The bytes the device library sends for each request (tests compare them).
std::vector<std::uint8_t> EncodeArrayOperation(const ArrayOperation& operation);
std::vector<std::uint8_t> EncodeVirtualDisk(const VirtualDiskRequest& request);
std::vector<std::uint8_t> EncodeSpare(const SpareRequest& request);

} // namespace Raid
} // namespace Vantic
