// The rules behind the camera settings page's Quality tab: ranks, daily file sizes,
// fixed resolution lists and the compression ability table.
#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

using namespace Vantic;
namespace Q = Vantic::CameraQuality;

TEST(CameraQualityRecords, QualityBytesShowAsRanksAndWriteBackCanonically)
{
    struct Case {
        std::uint8_t quality;
        Q::Rank rank;
        std::uint8_t written;
    };
    // Neighbouring bytes share a rank and the odd one is written back, so a byte of 2 shows as
    // middle and returns as 3. Values above 5, tried with 7 and 255, fall to middle.
    for (const Case& c : {Case{0, Q::RANK_HIGH, 1}, Case{1, Q::RANK_HIGH, 1},
                          Case{2, Q::RANK_MIDDLE, 3}, Case{3, Q::RANK_MIDDLE, 3},
                          Case{4, Q::RANK_LOW, 5}, Case{5, Q::RANK_LOW, 5},
                          Case{7, Q::RANK_MIDDLE, 3}, Case{255, Q::RANK_MIDDLE, 3}}) {
        EXPECT_EQ(Q::RankOfQuality(c.quality), c.rank) << int(c.quality);
        EXPECT_EQ(Q::QualityOfRank(Q::RankOfQuality(c.quality)), c.written) << int(c.quality);
    }
}

TEST(CameraQualityRecords, DailyFileSizesFollowTheBitrateCodes)
{
    struct Case {
        std::uint32_t code;
        const char* text;
    };
    // With the top bit set the rate is in the lower bits: 100 << 10 counts as 100 kbps, and 100 *
    // 86400 / 8 / 1024 / 1024 is 1.03, shown as 1.0G. Without it the code stands for a fixed rate,
    // and code 19 gives the size of 1024 kbps.
    for (const Case& c : {Case{0, "0.0G"}, Case{1, "0.2G"}, Case{19, "10.5G"}, Case{23, "21.1G"},
                          Case{30, "84.4G"}, Case{0x80000000u | (8u << 10), "0.1G"},
                          Case{0x80000000u | (100u << 10), "1.0G"}}) {
        const float size = Q::FileSizePerDay(CRemoteCfgApi::BitrateCodeToKbps(c.code));
        // Comparing the text with one decimal keeps float rounding out of the result.
        EXPECT_EQ(QString::asprintf("%3.1fG", double(size)), QString(c.text)) << c.code;
    }
}

TEST(CameraQualityRecords, FixedListsGoByChannelFirstThenDeviceType)
{
    // Channel 9 of an 8-channel device: the extended list whatever the type.
    EXPECT_EQ(Q::FixedResolutionLists(9, 8, 32).main, (std::vector<int>{0, 1, 2, 3, 4, 16, 17, 19}));
    // Channel 8 still lies within the device's 8 channels, so type 32 now decides and gives a list
    // of three.
    EXPECT_EQ(Q::FixedResolutionLists(8, 8, 32).main, (std::vector<int>{16, 19, 20}));
    EXPECT_EQ(Q::FixedResolutionLists(1, 8, 41).main.size(), 10u);
    EXPECT_EQ(Q::FixedResolutionLists(1, 8, 7).main, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Q::FixedResolutionLists(1, 8, 7).sub, (std::vector<int>{1, 2}));
    // The flag selects the picture height: 288 lines when true, 240 when false.
    EXPECT_EQ(Q::ResolutionText(Q::ResolutionKey(1), true), "CIF(352*288)");
    EXPECT_EQ(Q::ResolutionText(Q::ResolutionKey(1), false), "CIF(352*240)");
}

TEST(CameraQualityRecords, AbilityCountsAreCutToTheTablesRoom)
{
    auto pTable = std::make_unique<ConfigBlock<Q::kAbilityBytes>>();
    pTable->fill(0);
    std::uint8_t* table = pTable->data();
    // A device claiming 200 entries, the first with 1000 options.
    ConfigRecord::SetU32(table, Q::kAbilityCount, 200);
    // Both counts exceed the table's limits. They must be cut before entries and options are
    // walked, since a loop running to 200 or 1000 would leave the table.
    std::uint8_t* first = table + Q::kAbilityEntries;
    ConfigRecord::SetU32(first, 0, Q::ABILITY_MAIN_RESOLUTIONS);
    ConfigRecord::SetU32(first, Q::kAbilityEntryOptionCount, 1000);
    ConfigRecord::SetU32(first, Q::kAbilityEntryOptions, 19);
    ConfigRecord::SetText(first, Q::kAbilityEntryOptions + Q::kAbilityOptionText, 32, "HD720P");
    const std::vector<Q::AbilityEntry> entries = Q::AbilityEntries(table);
    ASSERT_EQ(entries.size(), std::size_t(Q::kMaxAbilityEntries));
    ASSERT_EQ(entries.front().options.size(), std::size_t(Q::kMaxAbilityOptions));
    EXPECT_EQ(entries.front().options.front().value, 19u);
    EXPECT_EQ(entries.front().options.front().text, "HD720P");
    // A null table gives an empty list, so callers need no check of their own.
    EXPECT_TRUE(Q::AbilityEntries(nullptr).empty());
}
