/*
 * Tests the tab bar as scene, items and view together, mostly by sending mouse, wheel and drag
 * events to the view's viewport and reading back the order of the tabs' data. TabBar supplies a
 * shown bar of a chosen width, and each added tab carries a number of its own, so a move is
 * visible as a changed list. Signal spies check what the scene reports, including the cases where
 * it must stay silent. Points on an item have to be mapped to the scene and then to the view
 * before an event is sent.
 */
#include "ui/Shell/ArrowItem.h"
#include "ui/Shell/TabDragData.h"
#include "ui/Shell/TabItem.h"
#include "ui/Shell/TabScene.h"
#include "ui/Shell/TabView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A tab bar shown in a view of the given width.
class TabBar
{
public:
    explicit TabBar(int widthPx)
        : m_scene(nullptr)
        , m_view(&m_scene, nullptr)
    {
        m_view.resize(widthPx, 42);
        m_view.show();
        // Mouse and drag events need a view that is really on screen, so the constructor waits for
        // it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        m_scene.setSceneRect(0, 0, widthPx, 42);
    }

    // Index -1 appends. Text and data both follow the current count, so on an empty bar the tabs
    // are "Page 0" with 100, "Page 1" with 101 and so on.
    void Add(int count)
    {
        for (int i = 0; i < count; ++i)
            m_scene.InsertTab(-1, QIcon(), QString("Page %1").arg(m_scene.GetCount()),
                              m_scene.GetCount() + 100);
    }

    QList<int> Data() const
    {
        QList<int> data;
        for (int i = 0; i < m_scene.GetCount(); ++i)
            data << m_scene.TabData(i).toInt();
        return data;
    }

    QPoint ViewPoint(const QPointF& scenePoint) const
    {
        return m_view.mapFromScene(scenePoint);
    }

    // Declared before the view, which is built on it and therefore has to be destroyed first.
    CTabScene m_scene;
    CTabView m_view;
};

QList<int> Ints(const QSignalSpy& spy, int argument = 0)
{
    QList<int> values;
    for (const QList<QVariant>& call : spy)
        values << call.at(argument).toInt();
    return values;
}

// Builds what a dragged tab carries. The owner token marks it as coming from this program, and a
// test can overwrite it to play another one.
std::unique_ptr<QMimeData> TabMime(const QString& text, int data)
{
    auto pMime = std::make_unique<QMimeData>();
    pMime->setData(TabDragData::kDataFormat, TabDragData::Pack(0, data));
    pMime->setData(TabDragData::kTextFormat, text.toUtf8());
    pMime->setImageData(QVariant::fromValue(QIcon()));
    pMime->setData(TabDragData::kOwnerFormat, TabDragData::OwnerToken());
    return pMime;
}

// Drags the mime data over the view to a point and drops it; true when accepted.
bool DropAt(TabBar& bar, const QMimeData* pMime, const QPoint& point)
{
    // A scroll area such as the view receives its drag events through the viewport, so they are
    // sent there and not to the view.
    QWidget* pViewport = bar.m_view.viewport();
    QDragEnterEvent enter(point, Qt::MoveAction, pMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &enter);
    QDragMoveEvent move(point, Qt::MoveAction, pMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &move);
    // A refused move ends with a leave event in place of the drop, as in a real drag, so that the
    // scene is not left in the middle of one.
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(pViewport, &leave);
        return false;
    }
    QDropEvent drop(point, Qt::MoveAction, pMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &drop);
    return drop.isAccepted();
}

} // namespace

TEST(TabScene, InsertKeepsTheCurrentIndexAndAppendsOnBadIndex)
{
    TabBar bar(1000);
    bar.Add(2);
    bar.m_scene.SetCurrentIndex(1);
    // The index is kept, not the tab: index 1 was tab 101 and now is tab 100.
    EXPECT_EQ(bar.m_scene.InsertTab(0, QIcon(), "Front", 7), 0);
    EXPECT_EQ(bar.m_scene.InsertTab(99, QIcon(), "Back", 8), 3);
    EXPECT_EQ(bar.m_scene.GetCurrentIndex(), 1);
    EXPECT_EQ(bar.Data(), (QList<int>{7, 100, 101, 8}));
    EXPECT_FALSE(bar.m_scene.TabData(4).isValid());
    EXPECT_TRUE(bar.m_scene.TabText(-1).isEmpty());
}

