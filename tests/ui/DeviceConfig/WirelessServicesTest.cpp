// The Network page's DST, Wi-Fi and SNMP rows against the simulated site: the dialog each
// opens shows the device's record, and what it gives back reaches the device on the save.
#include "DeviceConfigFixture.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/DstRecord.h"
#include "module/InfoMgr/CapabilitySet/SnmpRecord.h"
#include "support/EventLoopGapProbe.h"
#include "support/ScreenShot.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "module/InfoMgr/CapabilitySet/WifiRecords.h"
#include "ui/NetworkSettings/DSTSettings.h"
#include "ui/NetworkSettings/SNMPSettings.h"
#include "ui/NetworkSettings/WifiSelect.h"
#include "ui/NetworkSettings/WifiSettings.h"
#include "ui/Public/ToolTip.h"
#include "ui_DlgDSTSettings.h"
#include "ui_DlgSNMPSettings.h"
#include "ui_DlgWifiSelect.h"
#include "ui_DlgWifiSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

// The tests share one path: open the configuration, visit the Network page, click a row's button
// and drive the modal dialog through RunDialog(), then save. Stored() gives the raw record the
// simulated device holds, and comparing it before and after shows that a save changed the edited
// bytes and no others.
class WirelessServicesTest : public CDeviceConfigTest
{
};

TEST_F(WirelessServicesTest, DstEditedInItsDialogReachesTheDeviceAndIsReadBack)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    CDeviceConfigForm& f = pDialog->Form();
    ASSERT_TRUE(f.m_pBtnDST->isVisible());
    ASSERT_TRUE(f.m_pBtnDST->isEnabled());
    // Taken before any edit, as the base for ChangedBytes() after the save.
    const auto before = Stored<DstRecord::kBytes>(DeviceRecord::DST);

    // RunDialog() clicks the button and hands the dialog that opens to the callback. It returns
    // false when no such dialog appears, so the assertion also proves that the button works.
    ASSERT_TRUE(RunDialog<CDSTSettings>(f.m_pBtnDST, [](CDSTSettings& dialog) {
        Ui_DlgDSTSettings& g = dialog.Form();
        EXPECT_EQ(dialog.GetTitle(), "DST Settings");
        EXPECT_TRUE(g.m_pChkBoxEnableDST->isChecked());
        EXPECT_EQ(g.m_pStartMonthComboBox->currentText(), "March");
        EXPECT_EQ(g.m_pStartIndexComboBox->currentText(), "Second");
        EXPECT_EQ(g.m_pEndMonthComboBox->currentText(), "November");
        EXPECT_EQ(g.m_pComboBoxDSTBias->currentText(), "60m");
        // Chosen by the item's data in minutes, so the test does not depend on the order of the
        // list.
        g.m_pComboBoxDSTBias->setCurrentIndex(g.m_pComboBoxDSTBias->findData(30));
        g.m_pspinBoxEndHour->setValue(3);
        dialog.ConfirmButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }));
    ASSERT_TRUE(Save());
    const auto after = Stored<DstRecord::kBytes>(DeviceRecord::DST);
    EXPECT_EQ(after[DstRecord::kBias], 30);
    EXPECT_EQ(U32(after.data(), DstRecord::kEnd + DstRecord::kHour), 3u);
    // Both new values are below 256 and replace values that were too, so each field changes in its
    // lowest byte only. Any other offset means the save rewrote something that nobody edited.
    for (std::size_t offset : ChangedBytes(before, after))
        EXPECT_TRUE(offset == DstRecord::kBias || offset == DstRecord::kEnd + DstRecord::kHour)
            << offset;

    // A second configuration dialog for the same login has to show the values just stored, which
    // checks the reading side as well as the writing side.
    CDeviceConfig* pAgain = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pAgain, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    ASSERT_TRUE(RunDialog<CDSTSettings>(pAgain->Form().m_pBtnDST, [](CDSTSettings& dialog) {
        EXPECT_EQ(dialog.Form().m_pComboBoxDSTBias->currentText(), "30m");
        EXPECT_EQ(dialog.Form().m_pspinBoxEndHour->value(), 3);
        dialog.CancelButton()->click();
    }));
}

