// The login thread, the upgrade confirmation and the password change against the
// simulated site.
#include "../BusinessRelated/BusinessFixture.h"

#include "ui/ImportRelated/AddDvrLoginThread.h"
#include "ui/ImportRelated/ConfirmUpgradeDialog.h"
#include "ui/ClientConfig/DeviceDeploymentSettings.h"
#include "ui/ImportRelated/ModifyPasswordDialog.h"

#include "ui/Public/PushButton.h"
#include "module/InfoMgr/CapabilitySet/DeviceAccountAccess.h"
#include "support/EventLoopGapProbe.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/WarningDlg.h"

#include <devlink/Devlink.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

#include <cstring>
#include <optional>
#include <vector>

using namespace VanticTest;

namespace {

// Closes every message box that opens until destroyed, noting its text.
class CMessageBoxCloser
{
public:
    // The timer fires in whichever event loop the GUI thread is running, the nested loop of a
    // modal box included, so a box is found within about 20 ms of opening. Create the closer
    // before the call that can open a box, or a nested loop would wait for a click nobody makes.
    CMessageBoxCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            auto* pBox = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget());
            // Other modal widgets, such as the dialog being tested, fail the cast and stay open.
            if (pBox != nullptr) {
                m_titles << pBox->GetTitle();
                m_texts << pBox->GetText();
                pBox->close();
            }
        });
        m_timer.start(20);
    }
    QStringList m_titles;
    QStringList m_texts;

private:
    QTimer m_timer;
};

class DeviceDialogsTest : public CBusinessTest
{
protected:
    void TearDown() override
    {
        // The tip text is read through static functions, so one left over could satisfy the next
        // test's check.
        CToolTip::hideText();
        CBusinessTest::TearDown();
    }

    QLineEdit* Field(QWidget* pDialog, const char* name)
    {
        return pDialog->findChild<QLineEdit*>(name);
    }
};

TEST_F(DeviceDialogsTest, LoginThreadReportsTheLoginAndAlwaysEnds)
{
    Vantic::CHandle<Vantic::CDevice> hDevice = AddSiteDevice("DVR-1");
    ASSERT_FALSE(hDevice.Empty());
    // Starting logged out makes IsLogin below show what the threaded login did.
    hDevice->Logout();
    // The fault counts for one call: the first pass of the loop uses it up and fails, the second
    // meets a normal device and logs in.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "login", DLK_ERR_PASSWORD, 1));
    QObject receiver;
    for (const bool expected : {false, true}) {
        // Empty until the callback runs, which keeps "not answered yet" apart from an answer of
        // false.
        std::optional<bool> loggedIn;
        CAddDvrLoginThread::LoginBehindBusyDialog(
            &receiver, hDevice, [&](bool ok) { loggedIn = ok; }, nullptr);
        // The view has to be up as soon as the call returns; the result comes later, through the
        // event loop that WaitUntil turns.
        EXPECT_NE(VanticTest::VisibleBusyView(), nullptr);
        ASSERT_TRUE(WaitUntil([&] { return loggedIn.has_value(); }, 15000));
        EXPECT_EQ(*loggedIn, expected);
        EXPECT_EQ(hDevice->IsLogin(), expected);
        EXPECT_TRUE(WaitUntil([] { return VanticTest::VisibleBusyView() == nullptr; }));
    }
}

TEST(ConfirmUpgradeTable, OnlyTheFirstEntryOfTheUserCounts)
{
    // Four leading bytes and 32 entries of 792 bytes: 4 + 32 * 792 = 25348. Entry 1 starts at byte
    // 796 and its password at 828. The zero fill ends the shorter strings.
    std::vector<std::uint8_t> table(25348, 0);
    auto entry = [&](int index, const char* name, const char* password) {
        std::uint8_t* p = &table[4 + 792 * index];
        std::memcpy(p, name, std::strlen(name));
        std::memcpy(p + 32, password, std::strlen(password));
    };
    entry(0, "viewer", "v1");
    entry(1, "admin", "0123456789abcdef");  // fills the field, no terminator
    entry(2, "admin", "second");
    struct Case {
        const char* user;
        const char* typed;
        bool matches;
    };
    // "second" belongs to the admin entry at index 2 and fails because index 1 is already the one
    // that counts. Fifteen of the sixteen characters fail too, so a prefix is no match. An unknown
    // user with an empty password must not match the zeroed entries that follow.
    for (const Case& c : {Case{"admin", "0123456789abcdef", true}, Case{"admin", "second", false},
                          Case{"admin", "0123456789abcde", false}, Case{"viewer", "v1", true},
                          Case{"nobody", "", false}})
        EXPECT_EQ(Vantic::CDeviceAccountAccess::UserTableMatches(table.data(), table.size(),
                                                                 c.user, c.typed),
                  c.matches)
            << c.user << " " << c.typed;
}

