// Base dialog keys and buttons, message boxes, busy and progress dialogs.
#include "ui/Public/BaseDialog.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/ChaseDialogThread.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Progress.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/TitleWidget.h"
#include "ui/Public/WarningDlg.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QProgressBar>
#include <QMovie>
#include <QLabel>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Runs action on the modal dialog once it is up.
void WhenModal(const std::function<void(QWidget*)>& action)
{
    // The zero timer fires only once an event loop turns, so call this before the blocking exec or
    // message box call. The action then runs inside that dialog's own nested loop, after waiting
    // up to 3000 ms for a modal window to appear.
    QTimer::singleShot(0, [action]() {
        VanticTest::WaitUntil([]() { return QApplication::activeModalWidget() != nullptr; }, 3000);
        action(QApplication::activeModalWidget());
    });
}

} // namespace

TEST(BaseDialog, EscapeIsIgnoredAndReturnClicksConfirm)
{
    CBaseDialog dialog(nullptr, false, false, false, false, true);
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    // QDialog's own handling would reject on Escape, so both the visibility and the finished
    // signal are checked: a dialog that closed and came back would still be caught by the count.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(finished.count(), 0);
    // The bottom bar is hidden; Return still clicks the hidden Confirm.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(BaseDialog, OpensCentredOnItsParentsWindowAndWhereTheCodePutIt)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    // The offset from the screen's corner keeps the window's centre away from the screen's centre,
    // so centring on the wrong one of the two would show.
    window.setGeometry(screen.x() + 40, screen.y() + 30, 600, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Owned by the window through its Qt parent, so it needs no delete.
    auto* pInside = new QWidget(&window);
    pInside->setGeometry(10, 10, 50, 50);

    // A dialog of a widget deep in the window centres on the window.
    CBaseDialog child(pInside, true, true, true, false, true);
    child.resize(300, 200);
    child.show();
    EXPECT_EQ(child.frameGeometry().center(), window.frameGeometry().center());

    // Without a parent: the screen's centre.
    CBaseDialog lone(nullptr, true, true, true, false, true);
    lone.resize(300, 200);
    lone.show();
    EXPECT_EQ(lone.frameGeometry().center(), screen.center());

    // A place the code chose stays.
    CBaseDialog placed(&window, true, true, true, false, true);
    // The move comes before the first show; showing must not centre a dialog that already has a
    // position.
    placed.resize(300, 200);
    placed.move(screen.x() + 5, screen.y() + 6);
    placed.show();
    EXPECT_EQ(placed.pos(), QPoint(screen.x() + 5, screen.y() + 6));
}

TEST(BaseDialog, ACentredDialogStaysWholeOnTheScreen)
{
    const QRect screen(0, 0, 800, 600);
    // With no parent the position is half the free space: (800 - 200) / 2 = 300 and (600 - 100) /
    // 2 = 250.
    EXPECT_EQ(CBaseDialog::CentredPosition(QSize(200, 100), nullptr, screen), QPoint(300, 250));
    QWidget farRight;
    farRight.setGeometry(700, 500, 300, 300);
    farRight.show();
    // The parent's centre lies near (850, 650), which would put the dialog's corner near (750,
    // 600). It is pulled back to the last place where it still fits: 800 - 200 = 600 and 600 - 100
    // = 500.
    EXPECT_EQ(CBaseDialog::CentredPosition(QSize(200, 100), &farRight, screen), QPoint(600, 500));
}

TEST(BaseDialog, ConfirmOnlySignalsWhenAskedAndDisabledConfirmIgnoresEnter)
{
    CBaseDialog dialog(nullptr, true, true, true, false, true);
    dialog.show();
    // With accepting turned off, Confirm emits its signal but leaves the dialog open, which is
    // what lets the second key press below reach it.
    dialog.SetConfirmAccepts(false);
    QSignalSpy okSpy(&dialog, &CBaseDialog::ClickedOKBtnSig);
    QTest::keyClick(&dialog, Qt::Key_Enter);
    EXPECT_EQ(okSpy.count(), 1);
    EXPECT_TRUE(dialog.isVisible());
    dialog.SetOkBtnEnable(false);
    QTest::keyClick(&dialog, Qt::Key_Return);
    // The spy counts from its creation, so an unchanged 1 means the disabled button added nothing.
    EXPECT_EQ(okSpy.count(), 1);
}

TEST(BaseDialog, DefaultsTextsAndCloseButton)
{
    CBaseDialog yesNo(nullptr, true, true, true, false, false);
    EXPECT_EQ(yesNo.ConfirmButton()->text(), "Yes");
    EXPECT_EQ(yesNo.CancelButton()->text(), "No");
    CBaseDialog plain(nullptr, true, true, true, false, true);
    EXPECT_EQ(plain.ConfirmButton()->text(), "Confirm");
    EXPECT_EQ(plain.CancelButton()->text(), "Cancel");
    // isVisible() is true for a child only when its window is shown too, so the dialog has to be
    // up before the close button's state means anything.
    plain.show();
    EXPECT_FALSE(plain.CloseButton()->isVisible());
    plain.ShowCloseBtn(true);
    EXPECT_TRUE(plain.CloseButton()->isVisible());
    // The object name follows the bottom bar: it ends in 2 with the bar and in 1 without it. Code
    // or styles that look the dialog up by name must allow for both.
    EXPECT_EQ(plain.objectName(), "CBaseDialogClass2");
    plain.ShowBottomBar(false);
    EXPECT_EQ(plain.objectName(), "CBaseDialogClass1");
    // A null widget is turned down with false.
    EXPECT_FALSE(plain.AddContentWidget(nullptr));
}

// The window system lists a dialog under its caption, and never as the form's "Dialog".
TEST(BaseDialog, TheWindowIsListedUnderItsCaption)
{
    CBaseDialog dialog(nullptr, true, true, true, false, true);
    dialog.show();
    // The caption before any SetTitle call.
    EXPECT_EQ(dialog.windowTitle(), "Vantic");
    dialog.SetTitle("Add Decoder");
    EXPECT_EQ(dialog.windowTitle(), "Add Decoder");
    EXPECT_EQ(dialog.GetTitle(), "Add Decoder");
}

TEST(BaseDialog, DragStartsOnlyInTheTopStrip)
{
    CBaseDialog dialog(nullptr, true, true, true, false, true);
    dialog.move(100, 100);
    dialog.show();
    const QPoint start = dialog.pos();
    // Below the strip: moving does nothing.
    QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(50, 33));
    // Built by hand so that the event carries the left button as held down and a global position
    // that matches the local one.
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 60), dialog.mapToGlobal(QPointF(80, 60)),
                     Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&dialog, &move);
    QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(80, 60));
    EXPECT_EQ(dialog.pos(), start);
    // At y = 32 the drag starts.
    QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(50, 32));
    QMouseEvent drag(QEvent::MouseMove, QPointF(60, 40), dialog.mapToGlobal(QPointF(60, 40)),
                     Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&dialog, &drag);
    // The dialog moves by the distance from press to pointer: (60, 40) - (50, 32) = (10, 8).
    EXPECT_EQ(dialog.pos(), start + QPoint(10, 8));
}

