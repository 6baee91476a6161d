/*
 * Checks the group tree and its live-view variant as groups and cameras are added, moved, renamed
 * and removed. The registry's changes are made mostly on worker threads, and the models apply them
 * later on the test's thread, so most steps change something, wait for the visible effect and then
 * compare rows with the group's own list. The live-view variant adds two fixed nodes after the
 * cameras, which camera lookups must skip. Other tests cover leading rows, usage by playback or
 * cycling, and groups that are filled while their row is still being made.
 */
#include "TreeFixture.h"

#include "ui/Tree/GroupItem.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/MainviewGroupModel.h"
#include "ui/Tree/StreamItem.h"

#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QSignalSpy>

using namespace Vantic;
using VanticTest::ChildTexts;
using VanticTest::OnWorkerThread;
using VanticTest::TestModel;
using VanticTest::WaitUntil;

namespace {

QString StreamName(const CHandle<CStream>& hStream)
{
    // The expected text comes from the camera itself, not from the model under test.
    return CharArrayToQString(hStream->GetStreamInfo().Name);
}

} // namespace

class GroupModelTest : public VanticTest::CTreeTest
{
};

TEST_F(GroupModelTest, FollowsGroupChangesMadeOnAnotherThread)
{
    CGroupModel model(m_ui);
    auto tester = TestModel(&model);
    ASSERT_EQ(model.GetGroupCount(), 1);
    const QStringList initial = ChildTexts(&model, 0);
    ASSERT_EQ(initial.size(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);

    // State 1: three cameras join; the two shown keep their items.
    QStandardItem* pFirst = model.item(0)->child(0);
    OnWorkerThread([this]() {
        for (int i = 2; i < 4; ++i)
            m_hGroup->AddStream(m_channels[size_t(i)], -1);
        // Position 0 puts this camera in front, while -1 appends. From A, B the order becomes A,
        // B, C2, C3 and then C4, A, B, C2, C3, so the former first row is now child 1.
        m_hGroup->AddStream(m_channels[4], 0);
    });
    ASSERT_TRUE(WaitUntil([&]() { return model.GetStreamCount(0) == 5; }));
    EXPECT_EQ(model.item(0)->child(1), pFirst);
    std::vector<CHandle<CStream>> streams;
    m_hGroup->GetStreams(streams);
    for (int i = 0; i < 5; ++i) {
        // Position, handle and index must agree in both directions, since callers look cameras up
        // by either.
        EXPECT_EQ(model.GetStream(0, i), streams[size_t(i)]) << i;
        EXPECT_EQ(model.GetStreamIndex(streams[size_t(i)]), model.index(i, 0, model.index(0, 0)));
    }

    // State 3, a camera's state 4, and state 4 of the group.
    OnWorkerThread([&]() {
        m_hGroup->SetName("Entrance");
        streams[4]->SetName("Side door");
        // Moving the last camera to the front is the final step, so seeing its new name at row 0
        // proves that the rename and the move have both arrived.
        m_hGroup->MoveStream(streams[4], 0);
    });
    ASSERT_TRUE(WaitUntil([&]() { return ChildTexts(&model, 0).value(0) == "Side door"; }));
    EXPECT_EQ(model.index(0, 0).data().toString(), "Entrance");
    EXPECT_EQ(model.index(0, 0).data(Qt::ToolTipRole).toString(), "Entrance");
    EXPECT_EQ(model.GetStream(0, 0), streams[4]);
    EXPECT_EQ(model.index(0, 0, model.index(0, 0)).data(Qt::ToolTipRole).toString(), "Side door");

    // State 2: the removed camera's row goes, the others stay in order.
    OnWorkerThread([&]() { m_hGroup->RemoveStream(streams[1]); });
    ASSERT_TRUE(WaitUntil([&]() { return model.GetStreamCount(0) == 4; }));
    // The list is read again, because the removal shifted the positions behind it.
    m_hGroup->GetStreams(streams);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(model.index(i, 0, model.index(0, 0)).data().toString(), StreamName(streams[size_t(i)]));

    // A deleted group leaves even though its event carries state 0.
    // A group the registry adds joins by itself; adding it again adds nothing.
    const CHandle<CGroup> hSecond = GroupMgr()->AddGroup("Yard");
    ASSERT_TRUE(WaitUntil([&]() { return model.rowCount() == 2; }));
    EXPECT_FALSE(model.AddGroup(hSecond));
    EXPECT_EQ(model.rowCount(), 2);
    OnWorkerThread([&]() { GroupMgr()->DeleteGroup(m_hGroup); });
    ASSERT_TRUE(WaitUntil([&]() { return model.rowCount() == 1; }));
    // With the lobby gone, the yard moves up to row 0.
    EXPECT_EQ(model.GetGroup(0), hSecond);
    EXPECT_EQ(model.GetGroupCount(), 1);
}

TEST_F(GroupModelTest, CameraStatesChangeIconsAndNamesInEveryModel)
{
    CGroupModel first(m_ui);
    // A second model on the same cameras shows that one notice reaches each listening model.
    CMainviewGroupModel second(m_ui);
    auto tester = TestModel(&first);
    QSignalSpy iconSpy(&first, &CGroupModel::SignalUpdateStreamIcon);
    QSignalSpy removingSpy(&first, &CGroupModel::StreamsAboutToBeRemoved);
    const CHandle<CStream> hStream = first.GetStream(0, 1);
    // The item is held throughout, because state notices must change it in place.
    auto* pItem = dynamic_cast<CStreamItem*>(first.item(0)->child(1));
    ASSERT_NE(pItem, nullptr);

    OnWorkerThread([&]() { hStream->Notify(STREAM_STATE_OFFLINE); });
    ASSERT_TRUE(WaitUntil([&]() {
        // The neighbouring camera keeps its state and serves as the reference for the icon of an
        // online camera.
        return pItem->icon().cacheKey() != first.item(0)->child(0)->icon().cacheKey();
    }));
    const qint64 offlineKey = pItem->icon().cacheKey();
    OnWorkerThread([&]() { hStream->Notify(STREAM_STATE_ONLINE); });
    // A single signal is expected across both state changes, so the earlier switch to offline must
    // not have sent one.
    ASSERT_TRUE(WaitUntil([&]() { return iconSpy.count() == 1; }));
    EXPECT_NE(pItem->icon().cacheKey(), offlineKey);
    EXPECT_EQ(iconSpy.at(0).at(0).value<QStandardItem*>(), pItem);

    // A deleted channel announces the row; the row stays until the group's state 2.
    OnWorkerThread([&]() { hStream->Notify(STREAM_STATE_DELETED); });
    ASSERT_TRUE(WaitUntil([&]() { return removingSpy.count() == 1; }));
    // The signal carries the row within the group, here 1 for the second camera.
    EXPECT_EQ(removingSpy.at(0).at(1).toInt(), 1);
    // Only the notice was sent, and the camera is still in the group, so both rows remain.
    EXPECT_EQ(first.GetStreamCount(0), 2);

    OnWorkerThread([&]() { hStream->SetName("Renamed"); });
    ASSERT_TRUE(WaitUntil([&]() {
        // Both conditions are needed, since the two models may handle the notice at different
        // times.
        return ChildTexts(&first, 0).value(1) == "Renamed"
               && ChildTexts(&second, 0).value(1) == "Renamed";
    }));
}

TEST_F(GroupModelTest, LookupsOutOfRangeGiveEmptyResults)
{
    CMainviewGroupModel model(m_ui);
    auto tester = TestModel(&model);
    // Cameras, then the two live-view nodes.
    EXPECT_EQ(ChildTexts(&model, 0).mid(2), QStringList({"Local Clips", "SnapShots"}));
    int type = -1;
    EXPECT_TRUE(model.GetItemType(model.index(2, 0, model.index(0, 0)), type));
    EXPECT_EQ(type, 2);
    EXPECT_TRUE(model.GetItemType(model.index(3, 0, model.index(0, 0)), type));
    EXPECT_EQ(type, 3);
    EXPECT_FALSE(model.GetItemType(QModelIndex(), type));
    // Child row 2 is "Local Clips" and not a camera, so it gives an empty handle just like a row
    // that does not exist.
    EXPECT_TRUE(model.GetStream(0, 2).Empty());
    EXPECT_TRUE(model.GetStream(0, -1).Empty());
    // There is only one group, so group row 1 and the negative rows below are out of range and
    // must give empty results.
    EXPECT_TRUE(model.GetStream(1, 0).Empty());
    EXPECT_TRUE(model.GetGroupStreams(-1).empty());
    EXPECT_EQ(model.GetStreamCount(-1), 0);
    EXPECT_TRUE(model.GetGroup(1).Empty());
    EXPECT_FALSE(model.GetIndexFromItem(nullptr).isValid());
    EXPECT_EQ(model.GetAllStreamLsh().size(), 2);

    // A leading row shifts the cameras: child row = leading rows + position.
    auto* pGroupItem = dynamic_cast<CGroupItem*>(model.item(0));
    ASSERT_NE(pGroupItem, nullptr);
    // The inserted row and the raised count belong together. Without the count, the model would
    // read row 0 as the first camera, and every lookup would be off by one.
    pGroupItem->insertRow(0, new QStandardItem("map"));
    pGroupItem->IncLeadingRows();
    EXPECT_TRUE(model.GetStream(0, 0).Empty());
    // GetStream takes the child row, while GetGroupStreams lists only cameras, so row 1 matches
    // its first entry.
    EXPECT_EQ(model.GetStream(0, 1), model.GetGroupStreams(0).front());

    // A new group gets its two nodes at once; adding it again adds nothing.
    const CHandle<CGroup> hGroup = GroupMgr()->AddGroup("Empty");
    ASSERT_TRUE(WaitUntil([&]() { return model.rowCount() == 2; }));
    EXPECT_FALSE(model.AddGroup(hGroup));
    // The nodes need no camera to exist, so an empty group has exactly these two rows.
    EXPECT_EQ(ChildTexts(&model, 1), QStringList({"Local Clips", "SnapShots"}));

    // A camera joining lands before the nodes.
    OnWorkerThread([&]() { hGroup->AddStream(m_channels[2], -1); });
    // One camera and two nodes make three rows.
    ASSERT_TRUE(WaitUntil([&]() { return ChildTexts(&model, 1).size() == 3; }));
    EXPECT_EQ(ChildTexts(&model, 1).mid(1), QStringList({"Local Clips", "SnapShots"}));

    // An empty handle matches no group and leaves the tree alone.
    model.RemoveGroup(CHandle<CGroup>());
    EXPECT_EQ(model.rowCount(), 2);
    // Called directly on this thread, so the row is gone at once although the group itself still
    // exists in the registry.
    model.RemoveGroup(hGroup);
    EXPECT_EQ(model.rowCount(), 1);
}

TEST_F(GroupModelTest, GroupsAndCamerasInUseByPreviewPlaybackOrCycling)
{
    CGroupModel model(m_ui);
    ASSERT_EQ(model.GetGroup(0), m_hGroup);
    const std::vector<CHandle<CStream>> streams = model.GetGroupStreams(0);
    // The size is fixed here, because both cameras are used by index below.
    ASSERT_EQ(streams.size(), 2u);
    CPreviewMgr* pMgr = CPreviewMgr::GetInstance();
    const int groupLSH = m_hGroup->GetGroupInfo()->LSH;

    EXPECT_FALSE(model.IsGroupInUse(m_hGroup));
    EXPECT_FALSE(model.IsStreamInUse(streams[0]));
    EXPECT_FALSE(model.IsGroupInUse(CHandle<CGroup>()));
    EXPECT_FALSE(model.IsStreamInUse(CHandle<CStream>()));

    // One camera in playback marks its group as used, but not its neighbour, and the group does
    // not count as cycling.
    ASSERT_TRUE(pMgr->AddPlaybackStream(streams[1]));
    EXPECT_TRUE(model.IsGroupInUse(m_hGroup));
    EXPECT_FALSE(model.IsGroupCycling(m_hGroup));
    EXPECT_FALSE(model.IsStreamInUse(streams[0]));
    EXPECT_TRUE(model.IsStreamInUse(streams[1]));
    // Taken out again before cycling starts, so the checks that follow depend on cycling alone.
    pMgr->RemovePlaybackStream(streams[1]->GetStreamInfo().LSH);

    // A cycling group holds every camera of its rows.
    pMgr->GetGroupCycling().AddGroupCycling(groupLSH, {20, 0});
    EXPECT_TRUE(model.IsGroupCycling(m_hGroup));
    EXPECT_TRUE(model.IsGroupInUse(m_hGroup));
    EXPECT_TRUE(model.IsStreamInUse(streams[0]));
    pMgr->GetGroupCycling().RemoveGroupCycling(groupLSH);
    // Ending the cycling frees the cameras and the group together, which leaves the preview
    // manager as it was found.
    EXPECT_FALSE(model.IsStreamInUse(streams[0]));
    EXPECT_FALSE(model.IsGroupInUse(m_hGroup));
}

// The import makes a group and fills it on its own thread at once: the tree shows the
// cameras that joined before the group's row was made as well as those after.
TEST_F(GroupModelTest, AGroupFilledAsItIsMadeShowsAllItsCameras)
{
    CMainviewGroupModel model(m_ui);
    auto tester = TestModel(&model);
    OnWorkerThread([this]() {
        // No wait separates the steps, so the cameras may join before the model has heard of the
        // group.
        const CHandle<CGroup> hNew = GroupMgr()->AddGroup("Imported");
        hNew->AddStream(m_channels[2], -1);
        hNew->AddStream(m_channels[3], -1);
    });
    // The count of rows is tested first, so the cameras of row 1 are asked for only when that row
    // exists. Either missed or doubled cameras would keep the count from settling at 2.
    ASSERT_TRUE(WaitUntil([&]() { return model.rowCount() == 2 && model.GetStreamCount(1) == 2; }));
    const QStringList rows = ChildTexts(&model, 1);
    // Two cameras and the two nodes; GetStreamCount leaves the nodes out.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.mid(2), (QStringList{"Local Clips", "SnapShots"}));
}