TEST(TabScene, LayoutShowsWhatFitsAndListsEveryTabInTheMenu)
{
    TabBar wide(2000);
    wide.Add(3);
    EXPECT_EQ(wide.m_scene.GetVisibleCount(), 3);
    EXPECT_FALSE(wide.m_scene.GetArrowItem()->isVisible());
    ASSERT_NE(wide.m_scene.GetMenu(), nullptr);
    // The menu lists every tab even when all of them fit and the arrow is hidden.
    EXPECT_EQ(wide.m_scene.GetMenu()->actions().size(), 3);

    const int tabWidth = static_cast<int>(CTabItem::WidthForText("Page 0"));
    // Beyond the 32 pixels there is room for two tabs and 5 pixels more, too few for a third, so
    // tabs 2 and 3 are hidden.
    TabBar narrow(32 + 2 * tabWidth + 5);
    narrow.Add(4);
    EXPECT_EQ(narrow.m_scene.GetVisibleCount(), 2);
    EXPECT_TRUE(narrow.m_scene.GetArrowItem()->isVisible());
    EXPECT_EQ(narrow.m_scene.GetMenu()->actions().size(), 4);
    EXPECT_FALSE(narrow.m_scene.GetTabItem(2)->isVisible());
}

TEST(TabScene, ABarNarrowerThan32PixelsIsNotLaidOut)
{
    TabBar bar(1000);
    bar.Add(2);
    const QPointF second = bar.m_scene.GetTabItem(1)->pos();
    bar.m_scene.setSceneRect(0, 0, 31, 42);
    bar.m_scene.InsertTab(0, QIcon(), "New", 1);
    // The former tab 1 is now tab 2 but has kept its place: at a width of 31 the list changes and
    // the positions do not.
    EXPECT_EQ(bar.m_scene.GetTabItem(2)->pos(), second);
}

TEST(TabScene, AHiddenTabChosenInTheMenuMovesBehindThePinnedTabs)
{
    const int tabWidth = static_cast<int>(CTabItem::WidthForText("Page 0"));
    TabBar bar(32 + 3 * tabWidth + 5);
    bar.Add(6);
    bar.m_scene.SetTabPinned(0, true);
    bar.m_scene.SetTabPinned(1, true);
    ASSERT_EQ(bar.m_scene.GetVisibleCount(), 3);
    QSignalSpy moved(&bar.m_scene, &CTabScene::SignalTabMoved);
    QSignalSpy current(&bar.m_scene, &CTabScene::SignalCurrentChanged);

    // Menu entries are in tab order, so entry 5 is the last tab, which is hidden. It moves to
    // index 2, the first place behind the two pinned tabs, and becomes current.
    bar.m_scene.GetMenu()->actions().at(5)->trigger();

    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 5);
    EXPECT_EQ(moved.at(0).at(1).toInt(), 2);
    EXPECT_EQ(Ints(current).last(), 2);
    EXPECT_EQ(bar.Data(), (QList<int>{100, 101, 105, 102, 103, 104}));
}

TEST(TabScene, PinningMovesBehindThePinnedGroupAndUnpinningLeavesTheTab)
{
    TabBar bar(2000);
    bar.Add(4);
    QSignalSpy moved(&bar.m_scene, &CTabScene::SignalTabMoved);
    // Nothing is pinned yet, so the tab moves from index 2 to 0; with n pinned tabs it would go to
    // index n.
    bar.m_scene.SetTabPinned(2, true);
    EXPECT_EQ(bar.Data(), (QList<int>{102, 100, 101, 103}));
    bar.m_scene.SetTabPinned(0, true);  // already first: no move
    EXPECT_EQ(moved.size(), 1);
    EXPECT_EQ(bar.m_scene.GetPinnedCount(), 1);
    bar.m_scene.SetTabPinned(0, false);
    EXPECT_EQ(bar.m_scene.GetPinnedCount(), 0);
    // Unpinning does not restore the old place: 102 stays in front.
    EXPECT_EQ(bar.Data(), (QList<int>{102, 100, 101, 103}));
}

