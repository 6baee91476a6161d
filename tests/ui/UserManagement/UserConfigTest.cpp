/*
 * Drives the dialog that adds and modifies users, through its form fields, its two trees and
 * OnSave(). The logged-in user and the user handed to Open() together decide which types, fields
 * and rights can change, so each test logs in before it opens a dialog. The left tree holds the
 * permissions and the right tree the targets of the current row; a change in one is carried to the
 * other. Results are read back from the stored user, the notice text and the log codes.
 */
#include "UserScreensFixture.h"

#include "ui/UserManagement/UserConfig.h"
#include "ui/UserManagement/UserPerModel.h"
#include "ui/UserManagement/UserPerTargetModel.h"
#include "ui_UserConfig.h"

#include "ui/Public/Table/HeaderView.h"
#include "ui/Tree/UserModel.h"

#include "module/InfoMgr/DataProcess/UserDataProcess.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QKeyEvent>
#include <QStyleOptionViewItem>
#include <QTest>

using namespace Vantic;
using VanticTest::CUserScreensTest;
using VanticTest::NoticeText;

namespace {

class UserConfigTest : public CUserScreensTest
{
protected:
    // A null name opens the dialog for adding a user, any other name for modifying that one. The
    // form pointer follows the dialog opened last, so after a second Open() the fields used are
    // those of the new dialog.
    std::unique_ptr<CUserConfig> Open(const char* user)
    {
        auto pDialog = std::make_unique<CUserConfig>(
            Services(), nullptr, user != nullptr ? User(user) : nullptr);
        m_pForm = pDialog->Form();
        return pDialog;
    }
    static QStringList Items(QComboBox* pCombo)
    {
        QStringList items;
        for (int i = 0; i < pCombo->count(); ++i)
            items << pCombo->itemText(i);
        return items;
    }
    static int Checked(const CUserPerModel& model)
    {
        int checked = 0;
        // The comparison binds before the conditional, so each checked row adds 1 and each other
        // row 0; a partly checked row would not count.
        for (int row = 0; row < model.rowCount(); ++row)
            checked += model.item(row)->checkState() == Qt::Checked ? 1 : 0;
        return checked;
    }
    static std::vector<tagPermissionItem> Stored(const char* user)
    {
        // Reads from the user manager's user and not from the dialog, so it shows what a save has
        // really handed over.
        std::vector<tagPermissionItem> items;
        User(user)->GetPermissions(items);
        return items;
    }

    Ui::CUserConfigWidget* m_pForm = nullptr;
};

} // namespace

TEST_F(UserConfigTest, WhatEachTypeMayChooseWhenAdding)
{
    // An administrator can add operators only. With a single choice the box is disabled, and an
    // operator starts with no permission checked.
    LogIn("admin", "adminpw");
    auto pDialog = Open(nullptr);
    EXPECT_EQ(Items(m_pForm->pUserComboBox), QStringList({"Operator"}));
    EXPECT_FALSE(m_pForm->pUserComboBox->isEnabled());
    EXPECT_EQ(Checked(*pDialog->PermissionModel()), 0);

    LogIn("root", "rootpw");
    // The new dialog is built before the assignment destroys the old one, and Open() has already
    // moved the form pointer to it.
    pDialog = Open(nullptr);
    EXPECT_EQ(Items(m_pForm->pUserComboBox), QStringList({"Administrator", "Operator"}));
    EXPECT_EQ(m_pForm->pUserComboBox->currentText(), "Administrator");
    EXPECT_EQ(Checked(*pDialog->PermissionModel()), 22);
    // The first permission ("Preview") shows every camera checked.
    CUserPerTargetModel* pTargets = pDialog->TargetModel();
    ASSERT_GE(pTargets->rowCount(), 1);
    EXPECT_EQ(pTargets->item(0)->checkState(), Qt::Checked);
    // Each change of the type refills the permissions with that type's defaults, here from 22 to 0
    // and back to 22. Nothing checked for the earlier type is carried over.
    m_pForm->pUserComboBox->setCurrentText("Operator");
    EXPECT_EQ(Checked(*pDialog->PermissionModel()), 0);
    m_pForm->pUserComboBox->setCurrentText("Administrator");
    EXPECT_EQ(Checked(*pDialog->PermissionModel()), 22);
}

