#include "ui/Playback/Chart/TimeRectSeries.h"

#include "ui/Playback/Chart/ChartAxis.h"

#include <QPainter>

#include <algorithm>

void CTimeRectSeries::Clear()
{
    m_rects.clear();
    m_filter = {-1};
    CChartSeries::Clear();
}

void CTimeRectSeries::AddTimeRect(const QPoint& start, const QPoint& end, const QBrush& brush,
                                  int type)
{
    m_rects[type].append(TimeRectItem{start, end, brush, type});
}

void CTimeRectSeries::RemoveType(int type)
{
    auto found = m_rects.find(type);
    if (found != m_rects.end())
        found->clear();
}

int CTimeRectSeries::GetRectCount() const
{
    int count = 0;
    for (const QList<TimeRectItem>& list : m_rects)
        count += static_cast<int>(list.size());
    return count;
}

namespace {

// The section type of a tag and the width of its mark.
constexpr int kTagSectionType = 101;
constexpr int kTagMarkWidthPx = 3;

} // namespace

void CTimeRectSeries::Draw(QPainter& painter)
{
    m_nLastTop = -1;
    m_nLastBottom = -1;
    double minimum = 0;
    double maximum = 0;
    XRange(minimum, maximum);
    const bool all = m_filter.contains(-1);
    for (const QList<TimeRectItem>& list : std::as_const(m_rects)) {
        // Neighbours of one look that meet on the same pixels are filled as one
        // rectangle: a day of short recordings puts several on each pixel.
        QRect pending;
        const QBrush* pPendingBrush = nullptr;
        for (const TimeRectItem& item : list) {
            if (!all && !m_filter.contains(item.type))
                continue;
            const double x1 = item.start.x();
            const double x2 = item.end.x();
            // A recording that covers the whole shown range is visible too.
            if (!IsSpanVisible(x1, x2))
                continue;
            const int px1 = XToPixel(std::max(minimum, x1));
            const int px2 = XToPixel(std::min(maximum, x2));
            const int top = m_bRowsMapped ? YToPixel(item.start.y()) : item.start.y();
            const int bottom = m_bRowsMapped ? YToPixel(item.end.y()) : item.end.y();
            m_nLastTop = top;
            m_nLastBottom = bottom;
            QRect rect(px1, top, std::max(1, px2 - px1), item.end.y() - item.start.y());
            // A tag is a moment: it shows as a mark wide enough to see at any zoom.
            if (item.type == kTagSectionType && rect.width() < kTagMarkWidthPx)
                rect = QRect(px1 - kTagMarkWidthPx / 2, top, kTagMarkWidthPx, rect.height());
            if (pPendingBrush != nullptr && *pPendingBrush == item.brush
                && rect.top() == pending.top() && rect.height() == pending.height()
                && rect.left() <= pending.right() + 1 && rect.right() >= pending.left() - 1) {
                pending = pending.united(rect);
                continue;
            }
            if (pPendingBrush != nullptr)
                painter.fillRect(pending, *pPendingBrush);
            pending = rect;
            pPendingBrush = &item.brush;
        }
        if (pPendingBrush != nullptr)
            painter.fillRect(pending, *pPendingBrush);
    }
}

bool CTimeRectSeries::HitTest(const QPoint& point) const
{
    if (m_nLastTop == -1 && m_nLastBottom == -1)
        return false; // nothing drawn
    double yMinimum = 0;
    double yMaximum = 0;
    if (m_pYAxis)
        m_pYAxis->GetRange(yMinimum, yMaximum);
    const int y = m_bRowsMapped ? YToPixel(point.y() + yMinimum) : point.y();
    return m_nLastTop <= y && y <= m_nLastBottom;
}
