// Disk groups: which channels record into which group, and a disk's group and attribute,
// edited from the disk page of a simulated recorder and written with the page.
#include "DeviceConfigFixture.h"

#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/HDDAttribute.h"
#include "ui/RemoteConfigDialogs/HDDGroupAttribute.h"
#include "ui/RemoteConfigDialogs/HDDGroupEdit.h"
#include "ui_HDDAttribute.h"
#include "ui_HDDGroupAttribute.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace DiskGroupSuite {

using GroupTable = CHDDGroupEdit::Table;

// The offset of one channel's byte: the slot's start, plus where the channel bytes begin inside a
// slot, plus the zero-based channel index. Nothing is range checked here, so callers keep the slot
// inside the table and the index below 64.
std::size_t ChannelByte(int slot, int index)
{
    return DiskGroupTable::Slot(slot) + DiskGroupTable::kChannels + std::size_t(index);
}

// Groups by slot (0 = free); every byte the dialogs must not touch carries a pattern.
GroupTable Groups(std::initializer_list<std::uint32_t> numbers)
{
    // The pattern goes in first and the real fields are written over it, so the order matters. Its
    // values run from 0x40 to 0x46, never 0 or 1, so a byte wrongly turned into a channel mark
    // stands out.
    GroupTable table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = std::uint8_t(0x40 + i % 7);
    SetU32(table.data(), 0, DiskGroupTable::kBytes);
    std::uint32_t used = 0;
    int slot = 0;
    // Each number takes the next slot, and a 0 uses one up as well: {0, 3, 12} leaves slot 0 free,
    // puts group 3 in slot 1 and group 12 in slot 2, and counts two groups.
    for (std::uint32_t number : numbers) {
        SetU32(table.data(), DiskGroupTable::Slot(slot) + DiskGroupTable::kNumber, number);
        for (int c = 0; c < 64; ++c)
            SetU8(table.data(), ChannelByte(slot, c), 0);
        used += number != 0 ? 1 : 0;
        ++slot;
    }
    // The slots not listed need an explicit 0, or their pattern bytes would read as a group
    // number. Their channel bytes keep the pattern.
    for (; slot < DiskGroupTable::kSlotCount; ++slot)
        SetU32(table.data(), DiskGroupTable::Slot(slot) + DiskGroupTable::kNumber, 0);
    SetU32(table.data(), DiskGroupTable::kCount, used);
    return table;
}

// One flag per row, in row order, read from the check state of column 0. A partially checked row
// counts as not marked.
std::vector<bool> TableMarks(CTableView* table)
{
    std::vector<bool> marks;
    for (int row = 0; row < table->GetRowCount(); ++row)
        marks.push_back(table->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked);
    return marks;
}

