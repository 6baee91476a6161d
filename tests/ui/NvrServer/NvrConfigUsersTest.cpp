// The User page of the NVR configuration dialog on the simulated NVR server.
#include "NvrConfigFixture.h"

#include "ui/Public/Table/TableView.h"

#include <QPushButton>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace VanticTest {
namespace {

using CNvrConfigUsersTest = CNvrConfigTest;

// Offset, from the start of the block, of the level byte that AnOperatorSeesOnlyTheirOwnRecord
// sets to 1 before the dialog opens.
constexpr std::size_t kLevelOf0 = 4 + UserTable::kLevel;

// The NVR's user table with a second user, written before the dialog opens.
void AddStoredUser(int userID, int entry, const char* name, std::uint8_t level)
{
    ConfigBlock<UserTable::kBytes> users{};
    // The whole block is read, changed in one entry and written back whole, so the other users
    // survive. A failed ASSERT leaves only this helper; the calling test would go on without the
    // user.
    ASSERT_EQ(CDeviceConfigAccess::Read(userID, DeviceRecord::Users, 0, users), 0);
    const std::size_t at = UserTable::Entry(entry);
    SetText(users.data(), at + UserTable::kName, UserTable::kNameBytes, name);
    SetText(users.data(), at + UserTable::kPassword, 16, "secret12");
    // Level 1 is listed as "Operator" and level 2 as "Administrator", as the test below expects.
    SetU8(users.data(), at + UserTable::kLevel, level);
    ASSERT_EQ(CDeviceConfigAccess::Write(userID, DeviceRecord::Users, 0, users), 0);
}

TEST_F(CNvrConfigUsersTest, AnAdministratorSeesEveryUserAndRemovesAllButTheAdministrators)
{
    ASSERT_GE(LoginNvr(), 0);
    AddStoredUser(m_userID, 1, "clerk", 1);
    AddStoredUser(m_userID, 2, "boss", 2);
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    ASSERT_TRUE(Visit(NVR_PAGE_USER));
    CTableView* table = f.m_pUserTreeView;
    ASSERT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(table->GetItemText(0, 0), "admin");
    EXPECT_EQ(table->GetItemText(1, 1), "Operator");
    EXPECT_EQ(table->GetItemText(2, 1), "Administrator");
    EXPECT_TRUE(f.m_pUserAddBtn->isEnabled());
    // With no row chosen yet there is nothing to modify; the button follows the current row.
    EXPECT_FALSE(f.m_pUserModifyBtn->isEnabled());

    table->setCurrentIndex(table->model()->index(0, 0));
    EXPECT_TRUE(f.m_pUserModifyBtn->isEnabled());
    // Two different guards: for admin in row 0 the Remove button stays disabled, while for boss it
    // is enabled and the click itself is refused with a notice.
    EXPECT_FALSE(f.m_pUserRemoveBtn->isEnabled());

    // Another administrator can be selected but not deleted.
    table->setCurrentIndex(table->model()->index(2, 0));
    EXPECT_TRUE(f.m_pUserRemoveBtn->isEnabled());
    f.m_pUserRemoveBtn->click();
    EXPECT_EQ(NoticeText(), "Can not delete administrator.");
    HideNotices();
    EXPECT_EQ(table->model()->rowCount(), 3);

    // An operator goes after the question; the save writes the table and needs no reboot.
    table->setCurrentIndex(table->model()->index(1, 0));
    {
        // The inner scope ends this answering driver before the counting one below is created.
        CModalDriver driver(Answer(true));
        f.m_pUserRemoveBtn->click();
    }
    EXPECT_EQ(table->model()->rowCount(), 2);
    const int writes = Calls("set:1007");
    int questions = 0;
    // This driver only counts warning dialogs and returns false, so it answers none of them.
    CModalDriver driver([&questions](QWidget* pModal) {
        if (qobject_cast<CWarningDlg*>(pModal) != nullptr && pModal->isVisible())
            ++questions;
        return false;
    });
    ASSERT_TRUE(Save());
    EXPECT_EQ(Calls("set:1007"), writes + 1);
    EXPECT_EQ(questions, 0);
    const ConfigBlock<UserTable::kBytes> stored = Stored<UserTable::kBytes>(DeviceRecord::Users);
    // Removal blanks entry 1 where it stands and moves nothing up: boss is now row 1 of the table
    // but still entry 2 of the block. Row numbers and entry numbers must not be mixed.
    EXPECT_EQ(Text(stored.data(), UserTable::Entry(1), UserTable::kNameBytes), "");
    EXPECT_EQ(IPv4(stored.data(), UserTable::Entry(1) + UserTable::kAddress), "0.0.0.0");
    EXPECT_EQ(Text(stored.data(), UserTable::Entry(2), UserTable::kNameBytes), "boss");
}

TEST_F(CNvrConfigUsersTest, AFullTableOpensNoEditor)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(NVR_PAGE_USER));
    // The page is visited first because its data is read when it is first shown. The names go into
    // the dialog's working copy only, not to the NVR.
    std::uint8_t* users = pDialog->Data().users.W();
    for (int entry = 1; entry < UserTable::kEntryCount; ++entry)
        SetText(users, UserTable::Entry(entry), UserTable::kNameBytes,
                "user" + std::to_string(entry));
    bool editorOpened = false;
    CModalDriver driver([&editorOpened](QWidget* pModal) {
        // A modal other than a warning counts as the editor, and the flag stays set once raised,
        // so a dialog that closes again is still noticed.
        editorOpened = editorOpened || qobject_cast<CWarningDlg*>(pModal) == nullptr;
        return false;
    });
    pDialog->Form().m_pUserAddBtn->click();
    EXPECT_EQ(NoticeText(), "User number already achieved maximum.");
    EXPECT_FALSE(editorOpened);
}

