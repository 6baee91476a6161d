#pragma once

#include "ui/Emap/EMapAlarmInfo.h"
#include "ui/Emap/EMapItemNode.h"

#include "module/InfoMgr/EmapMgr/HotSpot.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QPoint>
#include <QPointer>

// A camera placed on the map (a hot spot): previews on double click in view mode,
// opens the modify dialog on double click in edit mode, and blinks while its camera
// has alarms, listing the three newest.
class CCameraNode : public CEMapItemNode
{
    Q_OBJECT
public:
    explicit CCameraNode(QGraphicsView* view, QGraphicsItem* parent = nullptr);
    ~CCameraNode() override;

    void SetModelRow(int row) { m_nModelRow = row; }
    int GetModelRow() const { return m_nModelRow; }
    void SetStream(const Vantic::CHandle<Vantic::CStream>& hStream) { m_hStream = hStream; }
    Vantic::CHandle<Vantic::CStream> GetStream() const { return m_hStream; }
    void SetHotSpot(const Vantic::CHandle<Vantic::CHotSpot>& hHotSpot) { m_hHotSpot = hHotSpot; }
    Vantic::CHandle<Vantic::CHotSpot> GetHotSpot() const { return m_hHotSpot; }
    // Null is ignored; ShowVideoSignal goes to the receiver's StartToPreview.
    void SetPreviewReceiver(QObject* pReceiver);
    void SetStreamAlarm(CEMapStreamAlarm* pTable);
    void SetAlarmTexts(const QStringList& texts);
    void ClearAlarm();
    void Release();

    // Whether the device and channel are those of the stream.
    static bool StreamMatches(const Vantic::CHandle<Vantic::CStream>& hStream, int deviceLSH,
                              int channelLSH);

signals:
    void SingleClicked(int index, bool ctrl);
    void WriteCameraPosToDB(int index, double x, double y);
    void ShowVideoSignal(QGraphicsItem* item, QPoint point);
    void SignalDBClicked();

public slots:
    void ShowVideo();
    void ShowAlarm();
    void ProcessAlarm(EMAP_AlARM_INFO info);
    void OnClearAlarm();
    void ModifyHotSpot();
    void DeleteHotSpot();

protected:
    void EmitSavePos(const QPointF& pos) override;
    QString IconForIndex(int index) const override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void FillHistory(const QStringList& texts, const QString& beyond);

    int m_nModelRow = -1;
    QPointer<QObject> m_pPreviewReceiver; // not owned: the page's preview manager
    Vantic::CHandle<Vantic::CStream> m_hStream;
    Vantic::CHandle<Vantic::CHotSpot> m_hHotSpot;
    CEMapStreamAlarm* m_pStreamAlarm = nullptr; // not owned: the page's
};
