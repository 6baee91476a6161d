#include "ui/Public/Schedule/ScheduleDayScene.h"

#include "ui/Public/Schedule/ScheduleGrid.h"

#include <QGraphicsSceneMouseEvent>

ScheduleDayScene::ScheduleDayScene(qreal x, qreal y, qreal w, qreal h, QObject* parent)
    : QGraphicsScene(x, y, w, h, parent), m_sceneRect(x, y, w, h)
{
    connect(this, &QGraphicsScene::selectionChanged, this,
            &ScheduleDayScene::OnTimeItemSelectChange);
}

ScheduleDayScene::~ScheduleDayScene()
{
    // The base destructor removes the items and reports a selection change;
    // that report must not reach this half-destroyed row.
    blockSignals(true);
    clear();
}

QList<ScheduleTimeItem*> ScheduleDayScene::TimeItems() const
{
    // Ascending stacking order is the order in which the segments were added.
    QList<ScheduleTimeItem*> result;
    const QList<QGraphicsItem*> all = items(Qt::AscendingOrder);
    for (QGraphicsItem* item : all) {
        if (auto* timeItem = dynamic_cast<ScheduleTimeItem*>(item))
            result.append(timeItem);
    }
    return result;
}

int ScheduleDayScene::TimeToX(const QTime& time) const
{
    return ScheduleGrid::TimeToX(time, m_sceneRect.width());
}

ScheduleTimeItem* ScheduleDayScene::NewItem(int type)
{
    auto* item = new ScheduleTimeItem(this);
    item->SetEditable(m_editable);
    item->SetRowSelected(m_selected);
    item->SetType(type);
    addItem(item);
    connect(item, qOverload<const QTime&, const QTime&, const QPoint&>(
                      &ScheduleTimeItem::TimeItemChange),
            this, qOverload<const QTime&, const QTime&, const QPoint&>(
                      &ScheduleDayScene::TimeItemChange));
    connect(item, &ScheduleTimeItem::TimeItemModify, this, &ScheduleDayScene::OnTimeItemModify);
    return item;
}

void ScheduleDayScene::AddTimeItem(const QTime& start, const QTime& end, int type)
{
    const int x1 = TimeToX(start);
    const int x2 = TimeToX(end);
    if (x2 - x1 <= 0)
        return;
    ScheduleTimeItem* item = NewItem(type);
    item->SetGeometry(x1, x2 - x1);
}

void ScheduleDayScene::SetEditable(bool editable)
{
    m_editable = editable;
    for (ScheduleTimeItem* item : TimeItems())
        item->SetEditable(editable);
}

void ScheduleDayScene::SetSceneSelected(bool selected)
{
    if (selected == m_selected)
        return;
    emit SceneSelectChaned();
    m_selected = selected;
    for (ScheduleTimeItem* item : TimeItems())
        item->SetRowSelected(selected);
    update();
}

void ScheduleDayScene::SetModified(bool modified)
{
    if (modified == m_modified)
        return;
    emit SetSaveBtnEnable(modified);
    m_modified = modified;
}

void ScheduleDayScene::SetMaxItemCount(int count)
{
    if (count >= 0 && count <= 8)
        m_maxItems = count;
}

void ScheduleDayScene::OnTimeItemSelectChange()
{
    emit SignalScenceSelect(!selectedItems().isEmpty());
}

void ScheduleDayScene::OnTypeChange(ScheduleTimeItem::ScheduleItemType type)
{
    m_currentType = type;
}

void ScheduleDayScene::OnTimeItemModify()
{
    SetModified(true);
}

void ScheduleDayScene::DeleteSelectItem()
{
    if (!m_selected)
        return;
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected) {
        removeItem(item);
        delete item;
    }
    SetModified(true);
    emit TimeItemDeleteSelect();
}

QPointF ScheduleDayScene::ClampDrawPoint(const QPointF& point) const
{
    QPointF p = point;
    const QList<ScheduleTimeItem*> items = SortedTimeItems(this);
    const int index = int(items.indexOf(m_pNewItem));
    ScheduleTimeItem* previous = index > 0 ? items.at(index - 1) : nullptr;
    ScheduleTimeItem* next = index >= 0 && index + 1 < items.size() ? items.at(index + 1) : nullptr;
    if (previous != nullptr && previous->pos().x() + previous->Width() > p.x())
        p.setX(previous->pos().x() + previous->Width());
    if (next != nullptr && next->pos().x() < p.x())
        p.setX(next->pos().x());
    if (p.x() > m_sceneRect.right())
        p.setX(m_sceneRect.right());
    else if (p.x() < m_sceneRect.left())
        p.setX(m_sceneRect.left());
    return p;
}

void ScheduleDayScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mousePressEvent(event);
    if (selectedItems().isEmpty() && !m_drawing && TimeItems().size() != m_maxItems) {
        m_drawing = true;
        m_pressPos = event->scenePos();
    }
}

void ScheduleDayScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (!m_drawing)
        return;
    if (m_pNewItem == nullptr) {
        m_pNewItem = NewItem(m_currentType);
        m_pNewItem->SetGeometry(int(m_pressPos.x()), 1);
    }
    const QPointF p = ClampDrawPoint(event->scenePos());
    int dx = int(p.x() - m_pressPos.x());
    int start = int(m_pressPos.x());
    if (dx < 0) {
        start += dx;
        dx = -dx;
    }
    m_pNewItem->SetGeometry(start, qMax(1, dx));
    SetModified(true);
}

void ScheduleDayScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_drawing = false;
    m_pNewItem = nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
}

#include "moc_ScheduleDayScene.cpp"
