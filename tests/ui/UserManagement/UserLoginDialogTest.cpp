/*
 * Tests the login dialog in its log-in, switch and unlock modes, its registration form for a
 * system without users, and the login at start-up. Each test runs on a temporary application
 * folder with the modules started on it, and AddUsers() leaves "root" logged in. The dialog is
 * driven through its fields and OnLogin(), or by real clicks and keys where focus and the lock
 * matter. Outcomes are read from the dialog's result, the current user, the calls a test page
 * records and the system log.
 */
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/InitModule/InitModule.h"
#include "support/ScreenLockFilter.h"
#include "support/TestContexts.h"
#include "support/appdir/TempAppDir.h"
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/ToolLabel.h"
#include "ui/Public/ToolTip.h"
#include "ui/Shell/BaseFrame.h"
#include "ui/Shell/PageMgr.h"
#include "ui/UserManagement/StartupLogin.h"
#include "ui/UserManagement/UserLoginDialog.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDateTime>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Vantic;

namespace {

// A page that records what it is told, in order. It is never handed to the dialog; the two meet
// only through the shared context. Setting m_bIdle to false makes it a page with work that a
// switch would have to stop.
class CTestPage : public CBaseFrame
{
public:
    explicit CTestPage(CUiContext& context)
        : CBaseFrame(context)
    {
    }
    int GetPageType() const override { return 3; }
    bool IsIdle() override { return m_bIdle; }
    void OnUserLogout() override { m_calls << "logout"; }
    void UpdateRight() override { m_calls << "right"; }
    void StopWork() override { m_calls << "stop"; }

    bool m_bIdle = true;
    QStringList m_calls;
};

CUserMgr* Users()
{
    return CUserMgr::GetInstance();
}

// Empty when nobody is logged in, so it can be compared with a name without a separate check.
QString CurrentUserName()
{
    USER_DATA user;
    return Users()->GetCurrentUser(user) ? QString::fromUtf8(user.Name) : QString();
}

// Answers the next modal question with the given result.
void AnswerNextQuestion(int result)
{
    QTimer::singleShot(0, [result] {
        if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            pDialog->done(result);
    });
}

class LoginDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        InitModule(3);
    }
    void TearDown() override { FiniModule(); }

    // A super user "root", an administrator and an operator; root is current.
    void AddUsers()
    {
        ASSERT_NE(Users()->RegisterSuperUser("root", "rootpw"), nullptr);
        ASSERT_NE(Users()->AddUser("admin", "adminpw", USER_DATA::Admin), nullptr);
        ASSERT_NE(Users()->AddUser("oper", "operpw", USER_DATA::Operator), nullptr);
    }

    // The system log as written (the log worker has finished), "type:user" each.
    QStringList SystemLog()
    {
        // Stopping the modules makes the log worker write out its rows, and only then is the
        // database read. The modules are started again for the rest of the test, but a restart
        // leaves nobody logged in, so the current user has to be checked before this call.
        FiniModule();
        QStringList rows;
        sqlite3* pDb = nullptr;
        const QByteArray path = m_appDir.FilePath("NetSys.db").toUtf8();
        if (sqlite3_open(path.constData(), &pDb) == SQLITE_OK) {
            sqlite3_stmt* pStatement = nullptr;
            sqlite3_prepare_v2(pDb,
                               "SELECT LogType, CurrentUserLSH FROM TLog_System ORDER BY LSH",
                               -1, &pStatement, nullptr);
            // The statement stays null if it could not be prepared, and the result is then an
            // empty list.
            while (pStatement != nullptr && sqlite3_step(pStatement) == SQLITE_ROW) {
                rows << QString("%1:%2").arg(sqlite3_column_int(pStatement, 0))
                            .arg(sqlite3_column_int(pStatement, 1));
            }
            sqlite3_finalize(pStatement);
        }
        // SQLite wants the handle closed even when opening it failed, so this stands outside the
        // condition.
        sqlite3_close(pDb);
        InitModule(3);
        return rows;
    }

    // Logins within one second tie; this user's comes later.
    static void MakeLastLogin(const char* name)
    {
        Users()->GetUserByName(name)->SetLastLoginTime(QDateTime::currentSecsSinceEpoch() + 60,
                                                       LOGIN_NOT_COUNTED);
    }

    static int Lsh(const char* name) { return Users()->GetUserByName(name)->GetUserInfo()->LSH; }

    VanticTest::CTempAppDir m_appDir;
    VanticTest::CTestContexts m_contexts; // after the folder, so it goes first
};

} // namespace

