#include "ui/Tvwall/AreaLabel.h"

#include <QPainter>
#include <QPixmap>

AreaLabel::AreaLabel(QWidget* parent)
    : QLabel(parent)
{
}

void AreaLabel::SetAlarm(bool alarm)
{
    if (m_bAlarm == alarm)
        return;
    m_bAlarm = alarm;
    update();
}

void AreaLabel::SetAreaEnabled(bool enabled)
{
    if (m_bEnabled == enabled)
        return;
    m_bEnabled = enabled;
    update();
}

void AreaLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (!m_bEnabled) {
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(QRect(0, 0, width(), height()), Qt::AlignCenter, QStringLiteral("X"));
    }
    if (m_bAlarm) {
        const QPixmap image(QStringLiteral(":/images/TvwallSence/AlarmArea.png"));
        painter.drawPixmap(width() - image.width() - 3, height() - image.height() - 3, image);
    }
}
