// A camera's remote configuration opened, a page of it read and a page saved, each while
// the camera does not answer the call that the action needs.
#include "StalledAction.h"

#include "ui/DeviceConfig/DeviceConfigFixture.h"

#include "ui/Public/ChaseDialog.h"

using namespace Vantic;
using VanticBench::MeasureStalled;
using VanticTest::VisibleBusyView;

namespace {

// Times how long the GUI thread stands still while a camera's configuration dialog is opened,
// turned to another page or saved with IPC-E silent. The tests hand MeasureStalled three steps,
// which it runs in order for each repetition: stall the simulator, do the operator's action, then
// cancel the busy view and let the device calls settle. The stalls are state of the simulator and
// outlast a step, so they are lifted by the release steps and again in TearDown.
class DeviceConfigStalledBench : public VanticTest::CDeviceConfigTest
{
protected:
    void TearDown() override
    {
        // A failed ASSERT can leave a release step before it lifts its stall, so all three kinds
        // are cleared here, before the base class takes the site down.
        Site().Simulator().SetStalled("IPC-E", false);
        Site().Simulator().SetCommandStalled("IPC-E", "get:1100", false);
        Site().Simulator().SetCommandStalled("IPC-E", "set:1101", false);
        CDeviceConfigTest::TearDown();
    }
    static void CancelBusyView()
    {
        // Does nothing when no busy view is up, as when the action has already ended.
        if (ChaseDialog* pBusy = VisibleBusyView())
            pBusy->reject();
    }
};

TEST_F(DeviceConfigStalledBench, ConfigurationOpen)
{
    const VanticTest::CAppStyleSheet sheet;
    const int userID = LoginSite("IPC-E");
    ASSERT_GE(userID, 0);
    QWidget window;
    window.resize(1200, 800);
    window.show();
    // Login and the parent window are ready before the stall, so the timed step holds nothing but
    // Open().
    MeasureStalled("configuration open",
                   {[&](int) { Site().Simulator().SetCommandStalled("IPC-E", "get:1100", true); },
                    [&](int) { CDeviceConfig::Open(m_ui, userID, &window); },
                    [&](int) {
                        CancelBusyView();
                        Site().Simulator().SetCommandStalled("IPC-E", "get:1100", false);
                        ASSERT_TRUE(VanticTest::SettleDeviceCalls(30000));
                        VanticTest::HideNotices();
                    }});
}

TEST_F(DeviceConfigStalledBench, ConfigurationPage)
{
    const VanticTest::CAppStyleSheet sheet;
    ASSERT_NE(Open("IPC-E"), nullptr);
    // Pages not read yet, one for each repetition.
    const DeviceConfigPage pages[] = {DEVICE_PAGE_NETWORK, DEVICE_PAGE_ALARM, DEVICE_PAGE_EXCEPTION};
    // The repetition number indexes pages, so a larger kStalledRepetitions stops the build here
    // instead of reading past the end.
    static_assert(std::size(pages) >= VanticBench::kStalledRepetitions);
    MeasureStalled("configuration page",
                   {[&](int) { Site().Simulator().SetStalled("IPC-E", true); },
                    [&](int repetition) {
                        m_pDialog->Form().m_pListWidget->setCurrentRow(pages[repetition]);
                    },
                    [&](int) {
                        CancelBusyView();
                        Site().Simulator().SetStalled("IPC-E", false);
                        ASSERT_TRUE(WaitIdle(30000));
                    }});
}

TEST_F(DeviceConfigStalledBench, ConfigurationSave)
{
    const VanticTest::CAppStyleSheet sheet;
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    MeasureStalled("configuration save",
                   {[&](int repetition) {
                        // The text runs from "Stalled 0" to "Stalled 2", so the name differs from
                        // the one the previous repetition entered.
                        pDialog->Form().m_plineEdit_DeviceName->setText(
                            QStringLiteral("Stalled %1").arg(repetition));
                        Site().Simulator().SetCommandStalled("IPC-E", "set:1101", true);
                    },
                    [&](int) { pDialog->ClickSaveBtn(); },
                    [&](int) {
                        CancelBusyView();
                        // The dialog has to become idle while set:1101 is still stalled; the stall
                        // is lifted after this wait, unlike in the two tests above.
                        ASSERT_TRUE(WaitIdle(30000));
                        Site().Simulator().SetCommandStalled("IPC-E", "set:1101", false);
                        VanticTest::HideNotices();
                    }});
}

} // namespace