TEST_F(LoginDialogTest, WithoutUsersEveryModeRegistersTheFirstSuperUser)
{
    // No round registers anybody, so the next mode again finds a system without users.
    for (int mode : {0, 1, 2}) {
        CUserLoginDialog dialog(m_contexts.Ui(), mode, nullptr);
        EXPECT_TRUE(dialog.IsRegistration()) << mode;
        EXPECT_EQ(dialog.windowTitle(), "Register Administrator");
        EXPECT_TRUE(dialog.GetUserCombo()->isHidden());
        EXPECT_EQ(dialog.GetLoginButton()->text(), "Register");
    }
    CUserLoginDialog dialog(m_contexts.Ui(), 0, nullptr);
    dialog.GetAdminNameEdit()->setText("   ");
    // A name made only of blanks counts as empty, and the name is checked before the passwords.
    dialog.OnLogin();
    EXPECT_EQ(dialog.GetLastError(), "Please register super user.");
    dialog.GetAdminNameEdit()->setText(" chief ");
    dialog.GetPasswordEdit()->setText("s3cret");
    // Differs from the first password only in the case of the last letter, which is enough to
    // refuse it.
    dialog.GetVerifyPasswordEdit()->setText("s3creT");
    dialog.OnLogin();
    EXPECT_EQ(dialog.GetLastError(), "Password you typed do not match.");
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    dialog.GetVerifyPasswordEdit()->setText("s3cret");
    // Registering also logs the new user in. The name is stored without its blanks, and the log
    // has a single row, so the two refused attempts left none.
    dialog.OnLogin();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentUserName(), "chief");
    EXPECT_EQ(Users()->GetUserByName("chief")->GetUserInfo()->Type, USER_DATA::SuperAdmin);
    EXPECT_EQ(SystemLog(), QStringList{QString("0:%1").arg(Lsh("chief"))});
}

TEST_F(LoginDialogTest, LogInChecksNameAndPasswordAndLogsOnlySuccess)
{
    AddUsers();
    struct Case
    {
        const char* name;
        const char* password;
        const char* error;
    };
    // One case for each check, in the order they run. The last two show that a password is
    // compared exactly: neither its letter case nor a leading blank is forgiven, while blanks
    // around a name are.
    const Case failures[] = {
        {"  ", "x", "User name cannot be empty."},
        {"nobody", "x", "User does not exist."},
        {"admin", "ADMINPW", "Password is incorrect."},
        {"admin", " adminpw", "Password is incorrect."},
    };
    CUserLoginDialog dialog(m_contexts.Ui(), CUserLoginDialog::MODE_LOGIN, nullptr);
    EXPECT_FALSE(dialog.IsRegistration());
    EXPECT_FALSE(dialog.GetVerifyPasswordEdit()->isVisibleTo(&dialog));
    for (const Case& item : failures) {
        dialog.GetUserCombo()->setEditText(item.name);
        dialog.GetPasswordEdit()->setText(item.password);
        dialog.OnLogin();
        EXPECT_EQ(dialog.GetLastError(), item.error) << item.name;
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(dialog.GetPasswordEdit()->text().isEmpty());  // cleared after a wrong one
    // Failed attempts leave the earlier user logged in.
    EXPECT_EQ(CurrentUserName(), "root");

    dialog.GetUserCombo()->setEditText("  admin ");
    dialog.GetPasswordEdit()->setText("adminpw");
    dialog.OnLogin();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentUserName(), "admin");
    // A plain login writes one row of type 0 for the new user. Unlike a switch, it writes no row
    // of type 1 for "root", who was current before.
    EXPECT_EQ(SystemLog(), QStringList{QString("0:%1").arg(Lsh("admin"))});
}

