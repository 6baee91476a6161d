/*
 * Adds maps, camera hot spots and map-to-map hot zones to the group tree. A group's map sits at
 * row 0 above its cameras, so camera row n belongs to entry n - 1 of the group's stream list; the
 * lookups by stream position rely on this. The maps live in the manager and the rows mirror them:
 * changes go to the map, and its notices come back through PostMapNotice, queued, to
 * ApplyMapNotice. Hot zones name their target map by number, which is why removing a map or a
 * group also removes the zones that lead to it.
 */
#include "ui/Tree/EmapModel.h"

#include "ui/BusinessRelated/OperationLog.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/EmapItem.h"
#include "ui/Tree/GroupItem.h"
#include "ui/Tree/ResourceModelUtil.h"
#include "ui/Tree/StreamItem.h"
#include "ui/Tree/TreeIcons.h"
#include "ui/Public/UiCommon.h"

#include "module/InfoMgr/EmapMgr/EmapMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QMetaObject>

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>

using Vantic::CEmap;
using Vantic::CGroup;
using Vantic::CHandle;
using Vantic::CHotSpot;
using Vantic::CHotZone;
using Vantic::CStream;

namespace {

// Codes handed to the log writers. The values are set by hand, so a new entry must not shift the
// others; 1504 and 1507 have no entry here.
enum MapLogCode {
    LogAddMap = 1500,
    LogModifyMap = 1501,
    LogRemoveMap = 1502,
    LogAddHotSpot = 1503,
    LogRemoveHotSpot = 1505,
    LogAddHotZone = 1506,
    LogRemoveHotZone = 1508,
};

// -1 once the map is gone.
int MapLshOf(const CHandle<CEmap>& hEmap)
{
    // The number is used as an int, and callers test for a result below 0, so -1 can stand for no
    // map.
    const std::shared_ptr<CEmap> pEmap = hEmap.Lock();
    return pEmap == nullptr ? -1 : int(pEmap->GetEmapInfo()->LSH);
}

// Empty once the map is gone.
std::vector<CHandle<CHotZone>> HotZonesOf(const CHandle<CEmap>& hEmap)
{
    std::vector<CHandle<CHotZone>> zones;
    if (const std::shared_ptr<CEmap> pEmap = hEmap.Lock())
        pEmap->GetHotZones(zones);
    return zones;
}

// Nullopt once the zone is gone.
std::optional<Vantic::tagHotZoneData> ZoneInfoOf(const CHandle<CHotZone>& hZone)
{
    const std::shared_ptr<CHotZone> pZone = hZone.Lock();
    if (pZone == nullptr)
        return std::nullopt;
    // A copy goes out, so the caller can read it after the zone is gone.
    return *pZone->GetHotZoneInfo();
}

bool IsOnline(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    return pStream != nullptr && pStream->IsOnline();
}

} // namespace

// The base has built the groups with their cameras; here each group that has a map gets its map
// row, and cameras with a hot spot get the mark.
EmapModel::EmapModel(CUiContext& context, QObject* parent)
    : CGroupModel(context, parent)
{
    for (int row = 0; row < GetGroupCount(); ++row) {
        const CHandle<CEmap> hEmap = MapOfRow(row);
        if (hEmap.Empty())
            continue;
        InsertMapItem(hEmap, index(row, 0));
        const std::vector<CHandle<CStream>> streams = GetGroupStreams(row);
        const std::shared_ptr<CEmap> pEmap = hEmap.Lock();
        for (size_t j = 0; pEmap != nullptr && j < streams.size(); ++j) {
            const CHandle<CHotSpot> hHotSpot = pEmap->GetHotSpotByStream(streams[j]);
            // streams[0] is child 1 and streams[1] is child 2, as child 0 is the map row just
            // inserted; a child of another type yields null and is skipped.
            auto* pItem = dynamic_cast<CStreamItem*>(item(row)->child(int(j) + 1));
            if (hHotSpot.Empty() || pItem == nullptr)
                continue;
            pItem->SetHotSpot(hHotSpot);
            pItem->setIcon(TreeIcons::MapMark());
        }
    }
    connect(this, &QAbstractItemModel::rowsRemoved, this, &EmapModel::OnRowsRemoved);
}

EmapModel::~EmapModel()
{
    // The group tree removes its rows as it goes; this part is gone by then.
    disconnect(this, &QAbstractItemModel::rowsRemoved, this, &EmapModel::OnRowsRemoved);
}

