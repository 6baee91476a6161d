/*
 * Exercises the tree views with real Qt events and direct calls, from the shared group view to the
 * live-view, map and playback trees. Capturing subclasses replace the steps that would run a drag
 * or show a menu, so a test can go on and inspect what would have been used. The plain view tests
 * run on a hand-made item model, while the others use the simulated site and its groups. Row
 * numbers matter throughout: drag payloads, drop places and menu targets are all expressed in
 * them.
 */
#include "TreeFixture.h"

#include "ui/Tree/EMapGroupView.h"
#include "ui/Tree/EmapModel.h"
#include "ui/Tree/GroupTreeView.h"
#include "ui/Tree/MainviewGroupModel.h"
#include "ui/Tree/MainviewGroupView.h"
#include "ui/Tree/PlaybackGroupModel.h"
#include "ui/Tree/PlaybackGroupView.h"

#include "module/InfoMgr/EmapMgr/EmapMgr.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <utility>

using namespace Vantic;
using VanticTest::WaitUntil;

namespace {

// Views that keep the drag they would run, and the menu they would show.
template <class TView>
class CCapturing : public TView
{
public:
    using TView::TView;
    // The override takes over the mime data and deletes it, so formats and payload are copied out
    // first. Only the first format's data is kept.
    void RunDrag(QMimeData* pMimeData, const QPixmap&) override
    {
        m_formats = pMimeData->formats();
        m_payload = m_formats.isEmpty() ? QByteArray() : pMimeData->data(m_formats.front());
        ++m_drags;
        delete pMimeData;
    }
    QStringList m_formats;
    QByteArray m_payload;
    int m_drags = 0;
};

// Stores the menu pointer instead of showing the menu, so OnShowMenu returns at once. The pointer
// is not owned, and tests reset it to null before a call whose outcome they want to see.
class CMenuCapturingView : public CCapturing<CMainviewGroupView>
{
public:
    using CCapturing<CMainviewGroupView>::CCapturing;
    void RunMenu(QMenu* pMenu) override { m_pShown = pMenu; }
    QMenu* m_pShown = nullptr;
};

// Turns each value into one byte, so a payload is written out byte by byte. A row number takes
// four bytes, lowest first: row 2 is 2, 0, 0, 0.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray data;
    for (int value : values)
        data.append(char(value));
    return data;
}

// Three groups of six cameras each.
void FillPlainTree(QStandardItemModel& model)
{
    for (int group = 0; group < 3; ++group) {
        auto* pGroup = new QStandardItem(QString("Group %1").arg(group));
        for (int camera = 0; camera < 6; ++camera)
            pGroup->appendRow(new QStandardItem(QString("Camera %1").arg(camera)));
        model.appendRow(pGroup);
    }
}

// The window must be exposed before a test asks for row rectangles or sends mouse events, as both
// depend on the finished layout.
void Show(QWidget& view)
{
    view.resize(300, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
}

// Gives a point one pixel inside the top or bottom edge of a row. The half matters because a drop
// there means before or after that row.
QPoint RowPoint(QTreeView& view, const QModelIndex& index, bool lowerHalf)
{
    const QRect rect = view.visualRect(index);
    return QPoint(rect.center().x(), lowerHalf ? rect.bottom() - 1 : rect.top() + 1);
}

} // namespace

