/*
 * Checks the group tree that also shows e-maps, where a group's map takes child row 0 and pushes
 * its cameras down by one. Hot spots tie a camera to a place on its group's map, and hot zones on
 * one map open another group's map. The tests change these through the model or the e-map manager,
 * then read rows, icons and lookups. Lookups see a change at once, while icons and rows follow
 * notices and often need a wait.
 */
#include "TreeFixture.h"

#include "ui/Tree/EmapModel.h"
#include "ui/Tree/StreamItem.h"
#include "ui/Tree/TreeIcons.h"

#include "module/InfoMgr/EmapMgr/EmapMgr.h"

using namespace Vantic;
using VanticTest::OnWorkerThread;
using VanticTest::TestModel;
using VanticTest::WaitUntil;

class EmapModelTest : public VanticTest::CTreeTest
{
protected:
    static CEmapMgr* Emaps() { return CSingleton<CEmapMgr>::GetInstance(); }
    static qint64 IconKey(const QStandardItemModel& model, const QModelIndex& index)
    {
        // QIcon has no equality operator, so icons are compared by their cache keys.
        return model.itemFromIndex(index)->icon().cacheKey();
    }
};

TEST_F(EmapModelTest, MapRowComesFirstAndHotSpotsMarkTheirCameras)
{
    // Map and hot spot exist before the model is built, so this part tests what the model loads at
    // the start and not what it follows later.
    const CHandle<CEmap> hEmap = Emaps()->CreateEmap(m_hGroup, "/maps/lobby.png");
    std::vector<CHandle<CStream>> streams;
    m_hGroup->GetStreams(streams);
    hEmap->AddHotSpot(streams[0]);

    EmapModel model(m_ui);
    auto tester = TestModel(&model);
    const QModelIndex group = model.index(0, 0);
    // One map row and the lobby's two cameras.
    ASSERT_EQ(model.rowCount(group), 3);
    int type = -1;
    EXPECT_TRUE(model.GetItemType(model.index(0, 0, group), type));
    EXPECT_EQ(type, 4);
    EXPECT_EQ(model.GetMapLsh(model.index(0, 0, group)), hEmap->GetEmapInfo()->LSH);
    EXPECT_EQ(model.GetMapIndexByLsh(hEmap->GetEmapInfo()->LSH), model.index(0, 0, group));
    const QModelIndex first = model.index(1, 0, group);
    EXPECT_EQ(model.GetStreamLsh(first), streams[0]->GetStreamInfo().LSH);
    EXPECT_TRUE(model.HasHotSpot(first));
    EXPECT_EQ(IconKey(model, first), TreeIcons::MapMark().cacheKey());
    tagEmapViewInfo view;
    QList<tagHotSpotViewInfo> hotSpots;
    ASSERT_TRUE(model.GetMapHotSpots(group, view, hotSpots));
    ASSERT_EQ(hotSpots.size(), 1);
    // Row is the child row in the tree: the first camera is at 1 because the map holds row 0.
    EXPECT_EQ(hotSpots[0].Row, 1);
    EXPECT_EQ(view.MapFilePath, "/maps/lobby.png");
    EXPECT_TRUE(model.HasCameras(group));
    // A group has at most one map, so a second one is refused.
    EXPECT_FALSE(model.AddMap(group, "/maps/other.png", "Other"));

    // The second camera placed: its row is marked; placed again, it keeps its hot spot.
    const QModelIndex second = model.index(2, 0, group);
    // The lookup and the icon are separate: the hot spot belongs to the map, and the mark is put
    // on the camera's row when the notice arrives.
    ASSERT_TRUE(model.AddHotSpot(second, "Door", 10, 20, QColor(Qt::red), 2));
    ASSERT_TRUE(WaitUntil([&]() { return model.HasHotSpot(second); }));
    EXPECT_EQ(IconKey(model, second), TreeIcons::MapMark().cacheKey());
    const CHandle<CHotSpot> hHotSpot = hEmap->GetHotSpotByStream(streams[1]);
    // Only the name is given this time. The existing hot spot is renamed in place, so its handle
    // stays the same and its X position is still 10.
    ASSERT_TRUE(model.AddHotSpot(second, "Door 2"));
    EXPECT_EQ(hEmap->GetHotSpotByStream(streams[1]), hHotSpot);
    EXPECT_EQ(model.GetHotSpotName(second), "Door 2");
    EXPECT_EQ(hHotSpot->GetHotSpotInfo()->XPos, 10);

    // A map notice from another thread renames the map row.
    OnWorkerThread([&]() { hEmap->SetName("Ground floor"); });
    ASSERT_TRUE(WaitUntil([&]() { return model.index(0, 0, group).data().toString() == "Ground floor"; }));

    ASSERT_TRUE(model.RemoveHotSpot(second));
    // The lookup answers at once, but the icon has to wait for the queued notice.
    EXPECT_FALSE(model.HasHotSpot(second));
    ASSERT_TRUE(WaitUntil([&]() { return IconKey(model, second) != TreeIcons::MapMark().cacheKey(); }));
    // Nothing is left to remove, so the second call reports failure.
    EXPECT_FALSE(model.RemoveHotSpot(second));
}

