#include "ui/Playback/PlaySlider.h"

#include <QMouseEvent>

CPlaySlider::CPlaySlider(QWidget* parent)
    : QSlider(parent)
{
}

int CPlaySlider::ValueAt(int x) const
{
    if (width() <= 0)
        return minimum();
    return minimum()
           + static_cast<int>(double(maximum() - minimum()) * (double(x) / double(width())));
}

void CPlaySlider::mousePressEvent(QMouseEvent* event)
{
    QSlider::mousePressEvent(event);
    const int value = ValueAt(event->position().toPoint().x());
    emit SliderMousePress(value);
    setValue(value);
}

void CPlaySlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    emit SliderMouseRelease(ValueAt(event->position().toPoint().x()));
}
