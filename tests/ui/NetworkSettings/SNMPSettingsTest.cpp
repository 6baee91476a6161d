// The SNMP dialog: what it shows of a block and which versions it offers, its checks in
// order, the bytes Confirm stores (only those the operator could edit).
#include "ui/NetworkSettings/SNMPSettings.h"
#include "ui_DlgSNMPSettings.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "support/ClippedWidgets.h"
#include "support/TestContexts.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/PushButton.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Vantic;
using namespace Vantic::ConfigRecord;
namespace S = SnmpRecord;

namespace {

using SnmpBlock = ConfigBlock<S::kBytes>;

// v2c on with both communities, v3 off with a read-write user at level 3.
SnmpBlock MakeSnmpBlock()
{
    SnmpBlock b{};
    b.fill(0x3C); // reserved bytes come back as they were
    SetU8(b.data(), S::kV1Enabled, 0);
    SetU8(b.data(), S::kV2Enabled, 1);
    SetU8(b.data(), S::kV3Enabled, 0);
    SetU16(b.data(), S::kPort, 161);
    // 32 characters leave no room for a terminator, so whoever reads this field has to stop at its
    // width.
    SetText(b.data(), S::kReadCommunity, 32, std::string(32, 'r')); // fills its field
    SetText(b.data(), S::kWriteCommunity, 32, "private");
    SetText(b.data(), S::kTrapAddress, 64, "10.0.0.9");
    SetU16(b.data(), S::kTrapPort, 162);
    // Both user records share one layout, so each offset is added to the start of the user's
    // record. The levels differ on purpose: 3 and 1 enable different password fields once v3 is
    // on.
    for (std::size_t user : {S::kReadWriteUser, S::kReadOnlyUser}) {
        SetText(b.data(), user + S::kUserName, 32, user == S::kReadWriteUser ? "admin" : "viewer");
        SetU8(b.data(), user + S::kSecurityLevel, user == S::kReadWriteUser ? 3 : 1);
        // With 2 stored, neither authentication radio button is checked, and Confirm has to leave
        // the 2 in place unless one is chosen.
        SetU8(b.data(), user + S::kAuthAlgorithm, 2); // neither MD5 nor SHA
        SetU8(b.data(), user + S::kPrivAlgorithm, 1);
        SetText(b.data(), user + S::kAuthPassword, 16, std::string(16, 'a'));
        SetText(b.data(), user + S::kPrivPassword, 16, "secret");
    }
    return b;
}

// Holds the contexts and the one dialog under test. The contexts are declared first so that they
// are destroyed after the dialog built on them. The tooltip is reached through static calls and
// outlives a dialog, so it is hidden after each test to keep its text out of the next.
class SNMPSettingsTest : public ::testing::Test
{
protected:
    void TearDown() override { CToolTip::hideText(); }

    // Sets the offered versions, hands over the block, fills the form from it and then shows the
    // window. Each call replaces the previous dialog, so a reference from an earlier call, or to
    // its form, is dangling afterwards.
    CSNMPSettings& Open(const SnmpBlock& block, bool v1 = true, bool v2 = true, bool v3 = true)
    {
        m_pDialog = std::make_unique<CSNMPSettings>(m_contexts.Ui(), nullptr);
        m_pDialog->InitialControls(v1, v2, v3);
        m_pDialog->SetBlock(block);
        m_pDialog->ShowSNMPInfo();
        m_pDialog->show();
        return *m_pDialog;
    }