TEST(TitleWidget, CentredCaptionThatFitsUsesTheFullRectangle)
{
    CTitleWidget title;
    title.resize(300, 30);
    title.SetMargins(10, 0, 22, 0);
    title.SetTitle("Short");
    // grab() paints the widget into a pixmap at once, so the last drawn text and rectangle are
    // filled in without showing the widget.
    title.grab();
    EXPECT_EQ(title.LastDrawnText(), "Short");
    // The margins of 10 and 22 are left out here: a centred caption that fits is centred on the
    // whole widget, not on the space between the margins.
    EXPECT_EQ(title.LastDrawnRect(), title.contentsRect());

    title.SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title.SetTitle(QString(200, 'W'));
    title.grab();
    // The margins leave 300 - 10 - 22 = 268 pixels, too few for 200 letters W, so the text is cut
    // and ends in the ellipsis character U+2026.
    EXPECT_TRUE(title.LastDrawnText().endsWith(QChar(0x2026)));
    EXPECT_EQ(title.LastDrawnRect(), title.contentsRect().marginsRemoved(QMargins(10, 0, 22, 0)));
}

TEST(MessageBox, ResultsOfMessagesAndQuestions)
{
    // Queued first because ShowMessageBox blocks until its box is closed.
    WhenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(ShowMessageBox("Vantic", "Saved.", nullptr, false), 1);

    // A question closed with the title close button is a no; Escape leaves it open.
    WhenModal([](QWidget* box) {
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(box->isVisible());
        auto* dialog = qobject_cast<CBaseDialog*>(box);
        dialog->CloseButton()->click();
    });
    EXPECT_EQ(ShowQuestionBox("Vantic", "Delete?", nullptr), 0);

    WhenModal([](QWidget* box) { qobject_cast<CBaseDialog*>(box)->ConfirmButton()->click(); });
    EXPECT_EQ(ShowQuestionBox("Vantic", "Delete?", nullptr), 1);
}

