/*
 * Adds maps to the group tree: a group's map is its child row 0 and its cameras follow from row 1.
 * The maps, hot spots and hot zones themselves belong to the map manager; the tree items hold
 * handles to them. Editing methods find the map through the group row, change it, and most then
 * write an operation log. Changes to a map come back through PostMapNotice, which queues them for
 * ApplyMapNotice to update names and camera icons. Handles can lose their object at any time, so
 * calls through them are guarded by Empty() and CHandleException.
 */
#include "ui/Public/Tree/EmapModel.h"

#include "ui/BusinessRelated/OperationLog.h"
#include "ui/Public/Tree/EmapItem.h"
#include "ui/Public/Tree/GroupItem.h"
#include "ui/Public/Tree/ResourceModelUtil.h"
#include "ui/Public/Tree/StreamItem.h"
#include "ui/Public/Tree/TreeIcons.h"

#include "module/InfoMgr/EmapMgr/EmapMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QMetaObject>

#include <functional>

using Vantic::CEmap;
using Vantic::CGroup;
using Vantic::CHandle;
using Vantic::CHotSpot;
using Vantic::CHotZone;
using Vantic::CStream;

namespace {

// Operation log codes. The values are spelled out because they are not consecutive: 1504 and 1507
// are left out.
enum MapLogCode {
    LogAddMap = 1500,
    LogModifyMap = 1501,
    LogRemoveMap = 1502,
    LogAddHotSpot = 1503,
    LogRemoveHotSpot = 1505,
    LogAddHotZone = 1506,
    LogRemoveHotZone = 1508,
};

Vantic::CEmapMgr* EmapMgr()
{
    return Vantic::CSingleton<Vantic::CEmapMgr>::GetInstance();
}

// Goes through the handle unchecked: callers test Empty() first and catch CHandleException.
int MapLshOf(const CHandle<CEmap>& hEmap)
{
    return hEmap->GetEmapInfo()->LSH;
}

// Returns a separate list of handles, so a caller can remove a zone from the map without
// disturbing the list it is walking. It can throw like MapLshOf.
std::vector<CHandle<CHotZone>> HotZonesOf(const CHandle<CEmap>& hEmap)
{
    std::vector<CHandle<CHotZone>> zones;
    hEmap->GetHotZones(zones);
    return zones;
}

bool IsOnline(const CHandle<CStream>& hStream)
{
    // A stream that vanishes between the test and the call counts as offline.
    try {
        return !hStream.Empty() && hStream->IsOnline();
    } catch (const Vantic::CHandleException&) {
        return false;
    }
}

} // namespace

EmapModel::EmapModel(QObject* parent)
    : CGroupModel(parent)
{
    for (int row = 0; row < GetGroupCount(); ++row) {
        const CHandle<CEmap> hEmap = MapOfRow(row);
        if (hEmap.Empty())
            continue;
        // The map row has to be in place before the cameras are looked up below, because it moves
        // them down by one.
        InsertMapItem(hEmap, index(row, 0));
        const std::vector<CHandle<CStream>> streams = GetGroupStreams(row);
        for (size_t j = 0; j < streams.size(); ++j) {
            // Caught for each stream, so one vanished object costs one icon and not the rest of
            // the group.
            try {
                const CHandle<CHotSpot> hHotSpot = hEmap->GetHotSpotByStream(streams[j]);
                // The stream at position j sits at child row j + 1: streams[0] is row 1, below the
                // map.
                auto* pItem = dynamic_cast<CStreamItem*>(item(row)->child(int(j) + 1));
                if (hHotSpot.Empty() || pItem == nullptr)
                    continue;
                pItem->SetHotSpot(hHotSpot);
                pItem->setIcon(TreeIcons::MapMark());
            } catch (const Vantic::CHandleException&) {
            }
        }
    }
    // Connected after the base class has built the tree, so OnRowsRemoved sees removals from a
    // complete model.
    connect(this, &QAbstractItemModel::rowsRemoved, this, &EmapModel::OnRowsRemoved);
}

EmapModel::~EmapModel()
{
    // The group tree removes its rows as it goes; this part is gone by then.
    disconnect(this, &QAbstractItemModel::rowsRemoved, this, &EmapModel::OnRowsRemoved);
}