TEST_F(WirelessServicesTest, DstRefusedByTheDeviceHidesItsRow)
{
    ASSERT_GE(LoginSite("DVR-H"), 0);
    // Set after the login and before the dialog opens, so the first read of the record is already
    // refused; -1 keeps the refusal in place for later reads.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "get:128", DLK_ERR_NOT_SUPPORTED, -1));
    CDeviceConfig* pDialog = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    EXPECT_FALSE(pDialog->Form().m_pBtnDST->isVisible());
    EXPECT_FALSE(pDialog->Form().m_pLabel_DST->isVisible());
    // The count is compared before and after instead of with zero. A record that was never read
    // must not be written back, since its content would not be the device's.
    const int writes = Calls("DVR-H", "set:129");
    ASSERT_TRUE(Save());
    EXPECT_EQ(Calls("DVR-H", "set:129"), writes);
}

TEST_F(WirelessServicesTest, WifiPicksASeenNetworkAndSavesWhatWasEdited)
{
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    CDeviceConfigForm& f = pDialog->Form();
    ASSERT_TRUE(f.m_pWifiBtn->isVisible());
    ASSERT_TRUE(f.m_pWifiBtn->isEnabled());
    const auto before = Stored<WifiRecord::kBytes>(DeviceRecord::Wifi);
    // The number of WPS connection commands so far; it must be the same after the save.
    const int connects = Calls("IPC-E", "remote:3220");

    ASSERT_TRUE(RunDialog<CWifiSettings>(f.m_pWifiBtn, [&](CWifiSettings& dialog) {
        Ui_DlgWifiSettings& g = dialog.Form();
        EXPECT_EQ(dialog.GetTitle(), "Wi-Fi Settings");
        EXPECT_EQ(g.lineEdit_SSID->text(), "Vantic-Lobby");
        EXPECT_TRUE(g.radioButton_WPA2PSK->isChecked());
        EXPECT_EQ(g.m_plineEdit_DevicePing->text(), "31957207");
        // Left unconfirmed on purpose: the choice in the picker below is expected to discard it.
        g.lineEdit_IP->setText("192.168.10.70");

        // The picker lists what the device sees: a hidden one among them, and a name of 32 bytes.
        int rows = -1;
        bool picked = false;
        // Installed before the click, because the click returns only after the modal picker has
        // closed.
        CModalDriver pick([&](QWidget* pModal) {
            auto* pPicker = qobject_cast<CWifiSelect*>(pModal);
            // The picker is still the modal window while the wait below turns the event loop, so
            // the driver can be called again for it. The flag keeps the choice from being made
            // twice.
            if (pPicker == nullptr || picked)
                return false;
            picked = true;
            // The picker fills its list after it has opened; the rows mean nothing until the
            // reading ends.
            EXPECT_TRUE(WaitUntil([&] { return !pPicker->IsReading(); }, 10000));
            CTableView* pTable = pPicker->Form().tableWidget;
            rows = pTable->RowCount();
            // A hidden network has an empty name but still takes a row and shows its security.
            EXPECT_EQ(pTable->GetItemText(2, 1), "");
            EXPECT_EQ(pTable->GetItemText(2, 3), "WPA-PSK");
            EXPECT_EQ(pTable->GetItemText(5, 2), "Ad-Hoc");
            // This name is exactly 32 characters long and fills the whole SSID field, which leaves
            // no room for a terminating zero.
            EXPECT_EQ(pTable->GetItemText(6, 1), "Lobby-Repeater-Extended-5GHz-AC1");
            // Row 1 is the open network "Guest", so the choice changes the security mode as well
            // as the name.
            pTable->setCurrentIndex(pTable->GetIndex(1, 0));
            pPicker->ConfirmButton()->click();
            return true;
        });
        g.m_pSelectBtn->click();
        EXPECT_EQ(rows, 7);
        // The record is shown again: the unconfirmed address edit gives way to it.
        EXPECT_EQ(g.lineEdit_SSID->text(), "Guest");
        EXPECT_EQ(g.m_plineEdit_EssID->text(), "Guest");
        EXPECT_TRUE(g.radioButton_None->isChecked());
        EXPECT_EQ(g.lineEdit_IP->text(), "192.168.10.64");

        // Typed again because the choice dropped the first edit; this one is confirmed and must be
        // stored.
        g.lineEdit_IP->setText("192.168.10.70");
        dialog.ConfirmButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << CToolTip::text().toStdString();
    }));
    {
        // A new Wi-Fi configuration asks for a reboot: not now.
        CModalDriver answer(Answer(false));
        ASSERT_TRUE(Save());
    }
    const auto after = Stored<WifiRecord::kBytes>(DeviceRecord::Wifi);
    EXPECT_EQ(Text(after.data(), WifiRecord::kSsid, 32), "Guest");
    EXPECT_EQ(U32(after.data(), WifiRecord::kSecurityMode), 0u);
    EXPECT_EQ(Text(after.data(), WifiRecord::kAddress, 16), "192.168.10.70");
    // Only the 16 bytes of the address, the 32 of the SSID and the 4 of the security mode may
    // differ. A choice in the picker must leave the rest of the record as the device gave it.
    for (std::size_t offset : ChangedBytes(before, after))
        EXPECT_TRUE((offset >= WifiRecord::kAddress && offset < WifiRecord::kAddress + 16)
                    || (offset >= WifiRecord::kSsid && offset < WifiRecord::kSsid + 32)
                    || (offset >= WifiRecord::kSecurityMode && offset < WifiRecord::kSecurityMode + 4))
            << offset;
    // Nobody asked for a WPS connection: none was sent.
    EXPECT_EQ(Calls("IPC-E", "remote:3220"), connects);
}

