// The Network page's service dialogs opened from their rows against the simulated site:
// what they show of the device's record, and what reaches the device after the save.
#include "DeviceConfigFixture.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/NetServiceRecords.h"
#include "support/EventLoopGapProbe.h"
#include "ui/NetworkSettings/DDNSSettings.h"
#include "ui/NetworkSettings/NTPSettings.h"
#include "ui/Public/WarningDlg.h"
#include "ui_DlgDDNSSettings.h"
#include "ui_DlgNTPSettings.h"

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

class NetworkServicesTest : public CDeviceConfigTest
{
protected:
    // Clicks a button of a modal dialog and gives the text of the message box it brings up.
    // The box runs its own loop: a timer of its own closes it from there.
    static QString MessageOf(QAbstractButton* pButton)
    {
        QString text;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&text] {
            if (auto* pBox = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget())) {
                text = pBox->GetText();
                pBox->close();
            }
        });
        closer.start(20);
        pButton->click();
        WaitUntil([&] { return !text.isEmpty(); }, 10000);
        return text;
    }
};

TEST_F(NetworkServicesTest, NtpEditedInItsDialogReachesTheDeviceAndIsReadBack)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    CDeviceConfigForm& f = pDialog->Form();
    ASSERT_TRUE(f.pNTPBtn->isEnabled());
    const auto before = Stored<NtpRecord::kBytes>(DeviceRecord::NTP);
    const int writes = Calls("DVR-H", "set:225");

    // Cancel keeps the working copy: nothing to write.
    ASSERT_TRUE(RunDialog<CNTPSettings>(f.pNTPBtn, [](CNTPSettings& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "NTP Settings");
        EXPECT_EQ(dialog.Form().m_pcomboBox_Server->currentText(), "pool.ntp.org");
        dialog.Form().m_plineEdit_Time->setText("5");
        dialog.CancelButton()->click();
    }));
    ASSERT_TRUE(Save());
    EXPECT_EQ(pDialog->LastSaveReport().writes, 0);

    // A refused field keeps the dialog open; the corrected one is taken and saved.
    ASSERT_TRUE(RunDialog<CNTPSettings>(f.pNTPBtn, [](CNTPSettings& dialog) {
        Ui_DlgNTPSettings& g = dialog.Form();
        g.m_pcomboBox_Server->setCurrentIndex(g.m_pcomboBox_Server->count() - 1);
        g.m_plineEdit_Server->setText("ntp.lobby.local");
        g.m_plineEdit_Port->setText("0");
        dialog.ConfirmButton()->click();
        EXPECT_TRUE(dialog.isVisible());
        g.m_plineEdit_Port->setText("1123");
        g.m_pcomboBox_Zone->setCurrentIndex(NtpZoneIndex(-3, 30));
        dialog.ConfirmButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }));
    ASSERT_TRUE(Save());
    EXPECT_EQ(Calls("DVR-H", "set:225"), writes + 1);
    const auto after = Stored<NtpRecord::kBytes>(DeviceRecord::NTP);
    EXPECT_EQ(Text(after.data(), NtpRecord::kServer, NtpRecord::kServerBytes), "ntp.lobby.local");
    EXPECT_EQ(U16(after.data(), NtpRecord::kPort), 1123);
    EXPECT_EQ(static_cast<std::int8_t>(after[NtpRecord::kZoneHour]), -3);
    EXPECT_EQ(after[NtpRecord::kZoneMinute], 30);
    for (std::size_t offset : ChangedBytes(before, after))
        EXPECT_TRUE(offset < NtpRecord::kServerBytes || offset == NtpRecord::kZoneHour
                    || offset == NtpRecord::kZoneMinute || offset == NtpRecord::kPort
                    || offset == NtpRecord::kPort + 1)
            << offset;

    // A new dialog reads what the device keeps.
    CDeviceConfig* pAgain = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pAgain, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    ASSERT_TRUE(RunDialog<CNTPSettings>(pAgain->Form().pNTPBtn, [](CNTPSettings& dialog) {
        EXPECT_EQ(dialog.Form().m_plineEdit_Server->text(), "ntp.lobby.local");
        EXPECT_EQ(dialog.Form().m_pcomboBox_Zone->currentText(), "(GMT-03:30) Newfoundland");
        dialog.CancelButton()->click();
    }));
}

TEST_F(NetworkServicesTest, NtpRefusedByTheDeviceSaysSoInsteadOfOpening)
{
    ASSERT_GE(LoginSite("DVR-H"), 0);
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "get:224", DLK_ERR_NOT_SUPPORTED, -1));
    CDeviceConfig* pDialog = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    const auto notices = CollectNotices();
    EXPECT_FALSE(RunDialog<CNTPSettings>(
        pDialog->Form().pNTPBtn, [](CNTPSettings& dialog) { dialog.CancelButton()->click(); }, 500));
    EXPECT_TRUE(notices->contains("Device not support NTP config."))
        << notices->join("|").toStdString();
}

