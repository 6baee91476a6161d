// The FTP, DNS and alarm host, PPPoE, UPnP, HTTPS, certificate and zero-configuration
// dialogs without a device: what they show of their blocks, their checks in order, and the
// bytes Confirm stores.
#include "ui/NetworkSettings/BonjourCfg.h"
#include "ui/NetworkSettings/CreateCertificateDlg.h"
#include "ui/NetworkSettings/FTPSettings.h"
#include "ui/NetworkSettings/HTTPSCfg.h"
#include "ui/NetworkSettings/NetAdvanceSettings.h"
#include "ui/NetworkSettings/PPPOESettings.h"
#include "ui/NetworkSettings/UPnPSettings.h"
#include "ui_BonjourCfg.h"
#include "ui_CreateCertificateDlg.h"
#include "ui_DlgAdvanceSettings.h"
#include "ui_DlgFTPSettings.h"
#include "ui_DlgPPPOESettings.h"
#include "ui_DlgUPnPSettings.h"
#include "ui_HTTPSCfg.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/WarningDlg.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

template <std::size_t N>
ConfigBlock<N> Filled()
{
    ConfigBlock<N> block{};
    block.fill(0xA5); // bytes the dialogs do not edit must come back as they were
    return block;
}

class ServiceDialogsTest : public ::testing::Test
{
protected:
    void TearDown() override { CToolTip::hideText(); }
    static CUiContext& Context() { return CUiContext::Current(); }
};

CFTPSettingsLogic::Block FtpBlock(bool enabled, std::uint32_t mode, std::uint16_t top)
{
    auto block = Filled<FtpRecord::kBytes>();
    std::uint8_t* data = block.data();
    SetU32(data, FtpRecord::kEnable, enabled ? 1 : 0);
    SetText(data, FtpRecord::kServer, 16, "192.168.1.20");
    SetU32(data, FtpRecord::kPort, 21);
    SetText(data, FtpRecord::kUserName, 32, "recorder");
    SetText(data, FtpRecord::kPassword, 16, "ftp-pass");
    SetU32(data, FtpRecord::kDirMode, mode);
    SetU16(data, FtpRecord::kTopNaming, top);
    SetU16(data, FtpRecord::kSubNaming, 2);
    return block;
}

TEST_F(ServiceDialogsTest, FtpChecksEachEnabledPageInOrder)
{
    struct Case
    {
        const char* server;
        const char* user;
        const char* password;
        const char* port;
        const char* field;
        const char* text;
    } cases[] = {
        {" ", "u", "p", "21", "m_plineEdit_Server", "FTP Server cannot be empty."},
        {"ftp.site", "u", "p", "21", "m_plineEdit_Server", "IP address is not correct."},
        {"224.0.0.1", "u", "p", "21", "m_plineEdit_Server", "IP address is not correct."},
        {"10.0.0.0", "u", "p", "21", "m_plineEdit_Server", "IP address is not correct."},
        {"10.0.0.5", "", "p", "21", "m_plineEdit_Username", "User Name cannot be empty."},
        {"10.0.0.5", "o'neil", "p", "21", "m_plineEdit_Username",
         "User Name contain the following symbol (')!"},
        {"10.0.0.5", "u", "", "21", "m_plineEdit_Password", "Password cannot be empty."},
        {"10.0.0.5", "u", "p'", "21", "m_plineEdit_Password",
         "Password contain the following symbol (')."},
        {"10.0.0.5", "u", "p", "0", "m_plineEdit_Port", "FTP Port ranges from 0 to 65535."},
        {"10.0.0.5", "u", "p", "", "m_plineEdit_Port", "FTP Port ranges from 0 to 65535."},
    };
    const auto main = FtpBlock(true, 1, 1);
    for (const Case& c : cases) {
        CFTPSettings dialog(Context(), nullptr);
        dialog.SetMainBlock(main);
        dialog.SetSecondBlock(FtpBlock(false, 0, 1));
        dialog.SetSecondServer(true);
        dialog.ShowFtpInfo();
        dialog.show();
        Ui_DlgFTPSettings& f = dialog.Form();
        // The error is on the main page while the second one is shown.
        f.FTPtabWidget->setCurrentIndex(1);
        f.m_plineEdit_Server->setText(c.server);
        f.m_plineEdit_Username->setText(c.user);
        f.m_plineEdit_Password->setText(c.password);
        f.m_plineEdit_Port->setText(c.port);
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.text;
        EXPECT_EQ(CToolTip::text(), c.text);
        EXPECT_EQ(f.FTPtabWidget->currentIndex(), 0) << c.text;
        EXPECT_EQ(dialog.MainBlock(), main) << c.text;
        if (QString(c.text) != "IP address is not correct.") {
            ASSERT_NE(dialog.focusWidget(), nullptr) << c.text;
            EXPECT_EQ(dialog.focusWidget()->objectName().toStdString(), c.field) << c.text;
        }
    }

    // A second server switched on is checked too, on its own page.
    CFTPSettings dialog(Context(), nullptr);
    dialog.SetMainBlock(main);
    dialog.SetSecondBlock(FtpBlock(false, 0, 1));
    dialog.SetSecondServer(true);
    dialog.ShowFtpInfo();
    dialog.show();
    dialog.Form().m_pcheckBox_SecondEnable->setChecked(true);
    dialog.Form().m_plineEdit_SecondServer->clear();
    dialog.ConfirmButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Form().FTPtabWidget->currentIndex(), 1);
    EXPECT_EQ(CToolTip::text(), "FTP Server cannot be empty.");
}

