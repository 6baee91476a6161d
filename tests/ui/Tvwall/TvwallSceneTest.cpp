/*
 * Drives a shown TvwallScene with simulated mouse input and checks what reaches the selection, the
 * monitor geometry and the scene's signals. Monitors enter through the scene, which places them on
 * its TvwallSceneReal; that wall's selector decides which are selected and which one is current.
 * Several tests reach into the selector to build a multiple selection, because adding a monitor to
 * the scene selects it alone. Edit mode and operation mode treat the same click differently, so
 * the tests switch modes midway and compare signal counts.
 */
#include "ui/Public/PushButton.h"
#include "ui/Tvwall/AreaLabel.h"
#include "ui/Tvwall/MonitorSubArea.h"
#include "ui/Tvwall/TvwallScene.h"
#include "ui/Tvwall/TvwallSceneReal.h"
#include "ui/Tvwall/TvwallSceneSelector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using Vantic::MonitorInfo;

namespace {

// The scene is shown and exposed before each test, because the tests send mouse input and convert
// between widget and screen coordinates. The assertion ends the setup if the window never appears.
struct SceneFixture : ::testing::Test
{
    TvwallScene scene;

    void SetUp() override
    {
        scene.resize(1200, 800);
        scene.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene));
    }
    // A refused add is recorded as a failure but does not stop the test, and the result is
    // whatever the wall finds under that number. The wall's scene keeps the monitor, so callers
    // must not delete it.
    Monitor* Add(int monitorNo, const QRect& rect, int windowCount = 1, int decoder = 0,
                 int outputType = 2)
    {
        auto info = std::make_unique<MonitorInfo>();
        info->SetMonitorNo(monitorNo);
        info->SetDecoderIndex(decoder);
        info->SetOutputKind(outputType);
        info->SetWindowCount(windowCount);
        info->SetRect(MonitorRect(rect.x(), rect.y(), rect.width(), rect.height()));
        EXPECT_TRUE(scene.AddMonitor(info));
        return scene.GetWall()->FindMonitor(monitorNo);
    }
    TvwallSceneReal* Wall() const { return scene.GetWall(); }
    // The bar used for dragging lies along the bottom edge; this point is 10 pixels above it.
    static QPoint NameBar(const Monitor* monitor) { return QPoint(20, monitor->height() - 10); }
    // The pointer at a screen point, over a monitor that may have moved since the press.
    static void MoveTo(Monitor* monitor, const QPoint& global)
    {
        QTest::mouseMove(monitor, monitor->mapFromGlobal(global));
    }
};

} // namespace

// The duplicate carries number 101 while 102 is current, so the test also shows that a refused add
// does not shift the selection to the existing monitor of that number.
TEST_F(SceneFixture, ANewMonitorIsTheOnlySelectionAndADuplicateNumberChangesNothing)
{
    Monitor* a = Add(101, QRect(0, 0, 240, 240));
    Monitor* b = Add(102, QRect(300, 0, 240, 240));
    EXPECT_EQ(scene.GetSelectedCount(), 1);
    EXPECT_EQ(scene.GetCurrentMonitor(), b->GetMonitorInfo());
    EXPECT_EQ(a->GetState(), Monitor::StateNotSelected);

    auto duplicate = std::make_unique<MonitorInfo>();
    duplicate->SetMonitorNo(101);
    EXPECT_FALSE(scene.AddMonitor(duplicate));
    EXPECT_NE(duplicate, nullptr); // still the caller's
    EXPECT_EQ(scene.GetCurrentMonitor(), b->GetMonitorInfo());
    std::vector<MonitorInfo*> all;
    scene.GetAllMonitors(all);
    EXPECT_EQ(all.size(), 2u);
}

TEST_F(SceneFixture, AClickOnTheEmptyWallUnselectsOnlyInEditMode)
{
    Add(101, QRect(0, 0, 240, 240));
    QSignalSpy unselect(&scene, &TvwallScene::UnSelect);
    QTest::mouseClick(Wall(), Qt::LeftButton, {}, QPoint(900, 600));
    EXPECT_EQ(unselect.count(), 1);
    EXPECT_EQ(scene.GetSelectedCount(), 0);

    // Leaving edit mode fills the empty selection again, and the following click on bare wall must
    // neither clear it nor emit the signal.
    scene.SetEditMode(false); // selects the top-left monitor
    ASSERT_EQ(scene.GetSelectedCount(), 1);
    QTest::mouseClick(Wall(), Qt::LeftButton, {}, QPoint(900, 600));
    EXPECT_EQ(unselect.count(), 1);
    EXPECT_EQ(scene.GetSelectedCount(), 1);
}