TEST_F(UserConfigTest, AddingChecksTheFieldsAndStoresThePermissions)
{
    LogIn("root", "rootpw");
    auto pDialog = Open(nullptr);
    m_pForm->pUserComboBox->setCurrentText("Operator");
    // The checks run in a fixed order and stop at the first failure: empty name, name in use, then
    // passwords that differ. Each step below repairs one field to reach the next check.
    pDialog->OnSave();
    EXPECT_EQ(pDialog->LastCheckText(), "User name cannot be empty.");
    // The blanks are cut before the name is compared, so this is the existing "oper".
    m_pForm->pUserName->setText("  oper ");
    pDialog->OnSave();
    EXPECT_EQ(pDialog->LastCheckText(), "This user name already exist.");
    // Names are compared by letter case: "Oper" passes beside "oper", and the save gets as far as
    // the passwords.
    m_pForm->pUserName->setText("Oper");
    m_pForm->pPassword->setText("pw 1");
    m_pForm->pVerifyPassword->setText("pw 2");
    pDialog->OnSave();
    EXPECT_EQ(pDialog->LastCheckText(), "The password you typed do not match.");

    // Camera rights only: the second camera for preview.
    m_pForm->m_pLeftTreeView->setCurrentIndex(pDialog->PermissionModel()->index(0, 0));
    CUserPerTargetModel* pTargets = pDialog->TargetModel();
    pTargets->item(0)->child(1)->setCheckState(Qt::Checked);
    m_pForm->pVerifyPassword->setText("pw 1");
    pDialog->OnSave();
    EXPECT_EQ(pDialog->result(), QDialog::Accepted);
    CUser* pNew = User("Oper");
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->GetUserInfo()->Type, USER_DATA::Operator);
    EXPECT_TRUE(CUserDataProcess::VerifyPassword(*pNew->GetUserInfo(), "pw 1"));
    const auto stored = Stored("Oper");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].PermissionType, PERMISSION_PREVIEW);
    // One checked camera becomes one stored permission with one target. The rest of the operator's
    // 16 rows leave nothing behind.
    EXPECT_EQ(stored[0].Targets, std::vector<int>({StreamLsh(1)}));
    // The open user list is told as well: the new user is its last row, with the name in column 1.
    auto* pList = qobject_cast<UserModel*>(m_ui.Models()->GetModel(MODEL_USER));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->index(pList->rowCount() - 1, 1).data().toString(), "Oper");
}

TEST_F(UserConfigTest, AnAdministratorCannotMakeAnAdministrator)
{
    LogIn("admin", "adminpw");
    auto pDialog = Open(nullptr);
    // Even with the choice forced, the user manager is not asked.
    m_pForm->pUserComboBox->addItem("Administrator");
    m_pForm->pUserComboBox->setCurrentText("Administrator");
    m_pForm->pUserName->setText("boss");
    pDialog->OnSave();
    // Rejected is also what a QDialog reports before it has finished, so the missing user and the
    // notice are what show the refusal.
    EXPECT_EQ(pDialog->result(), QDialog::Rejected);
    EXPECT_EQ(User("boss"), nullptr);
    EXPECT_TRUE(NoticeText().contains("Register failed!")) << NoticeText().toStdString();
}

