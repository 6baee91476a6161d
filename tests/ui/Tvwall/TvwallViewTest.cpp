/*
 * Drives the TV wall page against simulated decoders and compares three views of one layout: the
 * monitors on the wall, the layout the page holds as saved, and the windows the decoders report as
 * joined. A test opens a page, drops decoder outputs on it, edits and saves, then often opens a
 * second page to see what was really stored. Monitor numbers follow the decoder's place in the
 * list and the output's row, so row 3 of the first decoder is 103 and row 0 of the second is 200.
 * Faults and stalls are set on the simulator by decoder name and command, and saves end
 * asynchronously through the page's signals.
 */
#include "TvwallPageFixture.h"

#include "support/AppStyleSheet.h"
#include "support/DatabaseRefusal.h"
#include "support/UiProbes.h"
#include "support/EventLoopGapProbe.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/Decoder/DecodeDevManage.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Tvwall/DecoderOutputDialog.h"

#include "ui_DlgTVWallDecOut.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "ui/Public/ChaseDialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace Vantic;

namespace {
using TvwallViewTest = VanticTest::CTvwallPageTest;
using VanticTest::kDisplayConfigSet;
}



TEST_F(TvwallViewTest, AnEmptyWallOpensInEditModeWithTheDecoderTree)
{
    TvwallView& page = OpenPage();
    EXPECT_EQ(page.GetPageMode(), TvwallView::ModeEdit);
    EXPECT_EQ(page.GetPageType(), 6);
    EXPECT_EQ(page.GetForm()->pView->model(),
              m_ui.Models()->GetModel(MODEL_TVWALL_DECODER));
    EXPECT_TRUE(page.GetForm()->m_pWgtEdit->isVisible());
    EXPECT_FALSE(page.GetForm()->m_pWgtOper->isVisible());
    EXPECT_FALSE(page.GetForm()->m_pBtnGoOper->isVisible());
    // The decoder list opens from here in its own modal window.
    ASSERT_TRUE(page.GetForm()->m_pBtnDecoderManage->isEnabled());
    // The button's click does not return while the modal window is open, so the check has to run
    // from a timer inside that window's own event loop. Ticks before the window exists do nothing,
    // and the tick that finds the list closes the window, which lets the click return. If no
    // window opens, the flag stays false and the test fails.
    bool listed = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* pList = pDialog != nullptr ? pDialog->findChild<CDecodeDevManage*>() : nullptr;
        if (pList == nullptr)
            return;
        listed = pList->isVisible();
        pDialog->reject();
    });
    driver.start(20);
    page.GetForm()->m_pBtnDecoderManage->click();
    driver.stop();
    EXPECT_TRUE(listed);
    // The decoder list must have come up as a dialog of its own, not as a page registered with the
    // page manager.
    EXPECT_EQ(m_ui.Pages()->FindPage(PAGE_DECODER_MANAGEMENT), nullptr);
}

TEST_F(TvwallViewTest, DroppedOutputsBecomeMonitorsUntilTheDecodeChannelsAreUsed)
{
    TvwallView& page = OpenPage();
    // The arguments are the decoder's index, the output's row and the drop position. Index 0 and
    // row 3 give monitor number (0 + 1) * 100 + 3 = 103.
    Drop(0, 3, 10, 20);
    ASSERT_EQ(Wall().size(), 1u);
    EXPECT_EQ(Wall()[0]->GetMonitorNo(), 103);
    EXPECT_EQ(Wall()[0]->GetName(), "DEC-A_" + std::string(m_decoders[0]->GetOutput(3)
                                                              ->GetDecOutputInfo()->Name));
    // Aligning needs at least two monitors: the button is off with one on the wall and comes on
    // after the second is dropped.
    EXPECT_FALSE(page.GetForm()->m_pBtnAlignLeft->isEnabled());
    Drop(0, 3, 500, 20);
    EXPECT_EQ(Wall().size(), 1u);
    // Reading the message with value() yields an empty string when none was posted, so a silent
    // refusal fails the comparison instead of indexing past the end of the list.
    EXPECT_EQ(m_messages.value(0), "The monitor existing.");

    page.OnBtnSplit4Click();
    Drop(0, 1, 400, 20);
    ASSERT_EQ(Wall().size(), 2u);
    EXPECT_TRUE(page.GetForm()->m_pBtnAlignLeft->isEnabled());
    // The split applies to the monitor dropped last. The first monitor already holds 4 of the 8
    // channels, which leaves 4 for the 9 windows here: windows 0 to 3 can decode and window 4 is
    // the first that cannot.
    page.OnBtnSplit9Click(); // 13 windows on 8 channels
    Monitor* second = page.GetScene()->GetWall()->FindMonitor(101);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->GetWindow(3)->GetLabel()->IsAreaEnabled());
    EXPECT_FALSE(second->GetWindow(4)->GetLabel()->IsAreaEnabled());
    // All 8 channels are taken by now, so a new monitor could not show even one window and the
    // drop is refused with a message.
    Drop(0, 0, 800, 20);
    EXPECT_EQ(Wall().size(), 2u);
    EXPECT_EQ(m_messages.value(1), "No Available Decode Channels.");

    // DEC-B takes one output at a time.
    Drop(1, 0, 10, 600);
    Drop(1, 1, 400, 600);
    EXPECT_EQ(Wall().size(), 3u);
    EXPECT_EQ(m_messages.value(2), "VQ7100RT only support output at the same time.");
}

