// The DDNS dialog: the service types it offers, the entry it shows per type, its check, and
// the bytes Confirm stores (only those the operator could edit).
#include "ui/NetworkSettings/DDNSSettings.h"
#include "ui_DlgDDNSSettings.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/ToolTip.h"

#include "support/TestContexts.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

using DdnsBlock = ConfigBlock<DdnsRecord::kBytes>;

std::size_t DdnsAt(int type, std::size_t field)
{
    return DdnsRecord::Entry(static_cast<std::size_t>(type)) + field;
}

DdnsBlock MakeDdnsBlock(bool enable, int type)
{
    DdnsBlock block{};
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = 0x5A;
    block[DdnsRecord::kEnable] = enable ? 1 : 0;
    block[DdnsRecord::kServerType] = static_cast<std::uint8_t>(type);
    for (int t = 0; t < 10; ++t) {
        const std::string n = std::to_string(t);
        SetText(block.data(), DdnsAt(t, DdnsRecord::kServer), 64, "server" + n + ".example");
        SetText(block.data(), DdnsAt(t, DdnsRecord::kUserName), 32, "user" + n);
        SetText(block.data(), DdnsAt(t, DdnsRecord::kPassword), 16, "pass" + n);
        SetText(block.data(), DdnsAt(t, DdnsRecord::kDomain), 64, "domain" + n);
        SetU16(block.data(), DdnsAt(t, DdnsRecord::kPort), static_cast<std::uint16_t>(8000 + t));
    }
    return block;
}

QStringList DdnsTypes(CDDNSSettings& dialog)
{
    QStringList texts;
    for (int i = 0; i < dialog.Form().m_pcomboBox_Protocol->count(); ++i)
        texts << dialog.Form().m_pcomboBox_Protocol->itemText(i);
    return texts;
}

class DDNSSettingsTest : public ::testing::Test
{
protected:
    void TearDown() override { CToolTip::hideText(); }

    CDDNSSettings& Open(const DdnsBlock& block, std::uint16_t deviceType = 0, bool useList = false,
                        std::vector<std::int32_t> list = {})
    {
        m_pDialog = std::make_unique<CDDNSSettings>(m_contexts.Ui(), nullptr);
        m_pDialog->SetDeviceType(deviceType);
        m_pDialog->SetUseHostTypeList(useList);
        m_pDialog->SetHostTypeList(list);
        m_pDialog->SetBlock(block);
        m_pDialog->ShowDDNSInfo();
        m_pDialog->show();
        return *m_pDialog;
    }

    VanticTest::CTestContexts m_contexts;
    std::unique_ptr<CDDNSSettings> m_pDialog;
};

TEST_F(DDNSSettingsTest, OffersTheTypesOfTheDeviceAndShowsTheStoredTypesEntry)
{
    const QStringList all{"VelmarDDNS", "Dyndns", "PeanutHull", "No-IP"};
    EXPECT_EQ(DdnsTypes(Open(MakeDdnsBlock(true, 1))), all);
    // Older models know three services, whatever list they hand in.
    for (std::uint16_t type : {200, 201, 202, 2301})
        EXPECT_EQ(DdnsTypes(Open(MakeDdnsBlock(true, 1), type, true, {3})), all.mid(0, 3)) << type;
    // A list naming nothing known would leave no choice at all.
    EXPECT_EQ(DdnsTypes(Open(MakeDdnsBlock(true, 1), 0, true, {})), all);
    EXPECT_EQ(DdnsTypes(Open(MakeDdnsBlock(true, 1), 0, true, {9})), all);
    CDDNSSettings& listed = Open(MakeDdnsBlock(true, 3), 0, true, {1, 7, 3});
    EXPECT_EQ(DdnsTypes(listed), QStringList({"Dyndns", "No-IP"}));
    EXPECT_EQ(listed.Form().m_pcomboBox_Protocol->currentText(), "No-IP");
    EXPECT_EQ(listed.Form().m_plineEdit_UserName->text(), "user3");
    EXPECT_FALSE(listed.Form().m_pBtnStatus->isVisible());
    EXPECT_FALSE(listed.Form().m_plineEdit_Port->isVisible());

    // The maker's own service shows Status; without a login the button is disabled.
    CDDNSSettings& own = Open(MakeDdnsBlock(true, 0));
    EXPECT_TRUE(own.Form().m_pBtnStatus->isVisible());
    EXPECT_FALSE(own.Form().m_pBtnStatus->isEnabled());
    EXPECT_EQ(own.Form().m_plineEdit_ServerName->text(), "server0.example");

    // PeanutHull has no server address or domain of its own.
    own.Form().m_pcomboBox_Protocol->setCurrentIndex(2);
    EXPECT_FALSE(own.Form().m_plineEdit_ServerName->isEnabled());
    EXPECT_FALSE(own.Form().m_plineEdit_Domain->isEnabled());
    EXPECT_TRUE(own.Form().m_plineEdit_UserName->isEnabled());
    EXPECT_FALSE(own.Form().m_pBtnStatus->isVisible());
}

