// The Quality tab on an access-camera device (type code 205): a save also sends the
// camera's information record, whose progress comes back as notices, then saves again and
// shows what the camera holds; superseded or stale reports and a page that goes while the
// camera is being set.
#include "StreamConfigFixture.h"

#include "ui/CameraSettings/StreamConfigForm.h"

#include "ui/CameraSettings/StreamConfig.h"
#include "ui/Public/ComboBox/GroupComboBox.h"

#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"

#include <devlink/DevlinkLongConfig.h>


using namespace VanticTest;
using namespace Vantic;
namespace Q = Vantic::CameraQuality;

namespace {

const char* const kDevice = "DVR-A";
const QString kSetting = QStringLiteral("Setting access camera info...");
const QString kSet = QStringLiteral("Set access camera info succeed.");
const QString kFailed = QStringLiteral("Set access camera info failed.");
const QString kSaved = QStringLiteral("Save successful.");

class StreamConfigAccessCameraTest : public CDeviceManageTest
{
protected:
    static void SetUpTestSuite()
    {
        CBusinessTest::SetUpTestSuite();
        StopSite();
        StartSite(SourceDir() + "/tests/ui/CameraSettings/access-site.json");
    }
    void SetUp() override
    {
        CDeviceManageTest::SetUp();
        m_hStream = AddCamera(kDevice, 1, &m_hDvr);
        ASSERT_FALSE(m_hStream.Empty());
        m_hGroup = GroupMgr()->GetGroupOfStream(m_hStream);
        m_hSecond = m_hGroup->AddStream(m_hDvr->GetChannelByChannelNo(2), -1);
        ASSERT_FALSE(m_hSecond.Empty());
        QObject::connect(Business(),
                         &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                         &m_noticeContext, [this](const QString& text) { m_notices << text; });
    }
    void TearDown() override
    {
        Site().Simulator().SetCommandStalled(kDevice, "accesscamera", false);
        Site().Simulator().ClearFaults(kDevice);
        EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Running() == 0; },
                              30000));
        CDeviceManageTest::TearDown();
    }
    // A shown page on the first camera, with its Quality tab read.
    std::unique_ptr<CStreamConfig> OpenQualityTab()
    {
        auto pPage = std::make_unique<CStreamConfig>(m_ui);
        pPage->OnPageShow();
        Settle(pPage.get());
        pPage->Form().btnQuality->click();
        Settle(pPage.get());
        return pPage;
    }
    // Picks another interface type than the shown one; its code.
    static std::uint8_t ChangeInterfaceType(CStreamConfig& page)
    {
        QComboBox* pCombo = page.Form().m_pcomboBox_InterfaceType;
        pCombo->setCurrentIndex((pCombo->currentIndex() + 1) % pCombo->count());
        return std::uint8_t(pCombo->currentData().toUInt());
    }
    ConfigBlock<68> DeviceRecord(int channel = 1)
    {
        ConfigBlock<68> record{};
        record[0] = 68;
        EXPECT_EQ(CRemoteCfgApi::GetAccessCameraInfo(m_hDvr->GetUserID(), channel, record), 0);
        return record;
    }
    static int CallCount(const QString& key)
    {
        return Site().Simulator().Calls(QLatin1String(kDevice), key);
    }
    // The notices after the first save's own "Save successful.", which may come before or
    // after the camera's first report.
    QStringList AccessNotices() const
    {
        QStringList notices = m_notices;
        notices.removeOne(kSaved);
        return notices;
    }

    CHandle<CDevice> m_hDvr;
    CHandle<CStream> m_hStream;
    CHandle<CStream> m_hSecond;
    CHandle<CGroup> m_hGroup;
    QObject m_noticeContext;
    QStringList m_notices;
};

