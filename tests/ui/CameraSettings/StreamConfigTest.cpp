// The camera settings page against the simulated site: a camera's load, the Quality tab's
// read, edit, save and re-read, the save prompt, rights, and a stalled device.
#include "StreamConfigFixture.h"
#include "support/AppStyleSheet.h"
#include "support/site/InlineSite.h"

#include "ui/CameraSettings/StreamConfigForm.h"

#include "ui/CameraSettings/StreamConfig.h"
#include "ui/CameraSettings/StreamConfigPreviewThread.h"
#include "ui/CameraSettings/StreamPreviewWnd.h"
#include "ui/CameraSettingsDialogs/CCDParam.h"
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

#include <atomic>
#include <functional>
#include <type_traits>

using namespace VanticTest;
using namespace Vantic;
namespace Q = Vantic::CameraQuality;

namespace {

// The page is constructed here directly instead of through OpenPage, because the first checks need
// the state before OnPageShow. A load starts with OnPageShow, not with construction.
TEST_F(StreamConfigTest, LoadsTheFirstCameraOfTheFirstGroupOnceShown)
{
    CStreamConfig page(m_ui);
    EXPECT_EQ(page.GetPageType(), PAGE_CAMERA_CONFIG);
    // Not in use yet: nothing is loaded.
    Settle(&page);
    // A user id of -1 stands for no logged-in device behind the page. The same value is expected
    // later for a device that was added but never logged in.
    EXPECT_EQ(page.Logic().UserID(), -1);
    page.OnPageShow();
    Settle(&page);
    EXPECT_EQ(page.Logic().Stream().Lock(), m_streams.front().Lock());
    EXPECT_EQ(page.Logic().UserID(), m_hDvr->GetUserID());
    // Channel numbers count from 1 while m_streams counts from 0, so m_streams[0] is channel 1 and
    // m_streams[2], chosen below, is channel 3.
    EXPECT_EQ(page.Logic().Channel(), 1);
    EXPECT_TRUE(page.Form().stackedWidget->isEnabled());
    EXPECT_EQ(page.CurrentPage(), TAB_PICTURE);
    EXPECT_TRUE(page.Form().m_pBtnDvrCfg->isEnabled());
    EXPECT_FALSE(page.Form().btnPrivacy->isVisibleTo(&page));
    EXPECT_FALSE(page.Form().btnHostDevice->isVisibleTo(&page));
    // A camera in no group cannot be chosen.
    CHandle<CStream> hLoose;
    // The refusal shows in the return value. hLoose is default-constructed and holds no stream, so
    // the page must keep the camera it has, and the next call must still work.
    EXPECT_FALSE(page.SetCurrentStream(hLoose));
    EXPECT_TRUE(page.SetCurrentStream(m_streams[2]));
    Settle(&page);
    EXPECT_EQ(page.Logic().Channel(), 3);
}

// The page opens with its first tab's controls only; each other tab gets its controls, set
// up and showing the camera's records, when it is first shown, and keeps them.
TEST_F(StreamConfigTest, ATabsControlsAreBuiltWhenItIsFirstShown)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    EXPECT_TRUE(page.IsTabBuilt(TAB_PICTURE));
    // Tab ids run one ahead of the stacked widget's page indexes, hence tab - 1. The loop also
    // relies on the ids from TAB_QUALITY to TAB_CONNECTION being consecutive.
    for (int tab = TAB_QUALITY; tab <= TAB_CONNECTION; ++tab) {
        EXPECT_FALSE(page.IsTabBuilt(tab)) << tab;
        EXPECT_TRUE(ui.stackedWidget->widget(tab - 1)->children().isEmpty()) << tab;
    }
    // A form member of a tab not yet built is null. A test that touches such a control must show
    // the tab or call BuildTab first, or it dereferences a null pointer.
    EXPECT_EQ(ui.m_pbtnQalitySave, nullptr);

    ShowTab(page, ui.btnQuality);
    ASSERT_TRUE(page.IsTabBuilt(TAB_QUALITY));
    ASSERT_NE(ui.m_pbtnQalitySave, nullptr);
    EXPECT_TRUE(ui.m_pbtnQalitySave->isVisibleTo(&page));
    EXPECT_EQ(ui.m_pcomboBox_AudioInputType->count(), 2);
    // A record byte is addressed as the offset of the stream plus the offset of the field inside
    // it. The item's data holds the device's code, so the comparison does not depend on the item's
    // position or text.
    EXPECT_EQ(ui.m_pcomboBox_Mainstream->currentData().toUInt(),
              DeviceCompression()[Q::kMainStream + Q::kResolution]);
    EXPECT_FALSE(page.IsTabBuilt(TAB_SCHEDULE));

    // Shown again, the tab is the one built before, with its items once.
    QPushButton* const pSave = ui.m_pbtnQalitySave;
    ShowTab(page, ui.btnPicture);
    ShowTab(page, ui.btnQuality);
    EXPECT_EQ(ui.m_pbtnQalitySave, pSave);
    // Filling the list a second time would append the two entries again and give 4, so an
    // unchanged count of 2 shows that the set-up ran once.
    EXPECT_EQ(ui.m_pcomboBox_AudioInputType->count(), 2);
}