TEST_F(ServiceDialogsTest, FtpStoresThePagesAndTheirDirectoryLists)
{
    // Mode 2 shows both naming lists enabled; a stored naming of 0 shows the first entry.
    CFTPSettings dialog(Context(), nullptr);
    dialog.SetMainBlock(FtpBlock(true, 2, 0));
    const auto second = FtpBlock(false, 0, 1);
    dialog.SetSecondBlock(second);
    dialog.SetSecondServer(false);
    dialog.ShowFtpInfo();
    dialog.show();
    Ui_DlgFTPSettings& f = dialog.Form();
    EXPECT_TRUE(f.m_pLevelOneCBox->isEnabled());
    EXPECT_TRUE(f.m_pLevelTwoCBox->isEnabled());
    EXPECT_EQ(f.m_pLevelOneCBox->currentIndex(), 0);
    EXPECT_EQ(f.m_pLevelTwoCBox->currentIndex(), 1);
    EXPECT_FALSE(f.SecondFtpTab->isEnabled());
    EXPECT_EQ(dialog.size(), QSize(340, 355));
    f.m_pRootCBox->setCurrentIndex(1);
    EXPECT_TRUE(f.m_pLevelOneCBox->isEnabled());
    EXPECT_FALSE(f.m_pLevelTwoCBox->isEnabled());
    f.m_pLevelOneCBox->setCurrentIndex(2);
    f.m_plineEdit_Server->setText("10.1.2.3");
    f.m_plineEdit_Password->setText(" pw ");
    dialog.ConfirmButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const std::uint8_t* data = dialog.MainBlock().data();
    EXPECT_EQ(Text(data, FtpRecord::kServer, 16), "10.1.2.3");
    EXPECT_EQ(Text(data, FtpRecord::kPassword, 16), " pw ");
    EXPECT_EQ(U32(data, FtpRecord::kDirMode), 1u);
    EXPECT_EQ(U16(data, FtpRecord::kTopNaming), 3);
    EXPECT_EQ(U16(data, FtpRecord::kSubNaming), 2); // its list was not offered
    EXPECT_EQ(data[FtpRecord::kSubNaming + 2], 0xA5);
    // A device without a second server keeps that block as it came.
    EXPECT_EQ(dialog.SecondBlock(), second);

    // A server switched off stores its switch only, whatever the greyed fields hold.
    const auto stored = FtpBlock(true, 1, 1);
    CFTPSettings off(Context(), nullptr);
    off.SetMainBlock(stored);
    off.ShowFtpInfo();
    off.show();
    off.Form().m_plineEdit_Port->setText("0");
    off.Form().m_pcheckBox_Enable->setChecked(false);
    EXPECT_FALSE(off.Form().m_pLevelOneCBox->isEnabled());
    off.Form().m_pcheckBox_Enable->setChecked(true);
    EXPECT_TRUE(off.Form().m_pLevelOneCBox->isEnabled()); // follows the directory mode again
    off.Form().m_pcheckBox_Enable->setChecked(false);
    off.ConfirmButton()->click();
    ASSERT_EQ(off.result(), QDialog::Accepted);
    auto expected = stored;
    SetU32(expected.data(), FtpRecord::kEnable, 0);
    EXPECT_EQ(off.MainBlock(), expected);
}

