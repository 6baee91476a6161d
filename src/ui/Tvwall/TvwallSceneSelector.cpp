/*
 * Keeps the set of selected monitors by number, names one of them current, and moves or resizes
 * the others to match it. A change of selection sets the state of the monitors concerned, and the
 * adding and current-setting paths also announce the monitor by SelectMonitor. Geometry changes
 * end in Place, which writes widget and record together. The bounding box is cached in two corner
 * points: MoveBy shifts it along, while the arranging operations have it measured again. The
 * monitors belong to the wall, so one has to be taken out here before it is deleted.
 */
#include "ui/Tvwall/TvwallSceneSelector.h"

#include "ui/Tvwall/Monitor.h"

#include <algorithm>

using Vantic::MonitorInfo;

TvwallSceneSelector::TvwallSceneSelector(QObject* parent)
    : QObject(parent)
{
    ResetBounds();
}

int TvwallSceneSelector::NumberOf(const Monitor* monitor)
{
    return monitor->GetMonitorInfo()->GetMonitorNo();
}

void TvwallSceneSelector::ResetBounds()
{
    // Starts inside out, with the top left at the far corner of the wall and the bottom right at
    // 0,0, so the first monitor measured in UpdateBounds replaces both through qMin and qMax.
    m_topLeft = QPoint(Monitor::kWallWidth, Monitor::kWallHeight);
    m_bottomRight = QPoint(0, 0);
}

void TvwallSceneSelector::AddMonitor(Monitor* monitor)
{
    if (monitor == nullptr || monitor->GetMonitorInfo() == nullptr)
        return;
    const int number = NumberOf(monitor);
    // A second add of the same monitor changes nothing and sends no signal.
    if (m_selected.contains(number))
        return;
    m_selected.insert(number, monitor);
    Monitor* current = GetCurrentMonitor();
    const QRect r = monitor->geometry();
    bool becomesCurrent = current == nullptr;
    if (current != nullptr && current != monitor) {
        const QRect c = current->geometry();
        // The upper monitor wins, and on equal tops the one further left. With the current one at
        // left 200, top 100, a new one at 50, 100 takes over, while one at 50, 120 is merely
        // selected.
        becomesCurrent = r.top() < c.top() || (r.top() == c.top() && r.left() < c.left());
    }
    if (becomesCurrent) {
        if (current != nullptr && current != monitor)
            current->SetState(Monitor::StateSelected);
        m_nCurrentNo = number;
        monitor->SetState(Monitor::StateCurrent);
    } else {
        monitor->SetState(Monitor::StateSelected);
    }
    emit SelectMonitor(monitor->GetMonitorInfo());
    UpdateBounds();
}

void TvwallSceneSelector::RemoveMonitor(Monitor* monitor)
{
    if (monitor == nullptr || monitor->GetMonitorInfo() == nullptr)
        return;
    // The key is the number the record holds now, so a record renumbered while it is selected
    // would not be found under its old key.
    const int number = NumberOf(monitor);
    if (!m_selected.contains(number))
        return;
    m_selected.remove(number);
    monitor->SetState(Monitor::StateNotSelected);
    if (m_selected.isEmpty()) {
        m_nCurrentNo = -1;
        return;
    }
    if (number != m_nCurrentNo)
        return;
    // The current monitor has left, so the topmost of those remaining takes its place; while
    // anything is selected there has to be a reference for the arranging operations.
    RebuildSortList();
    std::sort(m_sortList.begin(), m_sortList.end(), &TvwallSceneSelector::LessByTop);
    Monitor* first = m_sortList.first();
    m_nCurrentNo = NumberOf(first);
    first->SetState(Monitor::StateCurrent);
}

void TvwallSceneSelector::Clear()
{
    if (m_selected.isEmpty())
        return;
    for (Monitor* monitor : std::as_const(m_selected)) {
        if (monitor != nullptr)
            monitor->SetState(Monitor::StateNotSelected);
    }
    m_selected.clear();
    m_nCurrentNo = -1;
    ResetBounds();
}