TEST_F(DeviceDialogsTest, UpgradeConfirmationAcceptsOnlyTheDevicesPassword)
{
    Vantic::CHandle<Vantic::CDevice> hDevice = AddSiteDevice("DVR-1");
    ASSERT_TRUE(hDevice->Login());
    CConfirmUpgradeDialog dialog(m_ui, hDevice, nullptr);
    EXPECT_EQ(Field(&dialog, "m_pNickNameLEdit")->text(), "DVR-1");
    EXPECT_EQ(Field(&dialog, "m_pUserNameLEdit")->text(), "admin");
    QSignalSpy shown(Business(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QLineEdit* pPassword = Field(&dialog, "m_pNewPasswordLEdit");
    pPassword->setText("12'45");
    dialog.ConfirmButton()->click();
    EXPECT_EQ(CToolTip::text(), "Password cannot contain the following symbol (').");
    EXPECT_EQ(shown.count(), 0);
    // These characters are allowed, so the check goes on to the device's table and fails there;
    // the dialog stays open for another try.
    pPassword->setText("54321");
    dialog.ConfirmButton()->click();
    // The table is read behind the busy view; the answer comes on the GUI thread.
    EXPECT_NE(VanticTest::VisibleBusyView(), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return shown.count() == 1; }, 15000));
    EXPECT_EQ(shown.at(0).at(0).toString(), "Password mismatch!");
    EXPECT_EQ(accepted.count(), 0);
    // A table the device refuses: the refusal's own text, read on the thread that asked.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "get:1006", DLK_ERR_NO_RIGHT, 1));
    // The password is right this time, but the one armed fault refuses the table read, so the
    // notice carries the library's error text after the mismatch words.
    pPassword->setText("12345");
    dialog.ConfirmButton()->click();
    ASSERT_TRUE(WaitUntil([&] { return shown.count() == 2; }, 15000));
    EXPECT_EQ(shown.at(1).at(0).toString(),
              "Password mismatch!"
                  + QString::fromStdString(
                      Vantic::CDeviceAccountAccess::ErrorText(int(DLK_ERR_NO_RIGHT))));
    EXPECT_EQ(accepted.count(), 0);
    // The fault is used up, so the same text now passes without being typed again.
    dialog.ConfirmButton()->click();
    ASSERT_TRUE(WaitUntil([&] { return accepted.count() == 1; }, 15000));
}

