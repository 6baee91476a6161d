// The decoder's firmware upgrade, reboot and factory reset, and the search of its own log,
// from its remote configuration, against the simulated decoders.
#include "DecoderFixture.h"

#include "support/CatalogueTexts.h"

#include "ui/Decoder/DecoderConfig.h"
#include "ui/ConfigPages/DeviceUpkeep.h"
#include "ui/ConfigPages/RemoteLogPage.h"
#include "ui/Decoder/DecoderConfigForm.h"
#include "ui/Public/ComboBox/PathComboBox.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/RemoteLogSearchThread.h"

#include "module/InfoMgr/CapabilitySet/DeviceMaintenanceAccess.h"

#include <devlink/DevlinkMaintenance.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace VanticTest;
using Vantic::CDecoder;
using Vantic::CHandle;

namespace {

// Opens the configuration dialog directly, without the list page, so a test can click its buttons
// and keep running beside it. Open logs in, reads the opening records and hands them to the
// dialog. The remaining helpers make firmware files, choose them in the form, answer question
// boxes, and read the simulator's request counters and the newest event row.
class DecoderUpkeepTest : public CDecoderPagesTest
{
protected:
    // The configuration of a logged-in decoder, shown without a modal run.
    std::unique_ptr<CDecoderConfig> Open(const char* site, const std::string& name)
    {
        m_hDecoder = ListDecoder(name, "127.0.0.1", Port(site));
        std::shared_ptr<CDecoder> pDecoder = m_hDecoder.Lock();
        // Any failure on the way, whether no decoder, no login or no opening records, comes back
        // as a null pointer. That is why callers check the result before they use it.
        if (pDecoder == nullptr || !pDecoder->Login())
            return nullptr;
        // Only the pointer is kept, so the name passed in has to outlive the fixture. The callers
        // pass string literals.
        m_device = site;
        const int userId = pDecoder->GetUserID();
        const std::shared_ptr<CDecoderConfig::Records> pRecords =
            CDecoderConfig::ReadOpening(userId);
        if (pRecords == nullptr)
            return nullptr;
        auto pDialog = std::make_unique<CDecoderConfig>(m_ui);
        // The dialog gets its records before it is shown, and it does not log in by itself.
        pDialog->ShowDeviceInfo(userId, *pRecords);
        pDialog->show();
        return pDialog;
    }
    // Answers every question with yes or no; notes the questions and closes the other boxes.
    static CModalDriver::Handler Answer(bool yes, QStringList* pQuestions = nullptr)
    {
        // The handler keeps the pointer to the list, so a test declares the list before the driver
        // that uses it.
        return [yes, pQuestions](QWidget* pModal) {
            auto* pBox = qobject_cast<CWarningDlg*>(pModal);
            if (pBox == nullptr || pBox->CancelButton() == nullptr
                || !pBox->CancelButton()->isVisible())
                return false;
            // Noted before the click, which closes the box.
            if (pQuestions != nullptr)
                *pQuestions << pBox->GetText();
            (yes ? pBox->ConfirmButton() : pBox->CancelButton())->click();
            return true;
        };
    }
    QString Firmware(const QByteArray& bytes)
    {
        // The counter gives each call its own file, fw1.dav, fw2.dav and so on, in a folder that
        // is deleted together with the fixture.
        const QString path = m_folder.filePath(QString("fw%1.dav").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The file object closes itself on return, which flushes the bytes before a caller can use
        // the path.
        return path;
    }
    static QByteArray OwnFirmware(char language)
    {
        // An image the simulated decoder recognises: the library's magic bytes, one language byte
        // and 2048 bytes of filler. The length is passed explicitly, so a zero byte does not cut
        // the array short.
        QByteArray bytes(DLK_FIRMWARE_MAGIC, sizeof DLK_FIRMWARE_MAGIC);
        bytes.append(language);
        bytes.append(QByteArray(2048, 'f'));
        return bytes;
    }
    static void Choose(CDecoderConfigUi& ui, const QString& path)
    {
        // Emptied first, so the new path is the only entry and therefore the one chosen.
        ui.m_pcomboBox_Updatefile->clear();
        ui.m_pcomboBox_Updatefile->addItem(path);
    }
    // How often the decoder saw a request, by the simulator's key ("reboot").
    static int Calls(const char* device, const char* key)
    {
        const QJsonArray devices = Site().Simulator().Status().value("devices").toArray();
        for (const QJsonValue& entry : devices) {
            const QJsonObject status = entry.toObject();
            if (status.value("name").toString() == QLatin1String(device))
                return status.value("calls").toObject().value(QLatin1String(key)).toInt(0);
        }
        // An unknown decoder or key also counts as 0, so a mistyped key looks just like a request
        // that was never sent.
        return 0;
    }
    // The newest event row once there are more than before; empty when none came.
    std::string LastEvent(int before)
    {
        // The count in before has to be taken ahead of the action under test. With 4 rows before,
        // a fifth must appear, and the first text in the list is the newest.
        const QStringList events = EventTexts(before + 1);
        return events.size() > before ? events.first().toStdString() : std::string();
    }

    CHandle<CDecoder> m_hDecoder;
    const char* m_device = "";
    QTemporaryDir m_folder;
    int m_files = 0;
};

// What each ending state of an upgrade tells the operator.
TEST_F(DecoderUpkeepTest, AnUpgradeEndsWithWhatTheDecoderFoundInTheFile)
{
    std::unique_ptr<CDecoderConfig> pDialog = Open("DEC-28", "Wall");
    ASSERT_NE(pDialog, nullptr);
    CDecoderConfigUi& ui = pDialog->Form();
    CDeviceUpkeep& upkeep = pDialog->Upkeep();
    struct Case {
        QByteArray file;
        int state;
        const char* event; // nullptr: none
    };
    // The first file lacks the magic bytes and ends as failed. The second has them but carries
    // language 7, which the decoder rejects. The third carries language 0 and succeeds.
    const Case cases[] = {
        {QByteArray(4096, 'x'), DLK_UPGRADE_FAILED, "Wall Upgrade failed!"},
        {OwnFirmware(7), DLK_UPGRADE_LANGUAGE,
         "Wall Document language upgrade version does not match."},
        {OwnFirmware(0), DLK_UPGRADE_SUCCESS, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        QStringList questions;
        CModalDriver driver(Answer(false, &questions));
        // A value outside the states a signal can bring, so it means "not ended yet". -1 would not
        // do, as it stands for a state that could not be read.
        int ended = -100;
        const auto connection = QObject::connect(&upkeep, &CDeviceUpkeep::SignalUpgradeEnded,
                                                 [&ended](int state) { ended = state; });
        const int before = m_pEvents->rowCount();
        Choose(ui, Firmware(c.file));
        ui.m_ppushButton_Update->click();
        // The start runs in the background, so the click returns before there is a handle. A
        // handle of 0 or more means that the upgrade is running.
        ASSERT_TRUE(WaitUntil([&] { return upkeep.UpgradeHandle() >= 0; }, 10000));
        // Nothing else reaches the decoder from the dialog meanwhile.
        for (QWidget* pLocked : {static_cast<QWidget*>(ui.m_pListWidget),
                                 static_cast<QWidget*>(ui.m_pSaveBtn),
                                 static_cast<QWidget*>(ui.m_pRebootBtn),
                                 static_cast<QWidget*>(ui.m_pcomboBox_bps),
                                 static_cast<QWidget*>(ui.m_ppushButton_Update)})
            EXPECT_FALSE(pLocked->isEnabled()) << pLocked->objectName().toStdString();
        // Copied while the upgrade runs, because the dialog resets its own handle to -1 at the end
        // and the library is asked about this one afterwards.
        const int handle = upkeep.UpgradeHandle();
        ASSERT_TRUE(WaitUntil([&] { return ended != -100; }, 20000));
        // The slot writes to a variable of this loop round, so it must not stay connected into the
        // next one.
        QObject::disconnect(connection);
        EXPECT_EQ(ended, c.state);
        EXPECT_EQ(upkeep.UpgradeHandle(), -1);
        EXPECT_TRUE(ui.m_pListWidget->isEnabled());
        EXPECT_TRUE(ui.m_ppushButton_Update->isEnabled());
        EXPECT_FALSE(upkeep.UpgradeTimer()->isActive());
        // The library's handle is closed.
        EXPECT_TRUE(WaitUntil([&] { return DLK_GetUpgradeState(handle) == -1; }, 5000));
        if (c.event != nullptr) {
            EXPECT_EQ(LastEvent(before), c.event);
            EXPECT_TRUE(questions.isEmpty());
        } else {
            // Success: the bar is full and the reboot, refused, is not sent.
            EXPECT_EQ(ui.m_pprogressBar_Update->value(), 100);
            // The whole list is compared, which also shows that the question came exactly once.
            EXPECT_EQ(questions, QStringList{"Upgrade is successful. This will take effect after "
                                             "rebooting device, reboot now?"});
            EXPECT_EQ(Calls(m_device, "reboot"), 0);
        }
    }
}

// States the simulated decoder never reports: 0 and 6 end the upgrade without a word, a
// state that cannot be read ends it as failed.
TEST(DecoderUpkeepStates, UnknownStatesEndSilently)
{
    struct Case {
        int state;
        bool ends;
        const char* failure;
    };
    // State 2 is the one that keeps the upgrade going. States -1 and 4 both end it as failed but
    // with different texts, while 0 and 6 end it with an empty text and still do not count as a
    // success.
    for (const Case& c : {Case{0, true, ""}, Case{6, true, ""}, Case{2, false, ""},
                          Case{-1, true, "Decoder upgrade failed!"},
                          Case{4, true, "Receive data from the device failure or other unknown "
                                        "errors."}}) {
        // The mapping takes just a state and the set of texts, so it can be tested without a
        // dialog or a decoder.
        const CDeviceUpkeep::StateOutcome outcome =
            CDeviceUpkeep::OutcomeOf(c.state, CDecoderConfig::UpkeepTexts());
        EXPECT_EQ(outcome.ends, c.ends) << c.state;
        EXPECT_FALSE(outcome.succeeded) << c.state;
        EXPECT_EQ(outcome.failure.toStdString(), c.failure) << c.state;
    }
}

TEST_F(DecoderUpkeepTest, ARefusedStartSaysWhyAndLocksNothing)
{
    std::unique_ptr<CDecoderConfig> pDialog = Open("DEC-28", "Wall");
    ASSERT_NE(pDialog, nullptr);
    CDecoderConfigUi& ui = pDialog->Form();
    CModalDriver driver;
    // The file itself is acceptable, so each refusal below comes from the fault that was set and
    // not from the content.
    Choose(ui, Firmware(OwnFirmware(0)));
    // Errors 13 and 2 share the privilege text, and 23 falls through to the general failure.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {13, "Wall No privilege to upgrade decoder."},
        {2, "Wall No privilege to upgrade decoder."},
        {23, "Wall Decoder upgrade failed!"},
    };
    for (const auto& [error, text] : cases) {
        // The fault applies to one request, so each round needs its own and none is left for the
        // next.
        ASSERT_TRUE(Site().Simulator().SetFault("DEC-28", "upgrade", error, 1));
        const int before = m_pEvents->rowCount();
        ui.m_ppushButton_Update->click();
        EXPECT_EQ(LastEvent(before), text);
        Settle(pDialog.get());
        EXPECT_EQ(pDialog->Upkeep().UpgradeHandle(), -1);
        // The timer is still null, which shows that it is created only once a start has succeeded.
        EXPECT_EQ(pDialog->Upkeep().UpgradeTimer(), nullptr);
        EXPECT_TRUE(ui.m_ppushButton_Update->isEnabled());
        EXPECT_TRUE(ui.m_pListWidget->isEnabled());
    }
    // A path the library could only take cut short is not sent at all.
    Choose(ui, "/tmp/" + QString(600, 'p') + ".dav");
    // The chosen path has 5 + 600 + 4 = 609 characters. No fault is set now and no such file was
    // made, so the refusal has to come from the length check.
    const int before = m_pEvents->rowCount();
    ui.m_ppushButton_Update->click();
    EXPECT_EQ(LastEvent(before), "Wall Decoder upgrade failed! The file path is too long.");
    EXPECT_FALSE(pDialog->Upkeep().IsUpgrading());
}

TEST_F(DecoderUpkeepTest, ClosingTheDialogMidUpgradeClosesTheHandle)
{
    std::unique_ptr<CDecoderConfig> pDialog = Open("DEC-28", "Wall");
    ASSERT_NE(pDialog, nullptr);
    Choose(pDialog->Form(), Firmware(OwnFirmware(0)));
    pDialog->Form().m_ppushButton_Update->click();
    ASSERT_TRUE(WaitUntil([&] { return pDialog->Upkeep().UpgradeHandle() >= 0; }, 10000));
    const int handle = pDialog->Upkeep().UpgradeHandle();
    // Shows that the library still knows the handle. Without this, the -1 after the dialog is gone
    // would not prove that closing released it.
    EXPECT_NE(DLK_GetUpgradeState(handle), -1);
    pDialog.reset();
    // Polled rather than checked once, since the handle may be closed in the background after the
    // dialog has been destroyed.
    EXPECT_TRUE(WaitUntil([&] { return DLK_GetUpgradeState(handle) == -1; }, 5000));
}

// The window keeps painting while the decoder holds the upgrade's start and its polls.
TEST_F(DecoderUpkeepTest, AStalledDecoderKeepsTheDialogPainting)
{
    std::unique_ptr<CDecoderConfig> pDialog = Open("DEC-28", "Wall");
    ASSERT_NE(pDialog, nullptr);
    CDeviceUpkeep& upkeep = pDialog->Upkeep();
    Choose(pDialog->Form(), Firmware(OwnFirmware(0)));
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-28", "upgrade", true));
    CEventLoopGapProbe probe;
    // A false result is the expected one: no handle may turn up within the 400 while the start is
    // held.
    EXPECT_FALSE(probe.Run([&] { pDialog->Form().m_ppushButton_Update->click(); },
                           [&] { return upkeep.UpgradeHandle() >= 0; }, 400));
    EXPECT_LOOP_KEPT_TURNING(probe);
    Site().Simulator().SetCommandStalled("DEC-28", "upgrade", false);
    ASSERT_TRUE(WaitUntil([&] { return upkeep.UpgradeHandle() >= 0; }, 10000));
    // Its polls held too: the page still paints between the ticks.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-28", "upgrade", true));
    // The second probe has nothing to start, as the upgrade already runs. It watches the event
    // loop for 2500 while the polls go unanswered, and the upgrade must not have ended by then.
    CEventLoopGapProbe polls;
    EXPECT_FALSE(polls.Run([] {}, [&] { return upkeep.UpgradeHandle() < 0; }, 2500));
    EXPECT_LOOP_KEPT_TURNING(polls);
    Site().Simulator().SetCommandStalled("DEC-28", "upgrade", false);
    // The upgrade succeeds after the release and asks about a reboot. The driver has to be there
    // to decline it, or the open box would hold up the end.
    CModalDriver driver(Answer(false));
    EXPECT_TRUE(WaitUntil([&] { return upkeep.UpgradeHandle() < 0; }, 20000));
}

TEST_F(DecoderUpkeepTest, RebootAndResetReportTheDecodersAnswer)
{
    std::unique_ptr<CDecoderConfig> pDialog = Open("DEC-28", "Wall");
    ASSERT_NE(pDialog, nullptr);
    CDecoderConfigUi& ui = pDialog->Form();
    CDeviceUpkeep& upkeep = pDialog->Upkeep();
    // Clicks a button and waits for the end of the action, whatever its result. The connection is
    // cut before returning, because its slot refers to a local counter.
    const auto run = [&](QPushButton* pButton) {
        int ended = 0;
        const auto connection = QObject::connect(&upkeep, &CDeviceUpkeep::SignalActionEnded,
                                                 [&ended] { ++ended; });
        pButton->click();
        EXPECT_TRUE(WaitUntil([&] { return ended > 0; }, 10000));
        Settle(pDialog.get());
        QObject::disconnect(connection);
    };
    struct Case {
        const char* key;
        std::uint32_t error;
        QPushButton* pButton;
        const char* event;
    };
    // A missing privilege is tested with error 2 for the reboot and 13 for the reset. Error 23
    // stands for the other failures, and each button has its own general text for it.
    const Case refusals[] = {
        {"reboot", 2, ui.m_pRebootBtn, "Wall No reboot decoder privilege."},
        {"reboot", 23, ui.m_pRebootBtn, "Wall Reboot failed!"},
        {"restore", 13, ui.m_pDefaultBtn, "Wall No privilege to resume factory settings."},
        {"restore", 23, ui.m_pDefaultBtn, "Wall Resume factory default failed!"},
    };
    {
        // The inner scope removes this driver before the next block installs one that answers no.
        CModalDriver driver(Answer(true));
        for (const Case& c : refusals) {
            SCOPED_TRACE(c.event);
            ASSERT_TRUE(Site().Simulator().SetFault("DEC-28", c.key, c.error, 1));
            const int before = m_pEvents->rowCount();
            run(c.pButton);
            EXPECT_EQ(LastEvent(before), c.event);
        }
        // The reboot after a restore names its own refusal.
        ASSERT_TRUE(Site().Simulator().SetFault("DEC-28", "reboot", 2, 1));
        const int before = m_pEvents->rowCount();
        // Clicked directly instead of through run. The reset itself succeeds here, and it is the
        // reboot sent after it that meets the fault.
        ui.m_pDefaultBtn->click();
        // The reboot button words the same error 2 differently, so this text shows that the
        // refusal belongs to the reboot that follows a reset.
        EXPECT_EQ(LastEvent(before), "Wall No privilege to reboot decoder.");
        Settle(pDialog.get());
    }
    // Not confirmed: nothing is sent.
    {
        CModalDriver driver(Answer(false));
        const int reboots = Calls("DEC-28", "reboot");
        ui.m_pRebootBtn->click();
        Settle(pDialog.get());
        EXPECT_EQ(Calls("DEC-28", "reboot"), reboots);
    }
    QStringList questions;
    CModalDriver driver(Answer(true, &questions));
    // Clears earlier notices, so the success text awaited below must come from this reboot.
    HideNotices();
    run(ui.m_pRebootBtn);
    EXPECT_TRUE(WaitUntil([] { return NoticeText() == "Reboot successful."; }, 5000));
    EXPECT_EQ(questions, QStringList{"Are you sure you want to reboot decoder?"});
    // A decoder that took the reboot goes down for a moment: the suite's next test finds it up.
    const auto online = [this] {
        for (const QJsonValue& entry : Site().Simulator().Status().value("devices").toArray()) {
            if (entry.toObject().value("name").toString() == QLatin1String("DEC-28"))
                return entry.toObject().value("online").toBool();
        }
        // A decoder missing from the status counts as offline.
        return false;
    };
    // The result is left unchecked on purpose of timing: this wait only gives the decoder time to
    // go down, so that the next one does not succeed on the state before the reboot.
    WaitUntil([&] { return !online(); }, 3000);
    EXPECT_TRUE(WaitUntil(online, 10000));
}

// An upgrade, a factory reset or a reboot the decoder holds, cancelled on its busy view: the
// dialog says it may still take effect (no failure), and nothing of it follows once the
// decoder answers: no progress polls, no reboot after the reset.
TEST_F(DecoderUpkeepTest, ACancelledUpkeepMayStillTakeEffectAndNothingFollowsIt)
{
    std::unique_ptr<CDecoderConfig> pDialog = Open("DEC-28", "Wall");
    ASSERT_NE(pDialog, nullptr);
    CDecoderConfigUi& ui = pDialog->Form();
    Choose(ui, Firmware(OwnFirmware(0)));
    struct Case
    {
        const char* key;
        QPushButton* pButton;
    };
    // The reboot last: the decoder restarts once it takes it.
    const Case cases[] = {{"upgrade", ui.m_ppushButton_Update},
                          {"restore", ui.m_pDefaultBtn},
                          {"reboot", ui.m_pRebootBtn}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The count under the "held:" prefix rises when the decoder holds a request back, for
        // example "held:restore". The plain key counts the requests themselves, and both are noted
        // before the click.
        const int held = Calls("DEC-28", (std::string("held:") + c.key).c_str());
        const int sent = Calls("DEC-28", c.key);
        const int reboots = Calls("DEC-28", "reboot");
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-28", c.key, true));
        const int before = m_pEvents->rowCount();
        {
            // This driver only has to confirm the action's own question. It is gone before the
            // cancel, and a fresh one takes over for the time after it.
            CModalDriver driver(Answer(true));
            c.pButton->click();
            // The cancel must hit a request that the decoder already has. One cancelled earlier
            // might never have been sent, and then the text about a late effect would not fit.
            ASSERT_TRUE(WaitUntil(
                [&] { return Calls("DEC-28", (std::string("held:") + c.key).c_str()) > held; },
                10000));
        }
        ASSERT_NE(pDialog->Calls().Running(), nullptr);
        pDialog->Calls().Running()->Cancel();
        EXPECT_EQ(LastEvent(before),
                  "Wall Cancelled before the device answered. The change may still take effect.");
        // Questions after the held one would be answered yes: none may come.
        CModalDriver driver(Answer(true));
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-28", c.key, false));
        // Cancelling frees the dialog, but the call itself stays with the runner until the decoder
        // answers. Only when none is pending could a follow-up have been triggered, so the
        // counters are read after that.
        ASSERT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; },
                              20000));
        Settle(pDialog.get());
        // Progress polls use the same key as the upgrade's start, so exactly one more request
        // means that no poll followed.
        EXPECT_EQ(Calls("DEC-28", c.key), sent + 1) << "more of it reached the decoder";
        // For the reset this shows that its usual reboot was not sent. The reboot case is left out
        // because its own request raises this counter.
        if (std::string(c.key) != "reboot")
            EXPECT_EQ(Calls("DEC-28", "reboot"), reboots);
        EXPECT_FALSE(pDialog->Upkeep().IsUpgrading());
        EXPECT_TRUE(ui.m_ppushButton_Update->isEnabled());
    }
    const auto online = [] {
        for (const QJsonValue& entry : Site().Simulator().Status().value("devices").toArray()) {
            if (entry.toObject().value("name").toString() == QLatin1String("DEC-28"))
                return entry.toObject().value("online").toBool();
        }
        return false;
    };
    WaitUntil([&] { return !online(); }, 3000);
    EXPECT_TRUE(WaitUntil(online, 10000));
}

