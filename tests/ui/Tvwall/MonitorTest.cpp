/*
 * Checks a monitor widget on a wall together with the MonitorInfo record it carries. The fixture
 * shows a 2500 by 1600 wall and Make puts monitors on it; tests then resize, split, select or
 * click, and compare the widget, its record and the signals it emits. Widget and record have to
 * agree on rectangle, window count and roles, though a dropped highlight leaves the record's
 * selection alone. Some tests need no widget and work on MonitorInfo alone. The drawing tests load
 * the client's stylesheet before they make the monitor.
 */
#include "support/AppStyleSheet.h"
#include "ui/Public/PushButton.h"
#include "ui/Tvwall/AreaLabel.h"
#include "ui/Tvwall/Monitor.h"
#include "ui/Tvwall/MonitorSubArea.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

using Vantic::MonitorInfo;

namespace {

std::unique_ptr<MonitorInfo> MakeInfo(int monitorNo, const QRect& rect, int windowCount)
{
    auto info = std::make_unique<MonitorInfo>();
    info->SetMonitorNo(monitorNo);
    info->SetDecoderIndex(0);
    info->SetRect(MonitorRect(rect.x(), rect.y(), rect.width(), rect.height()));
    info->SetWindowCount(windowCount);
    info->SetName("Decoder_VGA1");
    return info;
}

// The wall is shown in SetUp because a child widget counts as visible only while its ancestors are
// shown, and several tests ask isVisible().
struct MonitorFixture : ::testing::Test
{
    QWidget wall;
    void SetUp() override
    {
        wall.resize(2500, 1600);
        wall.show();
    }
    // The wall is the Qt parent and deletes the monitor with itself, so a test need not free it.
    // The monitor takes over the record; tests reach it afterwards through GetMonitorInfo(). The
    // default number 101 is what the signal checks expect as first argument.
    Monitor* Make(const QRect& rect, int windowCount, int monitorNo = 101)
    {
        auto* monitor = new Monitor(MakeInfo(monitorNo, rect, windowCount), &wall);
        monitor->show();
        return monitor;
    }
};

} // namespace

TEST_F(MonitorFixture, ARectangleBelowTheMinimumBecomesASquareWithOneWindow)
{
    // A height of 100 is below the minimum of 230, and the whole rectangle gives way: the width of
    // 300 is not kept either, and the four windows asked for become one. The record must store the
    // corrected values, not those it came with.
    Monitor* monitor = Make(QRect(100, 80, 300, 100), 4);
    EXPECT_EQ(monitor->geometry(), QRect(100, 80, 230, 230));
    const MonitorRect stored = monitor->GetMonitorInfo()->GetRect();
    EXPECT_EQ(QRect(stored.GetX(), stored.GetY(), stored.GetWidth(), stored.GetHeight()),
              QRect(100, 80, 230, 230));
    EXPECT_EQ(monitor->GetMonitorInfo()->GetWindowCount(), 1);
    EXPECT_EQ(monitor->GetName(), QStringLiteral("Decoder_VGA1"));
}

TEST_F(MonitorFixture, ResplittingHidesAndResetsTheWindowsBeyondTheCountAndSelectsTheFirst)
{
    Monitor* monitor = Make(QRect(0, 0, 400, 400), 16);
    wall.show();
    // Window 9 gets a state other than 1 and lies beyond the new count of four, so the loop below
    // can tell a reset from a window that was never touched.
    monitor->SetWindowState(9, 2);
    monitor->SelectWindow(5);
    // The spy starts after window 5 is selected, so it counts just what the new split emits.
    QSignalSpy clicks(monitor, &Monitor::MonitorAreaClick);

    monitor->SetWindowCount(4);
    EXPECT_EQ(monitor->GetMonitorInfo()->GetWindowCount(), 4);
    for (int window = 0; window < 16; ++window) {
        EXPECT_EQ(monitor->GetWindow(window)->isVisible(), window < 4) << window;
        if (window >= 4)
            EXPECT_EQ(monitor->GetWindow(window)->GetState(), 1) << window;
    }
    // The split moves the selection from window 5 to window 0 and announces it once, with the
    // monitor number and the window.
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 101);
    EXPECT_EQ(clicks.at(0).at(1).toInt(), 0);

    // Setting the count it already has is no change and must not announce a selection again.
    monitor->SetWindowCount(4);
    EXPECT_EQ(clicks.count(), 1);
}