Vantic::CEmapMgr* EmapModel::EmapMgr() const
{
    return Context().Module<Vantic::CEmapMgr>();
}

// Tests the model too, because the row of another model's index means nothing here. Callers turn
// the row of an accepted index straight into a group.
bool EmapModel::IsGroupRow(const QModelIndex& index) const
{
    return index.isValid() && !index.parent().isValid() && index.model() == this
           && dynamic_cast<CGroupItem*>(itemFromIndex(index)) != nullptr;
}

CHandle<CEmap> EmapModel::MapOfGroup(const CHandle<CGroup>& hGroup) const
{
    if (hGroup.Empty())
        return CHandle<CEmap>();
    return EmapMgr()->GetEmapByGroup(hGroup);
}

CHandle<CEmap> EmapModel::MapOfRow(int groupRow) const
{
    return MapOfGroup(GetGroup(groupRow));
}

CHandle<CEmap> EmapModel::GroupMapOf(const QModelIndex& groupIndex) const
{
    // Unlike MapOfRow, this refuses an index that isn't a group row, so a camera's row number
    // can't be taken for a group's.
    return IsGroupRow(groupIndex) ? MapOfRow(groupIndex.row()) : CHandle<CEmap>();
}

// Puts the map's row above the group's cameras. A second call for the same group would stack a
// second map row, so AddMap tests for a map beforehand and the constructor calls it once per
// group.
CEmapItem* EmapModel::InsertMapItem(const CHandle<CEmap>& hEmap, const QModelIndex& groupIndex)
{
    auto* pGroupItem = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (pGroupItem == nullptr || hEmap.Empty())
        return nullptr;
    auto* pItem = new CEmapItem(hEmap, this);
    pGroupItem->insertRow(0, pItem);
    // The leading-row count has to move with the insertion; RemoveMapItem reads it to know whether
    // row 0 is a map.
    pGroupItem->IncLeadingRows();
    const QModelIndex mapIndex = pItem->index();
    if (const std::shared_ptr<CEmap> pEmap = hEmap.Lock()) {
        const Vantic::tagEmapData data = *pEmap->GetEmapInfo();
        const QString name = Vantic::CharArrayToQString(data.Name);
        setData(mapIndex, name, Qt::DisplayRole);
        setData(mapIndex, TreeIcons::Map(), Qt::DecorationRole);
        setData(mapIndex, UiToolkit::PlainToolTip(name), Qt::ToolTipRole);
        setData(mapIndex, unsigned(data.LSH), Qt::UserRole);
    }
    return pItem;
}

void EmapModel::RemoveMapItem(const QModelIndex& groupIndex)
{
    auto* pGroupItem = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    // Without leading rows, row 0 is no map row, and removing it would take a camera.
    if (pGroupItem == nullptr || pGroupItem->GetLeadingRows() <= 0)
        return;
    pGroupItem->removeRow(0);
    pGroupItem->DecLeadingRows();
}

// Refuses when the index is no group row or the group already has a map, so a group gets at most
// one here. The row is inserted only once the manager has returned a live map.
bool EmapModel::AddMap(const QModelIndex& groupIndex, const QString& mapFilePath,
                       const QString& name)
{
    if (!IsGroupRow(groupIndex))
        return false;
    const CHandle<CGroup> hGroup = GetGroup(groupIndex.row());
    if (hGroup.Empty() || !MapOfGroup(hGroup).Empty())
        return false;
    const CHandle<CEmap> hEmap = EmapMgr()->CreateEmap(hGroup, Vantic::ToStdString(mapFilePath));
    const std::shared_ptr<CEmap> pEmap = hEmap.Lock();
    if (pEmap == nullptr)
        return false;
    pEmap->SetLockScale(false);
    // Set before InsertMapItem, which reads the name for the row's text and tool tip.
    pEmap->SetName(Vantic::ToStdString(name));
    InsertMapItem(hEmap, groupIndex);
    WriteMapOperationLog(Context(), LogAddMap, hGroup);
    return true;
}

