/*
 * Shows a picture that can be dragged within a set range, scaled and used as a drop target.
 * Position changes, whether from a drag or from SetPosition, run through itemChange, which clamps
 * them, reports them with PosChanged and restarts the save timer that ends in SavePos. SetMapScale
 * announces a new scale to listeners, and a drop of the accepted format leaves as DropSig with the
 * point in picture coordinates.
 */
#include "EMapNode.h"

#include "ui/BusinessRelated/UIBusiness.h"

#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QTimer>

namespace {
constexpr int kSaveDelayMs = 500;
}

CEMapNode::CEMapNode(const QPixmap& pixmap, QGraphicsItem* parent)
    : QGraphicsPixmapItem(pixmap, parent)
    , m_nPicWidth(pixmap.width())
    , m_nPicHeight(pixmap.height())
    , m_pSaveTimer(new QTimer(this))
{
    setFlag(ItemIsMovable);
    // Without this flag itemChange would not hear of moves, and neither the range nor saving would
    // work.
    setFlag(ItemSendsGeometryChanges);
    setCacheMode(NoCache);
    setAcceptDrops(true);
    m_pSaveTimer->setSingleShot(true);
    m_pSaveTimer->setInterval(kSaveDelayMs);
    connect(m_pSaveTimer, &QTimer::timeout, this, &CEMapNode::SavePos);
}

CEMapNode::~CEMapNode() = default;

void CEMapNode::SetPictureSize(int width, int height)
{
    // Must come before the size changes, since boundingRect is built from these fields and the
    // scene has to drop the old area first.
    prepareGeometryChange();
    m_nPicWidth = width;
    m_nPicHeight = height;
}

bool CEMapNode::SetMoveRange(int minX, int minY, int maxX, int maxY)
{
    // Equal limits are accepted and pin that axis. The check also keeps each minimum at or below
    // its maximum, as qBound requires. The item itself is not moved; the range acts on the next
    // move.
    if (maxX < minX || maxY < minY)
        return false;
    m_nMinX = minX;
    m_nMaxX = maxX;
    m_nMinY = minY;
    m_nMaxY = maxY;
    m_bRangeSet = true;
    return true;
}

void CEMapNode::SetPosition(bool notify, double x, double y)
{
    // The flag silences PosChanged only: the range still applies and the save timer still starts.
    // It goes back to true so that drags report again.
    m_bEmitPos = notify;
    setPos(x, y);
    m_bEmitPos = true;
}

bool CEMapNode::SetMapScale(double scale)
{
    if (scale <= 0)
        return false;
    // The scale is set before the signal, so a listener that reads it from this item gets the new
    // value.
    setScale(scale);
    emit SizeChanged(scale);
    return true;
}

bool CEMapNode::IsSavePending() const
{
    return m_pSaveTimer->isActive();
}

void CEMapNode::SavePos()
{
    m_pSaveTimer->stop();
    if (m_bWritePos)
        emit WriteMapPosToDB(pos().x(), pos().y());
}

QRectF CEMapNode::boundingRect() const
{
    return QRectF(0, 0, m_nPicWidth, m_nPicHeight);
}

QPainterPath CEMapNode::shape() const
{
    // The whole rectangle takes clicks and drops; the default shape of a pixmap item leaves out
    // transparent parts.
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void CEMapNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The pixmap is stretched to the size from SetPictureSize, which may differ from its own.
    painter->drawPixmap(boundingRect().toRect(), pixmap());
}

void CEMapNode::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (event->mimeData()->hasFormat(DragFormat())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CEMapNode::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (event->mimeData()->hasFormat(DragFormat())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void CEMapNode::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    // Only drags of this client's own tree.
    if (!event->source())
        return;
    if (event->mimeData()->hasFormat(DragFormat())) {
        int groupRow = -1;
        int cameraRow = -1;
        UnpackDragData(event->mimeData()->data(DragFormat()), groupRow, cameraRow);
        // The point is in the item's own coordinates, so the zoom is already taken out; the casts
        // cut fractions, 120.9 becoming 120.
        const QPointF point = event->pos();
        emit DropSig(groupRow, cameraRow, static_cast<int>(point.x()), static_cast<int>(point.y()));
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

QVariant CEMapNode::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Until SetMoveRange succeeds the picture moves freely. With x limits of -300 and 0, a drag to
    // 40 ends at 0.
    if (change == ItemPositionChange && m_bRangeSet) {
        QPointF point = value.toPointF();
        point.setX(qBound<double>(m_nMinX, point.x(), m_nMaxX));
        point.setY(qBound<double>(m_nMinY, point.y(), m_nMaxY));
        return point;
    }
    if (change == ItemPositionHasChanged) {
        if (m_bEmitPos)
            emit PosChanged(pos().x(), pos().y());
        // Restarted at each move, so the position is saved once the picture has rested for the
        // delay.
        m_pSaveTimer->start();
    }
    return QGraphicsPixmapItem::itemChange(change, value);
}