TEST_F(TvwallViewTest, ASavedLayoutProgramsTheDecoderAndOpensTheNextPageInOperationMode)
{
    OpenPage();
    Drop(0, 0, 10, 20);
    // The split must come before the second drop, because it acts on the current monitor and the
    // next drop would become the current one.
    m_pPage->GetScene()->SetCurrentWindowCount(4);
    Drop(0, 1, 400, 20);
    ASSERT_TRUE(Save());
    EXPECT_EQ(m_pPage->GetPageMode(), TvwallView::ModeOperation);
    // Decode windows are handed out in wall order across the decoder's outputs: the four-way
    // monitor takes 1 to 4 and the single window after it gets 5.
    EXPECT_EQ(Joined(0, 0, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Joined(0, 1, 1), (std::vector<int>{5}));
    EXPECT_EQ(m_pPage->GetLayout().GetSaved().size(), 2u);

    // A new page has just the stored layout to build from, so the wall seen here proves what the
    // save wrote. A wall with saved monitors opens in operation mode, unlike an empty one.
    OpenPage();
    EXPECT_EQ(m_pPage->GetPageMode(), TvwallView::ModeOperation);
    ASSERT_EQ(Wall().size(), 2u);
    EXPECT_EQ(Wall()[0]->GetWindowCount(), 4);
    EXPECT_EQ(Wall()[1]->GetRect().GetX(), 400);
}

TEST_F(TvwallViewTest, CancelRestoresTheSavedLayoutAndASaveAfterItWritesNothing)
{
    OpenPage();
    Drop(0, 0, 10, 20);
    ASSERT_TRUE(Save());
    m_pPage->OnBtnGoEditClick();
    // Two kinds of unsaved edit are made, an added monitor and a moved one, so that Cancel has to
    // drop the first and put the second back from 300 to its saved x of 10.
    Drop(0, 2, 600, 20);
    m_pPage->GetScene()->GetWall()->FindMonitor(100)->move(300, 300);
    ASSERT_EQ(Wall().size(), 2u);

    m_pPage->OnBtnCancelClick();
    EXPECT_EQ(m_pPage->GetPageMode(), TvwallView::ModeOperation);
    ASSERT_EQ(Wall().size(), 1u);
    EXPECT_EQ(Wall()[0]->GetRect().GetX(), 10);
    m_pPage->OnBtnGoEditClick();
    // The fault acts as a tripwire: a save that sent this command to the decoder would be refused,
    // so the successful save below shows that no write was attempted.
    Site().Simulator().SetFault("DEC-A", kDisplayConfigSet, DLK_ERR_NOT_SUPPORTED, 10);
    EXPECT_EQ(m_pPage->GetChangeKind(), TVWALL_CHANGE_NONE);
    ASSERT_TRUE(Save()); // nothing to write: the refusing decoder is not asked
    EXPECT_EQ(m_pPage->GetPageMode(), TvwallView::ModeOperation);
}

TEST_F(TvwallViewTest, ARefusedSaveStaysInEditModeAndLeavesTheStoredWallAsItWas)
{
    OpenPage();
    Drop(0, 0, 10, 20);
    ASSERT_TRUE(Save());
    m_pPage->OnBtnGoEditClick();
    Drop(0, 1, 400, 20);
    Site().Simulator().SetFault("DEC-A", kDisplayConfigSet, DLK_ERR_NOT_SUPPORTED, 10);
    EXPECT_FALSE(Save());
    EXPECT_EQ(m_pPage->GetPageMode(), TvwallView::ModeEdit);
    // The saved list must still hold the one monitor of the first save, although the wall itself
    // shows two. Cancel and the change check both depend on that list staying at what was really
    // stored.
    EXPECT_EQ(m_pPage->GetLayout().GetSaved().size(), 1u);
    // This has to be an ASSERT, because last() on an empty list is undefined.
    ASSERT_FALSE(m_messages.isEmpty());
    EXPECT_TRUE(m_messages.last().startsWith("Dynamic decode configuration save failed! "))
        << m_messages.last().toStdString();

    // Nothing of the refused layout was stored: the next start shows the saved one.
    Site().Simulator().ClearFaults("DEC-A");
    OpenPage();
    ASSERT_EQ(Wall().size(), 1u);
    EXPECT_EQ(Wall()[0]->GetMonitorNo(), 100);
}

TEST_F(TvwallViewTest, AStalledDecoderKeepsTheWindowPaintingWhileTheLayoutSaves)
{
    OpenPage();
    Drop(0, 0, 10, 20);
    Site().Simulator().SetCommandStalled("DEC-A", kDisplayConfigSet, true);
    // The spy must exist before the save starts, or an early end would go unrecorded.
    QSignalSpy ended(m_pPage.get(), &TvwallView::SignalSaveEnded);
    VanticTest::CEventLoopGapProbe probe;
    // The probe starts the save and takes the page's busy state as the sign that it is under way.
    // The wait that follows gives the probe a stretch of stalled time in which a blocked event
    // loop would show up as a gap.
    ASSERT_TRUE(probe.Run([this] { m_pPage->OnBtnMonitorSaveClick(); },
                          [this] { return m_pPage->IsBusy(); }, 5000));
    QTest::qWait(300);
    EXPECT_LOOP_KEPT_TURNING(probe);
    // With the decoder still holding the command, an end reported here would mean that the page
    // did not wait for the answer.
    EXPECT_TRUE(ended.isEmpty());
    Site().Simulator().SetCommandStalled("DEC-A", kDisplayConfigSet, false);
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_TRUE(ended.at(0).at(0).toBool());
}

TEST_F(TvwallViewTest, AMoveAndAResplitOnOneWallReprogramTheDecoders)
{
    OpenPage();
    Drop(0, 0, 10, 20);
    Drop(0, 1, 400, 20);
    ASSERT_TRUE(Save());
    m_pPage->OnBtnGoEditClick();
    Monitor* first = m_pPage->GetScene()->GetWall()->FindMonitor(100);
    first->move(20, 30);
    // A move alone changes where monitors stand and leaves their windows alone, so it counts as a
    // change of places.
    EXPECT_EQ(m_pPage->GetChangeKind(), TVWALL_CHANGE_PLACES);
    // The re-split comes after the move in the wall's order.
    m_pPage->GetScene()->GetWall()->GetSelector()->SetCurrent(
        m_pPage->GetScene()->GetWall()->FindMonitor(101));
    // Monitor 100 has only moved while monitor 101 now has new windows. The stronger kind must win
    // for the whole wall: stopping at the first changed monitor would report places, and the
    // decoders would not be reprogrammed.
    m_pPage->OnBtnSplit4Click();
    EXPECT_EQ(m_pPage->GetChangeKind(), TVWALL_CHANGE_LAYOUT);
    ASSERT_TRUE(Save());
    std::vector<int> joined = Joined(0, 1, 4);
    // Sorting serves both checks: std::unique only finds equal neighbours, and the smallest number
    // comes first, so a front above 0 means that all four windows are joined, each to a different
    // decode window.
    std::sort(joined.begin(), joined.end());
    EXPECT_EQ(std::unique(joined.begin(), joined.end()), joined.end());
    EXPECT_GT(joined.front(), 0);
}

TEST_F(TvwallViewTest, RemovingADecoderMovesTheMonitorsBehindItUpAndKeepsUnsavedMoves)
{
    OpenPage();
    Drop(0, 0, 10, 20);
    Drop(1, 0, 10, 600);
    ASSERT_TRUE(Save());
    m_pPage->OnBtnGoEditClick();
    // The monitor is moved from its saved place at 10, 600 and left unsaved, so the removal has to
    // renumber it without losing this edit.
    m_pPage->GetScene()->GetWall()->FindMonitor(200)->move(50, 650);

    m_pPage->RemoveDecoder(m_decoders[0]);
    ASSERT_EQ(Wall().size(), 1u);
    // The second decoder slides from index 1 to 0, which turns monitor 200 into 100. The saved
    // layout has to be renumbered in the same step; otherwise the two would no longer match by
    // number and the move would look like a layout change.
    EXPECT_EQ(Wall()[0]->GetDecoderIndex(), 0);
    EXPECT_EQ(Wall()[0]->GetMonitorNo(), 100);
    ASSERT_EQ(m_pPage->GetLayout().GetSaved().size(), 1u);
    EXPECT_EQ(m_pPage->GetLayout().GetSaved()[0].GetMonitorNo(), 100);
    // The unsaved move is still a change to save.
    EXPECT_EQ(m_pPage->GetChangeKind(), TVWALL_CHANGE_PLACES);
}

TEST_F(TvwallViewTest, TheOutputModeFiltersTheDecoderTreeAndIsStored)
{
    TvwallView& page = OpenPage();
    EXPECT_EQ(page.GetOutputMode(), 3); // never stored
    auto* model = qobject_cast<TvwallGroupModel*>(m_ui.Models()->GetModel(MODEL_TVWALL_DECODER));
    ASSERT_NE(model, nullptr);
    QList<int> vga;
    QList<int> bnc;
    // Output type 1 collects the VGA rows and type 0 the BNC rows. The row numbers count within
    // the decoder's branch, so the tree must be asked about them together with the decoder's index
    // as parent.
    model->GetOutputRowsByType(0, vga, 1);
    model->GetOutputRowsByType(0, bnc, 0);
    ASSERT_FALSE(vga.isEmpty());
    ASSERT_FALSE(bnc.isEmpty());
    const QModelIndex decoder = model->DecoderItemIndex(0);
    // Mode 1 leaves the BNC rows visible and hides VGA, and mode 2 does the reverse. Setting the
    // mode and applying the filter are separate calls, and the tree is checked after the second.
    // Switching from 1 to 2 also proves that hidden rows come back.
    page.SetOutputMode(1);
    page.ApplyOutputModeFilter();
    EXPECT_TRUE(page.GetForm()->pView->isRowHidden(vga[0], decoder));
    EXPECT_FALSE(page.GetForm()->pView->isRowHidden(bnc[0], decoder));
    page.SetOutputMode(2);
    page.ApplyOutputModeFilter();
    EXPECT_FALSE(page.GetForm()->pView->isRowHidden(vga[0], decoder));
    EXPECT_TRUE(page.GetForm()->pView->isRowHidden(bnc[0], decoder));
}

TEST_F(TvwallViewTest, WithoutEitherRightOnlyTheSplitButtonsStayUsable)
{
    ASSERT_NE(UserMgr()->AddUser("op", "pw", USER_DATA::Operator), nullptr);
    ASSERT_TRUE(UserMgr()->Login("op", "pw"));
    // Both rights are checked first because the rest has meaning only without them. Should the
    // operator role ever gain one, the test stops here instead of failing on the buttons.
    ASSERT_FALSE(UserMgr()->HasPermission(PERMISSION_TVWALL_CONFIG, -1));
    ASSERT_FALSE(UserMgr()->HasPermission(PERMISSION_OPERATE_TVWALL, -1));
    TvwallView& page = OpenPage();
    Ui::TvwallViewClass& ui = *page.GetForm();
    // The casts give the braced list one element type, which the range-for needs to deduce it from
    // these different widget classes.
    for (QWidget* control : {static_cast<QWidget*>(ui.m_pBtnSave), static_cast<QWidget*>(ui.m_pBtnCancel),
                             static_cast<QWidget*>(ui.m_pBtnGoEdit), static_cast<QWidget*>(ui.pView),
                             static_cast<QWidget*>(ui.m_pBtnStart), static_cast<QWidget*>(page.GetScene())})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();

    // Folding the list away is a matter of view and not of rights, so it must still work for this
    // user. The first call hides the group and the second brings it back.
    page.OnBtnShrinkClick();
    EXPECT_FALSE(ui.m_pFrmGroup->isVisible());
    EXPECT_TRUE(ui.m_pBtnShrink->property("leftHidden").toBool());
    page.OnBtnShrinkClick();
    EXPECT_TRUE(ui.m_pFrmGroup->isVisible());
}

// Under the client's stylesheet the shrink arrow turns with the list, and the button of the
// page's mode is the lit one.
TEST_F(TvwallViewTest, TheShrinkArrowAndTheModeButtonsFollowTheirState)
{
    VanticTest::CAppStyleSheet styleSheet;
    ASSERT_TRUE(styleSheet.Loaded());
    TvwallView& page = OpenPage();
    Ui::TvwallViewClass& ui = *page.GetForm();
    // Whole drawings are compared, so the test notices a state that changes in the code but not on
    // screen. The third drawing must equal the first, since the arrow has to turn back with the
    // list.
    const QImage listShown = VanticTest::Drawn(ui.m_pBtnShrink);
    page.OnBtnShrinkClick();
    EXPECT_NE(VanticTest::Drawn(ui.m_pBtnShrink), listShown);
    page.OnBtnShrinkClick();
    EXPECT_EQ(VanticTest::Drawn(ui.m_pBtnShrink), listShown);

    // A point of the buttons' faces that no text covers.
    const auto face = [](QWidget* pButton) {
        return VanticTest::Drawn(pButton).pixelColor(3, 14);
    };
    ASSERT_EQ(page.GetPageMode(), TvwallView::ModeEdit);
    // No colour value is fixed here. The two faces are sampled in edit mode and must differ, and
    // after the switch each button must show the colour the other had, so the test holds for any
    // pair of colours in the stylesheet.
    const QColor lit = face(ui.m_pBtnGoEdit);
    const QColor plain = face(ui.m_pBtnGoOper);
    EXPECT_NE(lit, plain);
    page.OnBtnGoOperClick();
    EXPECT_EQ(face(ui.m_pBtnGoEdit), plain);
    EXPECT_EQ(face(ui.m_pBtnGoOper), lit);
}

TEST_F(TvwallViewTest, AModifiedOutputIsWrittenToTheDecoderAndRenamedOnlyWhenItTookIt)
{
    OpenPage();
    Drop(0, 1, 10, 20); // a VGA output
    ASSERT_TRUE(Save());
    m_pPage->OnBtnGoEditClick();
    auto* model = qobject_cast<TvwallGroupModel*>(m_ui.Models()->GetModel(MODEL_TVWALL_DECODER));
    QModelIndex output = model->index(1, 0, model->DecoderItemIndex(0));

    // Confirm with an empty name stays in the dialog; then a real name is written.
    QString typed = QStringLiteral(" Left screen ");
    bool refusedEmpty = false;
    // The connection serves both changes made in this test. The lambda holds the text and the flag
    // by reference, so the second dialog picks up the new name and skips the empty-name step
    // already done by the first.
    QObject::connect(m_pPage.get(), &TvwallView::SignalOutputDialogOpened, m_pPage.get(),
                     [&](CDecoderOutputDialog* dialog) {
        // The zero timer puts the work off until the event loop runs again, when the dialog is up.
        // The dialog is its context, so the call is dropped if the dialog goes first, and the
        // pointer is captured by value because the outer lambda has returned by then.
        QTimer::singleShot(0, dialog, [&, dialog]() {
            Ui::DlgTVWallDecOut& ui = *dialog->GetForm();
            ui.m_pradioButtonNTSC->setChecked(true);
            if (!refusedEmpty) {
                ui.m_pLineEditOutputName->setText(QStringLiteral("   "));
                QMetaObject::invokeMethod(dialog, "OnConfirmBtnClicked");
                // A dialog that is still visible after confirming three blanks has refused the
                // name, since an accepted one closes it.
                refusedEmpty = dialog->isVisible();
            }
            ui.m_pLineEditOutputName->setText(typed);
            QMetaObject::invokeMethod(dialog, "OnConfirmBtnClicked");
        });
    });
    QSignalSpy modified(m_pPage.get(), &TvwallView::SignalOutputModified);
    m_pPage->DecoderOutputModify(output);
    // wait() reports only a signal that arrives while it runs, so the write has to end after
    // DecoderOutputModify has returned.
    ASSERT_TRUE(modified.wait(10000));
    EXPECT_TRUE(refusedEmpty);
    EXPECT_TRUE(modified.at(0).at(0).toBool());
    // The blanks around the typed name are trimmed, and the same trimmed name reaches the tree and
    // the monitor on the wall, there behind the decoder's name.
    EXPECT_EQ(output.data().toString(), "Left screen");
    EXPECT_EQ(Wall()[0]->GetName(), "DEC-A_Left screen");
    EXPECT_EQ(m_pPage->GetChangeKind(), TVWALL_CHANGE_NONE); // a rename is no layout change
    // The setting is read back from the decoder itself, because the page's own state could show a
    // change that was never sent. The struct is zeroed and its size field filled in before the
    // call.
    DLK_MATRIX_DISPLAY_CFG config{};
    config.size = sizeof(config);
    ASSERT_NE(DLK_MatrixGetDisplayCfg(m_decoders[0]->GetUserID(),
                                      uint32_t(m_decoders[0]->GetOutput(1)->GetDecOutputInfo()->OutputNo),
                                      &config),
              0);
    EXPECT_EQ(config.videoStandard, 1);

    // A refused write keeps every name.
    typed = QStringLiteral("Refused");
    Site().Simulator().SetFault("DEC-A", kDisplayConfigSet, DLK_ERR_NOT_SUPPORTED, 10);
    // Clearing the spy makes entry 0 the result of the second change; without it the check below
    // would read the first one's success.
    modified.clear();
    m_pPage->DecoderOutputModify(output);
    ASSERT_TRUE(modified.wait(10000));
    EXPECT_FALSE(modified.at(0).at(0).toBool());
    EXPECT_EQ(output.data().toString(), "Left screen");
    EXPECT_EQ(m_decoders[0]->GetOutput(1)->GetDecOutputInfo()->Name, std::string("Left screen"));
    EXPECT_EQ(Wall()[0]->GetName(), "DEC-A_Left screen");
}

// An output change ended while the decoder holds the display read it starts with: no
// setting reaches the decoder and the output keeps its name.
TEST_F(TvwallViewTest, AnOutputChangeEndedWhileTheDecoderHoldsItsReadSendsNothing)
{
    // Being constexpr, the name can be used in the lambdas below that capture nothing.
    constexpr const char* kRead = "get:65549";
    // A failed ASSERT leaves the test at once, so the guard lifts the stall on every way out and
    // the held command cannot block what runs afterwards.
    const auto unstall =
        qScopeGuard([] { Site().Simulator().SetCommandStalled("DEC-A", kRead, false); });
    OpenPage();
    m_pPage->OnBtnGoEditClick();
    auto* model = qobject_cast<TvwallGroupModel*>(m_ui.Models()->GetModel(MODEL_TVWALL_DECODER));
    QModelIndex output = model->index(1, 0, model->DecoderItemIndex(0));
    const QString name = output.data().toString();
    QObject::connect(m_pPage.get(), &TvwallView::SignalOutputDialogOpened, m_pPage.get(),
                     [](CDecoderOutputDialog* dialog) {
        QTimer::singleShot(0, dialog, [dialog]() {
            dialog->GetForm()->m_pLineEditOutputName->setText(QStringLiteral("Not taken"));
            dialog->GetForm()->m_pradioButtonNTSC->setChecked(true);
            // The stall is set just before confirming, so that it holds the read which starts the
            // change and not one made earlier.
            Site().Simulator().SetCommandStalled("DEC-A", kRead, true);
            QMetaObject::invokeMethod(dialog, "OnConfirmBtnClicked");
        });
    });
    // Both counts are taken before the change starts, so the checks compare growth and do not
    // depend on how many calls opening the page made.
    const int held = Calls("DEC-A", "held:get:65549");
    const int sent = Calls("DEC-A", kDisplayConfigSet);
    m_pPage->DecoderOutputModify(output);
    // The call may be cancelled only once the decoder really holds the read. Cancelled sooner, it
    // might never have started, and the test would prove nothing about a change already in
    // progress.
    ASSERT_TRUE(
        VanticTest::WaitUntil([&] { return Calls("DEC-A", "held:get:65549") > held; }, 10000));
    CDeviceCall* pCall = CDeviceCallQueue::Of(m_pPage.get()).Running();
    ASSERT_NE(pCall, nullptr);
    pCall->Cancel();
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-A", kRead, false));
    // Waiting until no call is pending gives a wrongly continued change the time to send its
    // setting; counting right after the release could pass too early.
    ASSERT_TRUE(
        VanticTest::WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }));
    EXPECT_EQ(Calls("DEC-A", kDisplayConfigSet), sent) << "sent to the decoder after the end";
    EXPECT_EQ(output.data().toString(), name);
}