// The window keeps painting while the decoder holds a reboot.
TEST_F(DecoderUpkeepTest, AStalledRebootKeepsTheDialogPainting)
{
    std::unique_ptr<CDecoderConfig> pDialog = Open("DEC-28", "Wall");
    ASSERT_NE(pDialog, nullptr);
    // Confirms the reboot. Without the yes nothing would be sent and there would be no held
    // request to observe.
    CModalDriver driver(Answer(true));
    ASSERT_TRUE(Site().Simulator().SetStalled("DEC-28", true));
    bool ended = false;
    QObject::connect(&pDialog->Upkeep(), &CDeviceUpkeep::SignalActionEnded,
                     [&ended] { ended = true; });
    CEventLoopGapProbe probe;
    // The action must still be open after 500, as the decoder answers nothing until it is released
    // below.
    EXPECT_FALSE(probe.Run([&] { pDialog->Form().m_pRebootBtn->click(); },
                           [&] { return ended; }, 500));
    EXPECT_LOOP_KEPT_TURNING(probe);
    Site().Simulator().SetStalled("DEC-28", false);
    EXPECT_TRUE(WaitUntil([&] { return ended; }, 40000));
}

// ---- the device log ----

class DecoderLogSearchTest : public DecoderUpkeepTest
{
protected:
    // The base set-up comes first, because Open needs the running site. The log page is then
    // visited once, so its form is built and idle when a test starts. If an ASSERT fails here, the
    // test body is skipped.
    void SetUp() override
    {
        DecoderUpkeepTest::SetUp();
        m_pDialog = Open("DEC-201", "Hall");
        ASSERT_NE(m_pDialog, nullptr);
        CDecoderConfigUi& ui = m_pDialog->Form();
        ui.m_pListWidget->setCurrentRow(CDecoderConfigLogic::DECODER_PAGE_LOG);
        ASSERT_TRUE(WaitUntil([&] { return !m_pDialog->IsBusy(); }, 30000));
    }
    void TearDown() override
    {
        // The dialog goes before the base tear-down, which deletes the decoders and then the site
        // that the dialog still works with.
        m_pDialog.reset();
        DecoderUpkeepTest::TearDown();
    }
    CDecoderConfigUi& Ui() { return m_pDialog->Form(); }
    CRemoteLogPage& Search() { return m_pDialog->LogSearch(); }
    static void SelectData(QComboBox* pList, int value)
    {
        // Selects by the code stored with the entry, not by its text or position. An unknown code
        // gives index -1, which leaves the list without a selection.
        pList->setCurrentIndex(pList->findData(value));
    }
    // Searches and waits until the rows are in and the progress view has gone.
    void SearchToTheEnd()
    {
        Ui().m_pLogSearchBtn->click();
        ASSERT_TRUE(WaitUntil([&] { return !Search().IsSearching(); }, 30000));
        // Runs what is still queued after the search has ended, so the rows and the removal of the
        // progress view are in place when the test looks.
        QCoreApplication::processEvents();
    }
    int Rows() { return Ui().m_pLogTreeView->RowCount(); }
    QString Cell(int row, int column)
    {
        return Ui().m_pLogTreeView->model()->index(row, column).data().toString();
    }