TEST_F(SceneFixture, ARubberBandSelectsWhatItTouchesAndAMissClearsWithoutUnselect)
{
    Monitor* a = Add(101, QRect(0, 0, 240, 240));
    Monitor* b = Add(102, QRect(300, 100, 240, 240));
    Add(103, QRect(800, 500, 240, 240));
    QSignalSpy unselect(&scene, &TvwallScene::UnSelect);

    // Monitor a covers x 0 to 239, so the band touches it by a single column, and it reaches b,
    // which starts at x 300. Touching is enough; neither is enclosed. The press goes straight to
    // the wall widget although a covers that point.
    QTest::mousePress(Wall(), Qt::LeftButton, {}, QPoint(239, 200));
    QTest::mouseMove(Wall(), QPoint(310, 300));
    QTest::mouseRelease(Wall(), Qt::LeftButton, {}, QPoint(310, 300));
    EXPECT_EQ(scene.GetSelectedCount(), 2);
    // Both are now selected and a is current, being higher at y 0 than b at y 100. Monitor 103,
    // selected when it was added, has been dropped.
    EXPECT_EQ(scene.GetCurrentMonitor(), a->GetMonitorInfo());
    EXPECT_EQ(b->GetState(), Monitor::StateSelected);

    // This band meets no monitor, as 103 ends at x 1039 and starts at y 500. The selection
    // empties, but unlike a plain click on the wall it emits no UnSelect.
    QTest::mousePress(Wall(), Qt::LeftButton, {}, QPoint(1100, 300));
    QTest::mouseMove(Wall(), QPoint(1110, 310));
    QTest::mouseRelease(Wall(), Qt::LeftButton, {}, QPoint(1110, 310));
    EXPECT_EQ(scene.GetSelectedCount(), 0);
    EXPECT_EQ(unselect.count(), 0);
}

TEST_F(SceneFixture, DraggingByTheNameBarStopsAtTheWallEdgeAndFollowsBack)
{
    Monitor* monitor = Add(101, QRect(100, 100, 240, 240));
    // Kept in screen coordinates because the monitor moves under the pointer, so a point local to
    // it would mean a different place after each step.
    const QPoint grab = monitor->mapToGlobal(NameBar(monitor));
    QTest::mousePress(monitor, Qt::LeftButton, {}, NameBar(monitor));
    // Unlimited, x would be 100 - 300 = -200; it is held at 0 while y still follows to 140.
    MoveTo(monitor, grab + QPoint(-300, 40));
    EXPECT_EQ(monitor->pos(), QPoint(0, 140));
    // Still left of where the limit stopped it: it waits at the edge.
    MoveTo(monitor, grab + QPoint(-150, 40));
    EXPECT_EQ(monitor->pos(), QPoint(0, 140));
    // Past it, it follows again with the grab offset of the press.
    MoveTo(monitor, grab + QPoint(-50, 40));
    // The place comes from the press, 100 - 50 = 50. Adding each pointer step to the held position
    // would give 0 + 150 + 100 = 250 instead.
    EXPECT_EQ(monitor->pos(), QPoint(50, 140));
    // The release is sent at the original grab point, yet the monitor stays where the last move
    // put it, and that place is the one recorded.
    QTest::mouseRelease(monitor, Qt::LeftButton, {}, monitor->mapFromGlobal(grab));
    EXPECT_EQ(monitor->GetMonitorInfo()->GetRect().GetX(), 50);
    EXPECT_EQ(monitor->GetMonitorInfo()->GetRect().GetY(), 140);
}

TEST_F(SceneFixture, ClosingTheCurrentMonitorPromotesTheTopMostAndReportsItGone)
{
    Monitor* a = Add(101, QRect(0, 300, 240, 240));
    Monitor* b = Add(102, QRect(300, 0, 240, 240));
    Monitor* c = Add(103, QRect(600, 100, 240, 240));
    // Adding c left it as the sole selection, so a and b are joined to it through the selector; b
    // becomes current as the highest, at y 0.
    Wall()->GetSelector()->AddMonitor(a);
    Wall()->GetSelector()->AddMonitor(b);
    ASSERT_EQ(scene.GetCurrentMonitor(), b->GetMonitorInfo());
    std::vector<int> numbersAtClose;
    // The list is read inside the handler to pin the order: by the time CloseMonitor is emitted,
    // 102 must already be missing from the scene. Listeners can therefore rebuild their state from
    // GetAllMonitors.
    QObject::connect(&scene, &TvwallScene::CloseMonitor, [&](int) {
        std::vector<MonitorInfo*> all;
        scene.GetAllMonitors(all);
        for (MonitorInfo* info : all)
            numbersAtClose.push_back(info->GetMonitorNo());
    });
    b->GetCloseButton()->click();
    EXPECT_EQ(numbersAtClose, (std::vector<int>{101, 103}));
    EXPECT_EQ(scene.GetCurrentMonitor(), c->GetMonitorInfo());
}