// A name of more than 16 bytes from an older or imported database reaches the name box cut:
// the login says why instead of "User does not exist.", whether the name was chosen from the
// list or typed.
TEST_F(LoginDialogTest, ANameLongerThanTheBoxTakesIsNamedWithTheReason)
{
    AddUsers();
    // Twenty bytes, four more than the box takes.
    const QString longName = QStringLiteral("night-shift-operator");
    ASSERT_NE(Users()->AddUser(longName.toStdString(), "nightpw", USER_DATA::Operator), nullptr);
    CUserLoginDialog dialog(m_contexts.Ui(), CUserLoginDialog::MODE_LOGIN, nullptr);
    QComboBox* pCombo = dialog.GetUserCombo();
    // The list still holds the full name; only the edit field cuts it.
    const int index = pCombo->findText(longName);
    ASSERT_GE(index, 0);
    for (const bool chosen : {true, false}) {
        SCOPED_TRACE(chosen ? "chosen" : "typed");
        if (chosen) {
            pCombo->setCurrentIndex(index);
        } else {
            // Drops the choice from the first round, so the dialog can learn the full name from
            // the typed keys alone.
            pCombo->setCurrentIndex(-1);
            pCombo->lineEdit()->clear();
            QTest::keyClicks(pCombo->lineEdit(), longName);
        }
        EXPECT_NE(pCombo->currentText(), longName); // cut by the box
        // The password is the right one, so the refusal can only come from the name.
        dialog.GetPasswordEdit()->setText("nightpw");
        dialog.OnLogin();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(dialog.GetLastError().contains("\"" + longName + "\" is longer than the 16 "
                                                   "bytes"))
            << dialog.GetLastError().toStdString();
    }
    EXPECT_EQ(CurrentUserName(), "root");
}

TEST_F(LoginDialogTest, SwitchingToTheCurrentUserChangesNothing)
{
    AddUsers();
    CTestPage page(m_contexts.Ui());
    CUserLoginDialog dialog(m_contexts.Ui(), CUserLoginDialog::MODE_SWITCH, nullptr);
    EXPECT_EQ(dialog.GetTitle(), "User Switch");
    dialog.GetUserCombo()->setEditText("root");
    dialog.GetPasswordEdit()->setText("rootpw");
    dialog.OnLogin();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The right password is accepted, but since the user stays the same no page is stopped or
    // updated and no log row is written.
    EXPECT_TRUE(page.m_calls.isEmpty());
    EXPECT_TRUE(SystemLog().isEmpty());
}

TEST_F(LoginDialogTest, ASwitchAsksBeforeStoppingBusyPagesAndTellsThePagesInOrder)
{
    AddUsers();
    CTestPage page(m_contexts.Ui());
    page.m_bIdle = false;
    CUserLoginDialog dialog(m_contexts.Ui(), CUserLoginDialog::MODE_SWITCH, nullptr);
    dialog.GetUserCombo()->setEditText("oper");
    dialog.GetPasswordEdit()->setText("operpw");
    // Refusing the question keeps the dialog open and the user unchanged. The fields keep their
    // content too, which is why the second OnLogin() works without filling them again.
    AnswerNextQuestion(QDialog::Rejected);
    dialog.OnLogin();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentUserName(), "root");
    EXPECT_TRUE(page.m_calls.isEmpty());

    AnswerNextQuestion(QDialog::Accepted);
    dialog.OnLogin();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentUserName(), "oper");
    // Work is stopped first, then the page hears of the logout, and its rights are updated last,
    // when the new user is known.
    EXPECT_EQ(page.m_calls, (QStringList{"stop", "logout", "right"}));
    // The logout of the old user (type 1) comes before the login of the new one (type 0).
    EXPECT_EQ(SystemLog(), (QStringList{QString("1:%1").arg(Lsh("root")),
                                        QString("0:%1").arg(Lsh("oper"))}));
}

