/*
 * Shows the recordings of several channels as rows of coloured rectangles on one time axis that
 * can be moved, dragged and zoomed. Horizontal values are seconds from m_dayOrigin, the midnight
 * that starts the shown days, and the centre of the visible range is the current time. Mouse and
 * wheel events of the chart are caught by the event filter and handled here, and changes end in
 * PostUpdate, which makes the chart render later. While m_bNavigating is set, times set from
 * outside are ignored, so playback cannot pull the view away from the user.
 */
#include "ui/Playback/MultiTimeSlider.h"

#include "ui/Playback/BackGroundSeries.h"
#include "ui/Playback/Chart/AxisSeries.h"
#include "ui/Playback/Chart/MouseTextSeries.h"
#include "ui/Playback/Chart/TimeRectSeries.h"
#include "ui/Playback/Chart/UpdateEvent.h"
#include "ui/Playback/ImageSeries.h"
#include "ui/Playback/MultiChartView.h"
#include "ui/Playback/TimeSliderFilterPopup.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int kRowTop = 28;
constexpr int kRectTop = 34;
constexpr int kRectBottom = 46;
// Half of the widest span, 24 hours. With this margin on both sides, even the first and the last
// shown second can stand in the centre.
constexpr int kHalfDaySeconds = 43200;
constexpr int kTypeRole = CDateTimePair::kRecordKindRole;
constexpr int kBrushRole = CDateTimePair::kBrushRole;
constexpr int kRefreshMs = 5000;
constexpr int kHoverUpdateOffset = 2000;

} // namespace

// Places the popup below the anchor, or above it when it would cross the lower screen edge and
// there is room above; with room on neither side it stays below. On a 1920 x 1080 screen at the
// origin, a 100 x 200 popup for a 2 x 2 anchor at (1900, 1000) goes to y 800, and x moves back
// from 1900 to 1819.
QRect g_GetPopupGeometry(const QRect& anchor, QWidget* pPopup)
{
    // Pending layout work is settled before the size is read.
    if (pPopup->layout() != nullptr)
        pPopup->layout()->activate();
    const int h = pPopup->height();
    const int w = pPopup->width();
    QScreen* pScreen = QGuiApplication::screenAt(anchor.center());
    if (pScreen == nullptr)
        pScreen = QGuiApplication::primaryScreen();
    const QRect screen = pScreen != nullptr ? pScreen->geometry() : QRect(0, 0, 1920, 1080);
    int y = anchor.bottom();
    if (anchor.bottom() + h > screen.bottom() && anchor.top() - h >= screen.top())
        y = anchor.top() - h;
    int x = std::max(anchor.left(), screen.left());
    if (x + w > screen.right())
        x = screen.right() - w;
    return QRect(x, y, w, h);
}

CMultiTimeSlider::CMultiTimeSlider(QWidget* parent)
    : QFrame(parent)
{
    setMouseTracking(true);
    auto* pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    m_pChart = new CMultiChartView(this);
    pLayout->addWidget(m_pChart, 0, 0);
    m_pChart->installEventFilter(this);
    m_pRefreshTimer = new QTimer(this);

    connect(m_pChart, &CMultiChartView::SignalMoveLeft, this, &CMultiTimeSlider::MoveLeft);
    connect(m_pChart, &CMultiChartView::SignalMoveRight, this, &CMultiTimeSlider::MoveRight);
    connect(m_pChart, &CMultiChartView::SignalDelayRelease, this,
            &CMultiTimeSlider::OnSlotReleaseMove);
    connect(m_pChart, &CMultiChartView::SignalZoomOut, this, &CMultiTimeSlider::OnSlotZoomOut);
    connect(m_pChart, &CMultiChartView::SignalZoomIn, this, &CMultiTimeSlider::OnSlotZoomIn);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &CMultiTimeSlider::OnUpdateTimeSlider);

    m_pChart->HorizontalAxis().SetRange(0, 86400.0);
    m_pChart->VerticalAxis().SetReversed(false);
    m_pChart->VerticalAxis().SetRange(0, CMultiChartView::kVisibleUnits);

    // The row series must be added before the others: RowSeries uses the row number directly as
    // the series index and casts without a check.
    for (int row = 0; row < kRowSeriesCount; ++row) {
        auto* pRow = new CTimeRectSeries();
        pRow->m_bRowsMapped = true;
        m_pChart->AddSeries(pRow);
    }
    auto* pBackground = new CBackGroundSeries();
    pBackground->AddPoint(0, kRowTop);
    // Row k spans the units 28 + 24k to 52 + 24k, so these points are the row borders: 28, 52, 76
    // and so on.
    for (int k = 0; k < kRowSeriesCount; ++k)
        pBackground->AddPoint(0, 52 + CMultiChartView::kRowUnits * k);
    m_pChart->AddSeries(pBackground);
    auto* pAxis = new CAxisSeries();
    pAxis->m_labelColor = QColor(114, 114, 114);
    pAxis->m_nTickBase = 44;
    pAxis->m_nLabelTop = 10;
    m_pChart->AddSeries(pAxis);
    auto* pMouseText = new CMouseTextSeries();
    pMouseText->m_color = QColor(255, 0, 0);
    m_pChart->AddSeries(pMouseText);
    auto* pImages = new CImageSeries();
    const QPixmap menu(QStringLiteral(":images/public/Timeslider/Menu.png"));
    // One icon per row in row order, so the index from HitTest is the row whose filter popup
    // opens.
    for (int k = 0; k < kRowSeriesCount; ++k)
        pImages->AddImage(80, 35 + CMultiChartView::kRowUnits * k, menu);
    m_pChart->AddSeries(pImages);
    InitExtraSeries();

    // The date comes before the zoom level, because SetSpan clamps against the limits that
    // SetDateRange computes.
    SetDate(QDate::currentDate());
    SetZoomLevel(kMinZoomLevel);
}

