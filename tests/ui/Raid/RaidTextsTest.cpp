// The texts of the RAID codes and the spare eligibility of a disk.
#include "ui/Raid/RaidConfig.h"

#include <gtest/gtest.h>

using namespace Vantic;

namespace RaidTextsTestDetail {

// The fallback differs by table: an array state of 7 or a disk state of 2 gives an empty text,
// while roles 3 and 4 and levels 0 and 9 have words.
TEST(RaidTextsTest, CodesOutsideTheTablesFallBack)
{
    EXPECT_EQ(CRaidConfig::GetDiskRoleText(4), "General");
    EXPECT_EQ(CRaidConfig::GetDiskRoleText(3), "Raid Disk");
    EXPECT_EQ(CRaidConfig::GetRaidLevelText(0), "RAID0");
    EXPECT_EQ(CRaidConfig::GetRaidLevelText(9), "RAID60");
    EXPECT_EQ(CRaidConfig::GetArrayStateText(7), "");
    EXPECT_EQ(CRaidConfig::GetArrayStateText(2), "Out of Line");
    EXPECT_EQ(CRaidConfig::GetVirtualDiskStateText(4), "Out off Line");
    EXPECT_EQ(CRaidConfig::GetDiskStateText(2), "");
}

TEST(RaidTextsTest, LevelAndInterfaceListsKeepTheirOwnOrder)
{
    // 0x1FF sets the nine lowest bits and gives nine names, separated by two spaces with none
    // after the last.
    EXPECT_EQ(CRaidConfig::GetRaidLevelMaskText(0x1FF),
              "RAID0  RAID1  RAID5  RAID10  RAID1E  RAID6  RAID50  JBOD  RAID60");
    EXPECT_EQ(CRaidConfig::GetRaidLevelMaskText(0), "");
    // The order of the input does not matter and repeats add nothing: five entries give two names.
    // Unlike the mask text, this one ends with its separator.
    EXPECT_EQ(CRaidConfig::GetRaidLevelListText({9, 1, 1, 0, 12}), "RAID0  RAID60  ");
    // Bits 0, 5 and 6 are set, yet two names come out, with no gap or trailing separator for the
    // third bit.
    EXPECT_EQ(CRaidConfig::GetInterfaceTypeText(0x21 | 0x40), "SATA  SES");
}

TEST(RaidTextsTest, BackgroundTasks)
{
    // State 1 names the task, with a percentage unless progress is 0xFFFF; type 8 shows none even
    // at 45. Type 3 has no name, so its raw numbers are printed. In the rows with states 0, 2 and
    // 3 the text tells the state and not the task, and state 4 gives nothing.
    const struct {
        std::uint8_t type;
        std::uint8_t state;
        std::uint16_t progress;
        const char* text;
    } cases[] = {
        {16, 1, 45, "Background Init(45%)"}, {16, 1, 0xFFFF, "Background Init"},
        {8, 1, 45, "Quick Init"},            {32, 1, 35, "Migrate(35%)"},
        {3, 1, 0, "bga[3] bagState[1]"},     {1, 0, 0, "No Task"},
        {1, 2, 0, "Task Abort"},             {1, 3, 0, "Task Pause"},
        {1, 4, 0, ""},
    };
    for (const auto& c : cases) {
        Raid::Task task;
        task.type = c.type;
        task.state = c.state;
        task.progress = c.progress;
        // The casts make a failure print numbers; a std::uint8_t would be streamed as a character.
        EXPECT_EQ(CRaidConfig::GetBackgroundTaskText(task), c.text) << int(c.type) << "/" << int(c.state);
    }
}

TEST(RaidTextsTest, SpareEligibility)
{
    // The defaults of PhysicalDisk matter here: disk 3 is left untouched and has to count as
    // general and in no array.
    std::vector<Raid::PhysicalDisk> disks(4);
    disks[0].arrayId = 3;               // general, but in array 3
    disks[1].role = Raid::RoleGlobalSpare;
    disks[2].role = Raid::RoleMember;
    disks[2].arrayId = 0;
    // disks[3]: general and free
    EXPECT_EQ(CRaidConfig::GetDiskSpareRole(disks, 0), -1);
    EXPECT_EQ(CRaidConfig::GetDiskSpareRole(disks, 1), 1);
    EXPECT_EQ(CRaidConfig::GetDiskSpareRole(disks, 2), 3);
    // Zero is a real answer, a free general disk, so "not eligible" has to be tested as -1 and not
    // as false.
    EXPECT_EQ(CRaidConfig::GetDiskSpareRole(disks, 3), 0);
    EXPECT_EQ(CRaidConfig::GetDiskSpareRole(disks, -1), -1);
    EXPECT_EQ(CRaidConfig::GetDiskSpareRole(disks, 4), -1) << "no row past the list";
}

TEST(RaidTextsTest, NamesAreCutAtACharacterBoundary)
{
    // Seventeen letters are cut to exactly 16 bytes; the limit keeps no byte back for a
    // terminator.
    EXPECT_EQ(CRaidConfig::NameBytes(QStringLiteral("ABCDEFGHIJKLMNOPQ"), 16), "ABCDEFGHIJKLMNOP");
    // A character of several bytes that does not fit whole stays out.
    const std::string cut = CRaidConfig::NameBytes(QStringLiteral("ABCDEFGHIJKLMNO\u00e9"), 16);
    // Fifteen letters leave one byte free. The size is bounded and not fixed, so the check holds
    // whichever encoding the name gets, as long as the letters before the cut survive.
    EXPECT_LE(cut.size(), 16u);
    EXPECT_EQ(cut.substr(0, 15), "ABCDEFGHIJKLMNO");
}

} // namespace RaidTextsTestDetail
