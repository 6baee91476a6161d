/*
 * Exercises TvwallSceneSelector on bare Monitor widgets, with no scene or mouse input, so each
 * test drives the selection through direct calls. The selector holds a set of monitors of which
 * one is current, and the alignment and sizing calls use that one as their reference. A monitor's
 * place exists twice, as widget geometry and as the rectangle in its MonitorInfo, and the tests
 * read both because a layout call has to update the two together. Signal spies are created after
 * any setup whose signals should not be counted.
 */
#include "ui/Tvwall/Monitor.h"
#include "ui/Tvwall/TvwallSceneSelector.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QWidget>

#include <memory>
#include <vector>

using Vantic::MonitorInfo;

namespace {

// Members are destroyed in reverse order, so the selector goes first, while the monitors it points
// to still exist as children of the wall.
struct SelectorFixture : ::testing::Test
{
    QWidget wall;
    TvwallSceneSelector selector;

    // The returned pointer is not owned by the caller: the wall is the Qt parent and deletes the
    // monitor.
    Monitor* Make(int monitorNo, const QRect& rect)
    {
        auto info = std::make_unique<MonitorInfo>();
        info->SetMonitorNo(monitorNo);
        info->SetRect(MonitorRect(rect.x(), rect.y(), rect.width(), rect.height()));
        info->SetWindowCount(1);
        return new Monitor(std::move(info), &wall);
    }
    // Reads the rectangle recorded in the MonitorInfo rather than the widget geometry, so a test
    // notices a move that reached just one of them.
    static QRect Stored(const Monitor* monitor)
    {
        const MonitorRect r = monitor->GetMonitorInfo()->GetRect();
        return QRect(r.GetX(), r.GetY(), r.GetWidth(), r.GetHeight());
    }
};

} // namespace

// Height decides first and the left edge breaks ties: 103 at y 100 beats 101 at y 300, then 104
// wins at the same y because x 100 is less than 800.
TEST_F(SelectorFixture, TheTopMostThenLeftMostAddedMonitorIsCurrent)
{
    Monitor* first = Make(101, QRect(500, 300, 240, 240));
    Monitor* lowerRight = Make(102, QRect(900, 300, 240, 240));
    Monitor* above = Make(103, QRect(800, 100, 240, 240));
    Monitor* sameTopLeft = Make(104, QRect(100, 100, 240, 240));
    QSignalSpy selected(&selector, &TvwallSceneSelector::SelectMonitor);

    selector.AddMonitor(first);
    selector.AddMonitor(lowerRight);
    EXPECT_EQ(selector.GetCurrentMonitor(), first);
    EXPECT_EQ(lowerRight->GetState(), Monitor::StateSelected);
    selector.AddMonitor(above);
    EXPECT_EQ(selector.GetCurrentMonitor(), above);
    EXPECT_EQ(first->GetState(), Monitor::StateSelected);
    selector.AddMonitor(sameTopLeft);
    EXPECT_EQ(selector.GetCurrentMonitor(), sameTopLeft);
    EXPECT_EQ(above->GetState(), Monitor::StateSelected);
    // One signal per monitor added, including 102, which did not become current; adding 101 a
    // second time emits nothing.
    EXPECT_EQ(selected.count(), 4);
    selector.AddMonitor(first);
    EXPECT_EQ(selected.count(), 4);
    // The corners are x + width and y + height, 900 + 240 = 1140 and 300 + 240 = 540. QRect counts
    // both corner points as inside, so this box is 1041 by 441, one more than the plain span each
    // way.
    EXPECT_EQ(selector.GetBounds(), QRect(QPoint(100, 100), QPoint(1140, 540)));
}

TEST_F(SelectorFixture, SetCurrentSwapsStatesOrSelectsAlone)
{
    Monitor* a = Make(101, QRect(0, 0, 240, 240));
    Monitor* b = Make(102, QRect(300, 0, 240, 240));
    Monitor* c = Make(103, QRect(600, 0, 240, 240));
    selector.AddMonitor(a);
    selector.AddMonitor(b);
    QSignalSpy selected(&selector, &TvwallSceneSelector::SelectMonitor);

    selector.SetCurrent(b);
    EXPECT_EQ(a->GetState(), Monitor::StateSelected);
    EXPECT_EQ(b->GetState(), Monitor::StateCurrent);
    EXPECT_EQ(selector.GetCount(), 2);
    selector.SetCurrent(b);
    EXPECT_EQ(selected.count(), 2); // also when it already was current

    // c is not in the selection, so making it current drops a and b instead of joining them.
    selector.SetCurrent(c);
    EXPECT_EQ(selector.GetCount(), 1);
    EXPECT_EQ(a->GetState(), Monitor::StateNotSelected);
    EXPECT_EQ(b->GetState(), Monitor::StateNotSelected);
    EXPECT_EQ(selector.GetCurrentMonitor(), c);
}