CMultiTimeSlider::~CMultiTimeSlider()
{
    // The chart is a child widget and still exists here; Qt deletes it after this body, in the
    // base destructor.
    for (int i = 0; i < m_pChart->GetSeriesCount(); ++i)
        m_pChart->GetSeries(i)->Clear();
}

void CMultiTimeSlider::InitExtraSeries()
{
}

// Width of the visible range in seconds. Levels without a case of their own, such as 7 to 9, show
// a full day and differ only in their tick interval.
int CMultiTimeSlider::GetZoomWidth(int level)
{
    switch (level) {
    case 10:
        return 12 * 3600;
    case 11:
        return 6 * 3600;
    case 12:
        return 2 * 3600;
    case 13:
        return 3600;
    default:
        return 24 * 3600;
    }
}

int CMultiTimeSlider::GetTickInterval(int level)
{
    switch (level) {
    case 7:
        return 43200;
    case 8:
        return 21600;
    case 9:
        return 7200;
    case 10:
        return 3600;
    case 11:
        return 1800;
    case 12:
        return 600;
    case 13:
        return 300;
    default:
        return -1;
    }
}

int CMultiTimeSlider::GetMoveStep(int level)
{
    const int interval = GetTickInterval(level);
    // A level without ticks has the interval -1, which would move the view backwards; it becomes
    // 0, no movement.
    return interval < 0 ? 0 : interval;
}

CTimeRectSeries* CMultiTimeSlider::RowSeries(int row) const
{
    return IsValidRow(row) ? static_cast<CTimeRectSeries*>(m_pChart->GetSeries(row)) : nullptr;
}

CTimeSliderFilterPopup* CMultiTimeSlider::FilterPopup(int row) const
{
    return row >= 0 && row < m_filterPopups.size() ? m_filterPopups[row] : nullptr;
}

bool CMultiTimeSlider::IsValidRow(int row) const
{
    return row >= 0 && row < kRowSeriesCount;
}

void CMultiTimeSlider::GetXRange(double& minimum, double& maximum) const
{
    m_pChart->HorizontalAxis().GetRange(minimum, maximum);
}

void CMultiTimeSlider::SetXRange(double minimum, double maximum)
{
    m_pChart->HorizontalAxis().SetRange(minimum, maximum);
}

void CMultiTimeSlider::PostUpdate(int offset)
{
    // Qt takes over the posted event and deletes it. The chart renders when the event loop
    // delivers it, not inside this call.
    QCoreApplication::postEvent(m_pChart, offset == 0 ? new qVantic::CUpdateEvent()
                                                      : new qVantic::CUpdateEvent(offset));
}

