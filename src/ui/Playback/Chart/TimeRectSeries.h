#pragma once

#include "ui/Playback/Chart/ChartSeries.h"

#include <QBrush>
#include <QHash>
#include <QList>
#include <QPoint>

struct TimeRectItem
{
    QPoint start; // x: seconds on the axis, y: row position
    QPoint end;
    QBrush brush;
    int type = 0; // record type
};

// The record rectangles of one time-line row, by record type, with a type filter.
class CTimeRectSeries : public CChartSeries
{
public:
    static constexpr int Type = 3;

    void Clear() override;
    void Draw(QPainter& painter) override;
    int GetType() const override { return Type; }

    void AddTimeRect(const QPoint& start, const QPoint& end, const QBrush& brush, int type);
    void RemoveType(int type);
    // [-1] shows every type.
    void SetFilter(const QList<int>& types) { m_filter = types; }
    QList<int> GetFilter() const { return m_filter; }
    // Whether the point lies in the band of the rectangles drawn last.
    bool HitTest(const QPoint& point) const;
    int GetRectCount() const;

    bool m_bRowsMapped = false;

private:
    QHash<int, QList<TimeRectItem>> m_rects;
    int m_nLastTop = -1;
    int m_nLastBottom = -1;
    QList<int> m_filter{-1};
};
