// The device information pop-up against the simulated site's disks and ports, and the
// import tree's hover that opens it.
#include "DeviceManageFixture.h"

#include "ui/ImportView/DevinfoMoreWidget.h"
#include "ui/ImportView/ImportDevTree.h"
#include "ui/Public/PicGroups.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/TitleBar.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPointer>

using namespace VanticTest;

namespace {

class DevinfoMoreWidgetTest : public CDeviceManageTest
{
protected:
    void TearDown() override
    {
        Site().Simulator().SetStalled("DVR-1", false);
        // Questions of pop-ups that went are still answered on the pool.
        EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Running() == 0; },
                              30000));
        CDeviceManageTest::TearDown();
    }
    // The lines for the device once it has answered.
    static void Answered(const CDevinfoMoreWidget& popup)
    {
        ASSERT_TRUE(WaitUntil([&] { return !popup.IsAsking(); }, 15000));
        QCoreApplication::processEvents();
    }
};

TEST_F(DevinfoMoreWidgetTest, ShowsDiskFiguresAndLiveTrafficOfALoggedInDevice)
{
    // DVR-1: one disk of 1,000,000 MB, half of it free, one network port.
    Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Disks", "DVR-1");
    CDevinfoMoreWidget popup(m_ui);
    EXPECT_FALSE(popup.ShowDevice(hDevice));
    EXPECT_EQ(popup.CapacityLabel()->text(), "Get Device information failed.");
    EXPECT_FALSE(popup.IsFlowTestRunning());

    ASSERT_TRUE(hDevice->Login());
    ASSERT_TRUE(popup.ShowDevice(hDevice));
    Answered(popup);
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
    CDevinfoMoreWidget popup(m_ui);
    EXPECT_TRUE(popup.ShowDevice(hDevice));
    Answered(popup);
    EXPECT_EQ(popup.CapacityLabel()->text(), "Get Disk Capacity information failed.");
    EXPECT_TRUE(popup.FreeSpaceLabel()->isHidden());
    EXPECT_TRUE(popup.FirstPortLabel()->isHidden());
    EXPECT_FALSE(popup.IsFlowTestRunning());
}

// The reads wait on the pool: the window paints on while the device does not answer,
// and the lines follow its answer.
TEST_F(DevinfoMoreWidgetTest, AStalledDeviceIsAskedWithoutHoldingTheWindow)
{
    Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Disks", "DVR-1");
    ASSERT_TRUE(hDevice->Login());
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    CDevinfoMoreWidget popup(m_ui);
    CEventLoopGapProbe probe;
    EXPECT_FALSE(probe.Run([&] { EXPECT_TRUE(popup.ShowDevice(hDevice)); },
                           [&] { return !popup.IsAsking(); }, 300));
    EXPECT_LOOP_KEPT_TURNING(probe);
    Site().Simulator().SetStalled("DVR-1", false);
    Answered(popup);
    EXPECT_EQ(popup.CapacityLabel()->text(), "Total Disk Capacity(GB):976");
    EXPECT_TRUE(popup.IsFlowTestRunning());
    popup.StopFlowTest();
}

// Hovering a device's status button in the import tree opens the pop-up, leaving closes
// it, and the tree may go while the device is still being asked: healthy or stalled,
// nothing freezes and nothing reaches a widget that went.
TEST_F(DevinfoMoreWidgetTest, HoverLeaveAndDeleteDuringTheWaitInTheImportTree)
{
    Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Disks", "DVR-1");
    ASSERT_TRUE(hDevice->Login());
    for (const bool stalled : {false, true}) {
        SCOPED_TRACE(stalled ? "stalled" : "healthy");
        QPointer<CImportDevTree> tree = new CImportDevTree(m_ui);
        tree->resize(800, 600);
        ASSERT_EQ(tree->SetModel(Devices()), 0);
        tree->show();
        // The tree lays its title bars out anew as pictures come: the button is looked up
        // at each use.
        const auto status = [&]() -> CPushButton* {
            const QList<CTitleBar*> bars = tree->PictureGroup()->Bars();
            return bars.isEmpty() ? nullptr
                                  : bars.first()->findChild<CPushButton*>("m_pExInfoButton");
        };
        ASSERT_TRUE(WaitUntil([&] { return status() != nullptr; }));
        CDevinfoMoreWidget* pPopup = tree->InfoPopup();
        // A window's first show polishes its style: that is no device wait.
        pPopup->show();
        QCoreApplication::processEvents();
        pPopup->hide();
        ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", stalled));

        const auto hover = [&] {
            CPushButton* pButton = status();
            ASSERT_NE(pButton, nullptr);
            QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), pButton->mapToGlobal(QPointF(2, 2)));
            QApplication::sendEvent(pButton, &enter);
        };
        const auto leave = [&] {
            CPushButton* pButton = status();
            ASSERT_NE(pButton, nullptr);
            QEvent left(QEvent::Leave);
            QApplication::sendEvent(pButton, &left);
        };
        CEventLoopGapProbe probe;
        probe.Run(hover, [] { return false; }, 200);
        EXPECT_LOOP_KEPT_TURNING(probe);
        EXPECT_TRUE(pPopup->isVisible());
        EXPECT_EQ(pPopup->IsAsking(), stalled);
        probe.Run(leave, [] { return false; }, 100);
        EXPECT_LOOP_KEPT_TURNING(probe);
        EXPECT_FALSE(pPopup->isVisible());
        EXPECT_FALSE(pPopup->IsFlowTestRunning());

        // Hovered again, and the tree goes at once, with an enter event still queued
        // for its button.
        QPointer<CPushButton> queuedFor;
        probe.Run(
            [&] {
                hover();
                queuedFor = status();
                QCoreApplication::postEvent(queuedFor, new QEnterEvent(QPointF(2, 2),
                                                                       QPointF(2, 2),
                                                                       QPointF(2, 2)));
                tree->deleteLater();
            },
            [&] { return tree.isNull(); }, 2000);
        EXPECT_LOOP_KEPT_TURNING(probe);
        ASSERT_TRUE(tree.isNull());
        EXPECT_TRUE(queuedFor.isNull());

        // The device answers (or already has) for a pop-up that went: nothing happens.
        Site().Simulator().SetStalled("DVR-1", false);
        ASSERT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Running() == 0; },
                              30000));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // The device took no harm: a new pop-up reads it.
    CDevinfoMoreWidget popup(m_ui);
    ASSERT_TRUE(popup.ShowDevice(hDevice));
    Answered(popup);
    EXPECT_EQ(popup.CapacityLabel()->text(), "Total Disk Capacity(GB):976");
    popup.StopFlowTest();
}

} // namespace
