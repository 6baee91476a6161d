// The camera settings page against the simulated site: a camera's load, the Quality tab's
// read, edit, save and re-read, the save prompt, rights, and a stalled device.
#include "StreamConfigFixture.h"
#include "support/AppStyleSheet.h"

#include "ui_StreamConfig.h"

#include "ui/CameraSettings/StreamConfig.h"
#include "ui/CameraSettings/StreamPreviewWnd.h"
#include "ui/NvrServer/NVRManage.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/ComboBox/GroupComboBox.h"
#include "ui/Public/RankButton.h"
#include "ui/Shell/DragFrameMgr.h"
#include "ui/Shell/PageMgr.h"
#include "ui/StreamMediaServer/SMSManage.h"

#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/PreviewEx/Preview/PreviewStream.h"

#include <QFrame>
#include <QTest>

#include <functional>
#include <type_traits>

using namespace VanticTest;
using namespace Vantic;
namespace Q = Vantic::CameraQuality;

namespace {

TEST_F(StreamConfigTest, LoadsTheFirstCameraOfTheFirstGroupOnceShown)
{
    CStreamConfig page(m_ui);
    EXPECT_EQ(page.GetPageType(), PAGE_CAMERA_CONFIG);
    // Not in use yet: nothing is loaded.
    Settle(&page);
    EXPECT_EQ(page.Logic().UserID(), -1);
    page.OnPageShow();
    Settle(&page);
    EXPECT_EQ(page.Logic().Stream().Lock(), m_streams.front().Lock());
    EXPECT_EQ(page.Logic().UserID(), m_hDvr->GetUserID());
    EXPECT_EQ(page.Logic().Channel(), 1);
    EXPECT_TRUE(page.Form().stackedWidget->isEnabled());
    EXPECT_EQ(page.CurrentPage(), TAB_PICTURE);
    EXPECT_TRUE(page.Form().m_pBtnDvrCfg->isEnabled());
    EXPECT_FALSE(page.Form().btnPrivacy->isVisibleTo(&page));
    EXPECT_FALSE(page.Form().btnHostDevice->isVisibleTo(&page));
    // A camera in no group cannot be chosen.
    CHandle<CStream> hLoose;
    EXPECT_FALSE(page.SetCurrentStream(hLoose));
    EXPECT_TRUE(page.SetCurrentStream(m_streams[2]));
    Settle(&page);
    EXPECT_EQ(page.Logic().Channel(), 3);
}

TEST_F(StreamConfigTest, QualitySaveWritesOnlyTheEditedBytesAndReadsBack)
{
    const ConfigBlock<116> before = DeviceCompression();
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    ShowTab(page, page.Form().btnQuality);
    ASSERT_EQ(page.CurrentPage(), TAB_QUALITY);
    Ui::CStreamConfigClass& ui = page.Form();
    ASSERT_GE(ui.m_pcomboBox_Mainstream->count(), 2);
    EXPECT_FALSE(ui.m_label_Mainstream->text().endsWith("GB"));
    // The camera's own settings show: its resolutions are offered and its rates counted.
    EXPECT_EQ(ui.m_pcomboBox_Mainstream->currentData().toUInt(), before[Q::kMainStream + Q::kResolution]);
    EXPECT_EQ(ui.m_pcomboBox_Substream->currentData().toUInt(), before[Q::kSubStream + Q::kResolution]);
    EXPECT_GE(ui.m_pcomboBox_Substream->currentIndex(), 0);
    EXPECT_NE(ui.m_label_Mainstream->text(), "0.0G");

    const int item = OtherItem(ui.m_pcomboBox_Mainstream);
    ui.m_pcomboBox_Mainstream->setCurrentIndex(item);
    const std::uint8_t code = std::uint8_t(ui.m_pcomboBox_Mainstream->itemData(item).toUInt());
    const uint rank = ui.m_pRankBtnSub->GetRank() == 1 ? 3 : 1;
    ui.m_pRankBtnSub->SetRank(rank);
    ui.m_pbtnQalitySave->click();
    Settle(&page);
    EXPECT_EQ(NoticeText(), "Save successful.");

    const ConfigBlock<116> after = DeviceCompression();
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i == Q::kMainStream + Q::kResolution) {
            EXPECT_EQ(after[i], code);
        } else if (i == Q::kSubStream + Q::kPicQuality) {
            EXPECT_EQ(after[i], Q::QualityOfRank(int(rank)));
        } else if (i != Q::kMainStream + Q::kPicQuality && i != Q::kEventStream + Q::kPicQuality
                   && i != Q::kEventStream + Q::kResolution) {
            // Quality bytes of the other streams go back in their canonical form.
            EXPECT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
    // Nothing is left to save, and a new camera load shows what the device holds.
    EXPECT_FALSE(page.Logic().IsTabModified(TAB_QUALITY));
    page.LoadStream(page.Logic().Stream());
    Settle(&page);
    EXPECT_EQ(ui.m_pcomboBox_Mainstream->currentData().toUInt(), code);
    EXPECT_EQ(ui.m_pRankBtnSub->GetRank(), rank);
}

TEST_F(StreamConfigTest, LeavingEditedQualityAsksAndCancelRestoresTheDevicesValues)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    Ui::CStreamConfigClass& ui = page.Form();
    ShowTab(page, ui.btnQuality);
    const ConfigBlock<116> before = DeviceCompression();
    const int shown = ui.m_pcomboBox_Mainstream->currentIndex();

