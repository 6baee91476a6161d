// The e-mail (with its test), FTP, UPnP, DNS and alarm host, and PPPoE dialogs opened from
// the Network page's rows against the simulated site: what they show of the device's
// records, and what reaches the device after the save or the test.
#include "DeviceConfigFixture.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/MailFtpUpnpRecords.h"
#include "support/EventLoopGapProbe.h"
#include "ui/NetworkSettings/EmailSettings.h"
#include "ui/NetworkSettings/FTPSettings.h"
#include "ui/NetworkSettings/NTPSettings.h"
#include "ui/NetworkSettings/NetAdvanceSettings.h"
#include "ui/NetworkSettings/PPPOESettings.h"
#include "ui/NetworkSettings/UPnPSettings.h"
#include "ui/Public/WarningDlg.h"
#include "ui_DlgAdvanceSettings.h"
#include "ui_DlgEmailSettings.h"
#include "ui_DlgFTPSettings.h"
#include "ui_DlgPPPOESettings.h"
#include "ui_DlgUPnPSettings.h"

#include <QElapsedTimer>

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

using EmailBlock = ConfigBlock<EmailRecord::kBytes>;

// Most tests here take the same path: open the Network page, act on a dialog inside the lambda
// given to RunDialog, then compare the device's stored record with a copy taken beforehand.
// Confirming a dialog only puts the edit into the page's working copy, and Save() carries it to
// the device. The e-mail test is the exception, as it writes to the device straight from the open
// dialog and has to undo that write itself.
class MailFtpUpnpServicesTest : public CDeviceConfigTest
{
protected:
    // Gives null both when the window does not open and when the page cannot be visited, so a
    // single ASSERT_NE in the caller covers both. The ASSERT macros cannot be used here, because
    // they need a function that returns void.
    CDeviceConfig* OpenNetwork()
    {
        CDeviceConfig* pDialog = Open("DVR-H");
        if (pDialog == nullptr || !Visit(DEVICE_PAGE_NETWORK))
            return nullptr;
        return pDialog;
    }

    QString StoredSmtp()
    {
        // Reads the record again on each call, so a wait can poll it to see when a write has
        // landed.
        const EmailBlock block = Stored<EmailRecord::kBytes>(DeviceRecord::Email);
        return QString::fromStdString(Text(block.data(), EmailRecord::kSmtp, EmailRecord::kSmtpBytes));
    }

    // Runs the test of an open e-mail dialog with an SMTP server of its own and waits for
    // its end.
    bool RunEmailTest(CEmailSettings& dialog, const QString& smtp)
    {
        // Only the form's field changes here. The dialog is not confirmed, so the tested server
        // never enters the page's working copy.
        dialog.Form().m_plineEdit_SMTP->setText(smtp);
        dialog.Form().m_pTestBtn->click();
        // The test has to be running as soon as the click returns. Without this check a click that
        // started nothing would satisfy the wait below at once and pass for a finished test.
        if (!dialog.IsTesting())
            return false;
        return WaitUntil([&] { return !dialog.IsTesting(); }, 20000);
    }
};

