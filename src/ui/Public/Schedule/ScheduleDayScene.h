#pragma once

#include "ui/Public/Schedule/ScheduleTimeItem.h"

#include <QGraphicsScene>

// One day row of the schedule editor; draws new segments under a per-day limit.
class ScheduleDayScene : public QGraphicsScene
{
    Q_OBJECT
public:
    ScheduleDayScene(qreal x, qreal y, qreal w, qreal h, QObject* parent = nullptr);
    ~ScheduleDayScene() override;

    void AddTimeItem(const QTime& start, const QTime& end, int type);
    int TimeToX(const QTime& time) const;
    void SetEditable(bool editable);
    void SetSceneSelected(bool selected);
    bool IsSceneSelected() const { return m_selected; }
    void SetModified(bool modified);
    bool IsModified() const { return m_modified; }
    void SetMaxItemCount(int count);
    int MaxItemCount() const { return m_maxItems; }
    int GetCurrentType() const { return m_currentType; }
    QList<ScheduleTimeItem*> TimeItems() const;

signals:
    void TimeItemChange(const QTime& start, const QTime& end);
    void TimeItemChange(const QTime& start, const QTime& end, const QPoint& globalPos);
    void TimeItemSelectChange(const QTime& start, const QTime& end);
    void TimeItemDeleteSelect();
    void SceneSelectChaned();
    void SetSaveBtnEnable(bool enable);
    void SignalScenceSelect(bool selected);

public slots:
    void OnTimeItemSelectChange();
    void OnTypeChange(ScheduleTimeItem::ScheduleItemType type);
    void OnTimeItemModify();
    void DeleteSelectItem();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    ScheduleTimeItem* NewItem(int type);
    QPointF ClampDrawPoint(const QPointF& point) const;

    bool m_drawing = false;
    bool m_editable = true;
    QRectF m_sceneRect;
    ScheduleTimeItem* m_pNewItem = nullptr;
    QPointF m_pressPos;
    int m_currentType = ScheduleTimeItem::Continuous;
    bool m_selected = false;
    bool m_modified = false;
    int m_maxItems = 8;
};
