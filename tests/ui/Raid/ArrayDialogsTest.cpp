// The spare, rebuild, migrate and virtual-disk dialogs: what each offers from the lists it
// is given, the request it sends, and the device's state after it.
#include "RaidFixture.h"

#include "ui/Raid/CreateVirtualDiskDlg.h"
#include "ui/Raid/MigrateArrayDlg.h"
#include "ui/Raid/RaidMessages.h"
#include "ui/Raid/RebuildArrayDlg.h"
#include "ui/Raid/SetSpareDlg.h"
#include "ui_CreateVirtualDiskDlg.h"
#include "ui_MigrateArrayDlg.h"
#include "ui_RebuildArrayDlg.h"
#include "ui_SetSpareDlg.h"

#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace VanticTest;
using namespace Vantic;

namespace ArrayDialogsTestDetail {

// Each test starts a simulated site from a JSON fragment, reads the lists from it, builds a dialog
// on them and clicks its buttons. Calls to the device finish later, so a test waits for the dialog
// before it reads the device again to see what really changed. The lists are snapshots: one read
// before a change still shows the old state.
class ArrayDialogsTest : public CRaidTest
{
protected:
    // A failed read marks the test as failed but lets it go on with the block, since gtest's
    // ASSERT macros cannot be used in a function that returns a value.
    Raid::ArrayListBlock ArrayBlock()
    {
        Raid::ArrayListBlock block{};
        EXPECT_TRUE(CRaidAccess::ReadArrays(m_userID, block).ok);
        return block;
    }
    Raid::DiskListBlock DiskBlock()
    {
        Raid::DiskListBlock block{};
        EXPECT_TRUE(CRaidAccess::ReadDisks(m_userID, block).ok);
        return block;
    }
    // The texts keep their order in the box, so comparing the result checks the sorting as well as
    // the content.
    static QStringList Items(QComboBox* pBox)
    {
        QStringList items;
        for (int i = 0; i < pBox->count(); ++i)
            items << pBox->itemText(i);
        return items;
    }
};

// The text starts with a comma because it continues a JSON object. Disk numbers count from zero,
// so on an eight-disk site disks 6 and 7 stay free to become spares.
const char* const kThreeArrays = R"(, "arrays": [{"name": "A1", "level": 2, "disks": [0, 1]},
    {"name": "A2", "level": 2, "disks": [2, 3]}, {"name": "A3", "level": 2, "disks": [4, 5]}])";

TEST_F(ArrayDialogsTest, SpareChoicesFollowTheArraysAndTheAbility)
{
    StartSite(RaidSite(8, kThreeArrays));
    const Raid::ArrayListBlock arrays = ArrayBlock();
    // Without an ability both kinds of spare are offered. Disk index 6 is shown as "Disk 7", since
    // labels count from one.
    CSetSpareDlg open(m_contexts.Ui(), m_userID, 6, arrays, nullptr, nullptr);
    EXPECT_EQ(open.Form().m_pPhysicalDiskLabel->text(), "Disk 7");
    EXPECT_EQ(open.ArrayButton(1)->text(), "A2");
    EXPECT_FALSE(open.ArrayButton(2)->isHidden());
    // The fourth button exists although there are only three arrays, so it has to be hidden.
    // isHidden() reads the widget's own flag, while isVisible() would also be false merely because
    // the dialog is not on screen.
    EXPECT_TRUE(open.ArrayButton(3)->isHidden());
    EXPECT_FALSE(open.Form().m_pRadioGlobal->isHidden());
    EXPECT_FALSE(open.Form().m_pRadioGlobal->isChecked());

    // Range 2 leaves only the array buttons, and range 1 further down leaves only the global
    // choice.
    const RaidAbility arrayOnly("<RAID><SpareType><Range>2</Range></SpareType></RAID>");
    CSetSpareDlg spare(m_contexts.Ui(), m_userID, 6, arrays, &arrayOnly, nullptr);
    EXPECT_TRUE(spare.Form().m_pRadioGlobal->isHidden());
    EXPECT_FALSE(spare.ArrayButton(0)->isHidden());
    QTest::mouseClick(spare.ConfirmButton(), Qt::LeftButton);
    EXPECT_FALSE(spare.IsBusy()) << "nothing chosen, nothing sent";
    spare.ArrayButton(1)->setChecked(true);
    QTest::mouseClick(spare.ConfirmButton(), Qt::LeftButton);
    // The click returns before the device has answered, so the result and the disk's role mean
    // nothing until the dialog is idle.
    ASSERT_TRUE(WaitUntil([&] { return !spare.IsBusy(); }));
    EXPECT_EQ(spare.result(), QDialog::Accepted);
    EXPECT_EQ(Disks()[6].role, Raid::RoleArraySpare);
    // Button positions follow the order of the decoded arrays: button 1 must give the id of the
    // second array, A2.
    EXPECT_EQ(Disks()[6].arrayId, Raid::DecodeArrays(arrays)[1].id);

    const RaidAbility globalOnly("<RAID><SpareType><Range>1</Range></SpareType></RAID>");
    // Disk 7 is used because disk 6 has just become a spare. With a single choice the dialog
    // selects it itself, so Confirm works without a click on the radio button.
    CSetSpareDlg global(m_contexts.Ui(), m_userID, 7, arrays, &globalOnly, nullptr);
    EXPECT_TRUE(global.ArrayButton(0)->isHidden());
    EXPECT_TRUE(global.Form().m_pRadioGlobal->isChecked());
    QTest::mouseClick(global.ConfirmButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !global.IsBusy(); }));
    EXPECT_EQ(Disks()[7].role, Raid::RoleGlobalSpare);
    EXPECT_EQ(Disks()[7].arrayId, Raid::kNoArray);
}