TEST_F(MailFtpUpnpServicesTest, EmailEditedInItsDialogReachesTheDevice)
{
    CDeviceConfig* pDialog = OpenNetwork();
    ASSERT_NE(pDialog, nullptr);
    QAbstractButton* pButton = pDialog->Form().pEmailBtn;
    ASSERT_TRUE(pButton->isEnabled());
    const EmailBlock before = Stored<EmailRecord::kBytes>(DeviceRecord::Email);

    // The lambda runs while the dialog is open and has to close it with one of its buttons. The
    // first expectations compare the form with the device's seeded record, before anything is
    // typed.
    ASSERT_TRUE(RunDialog<CEmailSettings>(pButton, [](CEmailSettings& dialog) {
        Ui_DlgEmailSettings& f = dialog.Form();
        EXPECT_EQ(dialog.GetTitle(), "Email Settings");
        EXPECT_EQ(f.m_pcomboBox_Enable->currentText(), "Enable");
        EXPECT_EQ(f.m_plineEdit_UserName->text(), "alarms@lobby.example");
        EXPECT_EQ(f.m_ptreeView_Address->GetItemText(2, 2), "ops@lobby.example");
        EXPECT_EQ(f.m_pcomboBox_Interval->currentText(), "5min");
        f.m_plineEdit_SMTP->setText("mail.lobby.example");
        f.m_plineEdit_Port->setText("2587");
        dialog.ConfirmButton()->click();
        // A refused input would leave the dialog open without this result, so Accepted also shows
        // that the new server and port passed its checks.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }));
    ASSERT_TRUE(Save());
    const EmailBlock after = Stored<EmailRecord::kBytes>(DeviceRecord::Email);
    EXPECT_EQ(Text(after.data(), EmailRecord::kSmtp, 48), "mail.lobby.example");
    EXPECT_EQ(U16(after.data(), EmailRecord::kPort), 2587);
    // Fields outside the edit, including bytes the dialog does not show, must come back exactly as
    // they were read. Both bytes of the port are allowed to differ: 2587 is 0x0A1B, so either one
    // may change depending on the old port.
    for (std::size_t offset : ChangedBytes(before, after))
        EXPECT_TRUE((offset >= EmailRecord::kSmtp && offset < EmailRecord::kSmtp + 48)
                    || offset == EmailRecord::kPort || offset == EmailRecord::kPort + 1)
            << offset;

    // Reopened, the dialog shows what the device keeps.
    CDeviceConfig* pAgain = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pAgain, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    ASSERT_TRUE(RunDialog<CEmailSettings>(pAgain->Form().pEmailBtn, [](CEmailSettings& dialog) {
        EXPECT_EQ(dialog.Form().m_plineEdit_SMTP->text(), "mail.lobby.example");
        dialog.CancelButton()->click();
    }));
}

TEST_F(MailFtpUpnpServicesTest, EmailTestReportsTheDevicesVerdictAndPutsTheBlockBack)
{
    // One open dialog goes through all the cases in turn, so this also shows that a test can be
    // run again after a success, a failure or a refused start.
    CDeviceConfig* pDialog = OpenNetwork();
    ASSERT_NE(pDialog, nullptr);
    const EmailBlock before = Stored<EmailRecord::kBytes>(DeviceRecord::Email);
    const auto notices = CollectNotices();
    struct Case
    {
        const char* fault; // null: none
        std::uint32_t error;
        const char* notice;
        // It is 0 only where the device refuses the start: no test is running then, so there is
        // nothing to stop, but the tested settings still have to be taken back.
        int stops; // tests the device ran and the dialog stopped
    } cases[] = {
        {nullptr, 0, "Test Email successful.", 1},
        {"emailresult", 500, "Email test failed! Please check the settings and network status.", 1},
        {"emailresult", 400, "Network exception.", 1},
        {"emailtest", DLK_ERR_NOT_SUPPORTED,
         "Email test failed! Please check the settings and network status.", 0},
    };
    ASSERT_TRUE(RunDialog<CEmailSettings>(pDialog->Form().pEmailBtn, [&](CEmailSettings& dialog) {
        for (const Case& c : cases) {
            // The fault is set with a count of 1 and the loop never clears it, so each case relies
            // on its own run using it up.
            if (c.fault != nullptr)
                ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", c.fault, c.error, 1));
            // The counter runs on across the cases, so each one takes its own starting value. If
            // it stood at 0 before the loop, it would read 1, 2, 3 and again 3 after the four
            // cases.
            const int stops = Calls("DVR-H", "emailteststopped");
            // Emptied for each case, so the joined text below holds this case's notices alone. A
            // second, unexpected notice would show up after a bar and fail the comparison.
            notices->clear();
            EXPECT_TRUE(RunEmailTest(dialog, "smtp.test.example")) << c.notice;
            // The end of the test and its notice are waited for separately, since the notice may
            // arrive after IsTesting() has turned false.
            EXPECT_TRUE(WaitUntil([&] { return !notices->isEmpty(); }, 5000)) << c.notice;
            EXPECT_EQ(notices->join("|"), c.notice);
            EXPECT_EQ(Calls("DVR-H", "emailteststopped"), stops + c.stops) << c.notice;
            // The device holds what it held before the test, the dialog what it was given.
            EXPECT_EQ(Stored<EmailRecord::kBytes>(DeviceRecord::Email), before) << c.notice;
            EXPECT_TRUE(dialog.Form().m_pTestBtn->isEnabled()) << c.notice;
        }

        // A device that keeps the verdict back past the time-out: stopped and put back.
        dialog.SetTestTimeoutMs(300);
        const int stops = Calls("DVR-H", "emailteststopped");
        notices->clear();
        EXPECT_TRUE(RunEmailTest(dialog, "smtp.slow.example"));
        EXPECT_TRUE(WaitUntil([&] { return !notices->isEmpty(); }, 5000));
        EXPECT_EQ(notices->join("|"),
                  "Email test timed out! Please check the settings and network status.");
        // A test that timed out had been started, so it counts one stop, just as a test with a
        // verdict does.
        EXPECT_EQ(Calls("DVR-H", "emailteststopped"), stops + 1);
        EXPECT_EQ(Stored<EmailRecord::kBytes>(DeviceRecord::Email), before);
        dialog.CancelButton()->click();
    }));
}

// The device holds the tested settings and the wait for the test's start ends: no failure,
// the test never starts once the settings land, and the settings the device held go back.
TEST_F(MailFtpUpnpServicesTest, AnEmailTestWhoseStartWasGivenUpOnNeverRunsAndPutsTheBlockBack)
{
    CDeviceConfig* pDialog = OpenNetwork();
    ASSERT_NE(pDialog, nullptr);
    const EmailBlock before = Stored<EmailRecord::kBytes>(DeviceRecord::Email);
    const auto notices = CollectNotices();
    // Both counters are taken before the dialog opens. The checks at the end depend on the
    // difference: two more writes, and not one more test.
    const int tests = Calls("DVR-H", "emailtest");
    const int writes = Calls("DVR-H", "set:1013");
    ASSERT_TRUE(RunDialog<CEmailSettings>(pDialog->Form().pEmailBtn, [&](CEmailSettings& dialog) {
        // The short limit applies to the queue of calls belonging to this dialog, and makes the
        // wait for the start end while the write is still held up.
        CDeviceCallQueue::Of(&dialog).SetTimeoutMs(300);
        // The stall must be in place before the click and is lifted only after the dialog has
        // stopped testing. This order makes sure that the wait is given up first and that the
        // tested settings land afterwards.
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", "set:1013", true));
        dialog.Form().m_plineEdit_SMTP->setText("smtp.tested.example");
        dialog.Form().m_pTestBtn->click();
        EXPECT_TRUE(WaitUntil([&] { return !dialog.IsTesting(); }, 15000));
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", "set:1013", false));
        // The put-back may come after the dialog has closed, so it must not depend on the dialog
        // still being open.
        dialog.CancelButton()->click();
    }));
    // Exactly one notice is expected, and it speaks of an unknown outcome. Reporting a failed test
    // would be wrong, since the write may still take effect.
    EXPECT_EQ(notices->join("|").toStdString(),
              "The device did not answer. The change may still take effect.");
    // Put back once the start came back, nobody waiting for it any more.
    EXPECT_TRUE(WaitUntil([&] { return Calls("DVR-H", "set:1013") == writes + 2; }, 20000))
        << "the tested settings, then those the device held";
    EXPECT_EQ(Stored<EmailRecord::kBytes>(DeviceRecord::Email), before);
    EXPECT_EQ(Calls("DVR-H", "emailtest"), tests) << "no test started after the end";
}

TEST_F(MailFtpUpnpServicesTest, ClosingMidTestStopsItAndPutsBackTheBlockAsRead)
{
    CDeviceConfig* pDialog = OpenNetwork();
    ASSERT_NE(pDialog, nullptr);
    QAbstractButton* pButton = pDialog->Form().pEmailBtn;
    // Taken before any edit, because three versions are in play from here on: the block on the
    // device, the edited one in the working copy and the tested one in the form. The device must
    // end up with the first.
    const EmailBlock before = Stored<EmailRecord::kBytes>(DeviceRecord::Email);
    // An edit taken into the working copy, not saved: a test does not leave it on the device.
    ASSERT_TRUE(RunDialog<CEmailSettings>(pButton, [](CEmailSettings& dialog) {
        dialog.Form().m_plineEdit_SMTP->setText("edited.lobby.example");
        dialog.ConfirmButton()->click();
    }));

    const auto notices = CollectNotices();
    const int stops = Calls("DVR-H", "emailteststopped");
    bool closed = false;
    ASSERT_TRUE(RunDialog<CEmailSettings>(pButton, [&](CEmailSettings& dialog) {
        // The edit confirmed a moment ago shows again although it was never saved, so the dialog
        // is filled from the working copy and not from the device.
        EXPECT_EQ(dialog.Form().m_plineEdit_SMTP->text(), "edited.lobby.example");
        dialog.Form().m_plineEdit_SMTP->setText("tested.lobby.example");
        dialog.Form().m_pTestBtn->click();
        // Waits until the tested block is really on the device. Cancelling earlier could end the
        // test before its write, and there would be nothing to put back.
        ASSERT_TRUE(WaitUntil([&] { return StoredSmtp() == "tested.lobby.example"; }, 10000));
        // The click only asks for the close. The dialog stays visible until the test has been
        // stopped and the block returned, which is why the lambda waits for it to disappear.
        dialog.CancelButton()->click();
        // The close waits for the device.
        EXPECT_TRUE(WaitUntil([&] { return !dialog.isVisible(); }, 20000));
        // A failed ASSERT inside the lambda leaves only the lambda, not the test. The flag starts
        // as false and is set on this last line, so the check after the dialog also shows that the
        // lambda got this far.
        closed = dialog.result() == QDialog::Rejected;
    }));
    EXPECT_TRUE(closed);
    EXPECT_EQ(Calls("DVR-H", "emailteststopped"), stops + 1);
    // The comparison is with the block as read. Putting back the working copy instead would leave
    // edited.lobby.example on the device without a save.
    EXPECT_EQ(Stored<EmailRecord::kBytes>(DeviceRecord::Email), before);
    EXPECT_TRUE(notices->isEmpty()) << notices->join("|").toStdString();

    // A block the device refuses to take back is reported.
    ASSERT_TRUE(RunDialog<CEmailSettings>(pButton, [&](CEmailSettings& dialog) {
        // Nothing is typed this time, so the test sends the server from the working copy. The text
        // tested before was dropped when that dialog was cancelled.
        dialog.Form().m_pTestBtn->click();
        ASSERT_TRUE(WaitUntil([&] { return StoredSmtp() == "edited.lobby.example"; }, 10000));
        // The refusal is set only once the tested block has landed. Set earlier, it would hit the
        // test's own write, and the put-back would never be tried.
        ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "set:1013", DLK_ERR_NO_RIGHT, -1));
        // The first half closed the dialog with Cancel and this one uses Confirm, so both ways out
        // during a test have to go through the put-back.
        dialog.ConfirmButton()->click();
        EXPECT_TRUE(WaitUntil([&] { return !dialog.isVisible(); }, 20000));
    }));
    EXPECT_TRUE(WaitUntil([&] { return !notices->isEmpty(); }, 5000));
    EXPECT_TRUE(notices->contains("The e-mail settings the device held could not be put back."))
        << notices->join("|").toStdString();
    Site().Simulator().ClearFaults("DVR-H");
}

TEST_F(MailFtpUpnpServicesTest, AStalledDeviceKeepsTheEmailTestWindowPainting)
{
    CDeviceConfig* pDialog = OpenNetwork();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(RunDialog<CEmailSettings>(pDialog->Form().pEmailBtn, [&](CEmailSettings& dialog) {
        // Holding up the write keeps the test in its first step, so the dialog is waiting for the
        // device during the whole measurement.
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", "set:1013", true));
        // The window is watched for half a second of the stall.
        QElapsedTimer watched;
        watched.start();
        CEventLoopGapProbe probe;
        // The probe runs the click and then watches the event loop until the condition holds. Both
        // halves matter: half a second must have passed, and the test must still be running, or
        // the loop would have been watched while nothing was stalled.
        EXPECT_TRUE(probe.Run([&] { dialog.Form().m_pTestBtn->click(); },
                              [&] { return watched.elapsed() > 500 && dialog.IsTesting(); },
                              10000));
        EXPECT_LOOP_KEPT_TURNING(probe);
        // While a test runs the button is disabled, so a second one cannot be started on top of
        // it.
        EXPECT_FALSE(dialog.Form().m_pTestBtn->isEnabled());
        // The stall is lifted before the wait for the end, so the test can go on and finish before
        // the dialog is cancelled.
        Site().Simulator().SetCommandStalled("DVR-H", "set:1013", false);
        EXPECT_TRUE(WaitUntil([&] { return !dialog.IsTesting(); }, 20000));
        dialog.CancelButton()->click();
    }));
}

TEST_F(MailFtpUpnpServicesTest, RecordsTheDeviceRefusedOrNeverGaveSaySoInsteadOfOpening)
{
    // The login comes first, and the faults are set before the window opens, because opening it
    // and visiting the page is what reads the records.
    ASSERT_GE(LoginSite("DVR-H"), 0);
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "get:1012", DLK_ERR_NOT_SUPPORTED, -1));
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "get:134", DLK_ERR_NOT_SUPPORTED, -1));
    // A read that fails for another reason leaves a record whose edits could not be saved.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "get:224", DLK_ERR_NO_RIGHT, -1));
    CDeviceConfig* pDialog = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    // Collected only from here, so notices shown while the page was loading do not mix with those
    // of the three clicks.
    const auto notices = CollectNotices();
    CDeviceConfigForm& f = pDialog->Form();
    // False means that no such dialog appeared within 500 ms. The lambda is there for the opposite
    // case, to cancel a dialog that opens after all.
    EXPECT_FALSE(RunDialog<CEmailSettings>(
        f.pEmailBtn, [](CEmailSettings& dialog) { dialog.CancelButton()->click(); }, 500));
    EXPECT_FALSE(RunDialog<CFTPSettings>(
        f.m_pFtpBtn, [](CFTPSettings& dialog) { dialog.CancelButton()->click(); }, 500));
    EXPECT_FALSE(RunDialog<CNTPSettings>(
        f.pNTPBtn, [](CNTPSettings& dialog) { dialog.CancelButton()->click(); }, 500));
    // The joined text also fixes the order and the number of notices: one for each click. An
    // unsupported record and an unreadable one get different wording.
    EXPECT_EQ(notices->join("|"), "Device not support Email config.|Device not support Ftp config."
                                  "|The NTP settings could not be read from the device.");
}