// Accepts a top-level index of this very model whose item is a group. The public methods use it as
// their entry check, since a bare row number from another index could name a wrong group.
bool EmapModel::IsGroupRow(const QModelIndex& index) const
{
    return index.isValid() && !index.parent().isValid() && index.model() == this
           && dynamic_cast<CGroupItem*>(itemFromIndex(index)) != nullptr;
}

// Returns an empty handle both for no group and for a group without a map, so callers need a
// single test.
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

// Validates the index and finds the map in one step; an empty handle means a wrong index or no
// map.
CHandle<CEmap> EmapModel::GroupMapOf(const QModelIndex& groupIndex) const
{
    return IsGroupRow(groupIndex) ? MapOfRow(groupIndex.row()) : CHandle<CEmap>();
}

// Returns the new item, or nullptr when the index is no group or the map is empty. The group item
// owns the row after insertRow.
CEmapItem* EmapModel::InsertMapItem(const CHandle<CEmap>& hEmap, const QModelIndex& groupIndex)
{
    auto* pGroupItem = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (pGroupItem == nullptr || hEmap.Empty())
        return nullptr;
    auto* pItem = new CEmapItem(hEmap, this);
    pGroupItem->insertRow(0, pItem);
    // Marks that the first child is not a camera; RemoveMapItem relies on this count.
    pGroupItem->IncLeadingRows();
    const QModelIndex mapIndex = pItem->index();
    // If the map vanishes here, the row stays in the tree without name and icon.
    try {
        const Vantic::tagEmapData data = *hEmap->GetEmapInfo();
        const QString name = Vantic::CharArrayToQString(data.Name);
        setData(mapIndex, name, Qt::DisplayRole);
        setData(mapIndex, TreeIcons::Map(), Qt::DecorationRole);
        setData(mapIndex, name, Qt::ToolTipRole);
        // Stored unsigned, and GetMapIndexByLsh compares it in the same form.
        setData(mapIndex, unsigned(data.LSH), Qt::UserRole);
    } catch (const Vantic::CHandleException&) {
    }
    return pItem;
}

void EmapModel::RemoveMapItem(const QModelIndex& groupIndex)
{
    auto* pGroupItem = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    // Without this check a group that has no map row would lose its first camera.
    if (pGroupItem == nullptr || pGroupItem->GetLeadingRows() <= 0)
        return;
    pGroupItem->removeRow(0);
    pGroupItem->DecLeadingRows();
}

// Returns false when the index is no group, the group already has a map, or the manager creates
// none. The row is added only after the map exists, and the log is written only on success.
bool EmapModel::AddMap(const QModelIndex& groupIndex, const QString& mapFilePath,
                       const QString& name)
{
    if (!IsGroupRow(groupIndex))
        return false;
    const CHandle<CGroup> hGroup = GetGroup(groupIndex.row());
    // One map per group: row 0 and the camera offset depend on it.
    if (hGroup.Empty() || !MapOfGroup(hGroup).Empty())
        return false;
    try {
        const CHandle<CEmap> hEmap = EmapMgr()->CreateEmap(hGroup, Vantic::ToStdString(mapFilePath));
        if (hEmap.Empty())
            return false;
        hEmap->SetLockScale(false);
        hEmap->SetName(Vantic::ToStdString(name));
        InsertMapItem(hEmap, groupIndex);
    } catch (const Vantic::CHandleException&) {
        return false;
    }
    WriteMapOperationLog(LogAddMap, hGroup);
    return true;
}

bool EmapModel::ModifyMap(const QModelIndex& groupIndex, const QString& mapFilePath,
                          const QString& name)
{
    if (!IsGroupRow(groupIndex))
        return false;
    const CHandle<CEmap> hEmap = MapOfRow(groupIndex.row());
    if (hEmap.Empty())
        return false;
    try {
        // An empty path or name means that property is left as it is.
        if (!mapFilePath.isEmpty())
            hEmap->SetMapFilePath(Vantic::ToStdString(mapFilePath));
        if (!name.isEmpty())
            hEmap->SetName(Vantic::ToStdString(name));
    } catch (const Vantic::CHandleException&) {
        return false;
    }
    setData(index(0, 0, groupIndex), name, Qt::ToolTipRole);
    WriteMapOperationLog(LogModifyMap, GetGroup(groupIndex.row()));
    return true;
}

