// The NVR configuration dialog on the simulated NVR server: its form, the page reads,
// saving, closing, reboot and the window staying live while the NVR stalls.
#include "NvrConfigFixture.h"

#include "support/CallsSettled.h"

#include "ui/NvrServer/NVRManage.h"
#include "ui/NvrServer/NvrConfigOpen.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/RemoteConfigDialogs/PageReadNotice.h"

#include <devlink/Devlink.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QSortFilterProxyModel>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace VanticTest {
namespace {

using CNvrConfigDialogTest = CNvrConfigTest;

// Opening reads enough for the first page alone; other pages are built and read when their row
// first becomes current. Visit makes that happen by changing the list row, then waits until the
// dialog is no longer busy. Calls counts are running totals kept by the simulator, so a test takes
// a value before the step and compares it afterwards.
TEST_F(CNvrConfigDialogTest, EveryRowShowsItsPageAndPagesAreReadOnce)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    CNvrConfigForm& f = pDialog->Form();
    EXPECT_EQ(f.m_pListWidget->count(), 10);
    EXPECT_EQ(f.m_pStackedWidget->currentWidget(), f.page_0);
    EXPECT_EQ(f.m_plineEdit_SerialNumber->text(), "TNVS0001");
    EXPECT_TRUE(f.m_plineEdit_SerialNumber->isReadOnly());
    // Only the page shown is built.
    for (int row = NVR_PAGE_GENERAL; row < NVR_PAGE_COUNT; ++row)
        EXPECT_FALSE(pDialog->IsPageBuilt(NvrConfigPage(row))) << row;

    // Ordered by list row, not by widget name: page_schedule takes row 3, so row 4 (Network) shows
    // page_3, and from row 5 on row and name agree again.
    QWidget* const pages[] = {f.page_0, f.page_1, f.page_2, f.page_schedule, f.page_3,
                              f.page_5,  f.page_6, f.page_7, f.page_8,      f.page_9};
    // The dialog opens on row 0, and Qt reports no row change when the current row is set again.
    // Going down from 9 makes each step a real change, the last one back to row 0 included.
    for (int row = 9; row >= 0; --row) {
        ASSERT_TRUE(Visit(NvrConfigPage(row)));
        EXPECT_EQ(f.m_pStackedWidget->currentWidget(), pages[row]) << row;
    }
    EXPECT_TRUE(f.m_pcheckBox_ObtainAuto->isHidden());
    EXPECT_FALSE(f.m_plineEdit_IPAddress->text().isEmpty());
    EXPECT_EQ(f.m_plineEdit_DevicePort->text(),
              QString::number(Site().Port(QString::fromLatin1(kNvr))));

    // A revisit reads nothing and keeps the edit.
    const int reads = Calls("get:1000");
    // The edit is left unsaved on purpose: a second fill of the page from the record would
    // overwrite it, so the text surviving shows the page was not refilled.
    f.m_plineEdit_Gateway->setText("127.0.0.254");
    ASSERT_TRUE(Visit(NVR_PAGE_STATUS));
    ASSERT_TRUE(Visit(NVR_PAGE_NETWORK));
    EXPECT_EQ(Calls("get:1000"), reads);
    EXPECT_EQ(f.m_plineEdit_Gateway->text(), "127.0.0.254");
}