    // Clicking the current tab again asks nothing.
    QStringList questions;
    {
        CModalDriver driver(Answer(false, &questions));
        ui.btnQuality->click();
        ui.m_pcomboBox_Mainstream->setCurrentIndex(OtherItem(ui.m_pcomboBox_Mainstream));
        ShowTab(page, ui.btnPicture);
    }
    EXPECT_EQ(questions, QStringList{"Quality settings modified, do you want to save now?"});
    EXPECT_EQ(page.CurrentPage(), TAB_PICTURE);
    EXPECT_EQ(ui.m_pcomboBox_Mainstream->currentIndex(), shown);
    EXPECT_EQ(DeviceCompression(), before);

    // Confirm saves on the way out; untouched tabs ask nothing.
    ShowTab(page, ui.btnQuality);
    ui.m_pcomboBox_Mainstream->setCurrentIndex(OtherItem(ui.m_pcomboBox_Mainstream));
    const std::uint8_t code = std::uint8_t(ui.m_pcomboBox_Mainstream->currentData().toUInt());
    {
        CModalDriver driver(Answer(true, &questions));
        ShowTab(page, ui.btnOSD);
        ShowTab(page, ui.btnPicture);
    }
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(DeviceCompression()[Q::kMainStream + Q::kResolution], code);
}

TEST_F(StreamConfigTest, RefusedWriteKeepsTheEditAndSaysWhichCamera)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    Ui::CStreamConfigClass& ui = page.Form();
    ShowTab(page, ui.btnQuality);
    const ConfigBlock<116> before = DeviceCompression();
    ui.m_pcomboBox_Mainstream->setCurrentIndex(OtherItem(ui.m_pcomboBox_Mainstream));
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "set:1041", 23, 1));
    CModalDriver driver;
    ui.m_pbtnQalitySave->click();
    Settle(&page);
    ASSERT_TRUE(WaitUntil([&] { return !driver.m_texts.isEmpty(); }, 5000));
    const QString camera = CharArrayToQString(m_streams.front()->GetStreamInfo().Name,
                                              TEXT_ENCODING_LANGUAGE);
    EXPECT_EQ(driver.m_texts.first(), "Save failed! Failed Camera:" + camera + " ");
    EXPECT_EQ(DeviceCompression(), before);
    // The edit still counts, so the next Save tries again and succeeds.
    EXPECT_TRUE(page.Logic().IsTabModified(TAB_QUALITY));
    ui.m_pbtnQalitySave->click();
    Settle(&page);
    EXPECT_NE(DeviceCompression(), before);
}

TEST_F(StreamConfigTest, WithoutTheCameraRightTheAreaStaysLocked)
{
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    auto pPage = OpenPage();
    EXPECT_FALSE(pPage->Form().stackedWidget->isEnabled());
    EXPECT_FALSE(pPage->Form().m_pConfigTypeFrm->isEnabled());
    EXPECT_TRUE(NoticeText().endsWith("No camera configure privilege.")) << NoticeText().toStdString();
    EXPECT_FALSE(pPage->GetPreviewWnd()->IsPreviewing());
}

