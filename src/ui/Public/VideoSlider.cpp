#include "ui/Public/VideoSlider.h"

#include <QEvent>

CVideoSlider::CVideoSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::NoTicks);
}

bool CVideoSlider::event(QEvent* event)
{
    if (!m_mouseEnabled) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return false;
        default:
            break;
        }
    }
    return QSlider::event(event);
}

void CVideoSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    emit SliderRelease();
}

#include "moc_VideoSlider.cpp"
