#include "module/InfoMgr/DataProcess/UserDataProcess.h"
#include "module/InfoMgr/DataProcess/UserPermissionDataProcess.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/Error.h"
#include "support/appdir/TempAppDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

using namespace Vantic;

class UserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        Mgr()->Load();
        m_pSuper = Mgr()->RegisterSuperUser("root", "rootpw");
        ASSERT_NE(m_pSuper, nullptr);
        m_pAdmin = Mgr()->AddUser("admin", "adminpw", USER_DATA::Admin);
        m_pOperator = Mgr()->AddUser("operator", "operatorpw", USER_DATA::Operator);
        ASSERT_NE(m_pAdmin, nullptr);
        ASSERT_NE(m_pOperator, nullptr);
    }
    void TearDown() override { Mgr()->Unload(); }

    static CUserMgr* Mgr() { return CSingleton<CUserMgr>::GetInstance(); }

    VanticTest::CTempAppDir m_appDir;
    CUser* m_pSuper = nullptr;
    CUser* m_pAdmin = nullptr;
    CUser* m_pOperator = nullptr;
};

TEST_F(UserTest, PermissionsFollowTheUserType)
{
    struct Case
    {
        int permission;
        bool super;
        bool admin;
        bool operatorUser;
    };
    // Each user is granted every number of the tested list where its type allows it.
    const Case cases[] = {
        {PERMISSION_SEND_EMAIL, true, true, true},
        {PERMISSION_DEVICE_MANAGEMENT, true, true, false},
        {PERMISSION_TVWALL_CONFIG, true, false, false},
        {PERMISSION_OPERATE_TVWALL, true, false, false},
        {PERMISSION_ALL_USERS, true, false, false},
        {999, true, false, false},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.permission);
        EXPECT_FALSE(m_pSuper->Grant(item.permission, -1));
        EXPECT_EQ(m_pAdmin->Grant(item.permission, -1), item.admin);
        EXPECT_EQ(m_pOperator->Grant(item.permission, -1), item.operatorUser);
        EXPECT_EQ(m_pSuper->HasPermission(item.permission, -1), item.super);
        EXPECT_EQ(m_pAdmin->HasPermission(item.permission, -1), item.admin);
        EXPECT_EQ(m_pOperator->HasPermission(item.permission, -1), item.operatorUser);
    }
    EXPECT_EQ(CUser::GetDefaultPermissions(USER_DATA::SuperAdmin).size(), 25u);
    EXPECT_EQ(CUser::GetDefaultPermissions(USER_DATA::Admin).size(), 23u);
    EXPECT_EQ(CUser::GetDefaultPermissions(USER_DATA::Operator).size(), 17u);
    EXPECT_THROW(CUser::GetDefaultPermissions(3), CError);
}

TEST_F(UserTest, CameraAndDevicePermissionsNameTheirTargets)
{
    ASSERT_TRUE(m_pOperator->Grant(PERMISSION_PREVIEW, 11));
    ASSERT_TRUE(m_pOperator->Grant(PERMISSION_BROADCAST, 5));
    EXPECT_TRUE(m_pOperator->HasPermission(PERMISSION_PREVIEW, 11));
    EXPECT_FALSE(m_pOperator->HasPermission(PERMISSION_PREVIEW, 12));
    EXPECT_TRUE(m_pOperator->HasPermission(PERMISSION_BROADCAST, 5));
    EXPECT_FALSE(m_pOperator->HasPermission(PERMISSION_BROADCAST, 11));
    ASSERT_TRUE(m_pOperator->Grant(PERMISSION_SEND_EMAIL, -1));
    EXPECT_TRUE(m_pOperator->HasPermission(PERMISSION_SEND_EMAIL, 4711));

    tagPermissionItem preview;
    preview.PermissionType = PERMISSION_PREVIEW;
    preview.Targets = {1, 2};
    tagPermissionItem email;
    email.PermissionType = PERMISSION_SEND_EMAIL;
    m_pOperator->SetPermissions({preview, email});
    EXPECT_FALSE(m_pOperator->HasPermission(PERMISSION_PREVIEW, 11));
    EXPECT_TRUE(m_pOperator->HasPermission(PERMISSION_PREVIEW, 2));
    EXPECT_FALSE(m_pOperator->HasPermission(PERMISSION_BROADCAST, 5));
    std::vector<tagPermissionItem> items;
    m_pOperator->GetPermissions(items);
    EXPECT_EQ(items.size(), 2u);
    m_pSuper->GetPermissions(items);
    EXPECT_TRUE(items.empty());
}

TEST_F(UserTest, RetypedUsersLoseWhatTheirTypeCannotHold)
{
    ASSERT_TRUE(m_pAdmin->Grant(PERMISSION_DEVICE_MANAGEMENT, -1));
    ASSERT_TRUE(m_pAdmin->Grant(PERMISSION_SEND_EMAIL, -1));
    EXPECT_FALSE(m_pSuper->SetType(USER_DATA::Admin));
    EXPECT_FALSE(m_pAdmin->SetType(USER_DATA::SuperAdmin));
    EXPECT_FALSE(m_pAdmin->SetType(7));
    ASSERT_TRUE(m_pAdmin->SetType(USER_DATA::Operator));
    EXPECT_FALSE(m_pAdmin->HasPermission(PERMISSION_DEVICE_MANAGEMENT, -1));
    EXPECT_FALSE(CUserPermissionDataProcess::Exists(m_pAdmin->GetUserInfo()->LSH,
                                                    PERMISSION_DEVICE_MANAGEMENT));
    EXPECT_TRUE(m_pAdmin->HasPermission(PERMISSION_SEND_EMAIL, -1));

    // A row left from the time as administrator does not count for an operator.
    ASSERT_TRUE(CUserPermissionDataProcess::Insert(m_pOperator->GetUserInfo()->LSH,
                                                   PERMISSION_DEVICE_MANAGEMENT));
    EXPECT_FALSE(m_pOperator->HasPermission(PERMISSION_DEVICE_MANAGEMENT, -1));
}