TEST_F(StreamConfigTest, AUserSwitchBringsTheOpenPageToTheNewUsersRights)
{
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    Ui::CStreamConfigClass& ui = page.Form();
    // The page is a tab of a page window, as in the client.
    QWidget window;
    CDragFrameMgr* pFrames = m_ui.Get<CDragFrameMgr>();
    pFrames->RegisterFrame(7, &window, &window);
    pFrames->InsertType(7, 0, PAGE_CAMERA_CONFIG);
    ASSERT_FALSE(ui.stackedWidget->isEnabled());
    // What the login dialog does around a change of user.
    const auto switchTo = [&](const char* name, const char* password) {
        page.OnUserLogout();
        ASSERT_TRUE(UserMgr()->Login(name, password));
        page.UpdateRight();
        Settle(&page);
    };
    switchTo("root", "rootpw");
    EXPECT_TRUE(ui.stackedWidget->isEnabled());
    EXPECT_TRUE(ui.m_pConfigTypeFrm->isEnabled());
    EXPECT_TRUE(ui.m_pBtnDvrCfg->isEnabled());
    EXPECT_EQ(page.Logic().UserID(), m_hDvr->GetUserID());
    ShowTab(page, ui.btnQuality);
    EXPECT_TRUE(ui.m_pcomboBox_Mainstream->isEnabled());
    EXPECT_GE(ui.m_pcomboBox_Mainstream->currentIndex(), 0);

    switchTo("operator", "operatorpw");
    EXPECT_FALSE(ui.stackedWidget->isEnabled());
    EXPECT_FALSE(ui.m_pBtnDvrCfg->isEnabled());
    pFrames->UnregisterFrame(7);
}

TEST_F(StreamConfigTest, ChoosingAGroupItemLocksTheAreaAndShowsPicture)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    ShowTab(page, page.Form().btnQuality);
    CGroupModel* pGroups = dynamic_cast<CGroupModel*>(m_ui.Models()->GetModel(MODEL_GROUP));
    page.OnSelectedStreamChanged(pGroups->index(0, 0));
    EXPECT_TRUE(page.Logic().Stream().Empty());
    EXPECT_FALSE(page.Form().stackedWidget->isEnabled());
    EXPECT_EQ(page.CurrentPage(), TAB_PICTURE);
}

// What a management window showed while it was open.
struct tagManagementWindow
{
    QString title;
    QSize size;
    bool pageShown = false;
    bool closeShown = false;
    bool bottomBarShown = true;
};

TEST_F(StreamConfigTest, ServerListsOpenInTheirOwnWindowsAndAServerConfigReloadsTheCamera)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    EXPECT_FALSE(page.Form().m_pBtnNVRMgt->isVisibleTo(&page));
    EXPECT_FALSE(page.Form().m_pBtnSMSMgt->isVisibleTo(&page));

    // Notes the window holding a page of type T; onOpen acts on that page before Close.
    const auto run = [&](auto* pPageKind, const std::function<void(QWidget*)>& onOpen,
                         const std::function<void()>& open) {
        using Page = std::remove_pointer_t<decltype(pPageKind)>;
        tagManagementWindow seen;
        bool handled = false;
        CModalDriver driver([&](QWidget* pModal) {
            auto* pDialog = qobject_cast<CBaseDialog*>(pModal);
            Page* pList = pDialog != nullptr ? pDialog->findChild<Page*>() : nullptr;
            if (pList == nullptr || handled)
                return pList != nullptr;
            handled = true;
            seen.title = pDialog->GetTitle();
            seen.size = pDialog->size();
            seen.pageShown = pList->isVisible();
            seen.closeShown = pDialog->CloseButton()->isVisible();
            seen.bottomBarShown = pDialog->BottomFrame()->isVisible();
            if (onOpen)
                onOpen(pList);
            pDialog->CloseButton()->click();
            return true;
        });
        open();
        return seen;
    };

    const tagManagementWindow nvrs = run(
        static_cast<CNVRManage*>(nullptr), {}, [&] { page.OnBtnNVRMgtClick(); });
    EXPECT_EQ(nvrs.title, "NVR Management");
    EXPECT_EQ(nvrs.size, QSize(868, 600));
    EXPECT_TRUE(nvrs.pageShown);
    EXPECT_TRUE(nvrs.closeShown);
    EXPECT_FALSE(nvrs.bottomBarShown);
    // The page went with its window.
    EXPECT_EQ(m_ui.Pages()->FindPage(PAGE_NVR_MANAGEMENT), nullptr);

    // A configured server may carry the camera now: the page reads it again.
    bool reloading = false;
    const tagManagementWindow servers = run(
        static_cast<CSMSManage*>(nullptr),
        [&](QWidget* pList) {
            emit static_cast<CSMSManage*>(pList)->ConfigFinished();
            reloading = page.Logic().IsLoading();
        },
        [&] { page.OnBtnSMSMgtClick(); });
    EXPECT_EQ(servers.title, "Stream Media Server Management");
    EXPECT_EQ(servers.size, QSize(868, 600));
    EXPECT_TRUE(servers.pageShown);
    EXPECT_FALSE(servers.bottomBarShown);
    EXPECT_TRUE(reloading);
    EXPECT_EQ(m_ui.Pages()->FindPage(PAGE_SMS_MANAGEMENT), nullptr);
    Settle(&page);
    EXPECT_EQ(page.Logic().Stream().Lock(), m_streams.front().Lock());
    EXPECT_TRUE(page.Form().stackedWidget->isEnabled());
}

