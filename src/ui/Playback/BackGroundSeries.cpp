/*
 * Paints the backdrop of the rows in layers: separators and labels first, then the black band over
 * them, then two vertical lines.
 */
#include "ui/Playback/BackGroundSeries.h"

#include "ui/Playback/Chart/AxisPanel.h"

#include <QPainter>

void CBackGroundSeries::Draw(QPainter& painter)
{
    const int plotWidth = m_pPanel != nullptr ? m_pPanel->GetPlotWidth() : 0;
    const int plotHeight = m_pPanel != nullptr ? m_pPanel->GetPlotHeight() : 0;
    painter.setPen(QColor(0, 0, 0));
    for (int i = 0; i < GetCount(); ++i) {
        int y = 0;
        YPixel(i, y);
        // A line above 28 would vanish under the band.
        if (y >= 28)
            painter.drawLine(1, y, plotWidth + 300, y);
        // Restoring brings back the black pen for the next separator.
        painter.save();
        painter.setPen(QPen(QColor(114, 114, 114), 2));
        if (i < m_labels.size())
            painter.drawText(QRect(5, y, 112, 24), Qt::AlignVCenter | Qt::AlignLeft, m_labels[i]);
        painter.restore();
    }
    painter.setBrush(QBrush(Qt::black));
    painter.drawRect(0, 0, plotWidth + 300, 28);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(72, 0, 72, plotHeight);
    painter.drawLine(0, 0, 0, plotHeight);
}