TEST_F(ArrayDialogsTest, RebuildGoesOntoTheFreeDiskPicked)
{
    StartSite(RaidSite(5, R"(, "arrays": [{"name": "R5", "level": 5, "disks": [1, 2, 3]}])"));
    ASSERT_TRUE(m_simulator.FailRaidDisk("RAID-1", 1));
    // Read after the disk has failed, so the array lists only its remaining members: disks 2 and
    // 3, shown as "3,4".
    const Raid::Array array = Arrays().at(0);
    CRebuildArrayDlg dialog(m_contexts.Ui(), m_userID, array, DiskBlock(), nullptr);
    Ui_CRebuildArrayDlgClass& f = dialog.Form();
    EXPECT_EQ(f.m_pNameLabel->text(), "R5");
    EXPECT_EQ(f.m_pTypeLabel->text(), "RAID5");
    EXPECT_EQ(f.m_pDiskLabel->text(), "3,4");
    // Disks 0 and 4 were never in the array, and failed disk 1 has dropped out of it, so all three
    // are offered, numbered from one.
    EXPECT_EQ(Items(f.m_pDiskCmb), (QStringList{"Disk 1", "Disk 2", "Disk 5"}));
    // The failed disk is refused by the device; the dialog stays for another choice.
    f.m_pDiskCmb->setCurrentIndex(1);
    QTest::mouseClick(dialog.ConfirmButton(), Qt::LeftButton);
    // A refusal does not close the dialog, so the wait is for the end of the call and not for a
    // result.
    ASSERT_TRUE(WaitUntil([&] { return !dialog.IsBusy(); }));
    EXPECT_TRUE(dialog.Messages().Shown().last().startsWith("Failed to rebuild array! "));
    // Entry 2 is "Disk 5", disk index 4, which is why Disks()[4] is checked at the end.
    f.m_pDiskCmb->setCurrentIndex(2);
    QTest::mouseClick(dialog.ConfirmButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return dialog.result() == QDialog::Accepted; }, 5000));
    EXPECT_EQ(dialog.Messages().Shown().last(), "Rebuild array succeed.");
    const Raid::Array rebuilding = Arrays().at(0);
    EXPECT_EQ(rebuilding.task.type, 1);
    EXPECT_EQ(Disks()[4].arrayId, array.id);
}

