/*
 * Drives the system settings dialog as an operator would: a test fills the form, calls save,
 * default, close or test mail, and then compares the notice, the values in memory, the database
 * rows and the operation log. The fixture starts the modules behind the dialog, which are shared
 * singletons, and stops them again after each test. It also replaces some of the dialog's services
 * with callbacks that record their calls. Work that a save hands to the thread pool is waited for
 * before its effect is checked. The mail tests talk to a loopback server, and a timer answers the
 * modal questions that would otherwise block the test.
 */
#include "../../module/InfoMgr/DeviceMgr/ResourceFixture.h"

#include "support/DatabaseRefusal.h"
#include "support/EventLoopGapProbe.h"
#include "support/LoopbackSmtpServer.h"
#include "support/TestEnvironment.h"
#include "support/UiProbes.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Keyboard/KeyboardMgr.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/ComboBox/PathComboBox.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/RankButton.h"
#include "ui/Public/WarningDlg.h"
#include "ui/SystemOption/SystemOptionWidget.h"
#include "ui_SystemOptionWidget.h"

#include "module/InfoMgr/DataProcess/EmailDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemParamDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/SyncTimeMgr/SyncTimeMgr.h"

#include <devlink/Devlink.h>
#include <postwire/Postwire.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTranslator>

#include <fcntl.h>
#include <unistd.h>

using namespace Vantic;
using VanticTest::NoticeText;
using VanticTest::WaitUntil;

namespace {

// A page that follows display-scale changes the way the event search and playback do.
class CScalePage : public QObject
{
    Q_OBJECT
public:
    // Counts the calls, so a test can tell one notification from none or from several.
    int m_nCalls = 0;
public slots:
    void OnDisplayScaleChanged() { ++m_nCalls; }
};

class SystemOptionTest : public VanticTest::CResourceTest
{
protected:
    void SetUp() override
    {
        CResourceTest::SetUp();
        ASSERT_NE(m_ui.Get<CBusinessInterfaceMgr>(), nullptr);
        CSystemParamMgr::GetInstance()->Init();
        UserMgr()->Load();
        ASSERT_NE(UserMgr()->RegisterSuperUser("root", "rootpw"), nullptr);
        CUser* pOperator = UserMgr()->AddUser("oper", "operpw", USER_DATA::Operator);
        ASSERT_NE(pOperator, nullptr);
        // With this set alone the settings pages come up disabled while the test mail button stays
        // enabled, which ValuesOutsideTheChoicesShowNoItem relies on.
        ASSERT_TRUE(pOperator->SetPermissions({{200, {}}}));
        CLocalLogMgr::GetInstance()->Start();
        ASSERT_TRUE(m_dir.isValid());
        // Starts from the services of the real context; the three assigned below are replaced and
        // the rest stay as they are.
        m_services = tagSystemOptionServices::FromContext(m_ui);
        // Notes the port and still opens the real keyboard, so a test can check both the calls
        // made and their effect.
        m_services.openKeyboard = [this](int port) {
            m_keyboardPorts << port;
            return m_ui.Keyboard()->OpenComKeyboard(port);
        };
        m_services.applyDisplayScale = [this] { ++m_nLiveViewScales; };
        // Offers m_openPage as the one page to notify. A page that is not in this list must not
        // hear of a scale change.
        m_services.displayScalePages = [this] {
            QList<QPointer<QObject>> pages;
            pages.append(&m_openPage);
            return pages;
        };
        // StartTlsOptions() sets a trusted certificate for the whole mail library, so each test
        // begins by clearing what an earlier one left.
        PW_SetTrustedCertificates(nullptr);
    }
    void TearDown() override
    {
        // The dialog goes first, while the modules and services it works with are still there.
        m_pDialog.reset();
        VanticTest::HideNotices();
        // A start of the time sync still on the pool would otherwise outlive the stop.
        CDeviceCallRunner::Instance().Pool().waitForDone(15000);
        m_ui.Keyboard()->CloseComKeyboard();
        CSyncTimeMgr::GetInstance()->StopThread();
        CLocalLogMgr::GetInstance()->Stop();
        CSystemParamMgr::GetInstance()->Fini();
        // The base class was set up first and is torn down last, after everything that was started
        // on top of it.
        CResourceTest::TearDown();
    }

