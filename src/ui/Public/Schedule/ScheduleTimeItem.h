#pragma once

#include <QGraphicsObject>
#include <QTime>

// One time segment of a day row: a coloured bar that can be moved and resized
// within the row without overlapping its neighbours.
class ScheduleTimeItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum ScheduleItemType {
        Continuous = 1,
        Event = 2,
        Command = 3,
        Motion = 4,
        Tamper = 5,
        VideoLoss = 6,
        Alarm = 7,
        EventCommand = 8,
        IPCOtherEvent = 10
    };
    Q_ENUM(ScheduleItemType)

    explicit ScheduleTimeItem(QGraphicsScene* scene);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    void SetGeometry(int x, int width);
    void GetTimes(QTime& start, QTime& end) const;
    QTime XToTime(int x) const;
    void SetEditable(bool editable) { m_editable = editable; }
    // Set by the day row: a selected bar shows its frame only while its row is selected.
    void SetRowSelected(bool selected);
    bool IsEditable() const { return m_editable; }
    void SetType(int type);
    int GetType() const { return m_type; }
    QRectF GetRect() const;
    int Width() const { return m_width; }
    Qt::CursorShape GetCursorShape(const QPointF& point);
    int ResizeEdge() const { return m_resizeEdge; }

signals:
    void TimeItemChange(const QTime& start, const QTime& end);
    void TimeItemChange(const QTime& start, const QTime& end, const QPoint& globalPos);
    void TimeItemModify();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPointF ClampMove(const QPointF& delta) const;
    QPointF ClampResize(const QPointF& delta);
    void Neighbours(ScheduleTimeItem** previous, ScheduleTimeItem** next) const;
    void SetViewCursors(const QCursor* cursor);

    QRectF m_sceneRect;
    int m_width = 0;
    bool m_moving = false;
    QPointF m_movePress;
    QPointF m_moveDone;
    bool m_resizing = false;
    QPointF m_resizePress;
    QPointF m_resizeDone;
    int m_resizeEdge = 0;
    QGraphicsScene* m_pScene = nullptr;
    QTime m_start;
    QTime m_end;
    bool m_editable = true;
    bool m_rowSelected = false;
    int m_type = Continuous;
};

// Items of a scene in ascending order of x.
QList<ScheduleTimeItem*> SortedTimeItems(const QGraphicsScene* scene);
