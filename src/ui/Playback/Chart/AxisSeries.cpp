/*
 * Draws the time scale of a chart. Draw takes the visible range from the horizontal axis, lets
 * TickValues pick the multiples of the interval in it, and paints a bar and a TickLabel text for
 * each. Values are seconds, with day ends at multiples of 86400.
 */
#include "ui/Playback/Chart/AxisSeries.h"

#include <QPainter>
#include <QTextOption>
#include <QTime>

#include <cmath>
#include <cstdint>

namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr int kHalfDayThreshold = 21600;

} // namespace

CAxisSeries::CAxisSeries()
{
    m_labelFont.setPointSize(7);
}

// Starts at the first multiple of the interval: for minimum 100 and interval 60, 100 - 40 = 60
// lies before the range, so the first tick is 120. An interval of 0 or less gives no ticks, which
// also keeps the loop finite.
std::vector<double> CAxisSeries::TickValues(double minimum, double maximum, int intervalSeconds)
{
    std::vector<double> values;
    if (intervalSeconds <= 0)
        return values;
    const double interval = intervalSeconds;
    double first = minimum - std::fmod(std::trunc(minimum), interval);
    if (first < minimum)
        first += interval;
    first = std::trunc(first);
    for (double value = first; value <= maximum; value += interval)
        values.push_back(value);
    return values;
}

// Values past a day wrap: 90000 gives "01:00". A whole day other than 0 reads "24" in the hour
// form, where 0 reads "0". An interval of exactly 21600 still gets "hh:mm".
QString CAxisSeries::TickLabel(double value, int intervalSeconds)
{
    const int64_t seconds = static_cast<int64_t>(value);
    const bool dayEnd = seconds != 0 && seconds % kDaySeconds == 0;
    const QTime time = QTime(0, 0, 0, 0).addSecs(static_cast<int>(seconds % kDaySeconds));
    if (intervalSeconds > kHalfDayThreshold)
        return dayEnd ? QStringLiteral("24") : QString::number(time.hour());
    return dayEnd ? QStringLiteral("00:00") : time.toString(QStringLiteral("hh:mm"));
}

void CAxisSeries::Draw(QPainter& painter)
{
    if (m_nInterval == -1)
        return;
    double minimum = 0;
    double maximum = 0;
    XRange(minimum, maximum);
    painter.setPen(m_labelColor);
    for (double value : TickValues(minimum, maximum, m_nInterval)) {
        int px = XToPixel(value);
        // Keeps the bars at both ends inside the plot. With a plot from 24 and 100 wide, the
        // maximum maps to 124, one past the last column; moved to 123, a bar two wide covers 122
        // and 123.
        if (value == maximum)
            --px;
        else if (value == minimum)
            ++px;
        painter.fillRect(QRect(px - 1, m_nTickBase - 23, m_nTickWidth, m_nTickHeight),
                         m_tickColor);
        const QString label = TickLabel(value, m_nInterval);
        QRect box = painter.boundingRect(QRect(px, m_nLabelTop, 15, 8), Qt::AlignLeft, label);
        box.moveCenter(QPoint(px, box.center().y()));
        if (m_bStyleFlag) {
            const int half = box.width() / 2;
            // Shifts the centred box left by half its width, so the label ends about at the tick.
            box.adjust(-half, -6, -half, 0);
        } else {
            painter.setFont(m_labelFont);
            painter.setPen(QColor(81, 81, 81));
        }
        if (box.isValid())
            painter.drawText(QRectF(box), label, QTextOption());
    }
}