void TvwallSceneSelector::SetCurrent(Monitor* monitor)
{
    if (monitor == nullptr || monitor->GetMonitorInfo() == nullptr)
        return;
    const int number = NumberOf(monitor);
    Monitor* current = GetCurrentMonitor();
    if (!m_selected.contains(number)) {
        // A monitor outside the selection replaces it, while one already inside keeps the group
        // and just takes over as current.
        Clear();
        m_selected.insert(number, monitor);
    } else if (current != nullptr && current != monitor) {
        current->SetState(Monitor::StateSelected);
    }
    // Clear set the number to -1, so a freshly inserted monitor passes this test too. For the
    // monitor that is already current the state stays, but the signal below still goes out.
    if (m_nCurrentNo != number) {
        m_nCurrentNo = number;
        monitor->SetState(Monitor::StateCurrent);
    }
    emit SelectMonitor(monitor->GetMonitorInfo());
    UpdateBounds();
}

bool TvwallSceneSelector::Contains(const Monitor* monitor) const
{
    if (monitor == nullptr || monitor->GetMonitorInfo() == nullptr)
        return false;
    return m_selected.contains(NumberOf(monitor));
}

Monitor* TvwallSceneSelector::GetCurrentMonitor() const
{
    if (m_nCurrentNo < 0)
        return nullptr;
    return m_selected.value(m_nCurrentNo, nullptr);
}

bool TvwallSceneSelector::HasCurrent() const
{
    return m_nCurrentNo >= 0 && !m_selected.isEmpty() && GetCurrentMonitor() != nullptr;
}

void TvwallSceneSelector::MoveBy(const QPoint& delta)
{
    if (delta.isNull() || m_nCurrentNo == -1 || m_selected.isEmpty())
        return;
    for (Monitor* monitor : std::as_const(m_selected)) {
        // Recorded here too: a hidden widget learns of its move only when shown.
        if (monitor != nullptr)
            Place(monitor, monitor->geometry().translated(delta));
    }
    // Every monitor moved by the same delta, so the cached corners can be shifted without
    // measuring again.
    m_topLeft += delta;
    m_bottomRight += delta;
}

void TvwallSceneSelector::UpdateBounds()
{
    ResetBounds();
    for (const Monitor* monitor : std::as_const(m_selected)) {
        if (monitor == nullptr)
            continue;
        const QRect r = monitor->geometry();
        m_topLeft.setX(qMin(m_topLeft.x(), r.left()));
        m_topLeft.setY(qMin(m_topLeft.y(), r.top()));
        m_bottomRight.setX(qMax(m_bottomRight.x(), r.left() + r.width()));
        m_bottomRight.setY(qMax(m_bottomRight.y(), r.top() + r.height()));
    }
}

QRect TvwallSceneSelector::GetBounds() const
{
    return QRect(m_topLeft, m_bottomRight);
}

bool TvwallSceneSelector::LessByLeft(const Monitor* a, const Monitor* b)
{
    return a->geometry().left() < b->geometry().left();
}

bool TvwallSceneSelector::LessByTop(const Monitor* a, const Monitor* b)
{
    return a->geometry().top() < b->geometry().top();
}

void TvwallSceneSelector::RebuildSortList()
{
    m_sortList.clear();
    for (Monitor* monitor : std::as_const(m_selected)) {
        if (monitor != nullptr)
            m_sortList.append(monitor);
    }
}

void TvwallSceneSelector::Place(Monitor* monitor, const QRect& geometry)
{
    // Widget and record have to change together: the record is what gets saved, the widget is what
    // the next operation measures.
    monitor->setGeometry(geometry);
    monitor->GetMonitorInfo()->SetRect(
        MonitorRect(geometry.x(), geometry.y(), geometry.width(), geometry.height()));
}

template <typename Change>
void TvwallSceneSelector::ChangeOthers(Change change)
{
    // Needs a reference and at least one other monitor; with fewer the call does nothing.
    if (!HasCurrent() || m_selected.size() < 2)
        return;
    Monitor* current = GetCurrentMonitor();
    const QRect reference = current->geometry();
    for (Monitor* monitor : std::as_const(m_selected)) {
        if (monitor == nullptr || monitor == current)
            continue;
        Place(monitor, change(monitor->geometry(), reference));
    }
    UpdateBounds();
}

