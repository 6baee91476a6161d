// The HDD page of the NVR configuration dialog: the disk list and formatting on the
// simulated NVR server (two disks, a format takes a second).
#include "NvrConfigFixture.h"

#include "support/CallsSettled.h"

#include "support/EventLoopGapProbe.h"
#include "ui/Public/Table/TableView.h"

#include <QProgressBar>
#include <QPushButton>

using namespace Vantic;

namespace VanticTest {
namespace {

// The helpers split the work: OpenOnDisks gives the test its dialog pointer, while Check and
// Format reach the dialog through the fixture's m_pDialog. A test therefore has to open the page
// successfully before it ticks a row or starts a format.
class CNvrConfigHDDTest : public CNvrConfigTest
{
protected:
    // Returns null both when the dialog does not open and when the HDD page cannot be visited, so
    // each test asserts on the result before it touches the table.
    CNVRConfig* OpenOnDisks()
    {
        CNVRConfig* pDialog = Open();
        if (pDialog == nullptr || !Visit(NVR_PAGE_HDD))
            return nullptr;
        return pDialog;
    }
    // The row is the zero-based table row, while the list numbers disks from 1: Check(0) ticks the
    // disk shown as "1".
    void Check(int row)
    {
        m_pDialog->Form().m_pHDDTreeView->SetItemCheckState(row, 0, true);
    }
    // Presses Format, confirms the warning and answers the final question; the questions
    // asked, in order.
    QStringList Format(bool rebootAnswer)
    {
        QStringList questions;
        // Only warning boxes with a visible Cancel button count as questions; for any other modal
        // the handler returns false and records nothing.
        CModalDriver driver([&questions, rebootAnswer](QWidget* pModal) {
            auto* pBox = qobject_cast<CWarningDlg*>(pModal);
            if (pBox == nullptr || !pBox->CancelButton()->isVisible())
                return false;
            questions << pBox->GetText();
            // The text has already been appended, so a size of 1 means the first box, which is
            // always confirmed. From the second box on the caller's answer decides: Format(false)
            // confirms the erase warning and cancels the reboot question.
            const bool confirm = questions.size() == 1 || rebootAnswer;
            (confirm ? pBox->ConfirmButton() : pBox->CancelButton())->click();
            return true;
        });
        m_pDialog->Form().m_pHDDFromatBtn->click();
        // The run is over when no format and no call is under way, no modal is open and at least
        // one question came. The last condition keeps the wait from ending before the first box
        // appears. On a timeout the questions gathered so far are returned, and the caller's
        // expectations judge them.
        WaitUntil([&] {
            return !m_pDialog->IsFormatting() && !m_pDialog->IsBusy()
                   && QApplication::activeModalWidget() == nullptr && !questions.isEmpty();
        }, 20000);
        WaitIdle();
        return questions;
    }
};

TEST_F(CNvrConfigHDDTest, DisksAreListedOneBasedAndNoneCheckedFormatsNothing)
{
    CNVRConfig* pDialog = OpenOnDisks();
    ASSERT_NE(pDialog, nullptr);
    CTableView* table = pDialog->Form().m_pHDDTreeView;
    ASSERT_EQ(table->RowCount(), 2);
    EXPECT_EQ(table->GetItemText(0, 0), "1");
    EXPECT_EQ(table->GetItemText(1, 0), "2");
    // Column 2 is the capacity and column 3 the free space, the same two figures the page value
    // tests get from Disks().
    EXPECT_EQ(table->GetItemText(0, 2), "2000000");
    EXPECT_EQ(table->GetItemText(0, 3), "1500000");
    EXPECT_EQ(table->GetItemText(0, 4), "Normal Status");
    EXPECT_EQ(table->GetItemText(0, 5), "Local");

    QStringList texts;
    CModalDriver driver([&texts](QWidget* pModal) {
        if (auto* pBox = qobject_cast<CWarningDlg*>(pModal)) {
            texts << pBox->GetText();
            pBox->close();
            return true;
        }
        return false;
    });
    // The counter is compared by difference, so calls made while the dialog was opening do not
    // matter.
    const int starts = Calls("format");
    pDialog->Form().m_pHDDFromatBtn->click();
    // There is no wait after the click: the message has to be raised and closed inside click()
    // itself.
    EXPECT_EQ(texts, QStringList{"Please select one disk at least."});
    EXPECT_EQ(Calls("format"), starts);
}

// One warning covers both ticked disks, but each disk is its own format call: two questions in
// all, two calls on the counter.
TEST_F(CNvrConfigHDDTest, BothDisksFormatWithProgressAndADeclinedRebootRereadsNothing)
{
    CNVRConfig* pDialog = OpenOnDisks();
    ASSERT_NE(pDialog, nullptr);
    Check(0);
    Check(1);
    const int starts = Calls("format");
    const int reads = Calls("get:1054");
    const QStringList questions = Format(false);
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[0], "Formatting erases all data on the selected disk. Continue?");
    EXPECT_EQ(questions[1], "Format HDD successful, you need to reboot the NVR. Do you want to "
                            "reboot it now?");
    EXPECT_EQ(Calls("format"), starts + 2);
    // Two finished disks fill the bar; the test with failing disks below ends at 50 instead.
    EXPECT_EQ(pDialog->Form().m_pHDDProgressBar->value(), 100);
    EXPECT_EQ(Calls("get:1054"), reads);
    EXPECT_TRUE(pDialog->GetContentFrame()->isEnabled());
    EXPECT_TRUE(pDialog->Form().m_pHDDFromatBtn->isEnabled());
}

TEST_F(CNvrConfigHDDTest, FailedDisksAreNamedTogetherAndTheOthersGoOn)
{
    CNVRConfig* pDialog = OpenOnDisks();
    ASSERT_NE(pDialog, nullptr);
    Check(0);
    Check(1);
    // Disk 1 cannot start; disk 2 ends abnormally half-way.
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "format", 23, 1));
    // The refusal set just before is used up by disk 1's start. Disk 2 does start, and only this
    // second fault makes it fail while it runs.
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "formatfail", 0, 1));
    const int starts = Calls("format");
    const int reads = Calls("get:1054");
    Format(false);
    // A refused start still counts as a call, so the total rises by two although only one disk
    // began formatting.
    EXPECT_EQ(Calls("format"), starts + 2);
    EXPECT_TRUE(EventTexts(1).join("\n").contains(
        "NVRS-1 Hard disk 1 Hard disk 2  HDD formatting failed!"));
    // The bar stays where disk 2 stopped; a failed run neither fills it nor sets it back to 0.
    EXPECT_EQ(pDialog->Form().m_pHDDProgressBar->value(), 50);
    // The table is read again after a failed run.
    EXPECT_GT(Calls("get:1054"), reads);
    EXPECT_TRUE(pDialog->GetContentFrame()->isEnabled());
}

