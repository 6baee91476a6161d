#include "module/InfoMgr/CapabilitySet/RaidRecords.h"

#include "devlink/DevlinkRaid.h"

#include <algorithm>
#include <cstring>

namespace Vantic {
namespace Raid {

namespace {

template <std::size_t N>
std::uint64_t Le(const ConfigBlock<N>& block, std::size_t offset, std::size_t bytes)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes && offset + i < N; ++i)
        value |= static_cast<std::uint64_t>(block[offset + i]) << (8 * i);
    return value;
}

template <std::size_t N>
std::uint64_t CapacityAt(const ConfigBlock<N>& block, std::size_t offset)
{
    return (Le(block, offset, 4) << 32) | Le(block, offset + 4, 4);
}

template <std::size_t N>
std::array<char, kNameBytes> NameAt(const ConfigBlock<N>& block, std::size_t offset)
{
    std::array<char, kNameBytes> name{};
    std::memcpy(name.data(), block.data() + offset, kNameBytes);
    return name;
}

template <std::size_t N>
Task TaskAt(const ConfigBlock<N>& block, std::size_t offset)
{
    Task task;
    task.type = static_cast<std::uint8_t>(Le(block, offset, 1));
    task.state = static_cast<std::uint8_t>(Le(block, offset + 1, 1));
    task.progress = static_cast<std::uint16_t>(Le(block, offset + 2, 2));
    return task;
}

template <std::size_t N>
std::size_t CountAt(const ConfigBlock<N>& block, std::size_t offset, std::size_t bytes,
                    std::size_t table)
{
    return static_cast<std::size_t>(std::min<std::uint64_t>(Le(block, offset, bytes), table));
}

template <typename T>
std::vector<std::uint8_t> Bytes(const T& record)
{
    std::vector<std::uint8_t> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

} // namespace

std::vector<PhysicalDisk> DecodeDisks(const DiskListBlock& block)
{
    std::vector<PhysicalDisk> disks(CountAt(block, 4, 4, kMaxDisks));
    for (std::size_t i = 0; i < disks.size(); ++i) {
        const std::size_t entry = 8 + i * 172;
        PhysicalDisk& disk = disks[i];
        disk.number = static_cast<std::uint16_t>(Le(block, entry, 2));
        disk.role = static_cast<std::uint8_t>(Le(block, entry + 2, 1));
        disk.state = static_cast<std::uint8_t>(Le(block, entry + 3, 1));
        const char* model = reinterpret_cast<const char*>(block.data() + entry + 4);
        disk.model.assign(model, ::strnlen(model, 40));
        disk.capacity = CapacityAt(block, entry + 44);
        disk.arrayName = NameAt(block, entry + 52);
        disk.arrayId = static_cast<std::uint16_t>(Le(block, entry + 68, 2));
    }
    return disks;
}

std::vector<Array> DecodeArrays(const ArrayListBlock& block)
{
    std::vector<Array> arrays(CountAt(block, 4, 4, kMaxArrays));
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        const std::size_t entry = 8 + i * 192;
        Array& array = arrays[i];
        array.id = static_cast<std::uint16_t>(Le(block, entry, 2));
        array.level = static_cast<std::uint8_t>(Le(block, entry + 2, 1));
        array.state = static_cast<std::uint8_t>(Le(block, entry + 3, 1));
        array.capacity = CapacityAt(block, entry + 4);
        array.freeCapacity = CapacityAt(block, entry + 12);
        array.name = NameAt(block, entry + 20);
        const std::size_t members = CountAt(block, entry + 36, 1, 16);
        const std::size_t spares = CountAt(block, entry + 37, 1, 16);
        for (std::size_t m = 0; m < members; ++m)
            array.members.push_back(static_cast<std::uint16_t>(Le(block, entry + 40 + 2 * m, 2)));
        for (std::size_t s = 0; s < spares; ++s)
            array.spares.push_back(static_cast<std::uint16_t>(Le(block, entry + 72 + 2 * s, 2)));
        array.task = TaskAt(block, entry + 104);
    }
    return arrays;
}