TEST_F(ServiceDialogsTest, DnsAndAlarmHostTakeIPv4AndIPv6)
{
    auto block = CNetAdvanceSettingsLogic::DefaultBlock();
    EXPECT_EQ(CNetAdvanceSettingsLogic::Port(block), 7200);
    SetIPv4(block.data(), NetAdvance::kDns1, "10.1.1.1");
    SetIPv6(block.data(), NetAdvance::kDns1, "::");
    SetIPv4(block.data(), NetAdvance::kDns2, "10.9.9.9");
    SetIPv6(block.data(), NetAdvance::kDns2, "fe80::1234:5678:9abc:def0");
    CNetAdvanceSettings shown(Context(), 7, nullptr);
    shown.SetBlock(block);
    shown.ShowNetAdvanceInfo();
    EXPECT_EQ(shown.UserID(), 7);
    EXPECT_EQ(shown.Form().m_plineEdit_DNS1->text(), "10.1.1.1");
    EXPECT_EQ(shown.Form().m_plineEdit_DNS2->text(), "fe80::1234:5678:9abc:def0");
    EXPECT_EQ(shown.Form().m_plineEdit_HostIP->text(), "");
    EXPECT_EQ(shown.Form().m_plineEdit_HostPort->text(), "7200");

    struct Case
    {
        const char* dns1;
        const char* dns2;
        const char* host;
        const char* text;
    } cases[] = {
        {"224.0.0.1", "", "", "DNS server1 address is not correct."},
        {"0.1.2.3", "", "", "DNS server1 address is not correct."},
        {"", "192.168.1.0", "", "DNS Server2 address is not correct."},
        {"", "", "host.site", "Alarm host IP address is not correct."},
    };
    for (const Case& c : cases) {
        CNetAdvanceSettings dialog(Context(), 7, nullptr);
        dialog.SetBlock(block);
        dialog.ShowNetAdvanceInfo();
        dialog.show();
        dialog.Form().m_plineEdit_DNS1->setText(c.dns1);
        dialog.Form().m_plineEdit_DNS2->setText(c.dns2);
        dialog.Form().m_plineEdit_HostIP->setText(c.host);
        QTest::keyClick(&dialog, Qt::Key_Enter);
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.text;
        EXPECT_EQ(CToolTip::text(), c.text);
        EXPECT_EQ(dialog.Block(), block) << c.text;
    }

    // An emptied field stores "0.0.0.0" and no IPv6 text; a short IPv6 address leaves no
    // trace of a longer one; "0.0.0.0" and port 65535 are taken.
    CNetAdvanceSettings dialog(Context(), 7, nullptr);
    dialog.SetBlock(block);
    dialog.ShowNetAdvanceInfo();
    dialog.Form().m_plineEdit_DNS1->clear();
    dialog.Form().m_plineEdit_DNS2->setText("fe80::1");
    dialog.Form().m_plineEdit_HostIP->setText("0.0.0.0");
    dialog.Form().m_plineEdit_HostPort->setText("65535");
    dialog.ConfirmButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const std::uint8_t* data = dialog.Block().data();
    EXPECT_EQ(IPv4(data, NetAdvance::kDns1), "0.0.0.0");
    EXPECT_EQ(IPv6(data, NetAdvance::kDns1), "");
    EXPECT_EQ(IPv6(data, NetAdvance::kDns2), "fe80::1");
    for (std::size_t i = NetAdvance::kDns2 + 16 + 7; i < NetAdvance::kDns2 + 144; ++i)
        EXPECT_EQ(data[i], 0) << i;
    EXPECT_EQ(IPv4(data, NetAdvance::kDns2), "0.0.0.0");
    EXPECT_EQ(IPv4(data, NetAdvance::kAlarmHost), "0.0.0.0");
    EXPECT_EQ(IPv6(data, NetAdvance::kAlarmHost), "::");
    EXPECT_EQ(U16(data, NetAdvance::kAlarmHostPort), 65535);
    CNetAdvanceSettings again(Context(), 7, nullptr);
    again.SetBlock(dialog.Block());
    again.ShowNetAdvanceInfo();
    EXPECT_EQ(again.Form().m_plineEdit_DNS1->text(), "0.0.0.0");
}