TEST_F(CNvrConfigDialogTest, SaveWritesOnlyWhatChangedAndReports)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    // Answers Cancel to a question box that comes up during the saves, so a modal box cannot hold
    // the test up.
    CModalDriver driver(Answer(false));

    // Nothing visited: nothing written, success reported.
    const int generalWrites = Calls("set:1101");
    // Save returns true once the dialog is idle again, whether or not anything was written. The
    // outcome has to be read from the call counts, the notice and the stored record.
    ASSERT_TRUE(Save());
    EXPECT_EQ(Calls("set:1101"), generalWrites);
    EXPECT_EQ(NoticeText(), "Save successful.");
    // The next save reports with the same words, so the old notice has to go before NoticeText can
    // prove anything about the new one.
    HideNotices();

    ASSERT_TRUE(Visit(NVR_PAGE_GENERAL));
    // The spaces around the name are part of the case: the record read back below holds "Archive
    // West" without them.
    f.m_plineEdit_DeviceName->setText("  Archive West  ");
    ASSERT_TRUE(Save());
    EXPECT_EQ(Calls("set:1101"), generalWrites + 1);
    EXPECT_EQ(Text(Stored<180>(DeviceRecord::DeviceParameters).data(), DeviceParams::kName, 32),
              "Archive West");
    EXPECT_EQ(NoticeText(), "Save successful.");
    HideNotices();

    // A failed write names its item and is written again at the next save.
    f.m_plineEdit_DeviceName->setText("Archive East");
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "set:1101", 23, 1));
    // Both keys are refused, so the name cannot get through under either one. The faults are not
    // cleared by hand before the next save, which succeeds because each was set for one refusal.
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "set:101", 23, 1));
    ASSERT_TRUE(Save());
    EXPECT_TRUE(EventTexts(1).join("\n").contains("NVRS-1 Save failed! Error item:General "));
    // Nothing is edited between the two saves. The name goes out again only if the refused write
    // left the page counted as changed.
    ASSERT_TRUE(Save());
    EXPECT_EQ(Text(Stored<180>(DeviceRecord::DeviceParameters).data(), DeviceParams::kName, 32),
              "Archive East");
}

// A record the NVR holds past the library's reply time-out is named as one that may still
// take effect, under no failure words; the NVR then takes it.
TEST_F(CNvrConfigDialogTest, ARecordTheNvrDidNotAnswerMayStillTakeEffect)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    CModalDriver driver(Answer(false));
    ASSERT_TRUE(Visit(NVR_PAGE_GENERAL));
    pDialog->Form().m_plineEdit_DeviceName->setText("Archive Held");
    // Set before the save, so that the library gives up on the held write and the dialog turns
    // idle within the 20000 ms that Save waits.
    DLK_SetRecvTimeOut(1000);
    // Holds this one command only. Other requests are still answered, unlike with SetStalled,
    // which stops the whole NVR.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "set:1101", true));
    ASSERT_TRUE(Save());
    DLK_SetRecvTimeOut(0);
    const QString said = EventTexts(1).join("\n");
    EXPECT_TRUE(said.contains("NVRS-1 General: The device did not answer. The change may still "
                              "take effect."))
        << said.toStdString();
    EXPECT_FALSE(said.contains("failed")) << said.toStdString();
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "set:1101", false));
    // The dialog has already given up on this write, so nothing signals its completion and the
    // record must be polled. Each turn is a fresh read through Stored, which also expects the read
    // itself to succeed.
    EXPECT_TRUE(WaitUntil(
        [&] {
            return Text(Stored<180>(DeviceRecord::DeviceParameters).data(), DeviceParams::kName,
                        32)
                   == "Archive Held";
        },
        20000));
}

