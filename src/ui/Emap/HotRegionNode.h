#pragma once

#include "ui/Emap/EMapItemNode.h"

#include "module/InfoMgr/EmapMgr/HotZone.h"
#include "module/Public/Handle.h"

#include <QMap>
#include <QVector>

// A link to another group's map (a hot region): a plain click in view mode opens the
// linked map; it lights while cameras placed on that map have alarms and lists their
// hot spots.
class CHotRegionNode : public CEMapItemNode
{
    Q_OBJECT
public:
    explicit CHotRegionNode(QGraphicsView* view, QGraphicsItem* parent = nullptr);
    ~CHotRegionNode() override;

    void SetHotZone(const Vantic::CHandle<Vantic::CHotZone>& hHotZone) { m_hHotZone = hHotZone; }
    Vantic::CHandle<Vantic::CHotZone> GetHotZone() const { return m_hHotZone; }
    // 0 for an empty hot zone.
    int GetHotZoneLsh() const;
    int GetLinkedMapLsh() const;
    void SetStreamAlarm(CEMapStreamAlarm* pTable);
    void AddHotSpotAlarm(int lsh, const QString& name);
    void RemoveHotSpotAlarm(int lsh, const QString& name);
    void Release();
    QVector<int> AlarmOrder() const { return m_alarmOrder; }

signals:
    void SingleClickHotRegion(int index, bool ctrl);
    void WriteHotRegionPosToDB(int index, double x, double y);
    void SingleGotoLinkMap();
    void SignalDBClicked();

public slots:
    void OnGotoMap();
    void OnClearHotRegionAlarm();
    void ModifyHotRegion();
    void DeleteHotRegion();

protected:
    void EmitSavePos(const QPointF& pos) override;
    QString IconForIndex(int index) const override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void RebuildEntries();

    CEMapStreamAlarm* m_pStreamAlarm = nullptr; // not owned: the page's
    QMap<int, QString> m_alarmNames;             // hot-spot LSH to name
    QVector<int> m_alarmOrder;                   // hot-spot LSHs, oldest first
    Vantic::CHandle<Vantic::CHotZone> m_hHotZone;
};