TEST_F(UserConfigTest, ModifySavesWhatChangedAndReportsOnlyACompleteSave)
{
    LogIn("root", "rootpw");
    auto pDialog = Open("oper");
    // Nothing differs from the stored user yet. The password field starts empty, and an empty
    // password counts as no change.
    EXPECT_FALSE(m_pForm->pSaveBtn->isEnabled());
    EXPECT_EQ(m_pForm->pUserName->text(), "oper");
    EXPECT_TRUE(m_pForm->pPassword->text().isEmpty());
    // Blanks around the same name are no change; another letter case is.
    m_pForm->pUserName->setText(" oper ");
    EXPECT_FALSE(m_pForm->pSaveBtn->isEnabled());
    m_pForm->pPassword->setText("x");
    EXPECT_TRUE(m_pForm->pSaveBtn->isEnabled());
    // Enter is sent to the dialog itself and starts the same save as the button. "x" against an
    // empty second field then fails the password check.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(pDialog.get(), &enter);
    EXPECT_EQ(pDialog->LastCheckText(), "The password you typed do not match.");
    EXPECT_TRUE(pDialog->isVisible() || pDialog->result() != QDialog::Accepted);

    // The same password as stored cannot be set: no "Save succeed!", no log entry.
    m_pForm->pPassword->setText("operpw");
    m_pForm->pVerifyPassword->setText("operpw");
    m_pForm->pUserName->setText("Oper");
    // The parts of a save stand on their own: the new name is stored although the password is
    // refused. The password field is emptied, and code 1902 stays out of the log because the save
    // was not complete.
    pDialog->OnSave();
    EXPECT_TRUE(NoticeText().contains("Modify user password failed!"));
    EXPECT_EQ(FieldText(User("Oper")->GetUserInfo()->Name), "Oper");
    EXPECT_TRUE(m_pForm->pPassword->text().isEmpty());
    std::vector<int> codes = LoggedCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1902), 0);

    // Type and permissions: "Default" of an administrator counts as a permission change.
    VanticTest::HideNotices();
    m_pForm->pUserComboBox->setCurrentText("Administrator");
    EXPECT_TRUE(pDialog->PermissionsChanged());
    // The password field was emptied by the failed save, so only the type and its 22 default
    // permissions are written. After that the dialog compares against the new state, and the
    // button is disabled again.
    pDialog->OnSave();
    EXPECT_EQ(NoticeText(), "Save succeed!");
    EXPECT_EQ(User("Oper")->GetUserInfo()->Type, USER_DATA::Admin);
    EXPECT_EQ(Stored("Oper").size(), 22u);
    EXPECT_FALSE(m_pForm->pSaveBtn->isEnabled());
    EXPECT_FALSE(pDialog->PermissionsChanged());
    codes = LoggedCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1902), 1);

    // Back to operator through the type: a refill that checks nothing still writes.
    m_pForm->pUserComboBox->setCurrentText("Operator");
    // An operator's defaults are empty, so the 22 stored permissions are removed and not left over
    // from the administrator type.
    pDialog->OnSave();
    EXPECT_EQ(User("Oper")->GetUserInfo()->Type, USER_DATA::Operator);
    EXPECT_TRUE(Stored("Oper").empty());
}