TEST(HDDGroupEdit, RowsGroupsAndMarksFollowTheChannelIndex)
{
    ConfigBlock<IPParams::kBytes> ip{};
    // The first digital channel is a one-based number, so an IP source's index is 60 - 1 + source:
    // source 1 gets 60 and source 5 gets 64, one past the last channel byte (63). The label counts
    // sources from one, hence "IP Camera 02" for source 1.
    SetU32(ip.data(), IPParams::kFirstDigital, 60);
    SetU8(ip.data(), IPParams::Source(1) + IPParams::kSourceDevice, 3);
    SetU8(ip.data(), IPParams::Source(5) + IPParams::kSourceDevice, 1); // index 64: no byte
    const auto rows = CHDDGroupEdit::Rows(2, ip.data());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].text, "Camera 01");
    EXPECT_EQ(rows[2].text, "IP Camera 02");
    EXPECT_EQ(rows[2].index, 60);
    EXPECT_EQ(rows[3].text, "IP Camera 06");
    EXPECT_EQ(rows[3].index, 64);

    GroupTable table = Groups({0, 3, 12});
    // Free slots are left out of the list, so a group's place in it is not its slot: group 3 comes
    // first but sits in slot 1. Marks and Store take the slot, not the place.
    const auto groups = CHDDGroupEdit::Groups(table);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].text, "HDD Group 03");
    EXPECT_EQ(groups[0].slot, 1);
    EXPECT_EQ(groups[1].text, "HDD Group 12");

    // Only a byte of 1 reads as bound; storing turns every listed byte into 0 or 1 and
    // leaves channels without a row, and the row without a byte, alone.
    SetU8(table.data(), ChannelByte(1, 0), 2);
    SetU8(table.data(), ChannelByte(1, 1), 1);
    SetU8(table.data(), ChannelByte(1, 7), 5);
    CHDDGroupEdit edit(table);
    EXPECT_EQ(edit.Marks(1, rows), std::vector<bool>({false, true, false, false}));
    // Row 0 turns the 2 into 1, row 1 turns its 1 into 0, row 2 sets byte 60, and row 3 has index
    // 64 and so nothing to set. Byte 7 has no row and must keep its 5.
    edit.Store(1, rows, {true, false, true, true});
    GroupTable expected = table;
    SetU8(expected.data(), ChannelByte(1, 0), 1);
    SetU8(expected.data(), ChannelByte(1, 1), 0);
    SetU8(expected.data(), ChannelByte(1, 60), 1);
    EXPECT_EQ(ChangedBytes(expected, edit.Result()), std::vector<std::size_t>());
    // Slots 16 and -1 must be ignored. The result is compared with the same expectation as before,
    // so a single byte cleared by either call would show.
    edit.Store(16, rows, {false, false, false, false});
    edit.Store(-1, rows, {false, false, false, false});
    EXPECT_EQ(edit.Result(), expected);
}

class DiskGroupTest : public CDeviceConfigTest
{
protected:
    // The recorder's disk page in the group storage mode.
    CDeviceConfigForm& OpenDiskPage(int userID, int storageMode)
    {
        // EXPECT and not ASSERT, because gtest's fatal assertions only compile in functions that
        // return void.
        EXPECT_NE(OpenFor(userID), nullptr);
        EXPECT_TRUE(Visit(DEVICE_PAGE_HDD));
        CDeviceConfigForm& page = m_pDialog->Form();
        // The mode is looked up by the value stored with the item, not by its position in the
        // list. The tests here rely on mode 0 enabling the group button.
        page.m_pcomboBox_StorageMode->setCurrentIndex(
            page.m_pcomboBox_StorageMode->findData(storageMode));
        return page;
    }
};