TEST(GroupTreeViewTest, DragPayloadAndStart)
{
    QStandardItemModel model;
    FillPlainTree(model);
    CCapturing<CGroupTreeView> view;
    view.setModel(&model);
    view.expandAll();
    view.SetDragEnabled(true);
    Show(view);
    EXPECT_TRUE(view.uniformRowHeights());

    // A group is described by its row alone, in four bytes. A camera takes eight: first the row of
    // its group, then its own row within it.
    EXPECT_EQ(view.DragPayload(model.index(2, 0)), Bytes({2, 0, 0, 0}));
    EXPECT_EQ(view.DragPayload(model.index(5, 0, model.index(2, 0))), Bytes({2, 0, 0, 0, 5, 0, 0, 0}));
    // Under the item model's own format a group yields no payload. The format is set back
    // afterwards because the drag below expects Group/Stream.
    view.SetMimeType("application/x-qstandarditemmodeldatalist");
    EXPECT_TRUE(view.DragPayload(model.index(2, 0)).isEmpty());
    view.SetMimeType("Group/Stream");

    const QModelIndex camera = model.index(1, 0, model.index(0, 0));
    const QPoint start = view.visualRect(camera).center();
    const int distance = QApplication::startDragDistance();
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    // The moves are built by hand to control distance, held buttons and modifiers exactly. This
    // one stays a pixel short of the start distance, so no drag may begin.
    QMouseEvent shortMove(QEvent::MouseMove, start + QPoint(distance - 1, 0), view.viewport()->mapToGlobal(start),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &shortMove);
    EXPECT_EQ(view.m_drags, 0);
    // Far enough to start a drag, but Shift is held, so the press must not turn into one.
    QMouseEvent withShift(QEvent::MouseMove, start + QPoint(0, distance + 5), view.viewport()->mapToGlobal(start),
                          Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(view.viewport(), &withShift);
    EXPECT_EQ(view.m_drags, 0);
    // The same press now leads to a drag: the distance is exceeded and no modifier is held. The
    // payload names group 0 and camera row 1.
    QMouseEvent longMove(QEvent::MouseMove, start + QPoint(distance + 5, 0), view.viewport()->mapToGlobal(start),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &longMove);
    ASSERT_EQ(view.m_drags, 1);
    EXPECT_EQ(view.m_formats, QStringList({"Group/Stream"}));
    EXPECT_EQ(view.m_payload, Bytes({0, 0, 0, 0, 1, 0, 0, 0}));

    // Without group drags a group row starts nothing.
    view.SetGroupDragEnabled(false);
    const QPoint groupPoint = view.visualRect(model.index(1, 0)).center();
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, groupPoint);
    QMouseEvent groupMove(QEvent::MouseMove, groupPoint + QPoint(distance + 5, 0),
                          view.viewport()->mapToGlobal(groupPoint), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &groupMove);
    // The count still stands at the one camera drag from before.
    EXPECT_EQ(view.m_drags, 1);
}

