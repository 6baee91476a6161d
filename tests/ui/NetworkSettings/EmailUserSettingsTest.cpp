// The e-mail account editor: its address check, the refusals at the address field and the
// bytes Confirm stores.
#include "ui/NetworkSettings/EmailUserSettings.h"
#include "ui_DlgEmailUserSettings.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/ToolTip.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

class EmailUserSettingsTest : public ::testing::Test
{
protected:
    void TearDown() override { CToolTip::hideText(); }
};

TEST(EmailAddress, TheAccountEditorsAddressCheck)
{
    struct Case
    {
        const char* address;
        bool valid;
    } cases[] = {
        {"a@b.c", true},
        {"first.last-name_x@mail.example", true},
        {"a@b.c.", true}, // only the domain's first full stop is placed
        {"@b.c", false},
        {"a@", false},
        {"a@bc", false},
        {"a@.bc", false},
        {"a@bc.", false},
        {"a b@c.d", false},
        {"a@b-c.d", false},
        {"a@b_c.d", false},
        {"a@b@c.d", false},
        {"j\u00f6rg@b.c", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CEmailUserSettingsLogic::IsValidEmailAddress(QString::fromUtf8(c.address)), c.valid)
            << c.address;
}

TEST_F(EmailUserSettingsTest, RefusesAtItsFieldAndStoresWhole)
{
    ConfigBlock<EmailAccount::kBytes> account{};
    SetText(account.data(), EmailAccount::kName, 32, "Guard");
    SetText(account.data(), EmailAccount::kAddress, 48, "old@site.example");
    struct Case
    {
        const char* address;
        const char* refusal; // null: accepted
    } cases[] = {
        {"o'neil@site.example", "Address cannot contain the following symbol (')."},
        {"guard@site", "Address is illegal."},
        {"", nullptr},
        {"guard@site.example", nullptr},
    };
    for (const Case& c : cases) {
        CEmailUserSettings editor(CUiContext::Current(), nullptr);
        editor.SetAccount(account);
        editor.ShowAccountInfo();
        editor.show();
        EXPECT_FALSE(editor.Form().m_plineEdit_UserName->isVisible());
        EXPECT_EQ(editor.Form().m_plineEdit_Address->text(), "old@site.example");
        editor.Form().m_plineEdit_Address->setText(c.address);
        QTest::keyClick(&editor, Qt::Key_Return);
        if (c.refusal != nullptr) {
            EXPECT_EQ(editor.result(), QDialog::Rejected) << c.address;
            EXPECT_EQ(CToolTip::text(), c.refusal);
            EXPECT_EQ(editor.focusWidget(), editor.Form().m_plineEdit_Address);
            EXPECT_EQ(editor.Account(), account);
            continue;
        }
        ASSERT_EQ(editor.result(), QDialog::Accepted) << c.address;
        EXPECT_EQ(Text(editor.Account().data(), EmailAccount::kName, 32), "Guard");
        EXPECT_EQ(Text(editor.Account().data(), EmailAccount::kAddress, 48), c.address);
    }

    // An address that fills its 48 bytes is shown and stored whole.
    const QString full = QString(38, QLatin1Char('a')) + "@site.exam";
    ASSERT_EQ(full.size(), 48);
    SetText(account.data(), EmailAccount::kAddress, 48, full.toStdString());
    CEmailUserSettings editor(CUiContext::Current(), nullptr);
    editor.SetAccount(account);
    editor.ShowAccountInfo();
    EXPECT_EQ(editor.Form().m_plineEdit_Address->text(), full);
    editor.ConfirmButton()->click();
    ASSERT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(editor.Account(), account);
}

} // namespace