namespace {

// Returns the tree's top-level item for the decoder at that place in the list, or null when the
// model or the row does not exist. The tests use the null result to show that a removed decoder's
// row is gone.
QStandardItem* DecoderRow(CUiContext& ui, int row)
{
    auto* pModel = qobject_cast<TvwallGroupModel*>(ui.Models()->GetModel(MODEL_TVWALL_DECODER));
    return pModel != nullptr ? pModel->item(row) : nullptr;
}

// Finds an output by type and can pass over earlier matches. The count goes down only on a row of
// the right type, because && does not reach it otherwise: for types 4, 0, 0, asking for type 0
// with skip 1 passes over row 1 and returns row 2. Too few matches give -1.
int OutputRowOfType(const CHandle<CDecoder>& hDecoder, int outputType, int skip = 0)
{
    for (int row = 0; row < hDecoder->GetOutputCount(); ++row) {
        if (hDecoder->GetOutput(row)->GetDecOutputInfo()->OutputType == outputType && skip-- == 0)
            return row;
    }
    return -1;
}

} // namespace

// Decoders added, changed or removed in the decoder list reach the open wall: only their own
// monitors change, and the monitors behind a removed decoder are numbered again.
TEST_F(TvwallViewTest, DecoderChangesElsewhereReachTheOpenWall)
{
    OpenPage();
    Drop(0, 0, 10, 20);
    Drop(1, 0, 10, 600);
    ASSERT_TRUE(Save());

    const CHandle<CDecoder> hAdded =
        Decoders()->AddDecoder("DEC-M", "127.0.0.1", Port("DEC-M"), "admin", "12345");
    // The decoder takes the row behind the two listed ones at once, while its outputs appear after
    // the login, which is why the row count is waited for.
    ASSERT_NE(DecoderRow(m_ui, 2), nullptr);
    EXPECT_EQ(DecoderRow(m_ui, 2)->text(), "DEC-M");
    // Its outputs are known once it has logged in.
    ASSERT_TRUE(hAdded->Login());
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return DecoderRow(m_ui, 2)->rowCount() == 3; }));

    // A renamed decoder keeps its monitors, which take the new name, also in the saved layout.
    const std::string output = m_decoders[1]->GetOutput(0)->GetDecOutputInfo()->Name;
    ASSERT_TRUE(Decoders()->ChangeDecoder(m_decoders[1], [](CDecoder& decoder) {
        decoder.Logout();
        return decoder.ModifyByAddress("DEC-B2", "127.0.0.1", Port("DEC-B"), "admin", "12345");
    }));
    EXPECT_EQ(DecoderRow(m_ui, 1)->text(), "DEC-B2");
    ASSERT_EQ(Wall().size(), 2u);
    Monitor* pRenamed = m_pPage->GetScene()->GetWall()->FindMonitor(200);
    ASSERT_NE(pRenamed, nullptr);
    EXPECT_EQ(pRenamed->GetMonitorInfo()->GetName(), "DEC-B2_" + output);
    // The new name must be put into the wall and the saved layout alike; if only one of them took
    // it, the rename would show up here as an unsaved change.
    EXPECT_EQ(m_pPage->GetChangeKind(), TVWALL_CHANGE_NONE);

    // Pointed at another decoder, it finds other outputs at its login: its monitors go.
    ASSERT_TRUE(Decoders()->ChangeDecoder(m_decoders[1], [](CDecoder& decoder) {
        return decoder.ModifyByAddress("DEC-B2", "127.0.0.1", Port("DEC-C"), "admin", "12345");
    }));
    ASSERT_TRUE(m_decoders[1]->Login());
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return DecoderRow(m_ui, 1)->rowCount() == 3; }));
    ASSERT_EQ(Wall().size(), 1u);
    EXPECT_EQ(Wall()[0]->GetMonitorNo(), 100);

    // A removed decoder takes its monitors; the rows behind it move up, on the wall too.
    Drop(1, 0, 10, 600);
    Drop(2, 0, 600, 600);
    ASSERT_EQ(Wall().size(), 3u);
    ASSERT_TRUE(Save());
    Decoders()->DeleteDecoder(m_decoders[0]);
    ASSERT_EQ(Wall().size(), 2u);
    // Monitors 200 and 300 become 100 and 200 once the first decoder is gone. The numbers are
    // sorted because their order on the wall is not what is being checked.
    std::vector<int> numbers;
    for (const MonitorInfo* info : Wall())
        numbers.push_back(info->GetMonitorNo());
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{100, 200}));
    ASSERT_EQ(m_pPage->GetLayout().GetSaved().size(), 2u);
    EXPECT_EQ(DecoderRow(m_ui, 1)->text(), "DEC-M");
    EXPECT_EQ(DecoderRow(m_ui, 2), nullptr);
    // The renumbered wall saves and programs its decoders as they are listed now; the
    // control's list changed on the page's lane, before the save.
    EXPECT_TRUE(Save());
    std::vector<CHandle<CDecoder>> wallDecoders;
    // Three decoders less the deleted one leaves two, so the control must have dropped it as well.
    Ctrl()->GetDecoders(wallDecoders);
    EXPECT_EQ(wallDecoders.size(), 2u);
}