    VanticTest::CTestContexts m_contexts;
    std::unique_ptr<CSNMPSettings> m_pDialog;
};

TEST_F(SNMPSettingsTest, ShowsTheBlockAndConfirmsItUnchanged)
{
    const SnmpBlock block = MakeSnmpBlock();
    CSNMPSettings& dialog = Open(block);
    Ui_DlgSNMPSettings& f = dialog.Form();
    EXPECT_EQ(f.m_plineEdit_Community_Read->text(), QString(32, 'r'));
    EXPECT_EQ(f.m_pRWLicensepw->text(), QString(16, 'a'));
    EXPECT_FALSE(f.radioButton_RWAuthtype1->isChecked());
    EXPECT_FALSE(f.radioButton_RWAuthtype2->isChecked());
    // The level is read from the entry's data, because index and level differ: index 1 of the
    // read-only user's list stands for level 2.
    EXPECT_EQ(f.m_pcomboBox_RWSecLevel->currentData().toInt(), 3);
    EXPECT_TRUE(f.m_plineEdit_Trap_IP->isEnabled());
    EXPECT_FALSE(f.m_pRWUserName->isEnabled());

    // Switching v3 on enables the users as their levels allow.
    f.m_pcheckBox_EnableV3->setChecked(true);
    // Level 3 opens the privacy password of the read-write user, while level 1 leaves the
    // read-only user a name but no authentication password.
    EXPECT_TRUE(f.m_pRWPrivatepw->isEnabled());
    EXPECT_TRUE(f.m_pRUserName->isEnabled());
    EXPECT_FALSE(f.m_pRLicensepw->isEnabled());
    // Back to the stored state, or Confirm would write 1 to the v3 byte and the block would no
    // longer match.
    f.m_pcheckBox_EnableV3->setChecked(false);

    QTest::keyClick(&dialog, Qt::Key_Enter);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Comparing whole blocks also covers the 0x3C filler and the algorithm value that no radio
    // button shows.
    EXPECT_EQ(dialog.Block(), block);
}

TEST_F(SNMPSettingsTest, EveryTextAndFieldFitsTheDialogWithV3Offered)
{
    CSNMPSettings& dialog = Open(MakeSnmpBlock());
    dialog.setFixedSize(391, 680); // as the opener sizes it when v3 is offered
    dialog.Form().m_pcheckBox_EnableV3->setChecked(true);
    // A tab widget shows one page at a time, so each page has to be made current before its
    // widgets can be measured.
    for (int tab : {0, 1}) {
        dialog.Form().tabWidget->setCurrentIndex(tab);
        const QStringList clipped = VanticTest::ClippedWidgets(&dialog);
        EXPECT_TRUE(clipped.isEmpty()) << "tab " << tab << ": " << clipped.join("; ").toStdString();
    }
}

// Each case spoils one field of an otherwise valid block, so the message, the focused widget and
// the current tab all point to a single check. A refusal must leave the stored block untouched,
// including the v3 switch that some cases turn on.
TEST_F(SNMPSettingsTest, ConfirmRefusesAtTheFirstBadFieldAndKeepsTheBlock)
{
    struct Case
    {
        const char* what;
        std::function<void(Ui_DlgSNMPSettings&)> edit;
        const char* field;
        const char* text;
        int tab; // -1: not switched
    } cases[] = {
        {"empty read community", [](Ui_DlgSNMPSettings& f) { f.m_plineEdit_Community_Read->setText(" "); },
         "m_plineEdit_Community_Read", "Read community name cannot be empty.", -1},
        {"quote in the write community",
         [](Ui_DlgSNMPSettings& f) { f.m_plineEdit_Community_Write->setText("it's"); },
         "m_plineEdit_Community_Write", "Write community name contain the following symbol (')!", -1},
        {"empty trap port without v3", [](Ui_DlgSNMPSettings& f) { f.m_plineEdit_Trap_Port->clear(); },
         "m_plineEdit_Trap_Port", "Trap port ranges from 1 to 65535.", -1},
        {"empty SNMP port", [](Ui_DlgSNMPSettings& f) { f.m_pSnmpPortEdit->clear(); },
         "m_pSnmpPortEdit", "SNMP port ranges from 1 to 65535.", -1},
        {"read-only user name empty",
         [](Ui_DlgSNMPSettings& f) {
             f.m_pcheckBox_EnableV3->setChecked(true);
             f.m_pRUserName->clear();
         },
         "m_pRUserName", "Read only user name cannot be empty.", 1},
        {"read-write privacy confirmation differs",
         [](Ui_DlgSNMPSettings& f) {
             f.m_pcheckBox_EnableV3->setChecked(true);
             // Starts from the other page, so that ending on tab 0 shows that the refusal switched
             // back to the read-write user.
             f.tabWidget->setCurrentIndex(1);
             // The stored privacy password is "secret", so this confirmation cannot match it. The
             // check applies because this user is at level 3.
             f.m_pRWPrivatepwConfirm->setText("other");
         },
         "m_pRWPrivatepwConfirm", "The password you typed do not match.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SnmpBlock block = MakeSnmpBlock();
        CSNMPSettings& dialog = Open(block);
        c.edit(dialog.Form());
        dialog.ConfirmButton()->click();
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(CToolTip::text(), c.text);
        // The next line dereferences the pointer, so a missing focus widget has to end the test
        // here.
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget()->objectName(), c.field);
        if (c.tab >= 0)
            EXPECT_EQ(dialog.Form().tabWidget->currentIndex(), c.tab);
        EXPECT_EQ(dialog.Block(), block);
    }
}

// Each case pairs an edit of the form with the same change made directly to a fresh block. Bytes
// that the second function leaves alone must come back as stored, so a greyed-out or hidden field
// that gets written shows up as a difference.
TEST_F(SNMPSettingsTest, ConfirmStoresOnlyWhatTheOperatorCouldEdit)
{
    struct Case
    {
        const char* what;
        bool v1, v2, v3; // offered
        std::function<void(Ui_DlgSNMPSettings&)> edit;
        std::function<void(SnmpBlock&)> expect;
    } cases[] = {
        {"communities switched off: greyed-out fields neither block nor get written", true, true, true,
         [](Ui_DlgSNMPSettings& f) {
             // v1 is already off, so this greys out the community and trap fields. The empty read
             // community would be refused if v2 were on; here it is ignored and the 32 stored
             // letters remain, as does trap port 162. The SNMP port stays editable and becomes
             // 1161.
             f.m_pcheckBox_EnableV2->setChecked(false);
             f.m_plineEdit_Community_Read->clear();
             f.m_plineEdit_Trap_Port->setText("0");
             f.m_pSnmpPortEdit->setText("1161");
         },
         [](SnmpBlock& b) {
             SetU8(b.data(), S::kV2Enabled, 0);
             SetU16(b.data(), S::kPort, 1161);
         }},
        {"v3 on with an empty trap port: stored 0; passwords as typed, algorithms kept unchosen",
         true, true, true,
         [](Ui_DlgSNMPSettings& f) {
             f.m_pcheckBox_EnableV3->setChecked(true);
             // With v3 off an empty trap port is refused; with v3 on it is accepted and stored as
             // 0.
             f.m_plineEdit_Trap_Port->clear();
             // The blanks belong to the password: both fields hold the same four characters, and
             // these are stored untrimmed.
             f.m_pRWLicensepw->setText(" pw ");
             f.m_pRWLicensepwConfirm->setText(" pw ");
             // This choice replaces the stored 1 with 0, while the untouched authentication choice
             // keeps its 2.
             f.radioButton_RWPrivtype1->setChecked(true);
             // Raises the read-only user from level 1 to 2, which makes the authentication
             // password below count.
             f.m_pcomboBox_ROSecLevel->setCurrentIndex(1);
             f.m_pRLicensepw->setText("ro-pw");
             f.m_pRLicensepwConfirm->setText("ro-pw");
         },
         [](SnmpBlock& b) {
             SetU8(b.data(), S::kV3Enabled, 1);
             SetU16(b.data(), S::kTrapPort, 0);
             SetText(b.data(), S::kReadWriteUser + S::kAuthPassword, 16, " pw ");
             SetU8(b.data(), S::kReadWriteUser + S::kPrivAlgorithm, 0);
             SetU8(b.data(), S::kReadOnlyUser + S::kSecurityLevel, 2);
             SetText(b.data(), S::kReadOnlyUser + S::kAuthPassword, 16, "ro-pw");
         }},
        {"no version offered: the hidden switches keep their bytes", false, false, false,
         [](Ui_DlgSNMPSettings& f) {
             // isVisibleTo the window tells whether the widget itself or a parent below the window
             // was hidden, whatever the state of the window.
             EXPECT_FALSE(f.m_pcheckBox_EnableV1->isVisibleTo(f.m_pcheckBox_EnableV1->window()));
             EXPECT_FALSE(f.tabWidget->isVisibleTo(f.tabWidget->window()));
             // The community stays editable although no version is offered, and v2 keeps its
             // stored 1 behind the hidden switch.
             f.m_plineEdit_Community_Write->setText("public2");
         },
         [](SnmpBlock& b) { SetText(b.data(), S::kWriteCommunity, 32, "public2"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSNMPSettings& dialog = Open(MakeSnmpBlock(), c.v1, c.v2, c.v3);
        c.edit(dialog.Form());
        dialog.ConfirmButton()->click();
        // A refused Confirm explains itself in the tooltip, so its text is printed as the reason
        // for the failure.
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << CToolTip::text().toStdString();
        SnmpBlock expected = MakeSnmpBlock();
        c.expect(expected);
        // Going byte by byte names the offset of each difference, which a comparison of whole
        // blocks would not.
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(dialog.Block()[i], expected[i]) << "byte " << i;
    }
}

} // namespace