TEST_F(MailFtpUpnpServicesTest, FtpEditedInItsDialogReachesTheDevice)
{
    CDeviceConfig* pDialog = OpenNetwork();
    ASSERT_NE(pDialog, nullptr);
    QAbstractButton* pButton = pDialog->Form().m_pFtpBtn;
    ASSERT_TRUE(pButton->isEnabled());
    const auto before = Stored<FtpRecord::kBytes>(DeviceRecord::Ftp);
    ASSERT_TRUE(RunDialog<CFTPSettings>(pButton, [](CFTPSettings& dialog) {
        Ui_DlgFTPSettings& f = dialog.Form();
        EXPECT_EQ(f.m_plineEdit_Server->text(), "192.168.1.20");
        EXPECT_EQ(f.m_pRootCBox->currentIndex(), 1);
        EXPECT_FALSE(f.SecondFtpTab->isEnabled()); // this type has no second server
        f.m_plineEdit_Server->setText("192.168.1.21");
        // The two lists do not store their positions alike. Position 2 of the first is stored as
        // 2, and position 1 of the second is stored as 2 as well.
        f.m_pRootCBox->setCurrentIndex(2);
        f.m_pLevelTwoCBox->setCurrentIndex(1);
        dialog.ConfirmButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }));
    ASSERT_TRUE(Save());
    const auto after = Stored<FtpRecord::kBytes>(DeviceRecord::Ftp);
    EXPECT_EQ(Text(after.data(), FtpRecord::kServer, 16), "192.168.1.21");
    EXPECT_EQ(U32(after.data(), FtpRecord::kDirMode), 2u);
    EXPECT_EQ(U16(after.data(), FtpRecord::kSubNaming), 2);
    // The whole 16-byte server field may change, but only the first byte of each of the two
    // numbers: a value as small as 2 fits in it, and the bytes after it must stay as they were.
    for (std::size_t offset : ChangedBytes(before, after))
        EXPECT_TRUE((offset >= FtpRecord::kServer && offset < FtpRecord::kServer + 16)
                    || offset == FtpRecord::kDirMode || offset == FtpRecord::kSubNaming)
            << offset;
}