TEST_F(CNvrConfigUsersTest, AnOperatorSeesOnlyTheirOwnRecord)
{
    ASSERT_GE(LoginNvr(), 0);
    ConfigBlock<UserTable::kBytes> users{};
    ASSERT_EQ(CDeviceConfigAccess::Read(m_userID, DeviceRecord::Users, 0, users), 0);
    SetU8(users.data(), kLevelOf0, 1);
    ASSERT_EQ(CDeviceConfigAccess::Write(m_userID, DeviceRecord::Users, 0, users), 0);
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    ASSERT_TRUE(Visit(NVR_PAGE_USER));
    EXPECT_EQ(f.m_pUserTreeView->model()->rowCount(), 1);
    EXPECT_EQ(f.m_pUserTreeView->GetItemText(0, 1), "Operator");
    EXPECT_FALSE(f.m_pUserAddBtn->isEnabled());
    EXPECT_FALSE(f.m_pUserRemoveBtn->isEnabled());
    // An operator may still modify the one record listed, their own; adding and removing stay
    // disabled.
    EXPECT_TRUE(f.m_pUserModifyBtn->isEnabled());
}

TEST_F(CNvrConfigUsersTest, ABindingChangeOfAListedUserNeedsAReboot)
{
    ASSERT_GE(LoginNvr(), 0);
    tagNvrConfigData data;
    ASSERT_TRUE(CNvrConfigLogic::ReadOpening(m_userID, data));
    CNvrConfigLogic::ReadUsers(m_userID, data);
    ASSERT_TRUE(data.users.valid);
    // Offset 5 is the sixth and last byte of the user's MAC address, so the binding changes and
    // the name does not.
    SetU8(data.users.W(), UserTable::Entry(0) + UserTable::kMac + 5, 0x42);
    // The fault covers one write: the first save below fails and the second gets through.
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "set:1007", 23, 1));
    CNvrConfigLogic::SaveUsers(m_userID, data);
    EXPECT_NE(data.results.user, 0);
    // A refused write changed nothing on the NVR, so it must not ask for a reboot.
    EXPECT_FALSE(data.rebootNeeded);
    CNvrConfigLogic::SaveUsers(m_userID, data);
    EXPECT_EQ(data.results.user, 0);
    // The second save still sees the binding as changed. This holds only if the failed save did
    // not take the working copy as the stored state.
    EXPECT_TRUE(data.rebootNeeded);
    EXPECT_EQ(Stored<UserTable::kBytes>(DeviceRecord::Users), data.users.work);
}

} // namespace
} // namespace VanticTest
