// Records how long the GUI thread's event loop went without turning: a 10 ms timer
// notes the longest gap between its ticks. A screen action that waits on a device
// keeps the gap small when its device work runs off the GUI thread. It also counts the
// exchanges with a device that the GUI thread itself started meanwhile (none should).
// Header-only; the suites that include it link the device library.
#pragma once

#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/ChaseDialog.h"

#include <devlink/Diagnostics.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <thread>

namespace VanticTest {

class CEventLoopGapProbe
{
public:
    CEventLoopGapProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    }
    ~CEventLoopGapProbe() { Stop(); }

    void Start()
    {
        m_longestGapMs = 0;
        m_ticks = 0;
        m_clock.start();
        m_lastTickMs = 0;
        m_stoppedAtMs = -1;
        devlink::WatchRoundTripsOn(std::this_thread::get_id());
        m_roundTripsAtStart = devlink::RoundTripsOnWatchedThread();
        m_roundTrips = 0;
        m_timer.start(10);
    }
    void Stop()
    {
        if (!m_timer.isActive())
            return;
        m_timer.stop();
        m_stoppedAtMs = m_clock.elapsed();
        m_roundTrips = static_cast<int>(devlink::RoundTripsOnWatchedThread()
                                        - m_roundTripsAtStart);
        devlink::WatchRoundTripsOn(std::thread::id());
    }

    // The longest time between two turns of the loop from Start to Stop (or to now while
    // running), including the time after the last tick (a loop blocked right now counts too).
    qint64 LongestGapMs() const
    {
        const qint64 endMs = m_stoppedAtMs >= 0 ? m_stoppedAtMs : m_clock.elapsed();
        return std::max(m_longestGapMs, endMs - m_lastTickMs);
    }
    int Ticks() const { return m_ticks; }
    // Exchanges with a device that the GUI thread started between Start and Stop.
    int GuiRoundTrips() const
    {
        if (m_timer.isActive())
            return static_cast<int>(devlink::RoundTripsOnWatchedThread() - m_roundTripsAtStart);
        return m_roundTrips;
    }

    // Runs action (which starts the screen's work), then turns the loop until done()
    // holds or timeoutMs passes; true when done() held. The gap covers both.
    bool Run(const std::function<void()>& action, const std::function<bool()>& done,
             int timeoutMs)
    {
        Start();
        action();
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > timeoutMs) {
                Stop();
                return false;
            }
            QTest::qWait(5);
        }
        // One more tick, so a block at the very end is seen as well.
        QTest::qWait(20);
        Stop();
        return true;
    }

private:
    void Tick()
    {
        const qint64 nowMs = m_clock.elapsed();
        m_longestGapMs = std::max(m_longestGapMs, nowMs - m_lastTickMs);
        m_lastTickMs = nowMs;
        ++m_ticks;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTickMs = 0;
    qint64 m_longestGapMs = 0;
    qint64 m_stoppedAtMs = -1;
    std::uint64_t m_roundTripsAtStart = 0;
    int m_roundTrips = 0;
    int m_ticks = 0;
};

// The busy view of a running device call over any window, or nullptr.
inline ChaseDialog* VisibleBusyView()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        auto* pView = qobject_cast<ChaseDialog*>(pWidget);
        if (pView != nullptr && pView->isVisible())
            return pView;
    }
    return nullptr;
}

// Turns the loop until done() holds or timeoutMs passes.
inline bool TurnLoopUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

} // namespace VanticTest