// A decoder of kind 6 keeps the decode channels of its combined output apart from those of
// its other outputs.
TEST_F(TvwallViewTest, AKindSixDecoderKeepsItsCombinedOutputsChannelsApart)
{
    // Listed before it ever logged in, so without outputs; it logs in while no wall page is
    // open: the page shows the outputs it found when it opens.
    const CHandle<CDecoder> hMulti =
        Decoders()->AddDecoder("DEC-M", "127.0.0.1", Port("DEC-M"), "admin", "12345");
    Ctrl()->AddDecoder(hMulti);
    // The models are asked for before the login, so the decoder's row is first seen without
    // outputs and the page has to fill it in on opening.
    m_ui.Models();
    ASSERT_EQ(DecoderRow(m_ui, 2)->rowCount(), 0);
    ASSERT_TRUE(hMulti->Login());
    ASSERT_EQ(hMulti->GetDecoderKind(), 6);
    TvwallView& page = OpenPage();
    ASSERT_NE(DecoderRow(m_ui, 2), nullptr);
    const int combined = OutputRowOfType(hMulti, 4);
    const int bnc = OutputRowOfType(hMulti, 0);
    // Two BNC outputs are needed: one to use up the shared channels and another to be refused.
    // Finding the second also proves that the first exists.
    const int otherBnc = OutputRowOfType(hMulti, 0, 1);
    ASSERT_GE(combined, 0);
    ASSERT_GE(otherBnc, 0);
    // Of the 6 decode windows 2 are set aside for the combined output, which leaves 4 for the
    // others.
    EXPECT_EQ(TvwallLayoutLogic::GetDecoderWindows(hMulti).total, 6);
    EXPECT_EQ(TvwallLayoutLogic::GetDecoderWindows(hMulti).reserved, 2);

    Drop(2, combined, 10, 20);
    page.OnBtnSplit4Click();
    Monitor* pCombined = page.GetScene()->GetWall()->FindMonitor(300 + combined);
    ASSERT_NE(pCombined, nullptr);
    EXPECT_EQ(pCombined->GetMonitorInfo()->GetOutputKind(), 5);
    // Four windows on the 2 reserved channels: windows 0 and 1 can decode, 2 and 3 cannot, even
    // though four channels are still idle on the BNC side.
    for (int window = 0; window < 4; ++window)
        EXPECT_EQ(pCombined->GetWindow(window)->GetLabel()->IsAreaEnabled(), window < 2) << window;
    EXPECT_FALSE(page.HasFreeDecodeChannel(2, combined));
    EXPECT_TRUE(page.HasFreeDecodeChannel(2, bnc));

    // The BNC outputs share the other four channels, whatever the combined output uses.
    Drop(2, bnc, 500, 20);
    page.OnBtnSplit4Click();
    Monitor* pBnc = page.GetScene()->GetWall()->FindMonitor(300 + bnc);
    ASSERT_NE(pBnc, nullptr);
    for (int window = 0; window < 4; ++window)
        EXPECT_TRUE(pBnc->GetWindow(window)->GetLabel()->IsAreaEnabled()) << window;
    EXPECT_TRUE(pCombined->GetWindow(1)->GetLabel()->IsAreaEnabled());
    EXPECT_FALSE(pCombined->GetWindow(2)->GetLabel()->IsAreaEnabled());
    // The four BNC windows have used 4 of 4 shared channels, so the next BNC output has none left
    // and its drop is refused.
    EXPECT_FALSE(page.HasFreeDecodeChannel(2, otherBnc));
    m_messages.clear();
    Drop(2, otherBnc, 900, 20);
    EXPECT_EQ(m_messages.value(0), "No Available Decode Channels.");
}