TEST_F(UserConfigTest, WhoEditsWhomDecidesWhatCanChange)
{
    LogIn("root", "rootpw");
    // A super user's own dialog shows all 24 permissions as checked, but neither they nor the name
    // and type can be changed.
    auto pDialog = Open("root");
    EXPECT_EQ(Items(m_pForm->pUserComboBox), QStringList({"Super User"}));
    EXPECT_FALSE(m_pForm->pUserComboBox->isEnabled());
    EXPECT_FALSE(m_pForm->pUserName->isEnabled());
    EXPECT_FALSE(m_pForm->pDefaultBtn->isEnabled());
    EXPECT_EQ(Checked(*pDialog->PermissionModel()), 24);
    EXPECT_FALSE(pDialog->PermissionModel()->item(0)->isCheckable());
    // Its password still changes.
    m_pForm->pPassword->setText("newroot");
    m_pForm->pVerifyPassword->setText("newroot");
    pDialog->OnSave();
    EXPECT_EQ(NoticeText(), "Save succeed!");
    EXPECT_TRUE(CUserDataProcess::VerifyPassword(*User("root")->GetUserInfo(), "newroot"));

    // Operators may open their own dialog but cannot change their name, type or permissions in it.
    LogIn("oper", "operpw");
    pDialog = Open("oper");
    EXPECT_FALSE(m_pForm->pUserName->isEnabled());
    EXPECT_FALSE(pDialog->PermissionModel()->item(0)->isCheckable());
    EXPECT_FALSE(m_pForm->pUserComboBox->isEnabled());
    // Another user's dialog, opened by hand, writes nothing.
    pDialog = Open("oper2");
    m_pForm->pPassword->setText("stolen");
    m_pForm->pVerifyPassword->setText("stolen");
    // Both password fields agree, so the form check passes and it is the right to edit this user
    // that is missing.
    pDialog->OnSave();
    EXPECT_FALSE(CUserDataProcess::VerifyPassword(*User("oper2")->GetUserInfo(), "stolen"));

    LogIn("admin", "adminpw");
    // Administrators stand on the same level: one cannot set another's password.
    pDialog = Open("admin2");
    m_pForm->pPassword->setText("stolen");
    m_pForm->pVerifyPassword->setText("stolen");
    pDialog->OnSave();
    EXPECT_FALSE(CUserDataProcess::VerifyPassword(*User("admin2")->GetUserInfo(), "stolen"));
}

