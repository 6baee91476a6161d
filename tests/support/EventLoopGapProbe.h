// Records how long the GUI thread's event loop went without turning: a 10 ms timer
// notes the longest gap between its ticks. A screen action that waits on a device
// keeps the gap small when its device work runs off the GUI thread. Header-only.
#pragma once

#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/ChaseDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace VanticTest {

class CEventLoopGapProbe
{
public:
    CEventLoopGapProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    }

    void Start()
    {
        m_longestGapMs = 0;
        m_ticks = 0;
        m_clock.start();
        m_lastTickMs = 0;
        m_timer.start(10);
    }
    void Stop() { m_timer.stop(); }

    // The longest time between two turns of the loop since Start, including the time
    // since the last tick (a loop blocked right now counts too).
    qint64 LongestGapMs() const
    {
        return std::max(m_longestGapMs, m_clock.elapsed() - m_lastTickMs);
    }
    int Ticks() const { return m_ticks; }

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

} // namespace VanticTest
