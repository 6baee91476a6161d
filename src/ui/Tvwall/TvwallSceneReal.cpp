/*
 * Keeps the monitors as child widgets in a list and turns mouse input into selecting, moving and
 * resizing them. The selector is given plain pointers to the monitors, so each path that removes
 * one takes it out of the selector before it is deleted. Input on a monitor arrives through
 * eventFilter, input on the bare wall through the mouse handlers, which drive the rubber band.
 * m_bMonitorEdit decides whether the filter acts at all, and m_bEditMode whether a press starts a
 * drag or just selects.
 */
#include "ui/Tvwall/TvwallSceneReal.h"

#include "ui/Public/UiCommon.h"
#include "ui/Tvwall/TvwallLayoutLogic.h"
#include "ui/Tvwall/TvwallSceneSelector.h"

#include <QMouseEvent>
#include <QRubberBand>

using Vantic::MonitorInfo;

TvwallSceneReal::TvwallSceneReal(QWidget* parent)
    : QFrame(parent)
    , m_pRubberBand(new QRubberBand(QRubberBand::Rectangle, this))
    , m_pSelector(new TvwallSceneSelector(this))
{
    connect(m_pSelector, &TvwallSceneSelector::SelectMonitor, this,
            &TvwallSceneReal::SelectMonitor);
    setObjectName(QStringLiteral("TvwallSceneReal"));
    setMouseTracking(true);
}

TvwallSceneReal::~TvwallSceneReal()
{
    // The selector is emptied while its monitors still exist. Deleting a monitor also takes it off
    // this widget's child list, so Qt doesn't delete it a second time.
    m_pSelector->Clear();
    for (Entry& entry : m_monitors)
        delete entry.monitor;
    m_monitors.clear();
}

// Returns the index of the first match or -1. AddMonitor refuses a number already in the list, so
// one match is enough.
int TvwallSceneReal::FindEntry(int monitorNo) const
{
    for (std::size_t i = 0; i < m_monitors.size(); ++i) {
        if (m_monitors[i].monitorNo == monitorNo)
            return int(i);
    }
    return -1;
}

Monitor* TvwallSceneReal::FindMonitor(int monitorNo) const
{
    const int at = FindEntry(monitorNo);
    return at < 0 ? nullptr : m_monitors[std::size_t(at)].monitor;
}

std::vector<Monitor*> TvwallSceneReal::GetMonitors() const
{
    std::vector<Monitor*> monitors;
    for (const Entry& entry : m_monitors)
        monitors.push_back(entry.monitor);
    return monitors;
}

// Compares addresses only, so an object that isn't a listed monitor is neither cast nor used.
Monitor* TvwallSceneReal::FindWatched(QObject* watched) const
{
    for (const Entry& entry : m_monitors) {
        if (entry.monitor == watched)
            return entry.monitor;
    }
    return nullptr;
}

bool TvwallSceneReal::AddMonitor(std::unique_ptr<MonitorInfo>& info)
{
    if (!info || FindEntry(info->GetMonitorNo()) >= 0)
        return false;
    // Read before the record is moved into the monitor, which leaves info empty.
    const int monitorNo = info->GetMonitorNo();
    auto* monitor = new Monitor(std::move(info), this);
    // Lets eventFilter see the monitor's events before the monitor does.
    monitor->installEventFilter(this);
    connect(monitor, &Monitor::MonitorAreaClick, this, &TvwallSceneReal::OnMonitorAreaClick);
    connect(monitor, &Monitor::CloseMonitor, this, &TvwallSceneReal::OnMonitorClose);
    connect(monitor, &Monitor::MonitorRegionDropSignal, this,
            &TvwallSceneReal::MonitorRegionDropSignal);
    connect(monitor, &Monitor::MonitorRegionRightMenuClick, this,
            &TvwallSceneReal::MonitorRegionRightMenuClick);
    ++m_nSequence;
    m_monitors.push_back(Entry{monitorNo, m_nSequence, monitor});
    monitor->show();
    // The new monitor becomes the only selected one.
    m_pSelector->Clear();
    m_pSelector->AddMonitor(monitor);
    return true;
}

// Drops the whole selection, not just this monitor, and deletes at once. It must therefore not run
// from inside a signal of the same monitor; OnMonitorClose handles that case with a deferred
// delete.
void TvwallSceneReal::RemoveMonitor(int monitorNo)
{
    const int at = FindEntry(monitorNo);
    if (at < 0)
        return;
    m_pSelector->Clear();
    Monitor* monitor = m_monitors[std::size_t(at)].monitor;
    m_monitors.erase(m_monitors.begin() + at);
    delete monitor;
}

void TvwallSceneReal::SetEditMode(bool on)
{
    if (on == m_bEditMode)
        return;
    m_bEditMode = on;
    if (m_monitors.empty())
        return;
    for (const Entry& entry : m_monitors)
        entry.monitor->SetEditMode(on);
    // A change of mode reduces the selection to the top left monitor.
    m_pSelector->Clear();
    m_pSelector->AddMonitor(GetTopLeftMonitor());
}