TEST_F(DiskGroupTest, MarksOfEachGroupAreKeptAcrossSwitchesAndOnlyTheirBytesAreWritten)
{
    const int userID = LoginSite("DVR-H");
    ASSERT_GE(userID, 0);
    GroupTable seeded = Groups({1, 2});
    SetU8(seeded.data(), ChannelByte(0, 0), 1);
    SetU8(seeded.data(), ChannelByte(0, 1), 1);
    SetU8(seeded.data(), ChannelByte(1, 32), 1); // IP Camera 01 (first IP channel 33)
    // The groups are written to the device before the page is opened, so that the page reads them
    // as its starting state.
    ASSERT_EQ(CDeviceConfigAccess::Write(userID, DeviceRecord::DiskGroups, 0, seeded), 0);
    CDeviceConfigForm& page = OpenDiskPage(userID, 0);
    ASSERT_TRUE(page.m_pHDDGroupBtn->isEnabled());

    // QDialog finishes with 0 or 1, so -1 means still open and the wait below can test for any
    // value from 0 up.
    int result = -1;
    QStringList seen;
    // The driver has to exist before the button is clicked, since the click is what opens the
    // dialog. It returns false for a modal that is not the group editor, before touching any form.
    CModalDriver driver([&](QWidget* modal) {
        auto* editor = qobject_cast<CHDDGroupAttribute*>(modal);
        if (editor == nullptr)
            return false;
        QObject::connect(editor, &QDialog::finished, [&result](int code) { result = code; });
        Ui::HDDGroupAttribute& f = editor->Form();
        CTableView* table = f.m_ptableWidget_Channel;
        // Rows are not channel indexes: 16 cameras fill rows 0 to 15 and the IP channels follow,
        // so row 16 is the channel with index 32. The texts are gathered here and compared once
        // the dialog has closed.
        seen << editor->GetTitle() << f.m_pcomboBoxGroup->itemText(1)
             << QString::number(table->GetRowCount()) << table->GetItemText(16, 0);
        std::vector<bool> first = TableMarks(table);
        EXPECT_TRUE(first[0] && first[1] && !first[2] && !first[16]);
        // Group 01: camera 2 out, camera 3 in; then group 02 shows its own marks.
        table->SetItemCheckState(1, 0, false);
        table->SetItemCheckState(2, 0, true);
        // Switching must keep the marks just made for group 01, because the one table is then
        // refilled with group 02. Row 16 is marked there through the byte seeded at index 32.
        f.m_pcomboBoxGroup->setCurrentIndex(1);
        std::vector<bool> second = TableMarks(table);
        EXPECT_TRUE(!second[0] && !second[2] && second[16]);
        table->SetItemCheckState(3, 0, true);
        // Back to group 01: the edits made there are still shown; choosing it again is nothing.
        f.m_pcomboBoxGroup->setCurrentIndex(0);
        EXPECT_EQ(TableMarks(table), std::vector<bool>(
                                         {true, false, true, false, false, false, false, false,
                                          false, false, false, false, false, false, false, false,
                                          false, false, false, false, false, false, false, false,
                                          false, false, false, false, false, false, false, false}));
        QTest::keyClick(editor, Qt::Key_Return);
        return true;
    });
    page.m_pHDDGroupBtn->click();
    ASSERT_TRUE(WaitUntil([&] { return result >= 0; }, 10000));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(seen, QStringList({"HDD Group Settings", "HDD Group 02", "32", "IP Camera 01"}));

    ASSERT_TRUE(Save());
    // Three bytes differ from the seed: channel 2 leaves group 01, channel 3 joins it, and channel
    // 4 joins group 02. The byte at index 32 was never edited and has to survive.
    GroupTable expected = seeded;
    SetU8(expected.data(), ChannelByte(0, 1), 0);
    SetU8(expected.data(), ChannelByte(0, 2), 1);
    SetU8(expected.data(), ChannelByte(1, 3), 1);
    const auto stored = Stored<DiskGroupTable::kBytes>(DeviceRecord::DiskGroups);
    EXPECT_EQ(ChangedBytes(expected, stored), std::vector<std::size_t>());
}

TEST_F(DiskGroupTest, ACancelledGroupEditWritesNothing)
{
    ASSERT_GE(LoginSite("DVR-H"), 0);
    CDeviceConfigForm& page = OpenDiskPage(m_hDevice->GetUserID(), 0);
    // Counted after the page has opened and compared as a difference, so writes made earlier in
    // the run do not matter.
    const int writesBefore = Calls("DVR-H", "set:1057");
    CModalDriver driver([&](QWidget* modal) {
        auto* editor = qobject_cast<CHDDGroupAttribute*>(modal);
        if (editor == nullptr)
            return false;
        editor->Form().m_ptableWidget_Channel->SetItemCheckState(0, 0, false);
        editor->CancelButton()->click();
        return true;
    });
    page.m_pHDDGroupBtn->click();
    ASSERT_TRUE(Save());
    EXPECT_EQ(Calls("DVR-H", "set:1057"), writesBefore);
}