TEST_F(DDNSSettingsTest, ConfirmChecksTheServerAddressOnlyWhereItIsEdited)
{
    const DdnsBlock stored = MakeDdnsBlock(true, 1);
    for (const char* server : {"   ", "ddns'x"}) {
        CDDNSSettings& dialog = Open(stored);
        dialog.Form().m_plineEdit_ServerName->setText(server);
        QTest::keyClick(&dialog, Qt::Key_Enter);
        EXPECT_TRUE(dialog.isVisible()) << server;
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(CToolTip::text(), std::strlen(server) == 3 ? "Server address cannot be empty."
                                                             : "Server address cannot contain the following symbol (').");
        EXPECT_EQ(dialog.focusWidget(), dialog.Form().m_plineEdit_ServerName);
        EXPECT_EQ(dialog.Block(), stored);
    }

    // Switched off: only the switch changes, whatever the greyed-out fields hold.
    CDDNSSettings& off = Open(stored);
    off.Form().m_plineEdit_ServerName->setText("ddns'x");
    off.Form().m_pcomboBox_Protocol->setCurrentIndex(3);
    off.Form().m_pcheckBox_EnableDDNS->setChecked(false);
    off.ConfirmButton()->click();
    ASSERT_EQ(off.result(), QDialog::Accepted);
    DdnsBlock expected = stored;
    expected[DdnsRecord::kEnable] = 0;
    EXPECT_EQ(off.Block(), expected);

    // PeanutHull: an empty address is taken, and its greyed-out fields keep their bytes.
    CDDNSSettings& peanut = Open(stored);
    peanut.Form().m_pcomboBox_Protocol->setCurrentIndex(2);
    peanut.Form().m_plineEdit_ServerName->clear();
    peanut.Form().m_plineEdit_UserName->setText("hull");
    peanut.ConfirmButton()->click();
    ASSERT_EQ(peanut.result(), QDialog::Accepted);
    const DdnsBlock written = peanut.Block();
    EXPECT_EQ(written[DdnsRecord::kServerType], 2);
    EXPECT_EQ(Text(written.data(), DdnsAt(2, DdnsRecord::kUserName), 32), "hull");
    EXPECT_EQ(Text(written.data(), DdnsAt(2, DdnsRecord::kServer), 64), "server2.example");
    EXPECT_EQ(Text(written.data(), DdnsAt(2, DdnsRecord::kDomain), 64), "domain2");
}

TEST_F(DDNSSettingsTest, ConfirmWritesTheSelectedTypesEntryOnly)
{
    const DdnsBlock stored = MakeDdnsBlock(true, 1);
    CDDNSSettings& dialog = Open(stored);
    Ui_DlgDDNSSettings& f = dialog.Form();
    f.m_plineEdit_UserName->setText("dropped"); // typed under Dyndns, then switched away
    f.m_pcomboBox_Protocol->setCurrentIndex(3);
    EXPECT_EQ(f.m_plineEdit_UserName->text(), "user3");
    const QString fullUser(32, QLatin1Char('u'));
    f.m_plineEdit_UserName->setText(fullUser);
    f.m_plineEdit_Password->setText(" secret pass 16 "); // 16 characters, blanks kept
    f.m_plineEdit_ServerName->setText("  dynupdate.no-ip.com ");
    dialog.ConfirmButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const DdnsBlock written = dialog.Block();
    EXPECT_EQ(written[DdnsRecord::kServerType], 3);
    EXPECT_EQ(Text(written.data(), DdnsAt(1, DdnsRecord::kUserName), 32), "user1");
    EXPECT_EQ(std::memcmp(written.data() + DdnsAt(3, DdnsRecord::kUserName),
                          fullUser.toLatin1().constData(), 32),
              0);
    EXPECT_EQ(std::memcmp(written.data() + DdnsAt(3, DdnsRecord::kPassword), " secret pass 16 ", 16), 0);
    EXPECT_EQ(Text(written.data(), DdnsAt(3, DdnsRecord::kServer), 64), "dynupdate.no-ip.com");
    EXPECT_EQ(U16(written.data(), DdnsAt(3, DdnsRecord::kPort)), 8003);
    // Everything outside the chosen entry's fields and the type byte is as it was.
    for (std::size_t i = 0; i < written.size(); ++i) {
        const bool entry3 = i >= DdnsAt(3, 0) && i < DdnsAt(3, 176);
        if (!entry3 && i != DdnsRecord::kServerType)
            EXPECT_EQ(written[i], stored[i]) << i;
    }
    // A user name that fills its field reads back whole.
    EXPECT_EQ(Open(written).Form().m_plineEdit_UserName->text(), fullUser);

    // A stored type the list does not offer: nothing selected, and Confirm keeps that type
    // and its entry instead of writing type 0.
    const DdnsBlock odd = MakeDdnsBlock(true, 5);
    CDDNSSettings& unlisted = Open(odd, 0, true, {1, 3});
    EXPECT_EQ(unlisted.Form().m_pcomboBox_Protocol->currentIndex(), -1);
    EXPECT_EQ(unlisted.Form().m_plineEdit_UserName->text(), "user5");
    unlisted.ConfirmButton()->click();
    ASSERT_EQ(unlisted.result(), QDialog::Accepted);
    EXPECT_EQ(unlisted.Block(), odd);
}

} // namespace
