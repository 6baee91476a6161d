/*
 * Checks the permission texts and ids, then the two item models that edit a user's rights. A
 * permission model has one checkable row per named permission and keeps an entry with targets
 * (cameras, devices or -1) for what is granted. It is filled from a stored user or from a type's
 * defaults, changed, and saved back. The target model reads one permission's entry from it and
 * shows that as check states on groups, cameras or devices.
 */
#include "UserScreensFixture.h"

#include "ui/Public/Table/TreeView.h"
#include "ui/UserManagement/UserPerModel.h"
#include "ui/UserManagement/UserPerTargetModel.h"
#include "ui/UserManagement/UserPermissionText.h"

#include "ui/Tree/UserModel.h"

#include <QAbstractItemModelTester>

using namespace Vantic;
using VanticTest::CUserScreensTest;

namespace {

class PermissionModelTest : public CUserScreensTest
{
protected:
    QStringList CheckedRows(const CUserPerModel& model)
    {
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.item(row)->checkState() == Qt::Checked)
                rows << model.item(row)->text();
        }
        return rows;
    }

    // As fixture members, the views outlive the models that the tests create on them as locals.
    CTreeView m_listView;
    CTreeView m_targetView;
};

} // namespace

TEST(PermissionTables, NamesAndTypesTurnIntoTheirIdsAndBack)
{
    EXPECT_EQ(PermissionToText(404), "Import | Export Configuration File");
    EXPECT_EQ(PermissionFromText("Import | Export Configuration File"), 404);
    EXPECT_EQ(PermissionToText(101), "Broadcast");
    EXPECT_EQ(PermissionFromText("Local Parameters Settings"), 401);
    // An id without a text gives an empty string, and an unknown type name gives -1, so callers
    // can tell both from real values.
    EXPECT_TRUE(PermissionToText(202).isEmpty());
    EXPECT_TRUE(PermissionToText(0).isEmpty());
    EXPECT_TRUE(PermissionToText(6).isEmpty());
    EXPECT_EQ(PermissionFromText("Operate TVwall"), 201);
    EXPECT_EQ(UserTypeFromText("Administrator"), 1);
    EXPECT_EQ(UserTypeFromText(UserTypeToText(2)), 2);
    EXPECT_EQ(UserTypeFromText("Guest"), -1);
    // Each list is one longer than the rows the model shows for that type: 25 ids against 24 rows,
    // 23 against 22 and 17 against 16. An id without a text gets no row.
    EXPECT_EQ(PermissionsOfType(0).size(), 25u);
    EXPECT_EQ(PermissionsOfType(1).size(), 23u);
    EXPECT_EQ(PermissionsOfType(2).size(), 17u);
}

TEST_F(PermissionModelTest, EachTypeListsItsNamedPermissionsAndTheDefaultsGiveEverything)
{
    CUserPerModel model(&m_listView, true);
    // The tester stays attached through the refills below and reports any signal or index that
    // breaks the rules of Qt's item models.
    QAbstractItemModelTester tester(&model);
    model.SetAllTargets({StreamLsh(0), StreamLsh(1)}, {DeviceLsh()});
    model.FillFromUser(User("root"));
    EXPECT_EQ(model.rowCount(), 24);
    EXPECT_TRUE(model.Entries().empty());
    EXPECT_TRUE(CheckedRows(model).isEmpty());
    model.FillFromUser(User("admin"));
    EXPECT_EQ(model.rowCount(), 22);
    model.FillFromUser(User("oper"));
    EXPECT_EQ(model.rowCount(), 16);
    EXPECT_EQ(model.item(0)->text(), "Preview");
    EXPECT_EQ(model.item(15)->text(), "Set Record Schedule");

    // Administrator defaults: every row on with every camera and device.
    model.FillDefaults(USER_DATA::Admin);
    EXPECT_EQ(CheckedRows(model).size(), 22);
    // The kind of permission decides its targets: Preview takes the cameras, Broadcast the
    // devices, and a permission that needs neither holds the single target -1.
    EXPECT_EQ(model.GetTargets(PERMISSION_PREVIEW), std::vector<int>({StreamLsh(0), StreamLsh(1)}));
    EXPECT_EQ(model.GetTargets(PERMISSION_BROADCAST), std::vector<int>({DeviceLsh()}));
    EXPECT_TRUE(model.HasTarget(PERMISSION_LOCAL_SETTINGS, -1));
    // Defaults replace what was there: the 22 entries of the administrator are gone, not merged.
    model.FillDefaults(USER_DATA::Operator);
    EXPECT_TRUE(CheckedRows(model).isEmpty());
    EXPECT_TRUE(model.Entries().empty());
    // Without devices the device permissions stay off.
    model.SetAllTargets({StreamLsh(0)}, {});
    model.FillDefaultsForUser(User("admin"), USER_DATA::Admin);
    EXPECT_FALSE(CheckedRows(model).contains("Broadcast"));
    EXPECT_TRUE(CheckedRows(model).contains("Preview"));
}