TEST_F(MailFtpUpnpServicesTest, UpnpShowsTheDevicesMappingsAndSavesItsPorts)
{
    CDeviceConfig* pDialog = OpenNetwork();
    ASSERT_NE(pDialog, nullptr);
    QAbstractButton* pButton = pDialog->Form().m_pUPnPBtn;
    ASSERT_TRUE(pButton->isEnabled());
    const auto before = Stored<UpnpRecord::kBytes>(DeviceRecord::UPnP);
    ASSERT_TRUE(RunDialog<UPnPSettings>(pButton, [](UPnPSettings& dialog) {
        Ui_UPnPSettings& f = dialog.Form();
        EXPECT_EQ(dialog.GetTitle(), "UPnP Settings");
        EXPECT_TRUE(f.m_pcheckBox_EnableUPnP->isChecked());
        EXPECT_EQ(f.m_plineEdit_WebServerPort->text(), "8080");
        EXPECT_EQ(f.m_ptreeView_PortStatus->GetItemText(0, 3), "203.0.113.7");
        EXPECT_EQ(f.m_ptreeView_PortStatus->GetItemText(2, 5), "Not Valid");
        // The RTSP port belongs to the third mapping, which is why the record is checked at
        // Mapping(2) after the save.
        f.m_plineEdit_RtspPort->setText("1554");
        dialog.ConfirmButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }));
    ASSERT_TRUE(Save());
    const auto after = Stored<UpnpRecord::kBytes>(DeviceRecord::UPnP);
    EXPECT_EQ(U16(after.data(), UpnpRecord::Mapping(2) + UpnpRecord::kMappingExternal), 1554);
    // Only the two bytes of that mapping's external port may differ. 1554 is 0x0612, so both can
    // change, while the other mappings and the switch keep their bytes.
    for (std::size_t offset : ChangedBytes(before, after))
        EXPECT_TRUE(offset == UpnpRecord::Mapping(2) + 2 || offset == UpnpRecord::Mapping(2) + 3)
            << offset;

    // Refused by the device: a message box instead of the dialog.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "get:6111", DLK_ERR_NOT_SUPPORTED, -1));
    // A second window is needed, since the first one had already read the record before the fault
    // was set.
    CDeviceConfig* pRefused = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pRefused, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    // In place before the click, so the message box is caught whether it appears during the click
    // or after it.
    CModalDriver boxes;
    pRefused->Form().m_pUPnPBtn->click();
    EXPECT_TRUE(WaitUntil([&] { return !boxes.m_texts.isEmpty(); }, 5000));
    EXPECT_EQ(boxes.m_texts.join("|"), "Device not support UPnP config.");
}