void TvwallSceneSelector::AlignLeft()
{
    ChangeOthers([](QRect r, const QRect& c) { r.moveLeft(c.left()); return r; });
}

void TvwallSceneSelector::AlignRight()
{
    // The move keeps the width. QRect counts its right edge as left + width - 1: a reference at
    // 100 with width 200 ends at 299, and a monitor 50 wide then starts at 250.
    ChangeOthers([](QRect r, const QRect& c) { r.moveRight(c.right()); return r; });
}

void TvwallSceneSelector::AlignTop()
{
    ChangeOthers([](QRect r, const QRect& c) { r.moveTop(c.top()); return r; });
}

void TvwallSceneSelector::AlignBottom()
{
    ChangeOthers([](QRect r, const QRect& c) { r.moveBottom(c.bottom()); return r; });
}

void TvwallSceneSelector::SameWidth()
{
    // Resizing keeps the top left corner, so the monitor grows or shrinks to the right.
    ChangeOthers([](QRect r, const QRect& c) { r.setWidth(c.width()); return r; });
}

void TvwallSceneSelector::SameHeight()
{
    ChangeOthers([](QRect r, const QRect& c) { r.setHeight(c.height()); return r; });
}

void TvwallSceneSelector::SameSize()
{
    ChangeOthers([](QRect r, const QRect& c) { r.setSize(c.size()); return r; });
}

void TvwallSceneSelector::Spread(bool vertical)
{
    if (!HasCurrent() || m_selected.size() < 3)
        return;
    RebuildSortList();
    std::sort(m_sortList.begin(), m_sortList.end(),
              vertical ? &TvwallSceneSelector::LessByTop : &TvwallSceneSelector::LessByLeft);
    const int count = int(m_selected.size());
    auto edge = [vertical](const Monitor* m) {
        return vertical ? m->geometry().top() : m->geometry().left();
    };
    // Spaces the leading edges evenly, not the gaps between monitors. Edges at 0, 130, 400 and 500
    // give 500 / 3 = 166, so the inner two go to 166 and 332 while the first and last stay. Three
    // monitors are the least that leave one to move, and the divisor is at least 2.
    const int step = (edge(m_sortList.last()) - edge(m_sortList.first())) / (count - 1);
    for (int k = 1; k + 1 < m_sortList.size(); ++k) {
        // Reads the neighbour placed in the round before, so the order from first to last matters.
        const int place = edge(m_sortList[k - 1]) + step;
        QRect r = m_sortList[k]->geometry();
        if (vertical)
            r.moveTop(place);
        else
            r.moveLeft(place);
        Place(m_sortList[k], r);
    }
    UpdateBounds();
}

void TvwallSceneSelector::SameVSpace()
{
    Spread(true);
}

void TvwallSceneSelector::SameHSpace()
{
    Spread(false);
}

void TvwallSceneSelector::Centre(const QRect& visible, bool vertical)
{
    if (!HasCurrent() || m_selected.isEmpty())
        return;
    const QRect bounds = GetBounds();
    // One offset, taken from the bounding box, is applied to each monitor, so the arrangement
    // within the group is kept.
    const int offset = vertical
                           ? (visible.top() - bounds.top()) + (visible.height() - bounds.height()) / 2
                           : (visible.left() - bounds.left()) + (visible.width() - bounds.width()) / 2;
    for (Monitor* monitor : std::as_const(m_selected)) {
        if (monitor == nullptr)
            continue;
        QRect r = monitor->geometry();
        if (vertical)
            r.translate(0, offset);
        else
            r.translate(offset, 0);
        Place(monitor, r);
    }
    UpdateBounds();
}

void TvwallSceneSelector::CenterVertical(const QRect& visible)
{
    Centre(visible, true);
}

void TvwallSceneSelector::CenterHorizontal(const QRect& visible)
{
    Centre(visible, false);
}