TEST_F(CNvrConfigDialogTest, ANetworkChangeOffersTheRebootAndBadValuesStopTheSave)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    ASSERT_TRUE(Visit(NVR_PAGE_NETWORK));
    // Leaving the Network page first is what makes the jump back to it visible after the refused
    // save.
    ASSERT_TRUE(Visit(NVR_PAGE_STATUS));

    // Port 1999 passes the edit but not the check: the page comes back, nothing is written.
    const int writes = Calls("set:1001");
    f.m_plineEdit_DevicePort->setText("1999");
    ASSERT_TRUE(Save());
    EXPECT_EQ(f.m_pStackedWidget->currentWidget(), f.page_3);
    EXPECT_EQ(f.m_pListWidget->currentRow(), int(NVR_PAGE_NETWORK));
    EXPECT_EQ(Calls("set:1001"), writes);

    // Puts the port back to its present value, so the mask is the only change left to save and the
    // reboot offer below comes from it.
    f.m_plineEdit_DevicePort->setText(QString::number(Site().Port(QString::fromLatin1(kNvr))));
    f.m_plineEdit_Mask->setText("255.255.0.0");
    QStringList questions;
    // Like Answer(false), but it keeps the text of each question. Returning false leaves other
    // modal windows, and boxes without a visible Cancel button, unhandled. The list is declared
    // before the driver because the handler holds a reference to it.
    CModalDriver driver([&questions](QWidget* pModal) {
        auto* pBox = qobject_cast<CWarningDlg*>(pModal);
        if (pBox == nullptr || !pBox->CancelButton()->isVisible())
            return false;
        questions << pBox->GetText();
        pBox->CancelButton()->click();
        return true;
    });
    const int reboots = Calls("reboot");
    ASSERT_TRUE(Save());
    // Save only waits for the dialog to stop being busy; the question may come up after that, so
    // it gets a wait of its own.
    ASSERT_TRUE(WaitUntil([&] { return !questions.isEmpty(); }, 5000));
    EXPECT_EQ(questions.front(), "Save successful. The parameters will take effect after "
                                 "rebooting device, reboot now?");
    EXPECT_EQ(Calls("set:1001"), writes + 1);
    EXPECT_EQ(Calls("reboot"), reboots);
    EXPECT_EQ(IPv4(Stored<NetRecord::kBytes>(DeviceRecord::Network).data(), NetRecord::kMask),
              "255.255.0.0");
}

// A Network page whose read the NVR refused holds nothing to check or save: it says why,
// later saves of other pages go through, and Read Again brings the NVR's values.
TEST_F(CNvrConfigDialogTest, ARefusedPageSaysWhyAndBlocksNoOtherSave)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    CModalDriver driver(Answer(false));
    // Taken before the fault is set, because Stored asks the NVR itself. The copy serves twice: to
    // show that the save of another page left the network record alone, and as the values expected
    // after Read Again.
    const auto net = Stored<NetRecord::kBytes>(DeviceRecord::Network);
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "get:1000", 23, 1));
    ASSERT_TRUE(Visit(NVR_PAGE_NETWORK));
    EXPECT_FALSE(f.m_plineEdit_IPAddress->isEnabled());
    // Save is disabled while the unread page is showing, yet it has to work from the General page
    // below. The refusal therefore belongs to the page and not to the whole dialog.
    EXPECT_FALSE(f.m_pSaveBtn->isEnabled());

    ASSERT_TRUE(Visit(NVR_PAGE_GENERAL));
    f.m_plineEdit_DeviceName->setText("Archive North");
    HideNotices();
    ASSERT_TRUE(Save());
    EXPECT_EQ(NoticeText().toStdString(), "Save successful.");
    EXPECT_EQ(Text(Stored<180>(DeviceRecord::DeviceParameters).data(), DeviceParams::kName, 32),
              "Archive North");
    // Compares the whole record, so a page of blank fields written over any part of it would show.
    EXPECT_EQ(Stored<NetRecord::kBytes>(DeviceRecord::Network), net);

    // The page says why, over itself, and reads again on the operator's word.
    ASSERT_TRUE(Visit(NVR_PAGE_NETWORK));
    auto* pNotice = pDialog->findChild<QFrame*>("PageReadNotice");
    ASSERT_NE(pNotice, nullptr);
    EXPECT_TRUE(pNotice->isVisible());
    auto* pReadAgain = pNotice->findChild<QPushButton*>("m_pReadAgainBtn");
    ASSERT_NE(pReadAgain, nullptr);
    // The fault was set for one refusal, so this second read is answered and the notice hides
    // itself.
    pReadAgain->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(pNotice->isVisible());
    EXPECT_TRUE(f.m_plineEdit_IPAddress->isEnabled());
    EXPECT_EQ(f.m_plineEdit_IPAddress->text(), QString::fromStdString(IPv4(net.data(), NetRecord::kAddress)));
    EXPECT_TRUE(f.m_pSaveBtn->isEnabled());
}