TEST(MessageBox, AutoCloseReturnsZeroAfterThreeSeconds)
{
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(ShowMessageBox("Vantic", "Gone soon.", nullptr, true), 0);
    // The bound sits 100 ms under three seconds because Qt's default coarse timers may fire a
    // little early.
    EXPECT_GE(timer.elapsed(), 2900);
}

TEST(MessageBox, DialogSizesToItsTextWithoutWrapping)
{
    CWarningDlg shortDialog;
    shortDialog.SetText("OK");
    shortDialog.show();
    EXPECT_EQ(shortDialog.size(), QSize(302, 227));

    CWarningDlg longDialog;
    const QString line(120, 'x');
    longDialog.SetText(line);
    longDialog.show();
    EXPECT_GT(longDialog.width(), 302);
    // Being wider than the whole line in the dialog's font shows that the text fits without a
    // break.
    EXPECT_GT(longDialog.width(), QFontMetrics(longDialog.font()).horizontalAdvance(line));

    // Centred at its own size, not at the size it had before it knew its text.
    CWarningDlg wideDialog;
    wideDialog.SetText(QString(40, 'x'));
    wideDialog.show();
    const QRect screen = wideDialog.screen()->availableGeometry();
    // If the width were still 302, a position worked out from the old size would pass the centre
    // check as well, so the dialog must have grown, yet still fit on the screen.
    ASSERT_GT(wideDialog.width(), 302);
    ASSERT_LT(wideDialog.width(), screen.width());
    EXPECT_EQ(wideDialog.frameGeometry().center(), screen.center());
}

