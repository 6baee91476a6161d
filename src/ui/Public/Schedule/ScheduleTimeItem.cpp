/*
 * Draws one time segment in a day row and lets the user move or resize it with the mouse. Position
 * and width in pixels are the real state, and GetTimes derives the times from them. Hovering or
 * pressing picks the action through GetCursorShape, mouseMoveEvent applies the shift that
 * ClampMove or ClampResize allows, and signals report the new times. Segments stay inside the
 * scene and stop at their neighbours, which are looked up anew for each step.
 */
#include "ui/Public/Schedule/ScheduleTimeItem.h"

#include "ui/Public/Schedule/ScheduleGrid.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

// Sorted by left edge, which is the order in time; Neighbours relies on it. Other kinds of items
// in the scene are left out.
QList<ScheduleTimeItem*> SortedTimeItems(const QGraphicsScene* scene)
{
    QList<ScheduleTimeItem*> items;
    for (QGraphicsItem* item : scene->items()) {
        if (auto* timeItem = dynamic_cast<ScheduleTimeItem*>(item))
            items.append(timeItem);
    }
    std::stable_sort(items.begin(), items.end(), [](ScheduleTimeItem* a, ScheduleTimeItem* b) {
        return a->pos().x() < b->pos().x();
    });
    return items;
}

// Copies the scene rectangle, so a later change of it is not followed. The item is not added to
// the scene here.
ScheduleTimeItem::ScheduleTimeItem(QGraphicsScene* scene)
    : QGraphicsObject(nullptr), m_sceneRect(scene->sceneRect()), m_pScene(scene)
{
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
             | QGraphicsItem::ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

QRectF ScheduleTimeItem::GetRect() const
{
    return QRectF(0, 0, m_width, m_sceneRect.height());
}

// One pixel wider than the painted rectangle. The limits for moving use GetRect instead, so that
// neighbours can touch.
QRectF ScheduleTimeItem::boundingRect() const
{
    return GetRect().adjusted(0, 0, 1, 0);
}

void ScheduleTimeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                             QWidget* widget)
{
    Q_UNUSED(widget);
    painter->setBrush(ScheduleGrid::TypeColor(m_type));
    painter->setPen(Qt::NoPen);
    painter->drawRect(GetRect());
    // An item can stay selected while another row is the active one; its outline is hidden then.
    if ((option->state & QStyle::State_Selected) && m_rowSelected) {
        painter->setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        // Drawn one pixel smaller, because the pen line on the right and bottom edges would fall
        // outside the rectangle.
        painter->drawRect(GetRect().adjusted(0, 0, -1, -1));
    }
}

void ScheduleTimeItem::SetRowSelected(bool selected)
{
    if (selected == m_rowSelected)
        return;
    m_rowSelected = selected;
    update();
}

void ScheduleTimeItem::SetGeometry(int x, int width)
{
    // Has to come before the width changes, since boundingRect depends on it.
    prepareGeometryChange();
    m_width = width;
    // Qt ignores a setPos to the current position, so the step through x - 1 forces a move even if
    // just the width changed.
    setPos(x - 1, m_sceneRect.top());
    setPos(x, m_sceneRect.top());
}

QTime ScheduleTimeItem::XToTime(int x) const
{
    return ScheduleGrid::XToTime(x, int(m_sceneRect.width()));
}

// In a scene 576 wide, x = 216 with width 48 gives 09:00 to 11:00.
void ScheduleTimeItem::GetTimes(QTime& start, QTime& end) const
{
    start = XToTime(int(pos().x()));
    end = XToTime(int(pos().x()) + m_width);
}

void ScheduleTimeItem::SetType(int type)
{
    m_type = type;
    update();
}

