// The e-mail dialog without a device: what it shows of a block, its checks in order, the
// bytes Confirm stores, and a receiver edited through the account editor.
#include "ui/NetworkSettings/EmailSettings.h"
#include "ui/NetworkSettings/EmailUserSettings.h"
#include "ui_DlgEmailSettings.h"
#include "ui_DlgEmailUserSettings.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/ToolTip.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

using EmailBlock = ConfigBlock<EmailRecord::kBytes>;

EmailBlock MakeEmailBlock(int mode, int interval = 5)
{
    EmailBlock block{};
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = 0xA5; // bytes the dialog does not edit must come back as they were
    std::uint8_t* data = block.data();
    SetText(data, EmailRecord::kUserName, 32, "alarms@site.example");
    SetText(data, EmailRecord::kPassword, 32, "secret");
    SetText(data, EmailRecord::kSender, 32, "Site");
    SetText(data, EmailRecord::kSender + 32, 48, "alarms@site.example");
    SetText(data, EmailRecord::kSmtp, 48, "smtp.site.example");
    for (int i = 1; i <= 3; ++i) {
        SetText(data, EmailRecord::Account(i), 32, "Name" + std::to_string(i));
        SetText(data, EmailRecord::Account(i) + 32, 48, "r" + std::to_string(i) + "@site.example");
    }
    SetU8(data, EmailRecord::kAttachment, 1);
    SetU8(data, EmailRecord::kMode, static_cast<std::uint8_t>(mode));
    SetU8(data, EmailRecord::kInterval, static_cast<std::uint8_t>(interval));
    SetU8(data, EmailRecord::kSsl, 1);
    SetU16(data, EmailRecord::kPort, 465);
    return block;
}

class EmailSettingsTest : public ::testing::Test
{
protected:
    void TearDown() override { CToolTip::hideText(); }

    CEmailSettings& Open(const EmailBlock& block, std::uint16_t type = 194, bool extended = true)
    {
        m_pDialog = std::make_unique<CEmailSettings>(CUiContext::Current(), nullptr);
        m_pDialog->SetDeviceType(type);
        m_pDialog->SetExtendedFeatures(extended);
        m_pDialog->SetBlock(block);
        m_pDialog->ShowEmailInfo();
        m_pDialog->show();
        return *m_pDialog;
    }

    std::unique_ptr<CEmailSettings> m_pDialog;
};

