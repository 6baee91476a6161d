// The page's dialog buttons against the simulated DVR: "Copy to ..." with a right taken
// away before the save, the Schedule tab's advanced record and snapshot settings through
// the tab's save, and the image panel's signals reaching the page.
#include "StreamConfigFixture.h"

#include "ui_AdvancedRecordCfg.h"
#include "ui_AdvancedSnapshotCfg.h"
#include "ui_CCDParam.h"
#include "ui_StreamCfgCopy.h"

#include "ui/CameraSettingsDialogs/AdvancedRecordCfg.h"
#include "ui/CameraSettingsDialogs/AdvancedSnapshotCfg.h"
#include "ui/CameraSettingsDialogs/CCDParam.h"
#include "ui/CameraSettingsDialogs/StreamCfgCopy.h"
#include "ui/CameraSettings/StreamScheduleConvert.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"

#include "module/InfoMgr/CapabilitySet/CameraImageRecords.h"
#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/Utilities/TextUtil.h"


namespace {

using namespace VanticTest;
using namespace Vantic;
namespace R = CameraRecord;
namespace Q = CameraQuality;

// Fixture for the dialogs opened from the page. It gives the first three channels a known record
// setting, signs in an operator with limited rights and ticks cameras in the copy dialog. Channels
// count from 1 and m_streams from 0, so channel 3 is m_streams[2].
class StreamDialogsTest : public StreamConfigTest
{
protected:
    void SetUp() override
    {
        StreamConfigTest::SetUp();
        for (int channel = 1; channel <= 3; ++channel) {
            // Read, changed and written back, so the record's other fields stay as the device had
            // them. The common duration of 30 lets a test tell a camera that received a copy from
            // one that did not.
            ConfigBlock<508> record = DeviceRecord(channel);
            ConfigRecord::SetU32(record.data(), R::kSwitch, 1);
            ConfigRecord::SetU32(record.data(), R::kDuration, 30);
            ASSERT_EQ(CRemoteCfgApi::SetRecordConfig(m_hDvr->GetUserID(), channel, record), 0);
        }
    }
    ConfigBlock<508> DeviceRecord(int channel)
    {
        ConfigBlock<508> block{};
        EXPECT_EQ(CRemoteCfgApi::GetRecordConfig(m_hDvr->GetUserID(), channel, block), 0);
        return block;
    }
    QString Name(int index) const
    {
        return CharArrayToQString(m_streams[std::size_t(index)]->GetStreamInfo().Name,
                                  TEXT_ENCODING_LANGUAGE);
    }
    int Lsh(int index) const { return m_streams[std::size_t(index)]->GetStreamInfo().LSH; }
    // How many calls of a key the device has held so far ("held:<key>").
    static int Held(const QString& key)
    {
        // The count keeps growing over the run, so a caller notes it first and waits for it to
        // rise.
        return Site().Simulator().Calls(QStringLiteral("DVR-1"), key);
    }
    // Picks every camera the copy dialog lists, noting their names.
    static CModalDriver::Handler PickAll(QStringList* listed)
    {
        // The handler returns false for a dialog that is not the copy dialog, which marks it as
        // not handled. It keeps the pointer, so the list must outlive the driver.
        return [listed](QWidget* pModal) {
            auto* pCopy = qobject_cast<StreamCfgCopy*>(pModal);
            if (pCopy == nullptr)
                return false;
            CTableView& table = *pCopy->Form().m_ptableWidgetStream;
            for (int row = 0; row < table.RowCount(); ++row) {
                *listed << table.GetItemText(row, 0);
                table.SetItemCheckState(row, 0, true);
            }
            // Confirming through the dialog's own button, not a direct call, lets the choice reach
            // the page's copy targets the way an operator's click does.
            pCopy->ConfirmButton()->click();
            return true;
        };
    }
    // The operator, who may configure the first three cameras, opens the page on a tab and
    // picks every camera its copy dialog lists (their names in listed).
    std::unique_ptr<CStreamConfig> OpenAndPickCopies(QToolButton* CStreamConfigForm::*tab,
                                                     CPushButton* CStreamConfigForm::*copy,
                                                     QStringList* listed)
    {
        // The login and the rights come before the page opens and the dialog builds its list.
        // EXPECT is used since the function returns the page.
        EXPECT_TRUE(UserMgr()->Login("operator", "operatorpw"));
        for (int index : {0, 1, 2})
            EXPECT_TRUE(m_pOperator->Grant(PERMISSION_CAMERA_CONFIG, Lsh(index)));
        auto pPage = OpenPage();
        // The buttons are passed as pointers to members because the form they belong to exists
        // only once the page has been opened.
        ShowTab(*pPage, pPage->Form().*tab);
        CModalDriver driver(PickAll(listed));
        (pPage->Form().*copy)->click();
        return pPage;
    }
    // Compares the objects behind the handles, position by position: targets {2, 1} would not
    // match {1, 2}.
    bool SameStreams(const std::vector<CHandle<CStream>>& handles, std::vector<int> indexes)
    {
        if (handles.size() != indexes.size())
            return false;
        for (std::size_t i = 0; i < handles.size(); ++i) {
            if (handles[i].Lock() != m_streams[std::size_t(indexes[i])].Lock())
                return false;
        }
        return true;
    }
};

TEST_F(StreamDialogsTest, CopyToListsConfigurableCamerasAndDropsATargetWhoseRightWent)
{
    QStringList listed;
    auto pPage = OpenAndPickCopies(&CStreamConfigForm::btnShedule,
                                   &CStreamConfigForm::m_pbtnScheduleCopy, &listed);
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    // The page's own camera is not offered as a target, nor are the cameras the operator has no
    // configuration right for.
    EXPECT_EQ(listed, (QStringList{Name(1), Name(2)}));
    EXPECT_TRUE(SameStreams(page.Logic().CopyTargets(TAB_SCHEDULE), {1, 2}));

    // The third camera's right goes while the copy waits.
    m_pOperator->ClearPermissions();
    // ClearPermissions took the rights of all three cameras, so the first two are granted again
    // and only the third stays without.
    for (int index : {0, 1})
        ASSERT_TRUE(m_pOperator->Grant(PERMISSION_CAMERA_CONFIG, Lsh(index)));
    CameraRecord::tagRecordAdvanced advanced = page.Logic().AdvancedRecord();
    // 45 differs from the 30 written in SetUp, so each channel's duration tells whether the save
    // reached it.
    advanced.duration = 45;
    page.Logic().SetAdvancedRecord(advanced);
    CModalDriver driver;
    ui.m_pbtnScheduleSave->click();
    Settle(&page);
    // The warning names just the dropped camera; the save itself still counts as successful for
    // the others.
    EXPECT_EQ(driver.m_texts,
              (QStringList{"No permission to configure, not copied to: " + Name(2)}));
    EXPECT_EQ(NoticeText(), "Save successful.");
    EXPECT_EQ(ConfigRecord::U32(DeviceRecord(1).data(), R::kDuration), 45u);
    EXPECT_EQ(ConfigRecord::U32(DeviceRecord(2).data(), R::kDuration), 45u);
    // Channel 3 is the camera whose right went: it keeps 30, while channel 1 (the page's own) and
    // channel 2 (the remaining target) have 45.
    EXPECT_EQ(ConfigRecord::U32(DeviceRecord(3).data(), R::kDuration), 30u);
    EXPECT_TRUE(page.Logic().CopyTargets(TAB_SCHEDULE).empty());

    // A cancelled dialog leaves no copy behind.
    {
        CModalDriver cancel([](QWidget* pModal) {
            auto* pCopy = qobject_cast<StreamCfgCopy*>(pModal);
            if (pCopy == nullptr)
                return false;
            pCopy->reject();
            return true;
        });
        // The save above already emptied the targets, so one is put in first; an empty list
        // afterwards is then the work of the cancel.
        page.Logic().SetCopyTargets(TAB_SCHEDULE, {m_streams[1]});
        ui.m_pbtnScheduleCopy->click();
    }
    EXPECT_TRUE(page.Logic().CopyTargets(TAB_SCHEDULE).empty());
}

// Saves an edit with two copy targets, one of which the device refuses, and compares entire
// compression records rather than the edited field alone.
TEST_F(StreamDialogsTest, QualityCopiesTakeTheWholeRecordAndAFailedOneIsNamed)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnQuality);
    QStringList listed;
    {
        CModalDriver driver(PickAll(&listed));
        ui.m_pbtnQalityCopy->click();
    }
    // Under the fixture's own login the dialog lists the four other cameras, not the two an
    // operator with limited rights sees.
    ASSERT_EQ(listed.size(), 4);
    // Only the second and third cameras are kept; the third's write is refused.
    page.Logic().SetCopyTargets(TAB_QUALITY, {m_streams[1], m_streams[2]});
    // The last part of the key is the channel, so channel 3's write is refused while channels 1
    // and 2 go through.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "set:1041:3", 23, 1));
    const ConfigBlock<116> third = DeviceCompression(3);
    ui.m_pcomboBox_Substream->setCurrentIndex(OtherItem(ui.m_pcomboBox_Substream));
    CModalDriver driver;
    ui.m_pbtnQalitySave->click();
    Settle(&page);
    // The text ends with a space after the name, and the comparison is exact.
    EXPECT_EQ(driver.m_texts, (QStringList{"Save failed! Failed Camera:" + Name(2) + " "}));
    const ConfigBlock<116> current = DeviceCompression(1);
    EXPECT_EQ(current[Q::kSubStream + Q::kResolution],
              ui.m_pcomboBox_Substream->currentData().toUInt());
    // The full 116 bytes match channel 1, so the copy takes the whole record and not just the
    // changed resolution.
    EXPECT_EQ(DeviceCompression(2), current);
    EXPECT_EQ(DeviceCompression(3), third);
    // A failed copy does not stay pending: the targets are dropped once the camera's own write has
    // succeeded. When that write is refused they are kept, as the retry test below relies on.
    EXPECT_TRUE(page.Logic().CopyTargets(TAB_QUALITY).empty());
}

