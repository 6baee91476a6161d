#include "ui/Playback/Chart/ValueSeries.h"

#include "ui/Playback/Chart/AxisPanel.h"
#include "ui/Playback/Chart/ChartAxis.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace {

QPen SeriesPen(const QColor& color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

void CLineSeries::Draw(QPainter& painter)
{
    if (GetCount() < 2)
        return;
    painter.setPen(SeriesPen(m_color, m_nPenWidth));
    // The y values are pixel rows as they stand.
    QPainterPath path;
    path.moveTo(XToPixel(GetX(0)), GetY(0));
    for (int i = 1; i < GetCount(); ++i) {
        const int x = XToPixel(GetX(i));
        if (GetStyleFlag())
            path.lineTo(x, GetY(i - 1));
        path.lineTo(x, GetY(i));
        path.moveTo(x, GetY(i));
    }
    painter.strokePath(path, painter.pen());
}

void CBarSeries::Draw(QPainter& painter)
{
    painter.setPen(SeriesPen(m_color, 1));
    double yMinimum = 0;
    double yMaximum = 0;
    if (m_pYAxis)
        m_pYAxis->GetRange(yMinimum, yMaximum);
    const int baseline = YToPixel(yMinimum);
    const int half = m_nBarWidth / 2;
    for (int i = 0; i < GetCount(); ++i) {
        const int x = XToPixel(GetX(i));
        const int top = YToPixel(GetY(i));
        painter.drawRect(QRect(QPoint(x - half, top), QPoint(x + half, baseline)));
    }
}

void CAreaSeries::Draw(QPainter& painter)
{
    if (GetCount() < 2 || !m_pPanel)
        return;
    const int height = m_pPanel->GetPlotHeight();
    QPolygon polygon;
    polygon << QPoint(XToPixel(GetX(0)), height);
    if (!GetStyleFlag()) {
        for (int i = 0; i < GetCount(); ++i)
            polygon << QPoint(XToPixel(GetX(i)), YToPixel(GetY(i)));
    }
    polygon << QPoint(XToPixel(GetX(GetCount() - 1)), height);
    painter.setPen(m_color);
    painter.setBrush(m_color);
    painter.drawPolygon(polygon, Qt::OddEvenFill);
}