TEST_F(EmailSettingsTest, ModesEnableTheirControlsAndTheTableShowsTheReceivers)
{
    struct Case
    {
        int mode;
        bool user, password, table, interval, smtp, port, test;
    } cases[] = {
        {0, false, false, false, false, false, false, false},
        {1, true, true, true, true, true, true, true},
        {2, true, true, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        CEmailSettings& dialog = Open(MakeEmailBlock(c.mode));
        Ui_DlgEmailSettings& f = dialog.Form();
        EXPECT_EQ(f.m_pcomboBox_Enable->currentIndex(), c.mode);
        EXPECT_EQ(f.m_plineEdit_UserName->isEnabled(), c.user) << c.mode;
        EXPECT_EQ(f.m_plineEdit_Password->isEnabled(), c.password) << c.mode;
        EXPECT_EQ(f.m_ptreeView_Address->isEnabled(), c.table) << c.mode;
        EXPECT_EQ(f.m_pcomboBox_Interval->isEnabled(), c.interval) << c.mode;
        EXPECT_EQ(f.m_plineEdit_SMTP->isEnabled(), c.smtp) << c.mode;
        EXPECT_EQ(f.m_plineEdit_Port->isEnabled(), c.port) << c.mode;
        EXPECT_EQ(f.m_pTestBtn->isEnabled(), c.test) << c.mode;
        // The texts are the block's, whatever the mode list set on the way.
        EXPECT_EQ(f.m_plineEdit_UserName->text(), "alarms@site.example");
        EXPECT_EQ(f.m_plineEdit_SMTP->text(), "smtp.site.example");
        EXPECT_EQ(f.m_plineEdit_Port->text(), "465");
        EXPECT_EQ(f.m_pcomboBox_Interval->currentText(), "5min");
    }
    CTableView* pTable = m_pDialog->Form().m_ptreeView_Address;
    ASSERT_EQ(pTable->GetRowCount(), 4);
    EXPECT_TRUE(pTable->isRowHidden(0, QModelIndex()));
    EXPECT_TRUE(pTable->isColumnHidden(1));
    EXPECT_EQ(pTable->GetItemText(1, 0), "Receiver01");
    EXPECT_EQ(pTable->GetItemText(3, 2), "r3@site.example");
    EXPECT_EQ(m_pDialog->size(), QSize(665, 502));
}

TEST_F(EmailSettingsTest, ConfirmRefusesAtTheFirstBadFieldAndKeepsTheBlock)
{
    struct Case
    {
        const char* user;
        const char* password;
        const char* smtp;
        const char* port;
        const char* field;
        const char* text;
    } cases[] = {
        {"a|b@site.example", "pw", "smtp", "25", "m_plineEdit_UserName",
         "User name cannot contain the following symbol (')."},
        {"a@b.c", "p'w", "smtp", "25", "m_plineEdit_Password",
         "Password cannot contain the following symbol (')."},
        {"a@b.c", "pw", "smtp:25", "25", "m_plineEdit_SMTP",
         "SMTP cannot contain the following symbol (')."},
        {"a@b.c", "pw", "smtp", "", "m_plineEdit_Port", "Range cannot be empty."},
        {"a@b.c", "pw", "smtp", "0", "m_plineEdit_Port", "Port range is 1-65535."},
    };
    const EmailBlock stored = MakeEmailBlock(1);
    for (const Case& c : cases) {
        CEmailSettings& dialog = Open(stored);
        Ui_DlgEmailSettings& f = dialog.Form();
        f.m_plineEdit_UserName->setText(c.user);
        f.m_plineEdit_Password->setText(c.password);
        f.m_plineEdit_SMTP->setText(c.smtp);
        f.m_plineEdit_Port->setText(c.port);
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.text;
        EXPECT_EQ(CToolTip::text(), c.text);
        ASSERT_NE(dialog.focusWidget(), nullptr) << c.text;
        EXPECT_EQ(dialog.focusWidget()->objectName().toStdString(), c.field) << c.text;
        EXPECT_EQ(dialog.Block(), stored) << c.text;
    }
}

TEST_F(EmailSettingsTest, ConfirmStoresWhatTheFormOffers)
{
    const EmailBlock stored = MakeEmailBlock(1, 7);

    // A long sender goes cut to 32 bytes into the account name and the sender address; the
    // interval no entry has shows "1min" and is stored as 1; the password as typed.
    CEmailSettings& dialog = Open(stored);
    Ui_DlgEmailSettings& f = dialog.Form();
    EXPECT_EQ(f.m_pcomboBox_Interval->currentText(), "1min");
    const QString sender = QString(30, QLatin1Char('s')) + "@longer.example";
    f.m_plineEdit_UserName->setText(sender);
    f.m_plineEdit_Password->setText(" pass word ");
    f.m_plineEdit_Port->setText("2525");
    dialog.ConfirmButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const std::uint8_t* data = dialog.Block().data();
    const std::string cut = sender.left(32).toStdString();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data + EmailRecord::kUserName), 32), cut);
    const std::size_t address = EmailRecord::kSender + EmailAccount::kAddress;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data + address), 32), cut);
    for (std::size_t i = address + 32; i < address + 48; ++i)
        EXPECT_EQ(data[i], 0) << i;
    EXPECT_EQ(Text(data, EmailRecord::kPassword, 32), " pass word ");
    EXPECT_EQ(U8(data, EmailRecord::kInterval), 1);
    EXPECT_EQ(U16(data, EmailRecord::kPort), 2525);
    for (std::size_t i : {std::size_t(196), std::size_t(243), std::size_t(490), std::size_t(563)})
        EXPECT_EQ(data[i], 0xA5) << i;

    // "Default" takes the relay and its port and empties the form's receivers; the block's
    // receivers stay until edited.
    CEmailSettings& relay = Open(stored);
    relay.Form().m_pcomboBox_Enable->setCurrentIndex(2);
    EXPECT_EQ(relay.Form().m_plineEdit_SMTP->text(), CEmailSettingsLogic::DefaultRelayHost());
    EXPECT_EQ(relay.Form().m_ptreeView_Address->GetItemText(1, 2), "");
    relay.Form().m_plineEdit_UserName->setText("alarms@site.example");
    relay.ConfirmButton()->click();
    ASSERT_EQ(relay.result(), QDialog::Accepted);
    data = relay.Block().data();
    EXPECT_EQ(U8(data, EmailRecord::kMode), 2);
    EXPECT_EQ(Text(data, EmailRecord::kSmtp, 48), CEmailSettingsLogic::DefaultRelayHost());
    EXPECT_EQ(U16(data, EmailRecord::kPort), 2525);
    EXPECT_EQ(U8(data, EmailRecord::kSsl), 0);
    EXPECT_EQ(Text(data, EmailRecord::Account(1) + 32, 48), "r1@site.example");

    // Mode off greys everything: only the mode is stored, whatever the fields hold.
    CEmailSettings& off = Open(stored);
    off.Form().m_plineEdit_SMTP->setText("bad:host");
    off.Form().m_pcomboBox_Enable->setCurrentIndex(0);
    off.ConfirmButton()->click();
    ASSERT_EQ(off.result(), QDialog::Accepted);
    EmailBlock expected = stored;
    expected[EmailRecord::kMode] = 0;
    EXPECT_EQ(off.Block(), expected);

    // Without the extended features the port is hidden: not checked, kept as read. Type 200
    // hides the interval instead, which is kept too.
    EmailBlock zeroPort = stored;
    SetU16(zeroPort.data(), EmailRecord::kPort, 0);
    CEmailSettings& plain = Open(zeroPort, 194, false);
    EXPECT_TRUE(plain.Form().m_plineEdit_Port->isHidden());
    EXPECT_TRUE(plain.Form().m_pTestBtn->isHidden());
    plain.ConfirmButton()->click();
    ASSERT_EQ(plain.result(), QDialog::Accepted);
    EXPECT_EQ(U16(plain.Block().data(), EmailRecord::kPort), 0);
    CEmailSettings& type200 = Open(stored, 200, false);
    EXPECT_FALSE(type200.Form().m_plineEdit_Port->isHidden());
    EXPECT_TRUE(type200.Form().m_pcomboBox_Interval->isHidden());
    type200.ConfirmButton()->click();
    ASSERT_EQ(type200.result(), QDialog::Accepted);
    EXPECT_EQ(U8(type200.Block().data(), EmailRecord::kInterval), 7);
}