TEST_F(StreamDialogsTest, CopiesLogInATargetDeviceTheBackgroundLoginHasNotReached)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    BuildTabs(page);
    // The fifth camera belongs to a device of its own, which can be logged out without affecting
    // the DVR the page shows.
    const CHandle<CDevice> hIpc = DeviceMgr()->GetDeviceByChannel(m_streams[4]->GetChannel());
    ASSERT_FALSE(hIpc.Empty());
    const struct {
        int tab;
        QToolButton* pTab;
        QPushButton* pSave;
    } tabs[] = {{TAB_QUALITY, ui.btnQuality, ui.m_pbtnQalitySave},
                {TAB_SCHEDULE, ui.btnShedule, ui.m_pbtnScheduleSave},
                {TAB_DISPLAY, ui.btnOSD, ui.m_pbtnDisplaySave},
                {TAB_PTZ, ui.btnPTZ, ui.m_pbtnPTZSave}};
    for (const auto& tab : tabs) {
        ShowTab(page, tab.pTab);
        // Repeated in each round, because the previous save has logged the device in again.
        hIpc->Logout();
        ASSERT_FALSE(hIpc->IsLogin());
        // Nothing on the tab is edited, so the save has to run for its copy target alone.
        page.Logic().SetCopyTargets(tab.tab, {m_streams[4]});
        HideNotices();
        // A new driver each round, so that m_texts holds only the warnings of this tab's save.
        CModalDriver driver;
        tab.pSave->click();
        Settle(&page);
        EXPECT_TRUE(driver.m_texts.isEmpty()) << tab.tab << ": "
                                              << driver.m_texts.join('|').toStdString();
        EXPECT_EQ(NoticeText(), "Save successful.") << tab.tab;
        // Shows that the save itself logged the device in, and did not merely skip the target
        // without a message.
        EXPECT_TRUE(hIpc->IsLogin()) << tab.tab;
    }
}