TEST_F(CNvrConfigDialogTest, ClosingAsksOnlyAfterChangesAndABadValueKeepsTheDialogOpen)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    ASSERT_TRUE(Visit(NVR_PAGE_NETWORK));
    ASSERT_TRUE(Visit(NVR_PAGE_GENERAL));

    // An empty gateway fails the check made before a save. It stays in the field for both halves
    // of the test: confirming the close question must stop on it, declining must close in spite of
    // it.
    f.m_plineEdit_Gateway->setText("");
    {
        // The driver lives only in this block, so that the next block can answer the same question
        // the other way.
        CModalDriver driver(Answer(true));
        pDialog->CloseButton()->click();
        ASSERT_TRUE(WaitIdle());
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(pDialog->isVisible());
    EXPECT_EQ(f.m_pStackedWidget->currentWidget(), f.page_3);
    // Focus is required only if some widget has it: Qt reports no focus widget when no window of
    // the application is active, as can happen in a test run.
    EXPECT_TRUE(f.m_plineEdit_Gateway->hasFocus() || !QApplication::focusWidget());

    // Declined: closes without writing.
    const int writes = Calls("set:1001");
    {
        CModalDriver driver(Answer(false));
        pDialog->CloseButton()->click();
        ASSERT_TRUE(WaitUntil([&] { return !pDialog->isVisible(); }, 5000));
    }
    EXPECT_EQ(Calls("set:1001"), writes);
}

TEST_F(CNvrConfigDialogTest, ClosingUntouchedAsksNothingAndAUserWithoutTheRightCannotSave)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    // The logged-in user's entry without the parameter right.
    std::uint8_t* users = pDialog->Data().users.W();
    // LoginNvr logs in as "admin" by default, so this entry is the one that stands for the current
    // user. Only the name is filled in; no right is granted with it.
    SetText(users, UserTable::Entry(0), UserTable::kNameBytes, "admin");
    const int writes = Calls("set:1101");
    pDialog->ClickSaveBtn();
    EXPECT_TRUE(EventTexts(1).join("\n").contains("NVRS-1 Save failed! Reason:No privilege."));
    // Checked without waiting, since the refusal comes from the dialog's own copy of the user
    // table and no request is started.
    EXPECT_FALSE(pDialog->IsBusy());
    EXPECT_EQ(Calls("set:1101"), writes);

    // Drops the planted entry, so that closing is tested on a dialog with no changes in its data.
    pDialog->Data().users = {};
    int questions = 0;
    // Counts question boxes and answers none. One that did appear would be recorded and not
    // quietly clicked away.
    CModalDriver driver([&questions](QWidget* pModal) {
        if (qobject_cast<CWarningDlg*>(pModal) != nullptr)
            ++questions;
        return false;
    });
    pDialog->CloseButton()->click();
    // No wait here: with nothing to ask or save, the window is gone by the time the click returns.
    EXPECT_FALSE(pDialog->isVisible());
    EXPECT_EQ(questions, 0);
}

TEST_F(CNvrConfigDialogTest, AnNvrTheClientNoLongerListsCannotBeSaved)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    // The dialog stays open over an entry that has left the client's list, so Save has to notice
    // this itself and end without becoming busy.
    Nvrs().DeleteNVR(m_hNvr);
    pDialog->ClickSaveBtn();
    EXPECT_TRUE(EventTexts(1).join("\n").contains("Save failed, Reason:User ID is error."));
    EXPECT_FALSE(pDialog->IsBusy());
}