// Compares the device's whole 116-byte block before and after a save. A save that rebuilt the
// record from the controls alone would lose bytes the page does not show, and the loop below would
// catch it.
TEST_F(StreamConfigTest, QualitySaveWritesOnlyTheEditedBytesAndReadsBack)
{
    const ConfigBlock<116> before = DeviceCompression();
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    ShowTab(page, page.Form().btnQuality);
    ASSERT_EQ(page.CurrentPage(), TAB_QUALITY);
    CStreamConfigForm& ui = page.Form();
    // OtherItem needs a second entry to move to. With a single resolution there would be no edit
    // to save, so the test stops here.
    ASSERT_GE(ui.m_pcomboBox_Mainstream->count(), 2);
    EXPECT_FALSE(ui.m_label_Mainstream->text().endsWith("GB"));
    // The camera's own settings show: its resolutions are offered and its rates counted.
    EXPECT_EQ(ui.m_pcomboBox_Mainstream->currentData().toUInt(), before[Q::kMainStream + Q::kResolution]);
    EXPECT_EQ(ui.m_pcomboBox_Substream->currentData().toUInt(), before[Q::kSubStream + Q::kResolution]);
    // With no current item, Qt's currentData() is an invalid QVariant and toUInt() gives 0, which
    // would match a stored code of 0. The index check rules out that false match.
    EXPECT_GE(ui.m_pcomboBox_Substream->currentIndex(), 0);
    EXPECT_NE(ui.m_label_Mainstream->text(), "0.0G");

    const int item = OtherItem(ui.m_pcomboBox_Mainstream);
    ui.m_pcomboBox_Mainstream->setCurrentIndex(item);
    const std::uint8_t code = std::uint8_t(ui.m_pcomboBox_Mainstream->itemData(item).toUInt());
    // Picks a rank that differs from the shown one whatever it is: 1 becomes 3, and 2 or 3 becomes
    // 1. Setting the same rank would leave nothing changed to look for in the record.
    const uint rank = ui.m_pRankBtnSub->GetRank() == 1 ? 3 : 1;
    ui.m_pRankBtnSub->SetRank(rank);
    ui.m_pbtnQalitySave->click();
    Settle(&page);
    EXPECT_EQ(NoticeText(), "Save successful.");

    const ConfigBlock<116> after = DeviceCompression();
    // Five offsets get special treatment: the two edited ones must hold the new values, and the
    // quality bytes of the main and event streams and the event stream's resolution are left
    // unchecked. The remaining bytes must match the block read at the start.
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i == Q::kMainStream + Q::kResolution) {
            EXPECT_EQ(after[i], code);
        } else if (i == Q::kSubStream + Q::kPicQuality) {
            // The record does not hold the button's rank itself. QualityOfRank turns the rank into
            // the device's quality code, so the expected byte goes through the same mapping.
            EXPECT_EQ(after[i], Q::QualityOfRank(int(rank)));
        } else if (i != Q::kMainStream + Q::kPicQuality && i != Q::kEventStream + Q::kPicQuality
                   && i != Q::kEventStream + Q::kResolution) {
            // Quality bytes of the other streams go back in their canonical form.
            EXPECT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
    // Nothing is left to save, and a new camera load shows what the device holds.
    EXPECT_FALSE(page.Logic().IsTabModified(TAB_QUALITY));
    // Loading the same stream again replaces what the controls show with a fresh read. Without it
    // the two checks below could pass on the edit still standing in the controls.
    page.LoadStream(page.Logic().Stream());
    Settle(&page);
    EXPECT_EQ(ui.m_pcomboBox_Mainstream->currentData().toUInt(), code);
    EXPECT_EQ(ui.m_pRankBtnSub->GetRank(), rank);
}

// Leaves the edited tab twice, first answering no and then yes. The first answer must drop the
// edit and the second must write it. In both cases the page still moves to the tab that was
// clicked.
TEST_F(StreamConfigTest, LeavingEditedQualityAsksAndCancelRestoresTheDevicesValues)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnQuality);
    const ConfigBlock<116> before = DeviceCompression();
    // The index is kept from before the edit, since after Cancel the combo box has to return to
    // exactly this entry.
    const int shown = ui.m_pcomboBox_Mainstream->currentIndex();

    // Clicking the current tab again asks nothing.
    QStringList questions;
    {
        CModalDriver driver(Answer(false, &questions));
        // The driver is already in place for this click, so a question raised by it would land in
        // the list and break the exact one-entry comparison below.
        ui.btnQuality->click();
        ui.m_pcomboBox_Mainstream->setCurrentIndex(OtherItem(ui.m_pcomboBox_Mainstream));
        ShowTab(page, ui.btnPicture);
    }
    EXPECT_EQ(questions, QStringList{"Quality settings modified, do you want to save now?"});
    EXPECT_EQ(page.CurrentPage(), TAB_PICTURE);
    EXPECT_EQ(ui.m_pcomboBox_Mainstream->currentIndex(), shown);
    // The record equals the one read before the edit, which proves that Cancel restored the
    // controls without writing anything to the device.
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
    // The list carries over from the first block: one question from the cancelled leave and one
    // from the confirmed leave. Moving on from the OSD tab adds none, or the size would be 3.
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(DeviceCompression()[Q::kMainStream + Q::kResolution], code);
}

// Checks that a save refused by the device loses nothing: the record stays as it was, the controls
// keep the edit, and the tab still counts as modified.
TEST_F(StreamConfigTest, RefusedWriteKeepsTheEditAndSaysWhichCamera)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnQuality);
    const ConfigBlock<116> before = DeviceCompression();
    ui.m_pcomboBox_Mainstream->setCurrentIndex(OtherItem(ui.m_pcomboBox_Mainstream));
    // The last argument limits the fault to one call. The first Save uses it up, so the second
    // Save at the end gets through without a ClearFaults.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "set:1041", 23, 1));
    // The driver has to exist before the click, because it collects the text of the failure dialog
    // in m_texts. It stays alive for the second Save as well.
    CModalDriver driver;
    ui.m_pbtnQalitySave->click();
    Settle(&page);
    // The message may appear after the page has settled, so the test waits for it. It asserts here
    // because first() on an empty list is not allowed.
    ASSERT_TRUE(WaitUntil([&] { return !driver.m_texts.isEmpty(); }, 5000));
    const QString camera = CharArrayToQString(m_streams.front()->GetStreamInfo().Name,
                                              TEXT_ENCODING_LANGUAGE);
    // The text is compared whole, including the space that follows the camera's name. A change to
    // how the message is put together shows up here.
    EXPECT_EQ(driver.m_texts.first(), "Save failed! Failed Camera:" + camera + " ");
    EXPECT_EQ(DeviceCompression(), before);
    // The edit still counts, so the next Save tries again and succeeds.
    EXPECT_TRUE(page.Logic().IsTabModified(TAB_QUALITY));
    ui.m_pbtnQalitySave->click();
    Settle(&page);
    EXPECT_NE(DeviceCompression(), before);
}

// Walks from a camera with the capability to one without and back to one with it. The last step
// matters because a button disabled for one camera must not stay disabled for the next.
TEST_F(StreamConfigTest, PictureAdvancedFollowsTheCapabilityOfEachLoadedCamera)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    EXPECT_TRUE(ui.m_pBtnCCDParam->isEnabled());
    // IPC-1 reports no camera-parameter capability: its button is dead.
    ASSERT_TRUE(page.SetCurrentStream(m_streams[4]));
    Settle(&page);
    // The click comes before the check, so the test accepts a button disabled by the load as well
    // as one disabled by the click itself.
    ui.m_pBtnCCDParam->click();
    Settle(&page);
    EXPECT_FALSE(ui.m_pBtnCCDParam->isEnabled());
    // The next camera that has it gets a button that opens its panel again.
    ASSERT_TRUE(page.SetCurrentStream(m_streams[1]));
    Settle(&page);
    ASSERT_TRUE(ui.m_pBtnCCDParam->isEnabled());
    bool opened = false;
    // The panel is looked for first among the children of the modal window and then as the modal
    // window itself, so both ways of showing it are recognised. Other modals are declined by
    // returning false.
    CModalDriver driver([&](QWidget* pModal) {
        auto* pPanel = pModal->findChild<CCDParam*>();
        if (pPanel == nullptr)
            pPanel = qobject_cast<CCDParam*>(pModal);
        if (pPanel == nullptr)
            return false;
        // The close is posted through a zero timer, so the dialog is not torn down inside this
        // callback. Passing pPanel as the context drops the timer if the panel goes first, and the
        // flag keeps a repeated callback from posting a second close.
        if (!opened)
            QTimer::singleShot(0, pPanel, [pPanel] { pPanel->DialogCloseSlot(); });
        opened = true;
        return true;
    });
    ui.m_pBtnCCDParam->click();
    EXPECT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return opened;
        },
        10000));
    Settle(&page);
}