TEST_F(StreamDialogsTest, ARetriedQualitySaveChecksItsCopyTargetsAgain)
{
    QStringList listed;
    auto pPage = OpenAndPickCopies(&CStreamConfigForm::btnQuality,
                                   &CStreamConfigForm::m_pbtnQalityCopy, &listed);
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ASSERT_EQ(listed, (QStringList{Name(1), Name(2)}));
    // Kept to show after both attempts that the third camera was never written.
    const ConfigBlock<116> third = DeviceCompression(3);
    ui.m_pcomboBox_Substream->setCurrentIndex(OtherItem(ui.m_pcomboBox_Substream));
    // The camera's own write is refused: nothing is copied, the targets wait.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "set:1041:1", 23, 1));
    {
        CModalDriver driver;
        ui.m_pbtnQalitySave->click();
        Settle(&page);
    }
    // After a refusal of the camera's own write both targets must still be there, or the second
    // click would save without copying.
    EXPECT_TRUE(SameStreams(page.Logic().CopyTargets(TAB_QUALITY), {1, 2}));
    // The third camera's right goes before the operator tries again.
    m_pOperator->ClearPermissions();
    for (int index : {0, 1})
        ASSERT_TRUE(m_pOperator->Grant(PERMISSION_CAMERA_CONFIG, Lsh(index)));
    // A second driver starts with an empty list, so the failure text of the first attempt cannot
    // mix with the permission warning.
    CModalDriver driver;
    ui.m_pbtnQalitySave->click();
    Settle(&page);
    EXPECT_EQ(driver.m_texts,
              (QStringList{"No permission to configure, not copied to: " + Name(2)}));
    // The second camera got its copy on the retry, although the first attempt had stopped before
    // copying.
    EXPECT_EQ(DeviceCompression(2), DeviceCompression(1));
    EXPECT_EQ(DeviceCompression(3), third);
}