TEST_F(MailFtpUpnpServicesTest, DnsAlarmHostAndPppoeTravelInTheNetworkBlock)
{
    CDeviceConfig* pDialog = OpenNetwork();
    ASSERT_NE(pDialog, nullptr);
    CDeviceConfigForm& f = pDialog->Form();
    ASSERT_TRUE(f.pAdvanceBtn->isEnabled());
    ASSERT_TRUE(f.pPPOEBtn->isEnabled());
    // The two-port recorder keeps its addresses in the multi-address record.
    ASSERT_TRUE(IsMultiInterfaceDevice(pDialog->Data()));
    const auto before = Stored<MultiNetRecord::kBytes>(DeviceRecord::MultiNetwork);

    ASSERT_TRUE(RunDialog<CNetAdvanceSettings>(f.pAdvanceBtn, [](CNetAdvanceSettings& dialog) {
        Ui_DlgAdvanceSettings& g = dialog.Form();
        EXPECT_EQ(dialog.GetTitle(), "Advanced Settings");
        EXPECT_EQ(g.m_plineEdit_DNS1->text(), "8.8.8.8");
        EXPECT_EQ(g.m_plineEdit_HostPort->text(), "7200");
        // An IPv6 address goes into the second DNS field while the first keeps its IPv4 one. The
        // record has a separate place for each kind, and both are checked after the save.
        g.m_plineEdit_DNS2->setText("2001:db8::53");
        g.m_plineEdit_HostIP->setText("192.168.1.50");
        g.m_plineEdit_HostPort->setText("7201");
        dialog.ConfirmButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }));
    // Opened before anything is saved, so the edits of both dialogs must gather in the same
    // working copy and leave with the one Save() below.
    ASSERT_TRUE(RunDialog<CPPPOESettings>(f.pPPOEBtn, [](CPPPOESettings& dialog) {
        Ui_DlgPPPOESettings& g = dialog.Form();
        EXPECT_FALSE(g.m_pcheckBox_Enable->isChecked());
        EXPECT_EQ(g.m_plineEdit_User->text(), "lobby-pppoe");
        EXPECT_EQ(g.m_plineEdit_IP->text(), "10.64.0.2");
        g.m_pcheckBox_Enable->setChecked(true);
        g.m_plineEdit_Password->setText("dial-up");
        g.m_plineEdit_ConfirmPassword->setText("dial-up");
        dialog.ConfirmButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }));
    // PPPoE on: DHCP cannot be switched.
    EXPECT_FALSE(f.m_pcheckBox_ObtainAuto->isEnabled());
    // A new PPPoE account asks for a reboot: not now.
    CModalDriver decline(Answer(false));
    // The driver above must still be in scope here, because the reboot question comes up during
    // the save and has to be answered.
    ASSERT_TRUE(Save());
    const auto after = Stored<MultiNetRecord::kBytes>(DeviceRecord::MultiNetwork);
    const std::uint8_t* multi = after.data();
    const std::size_t nic = MultiNetRecord::Entry(0);
    EXPECT_EQ(IPv6(multi, nic + NicEntry::kDns2), "2001:db8::53");
    // The IPv4 half of the second DNS server reads as no address, so the device does not hold two
    // servers for one field.
    EXPECT_EQ(IPv4(multi, nic + NicEntry::kDns2), "0.0.0.0");
    EXPECT_EQ(IPv4(multi, nic + NicEntry::kDns1), IPv4(before.data(), nic + NicEntry::kDns1));
    EXPECT_EQ(IPv4(multi, MultiNetRecord::kAlarmHost), "192.168.1.50");
    EXPECT_EQ(U16(multi, MultiNetRecord::kAlarmHostPort), 7201);
    EXPECT_EQ(U32(multi, MultiNetRecord::kPPPoE + PPPoEPart::kEnable), 1u);
    // The user name was only shown, never typed, so it has to survive the change of the switch and
    // the password beside it.
    EXPECT_EQ(Text(multi, MultiNetRecord::kPPPoE + PPPoEPart::kUser, 32), "lobby-pppoe");
    EXPECT_EQ(Text(multi, MultiNetRecord::kPPPoE + PPPoEPart::kPassword, 16), "dial-up");
}