TEST_F(UserConfigTest, TheHeaderAndTheTargetTreeSetThePermissions)
{
    LogIn("root", "rootpw");
    // Preview starts with the first camera only, so the checks below can tell a full grant from
    // one that keeps the old targets.
    ASSERT_TRUE(User("oper")->SetPermissions({{PERMISSION_PREVIEW, {StreamLsh(0)}}}));
    auto pDialog = Open("oper");
    CUserPerModel* pModel = pDialog->PermissionModel();
    // "All" on: every permission with every camera and device.
    pDialog->OnLeftTreeHeaderChecked(Qt::Checked);
    for (int row = 0; row < pModel->rowCount(); ++row)
        pModel->item(row)->setCheckState(Qt::Checked);
    // Checking a row grants all targets of its kind: Preview grows from one camera to two and the
    // device permission gets the device. Each of the operator's 16 rows then has one entry.
    EXPECT_EQ(pModel->GetTargets(PERMISSION_PREVIEW), std::vector<int>({StreamLsh(0), StreamLsh(1)}));
    EXPECT_EQ(pModel->GetTargets(PERMISSION_DEVICE_CONFIG), std::vector<int>({DeviceLsh()}));
    EXPECT_EQ(pModel->Entries().size(), 16u);
    // Unchecking a row removes its entry with all targets, so no entry with an empty list stays
    // behind.
    for (int row = 0; row < pModel->rowCount(); ++row)
        pModel->item(row)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(pModel->Entries().empty());

    // A group checked in the tree gives its cameras; the last one off unchecks the row.
    m_pForm->m_pLeftTreeView->setCurrentIndex(pModel->index(1, 0));
    CUserPerTargetModel* pTargets = pDialog->TargetModel();
    // Checking the group passes the state to both cameras, and through them to the current
    // permission. Its targets go from two to one to none as the cameras are unchecked, and at none
    // the row follows.
    pTargets->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(pModel->GetTargets(PERMISSION_PTZ).size(), 2u);
    EXPECT_EQ(pModel->item(1)->checkState(), Qt::Checked);
    pTargets->item(0)->child(0)->setCheckState(Qt::Unchecked);
    pTargets->item(0)->child(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(pModel->item(1)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(pModel->Entries().empty());
    // The stored user still has Preview with one camera while the model is now empty, so there is
    // a change to save.
    EXPECT_TRUE(m_pForm->pSaveBtn->isEnabled());
}

TEST_F(UserConfigTest, AnotherPermissionsCamerasPassingThroughTheTreeStayItsOwn)
{
    LogIn("root", "rootpw");
    auto pDialog = Open(nullptr);
    pDialog->show();
    m_pForm->pUserComboBox->setCurrentText("Operator");
    CUserPerModel* pModel = pDialog->PermissionModel();
    // Row 0 stays current for the whole test, so what the tree shows at the end must again be
    // Preview's cameras.
    m_pForm->m_pLeftTreeView->setCurrentIndex(pModel->index(0, 0));
    CUserPerTargetModel* pTargets = pDialog->TargetModel();
    ASSERT_EQ(pTargets->item(0)->text(), "Lobby");
    pTargets->item(0)->child(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(pModel->GetTargets(PERMISSION_PREVIEW), std::vector<int>({StreamLsh(1)}));
    // "Playback Remote File" turned on whole while "Preview" stays current: the tree shows
    // the playback's cameras for a moment, and none of them becomes Preview's.
    pModel->item(5)->setCheckState(Qt::Checked);
    EXPECT_EQ(pModel->GetTargets(PERMISSION_PLAYBACK), std::vector<int>({StreamLsh(0), StreamLsh(1)}));
    EXPECT_EQ(pModel->GetTargets(PERMISSION_PREVIEW), std::vector<int>({StreamLsh(1)}));
    // Preview holds one of the two Lobby cameras. A fully checked group here would mean that the
    // tree still shows the playback's state.
    EXPECT_EQ(pTargets->item(0)->checkState(), Qt::PartiallyChecked);
}

TEST_F(UserConfigTest, ClicksOnTheCheckBoxesGiveWhatTheyShow)
{
    LogIn("root", "rootpw");
    // A second group with a camera of its own shows that a click on Lobby grants Lobby's two
    // cameras and not a third from elsewhere.
    CHandle<CGroup> hYard = GroupMgr()->AddGroup("Yard");
    ASSERT_FALSE(hYard->AddStream(m_hDevice->GetChannelByChannelNo(3), -1).Empty());
    auto pDialog = Open(nullptr);
    pDialog->show();
    // Lets the shown dialog finish its layout, since the click positions below are taken from the
    // rows' rectangles.
    QApplication::processEvents();
    m_pForm->pUserComboBox->setCurrentText("Operator");
    CUserPerModel* pModel = pDialog->PermissionModel();
    CTreeView* pLeft = m_pForm->m_pLeftTreeView;
    CTreeView* pRight = m_pForm->m_pRightTreeView;
    // Finds the check box the way the view's style places it, instead of guessing an offset. The
    // row's rectangle is in viewport coordinates, so the click has to go to the viewport and not
    // to the view.
    const auto clickBox = [](CTreeView* pView, const QModelIndex& index) {
        QStyleOptionViewItem option;
        option.initFrom(pView);
        option.rect = pView->visualRect(index);
        // The style reserves room for the indicator only when this feature is set; without it the
        // rectangle would not be that of the box.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = pView->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator,
                                                         &option, pView);
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    };
    pLeft->setCurrentIndex(pModel->index(0, 0));
    // Preview is current on the left, so a click on the Lobby box grants it both of that group's
    // cameras.
    clickBox(pRight, pRight->model()->index(0, 0));
    EXPECT_EQ(pModel->GetTargets(PERMISSION_PREVIEW), std::vector<int>({StreamLsh(0), StreamLsh(1)}));
    // Clicks the box of a row other than the one set as current. The target tree may change with
    // it, and Preview must not lose or gain cameras through that.
    clickBox(pLeft, pModel->index(5, 0));
    EXPECT_EQ(pModel->item(5)->checkState(), Qt::Checked);
    // Aims at the middle of the row and not at its box, so this selects Preview again without
    // switching it. Its two cameras are as they were.
    QTest::mouseClick(pLeft->viewport(), Qt::LeftButton, Qt::NoModifier,
                      pLeft->visualRect(pModel->index(0, 0)).center());
    EXPECT_EQ(pModel->GetTargets(PERMISSION_PREVIEW), std::vector<int>({StreamLsh(0), StreamLsh(1)}));
}
