// Array creation from ticked disks: the levels and initialisation types offered, the free
// disks listed, the capacity the device computes, the request and what it leaves behind.
#include "RaidFixture.h"

#include "ui/Public/Async/DeviceCallQueue.h"

#include "ui/Raid/CreateArrayDlg.h"
#include "ui/Raid/RaidMessages.h"
#include "ui_CreateArrayDlg.h"

#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"

#include <QLabel>
#include <QLineEdit>

using namespace VanticTest;
using namespace Vantic;

namespace CreateArrayTestDetail {

// Checks the dialog that creates an array from ticked disks, from what it offers to what the
// device ends up with. Open() reads the disk list from the running site and hands it over with a
// level mask or an ability, so StartSite() has to come first. Changing the level or ticking a disk
// makes the dialog ask the device for a capacity, which is why tests wait for IsBusy() to clear
// before they read the label. Created arrays are read back from the device instead of being
// trusted from the messages.
class CreateArrayTest : public CRaidTest
{
protected:
    // A failed read is reported with EXPECT, because the fatal ASSERT form cannot be used in a
    // function that returns a value; the dialog is then still built, on an empty block.
    std::unique_ptr<CCreateArrayDlg> Open(int mask, const RaidAbility* ability)
    {
        Raid::DiskListBlock disks{};
        EXPECT_TRUE(CRaidAccess::ReadDisks(m_userID, disks).ok);
        auto pDialog = std::make_unique<CCreateArrayDlg>(m_contexts.Ui(), m_userID, mask, disks,
                                                         ability, nullptr);
        pDialog->show();
        return pDialog;
    }
    static QStringList Items(QComboBox* pBox)
    {
        QStringList items;
        for (int i = 0; i < pBox->count(); ++i)
            items << pBox->itemText(i);
        return items;
    }
    static QStringList Rows(CTableView* pTable)
    {
        QStringList rows;
        for (int row = 0; row < pTable->GetRowCount(); ++row)
            rows << pTable->GetItemText(row, 0);
        return rows;
    }
    // Sets the check state through the model, which needs no click position and signals the change
    // to the dialog as a user's tick would.
    static void Tick(CTableView* pTable, int row)
    {
        pTable->model()->setData(pTable->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
};

TEST_F(CreateArrayTest, LevelsAndInitialisationFromTheAbilityOrTheMask)
{
    StartSite(RaidSite(3));
    // With no ability the mask decides: 0x13 has bits 0, 1 and 4 set, which give RAID0, RAID1 and
    // RAID5.
    auto pDialog = Open(0x13, nullptr);
    Ui_CCreateArrayDlgClass& f = pDialog->Form();
    EXPECT_EQ(Items(f.m_pTypeCmb), (QStringList{"RAID0", "RAID1", "RAID5"}));
    EXPECT_TRUE(f.m_pInitTypeCmb->isHidden());
    EXPECT_EQ(pDialog->BuildArrayParam().initType, 0);
    EXPECT_TRUE(f.m_pCapacityLabel->text().isEmpty()) << "nothing changed yet";

    // The ability lists its levels as 5,1 and its initialisation types as 2,0, both out of order,
    // to show that the boxes present them in ascending order. The mask passed with it is 0, so the
    // levels can come only from the ability.
    const RaidAbility withInit(
        "<RAID><RaidMode><Range>5,1</Range></RaidMode><ArrayInitType><Range>2,0</Range>"
        "</ArrayInitType></RAID>");
    pDialog = Open(0, &withInit);
    EXPECT_EQ(Items(pDialog->Form().m_pTypeCmb), (QStringList{"RAID0", "RAID5"}));
    EXPECT_FALSE(pDialog->Form().m_pInitTypeCmb->isHidden());
    EXPECT_EQ(Items(pDialog->Form().m_pInitTypeCmb),
              (QStringList{"Quickly Initialize", "Background Initialize"}));
    pDialog->Form().m_pInitTypeCmb->setCurrentIndex(1);
    // The second entry yields 2, the type's own number from the ability, and not its position 1 in
    // the box.
    EXPECT_EQ(pDialog->BuildArrayParam().initType, 2);

    const RaidAbility withoutInit("<RAID><RaidMode><Range>1</Range></RaidMode></RAID>");
    // The mask has all nine low bits set, yet RAID0 alone is offered: an ability that is given
    // takes precedence over the mask.
    pDialog = Open(0x1FF, &withoutInit);
    EXPECT_TRUE(pDialog->Form().m_pInitTypeCmb->isHidden());
    EXPECT_EQ(Items(pDialog->Form().m_pTypeCmb), QStringList{"RAID0"});
}

TEST_F(CreateArrayTest, OnlyFreeDisksAreOfferedAndTickingComputesTheCapacity)
{
    // Of the six disks, 0 and 1 belong to the array and 2 is a spare, which leaves 3, 4 and 5.
    // They are listed with numbers from one, so as Disk 4 to Disk 6.
    StartSite(RaidSite(6, R"(, "arrays": [{"name": "M", "level": 2, "disks": [0, 1]}],
        "globalSpares": [2])"));
    auto pDialog = Open(0x1FF, nullptr);
    Ui_CCreateArrayDlgClass& f = pDialog->Form();
    EXPECT_EQ(Rows(f.m_pDiskList), (QStringList{"Disk 4", "Disk 5", "Disk 6"}));
    f.m_pTypeCmb->setCurrentIndex(2); // RAID5
    // The capacity comes from the device, so the label is valid only once the request has been
    // answered.
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsBusy(); }));
    EXPECT_EQ(f.m_pCapacityLabel->text(), "0") << "RAID5 on no disk";
    for (int row = 0; row < 3; ++row)
        Tick(f.m_pDiskList, row);
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsBusy(); }));
    // RAID5 gives up one disk's worth of space to parity: three disks of 100 leave (3 - 1) x 100 =
    // 200.
    EXPECT_EQ(f.m_pCapacityLabel->text(), "200");
    const Raid::ArrayOperation operation = pDialog->BuildArrayParam();
    EXPECT_EQ(operation.level, 5);
    // The request carries the device's disk numbers, counted from zero, so the row shown as Disk 4
    // is sent as 3.
    EXPECT_EQ(operation.disks, (std::vector<std::uint16_t>{3, 4, 5}));
}