TEST_F(DeviceDialogsTest, PasswordChangeChecksItsFieldsInOrder)
{
    // 888888 becomes the factory password, which the fifth case then offers as the new one.
    m_ui.Get<CDeviceDeploymentSettings>()->Set("888888", {}, QString());
    Vantic::CHandle<Vantic::CDevice> hDevice = AddSiteDevice("DVR-1");
    CModifyPasswordDialog dialog(m_ui, hDevice, nullptr);
    QLineEdit* pNew = Field(&dialog, "m_pNewPasswordLEdit");
    QLineEdit* pAgain = Field(&dialog, "m_pConfirmPasswordLEdit");
    EXPECT_EQ(pNew->maxLength(), 16);
    struct Case {
        const char* typed;
        const char* again;
        const char* tip;
    };
    // The second case has two faults, a quote and a mismatch, and expects the quote's tip, so
    // characters are checked before the two fields are compared. Two empty fields are equal and
    // still refused. The last case has ä, a letter outside ASCII.
    const Case cases[] = {
        {"ab'c", "ab'c", "Password cannot contain the following symbol (')."},
        {"abc", "ab'c", "Password cannot contain the following symbol (')."},
        {"", "", "Password cannot be empty."},
        {"abc", "abd", "The password you typed do not match."},
        {"888888", "888888", "Please do not use original password!"},
        {"pässword", "pässword", "Password can contain only letters, digits and ASCII symbols."},
    };
    QSignalSpy finished(&dialog, &QDialog::finished);
    for (const Case& c : cases) {
        pNew->setText(QString::fromUtf8(c.typed));
        pAgain->setText(QString::fromUtf8(c.again));
        // Called directly; a failed check sets its tip before the call returns, so nothing is
        // waited for.
        dialog.OnModifyPassword();
        EXPECT_EQ(CToolTip::text(), c.tip) << c.typed << " / " << c.again;
    }
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(DeviceDialogsTest, PasswordChangeSetsStoresAndLogsInAgain)
{
    Vantic::CHandle<Vantic::CDevice> hDevice = AddSiteDevice("DVR-1");
    ASSERT_TRUE(hDevice->Login());
    {
        // The block ends the first dialog, closer and spy before the second change; with two
        // closers alive, either could take the box the other should note.
        CModifyPasswordDialog dialog(m_ui, hDevice, nullptr);
        Field(&dialog, "m_pNewPasswordLEdit")->setText("0123456789abcdef");
        Field(&dialog, "m_pConfirmPasswordLEdit")->setText("0123456789abcdef");
        CMessageBoxCloser closer;
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.OnModifyPassword();
        ASSERT_TRUE(WaitUntil([&] { return accepted.count() == 1; }, 15000));
        EXPECT_EQ(closer.m_titles, QStringList{"Information"});
    }
    std::string password;
    // Three places must agree: the device's own user, the client's stored copy and the login
    // state.
    ASSERT_TRUE(Site().Simulator().UserPassword("DVR-1", "admin", &password));
    EXPECT_EQ(password, "0123456789abcdef");
    EXPECT_STREQ(hDevice->GetDeviceInfoCopy().UserPwd, "0123456789abcdef");
    EXPECT_TRUE(hDevice->IsLogin());

    // A refused change keeps the stored password and tells the event list.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "password", DLK_ERR_NO_RIGHT, 1));
    const int eventsBefore = m_pEvents->rowCount();
    CModifyPasswordDialog dialog(m_ui, hDevice, nullptr);
    Field(&dialog, "m_pNewPasswordLEdit")->setText("other");
    Field(&dialog, "m_pConfirmPasswordLEdit")->setText("other");
    CMessageBoxCloser closer;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.OnModifyPassword();
    ASSERT_TRUE(WaitUntil([&] { return finished.count() == 1; }, 15000));
    // A refused change closes the dialog with Accepted as well, so the result code does not tell
    // success from failure; the box text does.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(closer.m_texts, QStringList{"Password changed failed!"});
    // A refusal is a definite answer, so the new password is not kept as pending.
    EXPECT_FALSE(hDevice->HasPendingPassword());
    EXPECT_STREQ(hDevice->GetDeviceInfoCopy().UserPwd, "0123456789abcdef");
    ASSERT_TRUE(Site().Simulator().UserPassword("DVR-1", "admin", &password));
    EXPECT_EQ(password, "0123456789abcdef");
    // The event list takes the row through the GUI thread's queue.
    QElapsedTimer timer;
    timer.start();
    while (m_pEvents->rowCount() == eventsBefore && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(m_pEvents->rowCount(), eventsBefore + 1);
    const QStringList texts = EventTexts(eventsBefore + 1);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.front().startsWith("Password changed failed!")) << texts.front().toStdString();
}

// A device that holds the change past the library's time-out: the dialog keeps painting
// behind its busy view, and the end says the change may still take effect, never "failed".
// The device then takes the new password, and the client's next login takes it too and
// stores it; a device that kept the old one is logged in with that.
TEST_F(DeviceDialogsTest, AnUnansweredPasswordChangeIsNoFailureAndTheNextLoginTakesEitherPassword)
{
    // The password tests before this one changed DVR-1's password for the suite.
    Vantic::CHandle<Vantic::CDevice> hDevice = AddSiteDevice("IPC-1");
    // The refusing pass comes first and leaves the old password on the device; the password in
    // force is read anew in each pass, so neither relies on a fixed one.
    for (const bool deviceTakesIt : {false, true}) {
        SCOPED_TRACE(deviceTakesIt);
        ASSERT_TRUE(hDevice->Login());
        std::string before;
        ASSERT_TRUE(Site().Simulator().UserPassword("IPC-1", "admin", &before));
        const std::string wanted = deviceTakesIt ? "other1" : "other2";
        CModifyPasswordDialog dialog(m_ui, hDevice, nullptr);
        dialog.show();
        Field(&dialog, "m_pNewPasswordLEdit")->setText(QString::fromStdString(wanted));
        Field(&dialog, "m_pConfirmPasswordLEdit")->setText(QString::fromStdString(wanted));
        // One second keeps the wait for the stalled change short; the value goes back to 0 once
        // the dialog has finished.
        DLK_SetRecvTimeOut(1000);
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-1", "password", true));
        if (!deviceTakesIt)
            ASSERT_TRUE(Site().Simulator().SetFault("IPC-1", "password", DLK_ERR_NO_RIGHT, 1));
        CMessageBoxCloser closer;
        QSignalSpy finished(&dialog, &QDialog::finished);
        const int eventsBefore = m_pEvents->rowCount();
        VanticTest::CEventLoopGapProbe probe;
        bool busySeen = false;
        ASSERT_TRUE(probe.Run([&] { dialog.OnModifyPassword(); },
                              [&] {
                                  // Latched, because the view is gone again by the time the dialog
                                  // has finished.
                                  busySeen = busySeen || VanticTest::VisibleBusyView() != nullptr;
                                  return finished.count() == 1;
                              },
                              30000));
        DLK_SetRecvTimeOut(0);
        EXPECT_TRUE(busySeen);
        EXPECT_LOOP_KEPT_TURNING(probe);
        const QString words = "The device did not answer. The change may still take effect.";
        EXPECT_EQ(closer.m_texts, QStringList{words});
        const QStringList texts = EventTexts(eventsBefore + 1);
        ASSERT_EQ(texts.size(), eventsBefore + 1);
        EXPECT_TRUE(texts.front().contains(words)) << texts.front().toStdString();
        EXPECT_FALSE(texts.front().contains("failed")) << texts.front().toStdString();
        // With no answer the client cannot know which password holds: it keeps the old one stored
        // and the new one pending.
        EXPECT_STREQ(hDevice->GetDeviceInfoCopy().UserPwd, before.c_str());
        EXPECT_TRUE(hDevice->HasPendingPassword());

        // The device answers the held change now (or refuses it). Its fault is cleared only
        // once the held call has met it, or the device would take the change after all.
        const int answeredBefore = Site().Simulator().Calls("IPC-1", "password");
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-1", "password", false));
        std::string held;
        ASSERT_TRUE(WaitUntil(
            [&] {
                // When the device takes the change, its password must also have become the wanted
                // one. When it refuses, that never happens, so the call count alone ends the wait.
                return Site().Simulator().Calls("IPC-1", "password") > answeredBefore
                       && Site().Simulator().UserPassword("IPC-1", "admin", &held)
                       && (held == wanted || !deviceTakesIt);
            },
            20000));
        if (!deviceTakesIt)
            Site().Simulator().ClearFaults("IPC-1");
        // Logging out forces a real login, which has to find out which of the two passwords the
        // device accepts.
        hDevice->Logout();
        ASSERT_TRUE(hDevice->Login()) << "the client logs in with the password the device holds";
        EXPECT_STREQ(hDevice->GetDeviceInfoCopy().UserPwd,
                     deviceTakesIt ? wanted.c_str() : before.c_str());
        // A login with the new password makes it the stored one and clears the pending mark; a
        // login with the old one leaves the mark set.
        EXPECT_EQ(hDevice->HasPendingPassword(), !deviceTakesIt);
        hDevice->Logout();
        Site().Simulator().ClearFaults("IPC-1");
    }
}

} // namespace
