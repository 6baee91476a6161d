/*
 * Checks three small live-view widgets, the split chooser, the cycle options pop-up and the start
 * button, on their own, with no login or simulated site. Each test builds its widget on the stack,
 * drives it through setters, clicks or sent events and reads the result back from its state, its
 * child widgets or a signal spy. No widget is shared, so the tests can run in any order.
 */
#include "ui/MainView/CyclePreviewParams.h"
#include "ui/MainView/MainviewStartButton.h"
#include "ui/MainView/SelectCutNum.h"
#include "ui/PlayWndLayout/PlayWndLayout.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>

TEST(MainViewPopupsTest, SplitPickerOffersTheSplitsThatFit)
{
    CSelectCutNum picker;
    struct Case { int windows; int lastShownType; int firstHiddenType; };
    // The pairs are spot checks and not a cut by type number: at 16 windows type 8 shows and 12 is
    // hidden, yet type 9 with its ten windows still shows.
    for (const Case c : {Case{32, 16, 17}, Case{16, 8, 12}}) {
        picker.SetAvailableWndCount(c.windows);
        EXPECT_FALSE(picker.GetButton(c.lastShownType)->isHidden()) << c.windows;
        EXPECT_TRUE(picker.GetButton(c.firstHiddenType)->isHidden()) << c.windows;
    }
    // Relies on the limit of 16 that the last case above left in the picker.
    for (int type = 1; type <= 17; ++type) {
        QToolButton* button = picker.GetButton(type);
        ASSERT_NE(button, nullptr) << type;
        EXPECT_EQ(button->isHidden(), CPlayWndLayout::GetWindowCount(type) > 16) << type;
        EXPECT_FALSE(button->icon().pixmap(40, 32).isNull()) << type;
    }
    // One past the last type gives null, so callers can probe a type number.
    EXPECT_EQ(picker.GetButton(18), nullptr);

    // The two "10" buttons: 4x4-10 in row 0, 5x5-10 in row 1.
    auto* grid = qobject_cast<QGridLayout*>(picker.layout());
    ASSERT_NE(grid, nullptr);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(picker.GetButton(6)), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(0, 5));
    grid->getItemPosition(grid->indexOf(picker.GetButton(9)), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(1, 0));
    EXPECT_EQ(picker.GetButton(6)->text(), "10");

    QSignalSpy clicked(&picker, &CSelectCutNum::SignalClickedBtn);
    picker.SetAvailableWndCount(64);
    picker.GetButton(9)->click();
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.front().front().toInt(), 9);
    // A button the picker does not own must emit nothing, so the count stays at 1.
    QToolButton stranger;
    picker.ClickedBtn(&stranger);
    EXPECT_EQ(clicked.size(), 1);
}

TEST(MainViewPopupsTest, CycleParametersDwellSteps)
{
    CCyclePreviewParams params;
    EXPECT_TRUE(params.IsMoreWindowsCycle());
    EXPECT_EQ(params.GetDwellTime(), 20u);
    // A set value falls back to the nearest lower step of 20, 40, 60, 180 and 300: 179 gives step
    // 2 and reads 60. Values below 20 are raised to it, so 0 reads 20.
    struct Case { unsigned int set; int step; unsigned int read; };
    const Case cases[] = {{0, 0, 20},    {39, 0, 20},   {40, 1, 40},   {59, 1, 40},
                          {100, 2, 60},  {179, 2, 60},  {180, 3, 180}, {299, 3, 180},
                          {300, 4, 300}, {4000, 4, 300}};
    for (const Case& c : cases) {
        params.SetDwellTime(c.set);
        EXPECT_EQ(params.GetDwellStep(), c.step) << c.set;
        EXPECT_EQ(params.GetDwellTime(), c.read) << c.set;
    }
    params.SetMoreWindowsCycle(false);
    EXPECT_FALSE(params.IsMoreWindowsCycle());
    // The lock does not stop code from changing the option.
    params.SetEnabled(false);
    params.SetMoreWindowsCycle(true);
    EXPECT_TRUE(params.IsMoreWindowsCycle());
}

TEST(MainViewPopupsTest, TheLockedNoteShowsOnlyWhileTheOptionsAreLocked)
{
    CCyclePreviewParams params;
    const QLabel* pNote = params.findChild<QLabel*>("label_7");
    ASSERT_NE(pNote, nullptr);
    EXPECT_EQ(pNote->text(), "Cannot config when previewing.");
    // The pop-up is never shown here, so isVisible() would be false in either state; isVisibleTo()
    // asks whether the note would show along with its parent.
    EXPECT_FALSE(pNote->isVisibleTo(&params));
    params.SetEnabled(false);
    EXPECT_TRUE(pNote->isVisibleTo(&params));
    params.SetEnabled(true);
    EXPECT_FALSE(pNote->isVisibleTo(&params));
}

TEST(MainViewPopupsTest, StartButtonStates)
{
    CMainviewStartButton button;
    EXPECT_EQ(button.GetState(), 0);
    EXPECT_EQ(button.toolTip(), "Start Playing");
    EXPECT_FALSE(button.icon().pixmap(16, 16).isNull());
    button.SetState(1);
    EXPECT_EQ(button.toolTip(), "Stop Playing");
    const qint64 stopIcon = button.icon().cacheKey();
    // State 2 is ignored: state and tip stay those of 1, and the equal cache key shows that the
    // icon was not replaced either.
    button.SetState(2);
    EXPECT_EQ(button.GetState(), 1);
    EXPECT_EQ(button.toolTip(), "Stop Playing");
    EXPECT_EQ(button.icon().cacheKey(), stopIcon);
}

TEST(MainViewPopupsTest, PopupClosesWhenActivationGoesElsewhere)
{
    QWidget window;
    window.resize(400, 300);
    auto* opener = new QToolButton(&window);
    opener->setGeometry(10, 10, 40, 30);
    window.show();
    // Declared after the window so that it is destroyed first; the other way round, the window
    // would delete this stack object as a descendant.
    CCyclePreviewParams popup(opener);
    QSignalSpy closed(&popup, &CCyclePreviewParams::SignalPopupClosed);
    popup.show();

    // On the opening button: its own click toggles the pop-up.
    QCursor::setPos(opener->mapToGlobal(QPoint(5, 5)));
    QEvent onButton(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&popup, &onButton);
    EXPECT_TRUE(popup.isVisible());

    // Inside the 400x300 window but clear of the button, which ends near (50, 40).
    QCursor::setPos(window.mapToGlobal(QPoint(300, 250)));
    QEvent elsewhere(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&popup, &elsewhere);
    EXPECT_FALSE(popup.isVisible());
    // One signal for both events: the first, over the button, sent none.
    EXPECT_EQ(closed.size(), 1);
}