    std::unique_ptr<CDecoderConfig> m_pDialog;
};

TEST_F(DecoderLogSearchTest, TheFiltersFollowTheModeAndTheDecodersType)
{
    // Type 201 keeps no alarm or information entries.
    QStringList majors;
    for (int i = 0; i < Ui().m_pMainTypecomboBox->count(); ++i)
        majors << Ui().m_pMainTypecomboBox->itemText(i);
    EXPECT_EQ(majors, (QStringList{"All", "Exception", "Operation"}));

    struct Case {
        int mode;
        bool types;
        bool times;
    };
    // Mode 0 comes again at the end to show that going back from mode 3 disables everything it had
    // enabled.
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true},
                          Case{3, true, true}, Case{0, false, false}}) {
        SelectData(Ui().m_pQueryModecomboBox, c.mode);
        EXPECT_EQ(Ui().m_pMainTypecomboBox->isEnabled(), c.types) << c.mode;
        EXPECT_EQ(Ui().m_pMinorTypecomboBox->isEnabled(), c.types) << c.mode;
        EXPECT_EQ(Ui().m_pLogStartDateTimeEdit->isEnabled(), c.times) << c.mode;
        EXPECT_EQ(Ui().m_pLogStopDateTimeEdit->isEnabled(), c.times) << c.mode;
    }

    // The minor lists, with their codes.
    SelectData(Ui().m_pMainTypecomboBox, 3);
    // Choosing a major type refills this list. The loop ended in mode 0, so the box is disabled at
    // this point, yet its entries still follow the major type.
    QComboBox* pMinors = Ui().m_pMinorTypecomboBox;
    EXPECT_EQ(pMinors->count(), 67);
    EXPECT_EQ(pMinors->itemData(pMinors->findText("Stop Start Recording")).toInt(), 115);
    EXPECT_EQ(pMinors->itemData(pMinors->findText("Local Login")).toInt(), 0x50);
    EXPECT_EQ(pMinors->itemData(pMinors->count() - 1).toInt(), 144);
    // Each pair is a major type and the size of its minor list. The 67 for type 3 matches the
    // count in the box above, and 5 is a type without a list.
    const std::pair<int, std::size_t> sizes[] = {{0, 1}, {1, 7}, {2, 12}, {3, 67}, {4, 10}, {5, 0}};
    for (const auto& [major, size] : sizes)
        EXPECT_EQ(CDecoderConfig::LogMinorTypes(major).size(), size) << major;
    EXPECT_EQ(CDecoderConfig::LogMinorTypes(4).back().first, 169);
}