// Also sets m_resizeEdge, which a resize started by mousePressEvent relies on: -1 is the left
// edge, 1 the right, and 0 leaves it to the drag. With width 10 the left zone is 0 to 2 and the
// right zone 8 to 10.
Qt::CursorShape ScheduleTimeItem::GetCursorShape(const QPointF& point)
{
    if (!m_editable)
        return Qt::ArrowCursor;
    int leftWidth = 2;
    int rightWidth = 2;
    // One pixel has no room for two zones. At either end of the row just the edge that can still
    // grow is offered; elsewhere both zones overlap.
    if (m_width == 1) {
        const int x = int(pos().x());
        if (x == 575) {
            leftWidth = 1;
            rightWidth = 0;
        } else if (x == 0) {
            leftWidth = 0;
            rightWidth = 1;
        } else {
            leftWidth = 1;
            rightWidth = 1;
        }
    }
    const qreal height = m_sceneRect.height();
    auto inZone = [&point, height](qreal left, int width) {
        return width > 0 && point.x() >= left && point.x() <= left + width && point.y() >= 0
               && point.y() <= height;
    };
    const bool inLeft = inZone(0, leftWidth);
    const bool inRight = inZone(m_width - rightWidth, rightWidth);
    if (inLeft && inRight) {
        m_resizeEdge = 0;
        return Qt::SizeHorCursor;
    }
    if (inLeft) {
        m_resizeEdge = -1;
        return Qt::SizeHorCursor;
    }
    if (inRight) {
        m_resizeEdge = 1;
        return Qt::SizeHorCursor;
    }
    return Qt::OpenHandCursor;
}

// Changes the views under the mouse; null restores their own cursor.
void ScheduleTimeItem::SetViewCursors(const QCursor* cursor)
{
    if (m_pScene == nullptr)
        return;
    for (QGraphicsView* view : m_pScene->views()) {
        if (!view->underMouse())
            continue;
        if (cursor != nullptr)
            view->setCursor(*cursor);
        else
            view->unsetCursor();
    }
}

void ScheduleTimeItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    const QCursor cursor(GetCursorShape(event->pos()));
    SetViewCursors(&cursor);
}

void ScheduleTimeItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const QCursor cursor(GetCursorShape(event->pos()));
    SetViewCursors(&cursor);
}

void ScheduleTimeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event);
    SetViewCursors(nullptr);
}

// Starts a move or a resize, never both. The times are reported even when the item is not
// editable, so a plain press shows them too.
void ScheduleTimeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const Qt::CursorShape shape = GetCursorShape(event->pos());
    if (shape == Qt::OpenHandCursor) {
        m_moving = true;
        const QCursor cursor(Qt::ClosedHandCursor);
        SetViewCursors(&cursor);
        // The press point stays fixed during the drag, and m_moveDone adds up the shift actually
        // applied.
        m_movePress = event->scenePos();
        m_moveDone = QPointF(0, 0);
    } else if (shape == Qt::SizeHorCursor) {
        m_resizing = true;
        m_resizePress = event->scenePos();
        m_resizeDone = QPointF(0, 0);
    }
    GetTimes(m_start, m_end);
    emit TimeItemChange(m_start, m_end, event->screenPos());
    QGraphicsItem::mousePressEvent(event);
}

void ScheduleTimeItem::Neighbours(ScheduleTimeItem** previous, ScheduleTimeItem** next) const
{
    *previous = nullptr;
    *next = nullptr;
    if (m_pScene == nullptr)
        return;
    const QList<ScheduleTimeItem*> items = SortedTimeItems(m_pScene);
    // The cast serves the lookup alone, as the list holds non-const pointers. An item that is not
    // in the scene gets index -1 and no neighbours.
    const int index = int(items.indexOf(const_cast<ScheduleTimeItem*>(this)));
    if (index > 0)
        *previous = items.at(index - 1);
    if (index >= 0 && index + 1 < items.size())
        *next = items.at(index + 1);
}

// Limits the shift first by the scene, then by the neighbour in the direction of movement. A
// segment from 100 to 150 with the next at 160 moves 10 for a drag of 30.
QPointF ScheduleTimeItem::ClampMove(const QPointF& delta) const
{
    const QRectF rect = mapRectToScene(GetRect());
    int dx = int(delta.x());
    if (m_sceneRect.left() > rect.left() + delta.x())
        dx = int(m_sceneRect.left() - rect.left());
    if (m_sceneRect.right() < rect.right() + delta.x())
        dx = int(m_sceneRect.right() - rect.right());
    ScheduleTimeItem* previous = nullptr;
    ScheduleTimeItem* next = nullptr;
    Neighbours(&previous, &next);
    if (dx < 0 && previous != nullptr) {
        const qreal previousRight = previous->pos().x() + previous->Width();
        if (previousRight > rect.left() + dx)
            dx = int(previousRight - rect.left());
    } else if (dx > 0 && next != nullptr) {
        const qreal nextLeft = next->pos().x();
        if (nextLeft < rect.right() + dx)
            dx = int(nextLeft - rect.right());
    }
    return QPointF(dx, 0);
}