TEST(GroupTreeViewTest, DropTargetsKeysAndShiftSelection)
{
    QStandardItemModel model;
    FillPlainTree(model);
    // Group 0 now has four children and group 1 six, so an insert position at the end tells which
    // group it belongs to.
    model.item(0)->removeRows(4, 2); // group 0 holds child rows 0 to 3
    CGroupTreeView view;
    view.setModel(&model);
    view.SetMultiSelection(true);
    Show(view);
    view.collapseAll();
    view.expand(model.index(0, 0));

    // Each case pairs a half of a row with the expected insert place. The lower half of camera 3
    // gives 4, the upper half 3. The top of group 0 has no group above it, so nothing is found.
    // The lower half of a group means its start when expanded (0 for group 0) and its end when
    // collapsed (6 for group 1). The upper half of group 1 means the end of group 0, which is 4.
    struct Case
    {
        QModelIndex target;
        bool lowerHalf;
        bool found;
        int childRow;
        int groupRow;
    } const cases[] = {
        {model.index(3, 0, model.index(0, 0)), true, true, 4, 0},
        {model.index(3, 0, model.index(0, 0)), false, true, 3, 0},
        {model.index(0, 0), false, false, -1, -1},
        {model.index(0, 0), true, true, 0, 0},
        {model.index(1, 0), true, true, 6, 1},
        {model.index(1, 0), false, true, 4, 0},
    };
    for (const Case& item : cases) {
        int childRow = -1;
        int groupRow = -1;
        EXPECT_EQ(view.DropTarget(RowPoint(view, item.target, item.lowerHalf), childRow, groupRow),
                  item.found);
        // The rows are compared only for a hit; the -1 values in the table just fill the space for
        // a miss.
        if (item.found) {
            EXPECT_EQ(childRow, item.childRow);
            EXPECT_EQ(groupRow, item.groupRow);
        }
    }

    // A drop inside the view under the model's own format (as the import page sets
    // it) reports its place and inserts nothing.
    const QString ownFormat = "application/x-qstandarditemmodeldatalist";
    view.SetMimeType(ownFormat);
    view.setDragDropMode(QAbstractItemView::DragDrop);
    QSignalSpy dropSpy(&view, &CGroupTreeView::SignalDrop);
    // The payload lives on the stack and must outlast both events, which point to it without
    // owning it.
    QMimeData payload;
    payload.setData(ownFormat, view.DragPayload(model.index(1, 0, model.index(0, 0))));
    // The same point as in the first case above, so the signal has to carry child row 4 and group
    // row 0.
    const QPoint lastCamera = RowPoint(view, model.index(3, 0, model.index(0, 0)), true);
    QDragEnterEvent enter(lastCamera, Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(lastCamera, Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
    ASSERT_EQ(dropSpy.count(), 1);
    EXPECT_EQ(dropSpy.at(0).at(0).toInt(), 4);
    EXPECT_EQ(dropSpy.at(0).at(1).toInt(), 0);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 4);

    // Shift with a navigation key goes to the parent; other keys stay here.
    view.setCurrentIndex(model.index(0, 0));
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(view.currentIndex(), model.index(0, 0));
    // Sending a prepared event, rather than using keyClick, lets the test read afterwards whether
    // the view accepted it.
    QKeyEvent shiftA(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
    QApplication::sendEvent(&view, &shiftA);
    EXPECT_TRUE(shiftA.isAccepted());

    // Shift-clicking a group while a group is current selects the groups between.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      view.visualRect(model.index(2, 0)).center());
    // The current index stays on group 0, the starting point of the range, although group 2 was
    // clicked.
    EXPECT_EQ(view.currentIndex(), model.index(0, 0));
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(view.selectionModel()->isRowSelected(row, QModelIndex())) << row;

    QSignalSpy rightSpy(&view, &CGroupTreeView::ItemRightClicked);
    const QPoint menuAt = view.visualRect(model.index(1, 0)).center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, menuAt, view.viewport()->mapToGlobal(menuAt));
    QApplication::sendEvent(view.viewport(), &menu);
    EXPECT_EQ(rightSpy.count(), 1);
}

// Adds two groups after the base's Lobby, giving fixed rows: 0 is Lobby with two cameras, 1 is
// Empty, and 2 is Zero, which holds just the zero channel. They exist before a test builds its
// model, so the tests can address them by these rows.
class MainviewGroupViewTest : public VanticTest::CTreeTest
{
protected:
    void SetUp() override
    {
        CTreeTest::SetUp();
        m_hEmpty = GroupMgr()->AddGroup("Empty");
        m_hZero = GroupMgr()->AddGroup("Zero");
        m_hZero->AddStream(m_channels[4], -1);
    }
    // Replaces the selection without moving the current index, so the menus are tested against
    // what is selected.
    void Select(CMainviewGroupView& view, const QModelIndex& index)
    {
        view.selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    }
    // Finds an entry by its visible text and returns null if there is none. Entries can change
    // their text, as with Start Talking and Stop Talking, so a null result also tells which state
    // the menu is in.
    static QAction* Entry(QMenu* pMenu, const QString& text)
    {
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->text() == text)
                return pAction;
        }
        return nullptr;
    }

    CHandle<CGroup> m_hEmpty;
    CHandle<CGroup> m_hZero;
};

