// The device information pop-up against the simulated site's disks and ports.
#include "DeviceManageFixture.h"

#include "ui/ImportView/DevinfoMoreWidget.h"
#include "ui/Public/ChaseDialog.h"

#include <QLabel>

using namespace VanticTest;

namespace {

using DevinfoMoreWidgetTest = CDeviceManageTest;

TEST_F(DevinfoMoreWidgetTest, ShowsDiskFiguresAndLiveTrafficOfALoggedInDevice)
{
    // DVR-1: one disk of 1,000,000 MB, half of it free, one network port.
    Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Disks", "DVR-1");
    CDevinfoMoreWidget popup;
    EXPECT_FALSE(popup.ShowDevice(hDevice));
    EXPECT_EQ(popup.CapacityLabel()->text(), "Get Device information failed.");
    EXPECT_FALSE(popup.IsFlowTestRunning());

    ASSERT_TRUE(hDevice->Login());
    ASSERT_TRUE(popup.ShowDevice(hDevice));
    EXPECT_EQ(popup.CapacityLabel()->text(), "Total Disk Capacity(GB):976");
    EXPECT_EQ(popup.FreeSpaceLabel()->text(), "Total Free Space(GB):488");
    EXPECT_FALSE(popup.FreeSpaceLabel()->isHidden());
    EXPECT_TRUE(popup.SecondPortLabel()->isHidden());
    EXPECT_TRUE(popup.IsFlowTestRunning());
    ASSERT_TRUE(WaitUntil([&]() { return !popup.FirstPortLabel()->text().isEmpty(); }, 10000));
    const QStringList lines = popup.FirstPortLabel()->text().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "LAN1:");
    EXPECT_TRUE(lines[1].startsWith("Send:") && lines[1].endsWith("kbps")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("Rev:") && lines[2].endsWith("kbps")) << lines[2].toStdString();
    popup.StopFlowTest();
    EXPECT_FALSE(popup.IsFlowTestRunning());
}

TEST_F(DevinfoMoreWidgetTest, ADeviceWithoutDisksOrBondingShowsOnlyTheDiskFailure)
{
    // IPC-1 has no disk, and its type has no network bonding.
    Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Camera", "IPC-1");
    ASSERT_TRUE(hDevice->Login());
    CDevinfoMoreWidget popup;
    EXPECT_TRUE(popup.ShowDevice(hDevice));
    EXPECT_EQ(popup.CapacityLabel()->text(), "Get Disk Capacity information failed.");
    EXPECT_TRUE(popup.FreeSpaceLabel()->isHidden());
    EXPECT_TRUE(popup.FirstPortLabel()->isHidden());
    EXPECT_FALSE(popup.IsFlowTestRunning());
}

TEST_F(DevinfoMoreWidgetTest, AStalledDeviceIsAskedBehindTheBusyDialog)
{
    Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Disks", "DVR-1");
    ASSERT_TRUE(hDevice->Login());
    bool busySeen = false;
    CModalDriver driver([&](QWidget* pModal) {
        if (qobject_cast<ChaseDialog*>(pModal) == nullptr)
            return false;
        // The window's loop runs while the device does not answer.
        busySeen = true;
        Site().Simulator().SetStalled("DVR-1", false);
        return true;
    });
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    CDevinfoMoreWidget popup;
    EXPECT_TRUE(popup.ShowDevice(hDevice));
    Site().Simulator().SetStalled("DVR-1", false);
    EXPECT_TRUE(busySeen);
    EXPECT_EQ(popup.CapacityLabel()->text(), "Total Disk Capacity(GB):976");
    EXPECT_TRUE(popup.IsFlowTestRunning());
    popup.StopFlowTest();
}

} // namespace