// While a layout save waits on a stalled decoder the wall takes no edit: a drag, a split
// and Cancel change nothing; once the decoders answered the page keeps as saved what
// they took, and a reopened page shows just that.
TEST_F(TvwallViewTest, EditsAndCancelDuringAStalledSaveChangeNothing)
{
    const auto unstall = qScopeGuard(
        [] { Site().Simulator().SetCommandStalled("DEC-A", kDisplayConfigSet, false); });
    OpenPage();
    Drop(0, 0, 10, 20);
    Drop(0, 1, 400, 20);
    const Ui::TvwallViewClass& form = *m_pPage->GetForm();
    Site().Simulator().SetCommandStalled("DEC-A", kDisplayConfigSet, true);
    QSignalSpy ended(m_pPage.get(), &TvwallView::SignalSaveEnded);
    form.m_pBtnSave->click();
    ASSERT_TRUE(m_pPage->IsBusy());
    for (QAbstractButton* pButton :
         std::initializer_list<QAbstractButton*>{form.m_pBtnSave, form.m_pBtnCancel,
                                                 form.m_pBtnSplit4, form.m_pBtnAlignLeft,
                                                 form.m_pBtnGoOper, form.m_pBtnDecoderManage})
        EXPECT_FALSE(pButton->isEnabled()) << pButton->objectName().toStdString();
    Monitor* second = m_pPage->GetScene()->GetWall()->FindMonitor(101);
    ASSERT_NE(second, nullptr);
    // The drag starts 10 pixels above the monitor's lower edge. The grab point is kept in screen
    // coordinates and mapped back for each event, so the pointer's path stays the same even if the
    // monitor were to move under it.
    const QPoint nameBar(20, second->height() - 10);
    const QPoint grab = second->mapToGlobal(nameBar);
    QTest::mousePress(second, Qt::LeftButton, {}, nameBar);
    QTest::mouseMove(second, second->mapFromGlobal(grab + QPoint(200, 300)));
    QTest::mouseRelease(second, Qt::LeftButton, {}, second->mapFromGlobal(grab + QPoint(200, 300)));
    QTest::mouseClick(form.m_pBtnSplit4, Qt::LeftButton);
    QTest::mouseClick(form.m_pBtnCancel, Qt::LeftButton);
    ASSERT_EQ(Wall().size(), 2u);
    EXPECT_TRUE(ended.isEmpty());

    Site().Simulator().SetCommandStalled("DEC-A", kDisplayConfigSet, false);
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_TRUE(ended.at(0).at(0).toBool());
    EXPECT_FALSE(m_pPage->IsBusy());
    EXPECT_EQ(m_pPage->GetChangeKind(), TVWALL_CHANGE_NONE);
    // The rectangles are copied after the save has ended, because opening the next page replaces
    // the wall they are read from.
    std::vector<MonitorRect> shown;
    for (const MonitorInfo* info : Wall())
        shown.push_back(info->GetRect());
    EXPECT_EQ(Wall()[1]->GetWindowCount(), 1);

    OpenPage();
    ASSERT_EQ(Wall().size(), 2u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(Wall()[i]->GetRect().GetX(), shown[i].GetX()) << i;
        EXPECT_EQ(Wall()[i]->GetRect().GetY(), shown[i].GetY()) << i;
        EXPECT_EQ(Wall()[i]->GetWindowCount(), 1) << i;
    }
}