    void Open()
    {
        // The dialog reads the settings and the user's rights as it is built, so whatever a test
        // wants to see in it has to be in place before this call. When a dialog is already open,
        // the new one is built before the old one is destroyed.
        m_pDialog = std::make_unique<CSystemOptionWidget>(m_services, nullptr);
        // Points into the dialog and is good until the next Open() or reset of m_pDialog.
        m_pForm = m_pDialog->Form();
    }
    static CSystemParam* Params() { return CSystemParamMgr::GetInstance()->GetSystemParam(); }
    static CEmailParam* Email() { return CSystemParamMgr::GetInstance()->GetEmailParam(); }
    static int LoggedSettings()
    {
        // Goes through the written log and counts the entries of the type that a settings save or
        // restore leaves. The tests compare the total, so one save and one restore give 2.
        int count = 0;
        for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows())
            count += row.LogType == 1800 ? 1 : 0;
        return count;
    }
    // Answers every question box with result until stopped; notes their texts.
    void AnswerQuestions(int result)
    {
        // Drops the answer of an earlier call. Otherwise both handlers would run on each tick, and
        // the older result could close the box first.
        m_answer.disconnect();
        QObject::connect(&m_answer, &QTimer::timeout, [this, result] {
            // The timer fires inside the event loop of the open box, which is how the question
            // gets answered while the caller is still blocked in it. Ticks without a question box
            // do nothing.
            if (auto* pBox = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget())) {
                m_questions << pBox->GetText();
                pBox->done(result);
            }
        });
        m_answer.start(10);
    }
    // The loopback mail server's STARTTLS options, its certificate trusted by the mail
    // library; no certificate path when none could be made.
    VanticTest::CLoopbackSmtpServer::tagOptions StartTlsOptions()
    {
        VanticTest::CLoopbackSmtpServer::tagOptions options;
        const QString certificate = m_dir.filePath("cert.pem");
        const QString key = m_dir.filePath("key.pem");
        // Returns the default options on failure. Callers test certificatePath for emptiness
        // before they start a server.
        if (!VanticTest::MakeLoopbackCertificate(certificate, key))
            return options;
        // The certificate is made by the test itself, so the mail library would have no reason to
        // accept it without this.
        PW_SetTrustedCertificates(certificate.toUtf8().constData());
        options.certificatePath = certificate;
        options.keyPath = key;
        options.tls = VanticTest::CLoopbackSmtpServer::TlsStart;
        return options;
    }
    void FillMail(quint16 port, bool ssl)
    {
        // Fills in a complete set that passes the dialog's checks. Tests that need a bad value
        // call this first and then overwrite one field, and tests of a refused login change the
        // password on the server's side.
        m_pForm->m_pEditSmtpServer->setText("127.0.0.1");
        m_pForm->m_pEditSmtpPort->setText(QString::number(port));
        m_pForm->m_pEditUserName->setText("mailer");
        m_pForm->m_pEditPassword->setText("s3cret");
        m_pForm->m_pEditEmailFrom->setText("client@site.test");
        m_pForm->m_pEditEmailTo->setText("guard@site.test");
        m_pForm->m_pSslCbox->setChecked(ssl);
    }

    CUiContext m_ui{m_context.Context()}; // after the module context, so it goes first
    tagSystemOptionServices m_services;
    std::unique_ptr<CSystemOptionWidget> m_pDialog;
    Ui::CSystemOptionWidget* m_pForm = nullptr;
    QList<int> m_keyboardPorts;
    int m_nLiveViewScales = 0;
    CScalePage m_openPage;
    QTimer m_answer;
    // Grows with each answered question until a test clears it, so its size is the number of boxes
    // shown since then.
    QStringList m_questions;
    QTemporaryDir m_dir;
};

} // namespace

TEST(SystemOptionMappings, RanksDaysAndPortsConvert)
{
    // Starts at a value the mapping does not produce here, so a call that leaves the argument
    // unwritten would show.
    uint rank = 9;
    // Performance counts from 0 and rank runs the other way: the rank is 3 minus the performance,
    // so 0 gives 3 and 2 gives 1.
    EXPECT_TRUE(PerformanceToRank(rank, 0));
    EXPECT_EQ(rank, 3u);
    EXPECT_TRUE(PerformanceToRank(rank, 2));
    EXPECT_EQ(rank, 1u);
    // A performance of 3 is out of range. The call returns false and the rank keeps the 1 from the
    // call before.
    EXPECT_FALSE(PerformanceToRank(rank, 3));
    EXPECT_EQ(rank, 1u);
    int value = 9;
    EXPECT_TRUE(RankToPerformance(value, 2));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(RankToPerformance(value, 0));
    EXPECT_EQ(IndexToRetentionDays(1), 15);
    EXPECT_EQ(IndexToRetentionDays(3), 0);
    // Spaces around the number are dropped. Text that is empty or above 65535 gives 0, so 70000 is
    // not cut down to 16 bits, which would have made it port 4464.
    EXPECT_EQ(CSystemOptionLogic::StoredPort(" 25 "), 25);
    EXPECT_EQ(CSystemOptionLogic::StoredPort("70000"), 0);
    EXPECT_EQ(CSystemOptionLogic::StoredPort(""), 0);
}