// Returns the shift of the dragged edge, not of the item.
QPointF ScheduleTimeItem::ClampResize(const QPointF& delta)
{
    const QRectF rect = mapRectToScene(GetRect());
    int dx = int(delta.x());
    int q = 0;
    if (m_resizeEdge == -1) {
        if (m_sceneRect.left() > rect.left() + dx)
            dx = int(m_sceneRect.left() - rect.left());
        // Keeps at least one pixel: width 10 dragged by 12 gives a shift of 9, so width 1 is left.
        q = m_width - dx > 1 ? dx : m_width - 1;
    } else if (m_resizeEdge == 1) {
        if (m_sceneRect.right() < rect.right() + dx)
            dx = int(m_sceneRect.right() - rect.right());
        q = m_width + dx > 1 ? dx : 1 - m_width;
    } else {
        // Both edges were under the mouse, so the first direction decides, with no movement
        // counting as right. Unless a neighbour is in the way, the shift stays 0, and the next
        // move event catches up.
        m_resizeEdge = dx < 0 ? -1 : 1;
    }
    ScheduleTimeItem* previous = nullptr;
    ScheduleTimeItem* next = nullptr;
    Neighbours(&previous, &next);
    if (dx < 0 && m_resizeEdge == -1 && previous != nullptr) {
        const qreal previousRight = previous->pos().x() + previous->Width();
        if (previousRight > rect.left() + dx)
            q = int(previousRight - rect.left());
    } else if (dx > 0 && m_resizeEdge == 1 && next != nullptr) {
        const qreal nextLeft = next->pos().x();
        if (nextLeft < rect.right() + dx)
            q = int(nextLeft - rect.right());
    }
    return QPointF(q, 0);
}

void ScheduleTimeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_editable)
        return;
    const int oldX = int(pos().x());
    const int oldWidth = m_width;
    if (m_moving) {
        // What was not applied stays in the delta. If the mouse went 30 but the segment was
        // stopped after 10, the other 20 have to be taken back before it moves the other way.
        const QPointF delta = event->scenePos() - m_movePress - m_moveDone;
        const QPointF dx = ClampMove(delta);
        setPos(pos() + dx);
        m_moveDone += dx;
    }
    if (m_resizing) {
        prepareGeometryChange();
        const QPointF delta = event->scenePos() - m_resizePress - m_resizeDone;
        const QPointF dx = ClampResize(delta);
        if (m_resizeEdge == -1) {
            // Position and width change by opposite amounts, so the right edge stays: 100 with
            // width 50 shifted by 10 becomes 110 with width 40.
            setPos(pos() + dx);
            m_width = int(m_width - dx.x());
        } else if (m_resizeEdge == 1) {
            m_width = int(m_width + dx.x());
            // Just the width changed, so a step of one pixel and back forces a move, as in
            // SetGeometry.
            setPos(pos().x() + 1, pos().y());
            setPos(pos().x() - 1, pos().y());
        }
        m_resizeDone += dx;
    }
    // A step that was fully limited changes nothing and sends no signal.
    if (int(pos().x()) == oldX && m_width == oldWidth)
        return;
    GetTimes(m_start, m_end);
    emit TimeItemChange(m_start, m_end, event->screenPos());
    // Unlike TimeItemChange, which a press sends too, this means that the segment really changed.
    emit TimeItemModify();
}

// Clears the drag state so that the next press starts from zero. m_resizeEdge can stay, since an
// editable item sets it again before a resize begins.
void ScheduleTimeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_moving) {
        const QCursor cursor(Qt::OpenHandCursor);
        SetViewCursors(&cursor);
        m_moving = false;
        m_movePress = QPointF(0, 0);
        m_moveDone = QPointF(0, 0);
    }
    if (m_resizing) {
        m_resizing = false;
        m_resizePress = QPointF(0, 0);
        m_resizeDone = QPointF(0, 0);
    }
    QGraphicsItem::mouseReleaseEvent(event);
}

#include "moc_ScheduleTimeItem.cpp"