bool EmapModel::ModifyMap(const QModelIndex& groupIndex, const QString& mapFilePath,
                          const QString& name)
{
    if (!IsGroupRow(groupIndex))
        return false;
    const std::shared_ptr<CEmap> pEmap = MapOfRow(groupIndex.row()).Lock();
    if (pEmap == nullptr)
        return false;
    // An empty path or name leaves that part of the map alone. The row's text isn't set here;
    // ApplyMapNotice sets it on EMAP_STATE_RENAMED.
    if (!mapFilePath.isEmpty())
        pEmap->SetMapFilePath(Vantic::ToStdString(mapFilePath));
    if (!name.isEmpty())
        pEmap->SetName(Vantic::ToStdString(name));
    setData(index(0, 0, groupIndex), UiToolkit::PlainToolTip(name), Qt::ToolTipRole);
    WriteMapOperationLog(Context(), LogModifyMap, GetGroup(groupIndex.row()));
    return true;
}

// Removes the map, its row and the marks on its group's cameras, then the zones on other maps that
// lead to it. False can also mean that the map is gone but one of those zones stayed.
bool EmapModel::DeleteMap(const QModelIndex& groupIndex)
{
    if (!IsGroupRow(groupIndex))
        return false;
    const CHandle<CGroup> hGroup = GetGroup(groupIndex.row());
    const CHandle<CEmap> hEmap = MapOfGroup(hGroup);
    if (hEmap.Empty())
        return false;
    // Read before the deletion, as the number and the zones can't be had from the map afterwards;
    // DeleteHotZonesTo needs the number at the end.
    const int mapLsh = MapLshOf(hEmap);
    if (mapLsh < 0)
        return false;
    // The map's own zones go with its row.
    const std::size_t ownZones = HotZonesOf(hEmap).size();
    EmapMgr()->DeleteEmap(hEmap);
    // A row the database kept keeps its map, its zones and its marks.
    if (!MapOfGroup(hGroup).Empty())
        return false;
    WriteMapOperationLog(Context(), LogRemoveMap, hGroup);
    RemoveMapItem(groupIndex);
    // False resets all cameras of the group, even where a row's hot spot handle isn't empty yet.
    RestoreCameraIcons(groupIndex.row(), false);
    // One log row for each zone that went with the map: with 3 zones, code 1508 is written 3
    // times.
    for (std::size_t zone = 0; zone < ownZones; ++zone)
        WriteMapOperationLog(Context(), LogRemoveHotZone, hGroup);
    return DeleteHotZonesTo(mapLsh);
}

// Clears the hot spot and sets the online or offline camera icon. With onlyVanishedHotSpots, rows
// whose hot spot still exists are left as they are, and rows that never had one just get their
// camera icon again.
void EmapModel::RestoreCameraIcons(int groupRow, bool onlyVanishedHotSpots)
{
    QStandardItem* pGroupItem = item(groupRow);
    if (pGroupItem == nullptr)
        return;
    for (int row = 0; row < pGroupItem->rowCount(); ++row) {
        auto* pItem = dynamic_cast<CStreamItem*>(pGroupItem->child(row));
        if (pItem == nullptr || pItem->GetStream().Empty())
            continue;
        if (onlyVanishedHotSpots && !pItem->GetHotSpot().Empty())
            continue;
        pItem->SetHotSpot(CHandle<CHotSpot>());
        pItem->setIcon(IsOnline(pItem->GetStream()) ? TreeIcons::Camera()
                                                    : TreeIcons::CameraOffline());
    }
}

bool EmapModel::DeleteHotZonesTo(int mapLsh)
{
    // Every zone that leads there goes, on whichever map it lies, each with its log row.
    bool allGone = true;
    for (int row = 0; row < GetGroupCount(); ++row) {
        // HotZonesOf returns its own list, so RemoveHotZone can take zones off the map during the
        // walk.
        for (const CHandle<CHotZone>& hZone : HotZonesOf(MapOfRow(row))) {
            const std::optional<Vantic::tagHotZoneData> zone = ZoneInfoOf(hZone);
            // One failed removal doesn't stop the walk; it only turns the result to false.
            if (zone && zone->AssociatedEMapLSH == mapLsh && !RemoveHotZone(index(row, 0), hZone))
                allGone = false;
        }
    }
    return allGone;
}