TEST_F(CreateArrayTest, CreationReachesTheDeviceAndTheDialogStaysForTheNext)
{
    StartSite(RaidSite(5));
    auto pDialog = Open(0x1FF, nullptr);
    Ui_CCreateArrayDlgClass& f = pDialog->Form();
    QTest::keyClick(pDialog.get(), Qt::Key_Return);
    EXPECT_FALSE(pDialog->IsBusy()) << "no name: nothing is sent";

    f.m_pNameEdit->setText(QStringLiteral("Mirror"));
    f.m_pTypeCmb->setCurrentIndex(1); // RAID1
    // Three disks are one too many for RAID1 here, so the device refuses the request and the
    // dialog has a failure to report.
    for (int row : {0, 1, 2})
        Tick(f.m_pDiskList, row);
    QTest::mouseClick(pDialog->ConfirmButton(), Qt::LeftButton);
    // Both conditions are needed: ticking also makes the dialog busy, so being idle alone does not
    // show that the creation was answered.
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsBusy() && !pDialog->Messages().Shown().isEmpty(); }));
    ASSERT_EQ(pDialog->Messages().Shown().size(), 1);
    EXPECT_TRUE(pDialog->Messages().Shown().last().startsWith("Failed to create array! "));
    EXPECT_TRUE(Arrays().empty());

    // Ticks the third row first so that the untick after it is a real change, whether or not the
    // refusal left the row ticked.
    Tick(f.m_pDiskList, 2);
    f.m_pDiskList->model()->setData(f.m_pDiskList->model()->index(2, 0), Qt::Unchecked,
                                    Qt::CheckStateRole);
    QTest::mouseClick(pDialog->ConfirmButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsBusy() && pDialog->Messages().Shown().size() == 2; }));
    EXPECT_EQ(pDialog->Messages().Shown().last(), "Create array succeed.");
    // The list is read again after the success message, so its new content has to be waited for.
    // Disks 1 and 2 are now used, and three of the five remain.
    ASSERT_TRUE(WaitUntil([&] { return Rows(f.m_pDiskList).size() == 3; }));
    EXPECT_EQ(Rows(f.m_pDiskList), (QStringList{"Disk 3", "Disk 4", "Disk 5"}));
    EXPECT_EQ(f.m_pNameEdit->text(), "Mirror");
    const std::vector<Raid::Array> arrays = Arrays();
    ASSERT_EQ(arrays.size(), 1u);
    // RAID1 in the box is level 2 on the device.
    EXPECT_EQ(arrays[0].level, 2);
    EXPECT_EQ(arrays[0].members, (std::vector<std::uint16_t>{0, 1}));
    EXPECT_EQ(CRaidConfig::NameText(arrays[0].name), "Mirror");
}

// A creation whose wait ends before the device answered may still make the array: the
// dialog says so rather than nothing.
TEST_F(CreateArrayTest, AnUnansweredCreationSaysItMayStillTakeEffect)
{
    StartSite(RaidSite(5));
    auto pDialog = Open(0x1FF, nullptr);
    Ui_CCreateArrayDlgClass& f = pDialog->Form();
    f.m_pNameEdit->setText(QStringLiteral("Mirror"));
    f.m_pTypeCmb->setCurrentIndex(1); // RAID1
    for (int row : {0, 1})
        Tick(f.m_pDiskList, row);
    // Lets the capacity requests caused by the ticks finish first; otherwise the short time-out
    // and the stall would hit them instead of the creation.
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsBusy(); }));
    CDeviceCallQueue::Of(pDialog.get()).SetTimeoutMs(300);
    m_simulator.SetStalled("RAID-1", true);
    QTest::mouseClick(pDialog->ConfirmButton(), Qt::LeftButton);
    // The outcome is kept and the stall lifted before it is asserted, because a failing ASSERT
    // leaves the test at once and would leave the device stalled for the teardown.
    const bool said = WaitUntil([&] { return !pDialog->Messages().Shown().isEmpty(); }, 15000);
    m_simulator.SetStalled("RAID-1", false);
    ASSERT_TRUE(said);
    // No refusal: the device may still create it.
    EXPECT_EQ(pDialog->Messages().Shown().last().toStdString(),
              "The device did not answer. The change may still take effect.");
    EXPECT_TRUE(pDialog->ConfirmButton()->isEnabled());
    // The request is still on the shared runner although the dialog stopped waiting for it, so the
    // test lets it finish before the site goes.
    EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }, 20000));
}

} // namespace CreateArrayTestDetail