TEST_F(PermissionModelTest, TargetsAddAndRemoveWithTheirRow)
{
    CUserPerModel model(&m_listView, true);
    model.FillFromUser(User("oper"));
    model.AddTarget(PERMISSION_PREVIEW, StreamLsh(1));
    EXPECT_EQ(CheckedRows(model), QStringList({"Preview"}));
    // Adding a target twice keeps one copy, and removing an unknown one changes nothing. Removing
    // the last target also unchecks the row and drops its entry.
    model.AddTarget(PERMISSION_PREVIEW, StreamLsh(1));
    EXPECT_EQ(model.GetTargets(PERMISSION_PREVIEW).size(), 1u);
    model.RemoveTarget(PERMISSION_PREVIEW, 12345);
    EXPECT_TRUE(model.HasTarget(PERMISSION_PREVIEW, StreamLsh(1)));
    model.RemoveTarget(PERMISSION_PREVIEW, StreamLsh(1));
    EXPECT_TRUE(CheckedRows(model).isEmpty());
    EXPECT_TRUE(model.Entries().empty());
    model.AddTarget(PERMISSION_SEND_EMAIL, -1);
    model.AddTarget(PERMISSION_SEND_EMAIL, -1);
    EXPECT_EQ(model.Entries().size(), 1u);
    // An empty target list creates no entry, so the e-mail permission stays the only one.
    model.SetTargets(PERMISSION_PTZ, {});
    EXPECT_EQ(model.Entries().size(), 1u);

    // A permission the type may not hold keeps its entry without a row; a save drops it.
    ASSERT_TRUE(User("admin")->SetType(USER_DATA::Operator));
    const int adminLsh = User("admin")->GetUserInfo()->LSH;
    // Written straight to the stored data, so the user holds a permission that an operator has no
    // row for. Filling gives two entries but one checked row, and saving leaves one stored
    // permission.
    ASSERT_TRUE(CUserPermissionDataProcess::Insert(adminLsh, PERMISSION_ALL_LOGS));
    ASSERT_TRUE(CUserPermissionDataProcess::InsertForStream(adminLsh, PERMISSION_PREVIEW,
                                                            StreamLsh(0)));
    model.FillFromUser(User("admin"));
    EXPECT_EQ(model.rowCount(), 16);
    EXPECT_EQ(CheckedRows(model), QStringList({"Preview"}));
    EXPECT_EQ(model.Entries().size(), 2u);
    EXPECT_TRUE(model.SaveToUser(User("admin")));
    std::vector<tagPermissionItem> stored;
    User("admin")->GetPermissions(stored);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].PermissionType, PERMISSION_PREVIEW);
}

TEST_F(PermissionModelTest, TheTargetTreeShowsGroupsWithTheirStateAndTheDevices)
{
    CUserPerModel permissions(&m_listView, true);
    permissions.FillFromUser(User("oper"));
    permissions.SetTargets(PERMISSION_PREVIEW, {StreamLsh(1)});
    CUserPerTargetModel targets(&m_targetView, true, GroupMgr(), DeviceMgr());
    QAbstractItemModelTester tester(&targets);
    targets.ShowCameras(&permissions, PERMISSION_PREVIEW);
    ASSERT_EQ(targets.rowCount(), 2);
    QStandardItem* pLobby = targets.item(0);
    EXPECT_EQ(pLobby->text(), "Lobby");
    // One of the two Lobby cameras is granted, so the group is partly checked.
    EXPECT_EQ(pLobby->checkState(), Qt::PartiallyChecked);
    ASSERT_EQ(pLobby->rowCount(), 2);
    EXPECT_EQ(pLobby->child(1)->checkState(), Qt::Checked);
    EXPECT_EQ(pLobby->child(1)->data(CUserPerTargetModel::KeyRole).toInt(), StreamLsh(1));
    // A group without cameras has no check box.
    EXPECT_FALSE(targets.item(1)->data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(targets.item(1)->isCheckable());

    // The same tree is refilled: the device replaces both groups, and it is unchecked because the
    // operator has no entry for this permission.
    targets.ShowDevices(&permissions, PERMISSION_DEVICE_CONFIG);
    ASSERT_EQ(targets.rowCount(), 1);
    EXPECT_EQ(targets.item(0)->text(), "DVR-1");
    EXPECT_EQ(targets.item(0)->checkState(), Qt::Unchecked);
    targets.Clear();
    EXPECT_EQ(targets.rowCount(), 0);
}
