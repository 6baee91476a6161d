// Who the users page lets the current user see, change and remove, without widgets.
#include "UserScreensFixture.h"

#include "ui/UserManagement/UserManagementLogic.h"
#include "ui/Tree/UserModel.h"

#include "module/InfoMgr/UserMgr/UserMgr.h"

#include <gtest/gtest.h>

using namespace VanticTest;
using namespace Vantic;

namespace {

class UserManagementLogicTest : public CUserScreensTest
{
};

TEST_F(UserManagementLogicTest, EachKindOfUserReachesWhomItMay)
{
    struct Case
    {
        const char* login;
        const char* password;
        // For root, admin, admin2, oper: shown, may modify, may remove.
        bool shown[4];
        bool modify[4];
        bool remove[4];
        bool add;
    };
    const Case cases[] = {
        {"root", "rootpw", {true, true, true, true}, {true, true, true, true},
         {false, true, true, true}, true},
        {"admin", "adminpw", {false, true, false, true}, {false, true, false, true},
         {false, false, false, true}, true},
        // An operator's list holds itself only: no row of it is hidden.
        {"oper", "operpw", {true, true, true, true}, {false, false, false, true},
         {false, false, false, false}, false},
    };
    const char* const names[] = {"root", "admin", "admin2", "oper"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login);
        LogIn(c.login, c.password);
        CUserManagementLogic logic(Services());
        EXPECT_EQ(logic.MayAdd(), c.add);
        for (int n = 0; n < 4; ++n) {
            SCOPED_TRACE(names[n]);
            const CUser* pUser = User(names[n]);
            ASSERT_NE(pUser, nullptr);
            const QString type = UserTypeToText(pUser->GetUserInfo()->Type);
            EXPECT_EQ(!logic.IsRowHidden(type, names[n]), c.shown[n]);
            EXPECT_EQ(logic.MayModify(names[n]), c.modify[n]);
            EXPECT_EQ(logic.MayRemove(names[n]), c.remove[n]);
        }
        // Nobody reaches a user that does not exist.
        EXPECT_FALSE(logic.MayModify("nobody"));
        EXPECT_FALSE(logic.MayRemove("nobody"));
    }
}

TEST_F(UserManagementLogicTest, RemoveDeletesOnlyWhomTheUserMayAndLogsEach)
{
    LogIn("admin", "adminpw");
    CUserManagementLogic logic(Services());
    const std::size_t logged = LoggedCodes().size();
    const QStringList removed =
        logic.Remove({"oper", "admin2", "root", "admin", "oper2", "nobody"}, "Delete User");
    // Last name first; administrators, the super user and oneself stay.
    EXPECT_EQ(removed, (QStringList{"oper2", "oper"}));
    EXPECT_EQ(User("oper"), nullptr);
    EXPECT_NE(User("admin2"), nullptr);
    EXPECT_NE(User("root"), nullptr);
    EXPECT_NE(User("admin"), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return LoggedCodes().size() >= logged + 2; }, 10000));
    const std::vector<int> codes = LoggedCodes();
    EXPECT_EQ(codes[logged], 1901);
    EXPECT_EQ(codes[logged + 1], 1901);
}

} // namespace
