/*
 * Drives the CDeviceSetalarm dialog, whose check boxes show and change which devices are armed,
 * and compares it with CAlarmMgr and the operation logs. The dialog takes the armed state when it
 * is built, so each step arms first and then makes a new dialog. Rows follow the order of
 * m_devices. OnClickOk only starts the work, so Confirm waits until IsApplying is false.
 */
#include "AlarmEventFixture.h"
#include "support/ScreenShot.h"

#include "ui/AlarmEvent/DeviceSetalarm.h"
#include "ui/Public/PushButton.h"

#include "support/EventLoopGapProbe.h"

#include <QStandardItemModel>

using namespace Vantic;

class DeviceSetalarmTest : public VanticTest::CAlarmEventTest
{
protected:
    // Column 0 holds the check box; column 1 tells the guard state in its tool tip.
    static Qt::CheckState Check(const QStandardItemModel* pModel, int row)
    {
        return pModel->item(row, 0)->checkState();
    }
    bool Armed(int index) const
    {
        return CAlarmMgr::GetInstance()->IsDeviceArmed(m_devices[index]);
    }
    // Confirms and waits for the devices' answers.
    static void Confirm(CDeviceSetalarm& dialog)
    {
        dialog.OnClickOk();
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return !dialog.IsApplying(); }, 30000));
    }
};

TEST_F(DeviceSetalarmTest, ShowsTheArmedStateOfEveryDevice)
{
    // Armed before the dialog is built, so that row 1 starts out checked.
    CAlarmMgr::GetInstance()->ArmDevice(m_devices[1]);
    CDeviceSetalarm dialog(Ui(), nullptr);
    QStandardItemModel* pDvr = dialog.DvrModel();
    ASSERT_EQ(pDvr->rowCount(), 2);
    EXPECT_EQ(pDvr->item(0, 0)->text(), "DVR-1");
    EXPECT_EQ(Check(pDvr, 0), Qt::Unchecked);
    EXPECT_EQ(Check(pDvr, 1), Qt::Checked);
    EXPECT_EQ(pDvr->item(1, 1)->toolTip(), "On Guard");
    EXPECT_EQ(pDvr->item(0, 1)->toolTip(), "Off Guard");
    EXPECT_EQ(pDvr->headerData(0, Qt::Horizontal).toString(), "All");
    EXPECT_EQ(dialog.size(), QSize(500, 400));
    dialog.show();
    VanticTest::SaveScreenShot(&dialog, "device-setalarm");
}

TEST_F(DeviceSetalarmTest, ConfirmAppliesOnlyWhatChanged)
{
    CAlarmMgr::GetInstance()->ArmDevice(m_devices[1]);
    {
        // Unchanged: nothing armed, disarmed or logged.
        CDeviceSetalarm dialog(Ui(), nullptr);
        Confirm(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(Armed(0));
    EXPECT_TRUE(Armed(1));
    // Device 1 was armed through CAlarmMgr directly, and that leaves no log either; the entries
    // found further down come from the dialog.
    EXPECT_TRUE(OperationLogs(2100).empty());
    EXPECT_TRUE(OperationLogs(2101).empty());

    {
        // Everything checked: only the device that was off gets armed and logged.
        CDeviceSetalarm dialog(Ui(), nullptr);
        // Row 1 is checked already, so only row 0 really changes, and only device 0 may appear in
        // the log.
        for (int row = 0; row < dialog.DvrModel()->rowCount(); ++row)
            dialog.DvrModel()->item(row, 0)->setCheckState(Qt::Checked);
        Confirm(dialog);
    }
    EXPECT_TRUE(Armed(0));
    EXPECT_TRUE(Armed(1));
    const auto armedLogs = OperationLogs(2100);
    ASSERT_EQ(armedLogs.size(), 1u);
    EXPECT_EQ(armedLogs[0].DeviceLSH, m_devices[0]->GetDeviceInfo()->LSH);
    EXPECT_STREQ(armedLogs[0].Content, "Set Armed");

    {
        CDeviceSetalarm dialog(Ui(), nullptr);
        // Row 0 keeps the check mark it got from the armed state, so device 0 stays on guard and
        // one entry is logged.
        dialog.DvrModel()->item(1, 0)->setCheckState(Qt::Unchecked);
        Confirm(dialog);
    }
    EXPECT_FALSE(Armed(1));
    const auto unarmedLogs = OperationLogs(2101);
    ASSERT_EQ(unarmedLogs.size(), 1u);
    EXPECT_STREQ(unarmedLogs[0].Content, "Set Unarmed");
}

TEST_F(DeviceSetalarmTest, CancelLeavesEveryGuard)
{
    CDeviceSetalarm dialog(Ui(), nullptr);
    dialog.DvrModel()->item(0, 0)->setCheckState(Qt::Checked);
    // click runs the handlers before it returns, so the result can be read on the next line.
    dialog.CancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(Armed(0));
}

// Arming a device that does not answer runs on the pool behind the busy view; the
// window paints on and the dialog closes once the arming is done.
TEST_F(DeviceSetalarmTest, ArmingAStalledDeviceLeavesTheWindowPainting)
{
    CDeviceSetalarm dialog(Ui(), nullptr);
    dialog.show();
    dialog.DvrModel()->item(0, 0)->setCheckState(Qt::Checked);
    // The row's text is also the name under which the simulator knows the device.
    const QString name = dialog.DvrModel()->item(0, 0)->text();
    ASSERT_TRUE(Site().Simulator().SetStalled(name, true));
    VanticTest::CEventLoopGapProbe probe;
    // The stall ends only after Run returns, so the dialog must finish within 30 seconds without
    // the device answering.
    EXPECT_TRUE(probe.Run([&] { dialog.OnClickOk(); }, [&] { return !dialog.IsApplying(); },
                          30000));
    Site().Simulator().SetStalled(name, false);
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The device counts as armed although it was silent the whole time the dialog was applying.
    EXPECT_TRUE(Armed(0));
}
