// The page's related windows: the PTZ panel beside the preview, and the reboot offered
// once after a camera-image change.
#include "StreamConfigFixture.h"

#include "ui/CameraSettings/StreamPreviewWnd.h"
#include "ui/PTZ/PTZControlWnd.h"

namespace {

using namespace VanticTest;
using namespace Vantic;

using StreamRelatedTest = StreamConfigTest;

TEST_F(StreamRelatedTest, PTZPanelOpensBesideThePreviewOnItsCamera)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    page.show();
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return page.GetPreviewWnd()->IsPreviewing();
        },
        20000));
    Settle(&page);
    ShowTab(page, page.Form().btnPTZ);
    page.Form().m_pbtnPTZTest->click();
    CPTZControlWnd* pPanel = page.PTZPanel();
    ASSERT_NE(pPanel, nullptr);
    EXPECT_TRUE(pPanel->isVisible());
    EXPECT_EQ(pPanel->size(), QSize(205, 390));
    EXPECT_EQ(pPanel->GetStream().Lock(), m_streams.front().Lock());
    page.hide();
    EXPECT_FALSE(pPanel->isVisible());
}

TEST_F(StreamRelatedTest, AStandardChangeOffersTheRebootOnceAndSaysHowItWent)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    // A local-output change counts only where the device says it takes a reboot.
    QStringList questions;
    {
        CModalDriver driver(Answer(false, &questions));
        page.OnLOPChangeReboot();
        page.RebootDevice();
    }
    EXPECT_TRUE(questions.isEmpty());
    page.OnRefreshStreamConfig();
    Settle(&page);
    EXPECT_TRUE(page.Logic().NeedsRead(TAB_QUALITY));
    // Refused, so the simulated device stays up for the tests after this one.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "reboot", 23, 1));
    {
        CModalDriver driver(Answer(true, &questions));
        page.RebootDevice();
        Settle(&page);
        page.RebootDevice();
    }
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(NoticeText(), "Reboot failed!");
}

// A reboot the device holds shows its busy view; Cancel ends the wait honestly: the device
// may still reboot.
TEST_F(StreamRelatedTest, ARebootTheDeviceHoldsShowsItsBusyViewAndSaysItMayStillHappen)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    page.show();
    page.OnRefreshStreamConfig();
    Settle(&page);
    // Held, then refused, so the simulated device stays up for the tests after this one.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "reboot", 23, 1));
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "reboot", true));
    const int answered = Site().Simulator().Calls("DVR-1", "reboot");
    QStringList questions;
    {
        CModalDriver driver(Answer(true, &questions));
        page.RebootDevice();
    }
    ASSERT_EQ(questions.size(), 1);
    ASSERT_TRUE(WaitUntil([] { return VisibleBusyView() != nullptr; }, 10000));
    VisibleBusyView()->reject();
    EXPECT_EQ(NoticeText(),
              "Cancelled before the device answered. The change may still take effect.");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "reboot", false));
    EXPECT_TRUE(WaitUntil([&] { return Site().Simulator().Calls("DVR-1", "reboot") > answered; },
                          20000))
        << "the device answers the held reboot";
    Settle(&page);
}

} // namespace

namespace {

// Each tab's first read waits for a stalled record without stopping the page's painting,
// and shows the record once the device answers.
TEST_F(StreamRelatedTest, StalledTabReadsKeepThePagePainting)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    const struct {
        QToolButton* pButton;
        const char* key;
    } tabs[] = {
        {ui.btnOSD, "get:1002"},
        {ui.btnMotion, "get:1002"},
        {ui.btnPTZ, "get:1042"},
    };
    for (const auto& tab : tabs) {
        ShowTab(page, ui.btnPicture);
        page.LoadStream(page.Logic().Stream());
        Settle(&page);
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", tab.key, true));
        CEventLoopGapProbe probe;
        EXPECT_FALSE(probe.Run([&] { tab.pButton->click(); },
                               [&] { return RunningDeviceCalls(&page) == 0; }, 300))
            << tab.key;
        EXPECT_LOOP_KEPT_TURNING(probe) << tab.key;
        Site().Simulator().SetCommandStalled("DVR-1", tab.key, false);
        Settle(&page);
    }
    EXPECT_EQ(ui.m_pcomboBox_PTZ_Protocol->count(), 4);
}

// The library gives up on a reboot the device holds: the device may still reboot, which is no
// failure.
TEST_F(StreamRelatedTest, ARebootHeldPastTheLibrarysWaitIsNoFailure)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    page.OnRefreshStreamConfig();
    Settle(&page);
    const CShortDeviceReplies replies;
    // Held, then refused, so the simulated device stays up for the tests after this one.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "reboot", 23, 1));
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "reboot", true));
    const int answered = Site().Simulator().Calls("DVR-1", "reboot");
    const auto notices = CollectNotices();
    QStringList questions;
    {
        CModalDriver driver(Answer(true, &questions));
        page.RebootDevice();
        ASSERT_TRUE(WaitUntil([&] { return !notices->isEmpty(); }, 40000));
    }
    EXPECT_EQ(notices->join('|').toStdString(),
              std::string("The device did not answer. The change may still take effect."));
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "reboot", false));
    EXPECT_TRUE(WaitUntil([&] { return Site().Simulator().Calls("DVR-1", "reboot") > answered; },
                          20000))
        << "the device answers the held reboot";
    Settle(&page);
}

} // namespace