TEST_F(StreamConfigTest, AStalledDeviceNeverFreezesThePage)
{
    CStreamConfig page(m_ui);
    // The group tree is filled before the device stalls.
    Settle(&page);
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    CEventLoopGapProbe probe;
    EXPECT_FALSE(probe.Run([&] { page.OnPageShow(); },
                           [&] { return !page.Logic().IsLoading(); }, 300));
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_FALSE(page.Form().stackedWidget->isEnabled());
    Site().Simulator().SetStalled("DVR-1", false);
    Settle(&page);
    EXPECT_TRUE(page.Form().stackedWidget->isEnabled());
}

// The camera's four-value effect as the device holds it.
VideoEffectRecord DeviceEffect(const CHandle<CDevice>& hDevice)
{
    VideoEffectRecord record;
    EXPECT_EQ(CRemoteCfgApi::GetVideoEffect(hDevice->GetUserID(), 1, record), 0);
    return record;
}

TEST_F(StreamConfigTest, PictureSliderDragsReachTheCameraWithoutFloodingIt)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return page.GetPreviewWnd()->IsPreviewing();
        },
        20000));
    Settle(&page);
    Ui::CStreamConfigClass& ui = page.Form();
    EXPECT_EQ(ui.m_pSlider_Brightness->value(), 6);
    // A drag reports every level on its way; the camera gets few writes and the last level.
    const int writesBefore = page.Logic().EffectWritesSent();
    for (int level = 1; level <= 10; ++level)
        ui.m_pSlider_Contrast->setValue(level);
    Settle(&page);
    ASSERT_TRUE(WaitUntil(
        [&] {
            Settle(&page);
            return DeviceEffect(m_hDvr).contrast == 10;
        },
        5000));
    EXPECT_LE(page.Logic().EffectWritesSent() - writesBefore, 3);
    EXPECT_EQ(DeviceEffect(m_hDvr).brightness, 6u);

    // A refused write puts the sliders back at the confirmed levels and says so.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "set:65548", 23, 1));
    ui.m_pSlider_Hue->setValue(2);
    Settle(&page);
    ASSERT_TRUE(WaitUntil(
        [&] {
            Settle(&page);
            return ui.m_pSlider_Hue->value() == 6;
        },
        5000));
    EXPECT_EQ(NoticeText(), "Set camera parameters failed. ");
    EXPECT_EQ(DeviceEffect(m_hDvr).hue, 6u);
}

TEST_F(StreamConfigTest, PreviewPlaysTheLastCameraAskedFor)
{
    CStreamPreviewWnd window;
    window.show();
    int started = 0;
    QObject::connect(&window, &CStreamPreviewWnd::SingalPreviewStarted, [&] { ++started; });
    // Two starts before the worker wakes: the second camera plays.
    window.StartPreview(m_streams[0]);
    window.StartPreview(m_streams[1]);
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return window.IsPreviewing() && window.Preview()->GetStream().Lock()
                                                == m_streams[1].Lock();
        },
        20000));
    window.StopPreview();
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return !window.IsPreviewing();
        },
        20000));
    EXPECT_GE(started, 1);
    window.ReleasePreview();
    window.ReleasePreview();
    EXPECT_FALSE(window.StartPreview(m_streams[0]));
}

TEST_F(StreamConfigTest, TheChosenTabButtonStandsOutThroughTheStyleSheet)
{
    VanticTest::CAppStyleSheet styleSheet;
    ASSERT_TRUE(styleSheet.Loaded());
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    Ui::CStreamConfigClass& ui = page.Form();
    page.resize(1200, 800);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(ui.btnPicture->property("pageSelected"), QVariant(true));
    const QImage chosen = VanticTest::Drawn(ui.btnPicture);
    ShowTab(page, ui.btnQuality);
    EXPECT_EQ(ui.btnPicture->property("pageSelected"), QVariant(false));
    EXPECT_EQ(ui.btnQuality->property("pageSelected"), QVariant(true));
    // The chosen tab's background goes with it.
    EXPECT_NE(VanticTest::Drawn(ui.btnPicture), chosen);
    ShowTab(page, ui.btnPicture);
    EXPECT_EQ(VanticTest::Drawn(ui.btnPicture), chosen);
}

} // namespace