TEST_F(ServiceDialogsTest, PppoeChecksTheAccountAndKeepsTheAddress)
{
    auto block = Filled<PPPoEPart::kBytes>();
    SetU32(block.data(), PPPoEPart::kEnable, 1);
    SetText(block.data(), PPPoEPart::kUser, 32, std::string(32, 'u')); // no terminator
    SetText(block.data(), PPPoEPart::kPassword, 16, "pw");
    SetIPv4(block.data(), CPPPOESettingsLogic::kAddress, "10.64.0.2");

    struct Case
    {
        const char* user;
        const char* password;
        const char* confirm;
        const char* field;
        const char* text;
    } cases[] = {
        {" ", "a", "a", "m_plineEdit_User", "User name cannot be empty."},
        {"o'n", "a", "a", "m_plineEdit_User", "User name cannot contain the following symbol (')."},
        {"u", "", "a", "m_plineEdit_Password", "Password cannot be empty."},
        {"u", "a'", "a", "m_plineEdit_Password", "Password cannot contain the following symbol (')."},
        {"u", "a", "", "m_plineEdit_ConfirmPassword", "Password cannot be empty."},
        {"u", "a", "b'", "m_plineEdit_ConfirmPassword",
         "Password cannot contain the following symbol (')."},
        {"u", "a", "b", "m_plineEdit_ConfirmPassword", "The password you typed do not match."},
        {"u", " a", "a", "m_plineEdit_ConfirmPassword", "The password you typed do not match."},
    };
    for (const Case& c : cases) {
        CPPPOESettings dialog(Context(), nullptr);
        dialog.SetBlock(block);
        dialog.ShowPPPoEInfo(false);
        dialog.show();
        Ui_DlgPPPOESettings& f = dialog.Form();
        EXPECT_EQ(f.m_plineEdit_User->text(), QString(32, QLatin1Char('u')));
        EXPECT_EQ(f.m_plineEdit_IP->text(), "10.64.0.2");
        EXPECT_FALSE(f.m_plineEdit_IP->isEnabled());
        f.m_plineEdit_User->setText(c.user);
        f.m_plineEdit_Password->setText(c.password);
        f.m_plineEdit_ConfirmPassword->setText(c.confirm);
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.text;
        EXPECT_EQ(CToolTip::text(), c.text);
        ASSERT_NE(dialog.focusWidget(), nullptr) << c.text;
        EXPECT_EQ(dialog.focusWidget()->objectName().toStdString(), c.field) << c.text;
        EXPECT_EQ(dialog.Block(), block) << c.text;
    }

    // A password of 16 characters, typed with blanks, is kept whole; the address is not
    // written. With DHCP on the switch is greyed but shows the stored state.
    CPPPOESettings dialog(Context(), nullptr);
    dialog.SetBlock(block);
    dialog.ShowPPPoEInfo(true);
    EXPECT_FALSE(dialog.Form().m_pcheckBox_Enable->isEnabled());
    EXPECT_TRUE(dialog.Form().m_pcheckBox_Enable->isChecked());
    const QString password = " 0123456789abcd ";
    dialog.Form().m_plineEdit_Password->setText(password);
    dialog.Form().m_plineEdit_ConfirmPassword->setText(password);
    dialog.ConfirmButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const std::uint8_t* data = dialog.Block().data();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data + PPPoEPart::kPassword), 16),
              password.toStdString());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data + PPPoEPart::kUser), 32),
              std::string(32, 'u'));
    for (std::size_t i = CPPPOESettingsLogic::kAddress; i < PPPoEPart::kBytes; ++i)
        EXPECT_EQ(data[i], block[i]) << i;

    // Switched off, only the switch is stored.
    CPPPOESettings off(Context(), nullptr);
    off.SetBlock(block);
    off.ShowPPPoEInfo(false);
    off.Form().m_pcheckBox_Enable->setChecked(false);
    EXPECT_FALSE(off.Form().m_plineEdit_User->isEnabled());
    off.Form().m_plineEdit_User->clear();
    off.ConfirmButton()->click();
    ASSERT_EQ(off.result(), QDialog::Accepted);
    auto expected = block;
    SetU32(expected.data(), PPPoEPart::kEnable, 0);
    EXPECT_EQ(off.Block(), expected);
}

