/*
 * Maps recorded time onto a scrolling chart and turns pointer input back into times. The view is a
 * range of axis seconds counted from m_origin; zooming, dragging, the move buttons and the play
 * position set that range and then post an update to the chart. SetDateRange must fix the days
 * before sections are added, since clipping depends on them. While m_bDragging or m_bMenuShown is
 * set, the play position leaves the view alone and does not fight the user's hand.
 */
#include "ui/Playback/Chart/TimeSlider.h"

#include "ui/Playback/Chart/AxisSeries.h"
#include "ui/Playback/Chart/ChartView.h"
#include "ui/Playback/Chart/GrooveSeries.h"
#include "ui/Playback/Chart/MouseTextSeries.h"
#include "ui/Playback/Chart/TimeRectSeries.h"
#include "ui/Playback/Chart/UpdateEvent.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

// Half of the widest view; as a margin beyond the shown days it lets either end of them reach the
// centre line.
constexpr int64_t kHalfDaySeconds = 43200;
constexpr int kHoverIntervalMs = 5000;
constexpr int kLeaveDelayMs = 500;
constexpr int kBarTop = 29;
constexpr int kBarBottom = 36;
constexpr int kClickTop = 27;
constexpr int kClickBottom = 35;
constexpr int kHoverRedrawOffset = 2000;
const char kDateTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

struct ZoomRow
{
    int level;
    int tickInterval;
    int viewWidth;
};
// Levels 7 to 9 all show a whole day and differ in ticks alone; from 10 up the view narrows, down
// to one hour at 13.
const ZoomRow kZoomTable[] = {{7, 43200, 86400}, {8, 21600, 86400}, {9, 7200, 86400},
                              {10, 3600, 43200}, {11, 1800, 21600}, {12, 600, 7200},
                              {13, 300, 3600}};

const ZoomRow* FindZoom(int level)
{
    for (const ZoomRow& row : kZoomTable) {
        if (row.level == level)
            return &row;
    }
    return nullptr;
}

QString FormatTime(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QString::fromLatin1(kDateTimeFormat));
}

} // namespace

CTimeSlider::CTimeSlider(QWidget* parent)
    : QFrame(parent)
{
    setMouseTracking(true);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pChartView = new CChartView(this);
    layout->addWidget(m_pChartView, 0, 0);
    m_pChartView->installEventFilter(this);
    m_pHoverTimer = new QTimer(this);
    connect(m_pChartView, &CChartView::SignalMoveLeft, this, &CTimeSlider::MoveLeft);
    connect(m_pChartView, &CChartView::SignalMoveRight, this, &CTimeSlider::MoveRight);
    connect(m_pChartView, &CChartView::SignalDelayRelease, this, &CTimeSlider::OnSlotReleaseMove);
    connect(m_pChartView, &CChartView::SignalZoomOut, this, &CTimeSlider::OnSlotZoomOut);
    connect(m_pChartView, &CChartView::SignalZoomIn, this, &CTimeSlider::OnSlotZoomIn);
    connect(m_pHoverTimer, &QTimer::timeout, this, &CTimeSlider::OnUpdateTimeSlider);
    // SetDate below only recentres the view and keeps its width, so the range needs a width first.
    m_pChartView->HorizontalAxis().SetRange(0, 86400);
    InitSeries();
    SetDate(QDate::currentDate());
    SetZoomLevel(MinZoomLevel);
}

CTimeSlider::~CTimeSlider()
{
    for (int i = 0; i < m_pChartView->GetSeriesCount(); ++i)
        m_pChartView->GetSeries(i)->Clear();
}

// The order counts: GetRecordSeries takes the record bars by index 1, so the groove must stay in
// front of them with nothing between. The axis and the mouse text are looked up by type instead.
void CTimeSlider::InitSeries()
{
    auto* groove = new CGrooveSeries();
    groove->AddValue(26.0);
    m_pChartView->AddSeries(groove);
    m_pChartView->AddSeries(new CTimeRectSeries());
    auto* axis = new CAxisSeries();
    axis->m_labelColor = QColor(150, 150, 150);
    m_pChartView->AddSeries(axis);
    auto* mouseText = new CMouseTextSeries();
    mouseText->m_color = Qt::white;
    m_pChartView->AddSeries(mouseText);
    InitExtraSeries();
}