TEST_F(ArrayDialogsTest, MigrationSendsTheLevelChosenInTheList)
{
    StartSite(RaidSite(5, R"(, "arrays": [{"name": "M", "level": 2, "disks": [0, 1]}])"));
    const RaidAbility ability("<RAID><MigrateArray><Range>1</Range></MigrateArray></RAID>");
    const Raid::Array array = Arrays().at(0);
    // With neither a level list nor an ability, the dialog still offers RAID5 for this array.
    CMigrateArrayDlg fallback(m_contexts.Ui(), m_userID, array, DiskBlock(), {}, nullptr, nullptr);
    EXPECT_EQ(Items(fallback.Form().m_pTypeCombox), QStringList{"RAID5"});

    // The list is unsorted and holds 6 twice. The box must show each level once in rising order,
    // so entry 1 is RAID6.
    CMigrateArrayDlg dialog(m_contexts.Ui(), m_userID, array, DiskBlock(), {6, 5, 6}, &ability,
                            nullptr);
    Ui_CMigrateArrayDlgClass& f = dialog.Form();
    EXPECT_EQ(Items(f.m_pTypeCombox), (QStringList{"RAID5", "RAID6"}));
    EXPECT_EQ(f.m_pDiskLabel->text(), "1,2");
    // Five disks less the two members leave rows for disks 2, 3 and 4.
    ASSERT_EQ(f.m_pDiskList->GetRowCount(), 3);
    QTest::mouseClick(dialog.ConfirmButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Messages().Shown(), QStringList{"Please select the physical disk."});
    // Rows 0 and 1 stand for disks 2 and 3, and the request must carry those zero-based numbers,
    // not the rows or the labels.
    for (int row : {0, 1})
        f.m_pDiskList->model()->setData(f.m_pDiskList->model()->index(row, 0), Qt::Checked,
                                        Qt::CheckStateRole);
    f.m_pTypeCombox->setCurrentIndex(1);
    // Building the request sends nothing, so its fields can be checked before Confirm is clicked.
    const Raid::ArrayOperation request = dialog.BuildRequest();
    EXPECT_EQ(request.level, 6) << "the chosen level, not the array's own (2)";
    EXPECT_EQ(request.disks, (std::vector<std::uint16_t>{2, 3}));
    EXPECT_EQ(request.arrayId, array.id);
    QTest::mouseClick(dialog.ConfirmButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return dialog.result() == QDialog::Accepted; }, 5000));
    // Acceptance only means that the device took the request. The new level is checked once the
    // task has left state 1.
    ASSERT_TRUE(WaitUntil([&] { return Arrays().at(0).task.state != 1; }, 10000));
    EXPECT_EQ(Arrays().at(0).level, 6);
}

// A valid ability that offers no level for this array: Confirm says so and sends nothing
// (the array's own level would migrate it to itself).
TEST_F(ArrayDialogsTest, MigrationWithNoLevelOfferedIsRefused)
{
    StartSite(RaidSite(4, R"(, "arrays": [{"name": "M", "level": 1, "disks": [0, 1]}])"));
    const RaidAbility ability("<RAID><MigrateArray><Range>1</Range></MigrateArray></RAID>");
    const Raid::Array array = Arrays().at(0);
    CMigrateArrayDlg dialog(m_contexts.Ui(), m_userID, array, DiskBlock(), {}, &ability, nullptr);
    Ui_CMigrateArrayDlgClass& f = dialog.Form();
    EXPECT_EQ(f.m_pTypeCombox->count(), 0);
    // A disk is ticked so that the refusal can only come from the missing level, not from an empty
    // disk selection.
    f.m_pDiskList->model()->setData(f.m_pDiskList->model()->index(0, 0), Qt::Checked,
                                    Qt::CheckStateRole);
    QTest::mouseClick(dialog.ConfirmButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Messages().Shown(),
              QStringList{"This array cannot migrate to another RAID level."});
    EXPECT_FALSE(dialog.IsBusy());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // No call is on its way to the device.
    EXPECT_EQ(CDeviceCallRunner::Instance().Pending(), 0);
    EXPECT_EQ(Arrays().at(0).level, 1);
    EXPECT_EQ(Arrays().at(0).task.type, 0);
}