TEST_F(WirelessServicesTest, WifiUploadsRunBesideTheOpenDialogAndHoldItsClosing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("ca.pem");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
    // Closed here so that the content is on disk before the dialog reads the file.
    file.close();

    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    const auto notices = CollectNotices();
    ASSERT_TRUE(RunDialog<CWifiSettings>(pDialog->Form().m_pWifiBtn, [&](CWifiSettings& dialog) {
        Ui_DlgWifiSettings& g = dialog.Form();
        // An empty path is refused at the chooser.
        g.m_pBtnCAUpload->click();
        EXPECT_EQ(CToolTip::text(), "Certificate file path cannot be empty.");
        // Index 0 is the CA certificate's upload, the one this test starts.
        EXPECT_FALSE(dialog.IsUploading(0));

        // The path is put straight into the combo box and selected, which stands for a choice in
        // the file chooser.
        g.m_pCAPath->addItem(path);
        g.m_pCAPath->setCurrentIndex(g.m_pCAPath->count() - 1);
        g.m_pBtnCAUpload->click();
        // The upload starts after the click has returned, so its running state is waited for
        // before the button's text is checked.
        EXPECT_TRUE(WaitUntil([&] { return dialog.IsUploading(0); }, 10000));
        EXPECT_EQ(g.m_pBtnCAUpload->text(), "Stop");
        // Neither Cancel nor Confirm ends the dialog while it runs.
        dialog.CancelButton()->click();
        dialog.ConfirmButton()->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(WaitUntil([&] { return !dialog.IsAnyUploadRunning(); }, 10000));
        EXPECT_EQ(g.m_pBtnCAUpload->text(), "Upload");
        EXPECT_EQ(g.m_pCAProgressBar->value(), 100);
        // The same button that had no effect during the upload closes the dialog once nothing is
        // running.
        dialog.CancelButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }));
    // The notice may come later than the end of the upload, so it is waited for even after the
    // dialog has closed.
    EXPECT_TRUE(WaitUntil([&] { return notices->contains("Certificate uploading completed."); }, 5000))
        << notices->join("|").toStdString();
}

// The dialog's own writes (a new PIN, a WPS connection, a certificate upload) whose wait
// ends before the device answered: no failure, the change may still take effect.
TEST_F(WirelessServicesTest, WifiWritesTheDeviceNeverAnswersEndAtTheTimeOutAndMayStillTakeEffect)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("ca.pem");
    {
        // The inner block closes the file, and so writes it out, before the upload needs it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
    }
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    const auto notices = CollectNotices();
    ASSERT_TRUE(RunDialog<CWifiSettings>(pDialog->Form().m_pWifiBtn, [&](CWifiSettings& dialog) {
        Ui_DlgWifiSettings& g = dialog.Form();
        // Shortens the wait for this dialog's calls, so each stalled write times out after 300 ms.
        CDeviceCallQueue::Of(&dialog).SetTimeoutMs(300);
        g.m_pcheckBox_WPS->setChecked(true);
        // One write of the dialog: key is the command the device holds, send starts the write as a
        // user would, and sending tells whether its button is still disabled.
        struct Case
        {
            const char* name;
            const char* key;
            std::function<void()> send;
            std::function<bool()> sending;
        };
        const Case cases[] = {
            {"a new PIN", "remote:3223", [&] { g.m_pBtnUpdate->click(); },
             [&] { return !g.m_pBtnUpdate->isEnabled(); }},
            {"a WPS connection", "remote:3220",
             [&] {
                 g.m_pradioButton_PBC->click();
                 g.m_pBtnSetWPS->click();
             },
             [&] { return !g.m_pBtnSetWPS->isEnabled(); }},
            {"a certificate", "upload",
             [&] {
                 g.m_pCAPath->addItem(path);
                 g.m_pCAPath->setCurrentIndex(g.m_pCAPath->count() - 1);
                 g.m_pBtnCAUpload->click();
             },
             [] { return false; }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Emptied for each case, so the exact comparison below sees this case's notices only.
            notices->clear();
            ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", c.key, true));
            c.send();
            EXPECT_TRUE(WaitUntil([&] { return !notices->isEmpty() && !c.sending(); }, 15000));
            SaveScreenShot(&dialog, "WifiWriteTimedOut");
            // Released only after the time-out was reported, so the device's answer comes late,
            // when the dialog no longer waits for it.
            Site().Simulator().SetCommandStalled("IPC-E", c.key, false);
            // The list must match exactly: an extra notice that calls the write a failure would
            // break the test.
            EXPECT_EQ(*notices,
                      QStringList({CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut)}));
            // A call that timed out stays pending until the device answers. It has to end before
            // the next case stalls another command, or the two cases would overlap.
            EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; },
                                  20000));
        }
        EXPECT_FALSE(dialog.IsAnyUploadRunning()) << "the late upload was closed";
        dialog.CancelButton()->click();
    }));
}

