#pragma once

#include "ui/Playback/Chart/ChartSeries.h"

#include <QPixmap>
#include <QPoint>

#include <vector>

struct ImageItem
{
    int x = 0;
    int y = 0; // vertical axis value
    QPixmap pixmap;
};

// Pictures at fixed x pixels and vertical axis values, such as the rows' menu icons.
class CImageSeries : public CChartSeries
{
public:
    static constexpr int Type = 4;
    void Draw(QPainter& painter) override;
    int GetType() const override { return Type; }
    void AddImage(int x, int y, const QPixmap& pixmap);
    // The first picture under the point, also one scrolled above the band.
    bool HitTest(const QPoint& point, int& index) const;

private:
    std::vector<ImageItem> m_images;
};
