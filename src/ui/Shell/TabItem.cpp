/*
 * Draws one tab and turns mouse and drag events on it into signals. A press reports either close
 * or selection, and a drop reports on which side of the tab it landed; the item itself never
 * moves, removes or reorders tabs. Drag events that are not this process's own tab drags are
 * ignored. Hover, selection and the drop marker are flags that paint reads, so the code that
 * changes them asks for a repaint with update().
 */
#include "ui/Shell/TabItem.h"

#include "ui/Shell/TabDragData.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

namespace {

QFont TabFont()
{
    QFont font("Arial", 9);
    font.setBold(false);
    return font;
}

// The tab's panel picture over the whole tab: its ends as they are, its middle stretched,
// so a tab longer than the picture is one panel, not the picture repeated.
void DrawPanel(QPainter* painter, const QRect& rect, const QString& path)
{
    const QPixmap pixmap(path);
    // A 100 pixel wide picture has ends of 8 and a middle of 84; one of 12 has ends of 4. A tab
    // too narrow for both ends gets no panel.
    const int cap = qMin(8, pixmap.width() / 3);
    if (pixmap.isNull() || rect.width() < 2 * cap)
        return;
    const int height = pixmap.height();
    painter->drawPixmap(QRect(rect.left(), rect.top(), cap, rect.height()), pixmap,
                        QRect(0, 0, cap, height));
    painter->drawPixmap(QRect(rect.left() + cap, rect.top(), rect.width() - 2 * cap, rect.height()),
                        pixmap, QRect(cap, 0, pixmap.width() - 2 * cap, height));
    // QRect::right() is left + width - 1, hence the + 1 that brings the last piece flush with the
    // edge.
    painter->drawPixmap(QRect(rect.right() + 1 - cap, rect.top(), cap, rect.height()), pixmap,
                        QRect(pixmap.width() - cap, 0, cap, height));
}

} // namespace

// m_closeRect is computed from m_width, so m_width has to stay declared before it in the class.
CTabItem::CTabItem(const QIcon& icon, const QString& text, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_text(text)
    , m_icon(icon)
    , m_width(WidthForText(text))
    , m_closeRect(m_width - 25, 2, 20, 20)
{
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
}

qreal CTabItem::WidthForText(const QString& text)
{
    // Text 60 wide gives a tab of 140: the text runs from 45 to 105 and the close button from 115
    // to 135.
    return QFontMetricsF(TabFont()).horizontalAdvance(text) + 80;
}

QRectF CTabItem::boundingRect() const
{
    return QRectF(0, 0, m_width, kHeight);
}

void CTabItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(Qt::NoPen);
    DrawPanel(painter, boundingRect().adjusted(1.5, 0, -1.5, 0).toAlignedRect(),
              m_bSelected ? ":/images/Tab/TabSelect.png" : ":/images/Tab/TabUnselect.png");

    const QRectF marker(m_bDropMarkerLeft ? -1.5 : m_width - 1.5, -6, 3, 45);
    // With no pen and no brush, drawRect leaves nothing visible, so a hidden marker needs no
    // branch of its own.
    painter->setBrush(m_bDropMarker ? QBrush(QColor(0, 0, 255)) : QBrush(Qt::NoBrush));
    painter->drawRect(marker);

    painter->drawPixmap(5, 2, m_icon.pixmap(32, 32));
    painter->setPen(QColor(255, 255, 255));
    painter->setFont(TabFont());
    painter->drawText(QPointF(45, 25), m_text);

    if (m_bSelected) {
        const QSize closeSize(20, 20);
        painter->drawPixmap(m_closeRect.topLeft(),
                            QPixmap(":/images/Tab/TabClose.png")
                                .scaled(closeSize, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation));
        if (m_bCloseHovered) {
            painter->drawPixmap(m_closeRect.topLeft(),
                                QPixmap(":/images/Tab/TabCloseHover.png")
                                    .scaled(closeSize, Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation));
        }
    }
}

void CTabItem::SetSelected(bool selected)
{
    if (m_bSelected == selected)
        return;
    m_bSelected = selected;
    update();
}

void CTabItem::ShowDropMarker(bool show)
{
    m_bDropMarker = show;
    // The side is reset too, so a caller that needs it must read it first, as dropEvent does.
    m_bDropMarkerLeft = false;
    update();
}

void CTabItem::SetCloseHovered(bool hovered)
{
    if (m_bCloseHovered == hovered)
        return;
    m_bCloseHovered = hovered;
    update();
}

void CTabItem::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!TabDragData::IsOwnTabDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    ShowDropMarker(true);
}

void CTabItem::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!TabDragData::IsOwnTabDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    ShowDropMarker(false);
}

void CTabItem::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!TabDragData::IsOwnTabDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // Nothing goes in front of a pinned tab.
    m_bDropMarker = true;
    // On an unpinned tab 140 wide, x = 69 marks the left edge and x = 70 the right.
    m_bDropMarkerLeft = !m_bPinned && event->pos().x() < m_width / 2;
    update();
}

void CTabItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    const bool dropBefore = m_bDropMarkerLeft;
    ShowDropMarker(false);
    if (!TabDragData::IsOwnTabDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    int sourceIndex = -1;
    int data = -1;
    TabDragData::Unpack(event->mimeData()->data(TabDragData::kDataFormat), sourceIndex, data);
    emit SignalDragDropItem(sourceIndex, dropBefore);
}

void CTabItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    SetCloseHovered(m_closeRect.contains(event->pos()));
}

void CTabItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    SetCloseHovered(false);
}

void CTabItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    // Pressing the close button does not select the tab, and the tab stays until
    // CTabScene::RemoveTab is called.
    if (m_closeRect.contains(event->pos())) {
        emit SignalCloseTabItem();
        return;
    }
    // SetSelected lights only this tab; the scene's handler of the signal clears the others.
    SetSelected(true);
    emit SignalItemSelected();
}
