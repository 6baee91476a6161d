// The device account editor and the zero channel's camera order: their logic on records, and
// the dialogs opened on a simulated recorder.
#include "DeviceConfigFixture.h"

#include "ui/Public/Table/TreeView.h"
#include "ui/Public/ToolTip.h"
#include "ui/RemoteConfigDialogs/RemoteUser.h"
#include "ui/RemoteConfigDialogs/RemoteUserEdit.h"
#include "ui/RemoteConfigDialogs/ZeroOrder.h"
#include "ui_ZeroOrder.h"
#include "ui_RemoteUser.h"

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

using UserTableBlock = CRemoteUserEdit::Table;
using UserEntry = CRemoteUserEdit::Entry;
using UserField = CRemoteUserEdit::Field;

// Builds an entry in which every byte starts non-zero, so a byte that the editor clears or
// rewrites without being asked shows up in a later comparison.
UserEntry Account(const char* name, std::uint8_t type)
{
    UserEntry entry{};
    // The pattern runs from 0x21 to 0x2D and repeats every 13 bytes. It has to be laid down before
    // the named fields, which overwrite their own parts of it.
    for (std::size_t i = 0; i < entry.size(); ++i)
        entry[i] = std::uint8_t(0x21 + i % 13);
    SetText(entry.data(), UserTable::kName, 32, name);
    SetText(entry.data(), UserTable::kPassword, 16, "pw");
    SetText(entry.data(), UserTable::kAddress, 16, "0.0.0.0");
    SetU8(entry.data(), UserTable::kLevel, type);
    return entry;
}

// The position in the list becomes the slot number, which the tests rely on: in {admin, viewer}
// admin is slot 0 and viewer slot 1. The list must not hold more entries than the table has slots.
std::unique_ptr<UserTableBlock> TableOf(std::initializer_list<UserEntry> entries)
{
    auto pTable = std::make_unique<UserTableBlock>();
    int slot = 0;
    for (const UserEntry& entry : entries)
        std::memcpy(pTable->data() + UserTable::Entry(slot++), entry.data(), entry.size());
    return pTable;
}

// Gives a form that passes every check as it stands, so a test changes just the field it is about.
// The "own name" case below applies it unchanged and expects no refusal.
tagRemoteUserForm FormFor(const char* name)
{
    tagRemoteUserForm form;
    form.name = name;
    form.password = "abc";
    form.verify = "abc";
    return form;
}

TEST(RemoteUserEdit, EachCheckRefusesAtItsFieldAndTheDuplicateTestSkipsTheOwnSlot)
{
    const UserEntry admin = Account("admin", 2);
    const UserEntry viewer = Account("viewer", 1);
    auto pTable = TableOf({admin, viewer});
    const struct {
        const char* what;
        int mode;
        std::function<void(tagRemoteUserForm&)> edit;
        UserField field;
        QString text;
    } cases[] = {
        {"empty name", 1, [](auto& f) { f.name = " "; }, UserField::Name, "User name cannot be empty."},
        {"quote", 1, [](auto& f) { f.name = "a'"; }, UserField::Name,
         "User name cannot contain the following symbol (')."},
        {"other's name", 1, [](auto& f) { f.name = "admin"; }, UserField::Name, "This user name already exist."},
        {"own name", 1, [](auto&) {}, UserField::None, ""},
        {"no duplicate test for the own account", 3, [](auto& f) { f.name = "admin"; }, UserField::None, ""},
        {"quote in password", 1, [](auto& f) { f.password = "'"; }, UserField::Password,
         "Password cannot contain the following symbol (')."},
        {"quote in confirmation", 1, [](auto& f) { f.verify = "'"; }, UserField::Verify,
         "Password cannot contain the following symbol (')."},
        {"mismatch", 1, [](auto& f) { f.verify = "abd"; }, UserField::Verify, "The password you typed do not match."},
        {"blanks count", 1, [](auto& f) { f.verify = "abc "; }, UserField::Verify,
         "The password you typed do not match."},
        {"last field 0", 1, [](auto& f) { f.ip = "10.1.1.0"; }, UserField::Address, "IP address is not correct."},
        {"0.0.0.0", 1, [](auto& f) { f.ip = "0.0.0.0"; }, UserField::None, ""},
        {"bad MAC", 1, [](auto& f) { f.mac = "00:11:22:33:44"; }, UserField::Mac, "MAC address is not correct."},
        {"upper-case MAC", 1, [](auto& f) { f.mac = "AA:bb:CC:01:02:03"; }, UserField::None, ""},
    };
    for (const auto& c : cases) {
        // A new editor for each case starts again from the stored viewer entry, so a form accepted
        // in one case cannot affect the next.
        CRemoteUserEdit edit(*pTable, viewer, c.mode);
        ASSERT_EQ(edit.OwnSlot(), 1);
        tagRemoteUserForm form = FormFor("viewer");
        c.edit(form);
        const CRemoteUserEdit::Refusal refusal = edit.Apply(form);
        EXPECT_EQ(refusal.field, c.field) << c.what;
        EXPECT_EQ(refusal.text, c.text) << c.what;
        // A refusal must be all or nothing: even when a late field fails, such as the MAC address,
        // the name and password of the same form must not have reached the entry.
        if (!refusal.Ok())
            EXPECT_TRUE(edit.Data() == viewer) << c.what;
    }
}

