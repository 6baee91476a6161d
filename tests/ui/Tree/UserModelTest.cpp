/*
 * Checks which accounts the user tree lists and how it labels them for whoever is logged in. The
 * fixture's set-up registers five accounts through UserMgr in a fixed order, and the expected rows
 * keep that order. A test logs in, builds a UserModel on top of that login and compares cell
 * texts, so the login has to come before the model. TestModel stays alive beside the model while
 * rows are read and added.
 */
#include "TreeFixture.h"

#include "ui/Tree/UserModel.h"

#include "module/InfoMgr/UserMgr/User.h"

using namespace Vantic;
using VanticTest::TestModel;

class UserModelTest : public VanticTest::CTreeTest
{
protected:
    void SetUp() override
    {
        CTreeTest::SetUp();
        UserMgr()->Load();
        ASSERT_NE(UserMgr()->RegisterSuperUser("root", "rootpw"), nullptr);
        ASSERT_NE(UserMgr()->AddUser("adminA", "pw1", USER_DATA::Admin), nullptr);
        ASSERT_NE(UserMgr()->AddUser("op1", "pw2", USER_DATA::Operator), nullptr);
        ASSERT_NE(UserMgr()->AddUser("adminB", "pw3", USER_DATA::Admin), nullptr);
        ASSERT_NE(UserMgr()->AddUser("op2", "pw4", USER_DATA::Operator), nullptr);
    }
    static QStringList Column(const UserModel& model, int column)
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, column).data().toString();
        return texts;
    }
};

TEST_F(UserModelTest, RowsDependOnWhoIsLoggedIn)
{
    struct Case
    {
        const char* user;
        const char* password;
        QStringList names;
    } const cases[] = {
        {"op1", "pw2", {"op1"}},
        {"adminA", "pw1", {"All User", "adminA", "op1", "op2"}},
        {"root", "rootpw", {"All User", "root", "adminA", "op1", "adminB", "op2"}},
    };
    for (const Case& item : cases) {
        ASSERT_TRUE(UserMgr()->Login(item.user, item.password)) << item.user;
        UserModel model(m_ui);
        auto tester = TestModel(&model);
        EXPECT_EQ(Column(model, 1), item.names) << item.user;
        // Numbering starts at 0 where an "All User" row leads the list and at 1 otherwise: op1
        // alone reads "1", while root's six rows read "0" to "5".
        const int first = item.names.size() > 1 ? 0 : 1;
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_EQ(model.index(row, 0).data().toString(), QString::number(row + first));
    }
    // The login of the last case, root, is still in force here, so row 0 is "All User", row 1 root
    // and row 2 adminA.
    UserModel model(m_ui);
    EXPECT_EQ(model.index(0, 1).data(UserModel::LshRole).toInt(), -1);
    EXPECT_TRUE(model.index(0, 2).data().toString().isEmpty());
    EXPECT_EQ(model.index(1, 2).data().toString(), "Super User");
    EXPECT_EQ(model.index(2, 2).data().toString(), "Administrator");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "No.");
}

TEST_F(UserModelTest, AddAndUpdateRows)
{
    ASSERT_TRUE(UserMgr()->Login("adminA", "pw1"));
    UserModel model(m_ui);
    auto tester = TestModel(&model);
    ASSERT_EQ(model.rowCount(), 4);
    CUser* pNew = UserMgr()->AddUser("op3", "pw5", USER_DATA::Operator);
    model.AddUser(pNew);
    // adminA sees four rows, 0 to 3, so the new operator lands in row 4 and is numbered 4.
    EXPECT_EQ(model.index(4, 0).data().toString(), "4");
    EXPECT_EQ(model.index(4, 1).data(UserModel::LshRole).toInt(), pNew->GetUserInfo()->LSH);
    EXPECT_EQ(model.index(4, 2).data().toString(), "Operator");

    // root is not listed for adminA; updating it must not add a row, so the count stays at five.
    model.UpdateUser(UserMgr()->GetUserByName("root"));
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(UserTypeToText(7), QString());
}