TEST_F(StreamConfigAccessCameraTest, SaveSetsTheCameraThenSavesAgainAndShowsWhatItHolds)
{
    auto pPage = OpenQualityTab();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ASSERT_TRUE(ui.m_pcomboBox_InterfaceType->isVisibleTo(&page));
    EXPECT_EQ(ui.m_pcomboBox_InterfaceType->currentData().toUInt(), 4u);
    EXPECT_EQ(ui.m_labelCameraInfo->text(), "AC-1080 HD-SDI");
    const ConfigBlock<68> before = DeviceRecord();
    const int compressionWrites = CallCount("set:1041");
    const int reads = CallCount("get:6201");

    const std::uint8_t code = ChangeInterfaceType(page);
    ui.m_pbtnQalitySave->click();
    ASSERT_TRUE(WaitUntil([&] { return m_notices.size() >= 4; }, 10000))
        << m_notices.join('|').toStdString();
    Settle(&page);
    EXPECT_EQ(m_notices.count(kSaved), 2);
    EXPECT_EQ(AccessNotices(), (QStringList{kSetting, kSet, kSaved}));

    // The record reached the camera, only its interface type changed, and the second save
    // wrote the compression records again before the tab was read anew.
    ConfigBlock<68> expected = before;
    expected[Q::kAccessInterface] = code;
    EXPECT_EQ(DeviceRecord(), expected);
    EXPECT_EQ(CallCount("set:1041"), compressionWrites + 1);
    EXPECT_EQ(CallCount("get:6201"), reads + 2); // the tab's read, and this test's own
    EXPECT_EQ(ui.m_pcomboBox_InterfaceType->currentData().toUInt(), code);
    EXPECT_FALSE(page.Logic().IsTabModified(TAB_QUALITY));
    EXPECT_EQ(page.Logic().AccessCfgHandle(), -1);
    EXPECT_TRUE(ui.m_pbtnQalitySave->isEnabled());
}

TEST_F(StreamConfigAccessCameraTest, ACameraThatFailsIsToldAndTheEditStillCounts)
{
    auto pPage = OpenQualityTab();
    CStreamConfig& page = *pPage;
    const ConfigBlock<68> before = DeviceRecord();
    ASSERT_TRUE(Site().Simulator().SetFault(kDevice, "accesscamerafail", 1, 1));
    ChangeInterfaceType(page);
    page.Form().m_pbtnQalitySave->click();
    ASSERT_TRUE(WaitUntil([&] { return m_notices.contains(kFailed); }, 10000))
        << m_notices.join('|').toStdString();
    Settle(&page);
    EXPECT_EQ(AccessNotices(), (QStringList{kSetting, kFailed}));
    EXPECT_EQ(DeviceRecord(), before);
    EXPECT_TRUE(page.Logic().IsTabModified(TAB_QUALITY));

    // Refused outright, the camera still gets its message.
    m_notices.clear();
    ASSERT_TRUE(Site().Simulator().SetFault(kDevice, "accesscamera", DLK_ERR_NOT_SUPPORTED, 1));
    page.Form().m_pbtnQalitySave->click();
    ASSERT_TRUE(WaitUntil([&] { return m_notices.contains(kFailed); }, 10000));
    Settle(&page);
    EXPECT_EQ(AccessNotices(), QStringList{kFailed});
    EXPECT_TRUE(page.Logic().IsTabModified(TAB_QUALITY));
}

TEST_F(StreamConfigAccessCameraTest, ALaterSaveCallsOffTheFirstAndReportsOfALeftCameraAreDropped)
{
    const int cancelled = CallCount("accesscameracancelled");
    auto pPage = OpenQualityTab();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    // The camera holds every request until released.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kDevice, "accesscamera", true));
    ChangeInterfaceType(page);
    ui.m_pbtnQalitySave->click();
    Settle(&page);
    const std::int32_t first = page.Logic().AccessCfgHandle();
    ASSERT_GE(first, 0);
    const std::uint8_t code = ChangeInterfaceType(page);
    ui.m_pbtnQalitySave->click();
    Settle(&page);
    const std::int32_t second = page.Logic().AccessCfgHandle();
    ASSERT_GE(second, 0);
    EXPECT_NE(second, first);
    // The first handle was closed by the second save (off the GUI thread).
    ASSERT_TRUE(SettleDeviceCalls());
    EXPECT_EQ(DLK_CloseLongCfgHandle(first), 0);

    // The page moves to the other camera (dropping the unsent edit) before the first one
    // answers.
    QStringList questions;
    {
        CModalDriver driver([&questions](QWidget* pModal) {
            auto* pBox = qobject_cast<CWarningDlg*>(pModal);
            if (pBox == nullptr || !pBox->CancelButton()->isVisible())
                return false;
            questions << pBox->GetText();
            pBox->CancelButton()->click();
            return true;
        });
        ASSERT_TRUE(page.SetCurrentStream(m_hSecond));
        Settle(&page);
    }
    EXPECT_EQ(questions, QStringList{"Quality settings modified, do you want to save now?"});
    ASSERT_EQ(page.Logic().Channel(), 2);
    m_notices.clear();
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kDevice, "accesscamera", false));
    ASSERT_TRUE(WaitUntil([&] { return DeviceRecord()[Q::kAccessInterface] == code; }, 10000));
    EXPECT_TRUE(
        WaitUntil([&] { return CallCount("accesscameracancelled") == cancelled + 1; }, 5000));
    QTest::qWait(500);
    Settle(&page);
    // Nothing of the first camera is told on the second one's page.
    EXPECT_TRUE(m_notices.isEmpty()) << m_notices.join('|').toStdString();
    EXPECT_EQ(ui.m_pcomboBox_InterfaceType->currentData().toUInt(), 2u);
    page.SavePageQuality();
    EXPECT_FALSE(page.Logic().IsTabModified(TAB_QUALITY));
}

