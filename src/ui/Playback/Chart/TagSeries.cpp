/*
 * Keeps tags in axis seconds and turns the visible ones into pixels on every draw. Draw also
 * records where each icon landed, and HitTest answers from those rectangles, giving back the tag's
 * start, which is the key RemoveTag and GetTagText look up.
 */
#include "ui/Playback/Chart/TagSeries.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int kIconRise = 20;  // the icon stands this far above the span
constexpr int kIconGap = 16;   // a closer icon would cover the previous one
constexpr int kIconHitSize = 18;
} // namespace

CTagSeries::CTagSeries(const QPixmap& icon)
    : m_icon(icon)
{
}

void CTagSeries::Clear()
{
    m_tags.clear();
    m_iconRects.clear();
    CChartSeries::Clear();
}

void CTagSeries::AddTag(const QPoint& start, const QPoint& end, const QString& text)
{
    m_tags.push_back(TagItem{start, end, text});
}

void CTagSeries::Draw(QPainter& painter)
{
    m_iconRects.clear();
    int lastIconRight = -1;
    double minimum = 0;
    double maximum = 0;
    XRange(minimum, maximum);
    for (const TagItem& tag : m_tags) {
        const double x1 = tag.start.x();
        const double x2 = tag.end.x();
        if (!IsSpanVisible(x1, x2))
            continue;
        const int px1 = XToPixel(std::max(minimum, x1));
        const int px2 = XToPixel(std::min(maximum, x2));
        // A tag shorter than a pixel still gets one column.
        painter.fillRect(px1, tag.start.y(), std::max(1, px2 - px1), tag.end.y() - tag.start.y(),
                         m_spanBrush);
        // Spans starting at pixels 100, 110 and 120 give icons at 100 and 120: the first sets the
        // limit to 116, which 110 does not pass.
        if (lastIconRight < px1) {
            const int top = tag.start.y() - kIconRise;
            painter.drawPixmap(px1, top, m_icon);
            lastIconRight = px1 + kIconGap;
            // Keyed by the tag's own start, so a tag begun before the view can still be
            // renamed, deleted and jumped to.
            m_iconRects[tag.start.x()] = QRect(px1, top, kIconHitSize, kIconHitSize);
        }
    }
}

bool CTagSeries::HitTest(const QPoint& point, int& time) const
{
    // Icons 17 pixels apart share a column of their 18-pixel rectangles; the map runs by key, so
    // the earlier start wins there.
    for (const auto& [key, rect] : m_iconRects) {
        if (rect.contains(point)) {
            time = key;
            return true;
        }
    }
    return false;
}

void CTagSeries::RemoveTag(int time)
{
    auto found = std::find_if(m_tags.begin(), m_tags.end(),
                              [time](const TagItem& tag) { return tag.start.x() == time; });
    if (found != m_tags.end())
        m_tags.erase(found);
}

// An unknown time gives a null string.
QString CTagSeries::GetTagText(int time) const
{
    for (const TagItem& tag : m_tags) {
        if (tag.start.x() == time)
            return tag.text;
    }
    return {};
}