TEST_F(SystemOptionTest, EverySettingGoesToItsRowAndComesBack)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    Open();
    // Looks the entry up by its stored value, 120 seconds, rather than by position. The same entry
    // is shown as "2m" further down.
    m_pForm->m_pCmbTvwallCycleTime->setCurrentIndex(m_pForm->m_pCmbTvwallCycleTime->findData(120));
    m_pForm->m_pCmbLogRemainTime->setCurrentIndex(1);
    m_pForm->m_pCmbInstantPlaybackTime->setCurrentIndex(2);
    // Rank 1 is stored as performance 2, as the row check below expects.
    m_pForm->m_pRankBtnPlayPerformance->SetRank(1);
    m_pForm->m_pChkEnableToolbar->setChecked(true);
    m_pForm->m_pChkResumePreview->setChecked(true);
    m_pForm->m_pEditSyncTime->setTime(QTime(3, 4, 5));
    // The file is not created, so the path alone is what gets stored and read back.
    const QString sound = m_dir.filePath("motion.wav");
    m_pForm->m_pCmbMotionSound->addItem(sound);
    m_pForm->m_pCmbMotionSound->setCurrentText(sound);
    m_pForm->m_pCmbConfigFileSavePath->addItem(m_dir.path());
    m_pForm->m_pCmbConfigFileSavePath->setCurrentText(m_dir.path());
    FillMail(2525, true);
    // A space and a double quote have to reach the database and return unchanged.
    m_pForm->m_pEditPassword->setText("pa ss\"word");
    EXPECT_TRUE(m_pDialog->IsParamModified());
    m_pDialog->OnSave();
    EXPECT_EQ(NoticeText(), "Save successful.The CPU performance modified, please replay the videos.");
    EXPECT_FALSE(m_pDialog->IsParamModified());
    EXPECT_EQ(LoggedSettings(), 1);

    SYSTEM_PARAM_DATA row;
    // Reads the row itself, not the values held in memory, so the save must have reached the
    // database.
    ASSERT_TRUE(CSystemParamDataProcess::Select(row, SYSTEM_PARAM_DATA::User));
    EXPECT_EQ(row.TVWallCycleTime, 120);
    EXPECT_EQ(row.LogRetentionTime, 15);
    EXPECT_EQ(row.InstantPlaybackTime, 600);
    EXPECT_EQ(row.PlayPerformance, 2);
    EXPECT_TRUE(row.IsEnableToolBar);
    EXPECT_TRUE(row.IsResumePreview);
    // The sync time is stored only with automatic synchronisation on.
    EXPECT_STRNE(row.SyncTime, "03:04:05");
    EXPECT_EQ(QString::fromUtf8(row.MotionSoundFile), sound);
    EXPECT_EQ(QString::fromUtf8(row.DeviceConfigFile), m_dir.path());
    tagEmailData mail;
    ASSERT_TRUE(CEmailDataProcess::Select(mail));
    EXPECT_STREQ(mail.SMTPAddr, "127.0.0.1");
    EXPECT_EQ(mail.SMTPPort, 2525);
    EXPECT_STREQ(mail.SMTPPwd, "pa ss\"word");
    EXPECT_TRUE(mail.IsSSL);

    // The next start reads the same back into the dialog.
    m_pDialog.reset();
    // Restarting the parameter manager stands for the next start of the client: the new dialog is
    // filled from what was stored.
    CSystemParamMgr::GetInstance()->Fini();
    CSystemParamMgr::GetInstance()->Init();
    Open();
    EXPECT_EQ(m_pForm->m_pCmbTvwallCycleTime->currentText(), "2m");
    EXPECT_EQ(m_pForm->m_pCmbLogRemainTime->currentText(), "Hafe A Month");
    EXPECT_EQ(m_pForm->m_pRankBtnPlayPerformance->GetRank(), 1u);
    EXPECT_EQ(m_pForm->m_pEditPassword->text(), "pa ss\"word");
    EXPECT_EQ(m_pForm->m_pEditSmtpPort->text(), "2525");
    // Filling the form from the stored values must not count as a change, or closing an untouched
    // dialog would ask to save.
    EXPECT_FALSE(m_pDialog->IsParamModified());

    // Nothing changed: the notice alone, no log entry.
    m_pDialog->OnSave();
    EXPECT_EQ(NoticeText(), "Save successful.");
    EXPECT_EQ(LoggedSettings(), 1);
}

