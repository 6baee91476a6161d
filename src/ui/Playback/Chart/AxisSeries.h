#pragma once

#include "ui/Playback/Chart/ChartSeries.h"

#include <QColor>
#include <QFont>
#include <QString>

// Time ticks every interval seconds with their clock labels.
class CAxisSeries : public CChartSeries
{
public:
    static constexpr int Type = 1;

    CAxisSeries();
    void Draw(QPainter& painter) override;
    int GetType() const override { return Type; }
    // The label of a tick value for an interval: "hh:mm", or the hour for half days.
    static QString TickLabel(double value, int intervalSeconds);
    // The tick values shown between minimum and maximum.
    static std::vector<double> TickValues(double minimum, double maximum, int intervalSeconds);

    QColor m_labelColor{114, 114, 114};
    int m_nLabelTop = 42;
    QColor m_tickColor{114, 114, 114};
    int m_nTickBase = 42;
    int m_nTickHeight = 7;
    int m_nTickWidth = 2;
    QFont m_labelFont;
};