void CMultiTimeSlider::ShowCentreTime()
{
    double minimum = 0;
    double maximum = 0;
    GetXRange(minimum, maximum);
    const int64_t centre =
        m_dayOrigin.toSecsSinceEpoch() + static_cast<int64_t>((minimum + maximum) / 2);
    // With a range of 0 to 86400 the centre is 43200, shown as 12:00:00 of the first day.
    m_pChart->SetCursorText(
        QDateTime::fromSecsSinceEpoch(centre).toString("yyyy-MM-dd hh:mm:ss"));
}

void CMultiTimeSlider::SetChannelCount(int count)
{
    m_pChart->SetRowCount(count);
    for (int i = 0; i < count; ++i) {
        auto* pPopup = new CTimeSliderFilterPopup(this);
        connect(pPopup, &CTimeSliderFilterPopup::SignalFilter, this,
                &CMultiTimeSlider::OnTriggered);
        // The position in this list is the row number; FilterPopup and OnTriggered both rely on
        // it.
        m_filterPopups.append(pPopup);
    }
}

void CMultiTimeSlider::SetChannelNames(const QStringList& names)
{
    if (auto* pBackground =
            static_cast<CBackGroundSeries*>(m_pChart->FindSeries(CBackGroundSeries::Type)))
        pBackground->SetLabels(names);
    PostUpdate();
}

void CMultiTimeSlider::SetDate(const QDate& date)
{
    SetDateRange(date, date);
}

void CMultiTimeSlider::SetDateRange(const QDate& first, const QDate& last)
{
    const QDateTime start(first, QTime(0, 0));
    // The end is the midnight after the last day, so one day gives a full 86400 seconds.
    const QDateTime end(last.addDays(1), QTime(0, 0));
    // Setting the same days again keeps the time the user has moved to.
    if (m_rangeStart == start && m_rangeEnd == end)
        return;
    m_dayOrigin = start;
    m_rangeStart = start;
    m_rangeEnd = end;
    // For a single day the limits are -43200 and 129600, half a day beyond it on either side. They
    // bound the edges of the visible range, not its centre.
    m_n64LowerLimit = -m_rangeStart.secsTo(m_dayOrigin) - kHalfDaySeconds;
    m_n64UpperLimit = m_dayOrigin.secsTo(m_rangeEnd) + kHalfDaySeconds;
    SetCurrentTime(m_dayOrigin.addSecs(kHalfDaySeconds));
}

void CMultiTimeSlider::SetCurrentTime(const QDateTime& time)
{
    if (m_bNavigating || !time.isValid())
        return;
    // The whole 64-bit time: the seconds overload's 32 bits end in 2106.
    SetCurrentSeconds(time.toSecsSinceEpoch());
}

void CMultiTimeSlider::SetCurrentTime(uint32_t secondsSince1970)
{
    SetCurrentSeconds(secondsSince1970);
}

void CMultiTimeSlider::SetCurrentSeconds(int64_t secondsSince1970)
{
    if (m_bNavigating)
        return;
    // The centre may not leave the shown days; an earlier or later time stops at their start or
    // end.
    const int64_t s = std::clamp<int64_t>(secondsSince1970, m_rangeStart.toSecsSinceEpoch(),
                                          m_rangeEnd.toSecsSinceEpoch());
    m_pChart->SetCursorText(QDateTime::fromSecsSinceEpoch(s).toString("yyyy-MM-dd hh:mm:ss"));
    double minimum = 0;
    double maximum = 0;
    GetXRange(minimum, maximum);
    // The width is kept, so a new time moves the view without changing the zoom.
    const double half = (maximum - minimum) / 2;
    const double r = static_cast<double>(s - m_dayOrigin.toSecsSinceEpoch());
    SetXRange(r - half, r + half);
    PostUpdate();
}

void CMultiTimeSlider::SetZoomLevel(int level)
{
    m_nZoomLevel = level;
    SetSpan(GetZoomWidth(level));
    if (CChartSeries* pAxis = m_pChart->FindSeries(CAxisSeries::Type))
        pAxis->SetInterval(GetTickInterval(level));
    PostUpdate();
}

void CMultiTimeSlider::SetSpan(double width)
{
    double minimum = 0;
    double maximum = 0;
    GetXRange(minimum, maximum);
    const double centre = (minimum + maximum) / 2;
    // The centre is kept unless an edge would pass a limit; then the range is shifted as a whole.
    // For one day, a one-hour view at -43200 to -39600 has its centre at -41400; widened to 24
    // hours it would begin at -84600, so it becomes -43200 to 43200.
    double newMinimum = centre - width / 2;
    if (m_n64LowerLimit > newMinimum)
        newMinimum = static_cast<double>(m_n64LowerLimit);
    else if (m_n64UpperLimit < centre + width / 2)
        newMinimum = static_cast<double>(m_n64UpperLimit) - width;
    SetXRange(newMinimum, newMinimum + width);
}