// A monitor opened with four windows gets the rest when its split grows: each one laid out in
// its own cell, found under the pointer and answering a click, also one reached while hidden.
TEST_F(MonitorFixture, GrowingTheSplitLaysOutAndWiresEveryWindow)
{
    Monitor* monitor = Make(QRect(0, 0, 400, 400), 4);
    // Index 12 lies beyond the current count but within the sixteen possible windows, so it gives
    // a hidden window; index 16 is out of range and gives null.
    MonitorSubArea* early = monitor->GetWindow(12);
    ASSERT_NE(early, nullptr);
    EXPECT_FALSE(early->isVisible());
    EXPECT_EQ(monitor->GetWindow(16), nullptr);

    monitor->SetWindowCount(16);
    QCoreApplication::processEvents(); // the new grid lays out
    // Windows stacked on one spot would share a corner, and the set would end up smaller than 16.
    QSet<QPair<int, int>> corners;
    for (int window = 0; window < 16; ++window) {
        MonitorSubArea* area = monitor->GetWindow(window);
        ASSERT_TRUE(area->isVisible()) << window;
        corners.insert({area->x(), area->y()});
        const QPoint centre =
            area->mapTo(monitor, QPoint(area->width() / 2, area->height() / 2));
        EXPECT_EQ(monitor->WindowAt(centre, true), window);
    }
    EXPECT_EQ(corners.size(), 16);

    QSignalSpy clicks(monitor, &Monitor::MonitorAreaClick);
    // The pointer was taken before the split grew, so this also shows that growing keeps the
    // window object instead of replacing it.
    QTest::mouseClick(early, Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(1).toInt(), 12);
    EXPECT_EQ(monitor->GetSelectedWindow(), 12);
}