TEST_F(EmapModelTest, DeletingAMapRestoresIconsAndTheHotZoneThatOpenedIt)
{
    const CHandle<CGroup> hYard = GroupMgr()->AddGroup("Yard");
    hYard->AddStream(m_channels[2], -1);
    EmapModel model(m_ui);
    auto tester = TestModel(&model);
    // The yard was in the registry before the model was built, so it already has a row and is not
    // added twice.
    EXPECT_FALSE(model.AddGroup(hYard));
    const QModelIndex lobby = model.index(0, 0);
    const QModelIndex yard = model.index(1, 0);
    // Neither group has a map yet; once both have one, each counts as the other's.
    EXPECT_FALSE(model.HasOtherMaps(lobby));
    ASSERT_TRUE(model.AddMap(lobby, "/maps/lobby.png", "Lobby map"));
    ASSERT_TRUE(model.AddMap(yard, "/maps/yard.png", "Yard map"));
    EXPECT_TRUE(model.HasOtherMaps(lobby));
    // The count rises from two cameras to three rows as soon as the map is added.
    EXPECT_EQ(model.rowCount(lobby), 3);
    // The yard holds its map and one camera; a group with only its map has no cameras.
    EXPECT_TRUE(model.HasCameras(yard));

    const QModelIndex yardMap = model.index(0, 0, yard);
    const QModelIndex lobbyMap = model.index(0, 0, lobby);
    // The zone lies on the lobby's map and leads to the yard's map, which makes the lobby's map
    // the parent in the lookups below.
    ASSERT_TRUE(model.AddHotZone(lobby, yardMap, "To yard", 5, 6, QColor(Qt::blue), 1));
    QList<tagHotZoneViewInfo> zones;
    ASSERT_TRUE(model.GetMapHotZones(lobby, zones));
    ASSERT_EQ(zones.size(), 1);
    int parent = -1;
    // The parent is found by looking for a zone that opens the given map. No zone opens the
    // lobby's map, so the same question fails there.
    EXPECT_TRUE(model.FindParentMap(yard, yardMap, parent));
    EXPECT_EQ(parent, model.GetMapLsh(lobbyMap));
    EXPECT_FALSE(model.FindParentMap(lobby, lobbyMap, parent));
    EXPECT_TRUE(model.SetHotZonePos(lobby, zones[0].hHotZone->GetHotZoneInfo()->LSH, 7, 8));

    // Row 1 is the first camera while the map is present; after the map is deleted the same camera
    // is at row 0.
    const QModelIndex camera = model.index(1, 0, lobby);
    ASSERT_TRUE(model.AddHotSpot(camera, "Desk"));
    ASSERT_TRUE(WaitUntil([&]() { return model.HasHotSpot(camera); }));

    // Deleting the yard's map removes the lobby's zone that opened it.
    model.DeleteMap(yard);
    // Only the yard's camera is left.
    EXPECT_EQ(model.rowCount(yard), 1);
    // Emptied first, so that the list below holds nothing from the earlier call.
    zones.clear();
    ASSERT_TRUE(model.GetMapHotZones(lobby, zones));
    EXPECT_TRUE(zones.isEmpty());

    // Deleting the lobby's map restores the camera icons and ends the lookups.
    model.DeleteMap(lobby);
    EXPECT_EQ(model.rowCount(lobby), 2);
    EXPECT_FALSE(model.HasHotSpot(model.index(0, 0, lobby)));
    EXPECT_NE(model.itemFromIndex(model.index(0, 0, lobby))->icon().cacheKey(),
              TreeIcons::MapMark().cacheKey());
    tagEmapViewInfo view;
    // Without a map, reading its data and setting its scale both fail, and an unknown key gives an
    // invalid index.
    EXPECT_FALSE(model.GetMapInfo(lobby, view));
    EXPECT_FALSE(model.SetMapScale(lobby, 2.0));
    EXPECT_FALSE(model.GetMapIndexByLsh(12345).isValid());
}

TEST_F(EmapModelTest, DeletedGroupTakesTheHotZoneToItsMap)
{
    EmapModel model(m_ui);
    auto tester = TestModel(&model);
    // The registry's new group joins by itself.
    const CHandle<CGroup> hYard = GroupMgr()->AddGroup("Yard");
    // The wait comes before the explicit AddGroup, so that call meets a group already listed and
    // returns false.
    ASSERT_TRUE(WaitUntil([&]() { return model.rowCount() == 2; }));
    EXPECT_FALSE(model.AddGroup(hYard));
    ASSERT_TRUE(model.AddMap(model.index(0, 0), "/maps/lobby.png", "Lobby map"));
    ASSERT_TRUE(model.AddMap(model.index(1, 0), "/maps/yard.png", "Yard map"));
    // Its only row is its map.
    EXPECT_FALSE(model.HasCameras(model.index(1, 0)));
    // Source is the lobby in row 0; the target is the map row, child 0 of the yard in row 1.
    ASSERT_TRUE(model.AddHotZone(model.index(0, 0), model.index(0, 0, model.index(1, 0)), "To yard",
                                 1, 1, QColor(Qt::green), 0));
    // The e-map manager drops the group's map with the group.
    OnWorkerThread([&]() { GroupMgr()->DeleteGroup(hYard); });
    // The yard's row goes through a queued notice. Indexes are built anew afterwards, because old
    // ones may not survive a row leaving.
    ASSERT_TRUE(WaitUntil([&]() { return model.rowCount() == 1; }));
    QList<tagHotZoneViewInfo> zones;
    ASSERT_TRUE(model.GetMapHotZones(model.index(0, 0), zones));
    EXPECT_TRUE(zones.isEmpty());
}