void CMultiTimeSlider::OnSlotZoomIn()
{
    if (m_nZoomLevel > kMinZoomLevel)
        SetZoomLevel(m_nZoomLevel - 1);
}

void CMultiTimeSlider::OnSlotZoomOut()
{
    if (m_nZoomLevel != kMaxZoomLevel)
        SetZoomLevel(m_nZoomLevel + 1);
}

void CMultiTimeSlider::MoveRight()
{
    m_bNavigating = true;
    double minimum = 0;
    double maximum = 0;
    GetXRange(minimum, maximum);
    const double width = maximum - minimum;
    // Only the leading edge is limited and the other follows from the width, so at the limit the
    // view stops instead of shrinking.
    const double newMaximum =
        std::min(maximum + GetMoveStep(m_nZoomLevel), static_cast<double>(m_n64UpperLimit));
    SetXRange(newMaximum - width, newMaximum);
    ShowCentreTime();
    PostUpdate();
}

void CMultiTimeSlider::MoveLeft()
{
    m_bNavigating = true;
    double minimum = 0;
    double maximum = 0;
    GetXRange(minimum, maximum);
    const double width = maximum - minimum;
    const double newMinimum =
        std::max(minimum - GetMoveStep(m_nZoomLevel), static_cast<double>(m_n64LowerLimit));
    SetXRange(newMinimum, newMinimum + width);
    ShowCentreTime();
    PostUpdate();
}

void CMultiTimeSlider::OnSlotReleaseMove()
{
    // Times from SetCurrentTime are accepted again from here on.
    m_bNavigating = false;
}

double CMultiTimeSlider::PixelToSeconds(int x) const
{
    double minimum = 0;
    double maximum = 0;
    GetXRange(minimum, maximum);
    const QRect plot = m_pChart->GetPlotRect();
    if (plot.width() <= 0)
        return 0;
    // Seconds from the left edge of the plot, not from m_dayOrigin; callers add the range minimum
    // when they need a position on the axis. With 86400 seconds over 864 pixels, a point 36 pixels
    // in gives 3600.
    return (x - plot.left()) * (maximum - minimum) / plot.width();
}

void CMultiTimeSlider::OnUpdateTimeSlider()
{
    auto* pMouseText =
        static_cast<CMouseTextSeries*>(m_pChart->FindSeries(CMouseTextSeries::Type));
    if (pMouseText == nullptr)
        return;
    // The timer calls this too, so it works from the last known mouse position and not from an
    // event.
    if (m_pChart->GetPlotRect().contains(m_lastMousePosition)) {
        double minimum = 0;
        double maximum = 0;
        GetXRange(minimum, maximum);
        const double value = minimum + PixelToSeconds(m_lastMousePosition.x());
        // QTime wraps at midnight, so positions outside the first day still read as a time of day:
        // -3600 gives 23:00:00 and 90000 gives 01:00:00.
        pMouseText->SetText(value, QTime(0, 0, 0, 0)
                                       .addSecs(static_cast<int>(value))
                                       .toString("hh:mm:ss"));
    } else {
        pMouseText->Clear();
    }
    PostUpdate(kHoverUpdateOffset);
}