TEST_F(ServiceDialogsTest, UpnpShowsTheMappingsAndStoresThePorts)
{
    auto block = Filled<UpnpRecord::kBytes>();
    SetU16(block.data(), UpnpRecord::kEnable, 0);
    SetU16(block.data(), UpnpRecord::kSwitch, 0);
    for (int port = 0; port < 3; ++port) {
        SetU16(block.data(), UpnpRecord::Mapping(port), 0);
        SetU16(block.data(), UpnpRecord::Mapping(port) + 2, static_cast<std::uint16_t>(8080 + port));
    }
    ConfigBlock<UpnpNatState::kBytes> state{};
    const struct
    {
        std::uint32_t enabled, status;
    } entries[] = {{1, 3}, {0, 2}, {2, 4}};
    for (int i = 0; i < 3; ++i) {
        std::uint8_t* entry = state.data() + UpnpNatState::Entry(i);
        SetU32(entry, UpnpNatState::kEnabled, entries[i].enabled);
        SetU16(entry, UpnpNatState::kPort, static_cast<std::uint16_t>(80 + i));
        SetU16(entry, UpnpNatState::kExternal, static_cast<std::uint16_t>(9000 + i));
        SetU32(entry, UpnpNatState::kStatus, entries[i].status);
        SetIPv4(entry, UpnpNatState::kAddress, "203.0.113.7");
    }
    // A fourth entry is never shown.
    SetU32(state.data() + UpnpNatState::Entry(3), UpnpNatState::kEnabled, 1);

    UPnPSettings dialog(Context(), nullptr);
    dialog.SetBlock(block);
    dialog.SetNatState(state);
    dialog.ShowUPnPInfo();
    dialog.show();
    Ui_UPnPSettings& f = dialog.Form();
    EXPECT_FALSE(f.m_plineEdit_WebServerPort->isEnabled());
    EXPECT_EQ(f.m_plineEdit_AdminPort->text(), "8081");
    CTableView* pTable = f.m_ptreeView_PortStatus;
    ASSERT_EQ(pTable->GetRowCount(), 3);
    const char* const expected[3][6] = {
        {"HTTP Port", "Yes", "80", "203.0.113.7", "9000", "Valid"},
        {"Server Port", "No", "81", "203.0.113.7", "9001", "Not Valid"},
        {"RTSP Port", "", "82", "203.0.113.7", "9002", ""},
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(pTable->GetItemText(row, column), expected[row][column]) << row << column;
    }

    // Off: only the switch is stored, ports and mappings as read.
    dialog.Form().m_plineEdit_WebServerPort->setText("");
    dialog.ConfirmButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Block(), block);
    EXPECT_EQ(dialog.NatState(), state);

    // On: an empty port is refused in a message box; then the switch and all three mappings
    // are set.
    UPnPSettings on(Context(), nullptr);
    on.SetBlock(block);
    on.SetNatState(state);
    on.ShowUPnPInfo();
    on.show();
    on.Form().m_pcheckBox_EnableUPnP->setChecked(true);
    EXPECT_TRUE(on.Form().m_plineEdit_RtspPort->isEnabled());
    on.Form().m_plineEdit_WebServerPort->clear();
    QString message;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&message] {
        if (auto* pBox = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget())) {
            message = pBox->GetText();
            pBox->close();
        }
    });
    closer.start(20);
    on.ConfirmButton()->click();
    EXPECT_EQ(message, "HTTP port range is 1-65535.");
    EXPECT_EQ(on.Block(), block);
    on.Form().m_plineEdit_WebServerPort->setText("8088");
    on.ConfirmButton()->click();
    ASSERT_EQ(on.result(), QDialog::Accepted);
    const std::uint8_t* data = on.Block().data();
    EXPECT_EQ(U16(data, UpnpRecord::kEnable), 1);
    EXPECT_EQ(U16(data, UpnpRecord::kSwitch), 1);
    for (int port = 0; port < 3; ++port)
        EXPECT_EQ(U16(data, UpnpRecord::Mapping(port)), 1) << port;
    EXPECT_EQ(U16(data, UpnpRecord::Mapping(0) + 2), 8088);
    EXPECT_EQ(data[UpnpRecord::Mapping(0) + 4], 0xA5);
}

