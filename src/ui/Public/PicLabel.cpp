#include "ui/Public/PicLabel.h"

#include <QFileInfo>
#include <QPainter>

CPicLabel::CPicLabel(QWidget* parent) : QLabel(parent)
{
    m_picture = QPixmap(":/images/Import/importStream.png");
}

void CPicLabel::SetPicture(uint serial, const QString& path)
{
    m_serial = serial;
    QString forward = path;
    forward.replace('\\', '/');
    if (QFileInfo::exists(forward)) {
        m_path = path;
        const QPixmap loaded(forward);
        if (!loaded.isNull()) {
            m_picture = loaded;
            m_ownPicture = true;
        }
    }
    update();
}

void CPicLabel::SetSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void CPicLabel::SetAnimationStep(int step)
{
    m_busy = step != 0;
    if (step > 0) {
        m_frameNumber = 8 - step % 8;
        m_animationFrame = QPixmap(QString(":/images/Import/Animation%1.png").arg(m_frameNumber));
    }
    update();
}

void CPicLabel::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    {
        QPainter painter(this);
        if (m_selected)
            painter.setPen(QPen(m_frameColor, 2.5));
        else
            painter.setPen(Qt::NoPen);
        painter.drawRect(QRectF(0, 0, w - 1.2, h - 1.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPixmap(QRect(2, 2, w - 4, h - 4),
                           m_picture.scaled(w - 4, h - 4, Qt::IgnoreAspectRatio,
                                            Qt::FastTransformation));
        if (m_busy && !m_animationFrame.isNull())
            painter.drawPixmap(QRect(w - 44, h - 44, 44, 44), m_animationFrame.scaled(44, 44));
    }
    QLabel::paintEvent(event);
}

void CPicLabel::mousePressEvent(QMouseEvent* event)
{
    emit SignalPicLabelClicked();
    QLabel::mousePressEvent(event);
}

void CPicLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SignalDoubleClicked(m_serial);
    QLabel::mouseDoubleClickEvent(event);
}

#include "moc_PicLabel.cpp"