// The Log page's texts, its lists' entries and every minor type are in the catalogue.
TEST_F(DecoderLogSearchTest, TheLogPageShowsOnlyCataloguedTexts)
{
    const QStringList contexts{"DecoderConfigLogPage", "CDecoderConfig", "CDecoderLogSearch"};
    EXPECT_EQ(UncataloguedTexts(Ui().page_9, contexts).join("; ").toStdString(), "");
    QStringList entries;
    // These entries are gathered by hand in addition to the widgets of the page. The box for the
    // minor types shows one major type at a time, so those texts are taken from the lists for 0 to
    // 4 instead.
    for (QComboBox* pList : {Ui().m_pQueryModecomboBox, Ui().m_pMainTypecomboBox}) {
        for (int i = 0; i < pList->count(); ++i)
            entries << pList->itemText(i);
    }
    for (int major = 0; major <= 4; ++major) {
        for (const auto& type : CDecoderConfig::LogMinorTypes(major))
            entries << type.second;
    }
    const QAbstractItemModel* pRows = Ui().m_pLogTreeView->model();
    for (int column = 0; column < pRows->columnCount(); ++column)
        entries << pRows->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(UncataloguedStrings(entries, contexts).join("; ").toStdString(), "");
}

TEST_F(DecoderLogSearchTest, TheDecodersLogIsListedInBatches)
{
    SearchToTheEnd();
    // An entry every ten minutes of the last day, oldest first, in batches of 50.
    ASSERT_GE(Rows(), 140);
    // One entry every ten minutes makes about 144 a day, and the limit of 140 allows for the
    // edges. That is more than two batches of 50, so the rows must have been joined from at least
    // three, with the numbering starting at 1.
    EXPECT_EQ(Cell(0, 0), "1");
    EXPECT_LE(Cell(0, 1), Cell(Rows() - 1, 1));
    QStringList descriptions;
    for (int row = 0; row < Rows(); ++row)
        descriptions << Cell(row, 8);
    EXPECT_TRUE(descriptions.join("|").contains(QRegularExpression(
        "Decoding started on decode channel [1-6]\\.")));
    // The channel number must have been filled into the description, with no placeholder left
    // over.
    EXPECT_FALSE(descriptions.join("|").contains("%d"));
    EXPECT_EQ(Search().ProgressView(), nullptr);

    // By type: only the decoder's remote logins.
    SelectData(Ui().m_pQueryModecomboBox, 1);
    SelectData(Ui().m_pMainTypecomboBox, 3);
    SelectData(Ui().m_pMinorTypecomboBox, 112);
    // Taken before the filtered search replaces the rows. The new count has to lie strictly
    // between 0 and this one, which rules out both an empty result and an ignored filter.
    const int all = Rows();
    SearchToTheEnd();
    ASSERT_GT(Rows(), 0);
    EXPECT_LT(Rows(), all);
    for (int row = 0; row < Rows(); ++row)
        ASSERT_EQ(Cell(row, 3), Cell(0, 3));
}