// The two device buttons open their dialogs only while the user may configure the device.
TEST_F(StreamConfigTest, HostAndSmartDeviceButtonsAskForTheDeviceRightAtTheClick)
{
    // The override must be in force before OpenPage, since the load reads the device's type and
    // decides whether the smart device button shows. It is a named object because a temporary
    // would be destroyed at the end of this statement.
    const CDeviceTypeOverride smart(Site(), m_hDvr->GetUserID(), 40);
    const int deviceLsh = m_hDvr->GetDeviceInfoCopy().LSH;
    const int cameraLsh = m_streams.front()->GetStreamInfo().LSH;
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    ASSERT_TRUE(m_pOperator->Grant(PERMISSION_CAMERA_CONFIG, cameraLsh));
    // Both rights are granted before the page opens, so the load enables the buttons. That
    // starting point lets the later refusals be put down to a check made at the click.
    ASSERT_TRUE(m_pOperator->Grant(PERMISSION_DEVICE_CONFIG, deviceLsh));
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ASSERT_TRUE(ui.m_pBtnDvrCfg->isEnabled());
    ASSERT_TRUE(ui.m_pBtnSmartDevCfg->isVisibleTo(&page));
    ASSERT_TRUE(ui.m_pBtnSmartDevCfg->isEnabled());
    struct tagOpened
    {
        QStringList titles;
    } opened;
    // Clicks a button and returns the class names of the dialogs that opened, closing each through
    // reject(). An empty list means that the click opened no dialog of its own.
    const auto clickAndNote = [&](QPushButton* pButton) {
        opened.titles.clear();
        CModalDriver driver([&](QWidget* pModal) {
            auto* pDialog = qobject_cast<CBaseDialog*>(pModal);
            // A CWarningDlg is left out even if it is a CBaseDialog, so a warning about a missing
            // right is not counted as the device dialog having opened.
            if (pDialog == nullptr || qobject_cast<CWarningDlg*>(pModal) != nullptr)
                return false;
            opened.titles << pModal->metaObject()->className();
            pDialog->reject();
            return true;
        });
        pButton->click();
        Settle(&page);
        // The result of the wait is not used. For a refused click nothing ever opens, so the wait
        // runs its full 3000 ms and the empty list is the answer.
        WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                return !opened.titles.isEmpty();
            },
            3000);
        Settle(&page);
        return opened.titles;
    };
    // The right goes after the load: neither button opens anything.
    m_pOperator->ClearPermissions();
    // ClearPermissions took away both rights, so the camera right is given back. The device right
    // is then the one thing missing, and the page is not reloaded in between.
    ASSERT_TRUE(m_pOperator->Grant(PERMISSION_CAMERA_CONFIG, cameraLsh));
    EXPECT_TRUE(clickAndNote(ui.m_pBtnDvrCfg).isEmpty());
    EXPECT_TRUE(clickAndNote(ui.m_pBtnSmartDevCfg).isEmpty());
    ASSERT_TRUE(m_pOperator->Grant(PERMISSION_DEVICE_CONFIG, deviceLsh));
    // Granting the right again is enough for the same button to work, with no reload of the
    // camera. The rights are therefore read at each click and not remembered from the load.
    EXPECT_EQ(clickAndNote(ui.m_pBtnDvrCfg), QStringList{"CDeviceConfig"});
    EXPECT_EQ(clickAndNote(ui.m_pBtnSmartDevCfg), QStringList{"CSmartDevCfg"});
}

// The Host Device dialog notes a remote setting of the camera's device once it closes after
// the device took a save; a dialog closed with nothing saved notes nothing.
TEST_F(StreamConfigTest, HostDeviceDialogClosedAfterASaveLogsARemoteSetting)
{
    // The log is started before any dialog opens, because the rows it records are what the test
    // counts.
    CLocalLogMgr::GetInstance()->Start();
    USER_DATA root;
    ASSERT_TRUE(UserMgr()->GetCurrentUser(root));
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    const auto click = [&] { page.Form().m_pBtnDvrCfg->click(); };

    // The run without a save comes first and must leave the log empty. The single row found after
    // the second run can then come from that run alone.
    ASSERT_TRUE(RunDeviceParameters(click, QString()));
    EXPECT_TRUE(RemoteSettingRows().empty());

    ASSERT_TRUE(RunDeviceParameters(click, "Lobby recorder"));
    const std::vector<tagOperationLogData> rows = RemoteSettingRows();
    // An assertion and not an expectation, because front() on an empty vector is undefined
    // behaviour.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().DeviceLSH, m_hDvr->GetDeviceInfoCopy().LSH);
    // The row names the device alone: group and stream stay at -1 although the dialog was opened
    // from a camera's page.
    EXPECT_EQ(rows.front().GroupLSH, -1);
    EXPECT_EQ(rows.front().StreamLSH, -1);
    EXPECT_STREQ(rows.front().Content, "Remote setting");
    EXPECT_EQ(rows.front().CurrentUserLSH, root.LSH);
    Settle(&page);
}

