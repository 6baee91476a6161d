#include "ui/Shell/ArrowItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmap>

CArrowItem::CArrowItem(QGraphicsScene* scene)
{
    setAcceptHoverEvents(true);
    if (scene != nullptr)
        scene->addItem(this);
}

QRectF CArrowItem::boundingRect() const
{
    return QRectF(0, 0, 17, 39);
}

void CArrowItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPixmap background(m_bHovered ? ":/images/Tab/TabSelect.png" : ":/images/Tab/TabUnselect.png");
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(background));
    painter->drawRect(boundingRect());
    painter->drawPixmap(QRect(2, 15, 13, 13), QPixmap(":/images/Tab/DetailBtn.png"));
}

void CArrowItem::OnMenuHide()
{
    m_bMenuJustHidden = true;
    m_bHovered = false;
    update();
}

void CArrowItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    m_bHovered = true;
    update();
}

void CArrowItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    m_bHovered = false;
    update();
}

void CArrowItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    m_bPressed = true;
}

void CArrowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    if (m_bMenuJustHidden && m_bMenuShown) {
        // This release ends the click that closed the menu.
        m_bMenuJustHidden = false;
        m_bMenuShown = false;
    } else if (!m_bMenuShown && m_bPressed) {
        m_bMenuShown = true;
        emit SignalArrowClicked();
    }
    m_bPressed = false;
}