// A save or a restore that the database refused says so and leaves no entry in the
// operation log; the next save that goes through is logged.
TEST_F(SystemOptionTest, ARefusedSaveIsNotLogged)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    Open();
    // This first save succeeds and fills both tables, so the restore further down has stored
    // values to take back. It is also the one log entry that the counts below start from.
    m_pForm->m_pCmbLogRemainTime->setCurrentIndex(1);
    FillMail(2526, false);
    m_pDialog->OnSave();
    ASSERT_EQ(LoggedSettings(), 1);
    {
        VanticTest::CErrorTaker errors;
        // All three statements are refused, so it does not matter whether a save inserts or
        // updates, or whether the restore deletes.
        const QStringList changes = {"INSERT", "UPDATE", "DELETE"};
        VanticTest::CTableRefusal params("TCfg_SystemParam", changes);
        VanticTest::CTableRefusal mail("TCfg_Email", changes);
        // Without both refusals in place the saves below would succeed and the test would prove
        // nothing.
        ASSERT_TRUE(params.IsInstalled() && mail.IsInstalled());
        m_pForm->m_pCmbLogRemainTime->setCurrentIndex(2);
        FillMail(2525, false);
        // Takes away the notice of the successful save, so the next text read belongs to the
        // refused one.
        VanticTest::HideNotices();
        m_pDialog->OnSave();
        EXPECT_EQ(NoticeText(), "Save failed!");
        EXPECT_EQ(LoggedSettings(), 1);
        VanticTest::HideNotices();
        m_pDialog->OnDefault();
        EXPECT_EQ(NoticeText(), "Save failed!");
        EXPECT_EQ(LoggedSettings(), 1);
    }
    // The refusals ended with the block. Index 3 differs from the stored index 1 and from the
    // refused index 2, so there is a change to save whichever of them the program still holds.
    m_pForm->m_pCmbLogRemainTime->setCurrentIndex(3);
    VanticTest::HideNotices();
    m_pDialog->OnSave();
    // Compares the beginning alone, since a save may add sentences about what was modified.
    EXPECT_TRUE(NoticeText().startsWith("Save successful.")) << NoticeText().toStdString();
    EXPECT_EQ(LoggedSettings(), 2);
}

TEST_F(SystemOptionTest, ValuesOutsideTheChoicesShowNoItem)
{
    // Neither value is among the choices. Both are set before Open(), because the dialog picks its
    // items while it is being built, and -1 stands for no selection.
    Params()->SetTVWallCycleTime(45);
    Params()->SetLogRetentionTime(9);
    Open();
    EXPECT_EQ(m_pForm->m_pCmbTvwallCycleTime->currentIndex(), -1);
    EXPECT_EQ(m_pForm->m_pCmbLogRemainTime->currentIndex(), -1);
    // Without the right to change settings every page is disabled; the test mail keeps its own right.
    ASSERT_TRUE(UserMgr()->Login("oper", "operpw"));
    // Opened again so that the form is built with the operator's rights.
    Open();
    EXPECT_FALSE(m_pForm->m_pSaveBtn->isEnabled());
    EXPECT_FALSE(m_pForm->page->isEnabled());
    // Index 3 is the mail page. In Qt a child of a disabled widget is disabled too, so the test
    // mail button can stay usable only if the page around it is not disabled as a whole.
    m_pDialog->OnShowSystemOption(3);
    EXPECT_FALSE(m_pForm->m_pEditSmtpServer->isEnabled());
    EXPECT_TRUE(m_pForm->pTestEmailBtn->isEnabled());
}

TEST_F(SystemOptionTest, TheSettingsReachTheDeviceLibraryTheKeyboardTheTimeSyncAndTheViews)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    // A pseudo-terminal stands in for the serial port. The slave side has to be granted and
    // unlocked before it can be opened.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    // Names the slave side as the device of port 2. It is set before the keyboard devices are
    // configured so that they can pick it up.
    qputenv("VANTIC_COM2", ptsname(master));
    ConfigureKeyboardDevices();
    Open();
    // Follows the same slot but is not in the list of pages, so its count has to stay 0.
    CScalePage laterPage;
    m_pForm->m_pRankBtnNetworkPerformance->SetRank(2);
    m_pForm->m_pRankBtnPlayPerformance->SetRank(2);
    m_pForm->m_pCmbCOMJoystick->setCurrentIndex(2);
    m_pForm->m_pChkAutoSyncTime->setChecked(true);
    m_pForm->m_pCmbDisplayScale->setCurrentIndex(2);
    m_pDialog->OnSave();
    EXPECT_EQ(NoticeText(), "Save successful.The CPU performance modified, please replay the "
                            "videos.The network performance modified, please re-preview.");
    // The save returns before the pool has set the connect time, so the value is polled. Network
    // rank 2 gives 15000, where rank 3 gives 3000.
    EXPECT_TRUE(WaitUntil([] { return DLK_GetConnectTime() == 15000; }));
    // No wait here: the keyboard is already open when OnSave() returns.
    EXPECT_TRUE(m_ui.Keyboard()->IsKeyboardOpen());
    EXPECT_EQ(m_ui.Keyboard()->GetKeyboardPort(), 2);
    EXPECT_TRUE(WaitUntil([] { return CSyncTimeMgr::GetInstance()->IsRunning(); }));
    EXPECT_EQ(m_nLiveViewScales, 1);
    EXPECT_EQ(m_openPage.m_nCalls, 1);
    EXPECT_EQ(laterPage.m_nCalls, 0);
    EXPECT_EQ(Params()->GetParamInfo()->DisplayScale, 2);

    // "NULL" closes the keyboard; auto sync off stops the thread; every save opens the port.
    m_pForm->m_pCmbCOMJoystick->setCurrentIndex(0);
    m_pForm->m_pChkAutoSyncTime->setChecked(false);
    m_pDialog->OnSave();
    EXPECT_FALSE(m_ui.Keyboard()->IsKeyboardOpen());
    EXPECT_TRUE(WaitUntil([] { return !CSyncTimeMgr::GetInstance()->IsRunning(); }));
    // Both saves called the service, the second with port 0, which closes the keyboard.
    EXPECT_EQ(m_keyboardPorts, QList<int>({2, 0}));
    // The second save left the display scale as it was, so the live view is not scaled again.
    EXPECT_EQ(m_nLiveViewScales, 1);
    // The second save has closed the keyboard, so nothing uses the slave side when the master
    // goes.
    close(master);
    qunsetenv("VANTIC_COM2");
}