TEST_F(WirelessServicesTest, WifiRefusedByTheDeviceSaysSoAndAStalledDeviceLeavesItPainting)
{
    ASSERT_GE(LoginSite("IPC-E"), 0);
    ASSERT_TRUE(Site().Simulator().SetFault("IPC-E", "get:307", DLK_ERR_NOT_SUPPORTED, -1));
    CDeviceConfig* pDialog = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    const auto notices = CollectNotices();
    // No dialog may open within 500 ms. The callback only serves to close one that opens against
    // expectation, so that the test cannot hang in it.
    EXPECT_FALSE(RunDialog<CWifiSettings>(
        pDialog->Form().m_pWifiBtn, [](CWifiSettings& dialog) { dialog.CancelButton()->click(); }, 500));
    EXPECT_TRUE(notices->contains("Device not support Wifi config.")) << notices->join("|").toStdString();
    Site().Simulator().ClearFaults(QStringLiteral("IPC-E"));

    // The fault is gone and the configuration is opened anew, so its Wi-Fi record is read again
    // and the button can open the dialog.
    CDeviceConfig* pAgain = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pAgain, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    // Opening reads the PIN; the device stalls on it and the window keeps painting.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", "get:3221", true));
    CEventLoopGapProbe probe;
    // The probe clicks and then measures the event loop until the busy view shows. A read made on
    // the window's own thread would appear as a long gap.
    EXPECT_TRUE(probe.Run([&] { pAgain->Form().m_pWifiBtn->click(); },
                          [] { return VisibleBusyView() != nullptr; }, 10000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    Site().Simulator().SetCommandStalled("IPC-E", "get:3221", false);
    bool shown = false;
    CModalDriver driver([&](QWidget* pModal) {
        auto* pWifi = qobject_cast<CWifiSettings*>(pModal);
        // Other modal windows, such as the busy view, are left alone; returning false tells the
        // driver that nothing was handled.
        if (pWifi == nullptr)
            return false;
        shown = true;
        pWifi->CancelButton()->click();
        return true;
    });
    EXPECT_TRUE(WaitUntil([&] { return shown; }, 10000));
}

TEST_F(WirelessServicesTest, SnmpRefusesAtItsFieldThenSavesOnlyWhatWasEdited)
{
    namespace S = SnmpRecord;
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    CDeviceConfigForm& f = pDialog->Form();
    ASSERT_TRUE(f.m_pSnmpBtn->isVisible());
    ASSERT_TRUE(f.m_pSnmpBtn->isEnabled());
    const auto before = Stored<S::kBytes>(DeviceRecord::Snmp);

    ASSERT_TRUE(RunDialog<CSNMPSettings>(f.m_pSnmpBtn, [](CSNMPSettings& dialog) {
        Ui_DlgSNMPSettings& g = dialog.Form();
        EXPECT_EQ(dialog.GetTitle(), "SNMP Settings");
        EXPECT_TRUE(g.m_pcheckBox_EnableV2->isChecked());
        EXPECT_FALSE(g.m_pcheckBox_EnableV3->isChecked());
        EXPECT_EQ(g.m_plineEdit_Community_Read->text(), "public");
        EXPECT_EQ(g.m_plineEdit_Trap_IP->text(), "192.168.10.20");
        EXPECT_EQ(g.m_pSnmpPortEdit->text(), "161");
        EXPECT_EQ(g.m_pRWUserName->text(), "operator");
        EXPECT_EQ(g.m_pRWPrivatepw->text(), "priv-pass-1");

        // A mismatched confirmation is refused at its field on the v3 tab that holds it.
        g.m_pcheckBox_EnableV3->setChecked(true);
        g.tabWidget->setCurrentIndex(1);
        g.m_pRWPrivatepwConfirm->setText("other");
        dialog.ConfirmButton()->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(CToolTip::text(), "The password you typed do not match.");
        EXPECT_EQ(g.tabWidget->currentIndex(), 0);
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget(), g.m_pRWPrivatepwConfirm);

        // Back to the stored password, so neither the password nor its confirmation counts as an
        // edit in the saved record.
        g.m_pRWPrivatepwConfirm->setText("priv-pass-1");
        g.m_pSnmpPortEdit->setText("1161");
        g.m_pRUserName->setText("auditor");
        dialog.ConfirmButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << CToolTip::text().toStdString();
    }));
    {
        // A new SNMP configuration asks for a reboot: not now.
        CModalDriver answer(Answer(false));
        ASSERT_TRUE(Save());
    }
    const auto after = Stored<S::kBytes>(DeviceRecord::Snmp);
    EXPECT_EQ(after[S::kV3Enabled], 1);
    EXPECT_EQ(U16(after.data(), S::kPort), 1161);
    EXPECT_EQ(Text(after.data(), S::kReadOnlyUser + S::kUserName, S::kUserNameBytes), "auditor");
    const std::size_t roName = S::kReadOnlyUser + S::kUserName;
    // The port takes two offsets because both of its bytes change: 161 is 0x00A1 and 1161 is
    // 0x0489. The user name may change anywhere within its fixed width.
    for (std::size_t offset : ChangedBytes(before, after))
        EXPECT_TRUE(offset == S::kV3Enabled || offset == S::kPort || offset == S::kPort + 1
                    || (offset >= roName && offset < roName + S::kUserNameBytes))
            << offset;
}

} // namespace