// The NVR restarts with the dialog open and the client logs it in again under another
// handle: Save, a page not read before and the save on closing all reach the NVR.
TEST_F(CNvrConfigDialogTest, AfterTheNvrLoggedInAgainTheOpenDialogStillReachesIt)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    // Replaces the login under the open dialog. It returns nothing because ASSERT macros can only
    // be used in a void function.
    const auto logInAgain = [this] {
        const int before = m_hNvr->GetUserID();
        ASSERT_TRUE(Site().RestartDevice(QString::fromLatin1(kNvr), 500));
        // As the exception manager does once the device answers again.
        m_hNvr->Logout();
        // Tried repeatedly, since the restarted NVR refuses connections until it is up again.
        ASSERT_TRUE(WaitUntil([this] { return m_hNvr->Login(); }, 20000));
        m_userID = m_hNvr->GetUserID();
        // With an unchanged handle the test would prove nothing: a dialog still using the old one
        // would pass as well.
        ASSERT_NE(m_userID, before);
    };
    // Reads through the fixture's m_userID, which logInAgain renews, so it goes on working after
    // each restart.
    const auto storedName = [this] {
        return Text(Stored<180>(DeviceRecord::DeviceParameters).data(), DeviceParams::kName, 32);
    };
    CModalDriver driver(Answer(true));
    ASSERT_TRUE(Visit(NVR_PAGE_GENERAL));
    f.m_plineEdit_DeviceName->setText("After Restart");
    // The order matters: the edit is made under the old login and saved under the new one.
    logInAgain();
    HideNotices();
    ASSERT_TRUE(Save());
    EXPECT_EQ(NoticeText(), "Save successful.");
    EXPECT_EQ(storedName(), "After Restart");
    EXPECT_EQ(pDialog->UserID(), m_userID);

    // This page was not visited before the restart, so its first read has to go out under the new
    // handle.
    ASSERT_TRUE(Visit(NVR_PAGE_NETWORK));
    EXPECT_TRUE(pDialog->IsPageRead(NVR_PAGE_NETWORK));
    EXPECT_TRUE(pDialog->ReadNotice()->Text().isEmpty())
        << pDialog->ReadNotice()->Text().toStdString();
    EXPECT_EQ(f.m_plineEdit_DevicePort->text(),
              QString::number(Site().Port(QString::fromLatin1(kNvr))));

    // Confirm on the close question saves the edit under the new login, then closes.
    f.m_plineEdit_DeviceName->setText("Closed After Restart");
    logInAgain();
    pDialog->CloseButton()->click();
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->isVisible(); }, 20000));
    EXPECT_EQ(storedName(), "Closed After Restart");
}

TEST_F(CNvrConfigDialogTest, RebootReportsTheNvrsAnswer)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    CModalDriver driver(Answer(true));
    // Refuses one reboot. The second RebootDevice call below needs no clearing and goes through.
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "reboot", 13, 1));
    pDialog->RebootDevice();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(EventTexts(1).join("\n").contains("NVRS-1 No privilege to reboot NVR."));

    const int reboots = Calls("reboot");
    pDialog->RebootDevice();
    // Waits for both: idle alone could be true before the call starts, and the count alone while
    // the dialog is still waiting for its answer.
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsBusy() && Calls("reboot") > reboots; }, 10000));
    EXPECT_TRUE(WaitUntil([] { return NoticeText() == "Reboot successful."; }, 5000));
    HideNotices();
    // The NVR goes down for a moment and comes back.
    WaitUntil([] { return !NvrStatus().value("online").toBool(); }, 3000);
    // The NVR has to be back before TearDown, which restores its factory settings over the same
    // login.
    ASSERT_TRUE(WaitUntil([] { return NvrStatus().value("online").toBool(); }, 10000));
}