// The form for the guest leaves the type alone, so level 3 has to survive Apply. The two new
// accounts start from an empty entry and have no earlier type to fall back on.
TEST(RemoteUserEdit, TheStoredTypeStaysUnlessChosenAndUnlistedBytesAreKept)
{
    const UserEntry guest = Account("guest", 3);
    auto pTable = TableOf({Account("admin", 2), guest});
    CRemoteUserEdit edit(*pTable, guest, CRemoteUserEdit::Modify);
    tagRemoteUserForm form = FormFor("guest");
    // The password fills its field to the last byte, so readers must stop at the field width of 16
    // instead of looking for a terminating zero.
    form.password = form.verify = "0123456789abcdef"; // 16 bytes, no terminator
    form.mac = "00:00:00:00:00:00";
    form.rights = {{4, true}, {12, true}};
    ASSERT_TRUE(edit.Apply(form).Ok());
    const std::uint8_t* e = edit.Data().data();
    EXPECT_EQ(U8(e, UserTable::kLevel), 3);
    EXPECT_EQ(Text(e, UserTable::kPassword, 16), "0123456789abcdef");
    EXPECT_EQ(e[UserTable::kPassword + 15], 'f');
    EXPECT_EQ(Text(e, UserTable::kAddress, 16), "0.0.0.0");
    for (std::size_t offset : ChangedBytes(guest, edit.Data())) {
        // These are the offsets that may change, not ones that must. The two single bytes, 52 and
        // 82, leave room for the two rights set in the form. A difference anywhere else means
        // Apply overwrote data the form does not carry.
        const bool expected = offset < 48 || offset == 48 + 4 || offset == 80 + 2
                              || (offset >= 624 && offset < 640) || (offset >= 768 && offset < 774);
        EXPECT_TRUE(expected) << offset;
    }
    // A new account: the list's type, or none when the device keeps no types.
    CRemoteUserEdit add(*pTable, UserEntry{}, CRemoteUserEdit::Add);
    tagRemoteUserForm fresh = FormFor("new");
    fresh.typeEnabled = true;
    fresh.typeValue = 1;
    ASSERT_TRUE(add.Apply(fresh).Ok());
    EXPECT_EQ(U8(add.Data().data(), UserTable::kLevel), 1);
    CRemoteUserEdit untyped(*pTable, UserEntry{}, CRemoteUserEdit::Add);
    ASSERT_TRUE(untyped.Apply(FormFor("new")).Ok());
    // 255 is the level stored for "no type". It differs from 0, which is a type of its own and is
    // shown as "Guest" in the dialog.
    EXPECT_EQ(U8(untyped.Data().data(), UserTable::kLevel), 255);
}