std::vector<VirtualDisk> DecodeVirtualDisks(const VirtualDiskListBlock& block)
{
    std::vector<VirtualDisk> disks(CountAt(block, 4, 4, kMaxVirtualDisks));
    for (std::size_t i = 0; i < disks.size(); ++i) {
        const std::size_t entry = 8 + i * 144;
        VirtualDisk& disk = disks[i];
        disk.id = static_cast<std::uint16_t>(Le(block, entry, 2));
        disk.state = static_cast<std::uint8_t>(Le(block, entry + 2, 1));
        disk.level = static_cast<std::uint8_t>(Le(block, entry + 3, 1));
        disk.arrayId = static_cast<std::uint16_t>(Le(block, entry + 4, 2));
        disk.repairable = static_cast<std::uint8_t>(Le(block, entry + 6, 1));
        disk.name = NameAt(block, entry + 24);
        disk.capacity = CapacityAt(block, entry + 40);
        disk.task = TaskAt(block, entry + 56);
    }
    return disks;
}

std::vector<Space> DecodeSpaces(const SpaceListBlock& block)
{
    std::vector<Space> spaces(CountAt(block, 0, 1, kMaxSpaces));
    for (std::size_t i = 0; i < spaces.size(); ++i) {
        const std::size_t entry = 4 + i * 16;
        Space& space = spaces[i];
        space.id = static_cast<std::uint16_t>(Le(block, entry, 2));
        space.allocated = Le(block, entry + 2, 1) == 1;
        space.capacity = CapacityAt(block, entry + 8);
    }
    return spaces;
}

Adapter DecodeAdapter(const AdapterBlock& block)
{
    Adapter adapter;
    for (std::size_t i = 0; i < 4; ++i)
        adapter.version[i] = static_cast<std::uint16_t>(Le(block, 4 + 2 * i, 2));
    adapter.interfaceCount = block[12];
    adapter.migrate = block[13] == 1;
    adapter.expand = block[14] == 1;
    adapter.interfaceTypes = static_cast<std::uint16_t>(Le(block, 16, 2));
    adapter.levelMask = static_cast<std::uint16_t>(Le(block, 18, 2));
    adapter.autoRebuild = block[20] == 1;
    return adapter;
}

AdapterBlock WithAutoRebuild(AdapterBlock block, bool on)
{
    block[20] = on ? 1 : 0;
    return block;
}

std::array<char, kNameBytes> NameField(const std::string& languageBytes)
{
    std::array<char, kNameBytes> field{};
    std::memcpy(field.data(), languageBytes.data(), std::min(kNameBytes, languageBytes.size()));
    return field;
}

std::vector<std::uint8_t> EncodeArrayOperation(const ArrayOperation& operation)
{
    DLK_ARRAY_OPERATION record{};
    record.level = operation.level;
    record.arrayId = operation.arrayId;
    const std::size_t count = std::min<std::size_t>(operation.disks.size(), 16);
    record.diskCount = static_cast<std::uint8_t>(count);
    for (std::size_t i = 0; i < count; ++i)
        record.disks[i] = operation.disks[i];
    std::memcpy(record.name, operation.name.data(), kNameBytes);
    record.initType = operation.initType;
    return Bytes(record);
}

std::vector<std::uint8_t> EncodeVirtualDisk(const VirtualDiskRequest& request)
{
    DLK_VD_CREATE record{};
    record.arrayId = request.arrayId;
    record.spaceId = request.spaceId;
    record.initType = request.initType;
    record.capacityHigh = static_cast<std::uint32_t>(request.capacity >> 32);
    record.capacityLow = static_cast<std::uint32_t>(request.capacity & 0xFFFFFFFFu);
    std::memcpy(record.name, request.name.data(), kNameBytes);
    return Bytes(record);
}

std::vector<std::uint8_t> EncodeSpare(const SpareRequest& request)
{
    DLK_SPARE_DISK record{};
    record.disk = request.disk;
    record.arrayId = request.arrayId;
    record.spareType = request.type;
    return Bytes(record);
}

} // namespace Raid
} // namespace Vantic