TEST(TabScene, RemovingTheCurrentTabReportsTheFollowerThenTheTabBefore)
{
    TabBar bar(2000);
    bar.Add(5);
    bar.m_scene.SetCurrentIndex(3);
    QSignalSpy current(&bar.m_scene, &CTabScene::SignalCurrentChanged);
    bar.m_scene.RemoveTab(3);
    // Receivers get two signals for one removal: first 3, where tab 104 has slid in, then 2, which
    // is the tab that ends up selected. Code that acts on the first one must cope with the second.
    EXPECT_EQ(Ints(current), (QList<int>{3, 2}));
    EXPECT_TRUE(bar.m_scene.GetTabItem(2)->IsSelected());
    EXPECT_FALSE(bar.m_scene.GetTabItem(3)->IsSelected());

    TabBar single(2000);
    single.Add(1);
    QSignalSpy none(&single.m_scene, &CTabScene::SignalCurrentChanged);
    single.m_scene.RemoveTab(0);
    // With no tab left there is nothing to select, so the signal is not raised at all.
    EXPECT_EQ(none.size(), 0);
    EXPECT_EQ(single.m_scene.GetCount(), 0);
}

TEST(TabScene, TheCloseButtonOfAnUnselectedTabAsksToCloseItOnly)
{
    TabBar bar(2000);
    bar.Add(3);
    bar.m_scene.SetCurrentIndex(0);
    QSignalSpy closing(&bar.m_scene, &CTabScene::SignalTabAboutToClose);
    QSignalSpy current(&bar.m_scene, &CTabScene::SignalCurrentChanged);
    CTabItem* pTab = bar.m_scene.GetTabItem(2);
    // The button's rectangle is in the tab's own coordinates and needs both mappings to become a
    // viewport point.
    const QPointF closePoint = pTab->mapToScene(pTab->CloseButtonRect().center());
    QTest::mouseClick(bar.m_view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      bar.ViewPoint(closePoint));
    EXPECT_EQ(Ints(closing), (QList<int>{2}));
    // The close button must not select its tab on the way, so no change of the current tab is
    // reported.
    EXPECT_EQ(current.size(), 0);
    EXPECT_EQ(bar.m_scene.GetCurrentIndex(), 0);

    // A click elsewhere on the tab selects it.
    QTest::mouseClick(bar.m_view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      bar.ViewPoint(pTab->mapToScene(QPointF(20, 20))));
    EXPECT_EQ(bar.m_scene.GetCurrentIndex(), 2);
}