TEST_F(DecoderLogSearchTest, TheTimesAreCheckedOnlyWhenTheyFilter)
{
    CModalDriver driver;
    const QDateTime now = QDateTime::currentDateTime();
    Ui().m_pLogStartDateTimeEdit->setDateTime(now);
    // The stop lies one hour before the start, a range that is wrong in any mode that uses the
    // times.
    Ui().m_pLogStopDateTimeEdit->setDateTime(now.addSecs(-3600));
    // By time, start after stop: refused before the decoder is asked.
    SelectData(Ui().m_pQueryModecomboBox, 2);
    HideNotices();
    const int finds = Calls("DEC-201", "find");
    Ui().m_pLogSearchBtn->click();
    EXPECT_EQ(NoticeText(), "The start time should be earlier than end time.");
    // The counter is unchanged, so the check took place in the dialog.
    EXPECT_EQ(Calls("DEC-201", "find"), finds);
    // "All" passes the times unchecked.
    SelectData(Ui().m_pQueryModecomboBox, 0);
    // The reversed times are still in the fields here, and the search finds entries all the same.
    SearchToTheEnd();
    EXPECT_GT(Rows(), 0);
    // Equal times are a span of one second: nothing in it.
    SelectData(Ui().m_pQueryModecomboBox, 2);
    // Three days back lies outside the single day that the log covers, so the search is valid but
    // finds nothing.
    const QDateTime empty = now.addDays(-3);
    Ui().m_pLogStartDateTimeEdit->setDateTime(empty);
    Ui().m_pLogStopDateTimeEdit->setDateTime(empty);
    HideNotices();
    SearchToTheEnd();
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(WaitUntil([] { return NoticeText() == "No log found!"; }, 5000));
}

