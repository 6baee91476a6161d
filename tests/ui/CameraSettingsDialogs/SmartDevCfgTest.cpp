// The smart device dialog against the simulated site: its channel block, a rule drawn in
// the hosted editor that reaches the device and shows again after a reopen, the session
// ended after a failed start, and a stalled device.
#include "../DeviceManage/DeviceManageFixture.h"

#include "ui_SmartDevCfg.h"

#include "support/EventLoopGapProbe.h"

#include "ui/CameraSettingsDialogs/CameraDialogOpeners.h"
#include "ui/CameraSettingsDialogs/SmartDevCfg.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/PushButton.h"

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"

#include "devlink/Devlink.h"
#include "rulecfg/Rulecfg.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstring>

using namespace VanticTest;
using namespace Vantic;

namespace {

namespace L = SmartDevCfgLogic;

class SmartDevCfgTest : public CDeviceManageTest
{
protected:
    void SetUp() override
    {
        CDeviceManageTest::SetUp();
        // One call gives both the stream the dialog is opened for and, through the last argument,
        // its device. The login follows because DeviceRules needs a valid user ID.
        m_hStream = AddCamera("DVR-1", 1, &m_hDvr);
        ASSERT_FALSE(m_hStream.Empty());
        ASSERT_TRUE(m_hDvr->Login());
    }
    void TearDown() override
    {
        // The stall is lifted before the wait, since a test that stopped at a failed ASSERT may
        // have left it on and a held call would keep the running count above zero.
        Site().Simulator().SetStalled("DVR-1", false);
        Site().Simulator().ClearFaults("DVR-1");
        EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Running() == 0; },
                              30000));
        // The editor library is closed only once no device call is running, as a call on a worker
        // could still be using it.
        RulecfgDestroy();
        CDeviceManageTest::TearDown();
    }

    // Opens the dialog from the page's opener; during its modal run, act gets it and
    // closes it. False when no dialog came up.
    bool Open(const std::function<void(CSmartDevCfg&)>& act)
    {
        bool shown = false;
        CDeviceCallQueue& calls = CDeviceCallQueue::Of(&m_page);
        // The callback gets the dialog before its modal loop turns, so act is queued with a zero
        // timer and runs inside that loop. An ASSERT that fails in act leaves only act: the dialog
        // is still closed, and the test goes on after Open.
        CameraDialogOpeners::OpenSmartDevCfg(m_ui, calls, &m_page, m_hStream, [&](QWidget& dialog) {
            shown = true;
            QPointer<CSmartDevCfg> pDialog = qobject_cast<CSmartDevCfg*>(&dialog);
            QTimer::singleShot(0, &dialog, [pDialog, act] {
                act(*pDialog);
                // The act may have closed and so deleted the dialog itself; the QPointer is null
                // then.
                if (pDialog != nullptr)
                    pDialog->close();
            });
        });
        Settle(&m_page);
        // Waits out the calls that closing left behind, then delivers their queued results, so a
        // test sees a settled state when Open returns.
        EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Running() == 0; }, 30000));
        QCoreApplication::processEvents();
        return shown;
    }

    RULECFG_RULES DeviceRules()
    {
        // Zeroed first, so a failed read shows as no rules and not as stray memory. The read goes
        // straight to the device, past the editor.
        RULECFG_RULES rules{};
        std::uint32_t returned = 0;
        EXPECT_TRUE(DLK_GetDVRConfig(m_hDvr->GetUserID(), RULECFG_GET_RULES, 1, &rules,
                                     sizeof rules, &returned));
        return rules;
    }

    static QPoint At(QWidget* pCanvas, int x, int y)
    {
        // Scales rule coordinates to canvas pixels, multiplying first so the integer division does
        // not drop everything to zero. Half of RULECFG_COORD_MAX on a canvas 600 wide gives 300.
        // The result is rounded down to a whole pixel, so a coordinate read back can differ a
        // little from the one given.
        return {x * pCanvas->width() / RULECFG_COORD_MAX, y * pCanvas->height() / RULECFG_COORD_MAX};
    }

    QWidget m_page;
    CHandle<CStream> m_hStream;
    CHandle<CDevice> m_hDvr;
};