TEST(TabScene, DraggingTheCurrentTabPastHalfItsNeighbourSwapsThem)
{
    TabBar bar(2000);
    bar.Add(3);
    bar.m_scene.SetCurrentIndex(0);
    QSignalSpy moved(&bar.m_scene, &CTabScene::SignalTabMoved);
    CTabItem* pFirst = bar.m_scene.GetTabItem(0);
    const qreal width = pFirst->Width();
    QPoint point = bar.ViewPoint(pFirst->mapToScene(QPointF(20, 20)));
    QTest::mousePress(bar.m_view.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    // Eight steps of width / 8, rounded down, plus 1 add up to slightly more than one tab: 8 x 13
    // = 104 pixels for a width of 100. That passes the middle of the first neighbour but not of
    // the second.
    for (int step = 0; step < 8; ++step) {
        point += QPoint(static_cast<int>(width / 8) + 1, 0);
        QTest::mouseMove(bar.m_view.viewport(), point);
    }
    QTest::mouseRelease(bar.m_view.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    EXPECT_EQ(bar.Data(), (QList<int>{101, 100, 102}));
    ASSERT_FALSE(moved.isEmpty());
    // The current index follows the dragged tab to its new place.
    EXPECT_EQ(bar.m_scene.GetCurrentIndex(), 1);
    EXPECT_TRUE(bar.m_scene.GetTabItem(1)->IsSelected());
}

TEST(TabScene, APinnedTabCannotBeDragged)
{
    TabBar bar(2000);
    bar.Add(3);
    bar.m_scene.SetTabPinned(0, true);
    bar.m_scene.SetCurrentIndex(0);
    QPoint point = bar.ViewPoint(bar.m_scene.GetTabItem(0)->mapToScene(QPointF(20, 20)));
    QTest::mousePress(bar.m_view.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    for (int step = 0; step < 10; ++step) {
        point += QPoint(30, 0);
        QTest::mouseMove(bar.m_view.viewport(), point);
    }
    QTest::mouseRelease(bar.m_view.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    EXPECT_EQ(bar.Data(), (QList<int>{100, 101, 102}));
}

TEST(TabScene, WheelStopsAtTheEnds)
{
    TabBar bar(2000);
    bar.Add(3);
    bar.m_scene.SetCurrentIndex(0);
    // A delta of 120 is one notch of a usual wheel; positive goes to the tab before, negative to
    // the next.
    const auto wheel = [&bar](int delta) {
        QWheelEvent event(QPointF(10, 10), bar.m_view.mapToGlobal(QPoint(10, 10)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(bar.m_view.viewport(), &event);
    };
    wheel(120);
    EXPECT_EQ(bar.m_scene.GetCurrentIndex(), 0);
    wheel(-120);
    wheel(-120);
    wheel(-120);
    // Three notches from tab 0 would lead to 3, but the last index is 2, and the wheel does not
    // wrap round to the start.
    EXPECT_EQ(bar.m_scene.GetCurrentIndex(), 2);
}

TEST(TabScene, DropsOnTheEmptyAreaCountFromX20AndNeverDuplicateATab)
{
    TabBar bar(2000);
    QSignalSpy added(&bar.m_scene, &CTabScene::SignalTabDragAdded);
    const auto pMime = TabMime("Emap View", 3);
    // The bar is empty, so the position alone decides: x = 10 lies before 20 and is refused, while
    // x = 30 below is taken.
    EXPECT_FALSE(DropAt(bar, pMime.get(), QPoint(10, 20)));
    EXPECT_EQ(bar.m_scene.GetCount(), 0);
    EXPECT_TRUE(DropAt(bar, pMime.get(), QPoint(30, 20)));
    ASSERT_EQ(bar.m_scene.GetCount(), 1);
    EXPECT_EQ(bar.m_scene.TabData(0).toInt(), 3);
    EXPECT_EQ(bar.m_scene.TabText(0), "Emap View");
    EXPECT_EQ(Ints(added), (QList<int>{0}));

    // The same tab again is taken but changes nothing.
    DropAt(bar, pMime.get(), QPoint(600, 20));
    EXPECT_EQ(bar.m_scene.GetCount(), 1);

    // Data without the tab format, or a tab of another program, is refused.
    QMimeData plain;
    plain.setText("x");
    EXPECT_FALSE(DropAt(bar, &plain, QPoint(600, 20)));
    const auto pForeign = TabMime("Playback", 5);
    // Only the owner entry is replaced and the tab data stays well formed, so the refusal can come
    // from the owner alone.
    pForeign->setData(TabDragData::kOwnerFormat, "another client");
    EXPECT_FALSE(DropAt(bar, pForeign.get(), QPoint(600, 20)));
    EXPECT_EQ(bar.m_scene.GetCount(), 1);
}

TEST(TabScene, ADropOnThePinnedTabGoesBehindThePinnedGroup)
{
    TabBar bar(2000);
    bar.Add(2);
    bar.m_scene.SetTabPinned(0, true);
    const auto pMime = TabMime("Playback", 5);
    CTabItem* pPinned = bar.m_scene.GetTabItem(0);
    // The point is 8 pixels into tab 0, near its left edge. The new tab still lands at index 1, so
    // a drop can never push a pinned tab from its place.
    EXPECT_TRUE(DropAt(bar, pMime.get(), bar.ViewPoint(pPinned->mapToScene(QPointF(8, 20)))));
    EXPECT_EQ(bar.Data(), (QList<int>{100, 5, 101}));
}