TEST(MessageBox, NamesAreShownAsPlainText)
{
    CWarningDlg dialog;
    dialog.SetText("<b>Camera 1</b>");
    auto* label = dialog.findChild<QLabel*>("m_pInfoLabel");
    ASSERT_NE(label, nullptr);
    // QLabel's default format guesses at rich text and would draw this name in bold without its
    // tags.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST(ChaseDialog, RequestsBeforeExecAreHonoured)
{
    struct Case
    {
        std::function<void(ChaseDialog&)> request;
        int result;
        int cancels;
    };
    const Case cases[] = {
        {[](ChaseDialog& d) { d.SetStopChase(); }, 1, 0},
        {[](ChaseDialog& d) { d.OnSlotRejectChase(); }, 0, 1},
        {[](ChaseDialog& d) { d.OnImmediatelyStopChase(); }, 1, 0},
        // Two requests between ticks: the last one counts.
        {[](ChaseDialog& d) {
             d.SetStopChase();
             d.OnSlotRejectChase();
         },
         0, 1},
    };
    for (const Case& c : cases) {
        ChaseDialog dialog(nullptr, ":/images/Loading.gif", "Please wait...", false);
        QSignalSpy cancel(&dialog, &ChaseDialog::SignalCancel);
        // No event loop runs yet, so the request has to be remembered and take effect once exec()
        // starts.
        c.request(dialog);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(dialog.exec(), c.result);
        EXPECT_LT(timer.elapsed(), 1500);
        // Only a reject emits the cancel signal. In the last case the reject replaces the stop,
        // giving result 0 with one signal.
        EXPECT_EQ(cancel.count(), c.cancels);
    }
}

TEST(ChaseDialog, WithoutCancelThereIsNoBottomBarAndTheMovieRuns)
{
    ChaseDialog dialog(nullptr, ":/images/Loading.gif", "Adding...", false);
    dialog.show();
    EXPECT_FALSE(dialog.BottomFrame()->isVisible());
    EXPECT_FALSE(dialog.CloseButton()->isVisible());
    EXPECT_EQ(dialog.size(), QSize(280, 190));
    EXPECT_TRUE(dialog.Movie()->isValid());
    EXPECT_EQ(dialog.GetTitle(), "Adding...");
}

TEST(ChaseDialog, CancelRejectsAndSignalsOnce)
{
    ChaseDialog dialog(nullptr, ":/images/Loading.gif", "Processing...", true);
    QSignalSpy cancel(&dialog, &ChaseDialog::SignalCancel);
    WhenModal([](QWidget* box) { qobject_cast<CBaseDialog*>(box)->CancelButton()->click(); });
    EXPECT_EQ(dialog.exec(), 0);
    EXPECT_EQ(cancel.count(), 1);
}

TEST(ChaseDialogThread, BlockingWorkRunsOffTheGuiThread)
{
    ChaseDialogThread busy(nullptr, ":/images/Loading.gif", "Writing...", false);
    // Starts as true so that work that never ran fails the check below. It is atomic because the
    // worker writes it and this thread reads it.
    std::atomic<bool> onGuiThread{true};
    QThread* gui = QThread::currentThread();
    const int result = busy.RunWork([&]() {
        onGuiThread = QThread::currentThread() == gui;
        QThread::msleep(50);
    });
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(onGuiThread.load());
}

// Runs the given function as the whole body of the thread. run() is overridden without calling
// exec(), so the thread has no event loop and finishes as soon as the function returns.
class CJobThread : public QThread
{
public:
    explicit CJobThread(std::function<void()> job) : m_job(std::move(job)) {}

protected:
    void run() override { m_job(); }

private:
    std::function<void()> m_job;
};

TEST(ChaseDialog, BusyDialogStaysUntilTheThreadEnds)
{
    for (const bool slow : {false, true}) {
        SCOPED_TRACE(slow ? "slow job" : "very fast job");
        // Declared before the thread, as are the flags the job uses, so that they are destroyed
        // after it.
        QSemaphore go;
        std::atomic<bool> done{false};
        // The fast job ends before the window is up; the slow one waits until it is.
        CJobThread thread([&] {
            if (slow)
                go.acquire();
            done = true;
        });
        QString shownTitle;
        if (slow) {
            WhenModal([&](QWidget* box) {
                if (auto* busy = qobject_cast<ChaseDialog*>(box))
                    shownTitle = busy->GetTitle();
                // Released whatever kind of window came up, since the job would otherwise wait for
                // good. A wrong window leaves the title empty and fails the title check at the end
                // instead.
                go.release();
            });
        }
        // A lost end would leave the window up for good: end the run with a clear word.
        QTimer watchdog;
        // The timer fires in the busy dialog's own event loop, while the call below is still
        // blocking. A failed expectation could not get out of that call, hence the abort.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            std::fprintf(stderr, "The busy window was never finished.\n");
            std::abort();
        });
        watchdog.start(20000);

        // The thread is not started by the test: the call starts it, and on return the job must be
        // done and the thread finished.
        RunThreadWithBusyDialog(thread, "Database is being upgraded.");
        watchdog.stop();
        EXPECT_TRUE(done.load());
        EXPECT_TRUE(thread.isFinished());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        if (slow)
            EXPECT_EQ(shownTitle, "Database is being upgraded.");
    }
}

TEST(Progress, PercentFromReports)
{
    CProgress progress;
    progress.OnProgressChanged(3, 7);
    // 3 of 7 is 42.86 percent, and the fraction is dropped, not rounded.
    EXPECT_EQ(progress.Percent(), 42);
    // A total of zero gives no percentage, so the report is ignored and the last value stays.
    progress.OnProgressChanged(5, 0);
    EXPECT_EQ(progress.Percent(), 42);
    QSignalSpy accepted(&progress, &QDialog::accepted);
    // 120 of 100 is capped at a full bar. The signal is counted with no event loop turn in
    // between, so the dialog accepts within this call.
    progress.OnProgressChanged(ProgressInfo{120, 100});
    EXPECT_EQ(progress.ProgressBar()->value(), 100);
    EXPECT_EQ(accepted.count(), 1);
    // A full bar is accepted once, not again on every tick.
    QTest::qWait(350);
    EXPECT_EQ(accepted.count(), 1);
}

TEST(Progress, CancelSignalsOnceAndRejects)
{
    CProgress progress;
    QSignalSpy cancel(&progress, &CProgress::SignalCancel);
    WhenModal([](QWidget* box) { qobject_cast<CBaseDialog*>(box)->CancelButton()->click(); });
    EXPECT_EQ(progress.exec(), QDialog::Rejected);
    EXPECT_EQ(cancel.count(), 1);
}