TEST_F(LoginDialogTest, UnlockOffersTheLockingUserAndTheSuperUsersAndCannotBeEscaped)
{
    AddUsers();
    // Logging in through the user manager writes no system log row, so the rows checked further
    // down come from the dialogs.
    ASSERT_TRUE(Users()->Login("oper", "operpw"));
    MakeLastLogin("oper");
    CTestPage page(m_contexts.Ui());
    CUserLoginDialog dialog(m_contexts.Ui(), CUserLoginDialog::MODE_UNLOCK, nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Unlock");
    EXPECT_FALSE(dialog.GetUserCombo()->isEditable());
    QStringList offered;
    for (int i = 0; i < dialog.GetUserCombo()->count(); ++i)
        offered << dialog.GetUserCombo()->itemText(i);
    // The administrator is left out: only the user who locked the client and the super user can
    // open it again.
    EXPECT_EQ(offered, (QStringList{"root", "oper"}));
    EXPECT_EQ(dialog.GetUserCombo()->currentText(), "oper");  // the last to log in

    dialog.show();
    // Neither a close request nor Escape ends the dialog. The way out without a password is
    // Cancel, which reports that the client stays locked and empties the password field.
    EXPECT_FALSE(dialog.close());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_TRUE(dialog.isVisible());

    QSignalSpy locks(&dialog, &CUserLoginDialog::SignalIsLock);
    dialog.GetPasswordEdit()->setText("typed");
    dialog.OnCancle();
    ASSERT_EQ(locks.size(), 1);
    EXPECT_TRUE(locks.at(0).at(0).toBool());
    EXPECT_TRUE(dialog.GetPasswordEdit()->text().isEmpty());

    // The same user unlocks: only the unlock is written, no page is told.
    CUserLoginDialog again(m_contexts.Ui(), CUserLoginDialog::MODE_UNLOCK, nullptr);
    again.GetPasswordEdit()->setText("operpw");
    again.OnLogin();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_TRUE(page.m_calls.isEmpty());
    const QString oper = QString::number(Lsh("oper"));
    // Two unlock dialogs were used, and there are two rows of type 2 before the single type 3 of
    // the unlock. Types 0 and 1 are missing because the user did not change.
    EXPECT_EQ(SystemLog(), (QStringList{"2:" + oper, "2:" + oper, "3:" + oper}));

    // A super user unlocking takes the locking user's place.
    ASSERT_TRUE(Users()->Login("root", "rootpw"));
    CUserLoginDialog bySuper(m_contexts.Ui(), CUserLoginDialog::MODE_UNLOCK, nullptr);
    EXPECT_EQ(bySuper.GetUserCombo()->count(), 1);  // the super user sees only itself
}

// The client's lock as the application applies it: while locked, every close request is
// refused (CVanticApplication::notify).
class CLockedClient : public QObject
{
public:
    bool m_bLocked = false;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (!m_bLocked || pEvent->type() != QEvent::Close)
            return false;
        // A close event starts out accepted. Swallowing it without this call would let
        // QWidget::close() take the request as granted and hide the window.
        pEvent->ignore();
        return true;
    }
};