TEST_F(ArrayDialogsTest, VirtualDisksInTheSpacesOfAnArray)
{
    StartSite(RaidSite(2, R"(, "arrays": [{"name": "S", "level": 1, "disks": [0, 1]}])"));
    const Raid::Array array = Arrays().at(0);
    // A space under one gigabyte gets no row, and the next row's index skips it.
    Raid::VirtualDiskRequest tiny;
    tiny.arrayId = array.id;
    tiny.capacity = 524288;
    tiny.name = Raid::NameField("tiny");
    ASSERT_TRUE(CRaidAccess::CreateVirtualDisk(m_userID, tiny).ok);
    // Both lists are read after the tiny disk is created, so the dialog starts with it already
    // counted.
    Raid::VirtualDiskListBlock vds{};
    Raid::SpaceListBlock spaces{};
    ASSERT_TRUE(CRaidAccess::ReadVirtualDisks(m_userID, vds).ok);
    ASSERT_TRUE(CRaidAccess::ReadSpaces(m_userID, array.id, spaces).ok);
    const RaidAbility noChoice("<RAID><VdInitType><Range>3</Range></VdInitType></RAID>");
    CCreateVirtualDiskDlg dialog(m_contexts.Ui(), m_userID, array, vds, spaces, &noChoice, nullptr);
    Ui_CCreateVirtualDiskDlgClass& f = dialog.Form();
    EXPECT_TRUE(f.m_pTypeCmb->isHidden());
    EXPECT_TRUE(dialog.ConfirmButton()->isHidden());
    ASSERT_EQ(f.m_pVirtualDiskList->GetRowCount(), 1);
    EXPECT_EQ(f.m_pVirtualDiskList->GetItemText(0, 0), "2");
    EXPECT_EQ(f.m_pVirtualDiskList->GetItemText(0, 2), "199");
    EXPECT_EQ(f.m_pVirtualDiskList->GetItemText(0, 3), "Unallocated");
    // With only unallocated space listed there is something to create from but nothing to delete.
    EXPECT_TRUE(f.m_pCreateBtn->isEnabled());
    EXPECT_FALSE(f.m_pDeleteBtn->isEnabled());

    f.m_pNameEdit->setText(QStringLiteral("Video"));
    f.m_pCapacityEdit->setText(QStringLiteral("50"));
    QTest::mouseClick(f.m_pCreateBtn, Qt::LeftButton);
    // Waiting for the row count as well ensures that the table has been filled again before its
    // cells are read.
    ASSERT_TRUE(WaitUntil([&] { return !dialog.IsBusy() && f.m_pVirtualDiskList->GetRowCount() == 2; }));
    EXPECT_EQ(dialog.Messages().Shown().first(), "Create virtual disk succeed.");
    EXPECT_EQ(f.m_pVirtualDiskList->GetItemText(0, 1), "Video");
    EXPECT_EQ(f.m_pVirtualDiskList->GetItemText(0, 2), "50");
    EXPECT_EQ(f.m_pVirtualDiskList->GetItemText(0, 3), "Allocated");
    // The two entries are the tiny disk and "Video". The dialog writes into the caller's block, so
    // that block must outlive the dialog.
    EXPECT_EQ(Raid::DecodeVirtualDisks(vds).size(), 2u) << "the caller's list was read again";
    EXPECT_TRUE(f.m_pDeleteBtn->isEnabled());
    EXPECT_EQ(f.m_pNameEdit->text(), "Video");

    bool answer = false;
    // The lambda holds the answer by reference, so changing the variable changes the reply to the
    // next question.
    dialog.Messages().SetAsker([&](const QString&, const QString&) { return answer; });
    QTest::mouseClick(f.m_pDeleteBtn, Qt::LeftButton);
    EXPECT_FALSE(dialog.IsBusy()) << "declined: nothing sent";
    answer = true;
    QTest::mouseClick(f.m_pDeleteBtn, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !dialog.IsBusy() && f.m_pVirtualDiskList->GetRowCount() == 1; }));
    EXPECT_EQ(dialog.Messages().Shown().last(), "Delete virtual disk succeed.");
}

