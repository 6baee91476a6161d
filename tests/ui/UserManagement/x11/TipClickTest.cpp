// The login dialog's refusals on a real X server: the tip stays where it points and a click
// on it reaches the control under it (the Login button of the unlock dialog, the password
// field of the login dialog), as the server itself delivers the click.
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/InitModule/InitModule.h"
#include "support/OwnXServer.h"
#include "support/TestContexts.h"
#include "support/appdir/TempAppDir.h"
#include "support/x11/XPointer.h"
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/ToolLabel.h"
#include "ui/Public/ToolTip.h"
#include "ui/UserManagement/UserLoginDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Vantic;
using VanticTest::CXPointer;

namespace {

VanticTest::COwnXServer g_server;

class TipClickTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_server.Running());
        ASSERT_TRUE(m_pointer.IsUsable());
        ASSERT_TRUE(m_appDir.IsValid());
        InitModule(3);
        ASSERT_NE(CUserMgr::GetInstance()->RegisterSuperUser("root", "rootpw"), nullptr);
    }
    void TearDown() override
    {
        CToolTip::hideText();
        FiniModule();
    }

    // The shown tip's part over a widget, on the screen; empty when the tip is not up or
    // covers nothing of it.
    static QRect TipOver(const QWidget* pWidget)
    {
        CToolLabel* pTip = CToolLabel::Current();
        if (pTip == nullptr || !pTip->isVisible())
            return {};
        return pTip->geometry().intersected(
            QRect(pWidget->mapToGlobal(QPoint(0, 0)), pWidget->size()));
    }

    VanticTest::CTempAppDir m_appDir;
    VanticTest::CTestContexts m_contexts; // after the folder, so it goes first
    CXPointer m_pointer;
};

} // namespace

// After a wrong password the tip lies over the Login button; a click there is the button's.
TEST_F(TipClickTest, AClickOnTheUnlockTipReachesTheLoginButton)
{
    CUserLoginDialog dialog(m_contexts.Ui(), CUserLoginDialog::MODE_UNLOCK, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.GetPasswordEdit()->setText("wrong");
    dialog.OnLogin();
    ASSERT_EQ(dialog.GetLastError(), "Password is incorrect.");
    QPushButton* pLogin = dialog.GetLoginButton();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !TipOver(pLogin).isEmpty(); }, 10000))
        << "the tip covers the button, where the login dialog puts it";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(CToolLabel::Current()));
    QSignalSpy clicked(pLogin, &QPushButton::clicked);
    m_pointer.ClickAt(TipOver(pLogin).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; }, 10000));
    dialog.hide();
}

// "User does not exist." lies over the password field; a click there puts the cursor in it.
TEST_F(TipClickTest, AClickOnTheLoginTipReachesThePasswordField)
{
    CUserLoginDialog dialog(m_contexts.Ui(), CUserLoginDialog::MODE_LOGIN, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.GetUserCombo()->setEditText("nobody");
    dialog.GetUserCombo()->setFocus();
    dialog.OnLogin();
    ASSERT_EQ(dialog.GetLastError(), "User does not exist.");
    QLineEdit* pPassword = dialog.GetPasswordEdit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !TipOver(pPassword).isEmpty(); }, 10000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(CToolLabel::Current()));
    ASSERT_FALSE(pPassword->hasFocus());
    m_pointer.ClickAt(TipOver(pPassword).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pPassword->hasFocus(); }, 10000));
    dialog.hide();
}