// The device logs in again under another id while its Host Device dialog is open (its own
// reboot, a dropped link): the remote setting is still logged for it when the dialog closes.
TEST_F(StreamConfigTest, TheRemoteSettingIsLoggedForTheDeviceOfTheClickAfterANewLogin)
{
    CLocalLogMgr::GetInstance()->Start();
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    // A QPointer turns null when the dialog is deleted. That makes ready() return false for a
    // missing dialog, and it is also how the end of the test sees that the dialog is gone.
    QPointer<CDeviceConfig> pDialog;
    const auto ready = [&] {
        QCoreApplication::processEvents();
        return pDialog != nullptr && !pDialog->IsBusy();
    };
    {
        // The callback notes the dialog and reports it as handled but does not close it. The
        // dialog stays open while the device logs out and in again below.
        CModalDriver driver([&](QWidget* pModal) {
            if (auto* pConfig = qobject_cast<CDeviceConfig*>(pModal))
                pDialog = pConfig;
            return pDialog != nullptr;
        });
        page.Form().m_pBtnDvrCfg->click();
        ASSERT_TRUE(WaitUntil(ready, 30000));
    }
    const int clicked = m_hDvr->GetUserID();
    m_hDvr->Logout();
    ASSERT_TRUE(m_hDvr->Login());
    // The test means something only if the new login got another id. With the same id, a dialog or
    // log entry that still used the old one would pass unnoticed.
    ASSERT_NE(m_hDvr->GetUserID(), clicked);
    CModalDriver notices;
    // Changing the row brings up the general page, and the wait lets its reading finish. Text
    // typed before that could be overwritten by the values coming from the device.
    pDialog->findChild<QListWidget*>("m_pListWidget")->setCurrentRow(DEVICE_PAGE_GENERAL);
    ASSERT_TRUE(WaitUntil(ready, 30000));
    // A name the device does not hold yet (an earlier test of the site may have set one).
    auto* pName = pDialog->findChild<QLineEdit*>("m_plineEdit_DeviceName");
    // If the device already held this name, setText would change nothing and there might be no
    // save to log, so the difference is required first.
    ASSERT_NE(pName->text(), "Recorder after login");
    pName->setText("Recorder after login");
    pDialog->ClickSaveBtn();
    // The save must be finished before OnClose, because the log row depends on the device having
    // taken a save by the time the dialog closes.
    ASSERT_TRUE(WaitUntil(ready, 30000));
    pDialog->OnClose();
    ASSERT_TRUE(WaitUntil(
        [&] {
            // A deleteLater() is carried out through a DeferredDelete event, which a plain
            // processEvents() loop does not deliver. Sending it by hand lets the dialog go and
            // pDialog become null; otherwise the wait could run out.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return pDialog == nullptr;
        },
        30000));
    const std::vector<tagOperationLogData> rows = RemoteSettingRows();
    ASSERT_EQ(rows.size(), 1u);
    // The user id changed with the login, but the device's LSH did not, so the row can be matched
    // to the device across both logins.
    EXPECT_EQ(rows.front().DeviceLSH, m_hDvr->GetDeviceInfoCopy().LSH);
    Settle(&page);
}

// The camera's device logs in again (a restart, a dropped link) under another id: the page's
// saves and the Host Device dialog reach it under the new one, without a reload.
TEST_F(StreamConfigTest, ADeviceLoggedInAgainIsReachedUnderItsNewLogin)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    // The camera is loaded and its tab shown before the logout, so the page has been working with
    // the old id when the device changes to a new one.
    ShowTab(page, ui.btnQuality);
    const int loaded = m_hDvr->GetUserID();
    m_hDvr->Logout();
    ASSERT_TRUE(m_hDvr->Login());
    ASSERT_NE(m_hDvr->GetUserID(), loaded);
    // Read after the new login and before the edit, so a difference after the save can be put down
    // to the page's write alone.
    const ConfigBlock<116> stored = DeviceCompression();
    ui.m_pcomboBox_Mainstream->setCurrentIndex(OtherItem(ui.m_pcomboBox_Mainstream));
    {
        CModalDriver driver;
        ui.m_pbtnQalitySave->click();
        Settle(&page);
        // A failed save reports through a modal text, so an empty list means that the write was
        // accepted. The texts are joined into the failure output to show what the page said.
        EXPECT_TRUE(driver.m_texts.isEmpty()) << driver.m_texts.join(" | ").toStdString();
    }
    EXPECT_NE(DeviceCompression(), stored);
    EXPECT_TRUE(RunDeviceParameters([&] { ui.m_pBtnDvrCfg->click(); }, QString()));
    Settle(&page);
}

// The operator logs in here without any grant, and does so before the page opens. The locked area
// therefore comes from the load itself and not from a later change of rights.
TEST_F(StreamConfigTest, WithoutTheCameraRightTheAreaStaysLocked)
{
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    auto pPage = OpenPage();
    EXPECT_FALSE(pPage->Form().stackedWidget->isEnabled());
    EXPECT_FALSE(pPage->Form().m_pConfigTypeFrm->isEnabled());
    EXPECT_TRUE(NoticeText().endsWith("No camera configure privilege.")) << NoticeText().toStdString();
    // The missing right also keeps the preview from starting, not just the settings area from
    // unlocking.
    EXPECT_FALSE(pPage->GetPreviewWnd()->IsPreviewing());
}

// Goes from a user without rights to root and back, checking both directions on one open page. A
// page that only unlocked would pass the first half and fail the second.
TEST_F(StreamConfigTest, AUserSwitchBringsTheOpenPageToTheNewUsersRights)
{
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    // The page is a tab of a page window, as in the client.
    QWidget window;
    CDragFrameMgr* pFrames = m_ui.Get<CDragFrameMgr>();
    pFrames->RegisterFrame(7, &window, &window);
    // UpdateRight reloads the camera only while a page window holds the page, so without this
    // registration the switches below would leave the area as it was.
    pFrames->InsertType(7, 0, PAGE_CAMERA_CONFIG);
    ASSERT_FALSE(ui.stackedWidget->isEnabled());
    // What the login dialog does around a change of user.
    const auto switchTo = [&](const char* name, const char* password) {
        page.OnUserLogout();
        // A fatal gtest assertion needs a function returning void, which this lambda is. On
        // failure it leaves the lambda and not the test, so the checks after switchTo would still
        // run.
        ASSERT_TRUE(UserMgr()->Login(name, password));
        page.UpdateRight();
        Settle(&page);
    };
    switchTo("root", "rootpw");
    EXPECT_TRUE(ui.stackedWidget->isEnabled());
    EXPECT_TRUE(ui.m_pConfigTypeFrm->isEnabled());
    EXPECT_TRUE(ui.m_pBtnDvrCfg->isEnabled());
    // This id is the device's login, not the client user's. It shows that the camera was really
    // loaded for root and that the area was not merely unlocked.
    EXPECT_EQ(page.Logic().UserID(), m_hDvr->GetUserID());
    ShowTab(page, ui.btnQuality);
    EXPECT_TRUE(ui.m_pcomboBox_Mainstream->isEnabled());
    // An enabled list could still be empty or without a choice. An index of 0 or more shows that
    // the tab was filled with the camera's record.
    EXPECT_GE(ui.m_pcomboBox_Mainstream->currentIndex(), 0);

    switchTo("operator", "operatorpw");
    EXPECT_FALSE(ui.stackedWidget->isEnabled());
    EXPECT_FALSE(ui.m_pBtnDvrCfg->isEnabled());
    // The window is a local object, so its registration is withdrawn before it is destroyed.
    // Otherwise the frame manager would be left with a pointer to a dead widget.
    pFrames->UnregisterFrame(7);
}

