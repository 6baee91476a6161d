// Records how long the GUI thread's event loop went without turning: a 10 ms timer
// notes the longest gap between its ticks. A screen action that waits on a device
// keeps the gap small when its device work runs off the GUI thread. Header-only.
//
// The time the thread stood ready but had no processor (a loaded machine) is taken
// out of each gap, from the kernel's scheduler statistics of the thread: what is left
// is the time the loop spent in work or in a wait of its own, which is what a device
// call on the GUI thread adds, however busy the machine is.
#pragma once

#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/ChaseDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <QFile>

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
        m_longestRawGapMs = 0;
        m_ticks = 0;
        m_clock.start();
        m_lastTickMs = 0;
        m_lastReadyWaitMs = ReadyWaitMs();
        m_timer.start(10);
    }
    void Stop() { m_timer.stop(); }

    // The longest time between two turns of the loop since Start, including the time
    // since the last tick (a loop blocked right now counts too).
    qint64 LongestGapMs() const
    {
        return std::max(m_longestGapMs,
                        m_clock.elapsed() - m_lastTickMs - (ReadyWaitMs() - m_lastReadyWaitMs));
    }
    // The same with the time spent waiting for a processor left in.
    qint64 LongestRawGapMs() const
    {
        return std::max(m_longestRawGapMs, m_clock.elapsed() - m_lastTickMs);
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
        const qint64 readyWaitMs = ReadyWaitMs();
        const qint64 gapMs = nowMs - m_lastTickMs;
        m_longestRawGapMs = std::max(m_longestRawGapMs, gapMs);
        m_longestGapMs = std::max(m_longestGapMs, gapMs - (readyWaitMs - m_lastReadyWaitMs));
        m_lastTickMs = nowMs;
        m_lastReadyWaitMs = readyWaitMs;
        ++m_ticks;
    }

    // The calling thread's total time runnable but not running, in ms; 0 where the
    // kernel keeps no scheduler statistics (the gap is then the raw one).
    static qint64 ReadyWaitMs()
    {
        QFile file(QStringLiteral("/proc/thread-self/schedstat"));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QList<QByteArray> fields = file.readAll().simplified().split(' ');
        return fields.size() >= 2 ? fields[1].toLongLong() / 1000000 : 0;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTickMs = 0;
    qint64 m_longestGapMs = 0;
    qint64 m_longestRawGapMs = 0;
    qint64 m_lastReadyWaitMs = 0;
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