TEST_F(LoginDialogTest, CancelInTheUnlockDialogClosesItAndLeavesTheClientLocked)
{
    AddUsers();
    ASSERT_TRUE(Users()->Login("oper", "operpw"));
    CLockedClient lock;
    // On the application object the filter sees the events of every widget, the dialog's included.
    qApp->installEventFilter(&lock);
    CUserLoginDialog dialog(m_contexts.Ui(), CUserLoginDialog::MODE_UNLOCK, nullptr);
    // The connection is direct, so the client counts as locked as soon as the signal is sent. A
    // dialog that relied on a close event after that would stay open.
    QObject::connect(&dialog, &CUserLoginDialog::SignalIsLock, &dialog,
                     [&lock](bool locked) { lock.m_bLocked = locked; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.GetCancelButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(lock.m_bLocked);
    qApp->removeEventFilter(&lock);
}

// The unlock dialog is the one window a locked client lets input through to.
TEST_F(LoginDialogTest, ALockedClientIsUnlockedThroughTheUnlockDialog)
{
    AddUsers();
    ASSERT_TRUE(Users()->Login("oper", "operpw"));
    MakeLastLogin("oper");
    CScreenLock* pLock = m_contexts.Ui().Get<CScreenLock>();
    pLock->SetLocked(true);
    // Puts the lock into force for input. It is declared outside the blocks, so it outlives both
    // dialogs and covers all that is typed and clicked in them.
    VanticTest::CScreenLockFilter filter(*pLock);
    {
        CUserLoginDialog dialog(m_contexts.Ui(), CUserLoginDialog::MODE_UNLOCK, nullptr);
        dialog.show();
        // Key events need an active window with focus, and activation arrives from the window
        // system only some time after show().
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.GetPasswordEdit()->setFocus();
        QTest::keyClicks(dialog.GetPasswordEdit(), "operpw");
        // The text shows that the keys passed the filter, before the button is tried.
        EXPECT_EQ(dialog.GetPasswordEdit()->text(), "operpw");
        QTest::mouseClick(dialog.GetLoginButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
    }
    // Cancel closes it too, and the client stays locked.
    {
        CUserLoginDialog dialog(m_contexts.Ui(), CUserLoginDialog::MODE_UNLOCK, nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::mouseClick(dialog.GetCancelButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(pLock->IsLocked());
    }
    // The inner block has destroyed the dialog, and the lock must not keep a pointer to it.
    EXPECT_EQ(pLock->UnlockDialog(), nullptr);
    pLock->SetLocked(false);
}

// Under the lock every tip outside the unlock dialog is closed, but the dialog's own
// message stays: a wrong password is said, with the Login button and with Enter.
TEST_F(LoginDialogTest, UnderTheLockAWrongPasswordIsSaidInTheUnlockDialog)
{
    AddUsers();
    ASSERT_TRUE(Users()->Login("oper", "operpw"));
    MakeLastLogin("oper");
    CScreenLock* pLock = m_contexts.Ui().Get<CScreenLock>();
    pLock->SetLocked(true);
    VanticTest::CScreenLockFilter filter(*pLock);
    // Stands for the rest of the client: a tip that belongs to this window has to be hidden under
    // the lock.
    QWidget outside;
    outside.show();
    CUserLoginDialog dialog(m_contexts.Ui(), CUserLoginDialog::MODE_UNLOCK, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Answers whether a tip survives the lock. The first round of events lets the hide be
    // scheduled and the second lets it run; asking at once would find every tip still visible.
    const auto tipShownAfterItsHide = [] {
        // The lock hides a tip on the turn after it was shown.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return CToolTip::isVisible();
    };
    for (const bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "Login");
        // Removes the tip of the round before, which would otherwise pass for the new one.
        CToolTip::hideText();
        dialog.GetPasswordEdit()->setFocus();
        QTest::keyClicks(dialog.GetPasswordEdit(), "wrong");
        if (byEnter)
            QTest::keyClick(dialog.GetPasswordEdit(), Qt::Key_Return);
        else
            QTest::mouseClick(dialog.GetLoginButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        // A wrong password empties the field, so the second round types into an empty one.
        EXPECT_TRUE(dialog.GetPasswordEdit()->text().isEmpty());
        EXPECT_TRUE(tipShownAfterItsHide());
        EXPECT_EQ(CToolTip::text(), "Password is incorrect.");
    }
    // Clicked with the mouse, the message opens under the pointer, which leaves the button
    // for it: that is no reason to go. The pointer leaving it is.
    CToolLabel* pTip = CToolLabel::Current();
    ASSERT_NE(pTip, nullptr);
    QEvent leave(QEvent::Leave);
    // The pointer is placed first and the leave event is sent by hand, because the label decides
    // by where the pointer is when the event arrives. Over the tip no hiding starts.
    QCursor::setPos(pTip->geometry().center());
    QApplication::sendEvent(dialog.GetLoginButton(), &leave);
    EXPECT_FALSE(pTip->IsHideActive());
    // Fifty pixels beyond the dialog's corner the pointer is on neither the tip nor the button,
    // and now the leave starts the hiding.
    QCursor::setPos(dialog.geometry().bottomRight() + QPoint(50, 50));
    QApplication::sendEvent(pTip, &leave);
    EXPECT_TRUE(pTip->IsHideActive());
    CToolTip::hideText();
    // The counterpart of the password message: same lock, same wait, but the tip belongs to
    // another window and is gone.
    CToolTip::showText(outside.mapToGlobal(QPoint(0, 0)), "elsewhere", &outside);
    EXPECT_FALSE(tipShownAfterItsHide());
    EXPECT_TRUE(pLock->IsLocked());
    dialog.hide();
    pLock->SetLocked(false);
}

TEST_F(LoginDialogTest, TheAutomaticLoginBoxFollowsTheRightAndIsStoredOnlyWhenChanged)
{
    AddUsers();
    CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
    // Saved first, so the setting starts as stored and off, and a later change can only come from
    // the dialog.
    pParam->SetIsAutoLogin(false);
    pParam->Save();
    CUserLoginDialog dialog(m_contexts.Ui(), CUserLoginDialog::MODE_LOGIN, nullptr);
    const int operIndex = dialog.GetUserCombo()->findText("oper");
    dialog.GetUserCombo()->setCurrentIndex(operIndex);
    // The box depends on the user chosen in the list: an operator cannot turn automatic login on,
    // a super user can.
    EXPECT_FALSE(dialog.GetAutoLoginCheck()->isEnabled());
    dialog.GetUserCombo()->setCurrentIndex(dialog.GetUserCombo()->findText("root"));
    EXPECT_TRUE(dialog.GetAutoLoginCheck()->isEnabled());
    dialog.GetAutoLoginCheck()->setChecked(true);
    dialog.GetPasswordEdit()->setText("wrong");
    dialog.OnLogin();
    EXPECT_FALSE(pParam->GetParamInfo()->IsAutoLogin);  // not after a failed check
    dialog.GetPasswordEdit()->setText("rootpw");
    dialog.OnLogin();
    EXPECT_TRUE(pParam->GetParamInfo()->IsAutoLogin);
    // Not dirty means that the dialog has saved the new value and not only set it in memory.
    EXPECT_FALSE(pParam->IsDirty());
}

TEST_F(LoginDialogTest, StartUpLogsTheLastUserInOnlyWhenAutomaticLoginIsSet)
{
    AddUsers();
    ASSERT_TRUE(Users()->Login("admin", "adminpw"));
    // Automatic login takes the user with the latest login time. "root" may have logged in within
    // the same second, so the tie is broken here.
    MakeLastLogin("admin");
    CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
    pParam->SetIsAutoLogin(true);
    pParam->Save();
    // Stopping and starting the modules stands for a new program start: nobody is logged in, and
    // the setting and login times have to come from the database.
    FiniModule();
    InitModule(3);
    EXPECT_TRUE(LoginAtStartup(m_contexts.Ui()));
    EXPECT_EQ(CurrentUserName(), "admin");
    // The one row is from the start-up, as the direct login above is not logged.
    EXPECT_EQ(SystemLog(), QStringList{QString("0:%1").arg(Lsh("admin"))});

    // Without it the dialog asks; cancelling it ends the start-up.
    CSystemParamMgr::GetInstance()->GetSystemParam()->SetIsAutoLogin(false);
    CSystemParamMgr::GetInstance()->GetSystemParam()->Save();
    FiniModule();
    InitModule(3);
    // Set up before the call, because LoginAtStartup() does not return while its dialog is open.
    // The timer fires in the dialog's event loop and presses Cancel for the user.
    QTimer::singleShot(0, [] {
        if (auto* pDialog = qobject_cast<CUserLoginDialog*>(QApplication::activeModalWidget()))
            pDialog->OnCancle();
    });
    EXPECT_FALSE(LoginAtStartup(m_contexts.Ui()));
    // The restart left nobody logged in and the cancelled dialog changed nothing, so "admin" does
    // not come back unasked.
    EXPECT_TRUE(CurrentUserName().isEmpty());
}