TEST_F(DecoderLogSearchTest, ARefusedSearchSaysWhy)
{
    CModalDriver driver;
    ASSERT_TRUE(Site().Simulator().SetFault("DEC-201", "find", 13, 1));
    Ui().m_pLogSearchBtn->click();
    // This refusal arrives as a modal box, whose text the driver records. The empty result further
    // down is shown as a notice instead.
    ASSERT_TRUE(WaitUntil([&] { return !driver.m_texts.isEmpty(); }, 10000));
    EXPECT_EQ(driver.m_texts.first(), "No query log privilege.");
    EXPECT_FALSE(Search().IsSearching());
    // Any other refusal searches on with what opened: here neither search did.
    ASSERT_TRUE(Site().Simulator().SetFault("DEC-201", "find", 23, 2));
    // The fault above covers two requests, because one search opens two finds. Both are refused
    // with an error that is not about privilege, so the search ends as an empty log.
    HideNotices();
    SearchToTheEnd();
    EXPECT_TRUE(WaitUntil([] { return NoticeText() == "No log found!"; }, 5000));
}

// One search at a time; cancel ends it and lets a new one start; closing the dialog does not
// wait for a decoder that holds the search up.
TEST_F(DecoderLogSearchTest, ASecondSearchWaitsAndCancelOrCloseEndsTheFirst)
{
    // Holds only the fetching of entries. The search can still open, which leaves its thread
    // running and waiting.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-201", "findnext", true));
    Ui().m_pLogSearchBtn->click();
    ASSERT_TRUE(WaitUntil([&] { return Search().SearchThread()->isRunning(); }, 10000));
    int refused = 0;
    QObject::connect(&Search(), &CRemoteLogPage::SignalSearchRefused, [&refused] { ++refused; });
    const int finds = Calls("DEC-201", "find");
    Ui().m_pLogSearchBtn->click();
    // The refusal is signalled within the click itself, so no wait is needed, and the unchanged
    // counter shows that no second search was opened.
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(Calls("DEC-201", "find"), finds);

    ASSERT_NE(Search().ProgressView(), nullptr);
    // Emitting the signal stands in for a click on the progress view's cancel button.
    emit Search().ProgressView()->SignalCancel();
    // The thread is inside the held request, so the decoder is released to let the cancelled
    // search come to its end.
    Site().Simulator().SetCommandStalled("DEC-201", "findnext", false);
    ASSERT_TRUE(WaitUntil([&] { return !Search().IsSearching(); }, 30000));
    SearchToTheEnd();
    EXPECT_GT(Rows(), 0);

    // Held again, and the dialog goes: its close does not wait for the decoder.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-201", "findnext", true));
    Ui().m_pLogSearchBtn->click();
    ASSERT_TRUE(WaitUntil([&] { return Search().SearchThread()->isRunning(); }, 10000));
    QElapsedTimer closing;
    closing.start();
    // The decoder is still holding the request while the dialog is destroyed. A destructor that
    // waited for the answer would not come back within the 3000 ms, as the release follows only
    // afterwards.
    m_pDialog.reset();
    EXPECT_LT(closing.elapsed(), 3000);
    Site().Simulator().SetCommandStalled("DEC-201", "findnext", false);
}