void EmapModel::OnRowsRemoved(const QModelIndex& parent, int /*first*/, int /*last*/)
{
    // Only removed top-level rows, the groups, matter; rows removed inside a group have a valid
    // parent.
    if (parent.isValid())
        return;
    // The zones that led to the maps of the groups just removed.
    std::vector<int> goneMaps;
    for (int row = 0; row < GetGroupCount(); ++row) {
        for (const CHandle<CHotZone>& hZone : HotZonesOf(MapOfRow(row))) {
            const std::optional<Vantic::tagHotZoneData> zone = ZoneInfoOf(hZone);
            // A target that no remaining group's map has is gone. Each number is kept once, so two
            // zones to map 7 cause one pass of DeleteHotZonesTo.
            if (zone && GetGroupByMapLsh(zone->AssociatedEMapLSH).Empty()
                && std::find(goneMaps.begin(), goneMaps.end(), zone->AssociatedEMapLSH)
                       == goneMaps.end())
                goneMaps.push_back(zone->AssociatedEMapLSH);
        }
    }
    for (int mapLsh : goneMaps)
        DeleteHotZonesTo(mapLsh);
}

bool EmapModel::GetMapInfo(const QModelIndex& groupIndex, tagEmapViewInfo& info) const
{
    if (!IsGroupRow(groupIndex))
        return false;
    const std::shared_ptr<CEmap> pEmap = MapOfRow(groupIndex.row()).Lock();
    if (pEmap == nullptr)
        return false;
    const Vantic::tagEmapData data = *pEmap->GetEmapInfo();
    info.Name = Vantic::CharArrayToQString(data.Name);
    info.MapFilePath = Vantic::CharArrayToQString(data.MapFilePath);
    info.ViewXPos = data.ViewXPos;
    info.ViewYPos = data.ViewYPos;
    info.IsLockScale = data.IsLockScale;
    info.Scale = data.Scale;
    return true;
}

// Fills info, then appends the group's placed cameras to hotSpots in the order of the stream list.
// Streams that are gone or have no spot on this map are left out.
bool EmapModel::GetMapHotSpots(const QModelIndex& groupIndex, tagEmapViewInfo& info,
                               QList<tagHotSpotViewInfo>& hotSpots) const
{
    if (!GetMapInfo(groupIndex, info))
        return false;
    const std::shared_ptr<CEmap> pEmap = MapOfRow(groupIndex.row()).Lock();
    if (pEmap == nullptr)
        return false;
    // The map's hot spots by their stream's link (what handle equality compares), so a
    // large map is not walked once per camera.
    std::vector<CHandle<CHotSpot>> mapHotSpots;
    pEmap->GetHotSpots(mapHotSpots);
    std::unordered_map<const void*, CHandle<CHotSpot>> spotOfStream;
    spotOfStream.reserve(mapHotSpots.size());
    for (const CHandle<CHotSpot>& hHotSpot : mapHotSpots) {
        const std::shared_ptr<CHotSpot> pHotSpot = hHotSpot.Lock();
        if (pHotSpot != nullptr)
            spotOfStream.emplace(pHotSpot->GetStream().GetLink(), hHotSpot);
    }
    const std::vector<CHandle<CStream>> streams = GetGroupStreams(groupIndex.row());
    for (size_t position = 0; position < streams.size(); ++position) {
        const CHandle<CStream>& hStream = streams[position];
        if (hStream.Empty())
            continue;
        const auto found = spotOfStream.find(hStream.GetLink());
        if (found == spotOfStream.end())
            continue;
        const CHandle<CHotSpot> hHotSpot = found->second;
        const std::shared_ptr<CHotSpot> pHotSpot = hHotSpot.Lock();
        if (pHotSpot == nullptr)
            continue;
        const Vantic::tagHotSpotData data = *pHotSpot->GetHotSpotInfo();
        tagHotSpotViewInfo entry;
        entry.Name = Vantic::CharArrayToQString(data.Name);
        entry.XPos = data.XPos;
        entry.YPos = data.YPos;
        // The camera's row in the tree, one past its stream position because of the map row:
        // position 0 gives row 1.
        entry.Row = int(position) + 1;
        entry.Color = data.Color;
        entry.PicIndex = data.PicIndex;
        entry.hStream = hStream;
        entry.hHotSpot = hHotSpot;
        hotSpots.append(entry);
    }
    return true;
}

