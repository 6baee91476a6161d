#pragma once

#include "ui/Tree/GroupModel.h"

#include "module/InfoMgr/EmapMgr/Emap.h"
#include "module/InfoMgr/EmapMgr/HotSpot.h"
#include "module/InfoMgr/EmapMgr/HotZone.h"

#include <QColor>
#include <QList>

#include <functional>

class CEmapItem;

namespace Vantic {
class CEmapMgr;
}

struct tagEmapViewInfo
{
    QString Name;
    QString MapFilePath;
    int ViewXPos = 0;
    int ViewYPos = 0;
    bool IsLockScale = false;
    double Scale = 1.0;
};

struct tagHotSpotViewInfo
{
    QString Name;
    int XPos = 0;
    int YPos = 0;
    int Row = -1;
    int Color = -1;
    int PicIndex = 0;
    Vantic::CHandle<Vantic::CStream> hStream;
    Vantic::CHandle<Vantic::CHotSpot> hHotSpot;
};

struct tagHotZoneViewInfo
{
    QString Name;
    int XPos = 0;
    int YPos = 0;
    int Color = -1;
    int PicIndex = 0;
    Vantic::CHandle<Vantic::CHotZone> hHotZone;
};

// The e-map page's tree: the group tree with, under a group that has an e-map,
// the map row first. Every change of maps, hot spots and hot zones goes through
// here, keeping the objects, the operation log and the tree in step; a change
// is logged only after it succeeded.
class EmapModel : public CGroupModel
{
    Q_OBJECT
public:
    explicit EmapModel(CUiContext& context, QObject* parent = nullptr);
    ~EmapModel() override;

    bool AddMap(const QModelIndex& groupIndex, const QString& mapFilePath, const QString& name);
    bool ModifyMap(const QModelIndex& groupIndex, const QString& mapFilePath, const QString& name);
    // False when the database kept the map or a zone that led to it.
    bool DeleteMap(const QModelIndex& groupIndex);
    bool GetMapInfo(const QModelIndex& groupIndex, tagEmapViewInfo& info) const;
    bool GetMapHotSpots(const QModelIndex& groupIndex, tagEmapViewInfo& info,
                        QList<tagHotSpotViewInfo>& hotSpots) const;
    bool GetMapHotZones(const QModelIndex& groupIndex, QList<tagHotZoneViewInfo>& hotZones) const;
    bool SetMapViewPos(const QModelIndex& groupIndex, int x, int y);
    bool SetMapScale(const QModelIndex& groupIndex, double scale);
    bool SetMapLockScale(const QModelIndex& groupIndex, bool lock);
    bool HasCameras(const QModelIndex& groupIndex) const;
    bool HasOtherMaps(const QModelIndex& groupIndex) const;
    // Whether a hot zone on any group's map leads to the map.
    bool IsMapLinked(int mapLsh) const;
    bool FindParentMap(const QModelIndex& groupIndex, const QModelIndex& mapIndex, int& lsh) const;
    QModelIndex GetMapIndexByLsh(int lsh) const;
    Vantic::CHandle<Vantic::CGroup> GetGroupByMapLsh(int lsh) const;
    QString GetMapNameByLsh(int lsh) const;
    int GetMapLsh(const QModelIndex& mapIndex) const;
    bool AddHotZone(const QModelIndex& groupIndex, const QModelIndex& targetIndex,
                    const QString& name, int x, int y, const QColor& color, int picIndex);
    bool RemoveHotZone(const QModelIndex& groupIndex,
                       const Vantic::CHandle<Vantic::CHotZone>& hHotZone);
    bool SetHotZonePos(const QModelIndex& groupIndex, int hotZoneLsh, int x, int y);
    bool AddHotSpot(const QModelIndex& cameraIndex, const QString& name, int x, int y,
                    const QColor& color, int picIndex);
    bool AddHotSpot(const QModelIndex& cameraIndex, const QString& name);
    bool RemoveHotSpot(const QModelIndex& cameraIndex);
    bool SetHotSpotPos(const QModelIndex& cameraIndex, int x, int y);
    bool HasHotSpot(const QModelIndex& cameraIndex) const;
    QString GetHotSpotName(const QModelIndex& cameraIndex) const;
    bool GetStreamOfCamera(const QModelIndex& cameraIndex,
                           Vantic::CHandle<Vantic::CStream>& hStream) const;
    int GetStreamLsh(const QModelIndex& cameraIndex) const;

    CEmapItem* InsertMapItem(const Vantic::CHandle<Vantic::CEmap>& hEmap,
                             const QModelIndex& groupIndex);
    void RemoveMapItem(const QModelIndex& groupIndex);

    // A map item's notifying thread: carries the notice to the GUI thread.
    void PostMapNotice(const Vantic::CHandle<Vantic::CEmap>& hEmap, int state,
                       const Vantic::CHandle<Vantic::CHotSpot>& hAddedHotSpot);

public slots:
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);

private:
    enum HotSpotMode { HotSpotFull, HotSpotNameOnly };

    Vantic::CEmapMgr* EmapMgr() const;
    bool IsGroupRow(const QModelIndex& index) const;
    Vantic::CHandle<Vantic::CEmap> MapOfRow(int groupRow) const;
    // The map of a group row; empty for any other index.
    Vantic::CHandle<Vantic::CEmap> GroupMapOf(const QModelIndex& groupIndex) const;
    // Hands the group's map to the change; false without a map.
    bool ChangeGroupMap(const QModelIndex& groupIndex,
                        const std::function<void(Vantic::CEmap&)>& change);
    Vantic::CHandle<Vantic::CEmap> MapOfGroup(const Vantic::CHandle<Vantic::CGroup>& hGroup) const;
    // The camera of a camera row and its group's map; false when either is missing.
    bool CameraAndMap(const QModelIndex& cameraIndex, Vantic::CHandle<Vantic::CStream>& hStream,
                      Vantic::CHandle<Vantic::CEmap>& hEmap) const;
    bool AddHotSpotTo(const QModelIndex& cameraIndex, const QString& name, int x, int y,
                      const QColor& color, int picIndex, HotSpotMode mode);
    bool DeleteHotZonesTo(int mapLsh);
    void ApplyMapNotice(const Vantic::CHandle<Vantic::CEmap>& hEmap, int state,
                        const Vantic::CHandle<Vantic::CHotSpot>& hAddedHotSpot);
    void RestoreCameraIcons(int groupRow, bool onlyVanishedHotSpots);
};