TEST_F(UserTest, LoginAndTheCurrentUser)
{
    USER_DATA current;
    ASSERT_TRUE(Mgr()->GetCurrentUser(current));
    EXPECT_STREQ(current.Name, "root");
    EXPECT_TRUE(Mgr()->HasPermission(PERMISSION_ALL_USERS, -1));

    EXPECT_FALSE(Mgr()->Login("operator", "wrong"));
    EXPECT_EQ(m_pOperator->GetUserInfo()->LoginTimes, 0);
    EXPECT_FALSE(Mgr()->Login("", "x"));
    EXPECT_FALSE(Mgr()->Login("nobody", "x"));
    ASSERT_TRUE(Mgr()->Login("operator", "operatorpw"));
    EXPECT_EQ(m_pOperator->GetUserInfo()->LoginTimes, 1);
    EXPECT_GT(m_pOperator->GetUserInfo()->LastLoginTime, 0);
    EXPECT_FALSE(Mgr()->HasPermission(PERMISSION_ALL_USERS, -1));
    m_pOperator->SetLastLoginTime(m_pOperator->GetUserInfo()->LastLoginTime + 100,
                                  LOGIN_NOT_COUNTED);
    EXPECT_EQ(Mgr()->GetLastLoginUser(), m_pOperator);

    // An earlier time is refused.
    const int64_t last = m_pOperator->GetUserInfo()->LastLoginTime;
    m_pOperator->SetLastLoginTime(last - 1, LOGIN_COUNTED);
    EXPECT_EQ(m_pOperator->GetUserInfo()->LastLoginTime, last);

    std::vector<USER_DATA> rows;
    CUserDataProcess::Select(rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].LoginTimes, 1);
    EXPECT_STRNE(rows[2].Password, "operatorpw");
}

TEST_F(UserTest, UserManagement)
{
    EXPECT_EQ(Mgr()->AddUser("admin", "x", USER_DATA::Admin), nullptr);
    EXPECT_EQ(Mgr()->AddUser("other", "x", USER_DATA::SuperAdmin), nullptr);
    EXPECT_EQ(Mgr()->AddUser("", "x", USER_DATA::Admin), nullptr);
    EXPECT_EQ(Mgr()->RegisterSuperUser("second", "x"), nullptr);

    EXPECT_FALSE(m_pAdmin->SetName("operator"));
    EXPECT_FALSE(m_pAdmin->SetName("admin"));
    EXPECT_TRUE(m_pAdmin->SetName("chief"));
    EXPECT_FALSE(m_pAdmin->SetPassword("adminpw"));
    EXPECT_TRUE(m_pAdmin->SetPassword("newpw"));
    EXPECT_EQ(Mgr()->GetUserByName("chief"), m_pAdmin);

    // Deleting a user listed before the current one keeps the same user current.
    ASSERT_TRUE(Mgr()->Login("operator", "operatorpw"));
    EXPECT_FALSE(Mgr()->DeleteUser("operator"));
    EXPECT_FALSE(Mgr()->DeleteUser("root"));
    EXPECT_FALSE(Mgr()->DeleteUser("nobody"));
    EXPECT_TRUE(Mgr()->DeleteUser("chief"));
    USER_DATA current;
    ASSERT_TRUE(Mgr()->GetCurrentUser(current));
    EXPECT_STREQ(current.Name, "operator");
    std::vector<CUser*> users;
    Mgr()->GetAllUsers(users);
    EXPECT_EQ(users.size(), 2u);

    Mgr()->Unload();
    Mgr()->Load();
    EXPECT_FALSE(Mgr()->IsLoggedIn());
    CUser* pOperator = Mgr()->GetUserByName("operator");
    ASSERT_NE(pOperator, nullptr);
    EXPECT_TRUE(Mgr()->LoginLastUser(pOperator));
    EXPECT_EQ(pOperator->GetUserInfo()->LoginTimes, 2);
    EXPECT_FALSE(Mgr()->LoginLastUser(nullptr));
    EXPECT_EQ(Mgr()->GetUserByLSH(pOperator->GetUserInfo()->LSH), pOperator);
}

TEST_F(UserTest, FirstUserMustBeTheSuperUser)
{
    Mgr()->Unload();
    std::vector<USER_DATA> rows;
    CUserDataProcess::Select(rows);
    ASSERT_TRUE(CUserDataProcess::Delete(rows[0].LSH));
    try {
        Mgr()->Load();
        FAIL() << "loaded";
    } catch (const CError& error) {
        EXPECT_EQ(error.GetLevel1(), ERROR_LEVEL1_DATA);
        EXPECT_STREQ(error.GetErrorMessage(),
                     "数据库数据异常，enumLevel == USER_DATA::SuperAdmin");
    }
}

TEST_F(UserTest, PermissionTestsRunBesideAUserSwitch)
{
    std::atomic<bool> stop{false};
    std::thread worker([&] {
        while (!stop.load()) {
            Mgr()->HasPermission(PERMISSION_SEND_EMAIL, -1);
            USER_DATA current;
            Mgr()->GetCurrentUser(current);
        }
    });
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Mgr()->Login("operator", "operatorpw"));
        EXPECT_TRUE(Mgr()->Login("root", "rootpw"));
    }
    stop.store(true);
    worker.join();
}