// A zone that vanishes during the walk gives false, with the zones before it already appended.
bool EmapModel::GetMapHotZones(const QModelIndex& groupIndex,
                               QList<tagHotZoneViewInfo>& hotZones) const
{
    if (!IsGroupRow(groupIndex))
        return false;
    const CHandle<CEmap> hEmap = MapOfRow(groupIndex.row());
    if (hEmap.Empty())
        return false;
    for (const CHandle<CHotZone>& hZone : HotZonesOf(hEmap)) {
        const std::optional<Vantic::tagHotZoneData> zone = ZoneInfoOf(hZone);
        if (!zone)
            return false;
        tagHotZoneViewInfo entry;
        entry.Name = Vantic::CharArrayToQString(zone->Name);
        entry.XPos = zone->XPos;
        entry.YPos = zone->YPos;
        entry.Color = zone->Color;
        entry.PicIndex = zone->PicIndex;
        entry.hHotZone = hZone;
        hotZones.append(entry);
    }
    return true;
}

bool EmapModel::ChangeGroupMap(const QModelIndex& groupIndex,
                               const std::function<void(CEmap&)>& change)
{
    const std::shared_ptr<CEmap> pEmap = GroupMapOf(groupIndex).Lock();
    if (pEmap == nullptr)
        return false;
    change(*pEmap);
    return true;
}

bool EmapModel::SetMapViewPos(const QModelIndex& groupIndex, int x, int y)
{
    return ChangeGroupMap(groupIndex, [x, y](CEmap& emap) { emap.SetViewPos(x, y); });
}

bool EmapModel::SetMapScale(const QModelIndex& groupIndex, double scale)
{
    return ChangeGroupMap(groupIndex, [scale](CEmap& emap) { emap.SetScale(scale); });
}

bool EmapModel::SetMapLockScale(const QModelIndex& groupIndex, bool lock)
{
    return ChangeGroupMap(groupIndex, [lock](CEmap& emap) { emap.SetLockScale(lock); });
}

// Decides by the number of children, as at most one of them is the map: two or more mean a camera,
// none means no camera, and a single one counts only if its type is 1, a camera and not the map.
bool EmapModel::HasCameras(const QModelIndex& groupIndex) const
{
    if (!IsGroupRow(groupIndex))
        return false;
    const int children = rowCount(groupIndex);
    if (children != 1)
        return children > 1;
    int type = -1;
    return GetItemType(index(0, 0, groupIndex), type) && type == 1;
}

bool EmapModel::HasOtherMaps(const QModelIndex& groupIndex) const
{
    // An invalid index has row -1, which excludes no group, so any map then counts.
    for (int row = 0; row < GetGroupCount(); ++row) {
        if (row != groupIndex.row() && !MapOfRow(row).Empty())
            return true;
    }
    return false;
}

bool EmapModel::IsMapLinked(int mapLsh) const
{
    for (int row = 0; row < GetGroupCount(); ++row) {
        for (const CHandle<CHotZone>& hZone : HotZonesOf(MapOfRow(row))) {
            const std::optional<Vantic::tagHotZoneData> zone = ZoneInfoOf(hZone);
            if (zone && zone->AssociatedEMapLSH == mapLsh)
                return true;
        }
    }
    return false;
}

// Looks for a zone that leads to the map of mapIndex's group and gives the number of the map the
// zone lies on. lsh is written only when the result is true.
bool EmapModel::FindParentMap(const QModelIndex& groupIndex, const QModelIndex& mapIndex,
                              int& lsh) const
{
    if (!IsGroupRow(groupIndex) || !mapIndex.isValid() || !mapIndex.parent().isValid())
        return false;
    const int target = MapLshOf(MapOfRow(mapIndex.parent().row()));
    if (target < 0)
        return false;
    // The given group is searched first, so its map wins if zones on several maps lead to the
    // target. It comes up again in the full walk without effect: group 2 of 4 gives 2, 0, 1, 2, 3.
    QList<int> rows{groupIndex.row()};
    for (int row = 0; row < GetGroupCount(); ++row)
        rows.append(row);
    for (int row : rows) {
        for (const CHandle<CHotZone>& hZone : HotZonesOf(MapOfRow(row))) {
            const std::optional<Vantic::tagHotZoneData> zone = ZoneInfoOf(hZone);
            if (!zone)
                return false;
            if (zone->AssociatedEMapLSH == target) {
                lsh = zone->LocationEMapLSH;
                return true;
            }
        }
    }
    return false;
}

QModelIndex EmapModel::GetMapIndexByLsh(int lsh) const
{
    if (EmapMgr()->GetEmapByLsh(lsh).Empty())
        return QModelIndex();
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex first = index(0, 0, index(row, 0));
        // A group without a map may have a camera at row 0, so the type is tested before the
        // number under Qt::UserRole is compared.
        int type = -1;
        if (first.isValid() && GetItemType(first, type) && type == 4
            && first.data(Qt::UserRole).toUInt() == unsigned(lsh))
            return first;
    }
    return QModelIndex();
}