CTimeRectSeries* CTimeSlider::GetRecordSeries() const
{
    return dynamic_cast<CTimeRectSeries*>(m_pChartView->GetSeries(1));
}

CAxisSeries* CTimeSlider::GetAxisSeries() const
{
    return dynamic_cast<CAxisSeries*>(m_pChartView->FindSeries(CAxisSeries::Type));
}

CMouseTextSeries* CTimeSlider::GetMouseTextSeries() const
{
    return dynamic_cast<CMouseTextSeries*>(m_pChartView->FindSeries(CMouseTextSeries::Type));
}

int CTimeSlider::TickInterval(int zoomLevel)
{
    const ZoomRow* row = FindZoom(zoomLevel);
    return row ? row->tickInterval : -1;
}

int CTimeSlider::MoveStep(int zoomLevel)
{
    const ZoomRow* row = FindZoom(zoomLevel);
    return row ? row->tickInterval : 0;
}

int CTimeSlider::ViewWidth(int zoomLevel)
{
    const ZoomRow* row = FindZoom(zoomLevel);
    return row ? row->viewWidth : 86400;
}

void CTimeSlider::GetViewRange(double& minimum, double& maximum) const
{
    m_pChartView->HorizontalAxis().GetRange(minimum, maximum);
}

void CTimeSlider::SetViewRange(double minimum, double maximum)
{
    m_pChartView->HorizontalAxis().SetRange(minimum, maximum);
}

void CTimeSlider::PostUpdate(int offset)
{
    QCoreApplication::postEvent(m_pChartView, offset == 0 ? new qVantic::CUpdateEvent()
                                                          : new qVantic::CUpdateEvent(offset));
}

void CTimeSlider::SetDate(const QDate& date)
{
    SetDateRange(date, date);
}

// Takes whole days, both included: the end is 00:00 after the last one. For a single 24-hour day
// the limits come out as -43200 and 129600. The same days again change nothing, so the position is
// kept. first must not lie after last, because ClampToShownDays needs ordered bounds.
void CTimeSlider::SetDateRange(const QDate& first, const QDate& last)
{
    const QDateTime begin(first, QTime(0, 0));
    const QDateTime end(last.addDays(1), QTime(0, 0));
    if (m_begin == begin && m_end == end)
        return;
    m_origin = begin;
    m_begin = begin;
    m_end = end;
    m_nMinValue = -kHalfDaySeconds - m_origin.secsTo(m_begin);
    m_nMaxValue = m_origin.secsTo(m_end) + kHalfDaySeconds;
    SetCurrentDateTime(m_origin.addSecs(kHalfDaySeconds));
}

void CTimeSlider::SetZoomLevel(int level)
{
    SetViewWidth(ViewWidth(level));
    if (CAxisSeries* axis = GetAxisSeries())
        axis->SetInterval(TickInterval(level));
    PostUpdate();
}

// Changes the width around the current centre, then shifts the view if it passes a limit, so the
// width stays exact. With the view at -43200 to -39600, a width of 7200 would start at -45000; it
// is moved to -43200 and ends at -36000.
void CTimeSlider::SetViewWidth(double width)
{
    double minimum = 0;
    double maximum = 0;
    GetViewRange(minimum, maximum);
    const double centre = (minimum + maximum) / 2;
    double newMinimum = centre - width / 2;
    const double newMaximum = centre + width / 2;
    if (newMinimum < static_cast<double>(m_nMinValue))
        newMinimum = static_cast<double>(m_nMinValue);
    else if (newMaximum > static_cast<double>(m_nMaxValue))
        newMinimum = static_cast<double>(m_nMaxValue) - width;
    SetViewRange(newMinimum, newMinimum + width);
}

// Lowers the level, which widens the view: from 11 to 10 it goes from 6 hours to 12. It stops at
// 9, where the view already is a whole day.
void CTimeSlider::OnSlotZoomIn()
{
    if (m_nZoomLevel > 9) {
        --m_nZoomLevel;
        SetZoomLevel(m_nZoomLevel);
    }
}

void CTimeSlider::OnSlotZoomOut()
{
    if (m_nZoomLevel != MaxZoomLevel) {
        ++m_nZoomLevel;
        SetZoomLevel(m_nZoomLevel);
    }
}

void CTimeSlider::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() > 0)
        OnSlotZoomIn();
    else
        OnSlotZoomOut();
}