TEST_F(SceneFixture, WindowClicksSelectTheMonitorAndReachThePageOnlyInOperationMode)
{
    Monitor* a = Add(101, QRect(0, 0, 300, 300), 4);
    Add(102, QRect(400, 0, 300, 300), 4);
    QSignalSpy operatorClicks(&scene, &TvwallScene::OperatorSceneMonitorAreaClick);
    // Monitor 101 has four windows, numbered 0 to 3, so a click reported for window 16 must be
    // ignored and 102 stays current.
    Wall()->OnMonitorAreaClick(101, 16);
    EXPECT_NE(scene.GetCurrentMonitor(), a->GetMonitorInfo());
    // Qt does not deliver mouse clicks to a disabled widget, so the window has to be enabled
    // before it is clicked.
    a->SetWindowEnabled(2, true);
    // Control does not extend the selection here: a replaces 102 and the count stays at one.
    QTest::mouseClick(a->GetWindow(2), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(scene.GetCurrentMonitor(), a->GetMonitorInfo());
    EXPECT_EQ(scene.GetSelectedCount(), 1);
    EXPECT_EQ(operatorClicks.count(), 0);

    scene.SetEditMode(false);
    operatorClicks.clear();
    a->SetWindowEnabled(3, true);
    QTest::mouseClick(a->GetWindow(3), Qt::LeftButton);
    ASSERT_EQ(operatorClicks.count(), 1);
    // The signal's second argument is the window index within the monitor.
    EXPECT_EQ(operatorClicks.at(0).at(1).toInt(), 3);
}

TEST_F(SceneFixture, WithoutMonitorEditingAPressLeavesSelectionAndPlace)
{
    Monitor* a = Add(101, QRect(100, 100, 240, 240));
    Add(102, QRect(500, 100, 240, 240));
    scene.DisableMonitorEdit();
    const QPoint grab = NameBar(a);
    QTest::mousePress(a, Qt::LeftButton, {}, grab);
    QTest::mouseMove(a, grab + QPoint(50, 50));
    QTest::mouseRelease(a, Qt::LeftButton, {}, grab + QPoint(50, 50));
    // Monitor 102, added last, remains current, so the press on a neither selected it nor began a
    // drag.
    EXPECT_NE(scene.GetCurrentMonitor(), a->GetMonitorInfo());
    EXPECT_EQ(a->pos(), QPoint(100, 100));
}

TEST_F(SceneFixture, DecoderWindowsAreCountedAcrossMonitorsWithTheCombinedOutputApart)
{
    Monitor* first = Add(101, QRect(0, 0, 300, 300), 4);
    Monitor* second = Add(102, QRect(400, 0, 300, 300), 1);
    // Same decoder as the first two, but output kind 5, whose windows are counted separately.
    Monitor* combined = Add(105, QRect(800, 0, 300, 300), 4, 0, 5);
    Monitor* otherDecoder = Add(201, QRect(0, 400, 300, 300), 1, 1);
    // The expected result matches 6 - 2 = 4 windows for the ordinary monitors and 2 for the
    // combined one. The first monitor uses up all four, so the second gets none, and the combined
    // one stops after windows 0 and 1.
    scene.UpdateDecoderWindows(0, 6, 2);
    for (int w = 0; w < 4; ++w)
        EXPECT_TRUE(first->GetWindow(w)->isEnabled()) << w;
    EXPECT_FALSE(second->GetWindow(0)->isEnabled());
    EXPECT_TRUE(combined->GetWindow(1)->isEnabled());
    EXPECT_FALSE(combined->GetWindow(2)->isEnabled());
    EXPECT_FALSE(otherDecoder->GetWindow(0)->GetLabel()->IsAreaEnabled()); // untouched
    EXPECT_TRUE(first->GetWindow(3)->GetLabel()->IsAreaEnabled());
}

TEST_F(SceneFixture, ArrangeTypesReachTheSelectorAndUnknownTypesDoNothing)
{
    Monitor* a = Add(101, QRect(100, 100, 240, 240));
    Monitor* b = Add(102, QRect(500, 300, 300, 260));
    // Now a is current, being higher than b, so it is the reference and b is the one that changes.
    Wall()->GetSelector()->AddMonitor(a);
    // Types 12 and 0 lie just outside 1 and 11, the two that take effect below, and must leave b
    // as it was.
    scene.ArrangeMonitors(12);
    scene.ArrangeMonitors(0);
    EXPECT_EQ(b->geometry(), QRect(500, 300, 300, 260));
    scene.ArrangeMonitors(1);
    EXPECT_EQ(b->x(), 100);
    scene.ArrangeMonitors(11);
    EXPECT_EQ(b->size(), QSize(240, 240));
}