// The first IP channel is stored counting from 1, while row indexes count from 0. With 33 stored,
// source 0 gets index 32 and source 3 gets 32 + 3 = 35. Sources 1 and 2 are not configured and
// yield no row, yet the last row is still named "IP Camera 04", after its source and not its place
// in the list.
TEST(RemoteUserEdit, ChannelRowsFollowTheFirstIPChannel)
{
    auto pIP = std::make_unique<ConfigBlock<IPParams::kBytes>>();
    SetU32(pIP->data(), IPParams::kFirstDigital, 33);
    SetU8(pIP->data(), IPParams::Source(0) + IPParams::kSourceDevice, 1);
    // Source 0 is marked by its device and source 3 by its kind; either one is enough for a source
    // to be listed.
    SetU8(pIP->data(), IPParams::Source(3) + IPParams::kSourceKind, 2);
    const auto channels = CRemoteUserEdit::Channels(2, pIP->data(), nullptr);
    ASSERT_EQ(channels.size(), 4u);
    EXPECT_EQ(channels[2].text, "IP Camera 01");
    EXPECT_EQ(channels[2].index, 32);
    EXPECT_EQ(channels[3].text, "IP Camera 04");
    EXPECT_EQ(channels[3].index, 35);
    // The same right number gets a different wording depending on the second argument.
    EXPECT_EQ(CRemoteUserEdit::RightText(17, 2301), "Preview");
    EXPECT_EQ(CRemoteUserEdit::RightText(17, 194), "Remote Preview");
}

class RemoteUserTest : public CDeviceConfigTest
{
};

// An account of type 0 finds two types in the box and one of type 1 just one, so the account's own
// type is offered even when it is not a regular choice. Confirming without touching the box must
// then write back the same type.
TEST_F(RemoteUserTest, TheTypeBoxShowsWhatTheAccountIs)
{
    struct Case
    {
        std::uint8_t type;
        const char* shown;
        int offered; // types in the box
    };
    for (const Case c : {Case{0, "Guest", 2}, Case{1, "Operator", 1}}) {
        const UserEntry account = Account("visitor", c.type);
        auto pTable = TableOf({Account("admin", 2), account});
        CRemoteUser editor(Ui(), nullptr);
        // The table, entry, mode and type choice are handed over first, because ShowRemoteUserInfo
        // fills the form from them.
        editor.SetUserTable(*pTable);
        editor.SetEntry(account);
        editor.SetMode(CRemoteUserEdit::Modify);
        editor.SetTypeSelectable(true);
        editor.ShowRemoteUserInfo();
        Ui::RemoteUser& f = editor.Form();
        EXPECT_EQ(f.m_pUserComboBox->currentText(), c.shown) << int(c.type);
        EXPECT_EQ(f.m_pUserComboBox->count(), c.offered) << int(c.type);
        // Both boxes need the same text, since a mismatch would refuse the form and the dialog
        // would not be accepted.
        f.m_pPassword->setText("pw");
        f.m_pVerifyPassword->setText("pw");
        editor.SlotSettings();
        EXPECT_EQ(editor.result(), QDialog::Accepted) << int(c.type);
        EXPECT_EQ(U8(editor.Entry().data(), UserTable::kLevel), c.type);
    }
}

