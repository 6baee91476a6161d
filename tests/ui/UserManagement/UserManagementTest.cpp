/*
 * Drives the users page through its real form: each test logs a user in, builds the page over the
 * fixture's users and checks the rows, the buttons, the stored users and the operation-log codes.
 * The page works for whoever is logged in, so a test logs in first and calls UpdateRight() again
 * after each later login. No test waits for a person: a dialog runner stands in for the add and
 * modify dialogs, and a timer accepts the question box before a removal. The last test opens the
 * user dialog itself and saves a permission while a device is stalled.
 */
#include "UserScreensFixture.h"

#include "support/EventLoopGapProbe.h"

#include "ui/UserManagement/UserConfig.h"
#include "ui/UserManagement/UserManagement.h"
#include "ui/UserManagement/UserPerTargetModel.h"
#include "ui_UserConfig.h"
#include "ui_UserManagement.h"

#include "ui/Tree/UserModel.h"
#include "ui/Public/WarningDlg.h"

#include <devsim/CSimulator.h>

#include <QApplication>

using namespace Vantic;
using VanticTest::CUserScreensTest;

namespace {

class UserManagementTest : public CUserScreensTest
{
protected:
    void Open()
    {
        m_pPage = std::make_unique<CUserManagement>(m_ui, Services());
        m_pPage->UpdateRight();
    }
    void TearDown() override
    {
        // The page goes first: the base teardown deletes the shared models its list still shows.
        m_pPage.reset();
        CUserScreensTest::TearDown();
    }
    CTableView* List() { return m_pPage->Form()->m_pUserTreeView; }
    // Hiding is the view's matter: the model keeps a row for every user, so hidden rows must be
    // skipped here. Column 1 holds the name.
    QStringList Shown()
    {
        QStringList names;
        for (int row = 0; row < List()->model()->rowCount(); ++row) {
            if (!List()->isRowHidden(row, QModelIndex()))
                names << List()->model()->index(row, 1).data().toString();
        }
        return names;
    }
    // Finds hidden rows too, which lets a test aim at a user the current one does not see. An
    // unknown name gives -1, and so an invalid index in the callers.
    int RowOf(const QString& name)
    {
        for (int row = 0; row < List()->model()->rowCount(); ++row) {
            if (List()->model()->index(row, 1).data().toString() == name)
                return row;
        }
        return -1;
    }
    // Selects through the selection model, so hidden rows can be selected as well. Only a single
    // name also becomes the current row; with several, the current row is not set.
    void Select(const QStringList& names)
    {
        List()->clearSelection();
        for (const QString& name : names) {
            List()->selectionModel()->select(List()->model()->index(RowOf(name), 1),
                                             QItemSelectionModel::Select
                                                 | QItemSelectionModel::Rows);
        }
        if (names.size() == 1)
            List()->setCurrentIndex(List()->model()->index(RowOf(names.first()), 1));
    }
    // Confirms the next question box.
    void ConfirmNextQuestion()
    {
        // Drops the connection of an earlier call; otherwise each call would add one more handler
        // to the same timer.
        m_answer.disconnect();
        QObject::connect(&m_answer, &QTimer::timeout, [this] {
            if (auto* pBox = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget())) {
                pBox->done(QDialog::Accepted);
                m_answer.stop();
            }
        });
        // Started before the click, because the click does not return while the box is open; the
        // box's own event loop lets the timer fire. Without a box the timer just goes on ticking.
        m_answer.start(10);
    }

    std::unique_ptr<CUserManagement> m_pPage;
    QTimer m_answer;
};

} // namespace

TEST_F(UserManagementTest, EachTypeSeesWhomItMayManage)
{
    LogIn("root", "rootpw");
    Open();
    EXPECT_EQ(Shown(), QStringList({"root", "admin", "admin2", "oper", "oper2"}));
    LogIn("admin", "adminpw");
    m_pPage->UpdateRight();
    EXPECT_EQ(Shown(), QStringList({"admin", "oper", "oper2"}));
    LogIn("oper", "operpw");
    m_pPage->UpdateRight();
    EXPECT_EQ(Shown(), QStringList({"oper"}));
    Select({"oper"});
    EXPECT_FALSE(m_pPage->Form()->pAddBtn->isEnabled());
    EXPECT_FALSE(m_pPage->Form()->pRemoveBtn->isEnabled());
    EXPECT_TRUE(m_pPage->Form()->pModifyBtn->isEnabled());
}

TEST_F(UserManagementTest, TheButtonsFollowTheSelectionAndTheUserLimit)
{
    LogIn("root", "rootpw");
    Open();
    // Remove takes several rows, Modify exactly one.
    Select({"oper", "admin"});
    EXPECT_TRUE(m_pPage->Form()->pRemoveBtn->isEnabled());
    EXPECT_FALSE(m_pPage->Form()->pModifyBtn->isEnabled());
    // One user that may not be removed disables Remove for the whole selection.
    Select({"oper", "root"});
    EXPECT_FALSE(m_pPage->Form()->pRemoveBtn->isEnabled());
    // With the fixture's five users these make 51, and Add is then disabled even for the super
    // user.
    for (int i = 0; i < 46; ++i)
        ASSERT_NE(UserMgr()->AddUser("extra" + std::to_string(i), "pw", USER_DATA::Operator), nullptr);
    m_pPage->UpdateRight();
    Select({"oper"});
    EXPECT_FALSE(m_pPage->Form()->pAddBtn->isEnabled());
    // The handler asks again: no dialog runs.
    bool ran = false;
    m_pPage->SetDialogRunner([&](QDialog&) {
        ran = true;
        return int(QDialog::Rejected);
    });
    m_pPage->on_pAddBtn_clicked();
    EXPECT_FALSE(ran);
}