// Cancel on the busy view of the first disk's start ends the whole run: the second disk is
// never sent, even once the NVR answers again, and the event list names it.
TEST_F(CNvrConfigHDDTest, CancelOfATwoDiskFormatLeavesTheSecondDiskUntouched)
{
    CNVRConfig* pDialog = OpenOnDisks();
    ASSERT_NE(pDialog, nullptr);
    Check(0);
    Check(1);
    const int starts = Calls("format");
    // With the command stalled, disk 1's start gets no answer, which keeps the busy view up long
    // enough to be cancelled.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "format", true));
    {
        // The driver lives only for this block. It confirms the erase warning, while the busy view
        // is rejected by the test itself.
        CModalDriver driver(Answer(true));
        pDialog->Form().m_pHDDFromatBtn->click();
        ASSERT_TRUE(WaitUntil([] { return VisibleBusyView() != nullptr; }, 10000));
        VisibleBusyView()->reject();
    }
    // The stall is still on at this point, so the run has to end through the cancel and not
    // through an answer from the NVR.
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsFormatting(); }, 10000));
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "format", false));
    ASSERT_TRUE(WaitIdle());
    // A late start of the second disk would only show once the NVR answers again and the runner
    // has nothing pending, so the counter is read after that.
    EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }, 20000));
    EXPECT_EQ(Calls("format"), starts + 1) << "the second disk was sent";
    const QString events = EventTexts(1).join("\n");
    // The message keeps the two cases apart: disk 1's command had been sent and may still take
    // effect, whereas disk 2's never was.
    EXPECT_TRUE(events.contains("NVRS-1 HDD formatting cancelled. Hard disk 1 may still be "
                                "formatted. Not formatted: Hard disk 2."))
        << events.toStdString();
}

