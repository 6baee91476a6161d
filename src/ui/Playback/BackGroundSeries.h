#pragma once

#include "ui/Playback/Chart/ChartSeries.h"

#include <QStringList>

// Row separators, row labels and the black band at the top of a multi-row time line.
class CBackGroundSeries : public CChartSeries
{
public:
    static constexpr int Type = 0;
    void Draw(QPainter& painter) override;
    int GetType() const override { return Type; }
    void SetLabels(const QStringList& labels) { m_labels = labels; }
    QStringList GetLabels() const { return m_labels; }

private:
    QStringList m_labels;
};