TEST_F(SystemOptionTest, SavesInQuickSuccessionLeaveTheTimeSyncAndConnectTimeAsSavedLast)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    Open();
    // Each save hands its start or stop to the pool without waiting for the one before.
    for (int round = 0; round < 6; ++round) {
        // Even rounds ask for a start and rank 2, odd rounds for a stop and rank 1, so each round
        // reverses the one before and the loop ends with the sync off.
        m_pForm->m_pChkAutoSyncTime->setChecked(round % 2 == 0);
        m_pForm->m_pRankBtnNetworkPerformance->SetRank(round % 2 == 0 ? 2 : 1);
        m_pDialog->OnSave();
        VanticTest::HideNotices();
    }
    m_pForm->m_pChkAutoSyncTime->setChecked(true);
    m_pForm->m_pRankBtnNetworkPerformance->SetRank(2);
    m_pDialog->OnSave();
    m_pForm->m_pChkAutoSyncTime->setChecked(false);
    m_pForm->m_pRankBtnNetworkPerformance->SetRank(3);
    m_pDialog->OnSave();
    // Waits for the pool to run empty rather than for the expected state. Polling would be content
    // with a state that is right for a moment and then overturned by an older task finishing late.
    ASSERT_TRUE(CDeviceCallRunner::Instance().Pool().waitForDone(10000));
    EXPECT_FALSE(CSyncTimeMgr::GetInstance()->IsRunning());
    // Rank 3 was saved last. A task of an earlier save that ran after it would leave another
    // connect time here.
    EXPECT_EQ(DLK_GetConnectTime(), 3000);

    // The same race with the opposite ending: start, stop, start. A stop that overtakes the last
    // start would leave the thread not running.
    m_pForm->m_pChkAutoSyncTime->setChecked(true);
    m_pDialog->OnSave();
    m_pForm->m_pChkAutoSyncTime->setChecked(false);
    m_pDialog->OnSave();
    m_pForm->m_pChkAutoSyncTime->setChecked(true);
    m_pDialog->OnSave();
    ASSERT_TRUE(CDeviceCallRunner::Instance().Pool().waitForDone(10000));
    EXPECT_TRUE(CSyncTimeMgr::GetInstance()->IsRunning());
}

TEST_F(SystemOptionTest, DefaultPutsTheFactoryValuesBackAndEmptiesTheMailAccount)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    Open();
    // Moves the scale and the network rank away from their factory values, so the restore has
    // something to undo in each.
    m_pForm->m_pCmbDisplayScale->setCurrentIndex(1);
    m_pForm->m_pRankBtnNetworkPerformance->SetRank(1);
    FillMail(2525, false);
    m_pDialog->OnSave();
    VanticTest::HideNotices();
    m_pDialog->OnDefault();
    EXPECT_EQ(NoticeText(), "System configuration restore the default configuration.The network "
                            "performance modified, please re-preview.");
    // The connect time goes back through the pool, as it does after a save.
    EXPECT_TRUE(WaitUntil([] { return DLK_GetConnectTime() == 3000; }));
    EXPECT_EQ(m_pForm->m_pCmbDisplayScale->currentIndex(), 0);
    // The port goes back to 25 while the server field becomes empty.
    EXPECT_EQ(m_pForm->m_pEditSmtpPort->text(), "25");
    EXPECT_TRUE(m_pForm->m_pEditSmtpServer->text().isEmpty());
    // The live view was scaled once by the save and once by the restore.
    EXPECT_EQ(m_nLiveViewScales, 2);
    SYSTEM_PARAM_DATA row;
    // The restore removes the user's row and the mail row instead of writing factory values into
    // them, so both reads find nothing.
    EXPECT_FALSE(CSystemParamDataProcess::Select(row, SYSTEM_PARAM_DATA::User));
    tagEmailData mail;
    EXPECT_FALSE(CEmailDataProcess::Select(mail));
    EXPECT_EQ(LoggedSettings(), 2);
    // A second Default finds the factory values in place: nothing to say or log.
    VanticTest::HideNotices();
    m_pDialog->OnDefault();
    EXPECT_TRUE(NoticeText().isEmpty());
    EXPECT_EQ(LoggedSettings(), 2);
}

