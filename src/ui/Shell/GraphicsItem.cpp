#include "ui/Shell/GraphicsItem.h"

#include "ui/Shell/TabDragData.h"

#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>

CGraphicsItem::CGraphicsItem(qreal width, qreal height, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_width(width)
    , m_height(height)
{
    setAcceptDrops(true);
}

QRectF CGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

void CGraphicsItem::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

void CGraphicsItem::SetWidth(qreal width)
{
    prepareGeometryChange();
    m_width = width;
}

void CGraphicsItem::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (event->pos().x() < kMinDropX
        || !TabDragData::IsOwnTabDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    emit SignalDragEnter();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CGraphicsItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (event->pos().x() < kMinDropX
        || !TabDragData::IsOwnTabDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    int sourceIndex = -1;
    int data = -1;
    TabDragData::Unpack(event->mimeData()->data(TabDragData::kDataFormat), sourceIndex, data);
    emit SignalDrop(sourceIndex);
}
