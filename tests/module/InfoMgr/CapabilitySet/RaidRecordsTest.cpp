// The RAID lists decoded with their counts clamped, and the request records' bytes.
#include "module/InfoMgr/CapabilitySet/RaidRecords.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Vantic;

namespace RaidRecordsTestDetail {

// Writes the low byte first: 0x0102 in two bytes becomes 02 01. The value is 64 bits wide, so
// bytes must not exceed 8, and offset + bytes must stay within N, since the helper itself checks
// neither.
template <std::size_t N>
void PutLe(ConfigBlock<N>& block, std::size_t offset, std::uint64_t value, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; ++i)
        block[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(RaidRecordsTest, CountsBeyondTheirTablesAreClamped)
{
    Raid::DiskListBlock disks{};
    // Disks, arrays and virtual disks keep their count as a 32-bit word at byte 4. With all its
    // bits set the result is still the table's 16 entries.
    PutLe(disks, 4, 0xFFFFFFFFu, 4);
    EXPECT_EQ(Raid::DecodeDisks(disks).size(), 16u);
    Raid::ArrayListBlock arrays{};
    PutLe(arrays, 4, 9, 4);
    // A member count beyond 16 reads only the 16 slots the entry has.
    arrays[8 + 36] = 200;
    const std::vector<Raid::Array> decoded = Raid::DecodeArrays(arrays);
    ASSERT_EQ(decoded.size(), 8u);
    EXPECT_EQ(decoded[0].members.size(), 16u);
    Raid::VirtualDiskListBlock vds{};
    PutLe(vds, 4, 129, 4);
    EXPECT_EQ(Raid::DecodeVirtualDisks(vds).size(), 128u);
    Raid::SpaceListBlock spaces{};
    // The space list counts in a single byte at its very start, so 255 is the largest count it can
    // state.
    spaces[0] = 255;
    EXPECT_EQ(Raid::DecodeSpaces(spaces).size(), 128u);
}

TEST(RaidRecordsTest, DiskEntryFieldsAndCapacityInWholeGigabytes)
{
    Raid::DiskListBlock block{};
    PutLe(block, 4, 1, 4);
    PutLe(block, 8, 5, 2);
    block[8 + 2] = 3;
    block[8 + 3] = 1;
    std::memcpy(block.data() + 8 + 4, "MODEL-X", 7);
    // The high word of the capacity comes before the low word, though each word is itself low byte
    // first. Together they give 4294967296 + 1048575 units; at 1048576 units per gigabyte that is
    // 4096 and a remainder.
    PutLe(block, 8 + 44, 1, 4);          // high word: 4 Gi units
    PutLe(block, 8 + 48, 1048575, 4);    // just under one more gigabyte
    // Sixteen characters fill the field and leave no room for a terminator, so the check below
    // builds its string with an explicit length.
    std::memcpy(block.data() + 8 + 52, "0123456789ABCDEF", 16);
    PutLe(block, 8 + 68, 2, 2);
    const Raid::PhysicalDisk disk = Raid::DecodeDisks(block).at(0);
    EXPECT_EQ(disk.number, 5);
    EXPECT_EQ(disk.role, 3);
    EXPECT_EQ(disk.state, 1);
    EXPECT_EQ(disk.model, "MODEL-X");
    EXPECT_EQ(Raid::ToGB(disk.capacity), 4096u) << "the remainder is dropped";
    EXPECT_EQ(std::string(disk.arrayName.data(), 16), "0123456789ABCDEF");
    EXPECT_FALSE(disk.IsFree());
    EXPECT_EQ(Raid::ToGB(1048575), 0u);
    EXPECT_EQ(Raid::FromGB(99999999), 99999999ull * 1048576ull) << "multiplied in 64 bits";
}

TEST(RaidRecordsTest, RequestsCarryTheirFieldsAndZeroElsewhere)
{
    Raid::ArrayOperation operation;
    operation.level = 5;
    operation.arrayId = 0x0102;
    operation.disks = {2, 3, 7};
    operation.name = Raid::NameField("SixteenBytesName-cut");
    operation.initType = 2;
    const std::vector<std::uint8_t> bytes = Raid::EncodeArrayOperation(operation);
    ASSERT_EQ(bytes.size(), 72u);
    // The whole record is compared, so a stray byte in an unused disk slot or in the tail fails
    // the test too. Disk numbers take two bytes each from byte 4; the 32 bytes up to the name at
    // 36 leave room for 16.
    std::vector<std::uint8_t> expected(72, 0);
    expected[0] = 5;
    expected[1] = 3;
    expected[2] = 0x02;
    expected[3] = 0x01;
    expected[4] = 2;
    expected[6] = 3;
    expected[8] = 7;
    std::memcpy(expected.data() + 36, "SixteenBytesName", 16); // no terminator
    expected[52] = 2;
    EXPECT_EQ(bytes, expected);

    Raid::VirtualDiskRequest vd;
    vd.arrayId = 1;
    vd.spaceId = 4;
    vd.initType = 1;
    vd.capacity = Raid::FromGB(5000);
    vd.name = Raid::NameField("Video");
    const std::vector<std::uint8_t> vdBytes = Raid::EncodeVirtualDisk(vd);
    ASSERT_EQ(vdBytes.size(), 44u);
    EXPECT_EQ(vdBytes[0], 1);
    EXPECT_EQ(vdBytes[2], 4);
    EXPECT_EQ(vdBytes[3], 1);
    EXPECT_EQ(vdBytes[4], 1); // 5000 GB = 0x1_3880_0000 units
    EXPECT_EQ(vdBytes[8] | vdBytes[9] << 8 | vdBytes[10] << 16 | vdBytes[11] << 24, 0x38800000);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(vdBytes.data() + 12)), "Video");

    Raid::SpareRequest spare;
    spare.disk = 3;
    spare.type = Raid::SpareGlobal;
    // Bytes 2 and 3 are 0xFF although the test sets only the disk and the type: that field's
    // default is not zero.
    EXPECT_EQ(Raid::EncodeSpare(spare), (std::vector<std::uint8_t>{3, 0, 0xFF, 0xFF, 1, 0, 0, 0}));
}

} // namespace RaidRecordsTestDetail