TEST_F(StreamDialogsTest, AdvancedRecordAndSnapshotGoBackThroughTheScheduleSave)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnShedule);
    ASSERT_TRUE(page.Logic().ScheduleKinds().pictureCapture);
    ASSERT_FALSE(page.Logic().IsTabModified(TAB_SCHEDULE));
    const std::uint32_t preRecord = ConfigRecord::U32(DeviceRecord(1).data(), 488);
    // Picks a value that is sure to differ: a stored 2 becomes 3, and anything else becomes 2.
    const std::uint32_t newPreRecord = preRecord == 2 ? 3 : 2;
    {
        CModalDriver driver([newPreRecord](QWidget* pModal) {
            auto* pRecord = qobject_cast<AdvancedRecordCfg*>(pModal);
            if (pRecord == nullptr)
                return false;
            QComboBox* pPre = pRecord->Form().m_pcomboBox_PreRecord;
            pPre->setCurrentIndex(pPre->findData(newPreRecord));
            pRecord->ConfirmButton()->click();
            return true;
        });
        ui.m_pBtnAdvanced->click();
    }
    // Offset 488 of the record block holds the pre-record choice; the dialog's result must be in
    // the tab's working copy as soon as it closes.
    EXPECT_EQ(ConfigRecord::U32(page.Logic().ScheduleBlocks().record.data(), 488), newPreRecord);
    // Only the tab's working copy took it: the device waits for the save.
    EXPECT_EQ(ConfigRecord::U32(DeviceRecord(1).data(), 488), preRecord);
    EXPECT_TRUE(page.Logic().IsTabModified(TAB_SCHEDULE));

    // This channel has no capture capability: the picture sizes come from the device.
    const ConfigBlock<1840> captureBefore = page.Logic().ScheduleBlocks().pictureCapture;
    bool confirmed = false;
    {
        CModalDriver driver([&confirmed](QWidget* pModal) {
            auto* pSnapshot = qobject_cast<AdvancedSnapshotCfg*>(pModal);
            if (pSnapshot == nullptr)
                return false;
            // The driver can call the handler more than once. While the sizes are still being read
            // it reports the dialog as handled and waits for a later call.
            if (pSnapshot->IsReading())
                return true;
            // If the dialog is still up after it was confirmed, it is rejected so that the test
            // cannot hang; the comparison below then fails if nothing was taken over.
            if (confirmed) {
                pSnapshot->reject();
                return true;
            }
            Ui::AdvancedSnapshotCfgClass& form = pSnapshot->Form();
            for (QComboBox* pSizes : {form.m_pTimeResolutionCmb, form.m_pEventResolutionCmb}) {
                // A list that is disabled or has a single entry offers no other item to choose.
                if (pSizes->isEnabled() && pSizes->count() > 1)
                    pSizes->setCurrentIndex(OtherItem(pSizes));
            }
            // Set before the click, so that a handler call made while the click is being processed
            // does not confirm a second time.
            confirmed = true;
            pSnapshot->ConfirmButton()->click();
            return true;
        });
        ui.m_pShapshotAdvBtn->click();
    }
    ASSERT_TRUE(confirmed);
    const ConfigBlock<1840> captureEdited = page.Logic().ScheduleBlocks().pictureCapture;
    EXPECT_NE(captureEdited, captureBefore);

    ui.m_pbtnScheduleSave->click();
    Settle(&page);
    EXPECT_EQ(NoticeText(), "Save successful.");
    EXPECT_EQ(ConfigRecord::U32(DeviceRecord(1).data(), 488), newPreRecord);
    ConfigBlock<1840> capture{};
    ASSERT_EQ(CRemoteCfgApi::GetSnapshotConfig(m_hDvr->GetUserID(), 1, capture), 0);
    // The device must hold the edited block in all its bytes: one Schedule save writes the record
    // and the snapshot settings together.
    EXPECT_EQ(capture, captureEdited);
    EXPECT_FALSE(page.Logic().IsTabModified(TAB_SCHEDULE));
}