TEST_F(WirelessServicesTest, ARecordTheDeviceDidNotGiveOpensNoDialog)
{
    struct Case
    {
        const char* device;
        const char* read; // refused at every read, for a reason other than "not supported"
        // A pointer to member, since each case opens a new form and the button has to be looked up
        // in that one.
        CPushButton* CDeviceConfigForm::*button;
        const char* notice;
    };
    const Case cases[] = {
        {"DVR-H", "get:1114", &CDeviceConfigForm::m_pSnmpBtn,
         "The SNMP settings could not be read from the device."},
        {"DVR-H", "get:128", &CDeviceConfigForm::m_pBtnDST,
         "The DST settings could not be read from the device."},
        // The DDNS dialog reads again as it opens: both reads refused.
        {"DVR-H", "get:1010", &CDeviceConfigForm::pDDNSBtn,
         "The DDNS settings could not be read from the device."},
        {"IPC-E", "get:307", &CDeviceConfigForm::m_pWifiBtn,
         "The Wi-Fi settings could not be read from the device."},
    };
    // The cases are grouped by device, so a login happens only when the device changes: once for
    // DVR-H and once for IPC-E.
    const char* loggedIn = "";
    for (const Case& c : cases) {
        if (qstrcmp(loggedIn, c.device) != 0) {
            ASSERT_GE(LoginSite(c.device), 0);
            loggedIn = c.device;
        }
        ASSERT_TRUE(Site().Simulator().SetFault(c.device, c.read, DLK_ERR_NO_RIGHT, -1));
        CDeviceConfig* pDialog = OpenFor(m_hDevice->GetUserID());
        ASSERT_NE(pDialog, nullptr) << c.read;
        ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
        const auto notices = CollectNotices();
        QAbstractButton* pButton = pDialog->Form().*c.button;
        // The row stays visible: a read refused for lack of rights does not hide it, unlike the
        // answer "not supported" in the DST test above.
        ASSERT_TRUE(pButton->isVisible()) << c.read;
        EXPECT_FALSE(RunDialog<QDialog>(
            pButton, [](QDialog& dialog) { dialog.reject(); }, 1000))
            << c.read;
        // The calls must have ended before the notices are compared, or a late second one would be
        // missed.
        EXPECT_TRUE(WaitIdle());
        // Joined with "|", so the comparison holds only for exactly one notice.
        EXPECT_EQ(notices->join("|"), c.notice);
        Site().Simulator().ClearFaults(c.device);
        // Closes this case's configuration dialog before the next case opens its own.
        m_pDialog.reset();
    }
}
