#pragma once

#include "ui/Playback/Chart/ChartSeries.h"

#include <QPixmap>

// The groove picture under the record bars, always spanning the visible range; its one
// point's y is the groove's top.
class CGrooveSeries : public CChartSeries
{
public:
    CGrooveSeries();
    void Draw(QPainter& painter) override;

    int m_nGrooveHeight = 11;

private:
    QPixmap m_left;
    QPixmap m_middle;
    QPixmap m_right;
};