TEST_F(NetworkServicesTest, AStalledDeviceDoesNotHoldTheNtpDialog)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    // The dialog edits the copy read with the page: the device is not asked again.
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-H", true));
    bool accepted = false;
    CEventLoopGapProbe probe;
    ASSERT_TRUE(probe.Run(
        [&] {
            RunDialog<CNTPSettings>(pDialog->Form().pNTPBtn, [&](CNTPSettings& dialog) {
                dialog.ConfirmButton()->click();
                accepted = dialog.result() == QDialog::Accepted;
            });
        },
        [&] { return accepted; }, 10000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    Site().Simulator().SetStalled("DVR-H", false);
}

TEST_F(NetworkServicesTest, DdnsShowsTheDevicesStateAndSavesTheChosenServiceOnly)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    QAbstractButton* pButton = pDialog->Form().pDDNSBtn;
    ASSERT_TRUE(pButton->isEnabled());
    const auto before = Stored<DdnsRecord::kBytes>(DeviceRecord::DDNS);

    // The status as the device reports it, and a read that fails.
    ASSERT_TRUE(RunDialog<CDDNSSettings>(pButton, [&](CDDNSSettings& dialog) {
        Ui_DlgDDNSSettings& f = dialog.Form();
        EXPECT_EQ(dialog.GetTitle(), "DDNS Settings");
        EXPECT_EQ(f.m_plineEdit_ServerName->text(), "ddns.velmar.net");
        ASSERT_TRUE(f.m_pBtnStatus->isEnabled());
        EXPECT_EQ(MessageOf(f.m_pBtnStatus), "Update Success!");
        auto updating = before;
        updating[DdnsRecord::kUpdateStatus] = 1;
        ASSERT_EQ(CDeviceConfigAccess::Write(m_hDevice->GetUserID(), DeviceRecord::DDNS, 0, updating), 0);
        EXPECT_TRUE(WaitUntil([&] { return f.m_pBtnStatus->isEnabled(); }, 5000));
        EXPECT_EQ(MessageOf(f.m_pBtnStatus), "DDNS is updating!");
        ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "get:1010", DLK_ERR_NO_RIGHT, 1));
        EXPECT_TRUE(WaitUntil([&] { return f.m_pBtnStatus->isEnabled(); }, 5000));
        EXPECT_EQ(MessageOf(f.m_pBtnStatus), "Failed to read the DDNS status.");
        ASSERT_EQ(CDeviceConfigAccess::Write(m_hDevice->GetUserID(), DeviceRecord::DDNS, 0, before), 0);
        EXPECT_TRUE(WaitUntil([&] { return f.m_pBtnStatus->isEnabled(); }, 5000));

        // Dyndns edited and kept.
        f.m_pcomboBox_Protocol->setCurrentIndex(f.m_pcomboBox_Protocol->findData(1));
        EXPECT_EQ(f.m_plineEdit_UserName->text(), "lobby");
        f.m_plineEdit_UserName->setText("lobby-dvr");
        f.m_plineEdit_Domain->setText("lobby.dyndns.org");
        dialog.ConfirmButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }));
    ASSERT_TRUE(Save());
    const auto after = Stored<DdnsRecord::kBytes>(DeviceRecord::DDNS);
    EXPECT_EQ(after[DdnsRecord::kServerType], 1);
    const std::size_t entry = DdnsRecord::Entry(1);
    EXPECT_EQ(Text(after.data(), entry + DdnsRecord::kUserName, 32), "lobby-dvr");
    EXPECT_EQ(Text(after.data(), entry + DdnsRecord::kDomain, 64), "lobby.dyndns.org");
    for (std::size_t offset : ChangedBytes(before, after))
        EXPECT_TRUE(offset == DdnsRecord::kServerType
                    || (offset >= entry && offset < entry + DdnsRecord::kServer))
            << offset;

    // Reopened, the dialog shows what the device keeps.
    CDeviceConfig* pAgain = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pAgain, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    ASSERT_TRUE(RunDialog<CDDNSSettings>(pAgain->Form().pDDNSBtn, [](CDDNSSettings& dialog) {
        EXPECT_EQ(dialog.Form().m_pcomboBox_Protocol->currentText(), "Dyndns");
        EXPECT_EQ(dialog.Form().m_plineEdit_UserName->text(), "lobby-dvr");
        EXPECT_FALSE(dialog.Form().m_pBtnStatus->isVisible());
        dialog.CancelButton()->click();
    }));
}

TEST_F(NetworkServicesTest, AStalledDeviceKeepsTheDdnsStatusWindowPainting)
{
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    bool checked = false;
    ASSERT_TRUE(RunDialog<CDDNSSettings>(pDialog->Form().pDDNSBtn, [&](CDDNSSettings& dialog) {
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", "get:1010", true));
        CEventLoopGapProbe probe;
        EXPECT_TRUE(probe.Run([&] { dialog.Form().m_pBtnStatus->click(); },
                              [] { return VisibleBusyView() != nullptr; }, 10000));
        EXPECT_LOOP_KEPT_TURNING(probe);
        if (VisibleBusyView() != nullptr)
            VisibleBusyView()->reject();
        Site().Simulator().SetCommandStalled("IPC-E", "get:1010", false);
        EXPECT_TRUE(WaitUntil([&] { return dialog.Form().m_pBtnStatus->isEnabled(); }, 5000));
        checked = true;
        dialog.CancelButton()->click();
    }));
    EXPECT_TRUE(checked);
}

} // namespace