TEST_F(SystemOptionTest, TheMailFieldsAreCheckedBeforeAnythingIsStored)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    Open();
    // An unrelated setting that serves as the witness: it must stay unsaved as long as a mail
    // field fails its check.
    m_pForm->m_pChkEnableToolbar->setChecked(true);
    // One field to spoil, the text to put in it and the tip that has to appear.
    struct Case
    {
        QLineEdit* pField;
        QString text;
        QString tip;
    };
    // Each entry breaks one field of an otherwise valid set: an empty port, a colon in the server,
    // a quote in the name and in the password, and a slash in the receiver.
    const Case cases[] = {
        {m_pForm->m_pEditSmtpPort, "", "SMTP port No. ranges from 1 to 65535."},
        {m_pForm->m_pEditSmtpServer, "mail.site.test:25", "SMTP cannot contain the following symbol (')."},
        {m_pForm->m_pEditUserName, "o'brien", "Name cannot contain the following symbol (')."},
        {m_pForm->m_pEditPassword, "it's", "Password contain the following symbol (')."},
        {m_pForm->m_pEditEmailTo, "guard/site", "Address cannot contain the following symbol (')."},
    };
    for (const Case& test : cases) {
        // Puts the valid set back first, since the case before left its bad text in another field.
        FillMail(25, false);
        test.pField->setText(test.text);
        m_pDialog->OnSave();
        EXPECT_EQ(m_pDialog->LastTip(), test.tip) << test.text.toStdString();
        // The dialog turns to the mail page, index 3, so the operator sees the field that failed.
        EXPECT_EQ(m_pForm->m_pStackedWidget->currentIndex(), 3);
        EXPECT_FALSE(Params()->GetParamInfo()->IsEnableToolBar);
    }
    // Other characters in a password are fine.
    FillMail(25, false);
    // Includes the colon and the slash, which are refused in the server and in the receiver but
    // allowed here.
    m_pForm->m_pEditPassword->setText("p|<>\"?*:/\\");
    m_pDialog->OnSave();
    // A save that passes the checks also clears the tip of the last failed one.
    EXPECT_TRUE(m_pDialog->LastTip().isEmpty());
    EXPECT_TRUE(Params()->GetParamInfo()->IsEnableToolBar);
}

TEST_F(SystemOptionTest, AFolderWithoutRoomIsKeptOnlyWhenTheOperatorInsists)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    Open();
    // Reports every folder as short of space, so the test does not depend on how full the disk is.
    m_pDialog->Logic().SetSpaceCheck([](const QString&, CSystemOptionLogic::Folder) { return 2; });
    const QString stored = QString::fromUtf8(Params()->GetParamInfo()->VideoFile);
    const QString video = m_dir.filePath("video");
    const QString pictures = m_dir.filePath("pictures");
    const auto choose = [](CPathComboBox* pBox, const QString& path) {
        // Emptying the box first makes the added path its current item.
        pBox->clear();
        pBox->addItem(path);
    };
    choose(m_pForm->m_pCmbVideoSavePath, video);
    choose(m_pForm->m_pCmbPicSavePath, pictures);
    m_pForm->m_pChkEnableToolbar->setChecked(true);
    // Has to be running before OnSave(), which does not return until the question is answered.
    AnswerQuestions(QDialog::Rejected);
    m_pDialog->OnSave();
    // Two folders are short of space, yet one box asks about both.
    ASSERT_EQ(m_questions.size(), 1);
    EXPECT_EQ(m_questions[0], "Video files directory space is not enough. Picture files directory "
                              "space is not enough. Do you still want to save the path(s)?");
    // Declined: the folders go back, the rest is stored.
    EXPECT_EQ(m_pForm->m_pCmbVideoSavePath->currentText(), stored);
    EXPECT_EQ(QString::fromUtf8(Params()->GetParamInfo()->VideoFile), stored);
    EXPECT_TRUE(Params()->GetParamInfo()->IsEnableToolBar);

    m_questions.clear();
    choose(m_pForm->m_pCmbVideoSavePath, video);
    AnswerQuestions(QDialog::Accepted);
    m_pDialog->OnSave();
    // One question, now about the video folder: the picture folder went back when the first
    // question was declined.
    EXPECT_EQ(m_questions.size(), 1);
    EXPECT_EQ(QString::fromUtf8(Params()->GetParamInfo()->VideoFile), video);
    EXPECT_EQ(NoticeText(), "Save successful.The video file path modified, please reboot the client.");
    // An unchanged folder is not measured again.
    m_questions.clear();
    // The space check still reports too little room, so a question would appear if the folder were
    // measured.
    m_pDialog->OnSave();
    EXPECT_TRUE(m_questions.isEmpty());
}