// The replacement is chosen by height again: b at y 200 wins over a at y 400, although a lies
// further left. No signal announces it, so a caller has to ask for the new current monitor itself.
TEST_F(SelectorFixture, RemovingTheCurrentPromotesTheTopMostSilentlyAndTheLastLeavesNone)
{
    Monitor* a = Make(101, QRect(0, 400, 240, 240));
    Monitor* b = Make(102, QRect(300, 200, 240, 240));
    Monitor* c = Make(103, QRect(600, 0, 240, 240));
    selector.AddMonitor(a);
    selector.AddMonitor(b);
    selector.AddMonitor(c);
    QSignalSpy selected(&selector, &TvwallSceneSelector::SelectMonitor);

    selector.RemoveMonitor(c);
    EXPECT_EQ(selector.GetCurrentMonitor(), b);
    EXPECT_EQ(b->GetState(), Monitor::StateCurrent);
    EXPECT_EQ(c->GetState(), Monitor::StateNotSelected);
    EXPECT_EQ(selected.count(), 0);
    selector.RemoveMonitor(a);
    selector.RemoveMonitor(b);
    EXPECT_EQ(selector.GetCurrentMonitor(), nullptr);
    EXPECT_FALSE(selector.HasCurrent());
}

TEST_F(SelectorFixture, AlignmentLeavesTheCurrentAloneAndRecordsTheOthers)
{
    Monitor* current = Make(101, QRect(100, 50, 300, 240));
    Monitor* other = Make(102, QRect(700, 400, 250, 300));
    selector.AddMonitor(current);
    selector.AlignRight(); // one monitor: nothing
    EXPECT_EQ(current->geometry(), QRect(100, 50, 300, 240));
    selector.AddMonitor(other);

    selector.AlignRight();
    EXPECT_EQ(other->geometry().right(), current->geometry().right());
    // The current monitor ends at 100 + 300 = 400, so the 250 wide one starts at 150 and keeps its
    // y.
    EXPECT_EQ(Stored(other), QRect(150, 400, 250, 300));
    selector.AlignBottom();
    EXPECT_EQ(other->geometry().bottom(), current->geometry().bottom());
    selector.SameSize();
    EXPECT_EQ(other->geometry().size(), QSize(300, 240));
    EXPECT_EQ(Stored(other).size(), QSize(300, 240));
    EXPECT_EQ(current->geometry(), QRect(100, 50, 300, 240));
}

TEST_F(SelectorFixture, SpacingStepsTruncateAndKeepTheLastInPlace)
{
    const int tops[] = {0, 7, 9, 10};
    std::vector<Monitor*> monitors;
    for (int i = 0; i < 4; ++i) {
        monitors.push_back(Make(101 + i, QRect(300 * i, tops[i], 240, 240)));
        selector.AddMonitor(monitors.back());
    }
    // The step is (10 - 0) / 3 = 3 in whole numbers, giving 0, 3 and 6. The last monitor stays at
    // 10 instead of 9, so the remainder ends up in the final gap.
    selector.SameVSpace();
    EXPECT_EQ(monitors[0]->y(), 0);
    EXPECT_EQ(monitors[1]->y(), 3);
    EXPECT_EQ(monitors[2]->y(), 6);
    EXPECT_EQ(monitors[3]->y(), 10);
    EXPECT_EQ(Stored(monitors[2]).y(), 6);

    selector.RemoveMonitor(monitors[3]);
    selector.RemoveMonitor(monitors[2]);
    monitors[1]->move(300, 90);
    selector.SameVSpace(); // two selected: nothing
    EXPECT_EQ(monitors[1]->y(), 90);
}

TEST_F(SelectorFixture, CentringTruncatesTowardZeroAndMovesTheCurrentToo)
{
    Monitor* only = Make(101, QRect(40, 100, 240, 245));
    selector.AddMonitor(only);
    // The box is 246 high (corner points, exclusive bottom): 5 more than 241.
    selector.CenterVertical(QRect(0, 100, 1000, 241));
    // (241 - 246) / 2 is -2 in C++ division, where rounding down would give -3, so y becomes 98.
    EXPECT_EQ(only->y(), 100 - 2);
    selector.CenterHorizontal(QRect(0, 0, 1000, 800));
    // The box is 241 wide for a 240 wide monitor, and 759 / 2 truncates to 379.
    EXPECT_EQ(only->x(), (1000 - 241) / 2);
}

TEST_F(SelectorFixture, MovingShiftsTheBoxByTheSameOffset)
{
    Monitor* a = Make(101, QRect(100, 100, 240, 240));
    Monitor* b = Make(102, QRect(400, 300, 240, 240));
    selector.AddMonitor(a);
    selector.AddMonitor(b);
    // Taken before the move, since the box is expected to shift with the monitors and keep its
    // size.
    const QRect before = selector.GetBounds();
    selector.MoveBy(QPoint(25, -40));
    EXPECT_EQ(selector.GetBounds(), before.translated(25, -40));
    EXPECT_EQ(Stored(b).topLeft(), QPoint(425, 260));
}