TEST_F(MonitorFixture, CurrentStateSelectsTheFirstWindowAndSelectedStateOnlyDropsTheHighlight)
{
    Monitor* monitor = Make(QRect(0, 0, 300, 300), 4);
    QSignalSpy clicks(monitor, &Monitor::MonitorAreaClick);
    monitor->SetState(Monitor::StateCurrent);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_TRUE(monitor->GetWindow(0)->IsHighlighted());

    // The widget forgets its selected window (-1), while the record goes on holding window 0. Code
    // that needs the last selection has to read the record.
    monitor->SetState(Monitor::StateSelected);
    EXPECT_FALSE(monitor->GetWindow(0)->IsHighlighted());
    EXPECT_EQ(monitor->GetSelectedWindow(), -1);
    EXPECT_EQ(monitor->GetMonitorInfo()->GetSelectedWindow(), 0);

    // Clicking the window that is already selected says nothing.
    monitor->SelectWindow(2);
    // Dropping what SelectWindow(2) may have emitted leaves the two direct calls below to be
    // counted. The first names the window already selected, the second an index one past the last.
    clicks.clear();
    monitor->OnSubAreaClick(2);
    monitor->OnSubAreaClick(16);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(MonitorFixture, HitZonesFollowTheNameBarCornersAndEdges)
{
    Monitor* monitor = Make(QRect(0, 0, 300, 240), 1);
    wall.show();
    const int w = 300;
    const int h = 240;
    struct Case
    {
        QPoint pos;
        int zone;
    };
    // The widget is 300 by 240, so the last pixel is (299, 239). Along the bottom the outermost
    // row belongs to the edge and the corners, and the name bar begins further in: (150, 239) is
    // the bottom edge, (150, 230) the bar.
    const Case cases[] = {
        {{w / 2, h - 10}, Monitor::ZoneNameBar},
        {{5, h - 10}, Monitor::ZoneNameBar}, // the bar wins over the lower corner ring
        {{1, h - 1}, Monitor::ZoneBottomLeft},
        {{w - 1, 1}, Monitor::ZoneTopRight},
        {{1, 1}, Monitor::ZoneTopLeft},
        {{w - 1, h - 1}, Monitor::ZoneBottomRight},
        {{w / 2, 0}, Monitor::ZoneTop},
        {{w / 2, h - 1}, Monitor::ZoneBottom},
        {{0, h / 2}, Monitor::ZoneLeft},
        {{w - 1, h / 2}, Monitor::ZoneRight},
        {{w / 2, h / 2}, Monitor::ZoneNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(monitor->HitTestLocal(c.pos), c.zone) << c.pos.x() << "," << c.pos.y();
    // The close button must not answer as part of the name bar.
    const QPoint onClose = monitor->GetCloseButton()->geometry().center();
    EXPECT_NE(monitor->HitTestLocal(onClose), Monitor::ZoneNameBar);
}

TEST_F(MonitorFixture, ResizeDeltasKeepTheSizeLimitsAndTheWall)
{
    struct Case
    {
        QRect geometry;
        QPoint delta;
        int zone;
        QPoint expected;
    };
    // Sizes stay between 230 and 460: 300 plus 200 is cut to a delta of 160, and 300 less 100 to a
    // delta of -70. A left edge at x 10 can move by -10 at most before it meets the wall's edge. A
    // zone takes just the axis it moves, so the top edge drops the horizontal -100.
    const Case cases[] = {
        {QRect(100, 100, 300, 300), {200, 0}, Monitor::ZoneRight, {160, 0}},
        {QRect(2151, 100, 300, 300), {100, 0}, Monitor::ZoneRight, {50, 0}},
        {QRect(10, 100, 300, 300), {-50, 0}, Monitor::ZoneLeft, {-10, 0}},
        {QRect(100, 100, 300, 300), {-100, -20}, Monitor::ZoneTop, {0, -20}},
        {QRect(100, 100, 300, 300), {0, 200}, Monitor::ZoneBottom, {0, 160}},
        {QRect(100, 1250, 300, 300), {0, 100}, Monitor::ZoneBottom, {0, 51}},
        {QRect(100, 100, 300, 300), {-100, 0}, Monitor::ZoneRight, {-70, 0}},
    };
    for (const Case& c : cases) {
        Monitor* monitor = Make(c.geometry, 1);
        EXPECT_EQ(monitor->ClampResizeDelta(c.delta, c.zone), c.expected)
            << c.geometry.x() << " zone " << c.zone;
        // Deleted at once, so that the monitors of earlier cases do not pile up on the wall.
        delete monitor;
    }
}

TEST_F(MonitorFixture, ResizingMovesTheZonesEdgeAndRecordsTheRectangle)
{
    Monitor* monitor = Make(QRect(100, 100, 300, 300), 1);
    // Dragging the top left corner keeps the opposite one in place: x goes from 100 to 80 and the
    // width from 300 to 320, so the right side still ends at 400.
    monitor->ResizeBy(QPoint(-20, -30), Monitor::ZoneTopLeft);
    EXPECT_EQ(monitor->geometry(), QRect(80, 70, 320, 330));
    const MonitorRect stored = monitor->GetMonitorInfo()->GetRect();
    EXPECT_EQ(QRect(stored.GetX(), stored.GetY(), stored.GetWidth(), stored.GetHeight()),
              QRect(80, 70, 320, 330));
    // A plain move has to reach the record as well, and must leave the stored size alone.
    monitor->move(200, 210);
    EXPECT_EQ(monitor->GetMonitorInfo()->GetRect().GetX(), 200);
    EXPECT_EQ(monitor->GetMonitorInfo()->GetRect().GetWidth(), 320);
}

TEST(MonitorMenu, EntriesFollowTheWindowsDecodingCycleAndSound)
{
    MonitorInfo idle;
    idle.SetWindowCount(4);
    // Both other records start as copies of the idle one, so the entries differ just by the calls
    // made on them. Decoding swaps entry 0 for entry 1, a running cycle brings entry 3, and the
    // sound takes entry 5 when it is on and entry 4 when it is off.
    MonitorInfo single(idle);
    single.SetWindowDecodeState(1, 0);
    MonitorInfo cycling(idle);
    cycling.SetWindowDecodeState(1, 0);
    cycling.SetCycleWindow(1, true);
    cycling.SetWindowLoopState(1, 0);
    cycling.SetSoundWindow(1, true);
    using Entries = std::array<bool, 6>;
    EXPECT_EQ(Monitor::MenuEntriesFor(idle, 1), (Entries{true, false, false, false, false, false}));
    EXPECT_EQ(Monitor::MenuEntriesFor(single, 1),
              (Entries{false, true, false, false, true, false}));
    EXPECT_EQ(Monitor::MenuEntriesFor(cycling, 1),
              (Entries{false, true, false, true, false, true}));
}

TEST_F(MonitorFixture, WindowsStartUnavailableAndShowTheirMarks)
{
    Monitor* monitor = Make(QRect(0, 0, 300, 300), 4);
    EXPECT_FALSE(monitor->GetWindow(0)->GetLabel()->IsAreaEnabled());
    monitor->SetWindowEnabled(0, true);
    // Index 16 is out of range and has to be ignored.
    monitor->SetWindowEnabled(16, true);
    EXPECT_TRUE(monitor->GetWindow(0)->GetLabel()->IsAreaEnabled());
    EXPECT_TRUE(monitor->GetWindow(0)->isEnabled());

    // State 2 makes the window the alarm window in both the record and its label; going on to
    // state 3 must clear the alarm mark.
    monitor->SetWindowState(1, 2);
    EXPECT_EQ(monitor->GetMonitorInfo()->GetWindowRole(1), 2);
    EXPECT_TRUE(monitor->GetWindow(1)->GetLabel()->IsAlarm());
    monitor->SetWindowState(1, 3);
    EXPECT_FALSE(monitor->GetWindow(1)->GetLabel()->IsAlarm());
}

TEST_F(MonitorFixture, EditModeShowsTheCloseButtonAndOperationModeHidesIt)
{
    Monitor* monitor = Make(QRect(0, 0, 300, 300), 1);
    wall.show();
    EXPECT_TRUE(monitor->GetCloseButton()->isVisible());
    monitor->SetEditMode(false);
    EXPECT_FALSE(monitor->GetCloseButton()->isVisible());
    QSignalSpy closes(monitor, &Monitor::CloseMonitor);
    // The button is hidden by now, so its slot is called directly. The signal carries the monitor
    // number, by which a receiver can tell the monitors apart.
    monitor->OnBtnExitClick();
    ASSERT_EQ(closes.count(), 1);
    EXPECT_EQ(closes.at(0).at(0).toInt(), 101);
}

TEST(MonitorRecord, AssignmentCopiesTheCountedWindowsAndResetsTheOthers)
{
    MonitorInfo source;
    source.SetMonitorNo(203);
    source.SetWindowCount(1);
    source.SetWindowRole(0, 2);
    source.SetSelectedWindow(0);
    MonitorInfo target;
    target.SetWindowCount(4);
    target.SetWindowRole(3, 3);
    // The source counts one window, so role 2 of window 0 comes across. The selection is not
    // copied and ends at -1. The role 3 that the target held for window 3 is reset, which shows as
    // role 1 once the count is back at four.
    target = source;
    EXPECT_EQ(target.GetMonitorNo(), 203);
    EXPECT_EQ(target.GetWindowRole(0), 2);
    EXPECT_EQ(target.GetSelectedWindow(), -1);
    target.SetWindowCount(4);
    EXPECT_EQ(target.GetWindowRole(3), 1);
}

// Under the client's stylesheet a monitor is dark on the grey wall and the chosen window's
// frame is drawn brighter until the highlight goes.
TEST_F(MonitorFixture, TheChosenWindowIsFramedBrighterOnADarkMonitor)
{
    VanticTest::CAppStyleSheet styleSheet;
    ASSERT_TRUE(styleSheet.Loaded());
    Monitor* monitor = Make(QRect(0, 0, 300, 300), 4);
    EXPECT_EQ(VanticTest::Drawn(monitor).pixelColor(2, 2), QColor(54, 54, 54));
    MonitorSubArea* window = monitor->GetWindow(0);
    // The picture without highlight is kept for both comparisons: the highlighted label must
    // differ from it, and the label must match it again once the highlight is gone.
    const QImage plain = VanticTest::Drawn(window->GetLabel());
    monitor->SetState(Monitor::StateCurrent);
    ASSERT_TRUE(window->IsHighlighted());
    EXPECT_NE(VanticTest::Drawn(window->GetLabel()), plain);
    monitor->SetState(Monitor::StateSelected);
    ASSERT_FALSE(window->IsHighlighted());
    EXPECT_EQ(VanticTest::Drawn(window->GetLabel()), plain);
}

TEST_F(MonitorFixture, TheOutputsNameIsLightOnTheDarkMonitor)
{
    VanticTest::CAppStyleSheet styleSheet;
    ASSERT_TRUE(styleSheet.Loaded());
    Monitor* monitor = Make(QRect(0, 0, 300, 300), 1);
    auto* pName = monitor->findChild<QLabel*>("label");
    ASSERT_NE(pName, nullptr);
    ASSERT_EQ(pName->text(), "Decoder_VGA1");
    // Some pixel of the drawn name stands well out from the monitor's grey.
    const QImage drawn = VanticTest::Drawn(pName);
    // The monitor's grey of 54 has a lightness of 54 on the scale of 0 to 255, so background
    // pixels stay well below the 150 asked for and just lighter text can count.
    int light = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            light += drawn.pixelColor(x, y).lightness() > 150 ? 1 : 0;
    }
    EXPECT_GT(light, 0);
}