CHandle<CGroup> EmapModel::GetGroupByMapLsh(int lsh) const
{
    for (int row = 0; row < GetGroupCount(); ++row) {
        const int mapLsh = MapLshOf(MapOfRow(row));
        // The test for 0 or more keeps a group without a map, which gives -1, from matching an lsh
        // of -1.
        if (mapLsh >= 0 && mapLsh == lsh)
            return GetGroup(row);
    }
    return CHandle<CGroup>();
}

QString EmapModel::GetMapNameByLsh(int lsh) const
{
    const std::shared_ptr<CEmap> pEmap = MapOfGroup(GetGroupByMapLsh(lsh)).Lock();
    return pEmap == nullptr ? QString() : Vantic::CharArrayToQString(pEmap->GetEmapInfo()->Name);
}

int EmapModel::GetMapLsh(const QModelIndex& mapIndex) const
{
    auto* pItem = dynamic_cast<CEmapItem*>(mapIndex.isValid() ? itemFromIndex(mapIndex) : nullptr);
    const int mapLsh = pItem == nullptr ? -1 : MapLshOf(pItem->GetEmap());
    // Callers get 0, not -1, for an index that isn't a map row or whose map is gone.
    return mapLsh < 0 ? 0 : mapLsh;
}

bool EmapModel::AddHotZone(const QModelIndex& groupIndex, const QModelIndex& targetIndex,
                           const QString& name, int x, int y, const QColor& color, int picIndex)
{
    if (!groupIndex.isValid() || !targetIndex.isValid())
        return false;
    // The target may be a group row or a row below it; both lead to the group: the map at row 0
    // under group row 3 gives 3.
    const QModelIndex targetGroup = targetIndex.parent().isValid() ? targetIndex.parent() : targetIndex;
    const int targetLsh = MapLshOf(MapOfRow(targetGroup.row()));
    const std::shared_ptr<CEmap> pEmap = GroupMapOf(groupIndex).Lock();
    if (targetLsh < 0 || pEmap == nullptr)
        return false;
    // An opaque colour has alpha 255, so its int is negative: pure red, 0xFFFF0000, is passed as
    // -65536.
    const CHandle<CHotZone> hZone = pEmap->AddHotZone(Vantic::ToStdString(name), x, y,
                                                      int(color.rgb()), picIndex, targetLsh);
    if (hZone.Empty())
        return false;
    WriteMapOperationLog(Context(), LogAddHotZone, GetGroup(groupIndex.row()));
    return true;
}

// Success is read from the map's zone list after the removal, and only then logged.
// DeleteHotZonesTo builds its own result on this one.
bool EmapModel::RemoveHotZone(const QModelIndex& groupIndex, const CHandle<CHotZone>& hHotZone)
{
    const std::shared_ptr<CEmap> pEmap = GroupMapOf(groupIndex).Lock();
    if (pEmap == nullptr || hHotZone.Empty())
        return false;
    pEmap->RemoveHotZone(hHotZone);
    // A row the database kept keeps its zone listed.
    std::vector<CHandle<CHotZone>> zones;
    pEmap->GetHotZones(zones);
    if (std::find(zones.begin(), zones.end(), hHotZone) != zones.end())
        return false;
    WriteMapOperationLog(Context(), LogRemoveHotZone, GetGroup(groupIndex.row()));
    return true;
}

bool EmapModel::SetHotZonePos(const QModelIndex& groupIndex, int hotZoneLsh, int x, int y)
{
    for (const CHandle<CHotZone>& hZone : HotZonesOf(GroupMapOf(groupIndex))) {
        const std::shared_ptr<CHotZone> pZone = hZone.Lock();
        if (pZone == nullptr)
            return false;
        if (pZone->GetHotZoneInfo()->LSH == hotZoneLsh) {
            pZone->SetPosition(x, y);
            return true;
        }
    }
    return false;
}