void CTimeSlider::ShowMaxsize()
{
    m_pChartView->SetMaxsizeLayout();
    if (CAxisSeries* axis = GetAxisSeries())
        axis->SetStyleFlag(false);
    // Levels 7 and 8 have ticks 12 and 6 hours apart; the wide layout starts at 9, with ticks
    // every 2 hours.
    if (m_nZoomLevel <= 8)
        m_nZoomLevel = 9;
    SetZoomLevel(m_nZoomLevel);
}

void CTimeSlider::ShowNormalSize()
{
    m_pChartView->SetNormalLayout();
    if (CAxisSeries* axis = GetAxisSeries())
        axis->SetStyleFlag(true);
    // m_nZoomLevel is not written here, so the next ShowMaxsize comes back to the level it holds.
    SetZoomLevel(MinZoomLevel);
}

QString CTimeSlider::CentreText() const
{
    double minimum = 0;
    double maximum = 0;
    GetViewRange(minimum, maximum);
    return FormatTime(OriginSeconds() + static_cast<int64_t>((minimum + maximum) / 2));
}

void CTimeSlider::MoveRight()
{
    StepView(MoveStep(m_nZoomLevel));
}

void CTimeSlider::MoveLeft()
{
    StepView(-MoveStep(m_nZoomLevel));
}

// Sets m_bDragging so that SetCurrentTime cannot pull the view back to the play position between
// steps; OnSlotReleaseMove ends that. The step is cut at the limit with the width kept: with one
// day shown, a level 10 view ending at 129000 moves 600 seconds instead of 3600.
void CTimeSlider::StepView(double step)
{
    m_bDragging = true;
    double minimum = 0;
    double maximum = 0;
    GetViewRange(minimum, maximum);
    const double width = maximum - minimum;
    if (step >= 0) {
        const double newMaximum = std::min(maximum + step, static_cast<double>(m_nMaxValue));
        SetViewRange(newMaximum - width, newMaximum);
    } else {
        const double newMinimum = std::max(minimum + step, static_cast<double>(m_nMinValue));
        SetViewRange(newMinimum, newMinimum + width);
    }
    m_pChartView->SetCursorText(CentreText());
    PostUpdate();
}

void CTimeSlider::OnSlotReleaseMove()
{
    m_bDragging = false;
}

int64_t CTimeSlider::ClampToShownDays(int64_t time) const
{
    return std::clamp<int64_t>(time, m_begin.toSecsSinceEpoch(), m_end.toSecsSinceEpoch());
}

// Needs a time within the shown days: the half-day margins then keep the new range inside the
// limits, which are not checked here.
void CTimeSlider::CentreOn(int64_t time)
{
    double minimum = 0;
    double maximum = 0;
    GetViewRange(minimum, maximum);
    const double axisValue = static_cast<double>(time - OriginSeconds());
    const double half = (maximum - minimum) / 2;
    SetViewRange(axisValue - half, axisValue + half);
}

void CTimeSlider::SetCurrentTime(int64_t time)
{
    if (m_bDragging || m_bMenuShown)
        return;
    const int64_t clamped = ClampToShownDays(time);
    CentreOn(clamped);
    m_pChartView->SetCursorText(FormatTime(clamped));
    PostUpdate();
}

void CTimeSlider::SetCurrentDateTime(const QDateTime& dateTime)
{
    if (m_bDragging || m_bMenuShown || !dateTime.isValid())
        return;
    m_pChartView->SetCursorText(
        dateTime.toLocalTime().toString(QString::fromLatin1(kDateTimeFormat)));
    CentreOn(ClampToShownDays(dateTime.toSecsSinceEpoch()));
    PostUpdate();
}

void CTimeSlider::SetTitle(const QString& title)
{
    m_pChartView->SetTitle(title);
}

void CTimeSlider::AddRecordSegments(const QList<CDateTimePair>& segments)
{
    if (segments.isEmpty())
        return;
    for (const CDateTimePair& segment : segments) {
        QBrush brush(QColor(131, 131, 131));
        const QVariant brushData = segment.GetData(CDateTimePair::kBrushRole);
        if (brushData.isValid())
            brush = brushData.value<QBrush>();
        const int type = segment.GetData(CDateTimePair::kRecordKindRole).toInt();
        int64_t x1 = 0;
        int64_t x2 = 0;
        if (!ClipToShownDays(segment, x1, x2))
            continue;
        GetRecordSeries()->AddTimeRect(QPoint(static_cast<int>(x1), kBarTop),
                                       QPoint(static_cast<int>(x2), kBarBottom), brush, type);
    }
    PostUpdate();
}

