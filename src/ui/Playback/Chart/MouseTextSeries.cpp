/*
 * Keeps one text with its axis value and draws it at that value's pixel while the value is in
 * view.
 */
#include "ui/Playback/Chart/MouseTextSeries.h"

#include <QPainter>
#include <QTextOption>

void CMouseTextSeries::Clear()
{
    m_strText = QStringLiteral(" ");
    CChartSeries::Clear();
}

void CMouseTextSeries::SetText(double value, const QString& text)
{
    m_dValue = value;
    m_strText = text;
}

void CMouseTextSeries::Draw(QPainter& painter)
{
    double minimum = 0;
    double maximum = 0;
    XRange(minimum, maximum);
    if (m_strText.isEmpty() || m_dValue < minimum || m_dValue > maximum)
        return;
    painter.setPen(m_color);
    const int px = XToPixel(m_dValue);
    // The 15 by 8 rectangle only anchors the text; boundingRect returns the room it needs.
    const QRect box = painter.boundingRect(QRect(px, 10, 15, 8), Qt::AlignLeft, m_strText);
    if (box.isValid())
        painter.drawText(QRectF(box), m_strText, QTextOption());
}