TEST_F(EmailSettingsTest, ModifyEditsAReceiverThroughTheAccountEditor)
{
    const EmailBlock stored = MakeEmailBlock(1);
    CEmailSettings& dialog = Open(stored);
    CTableView* pTable = dialog.Form().m_ptreeView_Address;
    pTable->setCurrentIndex(pTable->GetIndex(2, 2));
    bool edited = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* pEditor = qobject_cast<CEmailUserSettings*>(QApplication::activeModalWidget());
        if (pEditor == nullptr || edited)
            return;
        edited = true;
        EXPECT_EQ(pEditor->GetTitle(), "Email Settings");
        EXPECT_EQ(pEditor->Form().m_plineEdit_Address->text(), "r2@site.example");
        pEditor->Form().m_plineEdit_Address->setText("night@site.example");
        pEditor->ConfirmButton()->click();
    });
    driver.start(20);
    dialog.Form().m_pModifyBtn->click();
    ASSERT_TRUE(edited);
    EXPECT_EQ(pTable->GetItemText(2, 2), "night@site.example");
    EXPECT_EQ(Text(dialog.Block().data(), EmailRecord::Account(2) + 32, 48), "night@site.example");
    EXPECT_EQ(Text(dialog.Block().data(), EmailRecord::Account(2), 32), "Name2");
}

} // namespace