// Shared start of the hot spot methods: accepts a camera row under a group with a map and gives
// its stream and that map. hEmap may be set even when the result is false, so callers must test
// the result before using either.
bool EmapModel::CameraAndMap(const QModelIndex& cameraIndex, CHandle<CStream>& hStream,
                             CHandle<CEmap>& hEmap) const
{
    int type = -1;
    if (!cameraIndex.isValid() || !cameraIndex.parent().isValid()
        || !GetItemType(cameraIndex, type) || type != 1)
        return false;
    hEmap = MapOfRow(cameraIndex.parent().row());
    if (hEmap.Empty())
        return false;
    const std::vector<CHandle<CStream>> streams = GetGroupStreams(cameraIndex.parent().row());
    // Row 0 is the map, so camera row 3 is entry 2. The range test below covers a row that the
    // current stream list has no entry for.
    const int position = cameraIndex.row() - 1;
    if (position < 0 || position >= int(streams.size()) || streams[size_t(position)].Empty())
        return false;
    hStream = streams[size_t(position)];
    return true;
}

// Adds the spot to the map; the row's mark isn't set here but by ApplyMapNotice, when
// EMAP_STATE_HOTSPOT_ADDED arrives.
bool EmapModel::AddHotSpotTo(const QModelIndex& cameraIndex, const QString& name, int x, int y,
                             const QColor& color, int picIndex, HotSpotMode mode)
{
    CHandle<CStream> hStream;
    CHandle<CEmap> hEmap;
    if (!CameraAndMap(cameraIndex, hStream, hEmap))
        return false;
    const std::shared_ptr<CEmap> pEmap = hEmap.Lock();
    if (pEmap == nullptr)
        return false;
    const std::shared_ptr<CHotSpot> pHotSpot = pEmap->AddHotSpot(hStream).Lock();
    emit dataChanged(cameraIndex, cameraIndex);
    if (pHotSpot == nullptr)
        return false;
    pHotSpot->SetName(Vantic::ToStdString(name));
    if (mode == HotSpotFull) {
        pHotSpot->SetPosition(x, y);
        pHotSpot->SetColor(int(color.rgb()));
        pHotSpot->SetPicIndex(picIndex);
    }
    WriteHotspotOperationLog(Context(), LogAddHotSpot, hStream);
    return true;
}

bool EmapModel::AddHotSpot(const QModelIndex& cameraIndex, const QString& name, int x, int y,
                           const QColor& color, int picIndex)
{
    return AddHotSpotTo(cameraIndex, name, x, y, color, picIndex, HotSpotFull);
}

bool EmapModel::AddHotSpot(const QModelIndex& cameraIndex, const QString& name)
{
    return AddHotSpotTo(cameraIndex, name, 0, 0, QColor(), 0, HotSpotNameOnly);
}

bool EmapModel::RemoveHotSpot(const QModelIndex& cameraIndex)
{
    CHandle<CStream> hStream;
    CHandle<CEmap> hEmap;
    if (!CameraAndMap(cameraIndex, hStream, hEmap))
        return false;
    const std::shared_ptr<CEmap> pEmap = hEmap.Lock();
    if (pEmap == nullptr)
        return false;
    // Taken from the map, not from the row, whose handle is set only by a queued notice.
    const CHandle<CHotSpot> hHotSpot = pEmap->GetHotSpotByStream(hStream);
    if (hHotSpot.Empty())
        return false;
    pEmap->RemoveHotSpot(hHotSpot);
    // A row the database kept keeps its spot listed.
    if (!pEmap->GetHotSpotByStream(hStream).Empty())
        return false;
    emit dataChanged(cameraIndex, cameraIndex);
    WriteHotspotOperationLog(Context(), LogRemoveHotSpot, hStream);
    return true;
}

bool EmapModel::SetHotSpotPos(const QModelIndex& cameraIndex, int x, int y)
{
    CHandle<CStream> hStream;
    CHandle<CEmap> hEmap;
    if (!CameraAndMap(cameraIndex, hStream, hEmap))
        return false;
    const std::shared_ptr<CEmap> pEmap = hEmap.Lock();
    if (pEmap == nullptr)
        return false;
    const std::shared_ptr<CHotSpot> pHotSpot = pEmap->GetHotSpotByStream(hStream).Lock();
    if (pHotSpot == nullptr)
        return false;
    pHotSpot->SetPosition(x, y);
    return true;
}

// Answers from the row, not from the map, so a spot just added shows only after its queued notice
// was applied.
bool EmapModel::HasHotSpot(const QModelIndex& cameraIndex) const
{
    auto* pItem = dynamic_cast<CStreamItem*>(cameraIndex.isValid() ? itemFromIndex(cameraIndex) : nullptr);
    return pItem != nullptr && !pItem->GetHotSpot().Empty();
}