// The window keeps painting while the decoder holds the search's opening.
TEST_F(DecoderLogSearchTest, AStalledDecoderKeepsTheDialogPainting)
{
    CModalDriver driver;
    ASSERT_TRUE(Site().Simulator().SetStalled("DEC-201", true));
    CEventLoopGapProbe probe;
    // The search must still be under way after 500, since even its opening gets no answer from the
    // stalled decoder.
    EXPECT_FALSE(probe.Run([&] { Ui().m_pLogSearchBtn->click(); },
                           [&] { return !Search().IsSearching(); }, 500));
    EXPECT_LOOP_KEPT_TURNING(probe);
    Site().Simulator().SetStalled("DEC-201", false);
    EXPECT_TRUE(WaitUntil([&] { return !Search().IsSearching(); }, 40000));
}

} // namespace

namespace {

// A decoder that keeps answering "still searching" is given up on after the limit: a
// failure, not an empty log.
TEST_F(DecoderLogSearchTest, ASearchThatNeverEndsFails)
{
    // Shortens the limit to 300 ms, so the test does not have to sit through the usual one.
    Search().SearchThread()->SetSearchingLimitMs(300);
    // The count of -1 keeps this answer in force for every request until the faults are cleared
    // below.
    ASSERT_TRUE(Site().Simulator().SetFault("DEC-201", "findslow", 0, -1));
    HideNotices();
    SearchToTheEnd();
    Site().Simulator().ClearFaults("DEC-201");
    EXPECT_EQ(Rows(), 0);
    // Only the end is compared, because other text precedes it. The wording differs from "No log
    // found!", which is how an empty log is reported.
    EXPECT_TRUE(WaitUntil([] { return NoticeText().endsWith(" Log search failed!"); }, 5000))
        << NoticeText().toStdString();
    EXPECT_EQ(Search().ProgressView(), nullptr);
}

} // namespace