// A factory reset or a reboot the NVR holds, cancelled on its busy view: the dialog says it
// may still take effect (no failure), and no reboot follows the reset once the NVR answers.
TEST_F(CNvrConfigDialogTest, ACancelledResetOrRebootMayStillTakeEffectAndNothingFollowsIt)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    // The reboot last: the NVR restarts once it takes it.
    for (const char* key : {"restore", "reboot"}) {
        SCOPED_TRACE(key);
        // The simulator counts held requests under their own key, for example "held:restore".
        const std::string heldKey = std::string("held:") + key;
        const int held = Calls(heldKey.c_str());
        const int sent = Calls(key);
        const int reboots = Calls("reboot");
        ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, key, true));
        const int before = m_pEvents->rowCount();
        {
            // Confirms the question asked before the command is sent. The block ends this driver
            // before the cancel, and a new one is set up for what follows.
            CModalDriver driver(Answer(true));
            std::string(key) == "reboot" ? pDialog->RebootDevice() : pDialog->ResetDevice();
            // Cancelling makes the point only once the NVR has the request in hand; earlier, the
            // command might not have been sent at all.
            ASSERT_TRUE(WaitUntil([&] { return Calls(heldKey.c_str()) > held; }, 10000));
        }
        ASSERT_NE(pDialog->Calls().Running(), nullptr);
        pDialog->Calls().Running()->Cancel();
        // Asks for one event more than there were before. The new one is expected first in the
        // list.
        const QStringList events = EventTexts(before + 1);
        ASSERT_GT(events.size(), before);
        EXPECT_EQ(events.first().toStdString(),
                  "NVRS-1 Cancelled before the device answered. The change may still take "
                  "effect.");
        // A question after the held one would be answered yes: none may come.
        CModalDriver driver(Answer(true));
        ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, key, false));
        // Cancel ended the wait but not the work. Only after the abandoned call has finished is it
        // certain that no follow-up will start.
        ASSERT_TRUE(CallsSettled(pDialog->Calls(), 20000));
        EXPECT_EQ(Calls(key), sent + 1);
        // Left out in the reboot round, where the command itself raises this same count by one.
        if (std::string(key) != "reboot")
            EXPECT_EQ(Calls("reboot"), reboots) << "a reboot followed the cancelled reset";
    }
    WaitUntil([] { return !NvrStatus().value("online").toBool(); }, 3000);
    ASSERT_TRUE(WaitUntil([] { return NvrStatus().value("online").toBool(); }, 10000));
}