// Starts from the Quality tab on purpose: the return to Picture could not be told from the opening
// state if the page had stayed on its first tab.
TEST_F(StreamConfigTest, ChoosingAGroupItemLocksTheAreaAndShowsPicture)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    ShowTab(page, page.Form().btnQuality);
    CGroupModel* pGroups = dynamic_cast<CGroupModel*>(m_ui.Models()->GetModel(MODEL_GROUP));
    // Row 0 without a parent is a top-level item of the model, which is a group and not a camera.
    // The page must then drop its current stream.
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
    // The three defaults are the opposite of what the checks expect: shown pages and close buttons
    // start as false and the bottom bar as true. A window that never appeared therefore fails and
    // does not pass by default.
    bool pageShown = false;
    bool closeShown = false;
    bool bottomBarShown = true;
};

// Runs both management lists through one helper. The NVR list is only looked at and closed, while
// the stream media server list also signals a finished configuration, which must make the page
// load its camera again.
TEST_F(StreamConfigTest, ServerListsOpenInTheirOwnWindowsAndAServerConfigReloadsTheCamera)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    // BuildTab creates a tab's controls without showing the tab. The buttons checked below would
    // still be null pointers without these two calls.
    page.BuildTab(TAB_SCHEDULE);
    page.BuildTab(TAB_CONNECTION);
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
            // Another modal gives a null pList and is declined. The wanted window seen again gives
            // true without being measured or closed a second time.
            if (pList == nullptr || handled)
                return pList != nullptr;
            handled = true;
            // The facts are copied while the window is open. They cannot be read afterwards,
            // because the page is destroyed with its window, as the FindPage checks confirm.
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
        // The driver is already in place here, and seen is returned as soon as open() comes back.
        // The window therefore has to be shown, noted and closed within this call.
        open();
        return seen;
    };

    // The null pointer carries a type and nothing else: run takes the page class from it through
    // decltype and does not dereference it. The slot is called directly because the button itself
    // is hidden.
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
    // Here onOpen emits the list's ConfigFinished signal while its window is still open, standing
    // in for a user who completes a configuration.
    const tagManagementWindow servers = run(
        static_cast<CSMSManage*>(nullptr),
        [&](QWidget* pList) {
            emit static_cast<CSMSManage*>(pList)->ConfigFinished();
            // The state is taken right after the signal, inside the callback. Once the page has
            // settled, IsLoading() would be false again and the reload could no longer be seen.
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

// Shows the page while the device gives no answer and checks that the event loop keeps running.
// The area stays locked during the wait and opens when the device answers.
TEST_F(StreamConfigTest, AStalledDeviceNeverFreezesThePage)
{
    CStreamConfig page(m_ui);
    // The group tree is filled before the device stalls.
    Settle(&page);
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    CEventLoopGapProbe probe;
    // Run gives false here because its end condition, a finished load, is not reached within the
    // 300 ms. A true result would mean that the load did not wait for the stalled device, and the
    // test would prove nothing.
    EXPECT_FALSE(probe.Run([&] { page.OnPageShow(); },
                           [&] { return !page.Logic().IsLoading(); }, 300));
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_FALSE(page.Form().stackedWidget->isEnabled());
    Site().Simulator().SetStalled("DVR-1", false);
    // The page is not shown or loaded again by the test. The load that was waiting goes on by
    // itself once the device answers.
    Settle(&page);
    EXPECT_TRUE(page.Form().stackedWidget->isEnabled());
}

// The camera's four-value effect as the device holds it.
VideoEffectRecord DeviceEffect(const CHandle<CDevice>& hDevice)
{
    VideoEffectRecord record;
    // Reads channel 1 straight from the device, past the page, so the result does not depend on
    // what the sliders show. The check is non-fatal because a fatal gtest assertion cannot be used
    // in a function that returns a value.
    EXPECT_EQ(CRemoteCfgApi::GetVideoEffect(hDevice->GetUserID(), 1, record), 0);
    return record;
}

// Covers the two sides of a slider drag: the last level must arrive at the camera, and the levels
// passed on the way must not each cause a write.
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
    CStreamConfigForm& ui = page.Form();
    // Level 6 is the starting value that the later checks lean on: brightness must still be 6
    // after the contrast drag, and hue must fall back to 6 after the refused write.
    EXPECT_EQ(ui.m_pSlider_Brightness->value(), 6);
    // A drag reports every level on its way; the camera gets few writes and the last level.
    const int writesBefore = page.Logic().EffectWritesSent();
    for (int level = 1; level <= 10; ++level)
        ui.m_pSlider_Contrast->setValue(level);
    Settle(&page);
    ASSERT_TRUE(WaitUntil(
        [&] {
            Settle(&page);
            // The wait asks the device and not the slider, which shows 10 at once. Settling inside
            // the loop gives a write held back during an earlier one time to follow.
            return DeviceEffect(m_hDvr).contrast == 10;
        },
        5000));
    // Ten levels may cost at most three writes. Together with the wait for contrast 10, this shows
    // that levels in between are skipped and the last one is not.
    EXPECT_LE(page.Logic().EffectWritesSent() - writesBefore, 3);
    // The four values travel in one record, so a contrast write also carries brightness, which
    // must go back unchanged.
    EXPECT_EQ(DeviceEffect(m_hDvr).brightness, 6u);

    // A refused write puts the sliders back at the confirmed levels and says so.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "set:65548", 23, 1));
    ui.m_pSlider_Hue->setValue(2);
    Settle(&page);
    ASSERT_TRUE(WaitUntil(
        [&] {
            Settle(&page);
            // The slider was set to 2 and the device refused it. Returning to 6 means that the
            // page fell back to the last confirmed level and does not show one the camera never
            // took.
            return ui.m_pSlider_Hue->value() == 6;
        },
        5000));
    EXPECT_EQ(NoticeText(), "Set camera parameters failed. ");
    EXPECT_EQ(DeviceEffect(m_hDvr).hue, 6u);
}

// Drives the preview worker directly, without a page, so that the order of requests is under the
// test's control.
TEST_F(StreamConfigTest, PreviewPlaysTheLastCameraAskedFor)
{
    // Declared outside the inner block so that it outlives the worker thread, which uses it
    // through a pointer.
    CPreviewStream preview;
    QWidget video;
    // The attribute gives the widget a native window of its own, so winId() is a handle that
    // belongs to this widget and can be drawn into.
    video.setAttribute(Qt::WA_NativeWindow);
    video.resize(CStreamPreviewWnd::kPicWidth, CStreamPreviewWnd::kPalHeight);
    video.show();
    // The counters are atomic because the worker changes them while the test thread reads them. A
    // connection made without a receiver object runs its lambda directly in the emitting thread.
    std::atomic<int> started{0};
    std::atomic<int> failed{0};
    std::atomic<int> stopped{0};
    {
        StreamConfigPreviewThread thread(&preview);
        // Signals of the worker, counted where they are emitted.
        QObject::connect(&thread, &StreamConfigPreviewThread::SingalPreviewStarted,
                         [&] { ++started; });
        QObject::connect(&thread, &StreamConfigPreviewThread::SingalPreviewFailed,
                         [&] { ++failed; });
        QObject::connect(&thread, &StreamConfigPreviewThread::SignalPreviewStopped,
                         [&] { ++stopped; });
        // Two starts before the worker first looks: only the second camera starts.
        thread.RequestStart(m_streams[0], video.winId());
        thread.RequestStart(m_streams[1], video.winId());
        // The thread starts after both requests are in, so which one it finds does not depend on
        // timing. Starting it earlier could let the first camera begin to play.
        ASSERT_TRUE(thread.StartThread());
        ASSERT_TRUE(WaitUntil([&] { return started.load() == 1; }, 20000));
        EXPECT_EQ(preview.GetStream().Lock(), m_streams[1].Lock());
        thread.RequestStop();
        // The stop is waited for before StopThread, so the stopped signal is counted and the
        // preview has ended before the worker does.
        ASSERT_TRUE(WaitUntil([&] { return stopped.load() == 1; }, 20000));
        thread.StopThread();
    }
    // Read once the thread object is gone, so no late signal can change the counts. Exactly one
    // start shows that the first camera's request was replaced and not played before the second.
    EXPECT_EQ(started.load(), 1);
    EXPECT_EQ(failed.load(), 0);
    EXPECT_FALSE(preview.IsPreviewing());

    // A released window takes no more requests.
    CStreamPreviewWnd window(m_ui);
    window.ReleasePreview();
    // Releasing twice is deliberate: the second call finds nothing left to release and must do no
    // harm.
    window.ReleasePreview();
    EXPECT_FALSE(window.StartPreview(m_streams[0]));
}

// Checks the drawn pixels as well as the property. Qt does not re-apply a style sheet's property
// selectors when a dynamic property changes, so a correct property alone would not prove that the
// button looks chosen.
TEST_F(StreamConfigTest, TheChosenTabButtonStandsOutThroughTheStyleSheet)
{
    VanticTest::CAppStyleSheet styleSheet;
    ASSERT_TRUE(styleSheet.Loaded());
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    page.resize(1200, 800);
    page.show();
    // The picture is taken once the window is exposed, so the button has its final size and style.
    // The later comparison is exact and would fail on any difference in layout.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(ui.btnPicture->property("pageSelected"), QVariant(true));
    const QImage chosen = VanticTest::Drawn(ui.btnPicture);
    ShowTab(page, ui.btnQuality);
    EXPECT_EQ(ui.btnPicture->property("pageSelected"), QVariant(false));
    EXPECT_EQ(ui.btnQuality->property("pageSelected"), QVariant(true));
    // The chosen tab's background goes with it.
    EXPECT_NE(VanticTest::Drawn(ui.btnPicture), chosen);
    ShowTab(page, ui.btnPicture);
    // Coming back must give the very same picture as the first one, so no trace of the unselected
    // look may remain.
    EXPECT_EQ(VanticTest::Drawn(ui.btnPicture), chosen);
}

} // namespace

