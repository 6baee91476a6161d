/*
 * Draws the draggable viewport marker of the overview and turns a drag into a map move: itemChange
 * clamps the proposed position to the parent picture and gives the page the clamped offset as a
 * fraction of the parent's size. SetPosition is the way back from the page, with that report
 * switched off so that map and marker do not drive each other in a loop.
 */
#include "EMapRect.h"

#include "ElectronicMap.h"

#include <QBrush>
#include <QPen>

CEMapRect::CEMapRect(QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
{
    setFlag(ItemIsMovable);
    // Without this flag Qt does not call itemChange for a move, so neither the clamping nor the
    // report to the page would happen.
    setFlag(ItemSendsGeometryChanges);
    setCacheMode(DeviceCoordinateCache);
    setPen(QPen(Qt::black, m_fPenWidth));
    setBrush(QBrush(Qt::yellow, Qt::SolidPattern));
    setOpacity(0.5);
}

CEMapRect::~CEMapRect() = default;

void CEMapRect::SetViewRect(double x, double y, double width, double height)
{
    // Never narrower than the pen itself.
    const double half = m_fPenWidth / 2;
    const double w = qMax<double>(width - m_fPenWidth, m_fPenWidth);
    const double h = qMax<double>(height - m_fPenWidth, m_fPenWidth);
    setRect(x + half, y + half, w, h);
}

void CEMapRect::SetPosition(bool notify, double x, double y)
{
    m_bNotifyPage = notify;
    setPos(x, y);
    m_bNotifyPage = true;
}

QVariant CEMapRect::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange && m_bKeepInside && parentItem()) {
        const QRectF parentRect = parentItem()->boundingRect();
        const QRectF own = boundingRect();
        QPointF point = value.toPointF();
        point.setX(qBound(0.0, point.x(), qMax(0.0, parentRect.width() - own.width())));
        point.setY(qBound(0.0, point.y(), qMax(0.0, parentRect.height() - own.height())));
        if (m_bNotifyPage && m_pPage && parentRect.width() > 0 && parentRect.height() > 0)
            m_pPage->MoveMapToRatio(false, point.x() / parentRect.width(),
                                    point.y() / parentRect.height());
        return point;
    }
    return QGraphicsRectItem::itemChange(change, value);
}