// Deletes the group's map, then its row, then resets the camera icons, and finally looks for a hot
// zone that led to it. An index without a map is ignored.
void EmapModel::DeleteMap(const QModelIndex& groupIndex)
{
    if (!IsGroupRow(groupIndex))
        return;
    const CHandle<CGroup> hGroup = GetGroup(groupIndex.row());
    const CHandle<CEmap> hEmap = MapOfGroup(hGroup);
    if (hEmap.Empty())
        return;
    int mapLsh = -1;
    try {
        // The LSH is read before the deletion because the handle cannot supply it afterwards, and
        // DeleteHotZonesTo needs it.
        mapLsh = MapLshOf(hEmap);
    } catch (const Vantic::CHandleException&) {
        return;
    }
    EmapMgr()->DeleteEmap(hEmap);
    WriteMapOperationLog(LogRemoveMap, hGroup);
    RemoveMapItem(groupIndex);
    // The map row is gone by now, and false resets every camera of the group, since their hot
    // spots went with the map.
    RestoreCameraIcons(groupIndex.row(), false);
    DeleteHotZonesTo(mapLsh);
}

// Clears the hot spot of the group's camera items and gives them the plain or offline camera icon.
// With onlyVanishedHotSpots set, an item whose hot spot handle still leads to an object is skipped
// and keeps its mark.
void EmapModel::RestoreCameraIcons(int groupRow, bool onlyVanishedHotSpots)
{
    QStandardItem* pGroupItem = item(groupRow);
    if (pGroupItem == nullptr)
        return;
    for (int row = 0; row < pGroupItem->rowCount(); ++row) {
        // The map row fails this cast and is passed over, so the loop can start at 0 with or
        // without a map.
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

// Searches the groups in row order and removes the first hot zone that leads to the given map, at
// most one per call. Returns false when none is found, or when an empty group or a vanished object
// ends the search.
bool EmapModel::DeleteHotZonesTo(int mapLsh)
{
    const int count = GetGroupCount();
    for (int row = 0; row < count; ++row) {
        const CHandle<CGroup> hGroup = GetGroup(row);
        if (hGroup.Empty())
            return false;
        const CHandle<CEmap> hEmap = MapOfGroup(hGroup);
        if (hEmap.Empty())
            continue;
        try {
            for (const CHandle<CHotZone>& hZone : HotZonesOf(hEmap)) {
                if (hZone->GetHotZoneInfo()->AssociatedEMapLSH == mapLsh) {
                    hEmap->RemoveHotZone(hZone);
                    return true;
                }
            }
        } catch (const Vantic::CHandleException&) {
            return false;
        }
    }
    return false;
}

void EmapModel::OnRowsRemoved(const QModelIndex& parent, int first, int last)
{
    // Reacts to the removal of a single top-level row, that is, of a group. Removing a map or
    // camera row has a valid parent and is ignored.
    if (parent.isValid() || first != last)
        return;
    try {
        for (int row = 0; row < GetGroupCount(); ++row) {
            const CHandle<CEmap> hEmap = MapOfRow(row);
            if (hEmap.Empty())
                continue;
            for (const CHandle<CHotZone>& hZone : HotZonesOf(hEmap)) {
                const int target = hZone->GetHotZoneInfo()->AssociatedEMapLSH;
                // No group has the target map any more, so the zone leads nowhere.
                if (GetGroupByMapLsh(target).Empty()) {
                    DeleteHotZonesTo(target);
                    return;
                }
            }
        }
    } catch (const Vantic::CHandleException&) {
    }
}

bool EmapModel::GetMapInfo(const QModelIndex& groupIndex, tagEmapViewInfo& info) const
{
    if (!IsGroupRow(groupIndex))
        return false;
    const CHandle<CEmap> hEmap = MapOfRow(groupIndex.row());
    try {
        if (hEmap.Empty())
            return false;
        // The data is copied before info is touched, so a vanished map leaves the caller's
        // structure unchanged.
        const Vantic::tagEmapData data = *hEmap->GetEmapInfo();
        info.Name = Vantic::CharArrayToQString(data.Name);
        info.MapFilePath = Vantic::CharArrayToQString(data.MapFilePath);
        info.ViewXPos = data.ViewXPos;
        info.ViewYPos = data.ViewYPos;
        info.IsLockScale = data.IsLockScale;
        info.Scale = data.Scale;
    } catch (const Vantic::CHandleException&) {
        return false;
    }
    return true;
}

// Fills info and appends one entry for each camera of the group that has a hot spot. hotSpots is
// not cleared first, and after a false result it can hold the entries gathered before the failure.
bool EmapModel::GetMapHotSpots(const QModelIndex& groupIndex, tagEmapViewInfo& info,
                               QList<tagHotSpotViewInfo>& hotSpots) const
{
    if (!GetMapInfo(groupIndex, info))
        return false;
    const CHandle<CEmap> hEmap = MapOfRow(groupIndex.row());
    const std::vector<CHandle<CStream>> streams = GetGroupStreams(groupIndex.row());
    try {
        for (size_t position = 0; position < streams.size(); ++position) {
            const CHandle<CStream>& hStream = streams[position];
            if (hStream.Empty())
                continue;
            const CHandle<CHotSpot> hHotSpot = hEmap->GetHotSpotByStream(hStream);
            if (hHotSpot.Empty())
                continue;
            const Vantic::tagHotSpotData data = *hHotSpot->GetHotSpotInfo();
            tagHotSpotViewInfo entry;
            entry.Name = Vantic::CharArrayToQString(data.Name);
            entry.XPos = data.XPos;
            entry.YPos = data.YPos;
            // The tree row of the camera, one below its stream position because of the map row.
            // Empty streams still count, so with streams[0] empty the camera at position 1 keeps
            // row 2.
            entry.Row = int(position) + 1;
            entry.Color = data.Color;
            entry.PicIndex = data.PicIndex;
            entry.hStream = hStream;
            entry.hHotSpot = hHotSpot;
            hotSpots.append(entry);
        }
    } catch (const Vantic::CHandleException&) {
        return false;
    }
    return true;
}

// Appends to hotZones without clearing it; a failure part way leaves the entries already added.
bool EmapModel::GetMapHotZones(const QModelIndex& groupIndex,
                               QList<tagHotZoneViewInfo>& hotZones) const
{
    if (!IsGroupRow(groupIndex))
        return false;
    const CHandle<CEmap> hEmap = MapOfRow(groupIndex.row());
    try {
        if (hEmap.Empty())
            return false;
        for (const CHandle<CHotZone>& hZone : HotZonesOf(hEmap)) {
            const Vantic::tagHotZoneData data = *hZone->GetHotZoneInfo();
            tagHotZoneViewInfo entry;
            entry.Name = Vantic::CharArrayToQString(data.Name);
            entry.XPos = data.XPos;
            entry.YPos = data.YPos;
            entry.Color = data.Color;
            entry.PicIndex = data.PicIndex;
            entry.hHotZone = hZone;
            hotZones.append(entry);
        }
    } catch (const Vantic::CHandleException&) {
        return false;
    }
    return true;
}

bool EmapModel::ChangeGroupMap(const QModelIndex& groupIndex,
                               const std::function<void(CEmap&)>& change)
{
    // Lock() yields a shared pointer that keeps the map alive while the change runs, so this path
    // needs no exception handling.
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

// With no child the answer is no. With two or more it is yes, since at most one is the map. A
// single child needs a look at its type, where 1 is a camera.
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

// Looks at the groups other than the given one. An invalid index has row -1, which excludes none
// of them.
bool EmapModel::HasOtherMaps(const QModelIndex& groupIndex) const
{
    for (int row = 0; row < GetGroupCount(); ++row) {
        if (row != groupIndex.row() && !MapOfRow(row).Empty())
            return true;
    }
    return false;
}

// Finds a hot zone leading to the map at mapIndex and returns in lsh the map on which that zone
// lies. lsh is left untouched when the result is false.
bool EmapModel::FindParentMap(const QModelIndex& groupIndex, const QModelIndex& mapIndex,
                              int& lsh) const
{
    if (!IsGroupRow(groupIndex) || !mapIndex.isValid() || !mapIndex.parent().isValid())
        return false;
    try {
        const CHandle<CEmap> hTarget = MapOfRow(mapIndex.parent().row());
        if (hTarget.Empty())
            return false;
        const int target = MapLshOf(hTarget);
        // The given group is searched first, so a zone on its own map wins over one elsewhere. Its
        // row comes up again in the full pass, which merely repeats a failed search.
        QList<int> rows{groupIndex.row()};
        for (int row = 0; row < GetGroupCount(); ++row)
            rows.append(row);
        for (int row : rows) {
            const CHandle<CEmap> hEmap = MapOfRow(row);
            if (hEmap.Empty())
                continue;
            for (const CHandle<CHotZone>& hZone : HotZonesOf(hEmap)) {
                if (hZone->GetHotZoneInfo()->AssociatedEMapLSH == target) {
                    lsh = hZone->GetHotZoneInfo()->LocationEMapLSH;
                    return true;
                }
            }
        }
    } catch (const Vantic::CHandleException&) {
    }
    return false;
}

QModelIndex EmapModel::GetMapIndexByLsh(int lsh) const
{
    if (EmapMgr()->GetEmapByLsh(lsh).Empty())
        return QModelIndex();
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex first = index(0, 0, index(row, 0));
        int type = -1;
        // Type 4 is a map row. The test is needed because a group without a map has a camera as
        // its first child.
        if (first.isValid() && GetItemType(first, type) && type == 4
            && first.data(Qt::UserRole).toUInt() == unsigned(lsh))
            return first;
    }
    return QModelIndex();
}

CHandle<CGroup> EmapModel::GetGroupByMapLsh(int lsh) const
{
    for (int row = 0; row < GetGroupCount(); ++row) {
        const CHandle<CEmap> hEmap = MapOfRow(row);
        // Caught inside the loop, so a vanished map skips its own row and the search goes on.
        try {
            if (!hEmap.Empty() && MapLshOf(hEmap) == lsh)
                return GetGroup(row);
        } catch (const Vantic::CHandleException&) {
        }
    }
    return CHandle<CGroup>();
}

QString EmapModel::GetMapNameByLsh(int lsh) const
{
    const CHandle<CEmap> hEmap = MapOfGroup(GetGroupByMapLsh(lsh));
    try {
        return hEmap.Empty() ? QString() : Vantic::CharArrayToQString(hEmap->GetEmapInfo()->Name);
    } catch (const Vantic::CHandleException&) {
        return QString();
    }
}

// Reads the handle held by the item itself, not the group row. Returns 0 for an index that is no
// map row and for a vanished map.
int EmapModel::GetMapLsh(const QModelIndex& mapIndex) const
{
    auto* pItem = dynamic_cast<CEmapItem*>(mapIndex.isValid() ? itemFromIndex(mapIndex) : nullptr);
    try {
        return pItem == nullptr || pItem->GetEmap().Empty() ? 0 : MapLshOf(pItem->GetEmap());
    } catch (const Vantic::CHandleException&) {
        return 0;
    }
}

bool EmapModel::AddHotZone(const QModelIndex& groupIndex, const QModelIndex& targetIndex,
                           const QString& name, int x, int y, const QColor& color, int picIndex)
{
    if (!groupIndex.isValid() || !targetIndex.isValid())
        return false;
    // The target may be given as a group or as a row inside it, such as the map row; both lead to
    // the same group.
    const QModelIndex targetGroup = targetIndex.parent().isValid() ? targetIndex.parent() : targetIndex;
    const CHandle<CEmap> hTarget = MapOfRow(targetGroup.row());
    const CHandle<CEmap> hEmap = GroupMapOf(groupIndex);
    if (hTarget.Empty() || hEmap.Empty())
        return false;
    try {
        // The colour is stored as a signed int with alpha 255: pure red, 0xffff0000, becomes
        // -65536. The zone keeps its target by LSH, not by handle.
        const CHandle<CHotZone> hZone = hEmap->AddHotZone(
            Vantic::ToStdString(name), x, y, int(color.rgb()), picIndex, MapLshOf(hTarget));
        if (hZone.Empty())
            return false;
    } catch (const Vantic::CHandleException&) {
        return false;
    }
    WriteMapOperationLog(LogAddHotZone, GetGroup(groupIndex.row()));
    return true;
}

bool EmapModel::RemoveHotZone(const QModelIndex& groupIndex, const CHandle<CHotZone>& hHotZone)
{
    const CHandle<CEmap> hEmap = GroupMapOf(groupIndex);
    if (hEmap.Empty() || hHotZone.Empty())
        return false;
    try {
        hEmap->RemoveHotZone(hHotZone);
    } catch (const Vantic::CHandleException&) {
        return false;
    }
    WriteMapOperationLog(LogRemoveHotZone, GetGroup(groupIndex.row()));
    return true;
}

// Finds the zone by its LSH among those of the group's map. Returns false when the map has no such
// zone or has vanished; moves are not logged.
bool EmapModel::SetHotZonePos(const QModelIndex& groupIndex, int hotZoneLsh, int x, int y)
{
    const CHandle<CEmap> hEmap = GroupMapOf(groupIndex);
    try {
        if (hEmap.Empty())
            return false;
        for (const CHandle<CHotZone>& hZone : HotZonesOf(hEmap)) {
            if (hZone->GetHotZoneInfo()->LSH == hotZoneLsh) {
                hZone->SetPosition(x, y);
                return true;
            }
        }
    } catch (const Vantic::CHandleException&) {
    }
    return false;
}

// Shared entry check of the hot spot methods: the index has to be a camera in a group with a map.
// Both outputs are valid only after a true result, as hEmap is assigned before the stream is
// checked.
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
    // Takes off the map row: row 3 is streams[2], and row 0 gives -1 and is refused.
    const int position = cameraIndex.row() - 1;
    if (position < 0 || position >= int(streams.size()) || streams[size_t(position)].Empty())
        return false;
    hStream = streams[size_t(position)];
    return true;
}

// Creates the hot spot on the map and names it. The tree item is not given the hot spot here;
// ApplyMapNotice does that when the matching notice arrives.
bool EmapModel::AddHotSpotTo(const QModelIndex& cameraIndex, const QString& name, int x, int y,
                             const QColor& color, int picIndex, HotSpotMode mode)
{
    CHandle<CStream> hStream;
    CHandle<CEmap> hEmap;
    if (!CameraAndMap(cameraIndex, hStream, hEmap))
        return false;
    try {
        const CHandle<CHotSpot> hHotSpot = hEmap->AddHotSpot(hStream);
        emit dataChanged(cameraIndex, cameraIndex);
        if (hHotSpot.Empty())
            return false;
        hHotSpot->SetName(Vantic::ToStdString(name));
        // In the other mode the position, colour and picture arguments are ignored and the hot
        // spot keeps the values it was created with.
        if (mode == HotSpotFull) {
            hHotSpot->SetPosition(x, y);
            hHotSpot->SetColor(int(color.rgb()));
            hHotSpot->SetPicIndex(picIndex);
        }
    } catch (const Vantic::CHandleException&) {
        return false;
    }
    WriteHotspotOperationLog(LogAddHotSpot, hStream);
    return true;
}

bool EmapModel::AddHotSpot(const QModelIndex& cameraIndex, const QString& name, int x, int y,
                           const QColor& color, int picIndex)
{
    return AddHotSpotTo(cameraIndex, name, x, y, color, picIndex, HotSpotFull);
}

bool EmapModel::AddHotSpot(const QModelIndex& cameraIndex, const QString& name)
{
    // The zeros and the empty colour are fillers that HotSpotNameOnly leaves unused.
    return AddHotSpotTo(cameraIndex, name, 0, 0, QColor(), 0, HotSpotNameOnly);
}

bool EmapModel::RemoveHotSpot(const QModelIndex& cameraIndex)
{
    CHandle<CStream> hStream;
    CHandle<CEmap> hEmap;
    if (!CameraAndMap(cameraIndex, hStream, hEmap))
        return false;
    try {
        const CHandle<CHotSpot> hHotSpot = hEmap->GetHotSpotByStream(hStream);
        if (hHotSpot.Empty())
            return false;
        hEmap->RemoveHotSpot(hHotSpot);
    } catch (const Vantic::CHandleException&) {
        return false;
    }
    // Emitted after the removal, so views that read again see the new state.
    emit dataChanged(cameraIndex, cameraIndex);
    WriteHotspotOperationLog(LogRemoveHotSpot, hStream);
    return true;
}

bool EmapModel::SetHotSpotPos(const QModelIndex& cameraIndex, int x, int y)
{
    CHandle<CStream> hStream;
    CHandle<CEmap> hEmap;
    if (!CameraAndMap(cameraIndex, hStream, hEmap))
        return false;
    try {
        const CHandle<CHotSpot> hHotSpot = hEmap->GetHotSpotByStream(hStream);
        // The comma expression calls SetPosition and then yields true; an empty hot spot stops at
        // the first operand and yields false.
        return !hHotSpot.Empty() && (hHotSpot->SetPosition(x, y), true);
    } catch (const Vantic::CHandleException&) {
        return false;
    }
}

// Asks the handle held by the tree item, not the map, so a new hot spot counts once its notice has
// been applied.
bool EmapModel::HasHotSpot(const QModelIndex& cameraIndex) const
{
    auto* pItem = dynamic_cast<CStreamItem*>(cameraIndex.isValid() ? itemFromIndex(cameraIndex) : nullptr);
    return pItem != nullptr && !pItem->GetHotSpot().Empty();
}

QString EmapModel::GetHotSpotName(const QModelIndex& cameraIndex) const
{
    auto* pItem = dynamic_cast<CStreamItem*>(cameraIndex.isValid() ? itemFromIndex(cameraIndex) : nullptr);
    try {
        if (pItem == nullptr || pItem->GetHotSpot().Empty())
            return QString();
        return Vantic::CharArrayToQString(pItem->GetHotSpot()->GetHotSpotInfo()->Name);
    } catch (const Vantic::CHandleException&) {
        return QString();
    }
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
    const CHandle<CStream> hStream = GetStreamByIndex(cameraIndex);
    try {
        return hStream.Empty() ? 0 : hStream->GetStreamInfo().LSH;
    } catch (const Vantic::CHandleException&) {
        return 0;
    }
}

void EmapModel::PostMapNotice(const CHandle<CEmap>& hEmap, int state,
                              const CHandle<CHotSpot>& hAddedHotSpot)
{
    // Lets through states from renamed to hot spot removed, the range in which ApplyMapNotice
    // finds the ones it handles.
    if (state < Vantic::EMAP_STATE_RENAMED || state > Vantic::EMAP_STATE_HOTSPOT_REMOVED)
        return;
    // Queued to the model's thread, so the tree is not changed inside the caller's notification.
    // The handles are captured by value because they are used after this function returns, and a
    // call still pending when the model is destroyed is dropped by Qt.
    QMetaObject::invokeMethod(
        this, [this, hEmap, state, hAddedHotSpot]() { ApplyMapNotice(hEmap, state, hAddedHotSpot); },
        Qt::QueuedConnection);
}

void EmapModel::ApplyMapNotice(const CHandle<CEmap>& hEmap, int state,
                               const CHandle<CHotSpot>& hAddedHotSpot)
{
    // The map may have been deleted while the notice waited in the queue.
    if (hEmap.Empty())
        return;
    int groupRow = -1;
    // The row is found by comparing map handles at the time of applying, since rows can move or go
    // between posting and applying.
    for (int row = 0; row < rowCount() && groupRow < 0; ++row) {
        auto* pMapItem = dynamic_cast<CEmapItem*>(item(row)->child(0));
        if (pMapItem != nullptr && pMapItem->GetEmap() == hEmap)
            groupRow = row;
    }
    if (groupRow < 0)
        return;
    try {
        if (state == Vantic::EMAP_STATE_RENAMED) {
            setData(index(0, 0, index(groupRow, 0)),
                    Vantic::CharArrayToQString(hEmap->GetEmapInfo()->Name), Qt::DisplayRole);
        } else if (state == Vantic::EMAP_STATE_HOTSPOT_ADDED && !hAddedHotSpot.Empty()) {
            const CHandle<CStream> hStream = hAddedHotSpot->GetStream();
            QStandardItem* pGroupItem = item(groupRow);
            for (int row = 0; row < pGroupItem->rowCount(); ++row) {
                auto* pItem = dynamic_cast<CStreamItem*>(pGroupItem->child(row));
                // Matched by stream. The loop goes on after a hit, so a stream listed twice in the
                // group gets the mark in both rows.
                if (pItem == nullptr || !(pItem->GetStream() == hStream))
                    continue;
                pItem->SetHotSpot(hAddedHotSpot);
                pItem->setIcon(TreeIcons::MapMark());
            }
        } else if (state == Vantic::EMAP_STATE_HOTSPOT_REMOVED) {
            // The notice does not say which hot spot went, so the cameras whose hot spot handle
            // has become empty are reset.
            RestoreCameraIcons(groupRow, true);
        }
    } catch (const Vantic::CHandleException&) {
    }
}
