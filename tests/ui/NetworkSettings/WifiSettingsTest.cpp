// The Wi-Fi dialog and its picker: what they show of the records, the checks of Confirm in
// their order, the bytes Confirm stores, and the capability's restrictions.
#include "ui/NetworkSettings/WifiSelect.h"
#include "ui/NetworkSettings/WifiSettings.h"
#include "ui_DlgWifiSelect.h"
#include "ui_DlgWifiSettings.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/NetworkSettingAbility.h"
#include "support/ClippedWidgets.h"
#include "support/TestContexts.h"
#include "ui/Public/ToolTip.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

using namespace Vantic;
using namespace Vantic::ConfigRecord;
using Logic = CWifiSettingsLogic;
namespace W = WifiRecord;

namespace {

// A WPA2-PSK record with fixed addresses; the bytes the client does not use hold a pattern
// that must come back.
Logic::WifiBlock MakeWifi()
{
    Logic::WifiBlock b{};
    b.fill(0x5A);
    SetU32(b.data(), 0, W::kBytes);
    SetText(b.data(), W::kAddress, 16, "192.168.10.64");
    SetText(b.data(), W::kMask, 16, "255.255.255.0");
    const std::uint8_t mac[6] = {0x44, 0x19, 0xb6, 0x2a, 0x0c, 0xf1};
    std::memcpy(b.data() + W::kMac, mac, 6);
    SetU32(b.data(), W::kDhcp, 0);
    SetU32(b.data(), W::kAutoDns, 0);
    SetText(b.data(), W::kDns1, 16, "192.168.10.1");
    SetText(b.data(), W::kDns2, 16, "");
    SetText(b.data(), W::kGateway, 16, "192.168.10.1");
    SetText(b.data(), W::kSsid, 32, "Vantic-Lobby");
    SetU32(b.data(), W::kWorkMode, 0);
    SetU32(b.data(), W::kSecurityMode, 4);
    SetU32(b.data(), W::kPskKeyLength, 12);
    SetText(b.data(), W::kPskKey, 63, "lobby-secret");
    SetU8(b.data(), W::kPskEncryption, 0);
    return b;
}

class WifiSettingsTest : public ::testing::Test
{
protected:
    void TearDown() override { CToolTip::hideText(); }

    CWifiSettings& Open(const Logic::WifiBlock& wifi, const NetworkSettingAbility* pAbility = nullptr,
                        int workModeResult = 0)
    {
        m_pDialog = std::make_unique<CWifiSettings>(m_contexts.Ui(), nullptr);
        m_pDialog->SetAbility(pAbility);
        m_pDialog->SetWorkModeResult(workModeResult);
        m_pDialog->Logic().Wifi() = wifi;
        SetU32(m_pDialog->Logic().WorkMode().data(), WifiWorkModeRecord::kNicMode, 1);
        SetText(m_pDialog->Logic().Pin().data(), WifiPinRecord::kPin, 40, "31957207");
        m_pDialog->ShowWifiInfo();
        m_pDialog->show();
        return *m_pDialog;
    }

    VanticTest::CTestContexts m_contexts;
    std::unique_ptr<CWifiSettings> m_pDialog;
};

TEST_F(WifiSettingsTest, ShowsTheRecordsAndConfirmsThemByteForByte)
{
    const Logic::WifiBlock wifi = MakeWifi();
    CWifiSettings& dialog = Open(wifi);
    Ui_DlgWifiSettings& f = dialog.Form();
    EXPECT_EQ(dialog.size(), QSize(550, 680));
    EXPECT_EQ(f.lineEdit_SSID->text(), "Vantic-Lobby");
    EXPECT_TRUE(f.radioButton_WPA2PSK->isChecked());
    EXPECT_EQ(f.m_pstackedWidget->currentWidget(), f.page);
    EXPECT_EQ(f.lineEdit_KEY_1->text(), "lobby-secret");
    EXPECT_TRUE(f.lineEdit_KEY_1->isEnabled());
    EXPECT_FALSE(f.lineEdit_KEY_2->isEnabled());
    EXPECT_TRUE(f.m_pradioButton_AES->isChecked());
    EXPECT_EQ(f.lineEdit_MAC->text(), "44:19:b6:2a:0c:f1");
    EXPECT_EQ(f.m_plineEdit_DevicePing->text(), "31957207");
    EXPECT_EQ(f.comboBox_NIC->currentIndex(), 1);
    EXPECT_TRUE(f.lineEdit_IP->isEnabled());
    EXPECT_FALSE(f.checkBox_Obtain->isEnabled());
    // No capability: no WPS, no enterprise.
    EXPECT_FALSE(f.m_pcheckBox_WPS->isEnabled());
    EXPECT_FALSE(f.radioButton_WPA2_Enterprise->isEnabled());
    EXPECT_TRUE(f.radioButton_WEP->isEnabled());

    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Logic().Wifi(), wifi);
    EXPECT_EQ(U32(dialog.Logic().WorkMode().data(), WifiWorkModeRecord::kNicMode), 1u);
    EXPECT_FALSE(dialog.Logic().ConnectRequested());
}

