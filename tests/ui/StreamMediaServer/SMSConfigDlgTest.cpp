// The stream-media-server configuration dialog against the simulated server "SMS-1".
#include "SmsFixture.h"

#include "ui/StreamMediaServer/SMSConfigDlg.h"
#include "ui_SMSConfigDlg.h"

#include <QTabWidget>
#include <QTest>

using namespace VanticTest;
using Vantic::CHandle;
using Vantic::CSMS;
using Vantic::CStream;

namespace {

TEST_F(StreamMediaServerTest, PortChecksInOrder)
{
    using P = CSmsEditCase::PortProblem;
    struct Case
    {
        unsigned int listen, lower, upper;
        P problem;
    };
    // The pool is measured as upper minus lower: 10199 - 10000 = 199 is too narrow, 200 is enough.
    // Equal bounds are also narrower than 200 but are reported as reversed, so that check comes
    // before the width. The listen port must be at least 554 and differ from the private port,
    // 11119 in all rows.
    for (const Case& c : {Case{554, 10000, 10199, P::PoolTooNarrow},
                          Case{554, 10000, 10200, P::None},
                          Case{554, 10000, 10000, P::PoolReversed},
                          Case{554, 10400, 10000, P::PoolReversed},
                          Case{553, 10000, 10400, P::ListenTooLow},
                          Case{11119, 10000, 10400, P::ListenIsPrivate}}) {
        CSmsEditCase::Ports ports;
        ports.listen = c.listen;
        ports.lower = c.lower;
        ports.upper = c.upper;
        ports.privatePort = 11119;
        EXPECT_EQ(CSmsEditCase::CheckPorts(ports), c.problem)
            << c.listen << " " << c.lower << " " << c.upper;
    }
}

TEST_F(StreamMediaServerTest, ConfigReadsTheServerAndWritesThePool)
{
    const CHandle<CSMS> hSMS = ListSimulatedServer();
    CSMSConfigDlg dialog(m_ui, hSMS, nullptr);
    // The server is asked in the background, so the fields are read only after the dialog has
    // settled. The same holds after each accept().
    Settle(dialog);
    const Ui_SMSConfigUi& ui = dialog.Form();
    EXPECT_EQ(ui.m_pListenLEdit->text(), "554");
    EXPECT_EQ(ui.m_pLPoolLEdit->text(), "10000");
    EXPECT_EQ(ui.m_pUPoolLEdit->text(), "10400");
    // The private port is hidden from the user but the field stays in the form; the checks on bad
    // ports read its text.
    EXPECT_TRUE(ui.m_pPPortLEdit->isHidden());

    // Nothing changed: accepted, nothing written.
    dialog.accept();
    Settle(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // A new dialog reads the server again, so the change starts from the server's values and not
    // from the first dialog's fields.
    CSMSConfigDlg change(m_ui, hSMS, nullptr);
    Settle(change);
    SetPorts(change, 7554, 20000, 20400);
    change.accept();
    Settle(change);
    EXPECT_EQ(change.result(), QDialog::Accepted);
    EXPECT_EQ(NoticeText(), "Save successful. It will take effect after reconnecting.");
    EXPECT_EQ(hSMS->GetSMSInfo()->Port, 7554);
    // Asks the server itself, so the values prove that the write arrived and not just that the
    // dialog kept them.
    const CSmsEditCase::ReadOutcome read = CSmsEditCase::ReadPorts(hSMS);
    ASSERT_TRUE(read.read);
    EXPECT_EQ(read.ports.listen, 7554u);
    EXPECT_EQ(read.ports.lower, 20000u);
    EXPECT_EQ(read.ports.upper, 20400u);
}

// Every port setting is checked before anything (the camera bindings too) is stored.
TEST_F(StreamMediaServerTest, BadPortsStoreNothing)
{
    MakeGroups();
    const CHandle<CSMS> hSMS = ListSimulatedServer();
    CSMSConfigDlg dialog(m_ui, hSMS, nullptr);
    Settle(dialog);
    const Ui_SMSConfigUi& ui = dialog.Form();
    ASSERT_EQ(ui.m_ptableCamera->GetRowCount(), 2);
    // A pending camera binding. If it were stored before the ports are checked, BoundCount below
    // would no longer be 0.
    Tick(dialog, 0, true);
    // Starts each case on the other tab, so that index 0 afterwards shows that the dialog went
    // back to the ports to point at the error.
    ui.m_ptabWidget->setCurrentIndex(1);
    struct Case
    {
        int listen, lower, upper;
        const char* notice; // empty: the tool tip at the listen port
    };
    const QString privatePort = ui.m_pPPortLEdit->text();
    // In the order of the rows: equal pool bounds, a pool of width 199, a listen port one below
    // the lowest, and a listen port equal to the private one read from the form.
    for (const Case& c :
         {Case{554, 10000, 10000, "Save port pool parameters failed!"},
          Case{554, 10000, 10199, "PortPool interval can not be less than 200."},
          Case{553, 10000, 10400, ""},
          Case{privatePort.toInt(), 10000, 10400, "Listen port cannot be same as private port."}}) {
        // Clears the notice of the case before, which could otherwise be taken for the one of this
        // case.
        VanticTest::HideNotices();
        SetPorts(dialog, c.listen, c.lower, c.upper);
        dialog.accept();
        Settle(dialog);
        EXPECT_EQ(dialog.result(), 0) << c.listen;
        EXPECT_EQ(ui.m_ptabWidget->currentIndex(), 0);
        if (*c.notice != 0)
            EXPECT_EQ(NoticeText(), c.notice);
        else
            EXPECT_EQ(CToolTip::text(), "Port No. ranges from 554 to 65535.");
        EXPECT_EQ(BoundCount(hSMS), 0);
        ui.m_ptabWidget->setCurrentIndex(1);
    }
    // Read from the server after all the refused attempts: the pool is still the one it began
    // with.
    const CSmsEditCase::ReadOutcome read = CSmsEditCase::ReadPorts(hSMS);
    EXPECT_EQ(read.ports.lower, 10000u);
    EXPECT_EQ(read.ports.upper, 10400u);

    // A digit that would leave the port range is refused with the range, not dropped silently.
    CToolTip::hideText();
    ui.m_pUPoolLEdit->clear();
    QTest::keyClicks(ui.m_pUPoolLEdit, "70000");
    // The digits arrive one by one: 7, 70, 700 and 7000 are accepted, the fifth would make 70000,
    // above 65535, and is left out.
    EXPECT_EQ(ui.m_pUPoolLEdit->text(), "7000");
    EXPECT_EQ(CToolTip::text(), "Port No. ranges from 0 to 65535.");
}

TEST_F(StreamMediaServerTest, CamerasOfTheCurrentGroupAreBound)
{
    MakeGroups();
    const CHandle<CSMS> hSMS = ListSimulatedServer();
    {
        // Ticks in the first group are dropped when the second is chosen.
        CSMSConfigDlg dialog(m_ui, hSMS, nullptr);
        Settle(dialog);
        Tick(dialog, 0, true);
        dialog.Form().m_pcombGroup->setCurrentIndex(1);
        // The second group has one camera where the first has two, so the row count shows that the
        // table was filled anew before the dialog is confirmed.
        ASSERT_EQ(dialog.Form().m_ptableCamera->GetRowCount(), 1);
        dialog.accept();
        Settle(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(BoundCount(hSMS), 0);
    }
    {
        CSMSConfigDlg dialog(m_ui, hSMS, nullptr);
        Settle(dialog);
        // Ticks the second row, not the first, so that the next dialog can show that the tick
        // comes back on the right camera.
        Tick(dialog, 1, true);
        dialog.accept();
        Settle(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(BoundCount(hSMS), 1);
    }
    {
        // Shown ticked; unticking takes the camera off the server.
        CSMSConfigDlg dialog(m_ui, hSMS, nullptr);
        Settle(dialog);
        CTableView* pTable = dialog.Form().m_ptableCamera;
        EXPECT_EQ(pTable->GetItemData(1, 0, Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_EQ(pTable->GetItemData(0, 0, Qt::CheckStateRole).toInt(), Qt::Unchecked);
        // Confirming stores the ticks as they stand: a camera that was bound and is now unticked
        // is released, not just passed over.
        Tick(dialog, 1, false);
        dialog.accept();
        Settle(dialog);
        EXPECT_EQ(BoundCount(hSMS), 0);
    }
}

TEST_F(StreamMediaServerTest, ARefusedSaveSaysWhatWasApplied)
{
    MakeGroups();
    const CHandle<CSMS> hSMS = ListSimulatedServer();
    // Set before the dialog opens, so that it is in place when the confirmed ports are sent to the
    // server.
    ASSERT_TRUE(Site().Simulator().SetStreamServerConfigFault("SMS-1", 23, 1));
    CSMSConfigDlg dialog(m_ui, hSMS, nullptr);
    Settle(dialog);
    Tick(dialog, 0, true);
    SetPorts(dialog, 7554, 20000, 20400);
    dialog.accept();
    Settle(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(NoticeText().startsWith("Main Remote config failed! The cameras' stream media "
                                        "server settings were saved."))
        << NoticeText().toStdString();
    // The camera bindings are stored before the server's configuration is sent and are not taken
    // back when it fails: one camera stays bound while the port remains 554. The notice has to
    // tell the user about this half-done save.
    EXPECT_EQ(BoundCount(hSMS), 1);
    EXPECT_EQ(hSMS->GetSMSInfo()->Port, 554);
}

// The server is asked off the GUI thread, when the dialog opens and on Confirm.
TEST_F(StreamMediaServerTest, AStalledServerDoesNotHoldTheWindow)
{
    const CHandle<CSMS> hSMS = ListSimulatedServer();
    ASSERT_TRUE(Site().Simulator().SetStreamServerStalled("SMS-1", true));
    // Created inside the probe, so that time spent in the constructor counts as well; a blocking
    // call to the server there would show as a gap in the event loop.
    std::unique_ptr<CSMSConfigDlg> pDialog;
    CEventLoopGapProbe probe;
    // False is the expected answer: with the server stalled, the dialog is still busy when the
    // probe gives up waiting.
    EXPECT_FALSE(probe.Run([&] { pDialog = std::make_unique<CSMSConfigDlg>(m_ui, hSMS, nullptr); },
                           [&] { return !pDialog->IsBusy(); }, 300));
    EXPECT_LOOP_KEPT_TURNING(probe);
    // Lets the waiting call finish. The fields then fill in as usual, so a slow answer is used and
    // not thrown away.
    Site().Simulator().SetStreamServerStalled("SMS-1", false);
    Settle(*pDialog);
    EXPECT_EQ(pDialog->Form().m_pListenLEdit->text(), "554");
    // Destroyed before the last check, so that the device calls are settled with no dialog left to
    // receive an answer.
    pDialog.reset();
    EXPECT_TRUE(SettleDeviceCalls());
}

// A server that cannot be reached: its error with its name, and the fields read 0.
TEST_F(StreamMediaServerTest, AnUnreachableServerIsTold)
{
    const CHandle<CSMS> hSMS = ListServer("Away", "127.0.0.2");
    CSMSConfigDlg dialog(m_ui, hSMS, nullptr);
    Settle(dialog);
    EXPECT_TRUE(NoticeText().startsWith("Away ")) << NoticeText().toStdString();
    EXPECT_EQ(dialog.Form().m_pListenLEdit->text(), "0");
    // Confirm with the ports as read: the pool is refused before anything is sent.
    dialog.accept();
    Settle(dialog);
    EXPECT_EQ(dialog.result(), 0);
    // With all fields at 0 the listen port is below 554 too, but the pool of 0 to 0 is what gets
    // reported, so the pool is checked before the listen port.
    EXPECT_EQ(NoticeText(), "Save port pool parameters failed!");
}

} // namespace