// The busy view's Cancel stops the save before the next decoder: the page stays locked until
// the decoder in flight answers, then keeps what that one took and the other monitor's edit,
// which reached no decoder.
TEST_F(TvwallViewTest, CancellingASaveSendsNothingToTheNextDecoderAndKeepsItsMonitorsEdit)
{
    const auto unstall = qScopeGuard(
        [] { Site().Simulator().SetCommandStalled("DEC-A", kDisplayConfigSet, false); });
    OpenPage();
    Drop(0, 0, 10, 20);
    Drop(1, 0, 10, 600);
    ASSERT_TRUE(Save());
    m_pPage->OnBtnGoEditClick();
    TvwallSceneSelector* pSelector = m_pPage->GetScene()->GetWall()->GetSelector();
    // A split acts on the selected monitor, so each one is selected first. Both decoders then have
    // something to receive, and the one that is not sent to has a visible edit to keep.
    pSelector->SetCurrent(m_pPage->GetScene()->GetWall()->FindMonitor(100));
    m_pPage->OnBtnSplit4Click();
    pSelector->SetCurrent(m_pPage->GetScene()->GetWall()->FindMonitor(200));
    m_pPage->OnBtnSplit4Click();
    const int writesToB = Calls("DEC-B", kDisplayConfigSet);
    Site().Simulator().SetCommandStalled("DEC-A", kDisplayConfigSet, true);
    QSignalSpy ended(m_pPage.get(), &TvwallView::SignalSaveEnded);
    m_pPage->GetForm()->m_pBtnSave->click();
    ASSERT_TRUE(VanticTest::WaitUntil([] { return VanticTest::VisibleBusyView() != nullptr; }, 10000));
    ChaseDialog* pBusy = VanticTest::VisibleBusyView();
    // Notices left from earlier steps are hidden first, so that the text read next belongs to the
    // cancel.
    VanticTest::HideNotices();
    pBusy->reject();
    EXPECT_EQ(VanticTest::NoticeText(), "The layout is still being saved. The wall can be "
                                        "edited again once the decoders answer.");
    EXPECT_TRUE(m_pPage->IsBusy());
    EXPECT_FALSE(m_pPage->GetForm()->m_pBtnCancel->isEnabled());
    EXPECT_TRUE(ended.isEmpty());

    Site().Simulator().SetCommandStalled("DEC-A", kDisplayConfigSet, false);
    ASSERT_TRUE(ended.wait(10000));
    // The save ends as failed although the first decoder took its part, since the second decoder's
    // layout was not sent.
    EXPECT_FALSE(ended.at(0).at(0).toBool());
    EXPECT_FALSE(m_pPage->IsBusy());
    EXPECT_EQ(Calls("DEC-B", kDisplayConfigSet), writesToB);
    EXPECT_EQ(Joined(0, 0, 4), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_FALSE(m_messages.isEmpty());
    EXPECT_EQ(m_messages.last(), QStringLiteral("Layout saved on %1; not sent to %2.")
                                     .arg(QString::fromStdString(Wall()[0]->GetName()),
                                          QString::fromStdString(Wall()[1]->GetName())));
    // The monitor not sent keeps its edit, still to save.
    EXPECT_EQ(m_pPage->GetPageMode(), TvwallView::ModeEdit);
    EXPECT_TRUE(m_pPage->GetForm()->m_pBtnCancel->isEnabled());
    ASSERT_EQ(Wall().size(), 2u);
    // The wall still shows the four-way split on the second monitor, while the reopened page below
    // shows it with the one window last stored. The first monitor was taken by its decoder and so
    // is stored with four.
    EXPECT_EQ(Wall()[1]->GetWindowCount(), 4);
    EXPECT_EQ(m_pPage->GetChangeKind(), TVWALL_CHANGE_LAYOUT);

    OpenPage();
    ASSERT_EQ(Wall().size(), 2u);
    EXPECT_EQ(Wall()[0]->GetMonitorNo(), 100);
    EXPECT_EQ(Wall()[0]->GetWindowCount(), 4);
    EXPECT_EQ(Wall()[1]->GetMonitorNo(), 200);
    EXPECT_EQ(Wall()[1]->GetWindowCount(), 1);
}

// A cancelled save the decoders keep past the screens' time-out still unlocks the wall when
// it ends, however long that takes.
TEST_F(TvwallViewTest, ACancelledSaveThatOutlastsTheTimeOutUnlocksTheWallWhenItEnds)
{
    const auto unstall = qScopeGuard(
        [] { Site().Simulator().SetCommandStalled("DEC-A", kDisplayConfigSet, false); });
    OpenPage();
    Drop(0, 0, 10, 20);
    Site().Simulator().SetCommandStalled("DEC-A", kDisplayConfigSet, true);
    QSignalSpy ended(m_pPage.get(), &TvwallView::SignalSaveEnded);
    m_pPage->GetForm()->m_pBtnSave->click();
    ASSERT_TRUE(VanticTest::WaitUntil([] { return VanticTest::VisibleBusyView() != nullptr; }, 10000));
    // What waits for the save from now on has a short time-out.
    const int timeoutMs = 300;
    // The short time-out is set after the save has started, so it governs the wait that begins
    // with the cancel. Three times 300 ms then lies well beyond it, without making the test slow.
    CDeviceCallQueue::Of(m_pPage.get()).SetTimeoutMs(timeoutMs);
    VanticTest::HideNotices();
    VanticTest::VisibleBusyView()->reject();
    ASSERT_TRUE(m_pPage->IsBusy());
    // The decoders keep the save well past the time-out of a screen's wait.
    QTest::qWait(3 * timeoutMs);
    EXPECT_TRUE(m_pPage->IsBusy());
    EXPECT_TRUE(ended.isEmpty());

    Site().Simulator().SetCommandStalled("DEC-A", kDisplayConfigSet, false);
    ASSERT_TRUE(ended.wait(10000));
    // One decoder is involved and it already had the command, so the cancel held nothing back and
    // the save still ends as a success.
    EXPECT_TRUE(ended.at(0).at(0).toBool());
    EXPECT_FALSE(m_pPage->IsBusy());
    EXPECT_TRUE(m_pPage->GetForm()->m_pBtnGoEdit->isEnabled());
}

// The status strip shows the latest outcome: a save that succeeds after a failed one takes
// the failure off, though a success posts no notice of its own.
TEST_F(TvwallViewTest, ASuccessfulSaveAfterAFailedOneClearsTheStatusStrip)
{
    // The strip is created before the first save so that it is there to receive the failure.
    CAlarmEvent strip(m_ui);
    QLabel* pStatus = strip.GetInformationLabel();
    OpenPage();
    Drop(0, 0, 10, 20);
    Site().Simulator().SetFault("DEC-A", kDisplayConfigSet, DLK_ERR_NOT_SUPPORTED, 1);
    EXPECT_FALSE(Save());
    ASSERT_TRUE(VanticTest::WaitUntil(
        [&] { return pStatus->text().startsWith("Dynamic decode configuration save failed!"); },
        5000))
        << pStatus->text().toStdString();
    // The fault is not cleared in between: it was set with a count of 1, and this save succeeds
    // only if the failed one has used it up.
    ASSERT_TRUE(Save());
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return pStatus->text().isEmpty(); }, 5000))
        << pStatus->text().toStdString();
}

