#pragma once

#include "ui/Emap/EMapAlarmInfo.h"

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QMap>
#include <QObject>
#include <QStringList>

class CGroupModel;
class CUiContext;
class QGraphicsItem;
class QModelIndex;

namespace Vantic {
class CEmapMgr;
class CGroupMgr;
} // namespace Vantic

// The e-map alarm table: the last three alarm texts of every camera of every group,
// following the group tree as groups and cameras come and go, and pushing changes to
// the hot spots and hot regions the page has registered. GUI thread only.
class CEMapStreamAlarm : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxTexts = 3;

    explicit CEMapStreamAlarm(CUiContext& context);
    ~CEMapStreamAlarm() override;

    bool AddCameraNode(QGraphicsItem* pItem);
    bool AddHotRegionNode(QGraphicsItem* pItem);
    void ClearCameraNodes() { m_cameraNodes.clear(); }
    void ClearHotRegionNodes() { m_hotRegionNodes.clear(); }

    // Left alone when no entry holds the stream.
    void GetStreamAlarmTexts(const Vantic::CHandle<Vantic::CStream>& hStream,
                             QStringList& texts) const;
    void ClearStreamAlarm(const Vantic::CHandle<Vantic::CStream>& hStream);
    void ClearGroupAlarms(const Vantic::CHandle<Vantic::CGroup>& hGroup);
    // Hot spots of a locked map whose cameras hold texts: LSH to name.
    void GetMapAlarms(int mapLsh, QMap<int, QString>& alarms) const;

public slots:
    void RowsInserted(const QModelIndex& parent, int first, int last);
    void RowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void ProcessAlarm(EMAP_AlARM_INFO info);
    void OnCleanHotspotAlarm(EMAP_AlARM_INFO info);

private:
    struct StreamAlarmEntry
    {
        Vantic::CHandle<Vantic::CStream> stream;
        QStringList texts; // oldest first
    };
    struct GroupAlarmEntry
    {
        Vantic::CHandle<Vantic::CGroup> group;
        QList<StreamAlarmEntry> streams;
    };

    // Where a camera sits in the table: group position, camera position.
    using TablePlace = QPair<int, int>;

    Vantic::CEmapMgr* Emaps() const;
    void UpdateCameraNodes(const StreamAlarmEntry& entry);
    // The table places of the alarm's camera, from an index built on first use after the
    // table changed, so that an alarm does not walk every camera of every group.
    QList<TablePlace> PlacesOf(const EMAP_AlARM_INFO& info);

    CUiContext& m_context;                 // not owned
    CGroupModel* m_pGroupModel = nullptr;  // not owned: the shared group model
    QList<GroupAlarmEntry> m_table;
    QHash<qint64, QList<TablePlace>> m_placesOfCamera; // device and channel LSH to places
    bool m_bPlacesStale = true;
    QList<QGraphicsItem*> m_cameraNodes;    // not owned: the page's scene
    QList<QGraphicsItem*> m_hotRegionNodes; // not owned: the page's scene
};