TEST_F(MainviewGroupViewTest, CameraMenuEnableRules)
{
    CMainviewGroupModel model(m_ui);
    CMenuCapturingView view(m_ui);
    view.setModel(&model);
    const QModelIndex lobby = model.index(0, 0);
    QMenu* pMenu = view.CameraMenu();

    // Not in a play window: no snapshot and no recording.
    Select(view, model.index(0, 0, lobby));
    view.OnShowMenu(QPoint());
    ASSERT_EQ(view.m_pShown, pMenu);
    EXPECT_FALSE(Entry(pMenu, "Snapshot")->isEnabled());
    EXPECT_FALSE(Entry(pMenu, "Start Recording")->isEnabled());
    EXPECT_TRUE(Entry(pMenu, "Camera State")->isEnabled());
    EXPECT_TRUE(Entry(pMenu, "Start Talking")->isEnabled());
    const unsigned int lsh = view.CurrentStreamLsh();
    EXPECT_EQ(lsh, unsigned(model.GetStream(0, 0)->GetStreamInfo().LSH));

    // A zero channel in a play window.
    view.SetPlayStateQueries([](const CHandle<CStream>&) { return true; }, nullptr);
    Select(view, model.index(0, 0, model.index(2, 0)));
    // Cleared so that the check below proves this call showed the menu, which is the same object
    // as before.
    view.m_pShown = nullptr;
    view.OnShowMenu(QPoint());
    ASSERT_EQ(view.m_pShown, pMenu);
    EXPECT_FALSE(Entry(pMenu, "Snapshot")->isEnabled());
    EXPECT_TRUE(Entry(pMenu, "Start Recording")->isEnabled());
    EXPECT_FALSE(Entry(pMenu, "Camera State")->isEnabled());
    EXPECT_FALSE(Entry(pMenu, "Main Stream")->isEnabled());
    EXPECT_FALSE(Entry(pMenu, "Sub Stream")->isEnabled());

    // The page's talk notice changes the open menu only for its camera.
    const unsigned int zeroLsh = view.CurrentStreamLsh();
    // The menu is now open for the zero channel, so a notice carrying the Lobby camera's number
    // must leave it alone.
    view.NotifyTalkState(true, lsh);
    EXPECT_EQ(Entry(pMenu, "Stop Talking"), nullptr);
    view.NotifyTalkState(true, zeroLsh);
    EXPECT_NE(Entry(pMenu, "Stop Talking"), nullptr);

    // The live-view nodes and a double selection show no menu.
    view.m_pShown = nullptr;
    // Lobby's two cameras take rows 0 and 1, so row 2 is the first node after them. Adding camera
    // row 1 to the selection then makes two selected rows.
    Select(view, model.index(2, 0, lobby));
    view.OnShowMenu(QPoint());
    EXPECT_EQ(view.m_pShown, nullptr);
    view.selectionModel()->select(model.index(1, 0, lobby), QItemSelectionModel::Select);
    view.OnShowMenu(QPoint());
    EXPECT_EQ(view.m_pShown, nullptr);
}