// A change whose wait ends before the device answered (it holds every call) is no refusal:
// each dialog says the device did not answer and that the change may still take effect, in
// no failure's words.
TEST_F(ArrayDialogsTest, AnUnansweredChangeSaysItMayStillTakeEffect)
{
    const std::string unanswered = "The device did not answer. The change may still take effect.";
    // The lists must be read and the dialog built before this runs, because a stalled device would
    // hold those reads too. It returns the last message, or an empty string if none came.
    const auto waitUnanswered = [this](QDialog& dialog, QAbstractButton* pConfirm,
                                       const CRaidMessages& messages) {
        CDeviceCallQueue::Of(&dialog).SetTimeoutMs(300);
        m_simulator.SetStalled("RAID-1", true);
        QTest::mouseClick(pConfirm, Qt::LeftButton);
        // The outcome is kept rather than asserted, so the stall is lifted whether or not a
        // message appeared.
        const bool said = WaitUntil([&] { return !messages.Shown().isEmpty(); }, 15000);
        m_simulator.SetStalled("RAID-1", false);
        // The held call outlives the dialog's wait. It has to finish before the dialog and the
        // site go away, or it would run on into the next block.
        EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }, 20000));
        return said ? messages.Shown().last() : QString();
    };
    {
        // All four blocks share one helper, so the trace tells which dialog a failure belongs to.
        SCOPED_TRACE("set spare");
        StartSite(RaidSite(8, kThreeArrays));
        CSetSpareDlg dialog(m_contexts.Ui(), m_userID, 6, ArrayBlock(), nullptr, nullptr);
        dialog.ArrayButton(0)->setChecked(true);
        EXPECT_EQ(waitUnanswered(dialog, dialog.ConfirmButton(), dialog.Messages()).toStdString(),
                  unanswered);
        // Called by hand so that the next block can start its own site. It runs while the dialog
        // still exists, and gtest calls it once more after the test, so it must bear repeating.
        TearDown();
    }
    {
        SCOPED_TRACE("rebuild");
        StartSite(RaidSite(5, R"(, "arrays": [{"name": "R5", "level": 5, "disks": [1, 2, 3]}])"));
        ASSERT_TRUE(m_simulator.FailRaidDisk("RAID-1", 1));
        CRebuildArrayDlg dialog(m_contexts.Ui(), m_userID, Arrays().at(0), DiskBlock(), nullptr);
        // This is the disk the device accepts in the rebuild test, so a refusal cannot take the
        // place of the expected message.
        dialog.Form().m_pDiskCmb->setCurrentIndex(2);
        EXPECT_EQ(waitUnanswered(dialog, dialog.ConfirmButton(), dialog.Messages()).toStdString(),
                  unanswered);
        TearDown();
    }
    {
        SCOPED_TRACE("migrate");
        StartSite(RaidSite(5, R"(, "arrays": [{"name": "M", "level": 2, "disks": [0, 1]}])"));
        const RaidAbility ability("<RAID><MigrateArray><Range>1</Range></MigrateArray></RAID>");
        CMigrateArrayDlg dialog(m_contexts.Ui(), m_userID, Arrays().at(0), DiskBlock(),
                                {6, 5, 6}, &ability, nullptr);
        Ui_CMigrateArrayDlgClass& f = dialog.Form();
        // Without ticked disks Confirm would stop at the request to select one, and no call would
        // reach the stalled device.
        for (int row : {0, 1})
            f.m_pDiskList->model()->setData(f.m_pDiskList->model()->index(row, 0), Qt::Checked,
                                            Qt::CheckStateRole);
        EXPECT_EQ(waitUnanswered(dialog, dialog.ConfirmButton(), dialog.Messages()).toStdString(),
                  unanswered);
        TearDown();
    }
    {
        SCOPED_TRACE("create virtual disk");
        StartSite(RaidSite(2, R"(, "arrays": [{"name": "S", "level": 1, "disks": [0, 1]}])"));
        const Raid::Array array = Arrays().at(0);
        Raid::VirtualDiskListBlock vds{};
        Raid::SpaceListBlock spaces{};
        ASSERT_TRUE(CRaidAccess::ReadVirtualDisks(m_userID, vds).ok);
        ASSERT_TRUE(CRaidAccess::ReadSpaces(m_userID, array.id, spaces).ok);
        CCreateVirtualDiskDlg dialog(m_contexts.Ui(), m_userID, array, vds, spaces, nullptr,
                                     nullptr);
        dialog.Form().m_pNameEdit->setText(QStringLiteral("Video"));
        dialog.Form().m_pCapacityEdit->setText(QStringLiteral("50"));
        // Creation has its own button, so that one is passed to the helper in place of the confirm
        // button.
        EXPECT_EQ(waitUnanswered(dialog, dialog.Form().m_pCreateBtn, dialog.Messages()).toStdString(),
                  unanswered);
        TearDown();
    }
}

} // namespace ArrayDialogsTestDetail

