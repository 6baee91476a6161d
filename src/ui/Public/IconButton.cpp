/*
 * Paints one pixmap centred in the button and fades it by animating the opacity property, whose
 * setter repaints at each step.
 */
#include "ui/Public/IconButton.h"

#include <QPainter>
#include <QPropertyAnimation>

CIconButton::CIconButton(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

void CIconButton::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void CIconButton::SetIconOpacity(float opacity)
{
    m_fIconOpacity = opacity;
    update();
}

void CIconButton::FadeIcon(bool show)
{
    // The name must match the Q_PROPERTY in the header. No start value is set, so a fade begins at
    // the current opacity, even halfway through.
    auto* animation = new QPropertyAnimation(this, "m_fIconOpacity");
    animation->setDuration(160);
    animation->setEndValue(show ? 1.0f : 0.0f);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CIconButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    // In logical pixels: a 32-pixel pixmap with ratio 2 takes up 16.
    QRect pixmapRect(QPoint(0, 0), m_pixmap.size() / m_pixmap.devicePixelRatio());
    pixmapRect.moveCenter(rect().center());
    if (m_bAutoHide)
        painter.setOpacity(m_fIconOpacity);
    painter.drawPixmap(pixmapRect, m_pixmap);
}

#include "moc_IconButton.cpp"