// A save whose rows the database refuses stores none of them and puts the decoders back
// as they were; the page says so and stays in edit mode, and nothing is logged.
TEST_F(TvwallViewTest, ASaveTheDatabaseRefusesStoresNothingAndPutsTheDecodersBack)
{
    VanticTest::CErrorTaker errors;
    CLocalLogMgr::GetInstance()->Start();
    OpenPage();
    Drop(0, 0, 10, 20);
    ASSERT_TRUE(Save());
    // What the decoder reports after the good save is the state to which the refused one must
    // return it.
    const std::vector<int> programmed = Joined(0, 0, 4);
    m_pPage->OnBtnGoEditClick();
    m_pPage->OnBtnSplit4Click();
    Drop(0, 1, 400, 20);
    {
        // The refusal lasts for this block and is lifted at its end, before the later steps use
        // the database. Checking that it is installed matters, because otherwise the save would
        // simply succeed.
        VanticTest::CTableRefusal refusal("TInfo_DecoderOutputRegion", {"INSERT"});
        ASSERT_TRUE(refusal.IsInstalled());
        EXPECT_FALSE(Save());
    }
    EXPECT_EQ(m_pPage->GetPageMode(), TvwallView::ModeEdit);
    ASSERT_FALSE(m_messages.isEmpty());
    EXPECT_TRUE(m_messages.last().startsWith("Dynamic decode configuration save failed! "))
        << m_messages.last().toStdString();
    EXPECT_EQ(Joined(0, 0, 4), programmed);
    // The output is back to the single window of the first save instead of the four-way split, and
    // the second output has width 0 again because it was never on a saved wall.
    EXPECT_EQ(m_decoders[0]->GetOutput(0)->GetDecOutputInfo()->DivideType, 1);
    EXPECT_EQ(m_decoders[0]->GetOutput(1)->GetDecOutputInfo()->Width, 0);
    // The first save logged one row of this type, so a count of 1 means that the refused save
    // added none.
    int saves = 0;
    for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows())
        saves += row.LogType == 1700 ? 1 : 0;
    EXPECT_EQ(saves, 1);
    CLocalLogMgr::GetInstance()->Stop();

    OpenPage();
    ASSERT_EQ(Wall().size(), 1u);
    EXPECT_EQ(Wall()[0]->GetWindowCount(), 1);
}
