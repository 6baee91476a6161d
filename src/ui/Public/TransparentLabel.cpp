/*
 * Draws a caption and a picture in a frameless window whose mask is cut to their shape. paintEvent
 * and resizeEvent both use DrawCaption, so the drawn letters and the mask line up.
 */
#include "ui/Public/TransparentLabel.h"

#include <QBitmap>
#include <QPainter>

CTransparentLabel::CTransparentLabel(QWidget* parent)
    : QLabel(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
}

void CTransparentLabel::DrawCaption(QPainter* painter)
{
    painter->setFont(font());
    // The text area begins 35 pixels from the left, leaving room for the picture.
    painter->drawText(rect().adjusted(35, 0, 0, 0), int(alignment()), text());
}

void CTransparentLabel::DrawPicture(QPainter* painter)
{
    painter->drawPixmap(0, 0, QPixmap(":/images/MainView/Preview/Switchcamera.png"));
}

void CTransparentLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setPen(QColor(88, 166, 220, 255));
    DrawCaption(&painter);
    DrawPicture(&painter);
}

void CTransparentLabel::resizeEvent(QResizeEvent* event)
{
    QBitmap bitmap(size());
    // Starts with nothing visible; what is then painted in color1 becomes part of the window.
    bitmap.fill(Qt::color0);
    QPainter painter(&bitmap);
    painter.setPen(Qt::color1);
    DrawCaption(&painter);
    // The picture's opaque pixels join the mask.
    const QPixmap picture(":/images/MainView/Preview/Switchcamera.png");
    if (!picture.isNull())
        painter.drawPixmap(0, 0, picture.mask().isNull() ? QBitmap(picture.size()) : picture.mask());
    // Painting has to end before the bitmap is used as the mask.
    painter.end();
    setMask(bitmap);
    QLabel::resizeEvent(event);
}

#include "moc_TransparentLabel.cpp"