namespace {

// A tab whose records cannot be read shows no made-up values as the camera's: it is locked,
// says so, and reads again once the device answers.
TEST_F(StreamConfigTest, ATabThatCouldNotBeReadIsLockedAndReadAgainWhenTheDeviceAnswers)
{
    // Each case names one read to refuse and the tab that depends on it. The text in what goes
    // into the failure messages to tell the cases apart.
    const struct {
        const char* what;
        const char* fault;
        int tab;
    } cases[] = {{"the compression record", "get:1040", TAB_QUALITY},
                 {"the device parameters", "get:1100", TAB_PICTURE}};
    for (const auto& c : cases) {
        CStreamConfig page(m_ui);
        CStreamConfigForm& ui = page.Form();
        // Both cases check the Quality tab's Save button, even the one about Picture, so the tab
        // has to be built up front. Its pointer would be null otherwise.
        page.BuildTab(TAB_QUALITY);
        QToolButton* pTabButton = c.tab == TAB_QUALITY ? ui.btnQuality : ui.btnPicture;
        Settle(&page);
        // With -1 the refusal holds until ClearFaults. A fault limited to one call could be used
        // up by the first read, and a repeated read would unlock the tab before the checks.
        ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", c.fault, 23, -1)) << c.what;
        page.OnPageShow();
        Settle(&page);
        ShowTab(page, pTabButton);
        ASSERT_EQ(page.CurrentPage(), c.tab) << c.what;
        QWidget* pTabPage = ui.stackedWidget->widget(c.tab - 1);
        EXPECT_FALSE(pTabPage->isEnabled()) << c.what;
        EXPECT_FALSE(ui.m_pbtnQalitySave->isEnabled()) << c.what;
        EXPECT_TRUE(ui.m_pReadFailedLabel->isVisibleTo(&page)) << c.what;
        EXPECT_EQ(ui.m_pReadFailedLabel->text(),
                  "The settings could not be read from the device. They are read again once "
                  "it answers.");
        // Leaving it asks nothing: there is nothing of the camera's to save.
        QStringList questions;
        {
            // The driver would confirm a save if one were offered. That makes the empty list
            // meaningful: a question would be recorded here and not missed.
            CModalDriver driver(Answer(true, &questions));
            ShowTab(page, ui.btnConnection);
            ShowTab(page, pTabButton);
        }
        EXPECT_TRUE(questions.isEmpty()) << c.what;

        // Nothing is clicked or reloaded after this, so the tab must unlock through the page's own
        // repeated reading.
        Site().Simulator().ClearFaults("DVR-1");
        EXPECT_TRUE(WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                // Both conditions are needed: the tab is enabled again and no device call of the
                // page is still running, so the values compared below are no longer changing.
                return RunningDeviceCalls(&page) == 0 && pTabPage->isEnabled();
            },
            30000))
            << c.what;
        Settle(&page);
        EXPECT_FALSE(ui.m_pReadFailedLabel->isVisibleTo(&page)) << c.what;
        if (c.tab == TAB_QUALITY) {
            EXPECT_EQ(ui.m_pcomboBox_Mainstream->currentData().toUInt(),
                      DeviceCompression()[Q::kMainStream + Q::kResolution]);
            EXPECT_TRUE(ui.m_pbtnQalitySave->isEnabled());
        }
    }
}

} // namespace