TEST_F(CNvrConfigDialogTest, AStalledNvrLeavesTheWindowLiveAndCancelEndsTheWait)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Site().Simulator().SetStalled(QString::fromLatin1(kNvr), true));
    CEventLoopGapProbe probe;
    // The row is set directly and not through Visit, which would wait for an idle state that
    // cannot come while the NVR is stalled. The probe watches the event loop from the row change
    // until the busy view shows.
    ASSERT_TRUE(probe.Run([&] { pDialog->Form().m_pListWidget->setCurrentRow(NVR_PAGE_NETWORK); },
                          [] { return VisibleBusyView() != nullptr; }, 5000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    ChaseDialog* pBusy = VisibleBusyView();
    EXPECT_TRUE(pBusy->CancelButton()->isVisible());
    pBusy->reject();
    // The wait ends at once; the read is still with the NVR.
    EXPECT_FALSE(pDialog->IsBusy());
    EXPECT_TRUE(pDialog->Calls().HasAbandonedWork());
    // Cancelling the read does not take the user back: the Network page stays in front although it
    // was never filled.
    EXPECT_EQ(pDialog->Form().m_pStackedWidget->currentWidget(), pDialog->Form().page_3);

    // The next page's read waits behind the abandoned one, behind its own busy view.
    const int started = pDialog->CallsStarted();
    pDialog->Form().m_pListWidget->setCurrentRow(NVR_PAGE_USER);
    ASSERT_TRUE(WaitUntil([] { return VisibleBusyView() != nullptr; }, 5000));
    EXPECT_EQ(pDialog->CallsStarted(), started + 1);
    Site().Simulator().SetStalled(QString::fromLatin1(kNvr), false);
    // Given longer than usual because two reads have to finish in turn, the abandoned one and then
    // the Users page's own.
    EXPECT_TRUE(WaitIdle(30000));
    EXPECT_FALSE(pDialog->Calls().HasAbandonedWork());
    // Rows in the user list show that the queued read reached its own page and was not dropped
    // with the cancelled one.
    EXPECT_GT(pDialog->Form().m_pUserTreeView->RowCount(), 0);
}

TEST_F(CNvrConfigDialogTest, TheOpenerShowsTheDialogForAListedNvrAndSaysWhenItCannot)
{
    ASSERT_GE(LoginNvr(), 0);
    QWidget page;
    page.show();
    // The opener finds the NVR by its LSH in the client's list, hence the login first. The dialog
    // becomes a child of the page, which is how the test gets hold of it.
    OpenNvrConfigDialog(m_ui, m_hNvr->GetNVRInfo()->LSH, &page);
    CNVRConfig* pDialog = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        pDialog = page.findChild<CNVRConfig*>();
        return pDialog != nullptr && pDialog->isVisible();
    }, 10000));
    EXPECT_EQ(pDialog->Form().m_plineEdit_SerialNumber->text(), "TNVS0001");
    pDialog->CloseButton()->click();
    // Waits for the child to be gone and not just hidden: closing destroys the dialog, so pDialog
    // must not be used from here on.
    ASSERT_TRUE(WaitUntil([&] { return page.findChild<CNVRConfig*>() == nullptr; }, 5000));

    OpenNvrConfigDialog(m_ui, 987654, &page);
    EXPECT_TRUE(EventTexts(1).join("\n").contains("Login failed!"));

    // An NVR that refuses the opening read is named with its reason.
    ASSERT_TRUE(Site().Simulator().SetFault("NVRS-1", "get:1100", 23, 1));
    // As with the writes above, the read is refused under both keys so that it cannot succeed
    // under the other one.
    ASSERT_TRUE(Site().Simulator().SetFault("NVRS-1", "get:100", 23, 1));
    // Earlier events stay in the table, so the new one is recognised by the row count going past
    // this value.
    const int before = m_pEvents->rowCount();
    OpenNvrConfigDialog(m_ui, m_hNvr->GetNVRInfo()->LSH, &page);
    const QStringList events = EventTexts(before + 1);
    ASSERT_GT(events.size(), before);
    EXPECT_TRUE(events.first().startsWith("Login failed! Error code is 23. ("))
        << events.join("\n").toStdString();
    EXPECT_EQ(page.findChild<CNVRConfig*>(), nullptr);
}

// The NVR page's Config opens the dialog of its current row.
TEST_F(CNvrConfigDialogTest, TheNvrPagesConfigOpensTheCurrentNvrsDialog)
{
    ASSERT_GE(LoginNvr(), 0);
    CNVRManage page(m_ui);
    page.show();
    CTableView* pTable = page.Form().m_pTreeView;
    // Selection and current row are separate things in Qt, and the test sets both. The second call
    // uses NoUpdate so that moving the current row leaves the selection alone. The indexes come
    // from the proxy because that is the model the view shows.
    pTable->selectionModel()->select(page.Proxy()->index(0, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    pTable->selectionModel()->setCurrentIndex(page.Proxy()->index(0, 0),
                                              QItemSelectionModel::NoUpdate);
    ASSERT_TRUE(page.Form().m_pConfigBtn->isEnabled());
    page.Form().m_pConfigBtn->click();
    CNVRConfig* pDialog = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        pDialog = page.findChild<CNVRConfig*>();
        return pDialog != nullptr && pDialog->isVisible();
    }, 10000));
    EXPECT_EQ(pDialog->Form().m_plineEdit_SerialNumber->text(), "TNVS0001");
    pDialog->CloseButton()->click();
    ASSERT_TRUE(WaitUntil([&] { return page.findChild<CNVRConfig*>() == nullptr; }, 5000));
}

} // namespace
} // namespace VanticTest