TEST_F(StreamDialogsTest, TheImagePanelsSignalsReachThePage)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    // Quality is read up front so that NeedsRead is false; only then does a later true prove that
    // the panel's signal had an effect.
    page.Logic().ReadTab(TAB_QUALITY);
    Settle(&page);
    ASSERT_FALSE(page.Logic().NeedsRead(TAB_QUALITY));
    QStringList questions;
    bool emitted = false;
    const CModalDriver::Handler answer = Answer(false, &questions);
    {
        // The same driver meets two dialogs: the reboot question goes to answer, and anything else
        // is searched for the panel, either inside the modal window or as that window itself.
        CModalDriver driver([&](QWidget* pModal) {
            if (answer(pModal))
                return true;
            auto* pPanel = pModal->findChild<CCDParam*>();
            if (pPanel == nullptr)
                pPanel = qobject_cast<CCDParam*>(pModal);
            // Once the signals have been sent, the panel is still reported as handled but not
            // acted on again.
            if (pPanel == nullptr || emitted)
                return pPanel != nullptr;
            emitted = true;
            // As the panel does while it closes after a 50/60 Hz change; the question
            // that follows needs this timer free again.
            QTimer::singleShot(0, pPanel, [pPanel] {
                // This signal must make the page read Quality again; the next one must bring up
                // the reboot question.
                emit pPanel->RefreshStreamConfig();
                emit pPanel->IsNedReboot();
                pPanel->DialogCloseSlot();
            });
            return true;
        });
        page.Form().m_pBtnCCDParam->click();
        // Waits for the question as well as the signals, since it may appear after the click has
        // returned.
        ASSERT_TRUE(WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                return emitted && !questions.isEmpty();
            },
            10000));
        Settle(&page);
    }
    EXPECT_TRUE(page.Logic().NeedsRead(TAB_QUALITY));
    // Exactly one question is expected, and it was answered with no, so the device is not
    // rebooted.
    EXPECT_EQ(questions, (QStringList{"Save successful. The parameters will take effect after "
                                      "rebooting device, reboot now?"}));
}

// The camera's device restarts while the image panel is open and the client logs it in
// again under another handle: the panel's Save reaches the device.
TEST_F(StreamDialogsTest, TheImagePanelSavesUnderTheDevicesLoginAfterItLoggedInAgain)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    bool saved = false;
    bool closed = false;
    CModalDriver driver([&](QWidget* pModal) {
        auto* pPanel = pModal->findChild<CCDParam*>();
        if (pPanel == nullptr)
            pPanel = qobject_cast<CCDParam*>(pModal);
        if (pPanel == nullptr || saved)
            return pPanel != nullptr;
        // Set before the timer runs, so repeated handler calls do not restart the device twice.
        saved = true;
        QTimer::singleShot(0, pPanel, [&, pPanel] {
            const int before = m_hDvr->GetUserID();
            EXPECT_TRUE(Site().RestartDevice("DVR-1", 500));
            // As the exception manager does once the device answers again.
            m_hDvr->Logout();
            // Login is retried for up to 20 seconds, because the device needs time to come back.
            EXPECT_TRUE(WaitUntil([&] { return m_hDvr->Login(); }, 20000));
            // The test needs a changed ID: with the same number, a panel still using its old login
            // would save just as well and the fault would go unseen.
            EXPECT_NE(m_hDvr->GetUserID(), before);
            pPanel->Form().m_pSliderSaturation->setValue(44);
            pPanel->Form().m_pBtnSave->click();
            // The write runs in the background; closing the panel before it ends would leave the
            // result open.
            EXPECT_TRUE(WaitUntil([&] { return !pPanel->Logic().IsWriting(); }, 20000));
            pPanel->DialogCloseSlot();
            closed = true;
        });
        return true;
    });
    page.Form().m_pBtnCCDParam->click();
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return closed;
        },
        30000));
    Settle(&page);
    // The block as the device holds it (the page's preview may tell of its reconnection
    // meanwhile, so the notice is not what the test reads).
    CCDParamBlock block{};
    // Read under the ID of the new login, asked for again here and not kept from before the
    // restart.
    ASSERT_EQ(CRemoteCfgApi::GetCCDParam(m_hDvr->GetUserID(), 1, block), 0);
    EXPECT_EQ(block[CCDField::Saturation], 44);
}

