#pragma once

#include "ui/Playback/Chart/ChartSeries.h"

#include <QColor>

// General value series on the chart engine: a polyline (steps with the style flag), bars
// and a filled area. The owner sets the public settings before drawing.
class CLineSeries : public CChartSeries
{
public:
    void Draw(QPainter& painter) override;

    int m_nPenWidth = 1;
    QColor m_color{0, 0, 12};
};

class CBarSeries : public CChartSeries
{
public:
    void Draw(QPainter& painter) override;

    int m_nBarWidth = 8;
    QColor m_color{0, 0, 12};
};

class CAreaSeries : public CChartSeries
{
public:
    void Draw(QPainter& painter) override;

    QColor m_color{0, 0, 12};
};