// The smallest top wins and the left edge breaks ties. Monitors at (300, 0), (100, 0) and (0, 50)
// give the second: the third lies further left, but lower. An empty wall gives null.
Monitor* TvwallSceneReal::GetTopLeftMonitor() const
{
    Monitor* found = nullptr;
    QPoint point(Monitor::kWallWidth, Monitor::kWallHeight);
    for (const Entry& entry : m_monitors) {
        const QRect r = entry.monitor->geometry();
        if (r.top() < point.y() || (r.top() == point.y() && r.left() < point.x())) {
            point = r.topLeft();
            found = entry.monitor;
        }
    }
    return found;
}

MonitorInfo* TvwallSceneReal::GetCurrentMonitor() const
{
    Monitor* current = m_pSelector->GetCurrentMonitor();
    return current != nullptr ? current->GetMonitorInfo() : nullptr;
}

int TvwallSceneReal::GetSelectedCount() const
{
    return qMax(0, m_pSelector->GetCount());
}

void TvwallSceneReal::SetCurrentWindowCount(int count)
{
    if (Monitor* current = m_pSelector->GetCurrentMonitor())
        current->SetWindowCount(count);
}

void TvwallSceneReal::SetCurrentWindowState(int state)
{
    if (Monitor* current = m_pSelector->GetCurrentMonitor())
        current->SetSelectedWindowState(state);
}

void TvwallSceneReal::SetMonitorWindowState(int monitorNo, int window, int state)
{
    if (Monitor* monitor = FindMonitor(monitorNo))
        monitor->SetWindowState(window, state);
}

void TvwallSceneReal::SetMonitorName(int monitorNo, const QString& name)
{
    if (Monitor* monitor = FindMonitor(monitorNo)) {
        monitor->SetName(name);
        monitor->setToolTip(UiToolkit::PlainToolTip(name));
    }
}

// Each entry holds a second copy of the monitor number, which has to follow the record, or
// FindEntry would go on matching the old one. Monitors of the removed row should be gone first:
// they keep their row, so those moving up could end with the same numbers.
void TvwallSceneReal::MoveUpDecodersBehind(int removedRow)
{
    for (Entry& entry : m_monitors) {
        MonitorInfo* info = entry.monitor->GetMonitorInfo();
        if (TvwallLayoutLogic::MoveUpBehind(*info, removedRow))
            entry.monitorNo = info->GetMonitorNo();
    }
}

// Channels are dealt out in list order from two pools. With 16 channels and 4 reserved, combined
// monitors share 4 enabled windows and the others 12, so a single plain monitor with 16 windows
// has 0 to 11 enabled and 12 to 15 disabled.
void TvwallSceneReal::UpdateDecoderWindows(int decoderIndex, int channelCount,
                                           int reservedCount)
{
    int reservedUsed = 0;
    int othersUsed = 0;
    for (const Entry& entry : m_monitors) {
        const MonitorInfo* info = entry.monitor->GetMonitorInfo();
        if (info->GetDecoderIndex() != decoderIndex)
            continue;
        const bool combined = info->GetOutputKind() == 5;
        // At most 16 windows per monitor are handled, and those beyond use up no channel.
        for (int window = 0; window < info->GetWindowCount() && window < 16; ++window) {
            bool enabled = false;
            if (combined)
                enabled = reservedUsed++ < reservedCount;
            else
                enabled = othersUsed++ < channelCount - reservedCount;
            entry.monitor->SetWindowEnabled(window, enabled);
        }
    }
}

void TvwallSceneReal::SelectInRect(const QRect& rect)
{
    if (m_monitors.empty())
        return;
    m_pSelector->Clear();
    for (const Entry& entry : m_monitors) {
        // Overlapping the band is enough; a monitor needn't lie inside it.
        if (entry.monitor->geometry().intersects(rect))
            m_pSelector->AddMonitor(entry.monitor);
    }
}

// Limits the step for the selection's bounding box as a whole, so the monitors in it keep their
// distances. With the left edge at 30, a step of -50 becomes -30; with the right edge at 2400, a
// step of 200 becomes 100. The right and bottom checks come last and win if both sides are
// exceeded.
QPoint TvwallSceneReal::LimitMoveOffset(const QPoint& raw) const
{
    const QRect box = m_pSelector->GetBounds();
    // The box's right and bottom are the exclusive edges.
    const int left = box.left();
    const int top = box.top();
    const int right = box.right();
    const int bottom = box.bottom();
    int dx = raw.x();
    if (left + raw.x() < 0)
        dx = -left;
    if (right + raw.x() > Monitor::kWallWidth)
        dx = Monitor::kWallWidth - right;
    int dy = raw.y();
    if (top + raw.y() < 0)
        dy = -top;
    if (bottom + raw.y() > Monitor::kWallHeight)
        dy = Monitor::kWallHeight - bottom;
    return QPoint(dx, dy);
}

