/*
 * Keeps pictures in the order they were added, draws them through the chart's vertical axis so
 * that they scroll with it, and finds the one under a point by its index in that order.
 */
#include "ui/Playback/ImageSeries.h"

#include <QPainter>

void CImageSeries::AddImage(int x, int y, const QPixmap& pixmap)
{
    m_images.push_back(ImageItem{x, y, pixmap});
}

void CImageSeries::Draw(QPainter& painter)
{
    for (const ImageItem& image : m_images) {
        const int y = YToPixel(image.y);
        // A picture scrolled above pixel 28 is left out whole, not clipped.
        if (y >= 28)
            painter.drawPixmap(image.x, y, image.pixmap);
    }
}

bool CImageSeries::HitTest(const QPoint& point, int& index) const
{
    for (size_t i = 0; i < m_images.size(); ++i) {
        const ImageItem& image = m_images[i];
        if (QRect(QPoint(image.x, YToPixel(image.y)), image.pixmap.size()).contains(point)) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}
