#pragma once

#include "ui/Playback/Chart/ChartSeries.h"

#include <QColor>
#include <QString>

// The time under the mouse, written at its place on the axis.
class CMouseTextSeries : public CChartSeries
{
public:
    static constexpr int Type = 2;

    void Clear() override;
    void Draw(QPainter& painter) override;
    int GetType() const override { return Type; }
    void SetText(double value, const QString& text);
    QString GetText() const { return m_strText; }

    QColor m_color;

private:
    QString m_strText;
    double m_dValue = 0;
};
