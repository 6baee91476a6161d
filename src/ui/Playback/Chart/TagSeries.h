#pragma once

#include "ui/Playback/Chart/ChartSeries.h"

#include <QBrush>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

#include <map>
#include <vector>

struct TagItem
{
    QPoint start; // x: seconds on the axis, y: pixel row
    QPoint end;
    QString text;
};

// Tag spans on the record band, each with its icon above the span's visible start.
class CTagSeries : public CChartSeries
{
public:
    explicit CTagSeries(const QPixmap& icon);

    void Clear() override;
    void Draw(QPainter& painter) override;

    void AddTag(const QPoint& start, const QPoint& end, const QString& text);
    // The start (axis seconds) of the tag whose icon is under the point, from the last draw.
    bool HitTest(const QPoint& point, int& time) const;
    void RemoveTag(int time);
    QString GetTagText(int time) const;
    int GetTagCount() const { return static_cast<int>(m_tags.size()); }

    QBrush m_spanBrush{QColor(131, 131, 131)};

private:
    std::vector<TagItem> m_tags;
    QPixmap m_icon;
    std::map<int, QRect> m_iconRects;
};