TEST_F(ServiceDialogsTest, FormsWithoutARecordStoreNothingAndStayOpen)
{
    CHTTPSCfg https(Context(), nullptr);
    https.show();
    Ui_CHTTPSCfg& h = https.Form();
    EXPECT_TRUE(h.m_plineEdit_HTTPSPort->isEnabled());
    h.m_pcheckBox_HTTPS->setChecked(true);
    h.m_pcheckBox_HTTPS->setChecked(false);
    EXPECT_FALSE(h.m_plineEdit_HTTPSPort->isEnabled());
    EXPECT_TRUE(h.m_pbtnCreateSelfSigned->isEnabled());
    EXPECT_TRUE(h.m_pBtnCertificateUpload->isEnabled());
    https.ConfirmButton()->click();
    QTest::keyClick(&https, Qt::Key_Return);
    EXPECT_TRUE(https.isVisible());
    EXPECT_EQ(https.size(), QSize(360, 340));

    CCreateCertificateDlg certificate(Context(), nullptr);
    Ui_CCreateCertificateDlg& c = certificate.Form();
    EXPECT_EQ(c.m_pcomboBox_Encryption->count(), 2);
    EXPECT_EQ(c.m_pcomboBox_Encryption->itemData(1).toInt(), 1);
    struct Field
    {
        QLineEdit* pEdit;
        const char* text;
        QValidator::State state;
    } fields[] = {
        {h.m_plineEdit_HTTPSPort, "65536", QValidator::Invalid},
        {h.m_plineEdit_HTTPSPort, "443", QValidator::Acceptable},
        {c.m_plineEdit_Validity, "0", QValidator::Invalid},
        {c.m_plineEdit_Validity, "10001", QValidator::Invalid},
        {c.m_plineEdit_Validity, "10000", QValidator::Acceptable},
    };
    for (const Field& field : fields) {
        QString text = field.text;
        int position = 0;
        EXPECT_EQ(field.pEdit->validator()->validate(text, position), field.state) << field.text;
    }

    // The name check is anchored: a letter, then at least one of letters, digits, '-', '_'.
    struct Name
    {
        const char* name;
        bool valid;
    } names[] = {{"Lobby-DVR_1", true}, {"a-", true}, {"a", false}, {"1abc", false},
                 {"lobby dvr", false}, {"lobby.dvr", false}, {"x\nlobby", false}};
    for (const Name& name : names)
        EXPECT_EQ(CBonjourCfg::IsValidBonjourName(name.name), name.valid) << name.name;
    CBonjourCfg bonjour(Context(), nullptr);
    bonjour.show();
    Ui_CBonjourCfg& b = bonjour.Form();
    EXPECT_TRUE(b.m_plineEdit_FriendlyName->isEnabled());
    b.m_pcheckBox_Bonjour->setChecked(true);
    b.m_plineEdit_FriendlyName->setText("9lives");
    bonjour.ConfirmButton()->click();
    EXPECT_TRUE(bonjour.isVisible());
    EXPECT_FALSE(CToolTip::text().isEmpty());
    b.m_pcheckBox_Bonjour->setChecked(false);
    EXPECT_FALSE(b.m_plineEdit_FriendlyName->isEnabled());
    QTest::keyClick(&bonjour, Qt::Key_Return);
    EXPECT_TRUE(bonjour.isVisible());
    // A name longer than 63 bytes cannot be typed.
    b.m_pcheckBox_Bonjour->setChecked(true);
    b.m_plineEdit_FriendlyName->clear();
    QTest::keyClicks(b.m_plineEdit_FriendlyName, QString(64, QLatin1Char('n')));
    EXPECT_EQ(b.m_plineEdit_FriendlyName->text(), QString(63, QLatin1Char('n')));
}

} // namespace