TEST_F(StreamConfigAccessCameraTest, APageThatGoesWhileTheCameraIsSetLeavesNothingBehind)
{
    const int cancelled = CallCount("accesscameracancelled");
    {
        // Gone while the camera holds the request: its handle is closed with the page.
        auto pPage = OpenQualityTab();
        ASSERT_TRUE(Site().Simulator().SetCommandStalled(kDevice, "accesscamera", true));
        ChangeInterfaceType(*pPage);
        pPage->Form().m_pbtnQalitySave->click();
        Settle(pPage.get());
        ASSERT_GE(pPage->Logic().AccessCfgHandle(), 0);
    }
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kDevice, "accesscamera", false));
    EXPECT_TRUE(WaitUntil([&] { return CallCount("accesscameracancelled") == cancelled + 1; },
                          5000));
    {
        // Gone at once, before the handle even came back.
        auto pPage = OpenQualityTab();
        ChangeInterfaceType(*pPage);
        pPage->Form().m_pbtnQalitySave->click();
    }
    // Whatever the camera reports now reaches no page.
    QTest::qWait(1000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_notices.contains(kSetting));
    EXPECT_FALSE(m_notices.contains(kSet));
}

// The Quality save of an access camera ends at the page's time-out (made short here) while
// the camera holds both its compression write and the information record: the end says the
// change may still take effect, and the record's late success saves nothing again; the tab,
// read again, keeps the resolution and the interface type chosen.
TEST_F(StreamConfigAccessCameraTest, ASaveThatEndsUnansweredLeavesTheRecordsLateSuccessUnsaved)
{
    const CLongDeviceReplies replies;
    const int cancelled = CallCount("accesscameracancelled");
    auto pPage = OpenQualityTab();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    const int compressionWrites = CallCount("set:1041");
    const std::uint8_t code = ChangeInterfaceType(page);
    QComboBox* pResolution = ui.m_pcomboBox_Mainstream;
    pResolution->setCurrentIndex(pResolution->currentIndex() == 0 ? 1 : 0);
    const int resolution = pResolution->currentData().toInt();
    page.Logic().Calls().SetTimeoutMs(1000);
    CModalDriver boxes;
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kDevice, "accesscamera", true));
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kDevice, "set:1041", true));
    ui.m_pbtnQalitySave->click();
    ASSERT_TRUE(WaitUntil([&] { return !m_notices.isEmpty() || !boxes.m_texts.isEmpty(); },
                          20000));
    EXPECT_EQ(m_notices.join('|').toStdString(),
              std::string("The device did not answer. The change may still take effect."));
    EXPECT_TRUE(boxes.m_texts.isEmpty()) << boxes.m_texts.join('|').toStdString();

    page.Logic().Calls().SetTimeoutMs(kScreenCallTimeoutMs);
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kDevice, "set:1041", false));
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kDevice, "accesscamera", false));
    // Nobody waits for the request any more: it is called off, and reports nothing.
    EXPECT_TRUE(WaitUntil([&] { return CallCount("accesscameracancelled") == cancelled + 1; },
                          10000));
    ASSERT_TRUE(SettleDeviceCalls());
    Settle(&page);
    EXPECT_EQ(CallCount("set:1041"), compressionWrites + 1) << "only the held write";
    EXPECT_EQ(m_notices.size(), 1) << m_notices.join('|').toStdString();
    EXPECT_FALSE(page.Logic().IsReading(TAB_QUALITY));
    EXPECT_EQ(ui.m_pcomboBox_InterfaceType->currentData().toUInt(), code);
    EXPECT_EQ(pResolution->currentData().toInt(), resolution);
    EXPECT_TRUE(ui.m_pbtnQalitySave->isEnabled());
}

} // namespace