TEST(SmartDevCfgLogicTest, TheChannelBlockCutsEachTextToItsFieldWithoutOverrunning)
{
    tagDeviceData device;
    std::strcpy(device.Address, "192.168.100.1234");          // 16: fills the field
    std::strcpy(device.UserName, "a-user-name-that-is-longer-than-32-bytes");
    std::strcpy(device.UserPwd, "pass-longer-than-16");
    device.Port = 65000;
    // The channel has one byte in the block, so 0x102 keeps only its low byte, 0x02.
    L::ChannelBlock block = L::BuildChannelBlock(device, 0x102);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data()), 16), "192.168.100.1234");
    // The port is stored least significant byte first: 65000 is 0xFDE8, so the bytes are E8 FD 00
    // 00, and 232 + 253 * 256 gives 65000 again.
    EXPECT_EQ(block[16] | block[17] << 8 | block[18] << 16 | block[19] << 24, 65000);
    EXPECT_EQ(block[Vantic::RuleChannelRecord::kChannel], 0x02);
    // The name fills all 32 bytes from 21 to 52 with no terminator, so the length must be given
    // when reading it back. The password follows directly at 53 and takes 16 bytes, up to 68.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data() + 21), 32),
              std::string(device.UserName, 32));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data() + 53), 16),
              "pass-longer-than");
    for (std::size_t i = 69; i < block.size(); ++i)
        ASSERT_EQ(block[i], 0) << i;

    L::WipePassword(block);
    for (std::size_t i = 53; i < 69; ++i)
        EXPECT_EQ(block[i], 0) << i;
    // Byte 52 is the dash after "than", which is not zero, so a wipe that starts one byte early is
    // caught.
    EXPECT_EQ(block[52], device.UserName[31]) << "the user name's last byte stays";
}

TEST_F(SmartDevCfgTest, AnIntrusionRuleDrawnInTheEditorReachesTheDeviceAndShowsAfterAReopen)
{
    ASSERT_TRUE(Open([&](CSmartDevCfg& dialog) {
        EXPECT_EQ(dialog.size(), QSize(860, 730));
        EXPECT_EQ(dialog.GetTitle(), "Smart Device Config");
        EXPECT_FALSE(dialog.ConfirmButton()->isVisible());
        EXPECT_EQ(dialog.Form().m_pInfowidget->size(), QSize(850, 690));
        QWidget* pCanvas = dialog.findChild<QWidget*>("RuleCanvas");
        ASSERT_NE(pCanvas, nullptr);
        dialog.findChild<QPushButton*>("RuleIntrusion")->click();
        const QPoint corners[] = {At(pCanvas, 1000, 1000), At(pCanvas, 5000, 1500),
                                  At(pCanvas, 3000, 6000)};
        for (const QPoint& corner : corners)
            QTest::mouseClick(pCanvas, Qt::LeftButton, {}, corner);
        // A second click on the first corner closes the shape. It adds no point, which is why
        // three are stored and not four.
        QTest::mouseClick(pCanvas, Qt::LeftButton, {}, corners[0]);
        dialog.findChild<QPushButton*>("RuleSave")->click();
        // The save runs in the background, so it must end before Open closes the dialog.
        EXPECT_TRUE(WaitUntil([&] { return !dialog.IsSaving(); }, 10000));
    }));
    EXPECT_FALSE(RulecfgHasSession()) << "closing ends the editor's session";
    const RULECFG_RULES stored = DeviceRules();
    ASSERT_EQ(stored.count, 1u);
    EXPECT_EQ(stored.rules[0].type, RULECFG_RULE_INTRUSION);
    EXPECT_EQ(stored.rules[0].pointCount, 3);
    // The corner went through whole pixels on the way in and back, hence a tolerance and not an
    // exact 5000.
    EXPECT_NEAR(stored.rules[0].points[1].x, 5000, 40);

    RULECFG_RULES shown{};
    // The rules are read while the dialog is up, because closing it ends the session they are read
    // from.
    ASSERT_TRUE(Open([&](CSmartDevCfg&) { EXPECT_TRUE(RulecfgGetRules(&shown)); }));
    EXPECT_EQ(std::memcmp(&shown, &stored, sizeof shown), 0);
}

TEST_F(SmartDevCfgTest, AFailedStartEndsTheSessionAndShowsNoDialog)
{
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "get:6150", 23, -1));
    // The act is empty because it must not run: the start fails before a dialog is shown, and Open
    // returns false.
    EXPECT_FALSE(Open([](CSmartDevCfg&) {}));
    EXPECT_FALSE(RulecfgHasSession());
    EXPECT_EQ(m_page.findChild<CSmartDevCfg*>(), nullptr);
    EXPECT_TRUE(EventTexts(1).join('\n').contains(
        "Failed to initialize the intelligent configuration lib."));
}