// A format that waits behind a save the NVR holds and is cancelled before its turn never
// left: nothing changed, so the disks are not read again and no second wait follows.
TEST_F(CNvrConfigHDDTest, AFormatThatNeverLeftReadsNoDisksAgain)
{
    CNVRConfig* pDialog = OpenOnDisks();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(NVR_PAGE_GENERAL));
    pDialog->Form().m_plineEdit_DeviceName->setText("Disks");
    // The "held:" counter rises once the NVR is holding the write. Waiting for it makes sure the
    // save is really in the way before the format is asked for.
    const int held = Calls("held:set:1101");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "set:1101", true));
    pDialog->ClickSaveBtn();
    ASSERT_TRUE(WaitUntil([&] { return Calls("held:set:1101") > held; }, 20000));
    // Cancelling frees the dialog for the page change while the NVR still holds the write, so the
    // format that follows has to queue behind it.
    pDialog->Calls().Running()->Cancel();
    ASSERT_TRUE(Visit(NVR_PAGE_HDD));
    Check(0);

    const int starts = Calls("format");
    const int reads = Calls("get:1054");
    // Counts the calls the dialog starts, whether or not they reach the NVR. The cancelled format
    // accounts for one; reading the disks again would make it two.
    const int started = pDialog->CallsStarted();
    {
        CModalDriver driver(Answer(true));
        pDialog->Form().m_pHDDFromatBtn->click();
        ASSERT_TRUE(WaitUntil([] { return VisibleBusyView() != nullptr; }, 10000));
        VisibleBusyView()->reject();
    }
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsFormatting(); }, 10000));
    // Gives a follow-up that is still queued the chance to start, so that the checks below would
    // see it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(pDialog->IsBusy());
    EXPECT_EQ(VisibleBusyView(), nullptr);
    EXPECT_EQ(pDialog->CallsStarted(), started + 1) << "the disks were asked for again";

    // The stall is lifted only now, and the counters are read after the calls have settled. This
    // shows that the cancelled format is not sent late, when its turn would have come.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(kNvr, "set:1101", false));
    ASSERT_TRUE(CallsSettled(pDialog->Calls(), 20000));
    EXPECT_EQ(Calls("format"), starts);
    EXPECT_EQ(Calls("get:1054"), reads);
    EXPECT_TRUE(pDialog->Form().m_pHDDFromatBtn->isEnabled());
}

// Error 13 ends the run after the first disk, so one call is counted. Error 23 in the test of the
// failed disks lets the run go on to the second disk and counts two.
TEST_F(CNvrConfigHDDTest, MissingPrivilegeStopsTheRunAtOnce)
{
    CNVRConfig* pDialog = OpenOnDisks();
    ASSERT_NE(pDialog, nullptr);
    Check(0);
    Check(1);
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "format", 13, 1));
    const int starts = Calls("format");
    CModalDriver driver(Answer(true));
    pDialog->Form().m_pHDDFromatBtn->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(EventTexts(1).join("\n").contains("NVRS-1 No privilege to format HDD."));
    EXPECT_EQ(Calls("format"), starts + 1);
    EXPECT_FALSE(pDialog->IsFormatting());
    EXPECT_TRUE(pDialog->GetContentFrame()->isEnabled());
}

} // namespace
} // namespace VanticTest