void CMultiTimeSlider::AddPairs(const QList<CDateTimePair>& pairs, int row)
{
    CTimeRectSeries* pRow = RowSeries(row);
    if (pRow == nullptr)
        return;
    const int rowOffset = CMultiChartView::kRowUnits * row;
    for (const CDateTimePair& pair : pairs) {
        const QVariant typeValue = pair.GetData(kTypeRole);
        const QVariant brushValue = pair.GetData(kBrushRole);
        const QDateTime start = pair.GetStart();
        const QDateTime end = pair.GetEnd();
        // A recording that covers all shown days is drawn too.
        if (end < m_rangeStart || start > m_rangeEnd)
            continue;
        const QDateTime clippedStart = std::max(start, m_rangeStart);
        const QDateTime clippedEnd = std::min(end, m_rangeEnd);
        // Lower limit and half a day cancel out to the distance from m_dayOrigin. A recording from
        // 23:00 on the previous day to 01:00 is cut at midnight and gets x1 = 0 and x2 = 3600.
        const int64_t x1 = m_rangeStart.secsTo(clippedStart) + m_n64LowerLimit + kHalfDaySeconds;
        const int64_t x2 = x1 + clippedStart.secsTo(clippedEnd);
        // Pairs without a brush are drawn in the default blue, and those without a type count as
        // type 0 for RemoveRecordType and the filter.
        pRow->AddTimeRect(QPoint(static_cast<int>(x1), kRectTop + rowOffset),
                          QPoint(static_cast<int>(x2), kRectBottom + rowOffset),
                          brushValue.isValid() ? brushValue.value<QBrush>()
                                               : QBrush(QColor(113, 160, 250)),
                          typeValue.isValid() ? typeValue.toInt() : 0);
    }
}

void CMultiTimeSlider::AddRecordSegments(const QList<CDateTimePair>& pairs, int row)
{
    if (!IsValidRow(row))
        return;
    AddPairs(pairs, row);
    PostUpdate();
}

void CMultiTimeSlider::AddAllRecordSegments(const QMap<int, QList<CDateTimePair>>& rows)
{
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        if (!IsValidRow(it.key()))
            return;
        AddPairs(it.value(), it.key());
    }
    PostUpdate();
}

void CMultiTimeSlider::RemoveRecordType(int type, int row)
{
    if (CTimeRectSeries* pRow = RowSeries(row)) {
        pRow->RemoveType(type);
        PostUpdate();
    }
}

void CMultiTimeSlider::ClearRow(int row)
{
    if (CTimeRectSeries* pRow = RowSeries(row)) {
        pRow->Clear();
        PostUpdate();
    }
}

void CMultiTimeSlider::ClearAllRecordSegments()
{
    // No update is posted here; the old rectangles stay visible until the caller posts one, as
    // ClearSegments does.
    for (int row = 0; row < kRowSeriesCount; ++row)
        RowSeries(row)->Clear();
}

void CMultiTimeSlider::AddFilterItem(int row, const QIcon& icon, const QString& text, int type)
{
    // Rows for which SetChannelCount made no popup are skipped silently.
    if (CTimeSliderFilterPopup* pPopup = FilterPopup(row))
        pPopup->AddFilterItem(icon, text, type);
}

void CMultiTimeSlider::ClearFilter(int row)
{
    if (CTimeSliderFilterPopup* pPopup = FilterPopup(row))
        pPopup->ClearFilterItems();
}

void CMultiTimeSlider::ClearAllFilters()
{
    for (int row = 0; row < kRowSeriesCount; ++row)
        ClearFilter(row);
}

void CMultiTimeSlider::ClearSegments()
{
    ClearAllRecordSegments();
    SetDate(QDate::currentDate());
    SetZoomLevel(kMinZoomLevel);
    PostUpdate();
}

void CMultiTimeSlider::OnTriggered(const QList<int>& types)
{
    // The row is known only through the sending popup. Called other than by its signal, the lookup
    // gives -1 and RowSeries returns null, so nothing happens.
    const int row = m_filterPopups.indexOf(qobject_cast<CTimeSliderFilterPopup*>(sender()));
    if (CTimeRectSeries* pRow = RowSeries(row)) {
        pRow->SetFilter(types);
        PostUpdate();
    }
}

bool CMultiTimeSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pChart) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The event is passed on unmapped, so its position stays in chart coordinates, the
            // ones that the plot rectangle and the series use. Returning true keeps the chart
            // itself from handling it.
            mousePressEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove:
            mouseMoveEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::Wheel:
            wheelEvent(static_cast<QWheelEvent*>(event));
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CMultiTimeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    auto* pImages = static_cast<CImageSeries*>(m_pChart->FindSeries(CImageSeries::Type));
    int index = -1;
    // The icons stand at x 80, left of the plot that begins at 112, so they must be tested before
    // the plot check below turns the click away.
    if (pImages != nullptr && pImages->HitTest(point, index)) {
        CTimeSliderFilterPopup* pPopup = FilterPopup(index);
        if (pPopup == nullptr || pPopup->IsEmpty())
            return;
        const QPoint global = event->globalPosition().toPoint();
        pPopup->move(g_GetPopupGeometry(QRect(global, QSize(2, 2)), pPopup).topLeft());
        pPopup->show();
        return;
    }
    const QRect plot = m_pChart->GetPlotRect();
    if (!plot.contains(point))
        return;
    m_bNavigating = true;
    // The open hand is more than decoration: mouseMoveEvent takes it as the sign that a drag is
    // under way, since m_bNavigating is also set by the move buttons.
    if (m_pChart->underMouse())
        m_pChart->setCursor(Qt::OpenHandCursor);
    // The drag is measured from this starting range, so rounding does not add up over many move
    // events.
    GetXRange(m_dDragStartMinimum, m_dDragStartMaximum);
    m_nDragAnchor = static_cast<int>(PixelToSeconds(point.x()));
}