bool CTimeSlider::ClipToShownDays(const CDateTimePair& segment, int64_t& x1, int64_t& x2) const
{
    QDateTime start = segment.GetStart();
    QDateTime end = segment.GetEnd();
    if (!start.isValid() || !end.isValid())
        return false;
    const bool startShown = start >= m_begin && start <= m_end;
    const bool endShown = end >= m_begin && end <= m_end;
    // A section that covers all shown days is shown as well.
    const bool covers = start < m_begin && end > m_end;
    if (!startShown && !endShown && !covers)
        return false;
    // A section from 23:00 on the day before to 01:00 on the first day becomes 0 to 3600.
    if (start < m_begin)
        start = m_begin;
    if (end > m_end)
        end = m_end;
    x1 = m_origin.secsTo(start);
    x2 = x1 + start.secsTo(end);
    return true;
}

void CTimeSlider::AddRecordSegment(const QDateTime& start, const QDateTime& end,
                                   const QBrush& brush, int type)
{
    CDateTimePair segment(start, end);
    segment.SetData(QVariant::fromValue(brush), CDateTimePair::kBrushRole);
    segment.SetData(type, CDateTimePair::kRecordKindRole);
    AddRecordSegments({segment});
}

// Clear also puts the type filter back to [-1], so the bars added next show whatever their type.
void CTimeSlider::ClearSegments()
{
    GetRecordSeries()->Clear();
    PostUpdate();
}

// The chart fills this widget without margins, so a position here fits the chart's plot rectangle
// unchanged.
bool CTimeSlider::IsInPlot(const QPoint& position) const
{
    return m_pChartView->GetPlotRect().contains(position);
}

// Remembers the range and how many seconds right of the plot's left edge the pointer is;
// mouseMoveEvent measures from both. On a plot 864 pixels wide showing 86400 seconds, a press 100
// pixels in gives 10000.
void CTimeSlider::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !IsInPlot(position))
        return;
    m_bDragging = true;
    if (m_pChartView->underMouse())
        m_pChartView->setCursor(Qt::ClosedHandCursor);
    GetViewRange(m_dPressMin, m_dPressMax);
    const QRect plot = m_pChartView->GetPlotRect();
    m_nPressOffset = static_cast<int64_t>((position.x() - plot.left()) * (m_dPressMax - m_dPressMin)
                                          / m_pChartView->GetPlotWidth());
}

void CTimeSlider::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    m_mousePosition = position;
    if (!m_bDragging) {
        OnUpdateTimeSlider();
        return;
    }
    // The closed hand marks a drag that began with a press in the plot; m_bDragging alone is also
    // set by StepView.
    if (m_pChartView->cursor().shape() == Qt::ClosedHandCursor) {
        double minimum = 0;
        double maximum = 0;
        GetViewRange(minimum, maximum);
        const QRect plot = m_pChartView->GetPlotRect();
        const int64_t distance = static_cast<int64_t>(
            (position.x() - plot.left()) * (maximum - minimum) / m_pChartView->GetPlotWidth()
            - static_cast<double>(m_nPressOffset));
        const double width = m_dPressMax - m_dPressMin;
        const double shift = static_cast<double>(distance);
        // The new range is worked out from the one at the press, so rounding does not add up over
        // many moves. At 100 seconds a pixel, moving 50 pixels to the right gives 5000, and a
        // range of 0 to 86400 becomes -5000 to 81400: the picture follows the pointer.
        if (distance >= 0) {
            if (m_dPressMin - shift >= static_cast<double>(m_nMinValue))
                SetViewRange(m_dPressMin - shift, m_dPressMax - shift);
            else
                SetViewRange(static_cast<double>(m_nMinValue),
                             static_cast<double>(m_nMinValue) + width);
        } else {
            if (m_dPressMax - shift <= static_cast<double>(m_nMaxValue))
                SetViewRange(m_dPressMin - shift, m_dPressMax - shift);
            else
                SetViewRange(static_cast<double>(m_nMaxValue) - width,
                             static_cast<double>(m_nMaxValue));
        }
        m_pChartView->SetCursorText(CentreText());
    }
    PostUpdate();
}

void CTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    if (event->button() != Qt::LeftButton)
        return;
    if (m_pChartView->underMouse() && m_pChartView->cursor().shape() == Qt::ClosedHandCursor)
        m_pChartView->unsetCursor();
    ClearMouseText();
    double minimum = 0;
    double maximum = 0;
    GetViewRange(minimum, maximum);
    const QPoint position = event->position().toPoint();
    // An unmoved range means a click, which counts only on the rows near the bars; otherwise the
    // centre time is reported. The exact comparison works because SetCurrentTime leaves the range
    // alone during the press and a distance of 0 writes back the same values.
    if (m_dPressMin == minimum) {
        if (position.y() < kClickTop || position.y() > kClickBottom)
            return;
        const QRect plot = m_pChartView->GetPlotRect();
        const double width = m_dPressMax - m_dPressMin;
        const int64_t offset = static_cast<int64_t>(
            m_dPressMin + (position.x() - plot.left()) * width / m_pChartView->GetPlotWidth());
        const int64_t time = OriginSeconds() + offset;
        emit MouseClick(time);
        // At 100 seconds a pixel, a click 10000 seconds after the origin is reported with 10100 as
        // the next pixel's time.
        emit MouseClick(time, static_cast<int64_t>(static_cast<double>(time)
                                                   + width / m_pChartView->GetPlotWidth()));
        return;
    }
    emit MouseClick(static_cast<int64_t>(static_cast<double>(OriginSeconds())
                                         + (minimum + maximum) / 2));
}

void CTimeSlider::ClearMouseText()
{
    if (CMouseTextSeries* mouseText = GetMouseTextSeries())
        mouseText->Clear();
}

// Runs on mouse moves outside a drag and on the hover timer, because playback can shift the view
// under a resting pointer and change the time below it.
void CTimeSlider::OnUpdateTimeSlider()
{
    CMouseTextSeries* mouseText = GetMouseTextSeries();
    if (mouseText && IsInPlot(m_mousePosition)) {
        double minimum = 0;
        double maximum = 0;
        GetViewRange(minimum, maximum);
        const QRect plot = m_pChartView->GetPlotRect();
        const double value = minimum + (m_mousePosition.x() - plot.left()) * (maximum - minimum)
                                           / m_pChartView->GetPlotWidth();
        // The view reaches outside the first day, so the value may be negative or pass 86400.
        // floor keeps -0.5 in the day before, at 23:59:59, where a plain cast would give 00:00:00;
        // and as % keeps the sign, -3600 needs a day added to become 82800, which is 23:00:00.
        int64_t secondOfDay = static_cast<int64_t>(std::floor(value)) % 86400;
        if (secondOfDay < 0)
            secondOfDay += 86400;
        const QString text = QTime(0, 0, 0).addSecs(static_cast<int>(secondOfDay))
                                 .toString(QStringLiteral("hh:mm:ss"));
        mouseText->SetText(value, text);
    } else {
        ClearMouseText();
    }
    PostUpdate(kHoverRedrawOffset);
}

bool CTimeSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pChartView) {
        if (event->type() == QEvent::Enter) {
            // A running leave timer means MouseLeave has not been sent yet, so coming back cancels
            // it and MouseEnter is not repeated.
            if (m_leaveTimer.isActive())
                m_leaveTimer.stop();
            else
                emit MouseEnter();
            m_pHoverTimer->start(kHoverIntervalMs);
        } else if (event->type() == QEvent::Leave) {
            ClearMouseText();
            m_pHoverTimer->stop();
            m_leaveTimer.start(kLeaveDelayMs, this);
            if (m_pChartView->cursor().shape() == Qt::ClosedHandCursor)
                m_pChartView->unsetCursor();
            PostUpdate();
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CTimeSlider::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_leaveTimer.timerId()) {
        QFrame::timerEvent(event);
        return;
    }
    // The timer is left running while the menu is open and asks again every 500 ms, so MouseLeave
    // follows once m_bMenuShown is cleared, unless the pointer has come back.
    if (m_bMenuShown)
        return;
    m_leaveTimer.stop();
    emit MouseLeave();
}