// The Picture tab's Advanced button and Smart Device Setting read before their dialog opens;
// a read that answers once the operator has chosen another camera opens nothing, since the
// panel would be the first camera's while the page shows the second.
TEST_F(StreamDialogsTest, AnOpeningThatAnswersAfterAnotherCameraWasChosenOpensNothing)
{
    const CDeviceTypeOverride smart(Site(), m_hDvr->GetUserID(), 40);
    // One way to open a dialog: the button, the device call its opening waits on, and whether the
    // DVR must be logged out first so that this call is made.
    struct Case
    {
        const char* name;
        CPushButton* CStreamConfigForm::*button;
        const char* stalled; // the key the opening's read waits on
        bool loggedOut;      // the opener logs the device in first
    };
    const Case cases[] = {
        {"Picture Advanced", &CStreamConfigForm::m_pBtnCCDParam, "ability:9", false},
        // The login reads the device's network disks.
        {"Smart Device Setting", &CStreamConfigForm::m_pBtnSmartDevCfg, "get:1038", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pPage = OpenPage();
        CStreamConfig& page = *pPage;
        // Each case starts on the second camera, so choosing the third later is a real change.
        ASSERT_TRUE(page.SetCurrentStream(m_streams[1]));
        Settle(&page);
        QStringList opened;
        // Notes each dialog that opens except warnings and closes it through a timer, so a dialog
        // that wrongly opens fails the check instead of blocking the test.
        CModalDriver driver([&](QWidget* pModal) {
            auto* pDialog = qobject_cast<CBaseDialog*>(pModal);
            if (pDialog == nullptr || qobject_cast<CWarningDlg*>(pModal) != nullptr)
                return false;
            opened << pModal->metaObject()->className();
            QTimer::singleShot(0, pDialog, [pDialog] { pDialog->reject(); });
            return true;
        });
        if (c.loggedOut)
            m_hDvr->Logout();
        const QString held = QStringLiteral("held:") + c.stalled;
        // Taken before the click: calls held in an earlier case must not count as this one's.
        const int heldBefore = Held(held);
        // The stall has to be in place before the click, or the answer could arrive before the
        // camera is changed.
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", c.stalled, true));
        (page.Form().*c.button)->click();
        // The operator chooses another camera while the device holds its answer.
        ASSERT_TRUE(WaitUntil([&] { return Held(held) > heldBefore; }, 10000));
        // Reached only once the device is holding the read. Changing the camera earlier would test
        // an opening that had not yet asked the device.
        page.SetCurrentStream(m_streams[2]);
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", c.stalled, false));
        Settle(&page);
        // The opening is over only when no background call is left; checking sooner would pass
        // simply because the answer was still on its way.
        ASSERT_TRUE(WaitUntil([&] { return !page.Logic().Calls().IsBusy(); }, 20000));
        // Delivers what the finished call may have queued, so a late dialog would still be noted
        // before the list is checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(opened.isEmpty()) << opened.join(" ").toStdString();
        // Logs the DVR in again if the abandoned opening did not, so the device is left usable for
        // what follows.
        if (c.loggedOut && !m_hDvr->IsLogin())
            ASSERT_TRUE(m_hDvr->Login());
    }
}

} // namespace

