/*
 * Draws the groove as three pictures: two end caps at their own width and a middle stretched to
 * fill the gap.
 */
#include "ui/Playback/Chart/GrooveSeries.h"

#include <QPainter>

CGrooveSeries::CGrooveSeries()
    : m_left(QStringLiteral(":/images/public/Timeslider/slider-left-bar.png"))
    , m_middle(QStringLiteral(":/images/public/Timeslider/slider-bar.png"))
    , m_right(QStringLiteral(":/images/public/Timeslider/slider-right-bar.png"))
{
}

void CGrooveSeries::Draw(QPainter& painter)
{
    if (GetCount() < 1)
        return;
    const int top = static_cast<int>(GetY(0));
    double minimum = 0;
    double maximum = 0;
    XRange(minimum, maximum);
    const int x0 = XToPixel(minimum);
    painter.drawPixmap(x0, top, m_left);
    const int x = x0 + m_left.width();
    // With the range on pixels 10 to 510 and caps 5 wide, the middle is 490 wide from 15 and the
    // right cap starts at 505.
    const int middleWidth = XToPixel(maximum) - x - m_right.width();
    painter.drawPixmap(QRect(x, top, middleWidth, m_nGrooveHeight), m_middle);
    painter.drawPixmap(x + middleWidth, top, m_right);
}