TEST_F(RemoteUserTest, AnAccountAddedAndAnotherChangedOnTheUserPageAreSavedByteExact)
{
    ASSERT_NE(Open("DVR-H"), nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_USER));
    CDeviceConfigForm& page = m_pDialog->Form();
    ASSERT_TRUE(page.m_pUserAddBtn->isEnabled());
    const auto before = Stored<UserTable::kBytes>(DeviceRecord::Users);

    QStringList seen;
    // The driver must exist before a button is clicked, because the click opens a modal dialog and
    // does not return until that is closed. The callback works on the dialog meanwhile and returns
    // false for any widget that is not the account editor.
    CModalDriver driver([&](QWidget* modal) {
        auto* editor = qobject_cast<CRemoteUser*>(modal);
        if (editor == nullptr)
            return false;
        Ui::RemoteUser& f = editor->Form();
        CTreeView* rights = f.m_pLeftTreeView;
        seen << editor->GetTitle() << f.m_pUserComboBox->currentText() << f.m_pUserName->text();
        // One callback serves both openings: an empty name means a new account, a filled one means
        // the stored account is being changed.
        if (f.m_pUserName->text().isEmpty()) {
            f.m_pUserName->setText("viewer");
            // "viewer" is already taken, so this confirmation is refused and the dialog stays
            // open. The tooltip text is recorded as proof before a free name is entered.
            editor->ConfirmButton()->click();
            seen << CToolTip::text();
            f.m_pUserName->setText("night");
            f.m_pPassword->setText("n1ght pass");
            f.m_pVerifyPassword->setText("n1ght pass");
            // "Remote Playback" for every listed channel, then channel 2 withdrawn.
            int playback = -1;
            for (int row = 0; row < rights->RowCount(); ++row) {
                // The row is found by the right's number in the user role, so the test does not
                // depend on the order of the rows.
                if (rights->model()->index(row, 0).data(Qt::UserRole).toInt() == 12)
                    playback = row;
            }
            EXPECT_GE(playback, 0);
            rights->setCurrentIndex(rights->model()->index(playback, 0));
            // Records "0" when the channel column is visible, which is expected once a right that
            // is granted per channel is selected.
            seen << QString::number(f.m_pRightTreeView->isColumnHidden(0));
            rights->SetItemCheckState(playback, 0, true);
            f.m_pRightTreeView->SetItemCheckState(1, 0, false);
        } else {
            f.m_pMAC->setText("aa:bb:cc:dd:ee:0f");
        }
        QTest::keyClick(editor, Qt::Key_Return);
        return true;
    });
    page.m_pUserAddBtn->click();
    CTableView* list = page.m_pUserTreeView;
    ASSERT_EQ(list->RowCount(), 3);
    EXPECT_EQ(list->GetItemText(2, 0), "night");
    EXPECT_EQ(list->GetItemText(2, 1), "Operator");
    list->setCurrentIndex(list->GetIndex(1, 0));
    page.m_pUserModifyBtn->click();
    // The first five strings come from adding the account and the last three from changing
    // "viewer". The empty third string is the name box of the new account.
    EXPECT_EQ(seen, QStringList({"User Privilege", "Operator", "", "This user name already exist.", "0",
                                 "User Privilege", "Operator", "viewer"}));

    ASSERT_TRUE(Save());
    const auto after = Stored<UserTable::kBytes>(DeviceRecord::Users);
    const std::uint8_t* added = after.data() + UserTable::Entry(2);
    EXPECT_EQ(Text(added, UserTable::kPassword, 16), "n1ght pass");
    EXPECT_EQ(U8(added, UserTable::kLevel), 1);
    EXPECT_EQ(U8(added, UserTable::kRemoteRights + 2), 1);
    // The channel bytes of this right start at 240, one per channel: the first stays granted, the
    // second was withdrawn, and the last of the 64 was never granted because checking the right
    // reaches listed channels only.
    EXPECT_EQ(U8(added, 240 + 0), 1);
    EXPECT_EQ(U8(added, 240 + 1), 0);
    EXPECT_EQ(U8(added, 240 + 63), 0); // no such channel listed
    const std::uint8_t* changed = after.data() + UserTable::Entry(1);
    EXPECT_EQ(MacText(changed, UserTable::kMac), "aa:bb:cc:dd:ee:0f");
    // Slot 2 may change as a whole, but slot 1 only in its six MAC bytes. No password was typed
    // for "viewer", so this also proves that the stored one is kept.
    for (std::size_t offset : ChangedBytes(before, after)) {
        const bool inAdded = offset >= UserTable::Entry(2) && offset < UserTable::Entry(3);
        const bool inMac = offset >= UserTable::Entry(1) + UserTable::kMac
                           && offset < UserTable::Entry(1) + UserTable::kMac + 6;
        EXPECT_TRUE(inAdded || inMac) << offset;
    }
}

} // namespace