TEST_F(UserManagementTest, AddAndModifyRunTheDialogAndLogTheAdd)
{
    LogIn("admin", "adminpw");
    Open();
    // Fills in the name and saves as a person would, then returns the result OnSave() left in the
    // dialog. No type is chosen, and the new user comes out as an operator.
    m_pPage->SetDialogRunner([](QDialog& dialog) {
        auto& config = static_cast<CUserConfig&>(dialog);
        EXPECT_EQ(config.GetTitle(), "Add User");
        config.Form()->pUserName->setText("night");
        config.OnSave();
        return config.result();
    });
    m_pPage->on_pAddBtn_clicked();
    ASSERT_NE(User("night"), nullptr);
    EXPECT_EQ(User("night")->GetUserInfo()->Type, USER_DATA::Operator);
    EXPECT_EQ(List()->currentIndex().data().toString(), "night");
    std::vector<int> codes = LoggedCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1900), 1);

    // An administrator does not open another administrator, hidden row or not.
    int dialogs = 0;
    m_pPage->SetDialogRunner([&](QDialog&) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    // RowOf() finds admin2 although its row is hidden, so the refusal must come from the handler.
    // The count then grows to 1 for oper and to 2 for the administrator's own row.
    List()->setCurrentIndex(List()->model()->index(RowOf("admin2"), 1));
    m_pPage->on_pModifyBtn_clicked();
    EXPECT_EQ(dialogs, 0);
    List()->setCurrentIndex(List()->model()->index(RowOf("oper"), 1));
    m_pPage->OnDoubleClicked(List()->currentIndex());
    EXPECT_EQ(dialogs, 1);
    List()->setCurrentIndex(List()->model()->index(RowOf("admin"), 1));
    m_pPage->on_pModifyBtn_clicked();
    EXPECT_EQ(dialogs, 2);
}

TEST_F(UserManagementTest, RemoveDeletesOnlyWhomTheUserMayRemove)
{
    LogIn("admin", "adminpw");
    Open();
    // Rows an administrator does not see, selected anyway, are refused one by one.
    Select({"root", "admin2", "oper"});
    ConfirmNextQuestion();
    m_pPage->on_pRemoveBtn_clicked();
    EXPECT_NE(User("root"), nullptr);
    EXPECT_NE(User("admin2"), nullptr);
    EXPECT_EQ(User("oper"), nullptr);
    // Three rows were selected but one user went, so one removal is logged.
    std::vector<int> codes = LoggedCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1901), 1);

    LogIn("root", "rootpw");
    m_pPage->UpdateRight();
    // The row right below the super user's goes: the row moving up becomes current.
    Select({"admin"});
    ConfirmNextQuestion();
    m_pPage->on_pRemoveBtn_clicked();
    EXPECT_EQ(User("admin"), nullptr);
    // The rows were root, admin, admin2, oper2. Removing row 1 moves admin2 up into it, and the
    // super user's row 0 is not chosen.
    EXPECT_EQ(List()->currentIndex().data().toString(), "admin2");
    // Any other single row: the one above it.
    Select({"oper2"});
    ConfirmNextQuestion();
    m_pPage->on_pRemoveBtn_clicked();
    // Now oper2 was row 2 of root, admin2, oper2, so the current row becomes row 1.
    EXPECT_EQ(List()->currentIndex().data().toString(), "admin2");
    // The super user is never removed.
    Select({"root"});
    ConfirmNextQuestion();
    m_pPage->on_pRemoveBtn_clicked();
    EXPECT_NE(User("root"), nullptr);
}

TEST_F(UserManagementTest, ThePagesKeepPaintingWhileADeviceIsStalled)
{
    LogIn("root", "rootpw");
    Open();
    CUserConfig dialog(Services(), m_pPage.get(), User("oper"));
    dialog.show();
    Site().Simulator().SetStalled("DVR-1", true);
    // Listing, choosing and saving a user's cameras and devices ask no device.
    VanticTest::CEventLoopGapProbe probe;
    bool done = false;
    ASSERT_TRUE(probe.Run(
        [&] {
            m_pPage->UpdateRight();
            QAbstractItemModel* pList = dialog.Form()->m_pLeftTreeView->model();
            dialog.Form()->m_pLeftTreeView->setCurrentIndex(pList->index(12, 0));
            dialog.TargetModel()->item(0)->setCheckState(Qt::Checked);
            dialog.OnSave();
            done = true;
        },
        [&] { return done; }, 10000));
    // Lifted before the checks, so a failing one still leaves an answering device to the teardown.
    Site().Simulator().SetStalled("DVR-1", false);
    EXPECT_LOOP_KEPT_TURNING(probe);
    // Read back from the user, not from the dialog: one checked target under permission row 12
    // must be stored as exactly one item.
    std::vector<tagPermissionItem> stored;
    User("oper")->GetPermissions(stored);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].PermissionType, PERMISSION_DEVICE_CONFIG);
}