TEST_F(MainviewGroupViewTest, StreamTypesExpansionAndDrags)
{
    CMainviewGroupModel model(m_ui);
    CMenuCapturingView view(m_ui);
    view.setModel(&model);
    const QModelIndex lobby = model.index(0, 0);
    const QModelIndex camera = model.index(0, 0, lobby);
    const CHandle<CStream> hStream = model.GetStream(0, 0);
    QMenu* pMenu = view.CameraMenu();

    // A sub-stream camera: "Sub Stream" changes nothing, "Main Stream" sets type 0.
    Select(view, camera);
    ASSERT_TRUE(view.PrepareCameraMenu(camera));
    ASSERT_FALSE(view.IsMainStream(camera));
    Entry(pMenu, "Sub Stream")->trigger();
    EXPECT_EQ(hStream->GetStreamInfo().StreamType, STREAM_TYPE_SUB);
    Entry(pMenu, "Main Stream")->trigger();
    EXPECT_EQ(hStream->GetStreamInfo().StreamType, STREAM_TYPE_MAIN);

    // Groups: the all-zero group counts as neither, an empty group as neither.
    bool allMain = true;
    bool allSub = true;
    view.GetGroupStreamTypeState(model.index(1, 0), allMain, allSub);
    EXPECT_FALSE(allMain || allSub);
    // For the group holding just a zero channel both flags come back true. They went in as false,
    // so the method sets its results afresh and does not merely narrow what it is given.
    view.GetGroupStreamTypeState(model.index(2, 0), allMain, allSub);
    EXPECT_TRUE(allMain && allSub);
    Select(view, lobby);
    // The first Lobby camera was switched to the main stream above, so this entry has a real
    // change to make.
    Entry(view.GroupMenu(), "All Sub Stream")->trigger();
    view.GetGroupStreamTypeState(lobby, allMain, allSub);
    EXPECT_TRUE(allSub && !allMain);
    Select(view, model.index(2, 0));
    Entry(view.GroupMenu(), "All Main Stream")->trigger();
    // The zero channel keeps its sub stream: the group entry passes over it.
    EXPECT_EQ(model.GetStream(2, 0)->GetStreamInfo().StreamType, STREAM_TYPE_SUB);

    // Expanding and shrinking reach every group, although just the Zero group is selected.
    Entry(view.GroupMenu(), "All Expand")->trigger();
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(view.isExpanded(model.index(row, 0)));
    Entry(view.GroupMenu(), "All Shrink")->trigger();
    EXPECT_FALSE(view.isExpanded(lobby));

    EXPECT_EQ(view.DragPayload(lobby), Bytes({0, 0, 0, 0}));
    EXPECT_EQ(view.DragPayload(model.index(1, 0, lobby)), Bytes({0, 0, 0, 0, 1, 0, 0, 0}));
    // Row 3 lies past the two cameras, and such a node gives no payload.
    EXPECT_TRUE(view.DragPayload(model.index(3, 0, lobby)).isEmpty());
}

// The device deleted on another thread while the tree still shows its cameras: every
// path answers as for a node that is no camera, and the menu entries change nothing.
TEST_F(MainviewGroupViewTest, CamerasWhoseDeviceWentAnswerAsNoCamera)
{
    CMainviewGroupModel model(m_ui);
    CMenuCapturingView view(m_ui);
    view.setModel(&model);
    const QModelIndex lobby = model.index(0, 0);
    const QModelIndex camera = model.index(0, 0, lobby);
    const CHandle<CStream> hStream = model.GetStream(0, 0);
    ASSERT_TRUE(view.PrepareCameraMenu(camera));

    // The worker has finished when this returns, but the model's update waits for this thread's
    // event loop. Until that runs, the row stays while the handle it holds is already empty, and
    // this is the state tested below.
    VanticTest::OnWorkerThread([&]() { DeviceMgr()->DeleteDevice(m_hDevice); });
    ASSERT_TRUE(hStream.Empty());
    ASSERT_EQ(model.GetStream(0, 0), hStream); // the row is still there

    // Set to true so that the group path passes only if the call clears both.
    bool allMain = true;
    bool allSub = true;
    // Each path must yield false. The two menu entries return a fixed false, as triggering them
    // has no result of its own; they are here to run that code with the device gone.
    const std::pair<const char*, std::function<bool()>> paths[] = {
        {"camera menu", [&]() { return view.PrepareCameraMenu(camera); }},
        {"main stream", [&]() { return view.IsMainStream(camera); }},
        {"group state",
         [&]() {
             view.GetGroupStreamTypeState(lobby, allMain, allSub);
             return allMain || allSub;
         }},
        {"camera entry",
         [&]() {
             Select(view, camera);
             Entry(view.CameraMenu(), "Main Stream")->trigger();
             return false;
         }},
        {"group entry",
         [&]() {
             Select(view, lobby);
             Entry(view.GroupMenu(), "All Main Stream")->trigger();
             return false;
         }},
    };
    for (const auto& [name, run] : paths)
        EXPECT_FALSE(run()) << name;
}