TEST_F(SmartDevCfgTest, AStalledDeviceKeepsTheLoopTurningWhileTheEditorStarts)
{
    // Built directly and not through Open, so the test can stall the device between setting the
    // channel block and starting the editor.
    CSmartDevCfg dialog(m_ui, &m_page);
    dialog.SetChannelBlock(L::BuildChannelBlock(m_hDvr->GetDeviceInfoCopy(), 1));
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    bool started = false;
    bool ended = false;
    CEventLoopGapProbe probe;
    // False is the expected result: with the device stalled, the start cannot end within the 300
    // given.
    EXPECT_FALSE(probe.Run([&] { dialog.StartRuleConfig([&](bool ok) { started = ok; ended = true; }); },
                           [&] { return ended; }, 300));
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_TRUE(dialog.IsStarting());
    Site().Simulator().SetStalled("DVR-1", false);
    ASSERT_TRUE(WaitUntil([&] { return ended; }, 30000));
    EXPECT_TRUE(started);
    // Closing against a stalled device neither waits on it nor talks to it from here.
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    CEventLoopGapProbe closing;
    closing.Run([&] { dialog.close(); }, [] { return true; }, 50);
    EXPECT_LOOP_KEPT_TURNING(closing);
    EXPECT_FALSE(RulecfgHasSession());
}

// A rule save the device holds past the dialog's time-out (made short here) says it may still
// take effect; only the held write reaches the device, and the editor keeps the rule for the
// next save.
TEST_F(SmartDevCfgTest, ARuleSaveTheDeviceHoldsEndsAtTheTimeOutAndTheEditorKeepsTheRule)
{
    const CLongDeviceReplies replies;
    QStringList notices;
    // Declared after notices and so destroyed before it, which cuts the connection before the list
    // it writes to is gone.
    QObject context;
    QObject::connect(Business(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                     &context, [&notices](const QString& text) { notices << text; });
    // The simulator's count runs on across tests, so the later checks are relative to this value.
    const int writes = Site().Simulator().Calls("DVR-1", "set:6151");
    // The device keeps the rules of the earlier tests; the dialog adds one.
    const std::uint32_t rules = DeviceRules().count + 1;
    ASSERT_TRUE(Open([&](CSmartDevCfg& dialog) {
        QWidget* pCanvas = dialog.findChild<QWidget*>("RuleCanvas");
        ASSERT_NE(pCanvas, nullptr);
        dialog.findChild<QPushButton*>("RuleIntrusion")->click();
        const QPoint corners[] = {At(pCanvas, 2000, 2000), At(pCanvas, 6000, 2500),
                                  At(pCanvas, 4000, 7000)};
        for (const QPoint& corner : corners)
            QTest::mouseClick(pCanvas, Qt::LeftButton, {}, corner);
        QTest::mouseClick(pCanvas, Qt::LeftButton, {}, corners[0]);
        // Shortened only after the dialog is up, so starting the editor still had the usual time.
        CDeviceCallQueue::Of(&dialog).SetTimeoutMs(1000);
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "set:6151", true));
        dialog.findChild<QPushButton*>("RuleSave")->click();
        ASSERT_TRUE(WaitUntil([&] { return !notices.isEmpty(); }, 20000));
        EXPECT_EQ(notices.join('|').toStdString(),
                  std::string("The device did not answer. The change may still take effect."));
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "set:6151", false));
        // The released write must leave the queue before the count is taken and the next save is
        // made.
        ASSERT_TRUE(WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                return CDeviceCallQueue::Of(&dialog).LanePending() == 0;
            },
            20000));
        // One write, so the time-out did not send the rule a second time.
        EXPECT_EQ(Site().Simulator().Calls("DVR-1", "set:6151"), writes + 1);
        RULECFG_RULES kept{};
        ASSERT_TRUE(RulecfgGetRules(&kept));
        EXPECT_EQ(kept.count, rules);
        // The usual time-out is back for the second save, which is meant to succeed.
        CDeviceCallQueue::Of(&dialog).SetTimeoutMs(kScreenCallTimeoutMs);
        dialog.findChild<QPushButton*>("RuleSave")->click();
        EXPECT_TRUE(WaitUntil([&] { return !dialog.IsSaving(); }, 10000));
    }));
    EXPECT_EQ(Site().Simulator().Calls("DVR-1", "set:6151"), writes + 2);
    // Both writes carried the new rule, yet it is stored once: with one rule on the device before,
    // the count ends at 2 and not 3. A save replaces the set and does not append to it.
    EXPECT_EQ(DeviceRules().count, rules);
    // Neither the late answer to the first save nor the second save adds a notice.
    EXPECT_EQ(notices.size(), 1) << notices.join('|').toStdString();
}

} // namespace