// Every security choice, the enterprise page and each tab show their texts whole.
TEST_F(WifiSettingsTest, NoTextIsCutOnAnyTabOrSecurityPage)
{
    CWifiSettings& dialog = Open(MakeWifi());
    Ui_DlgWifiSettings& f = dialog.Form();
    for (QWidget* pPage : {f.page, f.page_2}) {
        f.m_pstackedWidget->setCurrentWidget(pPage);
        for (int tab = 0; tab < f.m_ptabWifi->count(); ++tab) {
            f.m_ptabWifi->setCurrentIndex(tab);
            const QStringList clipped = VanticTest::ClippedWidgets(&dialog);
            EXPECT_TRUE(clipped.isEmpty()) << "tab " << tab << ": " << clipped.join("; ").toStdString();
        }
    }
}

TEST_F(WifiSettingsTest, ConfirmRefusesAtTheFirstBadFieldAndKeepsTheRecord)
{
    struct Case
    {
        const char* what;
        std::function<void(Ui_DlgWifiSettings&)> edit;
        const char* field;
        const char* text;
    } cases[] = {
        {"blank SSID", [](Ui_DlgWifiSettings& f) { f.lineEdit_SSID->setText("   "); },
         "lineEdit_SSID", "SSID cannot be empty."},
        {"quote in SSID", [](Ui_DlgWifiSettings& f) { f.lineEdit_SSID->setText("Bob's"); },
         "lineEdit_SSID", "SSID cannot contain the following symbols(like '.)."},
        {"64-character key",
         [](Ui_DlgWifiSettings& f) {
             f.lineEdit_KEY_1->setMaxLength(100);
             f.lineEdit_KEY_1->setText(QString(64, 'k'));
         },
         "lineEdit_KEY_1", "Key length ranges from 0 to 63."},
        {"empty key", [](Ui_DlgWifiSettings& f) { f.lineEdit_KEY_1->clear(); }, "lineEdit_KEY_1",
         "Key 1 cannot be empty."},
        {"WEP hex key with a leading blank",
         [](Ui_DlgWifiSettings& f) {
             f.radioButton_WEP->click();
             f.radioButton_Key_2->click();
             f.lineEdit_KEY_2->setText(" 123456789");
         },
         "lineEdit_KEY_2", "Please input valid hex characters."},
        {"WEP 128-bit ASCII key of 5",
         [](Ui_DlgWifiSettings& f) {
             f.radioButton_WEP->click();
             f.radioButton_ASCII->setChecked(true);
             f.radioButton_128bit->setChecked(true);
             f.lineEdit_KEY_1->setText("abcde");
         },
         "lineEdit_KEY_1", "Please input 13 ASCII characters."},
        {"multicast address",
         [](Ui_DlgWifiSettings& f) { f.lineEdit_IP->setText("224.0.0.1"); }, "lineEdit_IP",
         "IP address is not correct."},
        {"full mask", [](Ui_DlgWifiSettings& f) { f.lineEdit_Mask->setText("255.255.255.255"); },
         "lineEdit_Mask", "Subnet mask is not correct."},
        {"bad DNS 2", [](Ui_DlgWifiSettings& f) { f.lineEdit_DNS_2->setText("1.2.3"); },
         "lineEdit_DNS_2", "DNS 2  is not correct."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Logic::WifiBlock wifi = MakeWifi();
        CWifiSettings& dialog = Open(wifi);
        Ui_DlgWifiSettings& f = dialog.Form();
        f.lineEdit_SSID->setFocus();
        c.edit(f);
        dialog.ConfirmButton()->click();
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(CToolTip::text(), c.text);
        // The field gets the focus, except the IP address, which leaves it where it was.
        QWidget* pFocus = dialog.focusWidget();
        ASSERT_NE(pFocus, nullptr);
        EXPECT_EQ(pFocus->objectName(),
                  QString::fromLatin1(std::strcmp(c.field, "lineEdit_IP") == 0 ? "lineEdit_SSID" : c.field));
        EXPECT_EQ(dialog.Logic().Wifi(), wifi);
    }
}

NetworkSettingAbility EnterpriseAbility()
{
    return NetworkSettingAbility(
        "<NetworkSetting><WirelessSetting><NetworkMode><Range>0</Range></NetworkMode>"
        "<SecurityMode><Range>0,1,4,5</Range>"
        "<WPA_enterprise><WPAEncryptType><Range>1</Range></WPAEncryptType>"
        "<AuthType><Range>0,1,2</Range></AuthType>"
        "<EAP_PEAP><EapolVersion><Range>1</Range></EapolVersion>"
        "<InterAuthType><Range>0,2</Range></InterAuthType>"
        "<PeapVersion><Range>0,1</Range></PeapVersion><PeapLabel><Range>1</Range></PeapLabel>"
        "</EAP_PEAP></WPA_enterprise></SecurityMode></WirelessSetting>"
        "<WPS><Enabled><Range>1</Range></Enabled></WPS></NetworkSetting>");
}

TEST_F(WifiSettingsTest, ConfirmStoresWhatTheFormHoldsAndKeepsWhatItCannotEdit)
{
    const NetworkSettingAbility ability = EnterpriseAbility();
    struct Case
    {
        const char* what;
        const NetworkSettingAbility* pAbility;
        int workModeResult;
        std::function<void(Ui_DlgWifiSettings&)> edit;
        std::function<void(Logic::WifiBlock&)> expect; // applied to MakeWifi()
        std::uint32_t nicMode;
    } cases[] = {
        {"WEP 64-bit ASCII: the default key is checked, all four stored as they stand", nullptr, 0,
         [](Ui_DlgWifiSettings& f) {
             f.radioButton_WEP->click();
             f.radioButton_Shared->setChecked(true);
             f.radioButton_ASCII->setChecked(true);
             f.radioButton_Key_3->click();
             f.lineEdit_KEY_1->setText("");
             f.lineEdit_KEY_3->setText("abcde");
             f.lineEdit_KEY_4->setText("x y'z");
         },
         [](Logic::WifiBlock& b) {
             SetU32(b.data(), W::kSecurityMode, 1);
             SetU32(b.data(), W::kWepCertify, 1);
             SetU32(b.data(), W::kWepKeyLength, 0);
             SetU32(b.data(), W::kWepKeyType, 1);
             SetU32(b.data(), W::kWepDefaultKey, 2);
             SetText(b.data(), W::WepKey(0), 33, "");
             SetText(b.data(), W::WepKey(1), 33, "");
             SetText(b.data(), W::WepKey(2), 33, "abcde");
             SetText(b.data(), W::WepKey(3), 33, "x y'z");
         },
         1},
        {"a 63-character key fills its field; the NIC row hidden keeps the stored mode", nullptr, -1,
         [](Ui_DlgWifiSettings& f) {
             f.lineEdit_KEY_1->setText(QString(63, 'k'));
             f.m_pradioButton_TKIP->setChecked(true);
         },
         [](Logic::WifiBlock& b) {
             SetU32(b.data(), W::kPskKeyLength, 63);
             SetText(b.data(), W::kPskKey, 63, std::string(63, 'k'));
             SetU8(b.data(), W::kPskEncryption, 1);
         },
         1},
        {"DHCP on: the greyed-out addresses are neither checked nor written", nullptr, 0,
         [](Ui_DlgWifiSettings& f) {
             f.lineEdit_IP->setText("224.0.0.1");
             f.comboBox_DHCP->setCurrentIndex(1);
             f.checkBox_Obtain->setChecked(true);
             f.lineEdit_DNS_1->setText("bad");
             f.comboBox_NIC->setCurrentIndex(0);
         },
         [](Logic::WifiBlock& b) {
             SetU32(b.data(), W::kDhcp, 1);
             SetU32(b.data(), W::kAutoDns, 1);
         },
         0},
        {"PEAP with the device's lists; the password is kept as typed", &ability, 0,
         [](Ui_DlgWifiSettings& f) {
             f.radioButton_WPA2_Enterprise->click();
             f.m_pradioButton_PEAP->click();
             EXPECT_EQ(f.m_pcomboBox_EapolVersion->count(), 1);
             EXPECT_EQ(f.m_pcomboBox_EapolVersion->currentText(), "2");
             EXPECT_EQ(f.m_pcomboBox_AuthenticationType->count(), 2);
             f.m_pcomboBox_AuthenticationType->setCurrentIndex(1);
             f.m_pcomboBox_PeapVersion->setCurrentIndex(1);
             f.m_plineEdit_AnonyIdentity->setText(" anon ");
             f.m_plineEdit_Username->setText("lobby");
             f.m_plineEdit_Password->setText(" pass word ");
         },
         [](Logic::WifiBlock& b) {
             SetU32(b.data(), W::kSecurityMode, 5);
             SetU8(b.data(), W::kEapEncryption, 0);
             SetU8(b.data(), W::kEapMethod, 1);
             SetU8(b.data(), W::kEapolVersion, 1);
             SetU8(b.data(), W::kInnerAuth, 2);
             SetU8(b.data(), W::kPeapVersion, 1);
             SetU8(b.data(), W::kPeapLabel, 1);
             SetText(b.data(), W::kEapText1, 32, "anon");
             SetText(b.data(), W::kEapText2, 32, "lobby");
             SetText(b.data(), W::kEapText3, 32, " pass word ");
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CWifiSettings& dialog = Open(MakeWifi(), c.pAbility, c.workModeResult);
        c.edit(dialog.Form());
        dialog.ConfirmButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << CToolTip::text().toStdString();
        Logic::WifiBlock expected = MakeWifi();
        c.expect(expected);
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(dialog.Logic().Wifi()[i], expected[i]) << "byte " << i;
        EXPECT_EQ(U32(dialog.Logic().WorkMode().data(), WifiWorkModeRecord::kNicMode), c.nicMode);
    }
}

TEST_F(WifiSettingsTest, CapabilityRestrictsTheChoicesAndWpsFollowsTheDevice)
{
    const NetworkSettingAbility ability = EnterpriseAbility();
    Logic::WifiBlock wifi = MakeWifi();
    SetU32(wifi.data(), W::kSecurityMode, 7); // no radio for it
    CWifiSettings& dialog = Open(wifi, &ability);
    Ui_DlgWifiSettings& f = dialog.Form();
    EXPECT_FALSE(f.radioButton_Adhoc->isEnabled());
    EXPECT_TRUE(f.radioButton_None->isEnabled());
    EXPECT_FALSE(f.radioButton_WPAPSK->isEnabled());
    EXPECT_TRUE(f.radioButton_WPA2_Enterprise->isEnabled());
    for (QRadioButton* radio : {f.radioButton_None, f.radioButton_WEP, f.radioButton_WPAPSK,
                                f.radioButton_WPA_Enterprise, f.radioButton_WPA2PSK,
                                f.radioButton_WPA2_Enterprise})
        EXPECT_FALSE(radio->isChecked()) << radio->objectName().toStdString();
    // One Enabled value: the box is disabled and shows what the WPS record holds.
    EXPECT_FALSE(f.m_pcheckBox_WPS->isChecked());
    EXPECT_FALSE(f.m_pcheckBox_WPS->isEnabled());
    f.radioButton_WPA2_Enterprise->click();
    EXPECT_EQ(f.m_pstackedWidget->currentWidget(), f.page_2);
    EXPECT_TRUE(f.m_pradioButton_AES->isEnabled()); // the device lists 1, AES
    EXPECT_FALSE(f.m_pradioButton_TKIP->isEnabled());
    f.m_pradioButton_TLS->click();
    EXPECT_FALSE(f.m_pUserPath->isHidden());
    EXPECT_TRUE(f.m_pcomboBox_PeapVersion->isHidden());
    EXPECT_EQ(f.m_plabel_Password->text(), "Private Key Password:");
    f.m_pradioButton_PEAP->click();
    f.m_plineEdit_Username->setText("kept?");
    f.m_pradioButton_TTLS->click();
    EXPECT_TRUE(f.m_plineEdit_Username->text().isEmpty());
    EXPECT_TRUE(f.m_pUserPath->isHidden());
}

TEST_F(WifiSettingsTest, WpsChoicesGoIntoTheRequestOnConfirm)
{
    NetworkSettingAbility ability(
        "<NetworkSetting><WPS><Enabled><Range>0,1</Range></Enabled></WPS></NetworkSetting>");
    CWifiSettings& dialog = Open(MakeWifi(), &ability);
    Ui_DlgWifiSettings& f = dialog.Form();
    EXPECT_FALSE(f.m_pcheckBox_WPS->isChecked());
    EXPECT_FALSE(f.m_pBtnUpdate->isEnabled());
    f.m_pcheckBox_WPS->setChecked(true);
    EXPECT_TRUE(f.m_pBtnUpdate->isEnabled());
    EXPECT_FALSE(f.m_pBtnSetWPS->isEnabled());
    f.m_pradioButton_APPIN->click();
    EXPECT_TRUE(f.m_plineEdit_Ping->isEnabled());
    f.m_plineEdit_Ping->setText("12345670");
    f.m_plineEdit_EssID->setText("A-much-longer-router-name");
    // A later address refusal keeps the WPS choices taken so far.
    f.lineEdit_Gateway->setText("300.1.1.1");
    dialog.ConfirmButton()->click();
    EXPECT_EQ(CToolTip::text(), "Default gateway is not correct.");
    f.lineEdit_Gateway->setText("0.0.0.0");
    f.m_plineEdit_EssID->setText("Short");
    dialog.ConfirmButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const Logic::ConnectBlock& request = dialog.Logic().Connect();
    EXPECT_EQ(U32(request.data(), 0), 80u);
    EXPECT_EQ(request[WpsConnectRecord::kConnectType], 1);
    EXPECT_EQ(Text(request.data(), WpsConnectRecord::kRouterPin, 8), "12345670");
    for (std::size_t i = WpsConnectRecord::kRouterSsid + 5; i < 48; ++i)
        EXPECT_EQ(request[i], 0) << i;
    EXPECT_EQ(dialog.Logic().Wps()[WpsRecord::kEnabled], 1);
    EXPECT_TRUE(dialog.Logic().ConnectRequested());
}

TEST(WifiSeenNetworks, AtMostTwentyAreListedAndAPickCopiesTheEntry)
{
    ConfigBlock<WifiApListRecord::kBytes> list{};
    SetU32(list.data(), WifiApListRecord::kCount, 25);
    for (int i = 0; i < WifiApListRecord::kMaxEntries; ++i) {
        const std::size_t entry = WifiApListRecord::Entry(i);
        SetText(list.data(), entry, 32, i == 3 ? std::string(32, 'S') : "net" + std::to_string(i));
        SetU32(list.data(), entry + WifiApListRecord::kWorkMode, i == 3 ? 7 : 0);
        SetU32(list.data(), entry + WifiApListRecord::kSecurityMode, 2);
    }
    const std::vector<tagSeenNetwork> seen = SeenNetworks(list);
    ASSERT_EQ(seen.size(), 20u);
    EXPECT_EQ(seen[3].ssid, QString(32, 'S'));
    SetU32(list.data(), WifiApListRecord::kCount, 0);
    EXPECT_TRUE(SeenNetworks(list).empty());

    SetU32(list.data(), WifiApListRecord::kCount, 25);
    Logic logic;
    logic.Wifi() = MakeWifi();
    Logic::WifiBlock expected = logic.Wifi();
    logic.TakeNetwork(list, 3);
    std::memset(expected.data() + W::kSsid, 'S', 32);
    SetU32(expected.data(), W::kWorkMode, 7);
    SetU32(expected.data(), W::kSecurityMode, 2);
    EXPECT_EQ(logic.Wifi(), expected);
    logic.TakeNetwork(list, 20); // beyond what is listed
    EXPECT_EQ(logic.Wifi(), expected);
}

} // namespace