void CMultiTimeSlider::mouseMoveEvent(QMouseEvent* event)
{
    m_lastMousePosition = event->position().toPoint();
    if (!m_bNavigating) {
        OnUpdateTimeSlider();
    } else if (m_pChart->testAttribute(Qt::WA_SetCursor)
               && m_pChart->cursor().shape() == Qt::OpenHandCursor) {
        // Positive when the mouse went right, which brings earlier times into view: 3600 turns 0
        // to 86400 into -3600 to 82800. The width stays constant during a drag, so the anchor in
        // seconds remains valid while the range moves.
        const int d = static_cast<int>(PixelToSeconds(m_lastMousePosition.x()) - m_nDragAnchor);
        const double width = m_dDragStartMaximum - m_dDragStartMinimum;
        if (d >= 0) {
            if (m_n64LowerLimit > m_dDragStartMinimum - d)
                SetXRange(m_n64LowerLimit, m_n64LowerLimit + width);
            else
                SetXRange(m_dDragStartMinimum - d, m_dDragStartMaximum - d);
        } else {
            if (m_n64UpperLimit < m_dDragStartMaximum - d)
                SetXRange(m_n64UpperLimit - width, m_n64UpperLimit);
            else
                SetXRange(m_dDragStartMinimum - d, m_dDragStartMaximum - d);
        }
        ShowCentreTime();
    }
    PostUpdate();
}

void CMultiTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before the checks, so that releasing any button, even outside the plot, ends the
    // navigation.
    m_bNavigating = false;
    const QPoint point = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !m_pChart->GetPlotRect().contains(point))
        return;
    if (m_pChart->testAttribute(Qt::WA_SetCursor)
        && m_pChart->cursor().shape() == Qt::OpenHandCursor)
        m_pChart->unsetCursor();
    if (CChartSeries* pMouseText = m_pChart->FindSeries(CMouseTextSeries::Type))
        pMouseText->Clear();
    double minimum = 0;
    double maximum = 0;
    GetXRange(minimum, maximum);
    for (int row = 0; row < kRowSeriesCount; ++row) {
        if (!RowSeries(row)->HitTest(point))
            continue;
        // The hit position becomes an absolute time: offset 3600 in a range that begins at 0 is
        // 01:00 of the first day.
        const time_t t = static_cast<time_t>(
            m_dayOrigin.toSecsSinceEpoch()
            + static_cast<int64_t>(minimum + PixelToSeconds(point.x())));
        emit MouseClick(row, t);
    }
}

void CMultiTimeSlider::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() > 0)
        OnSlotZoomIn();
    else
        OnSlotZoomOut();
}

void CMultiTimeSlider::enterEvent(QEnterEvent* /*event*/)
{
    emit MouseEnter();
    m_bMouseInside = true;
    // The timer runs only while the mouse is inside and redraws every 5 seconds, even if the mouse
    // rests.
    m_pRefreshTimer->start(kRefreshMs);
}

void CMultiTimeSlider::leaveEvent(QEvent* /*event*/)
{
    if (CChartSeries* pMouseText = m_pChart->FindSeries(CMouseTextSeries::Type))
        pMouseText->Clear();
    m_pRefreshTimer->stop();
    emit MouseLeave();
    // Also drops a hand cursor left over from a button released outside the plot, where
    // mouseReleaseEvent returns before resetting it.
    if (m_pChart->testAttribute(Qt::WA_SetCursor)
        && m_pChart->cursor().shape() == Qt::OpenHandCursor)
        m_pChart->unsetCursor();
    PostUpdate();
    m_bMouseInside = false;
}