TEST_F(MainviewGroupViewTest, EmapTreeDragsOnlyFreeCamerasOfUnlockedMaps)
{
    const CHandle<CGroup> hYard = GroupMgr()->AddGroup("Yard");
    // Yard gets a camera but no map, in contrast to Lobby.
    hYard->AddStream(m_channels[3], -1);
    EmapModel model(m_ui);
    CEMapGroupView view(m_ui);
    view.setModel(&model);
    const QModelIndex lobby = model.index(0, 0);
    ASSERT_TRUE(model.AddMap(lobby, "/maps/lobby.png", "Lobby"));
    ASSERT_TRUE(model.AddHotSpot(model.index(1, 0, lobby), "Placed"));
    // The hot spot may show up in the model with a delay, and the placed camera's check below
    // relies on it.
    ASSERT_TRUE(WaitUntil([&]() { return model.HasHotSpot(model.index(1, 0, lobby)); }));

    EXPECT_TRUE(view.DragPayload(lobby).isEmpty());
    EXPECT_TRUE(view.DragPayload(model.index(0, 0, lobby)).isEmpty());
    EXPECT_TRUE(view.DragPayload(model.index(1, 0, lobby)).isEmpty());
    // Lobby's two cameras are at child rows 1 and 2, after a node that is no camera. The payload
    // therefore carries child row 2, and this camera can be dragged because it has no hot spot
    // yet.
    EXPECT_EQ(view.DragPayload(model.index(2, 0, lobby)), Bytes({0, 0, 0, 0, 2, 0, 0, 0}));
    // Looked up rather than assumed, since the fixture adds other groups before Yard.
    const int yardRow = model.FindGroupRow(hYard);
    EXPECT_TRUE(view.DragPayload(model.index(0, 0, model.index(yardRow, 0))).isEmpty());
    // Locking stops the drag of the very camera that could be dragged a moment ago.
    ASSERT_TRUE(model.SetMapLockScale(lobby, true));
    EXPECT_TRUE(view.DragPayload(model.index(2, 0, lobby)).isEmpty());

    QSignalSpy rightSpy(&view, &CEMapGroupView::ItemRightClicked);
    // The point lies far below the last row, so there is no item to report.
    QContextMenuEvent empty(QContextMenuEvent::Mouse, QPoint(5, 5000),
                            view.viewport()->mapToGlobal(QPoint(5, 5000)));
    QApplication::sendEvent(view.viewport(), &empty);
    EXPECT_EQ(rightSpy.count(), 0);
}

TEST_F(MainviewGroupViewTest, PlaybackTreeClicksToggleCameras)
{
    CPlaybackGroupModel model(m_ui);
    CPlaybackGroupView view;
    view.setModel(&model);
    view.SetMultiSelection(true);
    view.expandAll();
    Show(view);
    const QModelIndex lobby = model.index(0, 0);
    const QModelIndex first = model.index(0, 0, lobby);
    const QModelIndex second = model.index(1, 0, lobby);
    auto state = [](const QModelIndex& index) { return index.data(Qt::CheckStateRole).toInt(); };

    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(first).center());
    EXPECT_EQ(state(first), Qt::Checked);
    // Control does not prevent the toggle, so this second click takes the check away again.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, view.visualRect(first).center());
    EXPECT_EQ(state(first), Qt::Unchecked);
    // Neither Alt with the left button nor the right button may toggle, so the second camera stays
    // unchecked through both clicks.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::AltModifier, view.visualRect(second).center());
    QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::NoModifier, view.visualRect(second).center());
    EXPECT_EQ(state(second), Qt::Unchecked);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(lobby).center());
    EXPECT_EQ(state(lobby), Qt::Unchecked);

    // Shift: all selected become checked unless all already are.
    model.setData(first, Qt::Checked, Qt::CheckStateRole);
    view.selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
    view.selectionModel()->select(second, QItemSelectionModel::Select);
    // Only the release is sent, so no press can disturb the two selected rows. With one checked
    // and one not, the first release checks both; the second finds both checked and clears them.
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, view.visualRect(second).center());
    EXPECT_EQ(state(first), Qt::Checked);
    EXPECT_EQ(state(second), Qt::Checked);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, view.visualRect(second).center());
    EXPECT_EQ(state(first), Qt::Unchecked);
    EXPECT_EQ(state(second), Qt::Unchecked);
}