namespace {

// The list starts with "X" for no camera. Of three analog cameras the first and third are enabled,
// and one IP source is set, which makes 1 + 2 + 1 = 4 items. The IP camera's value is 33, its
// channel number counted from 1.
TEST(ZeroOrderEdit, ListsEnabledCamerasAndPagesByMode)
{
    auto pIP = std::make_unique<ConfigBlock<IPParams::kBytes>>();
    SetU32(pIP->data(), IPParams::kFirstDigital, 33);
    SetU8(pIP->data(), IPParams::kAnalogEnable + 0, 1);
    SetU8(pIP->data(), IPParams::kAnalogEnable + 2, 1);
    SetU8(pIP->data(), IPParams::Source(0) + IPParams::kSourceDevice, 4);
    const auto items = CZeroOrderEdit::Items(3, pIP->data());
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].text, "X");
    EXPECT_EQ(items[2].text, "Camera 03");
    EXPECT_EQ(items[3].text, "IP Camera 01");
    EXPECT_EQ(items[3].value, 33);
    EXPECT_EQ(CZeroOrderEdit::Items(3, nullptr).size(), 4u); // every analog camera, no IP
    // Page numbers count from 0 over 32 positions: one per page ends at page 31, and nine per page
    // needs four pages and ends at page 3. An unknown mode reports 0 positions per page, so check
    // before dividing by it.
    EXPECT_EQ(CZeroOrderEdit::GeometryOf(0).lastPage, 31);
    EXPECT_EQ(CZeroOrderEdit::GeometryOf(2).lastPage, 3);
    EXPECT_EQ(CZeroOrderEdit::GeometryOf(7).perPage, 0);
}

class ZeroOrderTest : public CDeviceConfigTest
{
};

TEST_F(ZeroOrderTest, ACameraTakesOnePositionAndAnUnlistedStoredChannelIsKept)
{
    ASSERT_NE(Open("DVR-H"), nullptr);
    auto record = std::make_unique<CZeroOrderEdit::Record>();
    // The filler gives the untouched positions values from 17 to 21. None of these is among the
    // six cameras, so they too must come through unchanged.
    for (std::size_t i = 0; i < record->size(); ++i)
        (*record)[i] = std::uint8_t(0x11 + i % 5);
    SetU8(record->data(), CZeroOrderEdit::kMode, 2);
    SetU8(record->data(), CZeroOrderEdit::kOrder + 0, 3);
    SetU8(record->data(), CZeroOrderEdit::kOrder + 1, 200); // no such camera
    CZeroOrder dialog(Ui(), m_pDialog.get());
    dialog.SetAnalogCount(6);
    dialog.SetRecord(*record);
    dialog.Init();
    dialog.show();
    // Nine positions a page; the fourth page holds positions 28-32.
    EXPECT_TRUE(dialog.Position(8)->isVisible());
    EXPECT_FALSE(dialog.Position(9)->isVisible());
    for (int i = 0; i < 3; ++i)
        dialog.Form().m_pNextBtn->click();
    EXPECT_TRUE(dialog.Position(27)->isVisible() && dialog.Position(31)->isVisible());
    EXPECT_FALSE(dialog.Form().m_pNextBtn->isEnabled());
    // The stored 200 matches no item, so the box can only show "X". The record must still keep 200
    // and not turn it into 255, the value for no camera.
    EXPECT_EQ(dialog.Position(1)->currentText(), "X");
    // Camera 03 chosen at position 5 leaves position 1.
    dialog.Position(4)->setCurrentIndex(3);
    // Item 3 is "Camera 03", as item 0 is "X". Position 1 held that camera and is cleared to "X",
    // which keeps a camera from appearing twice.
    EXPECT_EQ(dialog.Position(0)->currentText(), "X");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const CZeroOrderEdit::Record& out = dialog.Record();
    EXPECT_EQ(U8(out.data(), CZeroOrderEdit::kOrder + 0), 255);
    EXPECT_EQ(U8(out.data(), CZeroOrderEdit::kOrder + 1), 200);
    EXPECT_EQ(U8(out.data(), CZeroOrderEdit::kOrder + 4), 3);
    // Only the position that lost the camera and the one that gained it may differ.
    for (std::size_t offset : ChangedBytes(*record, out))
        EXPECT_TRUE(offset == CZeroOrderEdit::kOrder || offset == CZeroOrderEdit::kOrder + 4) << offset;
    // Default: the six cameras in list order, the rest none.
    dialog.ClickedBtnDefault();
    EXPECT_EQ(dialog.Position(5)->currentText(), "Camera 06");
    EXPECT_EQ(dialog.Position(6)->currentText(), "X");
}

} // namespace