QString EmapModel::GetHotSpotName(const QModelIndex& cameraIndex) const
{
    auto* pItem = dynamic_cast<CStreamItem*>(cameraIndex.isValid() ? itemFromIndex(cameraIndex) : nullptr);
    const std::shared_ptr<CHotSpot> pHotSpot =
        pItem == nullptr ? nullptr : pItem->GetHotSpot().Lock();
    return pHotSpot == nullptr ? QString()
                               : Vantic::CharArrayToQString(pHotSpot->GetHotSpotInfo()->Name);
}

bool EmapModel::GetStreamOfCamera(const QModelIndex& cameraIndex, CHandle<CStream>& hStream) const
{
    if (!cameraIndex.isValid() || !cameraIndex.parent().isValid())
        return false;
    const std::vector<CHandle<CStream>> streams = GetGroupStreams(cameraIndex.parent().row());
    const int position = cameraIndex.row() - 1;
    if (position < 0 || position >= int(streams.size()) || streams[size_t(position)].Empty())
        return false;
    hStream = streams[size_t(position)];
    return true;
}

int EmapModel::GetStreamLsh(const QModelIndex& cameraIndex) const
{
    const std::shared_ptr<CStream> pStream = GetStreamByIndex(cameraIndex).Lock();
    return pStream == nullptr ? 0 : pStream->GetStreamInfo().LSH;
}

// Called by CEmapItem::Update on the notifying thread, so it touches no row. The handles and the
// state are captured by value and travel with the queued call.
void EmapModel::PostMapNotice(const CHandle<CEmap>& hEmap, int state,
                              const CHandle<CHotSpot>& hAddedHotSpot)
{
    // The range has to enclose the three states that ApplyMapNotice handles; a new state outside
    // it would be dropped here.
    if (state < Vantic::EMAP_STATE_RENAMED || state > Vantic::EMAP_STATE_HOTSPOT_REMOVED)
        return;
    QMetaObject::invokeMethod(
        this, [this, hEmap, state, hAddedHotSpot]() { ApplyMapNotice(hEmap, state, hAddedHotSpot); },
        Qt::QueuedConnection);
}

// Runs on the model's thread, some time after the notice; a map deleted or a row removed meanwhile
// ends it without a change.
void EmapModel::ApplyMapNotice(const CHandle<CEmap>& hEmap, int state,
                               const CHandle<CHotSpot>& hAddedHotSpot)
{
    const std::shared_ptr<CEmap> pEmap = hEmap.Lock();
    if (pEmap == nullptr)
        return;
    int groupRow = -1;
    // Finds the group by the map handle in its row 0, because row numbers may have changed since
    // the notice was queued.
    for (int row = 0; row < rowCount() && groupRow < 0; ++row) {
        auto* pMapItem = dynamic_cast<CEmapItem*>(item(row)->child(0));
        if (pMapItem != nullptr && pMapItem->GetEmap() == hEmap)
            groupRow = row;
    }
    if (groupRow < 0)
        return;
    if (state == Vantic::EMAP_STATE_RENAMED) {
        setData(index(0, 0, index(groupRow, 0)), Vantic::CharArrayToQString(pEmap->GetEmapInfo()->Name),
                Qt::DisplayRole);
    } else if (state == Vantic::EMAP_STATE_HOTSPOT_ADDED) {
        const std::shared_ptr<CHotSpot> pAdded = hAddedHotSpot.Lock();
        if (pAdded == nullptr)
            return;
        const CHandle<CStream> hStream = pAdded->GetStream();
        QStandardItem* pGroupItem = item(groupRow);
        // The walk goes on after a match: if the stream appears twice in the group, both rows are
        // marked.
        for (int row = 0; row < pGroupItem->rowCount(); ++row) {
            auto* pItem = dynamic_cast<CStreamItem*>(pGroupItem->child(row));
            if (pItem == nullptr || !(pItem->GetStream() == hStream))
                continue;
            pItem->SetHotSpot(hAddedHotSpot);
            pItem->setIcon(TreeIcons::MapMark());
        }
    } else if (state == Vantic::EMAP_STATE_HOTSPOT_REMOVED) {
        // The notice doesn't carry the removed spot, so the rows are searched for handles that
        // have become empty.
        RestoreCameraIcons(groupRow, true);
    }
}
