#include "ui/Public/Schedule/GraphicsView.h"

#include "ui/Public/Schedule/ScheduleDayScene.h"
#include "ui/Public/Schedule/ScheduleGrid.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>

CGraphicsView::CGraphicsView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QCursor CGraphicsView::TypeCursor() const
{
    auto* row = dynamic_cast<ScheduleDayScene*>(scene());
    const int type = row != nullptr ? row->GetCurrentType() : ScheduleTimeItem::Continuous;
    const bool centred = ScheduleGrid::TypeCursorCentred(type);
    return QCursor(QPixmap(ScheduleGrid::TypeCursorImage(type)), centred ? -1 : 1, -1);
}

bool CGraphicsView::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_locked) {
        if (type == QEvent::Enter || type == QEvent::Leave
            || type == QEvent::GraphicsSceneMouseMove) {
            if (underMouse())
                unsetCursor();
            return true;
        }
    } else if (type == QEvent::Enter) {
        if (itemAt(mapFromGlobal(QCursor::pos())) == nullptr)
            setCursor(TypeCursor());
    }
    if (type == QEvent::Leave)
        unsetCursor();
    return QGraphicsView::event(event);
}

void CGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_locked)
        return;
    if (itemAt(event->position().toPoint()) == nullptr)
        setCursor(TypeCursor());
    QGraphicsView::mouseMoveEvent(event);
}

#include "moc_GraphicsView.cpp"