TEST_F(SystemOptionTest, ClosingOffersToSaveAndStaysOnAFieldThatFailsItsCheck)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    Open();
    // Shown so that isVisible() can tell whether OnClose() really closed the dialog.
    m_pDialog->show();
    m_pForm->m_pChkResumePreview->setChecked(true);
    // Declining the question closes the dialog and drops the change.
    AnswerQuestions(QDialog::Rejected);
    m_pDialog->OnClose();
    EXPECT_FALSE(m_pDialog->isVisible());
    EXPECT_FALSE(Params()->GetParamInfo()->IsResumePreview);

    Open();
    m_pDialog->show();
    m_pForm->m_pChkResumePreview->setChecked(true);
    // An empty port fails the mail check, so the save that the accepted question starts cannot go
    // through.
    m_pForm->m_pEditSmtpPort->clear();
    AnswerQuestions(QDialog::Accepted);
    m_pDialog->OnClose();
    // The failed check keeps the dialog open with its tip, and the setting ticked above is not
    // stored either.
    EXPECT_TRUE(m_pDialog->isVisible());
    EXPECT_EQ(m_pDialog->LastTip(), "SMTP port No. ranges from 1 to 65535.");
    EXPECT_FALSE(Params()->GetParamInfo()->IsResumePreview);

    m_pForm->m_pEditSmtpPort->setText("25");
    // The timer is still accepting questions, so this close saves and, with the port valid again,
    // goes through.
    m_pDialog->OnClose();
    EXPECT_FALSE(m_pDialog->isVisible());
    EXPECT_TRUE(Params()->GetParamInfo()->IsResumePreview);
    // The save on close says nothing.
    EXPECT_TRUE(NoticeText().isEmpty());
}

TEST_F(SystemOptionTest, TheTestMailGoesOutPlainAndOverTlsOffTheGuiThread)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    Open();
    // The field check comes before any connection, so an empty port gives a tip and no mail is
    // started.
    m_pForm->m_pEditSmtpPort->clear();
    m_pDialog->OnBtnTestEmailClicked();
    EXPECT_EQ(m_pDialog->LastTip(), "SMTP port No. ranges from 1 to 65535.");
    VanticTest::CLoopbackSmtpServer::tagOptions startTls = StartTlsOptions();
    ASSERT_FALSE(startTls.certificatePath.isEmpty());
    const QString certificate = startTls.certificatePath;
    const QString key = startTls.keyPath;
    {
        // The password goes only over the encrypted connection STARTTLS makes.
        VanticTest::CLoopbackSmtpServer server(startTls);
        // The values on the page, saved or not, with a receiver the save check would refuse.
        FillMail(server.Port(), false);
        m_pForm->m_pEditEmailTo->setText("guard@site.test");
        m_pDialog->OnBtnTestEmailClicked();
        // The mail is sent away from the GUI thread, so the test waits until the dialog reports it
        // done before reading the notice.
        ASSERT_TRUE(WaitUntil([this] { return !m_pDialog->IsTestMailRunning(); }, 30000));
        EXPECT_EQ(NoticeText(), "Email test send successful.");
        const QString mail = server.Transcript();
        EXPECT_TRUE(mail.contains("RCPT TO:<guard@site.test>")) << mail.toStdString();
        EXPECT_TRUE(mail.contains("Subject: Email Test"));
        EXPECT_TRUE(mail.contains("charset=UTF-8"));
    }
    {
        // This server gets the certificate and key directly instead of the STARTTLS options, and
        // the form has the SSL box ticked to match.
        VanticTest::CLoopbackSmtpServer server(certificate, key);
        FillMail(server.Port(), true);
        // The same success text is expected again, so the old notice must go or it would satisfy
        // the check by itself.
        VanticTest::HideNotices();
        m_pDialog->OnBtnTestEmailClicked();
        ASSERT_TRUE(WaitUntil([this] { return !m_pDialog->IsTestMailRunning(); }, 30000));
        EXPECT_EQ(NoticeText(), "Email test send successful.");
        EXPECT_TRUE(server.Transcript().contains("MAIL FROM:<client@site.test>"));
    }
    // A refused log-in names the e-mail error, what failed and the server's reply, never
    // the password.
    {
        // The server now expects another password than the one FillMail() enters, so it refuses
        // the login with reply 535.
        startTls.password = "other";
        VanticTest::CLoopbackSmtpServer server(startTls);
        FillMail(server.Port(), false);
        m_pDialog->OnBtnTestEmailClicked();
        ASSERT_TRUE(WaitUntil([this] { return !m_pDialog->IsTestMailRunning(); }, 30000));
        const QString notice = NoticeText();
        EXPECT_TRUE(notice.startsWith("The mail server refused the login. Error code is 3. Send "
                                      "email failed. The mail server answered: 535 "))
            << notice.toStdString();
        EXPECT_TRUE(notice.contains("535")) << notice.toStdString();
        // The notice quotes the server, so it is searched for the password that was entered.
        EXPECT_FALSE(notice.contains("s3cret"));
    }
    // A server without encryption gets no password, and the operator learns why.
    {
        // Built without options, so it offers no encryption to a form that has the SSL box
        // unticked.
        VanticTest::CLoopbackSmtpServer server;
        FillMail(server.Port(), false);
        m_pDialog->OnBtnTestEmailClicked();
        ASSERT_TRUE(WaitUntil([this] { return !m_pDialog->IsTestMailRunning(); }, 30000));
        EXPECT_TRUE(NoticeText().startsWith("The mail server offers no encryption, so the "
                                            "password was not sent."))
            << NoticeText().toStdString();
        // No AUTH in what the server received means that the client gave up before it tried to log
        // in.
        EXPECT_FALSE(server.Transcript().contains("AUTH"));
    }
}