namespace {

// Channels the page cannot configure as cameras: a zero channel of a logged-in DVR, and a
// channel of a device entered by protocol, which is never logged in.
TEST_F(StreamConfigTest, ZeroAndProtocolChannelsLeaveOnlyTheConnectionTab)
{
    std::vector<CHandle<CChannel>> channels;
    m_hDvr->GetChannels(channels);
    CHandle<CChannel> hZero;
    for (const CHandle<CChannel>& hChannel : channels) {
        if (hChannel->GetChannelInfo()->ChannelType == kZeroChannelType)
            hZero = hChannel;
    }
    // The zero channel is found by its type and not by a number, so the site must provide one.
    // Without it the first case would have nothing to add.
    ASSERT_FALSE(hZero.Empty());
    const CHandle<CDevice> hForeign =
        DeviceMgr()->AddForeign("Entered", "127.0.0.1", 9200, "admin", "x", 1, 2);
    ASSERT_FALSE(hForeign.Empty());
    std::vector<CHandle<CChannel>> foreignChannels;
    hForeign->GetChannels(foreignChannels);
    ASSERT_FALSE(foreignChannels.empty());
    // The streams are added to the group while this table is built, which is before the page
    // opens. SetCurrentStream refuses a camera that is in no group.
    const struct {
        const char* what;
        CHandle<CStream> hStream;
        bool streamListEnabled;
    } cases[] = {{"zero channel", m_hGroup->AddStream(hZero, -1), false},
                 {"protocol channel", m_hGroup->AddStream(foreignChannels.front(), -1), true}};
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    // The protocol channel has to stay the last case: the checks after the loop look at the page
    // as that case leaves it.
    for (const auto& c : cases) {
        ASSERT_FALSE(c.hStream.Empty()) << c.what;
        ASSERT_TRUE(page.SetCurrentStream(c.hStream)) << c.what;
        Settle(&page);
        EXPECT_TRUE(ui.stackedWidget->isEnabled()) << c.what;
        EXPECT_EQ(page.CurrentPage(), TAB_CONNECTION) << c.what;
        for (QToolButton* pTab : {ui.btnPicture, ui.btnQuality, ui.btnShedule, ui.btnOSD,
                                  ui.btnMotion, ui.btnCover, ui.btnVideoLoss, ui.btnPTZ})
            EXPECT_FALSE(pTab->isEnabled()) << c.what << " " << pTab->objectName().toStdString();
        EXPECT_TRUE(ui.btnConnection->isEnabled()) << c.what;
        // The stream list is the one control on which the two cases differ: locked for the zero
        // channel and free for the protocol channel.
        EXPECT_EQ(ui.m_pcomboBox_Connection_Stream->isEnabled(), c.streamListEnabled) << c.what;
    }
    // The protocol device was never logged in; its stream-media controls are locked.
    EXPECT_EQ(page.Logic().UserID(), -1);
    EXPECT_FALSE(hForeign->IsLogin());
    EXPECT_FALSE(ui.m_pSMSCBox->isEnabled());
}

// Stands on each of the three affected tabs in turn and then reloads the camera with the type
// overridden. The page must not stay on a tab that the new type disables.
TEST_F(StreamConfigTest, TypeCode32FallsBackFromTheDetectionAndScheduleTabs)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    for (QToolButton* pTab : {ui.btnShedule, ui.btnMotion, ui.btnCover}) {
        ShowTab(page, pTab);
        // If the page were still on Picture, the fallback check below would pass without any
        // fallback having happened.
        ASSERT_NE(page.CurrentPage(), TAB_PICTURE);
        {
            // The override ends with this block, after the load has settled. The reload at the end
            // of the loop then sees the real type and enables the buttons, which the next round
            // needs to open its tab.
            const CDeviceTypeOverride limited(Site(), m_hDvr->GetUserID(), 32);
            page.LoadStream(page.Logic().Stream());
            Settle(&page);
        }
        EXPECT_EQ(page.CurrentPage(), TAB_PICTURE) << pTab->objectName().toStdString();
        EXPECT_EQ(ui.stackedWidget->currentWidget(), ui.pagePicture);
        EXPECT_EQ(ui.btnPicture->property("pageSelected"), QVariant(true));
        for (QToolButton* pLimited : {ui.btnShedule, ui.btnMotion, ui.btnCover})
            EXPECT_FALSE(pLimited->isEnabled()) << pLimited->objectName().toStdString();
        // A neighbouring tab stays enabled, so the type limits these three tabs and does not lock
        // the page as a whole.
        EXPECT_TRUE(ui.btnVideoLoss->isEnabled());
        // The camera's own type again.
        page.LoadStream(page.Logic().Stream());
        Settle(&page);
    }
}

// Follows the page through closing, a choice of camera while it is closed, and reopening. The
// camera chosen in between must be the one that loads and plays.
TEST_F(StreamConfigTest, ClosingStopsThePreviewAndReopeningLoadsTheCameraChosenMeanwhile)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    page.show();
    // Waits for the preview to reach either state and returns whether it did. Starting and
    // stopping take effect later than the calls that ask for them, so a single look would not be
    // enough.
    const auto previewing = [&](bool playing) {
        return WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                return page.GetPreviewWnd()->IsPreviewing() == playing;
            },
            20000);
    };
    ASSERT_TRUE(previewing(true));
    // CanClose is more than a question: it marks the page as not shown and stops the preview, as
    // the next two checks confirm.
    EXPECT_TRUE(page.CanClose());
    EXPECT_FALSE(page.IsPageShown());
    ASSERT_TRUE(previewing(false));
    // Chosen while the page is closed: only remembered.
    ASSERT_TRUE(page.SetCurrentStream(m_streams[2]));
    Settle(&page);
    // The closed page holds no loaded camera, so the channel is -1. Choosing m_streams[2] does not
    // change that until OnPageShow, after which the channel is 3.
    EXPECT_EQ(page.Logic().Channel(), -1);
    page.OnPageShow();
    Settle(&page);
    EXPECT_EQ(page.Logic().Channel(), 3);
    ASSERT_TRUE(previewing(true));
    EXPECT_EQ(page.GetPreviewWnd()->Preview()->GetStream().Lock(), m_streams[2].Lock());
    EXPECT_TRUE(page.CanClose());
    ASSERT_TRUE(previewing(false));
}