// A one-port device keeps its PPPoE account in the network record, not the multi-address one.
TEST_F(MailFtpUpnpServicesTest, PppoeOfAOnePortDeviceTravelsInItsNetworkRecord)
{
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    CDeviceConfigForm& f = pDialog->Form();
    ASSERT_FALSE(IsMultiInterfaceDevice(pDialog->Data()));
    ASSERT_TRUE(f.pPPOEBtn->isEnabled());
    const auto before = Stored<NetRecord::kBytes>(DeviceRecord::Network);
    // Makes sure the account starts switched off. Otherwise the 1 expected after the save could
    // have been there all along.
    ASSERT_EQ(U32(before.data(), NetRecord::kPPPoE + PPPoEPart::kEnable), 0u);

    ASSERT_TRUE(RunDialog<CPPPOESettings>(f.pPPOEBtn, [](CPPPOESettings& dialog) {
        Ui_DlgPPPOESettings& g = dialog.Form();
        EXPECT_FALSE(g.m_pcheckBox_Enable->isChecked());
        g.m_pcheckBox_Enable->setChecked(true);
        g.m_plineEdit_User->setText("entrance-dsl");
        g.m_plineEdit_Password->setText("line-2");
        g.m_plineEdit_ConfirmPassword->setText("line-2");
        dialog.ConfirmButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }));
    EXPECT_FALSE(f.m_pcheckBox_ObtainAuto->isEnabled());
    CModalDriver decline(Answer(false));
    ASSERT_TRUE(Save());
    const auto after = Stored<NetRecord::kBytes>(DeviceRecord::Network);
    EXPECT_EQ(U32(after.data(), NetRecord::kPPPoE + PPPoEPart::kEnable), 1u);
    EXPECT_EQ(Text(after.data(), NetRecord::kPPPoE + PPPoEPart::kUser, 32), "entrance-dsl");
    EXPECT_EQ(Text(after.data(), NetRecord::kPPPoE + PPPoEPart::kPassword, 16), "line-2");
    // The rest of the record is as the device had it.
    auto expected = before;
    // Builds the expected record from the old one with only the PPPoE part taken from the new.
    // Comparing whole records then proves that not one byte outside that part changed, while the
    // part itself is covered by the three checks above.
    std::copy(after.begin() + NetRecord::kPPPoE, after.begin() + NetRecord::kPPPoE + PPPoEPart::kBytes,
              expected.begin() + NetRecord::kPPPoE);
    EXPECT_EQ(after, expected);
}

} // namespace