TEST_F(SystemOptionTest, AStalledMailServerLeavesTheWindowPaintingUntilCancel)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    Open();
    m_pDialog->show();
    // Silent keeps the client waiting for an answer, so the mail is still running while the loop
    // is measured.
    VanticTest::CLoopbackSmtpServer server("s3cret", VanticTest::CLoopbackSmtpServer::Silent);
    FillMail(server.Port(), false);
    VanticTest::CEventLoopGapProbe probe;
    ChaseDialog* pBusy = nullptr;
    // Measures the event loop from the click until the busy view is up, which has to happen within
    // 10 seconds.
    ASSERT_TRUE(probe.Run([this] { m_pDialog->OnBtnTestEmailClicked(); },
                          [&] {
                              pBusy = VanticTest::VisibleBusyView();
                              return pBusy != nullptr;
                          },
                          10000));
    // The server says nothing for a while; the window keeps turning.
    probe.Start();
    // qWait() keeps processing events, so a blocked GUI thread would show as a gap in the probe.
    QTest::qWait(500);
    EXPECT_LOOP_KEPT_TURNING(probe);
    // Confirms that the half second was measured during the stall and not after the mail had
    // already failed.
    EXPECT_TRUE(m_pDialog->IsTestMailRunning());
    // Rejecting the busy view is the cancel. The test mail then has to end although the server has
    // still said nothing.
    pBusy->reject();
    EXPECT_TRUE(WaitUntil([this] { return !m_pDialog->IsTestMailRunning(); }));
    probe.Stop();
}

TEST_F(SystemOptionTest, TurningAutomaticLoginOffWarns)
{
    // Set before Open() so that the box starts ticked and unticking it is a real change.
    Params()->SetIsAutoLogin(true);
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    Open();
    // The warning opens from within setChecked(), so its answer has to be ready beforehand.
    AnswerQuestions(0);
    m_pForm->m_pChkAutoLogin->setChecked(false);
    ASSERT_EQ(m_questions.size(), 1);
    EXPECT_EQ(m_questions[0], "You are required to use user name and password to log in next time");
    // Ticking the box again raises no warning, so the count stays at 1.
    m_pForm->m_pChkAutoLogin->setChecked(true);
    EXPECT_EQ(m_questions.size(), 1);
}

#include "SystemOptionTest.moc"

// A failed test mail speaks the operator's language: the failure in words of the
// catalogue, first, the server's own reply last, and none of the mail library's English.
TEST_F(SystemOptionTest, AFailedTestMailIsToldInTheOperatorsLanguage)
{
    QTranslator french;
    ASSERT_TRUE(french.load(VanticTest::BuildAppDir() + "/translations/Vantic_fr.qm"));
    // Installed before the dialog is opened and the mail is sent, so their texts are looked up in
    // French.
    QCoreApplication::installTranslator(&french);
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    Open();
    VanticTest::CLoopbackSmtpServer::tagOptions startTls = StartTlsOptions();
    ASSERT_FALSE(startTls.certificatePath.isEmpty());
    startTls.password = "other";
    const QString answered =
        QCoreApplication::translate("QObject", "The mail server answered: %1");
    // translate() returns the source text when the catalogue has no entry. Without this check the
    // comparisons below could pass on English text.
    ASSERT_NE(answered, "The mail server answered: %1");
    {
        VanticTest::CLoopbackSmtpServer server(startTls);
        FillMail(server.Port(), false);
        m_pDialog->OnBtnTestEmailClicked();
        ASSERT_TRUE(WaitUntil([this] { return !m_pDialog->IsTestMailRunning(); }, 30000));
        const QString notice = NoticeText();
        EXPECT_TRUE(notice.startsWith(
            QCoreApplication::translate("QObject", "The mail server refused the login.") + ' '))
            << notice.toStdString();
        // Putting "535 " in place of %1 gives the translated phrase followed by the start of the
        // server's reply, and the space before it shows that other text comes first.
        EXPECT_TRUE(notice.contains(' ' + answered.arg("535 "))) << notice.toStdString();
        EXPECT_FALSE(notice.contains("Login denied")) << notice.toStdString();
    }
    // Nobody listens: what failed, then the error, without a reply.
    VanticTest::HideNotices();
    // Nothing is expected to listen on port 1, so the connection itself fails and there is no
    // server reply to quote.
    FillMail(1, false);
    m_pDialog->OnBtnTestEmailClicked();
    ASSERT_TRUE(WaitUntil([this] { return !m_pDialog->IsTestMailRunning(); }, 30000));
    const QString notice = NoticeText();
    EXPECT_TRUE(notice.startsWith(QCoreApplication::translate(
        "QObject", "The mail server could not be reached or broke the connection.")))
        << notice.toStdString();
    // Other tests compare notices with English texts, so the translation must not outlast this
    // one.
    QCoreApplication::removeTranslator(&french);
}