// A user switch reloads the camera only while a page window holds the page.
TEST_F(StreamConfigTest, UpdateRightReloadsTheCameraUnderTheNewUsersRights)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    ASSERT_TRUE(page.Form().stackedWidget->isEnabled());
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    page.UpdateRight();
    // Checked before Settle, because a load that had been started would be over by then and could
    // not be noticed.
    EXPECT_FALSE(page.Logic().IsLoading());
    Settle(&page);
    // The area is still open although the operator has no camera right: without a page window
    // nothing was reloaded, so the state of the earlier load stands.
    EXPECT_TRUE(page.Form().stackedWidget->isEnabled());
    CDragFrameMgr* pFrames = m_ui.Get<CDragFrameMgr>();
    ASSERT_NE(pFrames, nullptr);
    QObject window;
    pFrames->RegisterFrame(0, &window, nullptr);
    pFrames->InsertType(0, 0, CStreamConfig::kPageType);
    page.UpdateRight();
    // The same call as before now starts a load, and the registered frame is the only thing that
    // changed in between.
    EXPECT_TRUE(page.Logic().IsLoading());
    Settle(&page);
    EXPECT_FALSE(page.Form().stackedWidget->isEnabled());
    EXPECT_TRUE(NoticeText().endsWith("No camera configure privilege."))
        << NoticeText().toStdString();
    // The window is a local object, so the frame is removed before the pointer held by the manager
    // would become invalid.
    pFrames->UnregisterFrame(0);
}

} // namespace

namespace {

// Describes a site with a single recorder of type 705 and one analog channel. No port is given
// here: the test asks the simulator for it after the start. The device name and the login must
// match those used in the test below.
const char* const kLockedSite = R"({
    "frameRate": 25, "loopSeconds": 2,
    "devices": [
        {"name": "LOCK-1", "role": "dvr", "typeCode": 705, "serial": "TLOCK705",
         "users": [{"name": "admin", "password": "12345"}],
         "analogChannels": ["Counter"], "mainSize": [320, 240], "subSize": [160, 120]}
    ]
})";

// A device entered as type 705 previews its camera but keeps its settings locked.
TEST_F(StreamConfigTest, DeviceType705PreviewsWithTheSettingsLocked)
{
    // Declared first so that it outlives the page and the device's login, both of which still talk
    // to it while they are being closed.
    devsim::CSimulator simulator;
    QString error;
    ASSERT_TRUE(StartInlineSite(simulator, kLockedSite, &error)) << error.toStdString();
    const CHandle<CDevice> hLocked = DeviceMgr()->AddByAddress(
        "Locked", "127.0.0.1", simulator.DevicePort("LOCK-1"), "admin", "12345", "");
    ASSERT_FALSE(hLocked.Empty());
    ASSERT_TRUE(hLocked->Login());
    // Confirms that the type code reached the client through the login. With another type, the
    // locked settings below would have some other cause.
    ASSERT_EQ(hLocked->GetDeviceInfoCopy().DVRType, 705);
    const CHandle<CStream> hStream = m_hGroup->AddStream(hLocked->GetChannelByChannelNo(1), -1);
    ASSERT_FALSE(hStream.Empty());
    {
        auto pPage = OpenPage();
        CStreamConfig& page = *pPage;
        page.show();
        // The Quality tab is shown for the first camera, so the later check for Picture sees a
        // real change made by choosing the locked device.
        ShowTab(page, page.Form().btnQuality);
        ASSERT_TRUE(page.SetCurrentStream(hStream));
        Settle(&page);
        // A valid id shows that the device is logged in, so the locked area comes from its type
        // and not from a failed login.
        EXPECT_GE(page.Logic().UserID(), 0);
        EXPECT_FALSE(page.Form().stackedWidget->isEnabled());
        EXPECT_FALSE(page.Form().m_pConfigTypeFrm->isEnabled());
        EXPECT_EQ(page.CurrentPage(), TAB_PICTURE);
        EXPECT_TRUE(WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                // IsPreviewing alone could still be true for the camera shown before. The stream
                // is compared too, so the wait ends with the picture of the locked device.
                return page.GetPreviewWnd()->IsPreviewing()
                       && page.GetPreviewWnd()->Preview()->GetStream().Lock() == hStream.Lock();
            },
            30000));
        // Called for its effect, which is to stop the preview. The wait that follows lets the stop
        // finish before the page is destroyed and the device logs out.
        page.CanClose();
        EXPECT_TRUE(WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                return !page.GetPreviewWnd()->IsPreviewing();
            },
            20000));
    }
    hLocked->Logout();
}

} // namespace

namespace {

// A device that stalls through the whole load: the wait ends at the screens' time-out (made
// short here), the page says so with its area locked, and loads once the device answers.
TEST_F(StreamConfigTest, ALoadThatTimesOutSaysSoAndLoadsOnceTheDeviceAnswers)
{
    CStreamConfig page(m_ui);
    CStreamConfigForm& ui = page.Form();
    Settle(&page);
    // The limit must be set before OnPageShow, so that the calls of this load use it. With the
    // normal limit the test would have to sit through the full time-out.
    page.Logic().Calls().SetTimeoutMs(500);
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    CEventLoopGapProbe probe;
    // Run must give true here, unlike in the test of the stalled device above: the end condition
    // is the failure label, which appears once the shortened time-out has passed.
    EXPECT_TRUE(probe.Run([&] { page.OnPageShow(); },
                          [&] { return ui.m_pReadFailedLabel->isVisibleTo(&page); }, 20000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_FALSE(ui.stackedWidget->isEnabled());
    // The normal limit is put back before the device answers again, so the repeated load is not
    // cut off after 500 ms on a slow machine.
    page.Logic().Calls().SetTimeoutMs(kScreenCallTimeoutMs);
    Site().Simulator().SetStalled("DVR-1", false);
    // The page is not shown again by the test. It has to notice by itself that the device answers,
    // load the camera and unlock the area.
    EXPECT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return ui.stackedWidget->isEnabled() && !page.Logic().IsLoading();
        },
        60000));
    Settle(&page);
    EXPECT_FALSE(ui.m_pReadFailedLabel->isVisibleTo(&page));
    EXPECT_EQ(page.Logic().UserID(), m_hDvr->GetUserID());
}

} // namespace