bool TvwallSceneReal::eventFilter(QObject* watched, QEvent* event)
{
    Monitor* monitor = m_bMonitorEdit ? FindWatched(watched) : nullptr;
    if (monitor == nullptr)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Outside edit mode a press only selects. Returning false lets the monitor still handle
        // the click itself.
        if (!m_bEditMode) {
            m_pSelector->Clear();
            m_pSelector->AddMonitor(monitor);
            return false;
        }
        // With Ctrl held, a press toggles the monitor in the selection.
        if (!(mouse->modifiers() & Qt::ControlModifier)) {
            m_pSelector->SetCurrent(monitor);
        } else if (m_pSelector->Contains(monitor)) {
            m_pSelector->RemoveMonitor(monitor);
        } else {
            m_pSelector->AddMonitor(monitor);
            m_pSelector->SetCurrent(monitor);
        }
        m_bPressing = true;
        // Global coordinates are needed because the monitor moves under the pointer, which would
        // shift positions local to it.
        m_pressPos = mouse->globalPosition().toPoint();
        m_nHitZone = monitor->HitTest(m_pressPos);
        if (m_nHitZone == Monitor::ZoneNameBar)
            monitor->setCursor(Qt::ClosedHandCursor);
        // These hold what has been applied since the press, so a new drag starts from zero.
        m_appliedMove = QPoint();
        m_appliedResize = QPoint();
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_bPressing)
            return false;
        if (m_nHitZone == Monitor::ZoneNameBar)
            monitor->setCursor(Qt::OpenHandCursor);
        m_bPressing = false;
        return true;
    case QEvent::MouseMove: {
        if (!m_bPressing)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint displacement = mouse->globalPosition().toPoint() - m_pressPos;
        if (m_nHitZone == Monitor::ZoneNameBar) {
            // The step is the whole way since the press less what was applied. If the pointer goes
            // 80 left but the box has room for 50, only -50 is booked. Back at -60 nothing moves,
            // and at -30 the box goes 20 right, so it stays under the pointer where it was
            // gripped.
            const QPoint delta = LimitMoveOffset(displacement - m_appliedMove);
            m_pSelector->MoveBy(delta);
            m_appliedMove += delta;
        } else if (m_nHitZone >= Monitor::ZoneTopRight && m_nHitZone <= Monitor::ZoneRight) {
            // Resizes the pressed monitor alone, not the rest of the selection. The range test
            // relies on the resize zones having consecutive values from ZoneTopRight to ZoneRight.
            const QPoint delta =
                monitor->ClampResizeDelta(displacement - m_appliedResize, m_nHitZone);
            monitor->ResizeBy(delta, m_nHitZone);
            // The resize went past the selector, so its box is measured again; LimitMoveOffset
            // would otherwise work with the old edges.
            m_pSelector->UpdateBounds();
            m_appliedResize += delta;
        }
        return true;
    }
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return QFrame::eventFilter(watched, event);
    }
}

void TvwallSceneReal::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    if (!m_bEditMode)
        return;
    // Moves still arrive while a button is held, so tracking isn't needed for the band; the
    // release turns it on again.
    if (hasMouseTracking())
        setMouseTracking(false);
    m_bandOrigin = event->position().toPoint();
    m_pRubberBand->setGeometry(QRect(m_bandOrigin, QSize()));
    m_pRubberBand->show();
    m_bBandActive = true;
}

void TvwallSceneReal::mouseMoveEvent(QMouseEvent* event)
{
    // Normalizing lets the band be pulled up or left of its origin, which would otherwise give a
    // negative size.
    if (m_bBandActive)
        m_pRubberBand->setGeometry(
            QRect(m_bandOrigin, event->position().toPoint()).normalized());
    QFrame::mouseMoveEvent(event);
}

void TvwallSceneReal::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    if (!m_bBandActive)
        return;
    const QRect band = m_pRubberBand->geometry();
    // A press and release without movement leaves the band empty and counts as a click on the bare
    // wall, which clears the selection.
    if (band.isEmpty()) {
        m_pSelector->Clear();
        emit UnSelectMonitor();
    } else {
        SelectInRect(band);
    }
    m_pRubberBand->hide();
    m_bBandActive = false;
    setMouseTracking(true);
}

void TvwallSceneReal::OnMonitorAreaClick(int monitorNo, int window)
{
    // Windows are numbered from 0, so 15 is the last of the 16 that UpdateDecoderWindows handles.
    if (window > 15)
        return;
    Monitor* monitor = FindMonitor(monitorNo);
    if (monitor == nullptr)
        return;
    m_pSelector->SetCurrent(monitor);
    // In edit mode the click changes the selection but isn't reported further.
    if (!m_bEditMode)
        emit OperatorSceneMonitorAreaClick(monitorNo, window);
}

void TvwallSceneReal::OnMonitorClose(int monitorNo)
{
    const int at = FindEntry(monitorNo);
    if (at < 0)
        return;
    Monitor* monitor = m_monitors[std::size_t(at)].monitor;
    // The monitor leaves the selector and the list before the signal goes out, so a slot that
    // calls RemoveMonitor or walks the monitors no longer finds it.
    m_pSelector->RemoveMonitor(monitor);
    m_monitors.erase(m_monitors.begin() + at);
    // Reported from inside the monitor's own signal: it goes once control is back.
    monitor->hide();
    monitor->deleteLater();
    emit CloseMonitor(monitorNo);
}