// A disk moved into a new group with a new attribute: the disk table takes both, the group
// table gains the group (no channels), keeps the groups still used, and the page says so.
// In another storage mode the attribute is not offered and stays as it was.
TEST_F(DiskGroupTest, ADiskTakesItsGroupAndAttributeAndTheGroupsFollow)
{
    struct Case {
        int storageMode;
        bool attributeShown;
        std::uint8_t attributeStored;
    };
    const int userID = LoginSite("DVR-H");
    ASSERT_GE(userID, 0);
    // Each pass reads its own starting tables. Both expect the disk to begin in group 1 with the
    // same attribute, which is why the loop ends by restoring the device.
    for (const Case& c : {Case{0, true, 1}, Case{1, false, 0}}) {
        SCOPED_TRACE(c.storageMode);
        const auto disksBefore = Stored<DiskTable::kBytes>(DeviceRecord::Disks);
        const auto groupsBefore = Stored<DiskGroupTable::kBytes>(DeviceRecord::DiskGroups);
        CDeviceConfigForm& page = OpenDiskPage(userID, c.storageMode);
        CTableView* disks = page.m_pHDDTreeView;
        ASSERT_EQ(disks->GetRowCount(), 2);
        disks->SetItemCheckState(0, 0, true);
        // Row 1 is the disk being edited. Making it current does not emit clicked, so the signal
        // is sent by hand for the page to react; the check mark on row 0 is there only to show
        // that it is kept.
        disks->setCurrentIndex(disks->GetIndex(1, 0));
        emit disks->clicked(disks->GetIndex(1, 0));
        ASSERT_TRUE(page.m_pHDDModBtn->isEnabled());

        int result = -1;
        QStringList seen;
        CModalDriver driver([&](QWidget* modal) {
            auto* editor = qobject_cast<CHDDAttribute*>(modal);
            if (editor == nullptr)
                return false;
            QObject::connect(editor, &QDialog::finished, [&result](int code) { result = code; });
            Ui::HDDAttribute& f = editor->Form();
            seen << editor->GetTitle() << f.m_pcomboBoxHDD->currentText()
                 << QString::number(f.m_pcomboBoxHDD->isEnabled())
                 << f.m_pcomboBoxGroup->currentText()
                 << QString::number(f.radioButton_Default->isVisibleTo(editor));
            f.m_pcomboBoxGroup->setCurrentIndex(f.m_pcomboBoxGroup->findData(5));
            // setChecked works on a hidden button too, so the second case also tries to change the
            // attribute. The stored 0 expected there shows that the choice is ignored outside mode
            // 0.
            f.radioButton_Redundant->setChecked(true);
            editor->ConfirmButton()->click();
            return true;
        });
        page.m_pHDDModBtn->click();
        ASSERT_TRUE(WaitUntil([&] { return result >= 0; }, 10000));
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(seen, QStringList({"HDD Attribute Settings", "2", "0", "1",
                                     QString::number(c.attributeShown)}));
        // The page shows the disk's new group, keeps the check marks and wants a new choice.
        EXPECT_EQ(disks->GetItemText(1, 6), "Group05");
        EXPECT_EQ(disks->GetItemData(0, 0, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        EXPECT_FALSE(page.m_pHDDModBtn->isEnabled());

        ASSERT_TRUE(Save());
        auto expectedDisks = disksBefore;
        SetU32(expectedDisks.data(), DiskTable::Entry(1) + DiskTable::kGroup, 5);
        SetU8(expectedDisks.data(), DiskTable::Entry(1) + DiskTable::kAttribute, c.attributeStored);
        EXPECT_EQ(ChangedBytes(expectedDisks, Stored<DiskTable::kBytes>(DeviceRecord::Disks)),
                  std::vector<std::size_t>());
        const auto groups = Stored<DiskGroupTable::kBytes>(DeviceRecord::DiskGroups);
        // The other disk still uses group 1, so that group keeps slot 0 with its channels, and
        // group 5 takes slot 1 with all 64 channel bytes at 0.
        EXPECT_EQ(U32(groups.data(), DiskGroupTable::kCount), 2u);
        EXPECT_EQ(U32(groups.data(), DiskGroupTable::Slot(0)), 1u);
        EXPECT_EQ(U32(groups.data(), DiskGroupTable::Slot(1)), 5u);
        for (int channel = 0; channel < 64; ++channel) {
            EXPECT_EQ(U8(groups.data(), ChannelByte(0, channel)),
                      U8(groupsBefore.data(), ChannelByte(0, channel)));
            EXPECT_EQ(U8(groups.data(), ChannelByte(1, channel)), 0);
        }
        // The dialog goes first, so that the next pass opens a new one that reads the restored
        // tables rather than this pass's working copy.
        m_pDialog.reset();
        CDeviceConfigAccess::RestoreFactorySettings(userID);
    }
}

} // namespace DiskGroupSuite
