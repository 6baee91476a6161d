// Records how long the GUI thread's event loop went without turning: a 10 ms timer
// notes the longest gap between its ticks. A screen action that waits on a device
// keeps the gap small when its device work runs off the GUI thread. It also counts the
// exchanges with a device that the GUI thread itself started meanwhile (none should).
// Time the thread spent ready to run while other processes had the processor (a loaded
// machine, ctest -j) is left out of the gaps: it is no wait of the thread's own.
// Tests judge a probe with EXPECT_LOOP_KEPT_TURNING; how short the gaps are is a
// benchmark's figure (bench/stalled).
// Header-only; the suites that include it link the device library.
#pragma once

#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/InformationDlg.h"

#include <devlink/Diagnostics.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <thread>

namespace VanticTest {

class CEventLoopGapProbe
{
public:
    CEventLoopGapProbe()
    {
        WarmUp();
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    }
    ~CEventLoopGapProbe() { Stop(); }

    void Start()
    {
        m_longestGapMs = 0;
        m_longestRawGapMs = 0;
        m_ticks = 0;
        m_clock.start();
        m_lastTickMs = 0;
        m_lastReadyMs = ReadyMs();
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
        m_readyAtStopMs = ReadyMs();
        m_roundTrips = static_cast<int>(devlink::RoundTripsOnWatchedThread()
                                        - m_roundTripsAtStart);
        devlink::WatchRoundTripsOn(std::thread::id());
    }

    // The longest time between two turns of the loop from Start to Stop (or to now while
    // running), including the time after the last tick (a loop blocked right now counts too).
    qint64 LongestGapMs() const
    {
        const bool stopped = m_stoppedAtMs >= 0;
        const qint64 endMs = stopped ? m_stoppedAtMs : m_clock.elapsed();
        const qint64 readyMs = (stopped ? m_readyAtStopMs : ReadyMs()) - m_lastReadyMs;
        return std::max(m_longestGapMs, endMs - m_lastTickMs - readyMs);
    }
    // The same with the time spent waiting for a processor left in.
    qint64 LongestRawGapMs() const
    {
        const qint64 endMs = m_stoppedAtMs >= 0 ? m_stoppedAtMs : m_clock.elapsed();
        return std::max(m_longestRawGapMs, endMs - m_lastTickMs);
    }
    int Ticks() const { return m_ticks; }
    bool WasStarted() const { return m_clock.isValid(); }
    // How long the probe watched, from Start to Stop (or to now while running).
    qint64 WatchedMs() const
    {
        if (!m_clock.isValid())
            return 0;
        return m_stoppedAtMs >= 0 ? m_stoppedAtMs : m_clock.elapsed();
    }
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
    // The process's first busy view loads its animation and styles: GUI work that has
    // nothing to do with a device, done once before anything is measured. The notice window
    // is built as the client builds it when idle after its start (a test's loop may not have
    // turned yet).
    static void WarmUp()
    {
        static bool s_warm = false;
        if (s_warm)
            return;
        s_warm = true;
        ChaseDialog view(nullptr, ":/images/Loading.gif", QStringLiteral("Please wait..."), true);
        view.show();
        QApplication::processEvents();
        view.hide();
        // Later notice windows are built from warm caches.
        CInformationDlg notice(nullptr);
        notice.Prepare();
    }
    void Tick()
    {
        const qint64 nowMs = m_clock.elapsed();
        const qint64 readyMs = ReadyMs();
        m_longestRawGapMs = std::max(m_longestRawGapMs, nowMs - m_lastTickMs);
        m_longestGapMs =
            std::max(m_longestGapMs, nowMs - m_lastTickMs - (readyMs - m_lastReadyMs));
        m_lastTickMs = nowMs;
        m_lastReadyMs = readyMs;
        ++m_ticks;
    }
    // How long this thread has waited for a processor while ready to run, in ms (the
    // kernel's scheduler statistics); 0 where the system does not tell.
    static qint64 ReadyMs()
    {
        std::ifstream stats("/proc/thread-self/schedstat");
        unsigned long long runningNs = 0;
        unsigned long long waitingNs = 0;
        if (!(stats >> runningNs >> waitingNs))
            return 0;
        return static_cast<qint64>(waitingNs / 1000000ULL);
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTickMs = 0;
    qint64 m_longestGapMs = 0;
    qint64 m_longestRawGapMs = 0;
    qint64 m_stoppedAtMs = -1;
    qint64 m_lastReadyMs = 0;
    qint64 m_readyAtStopMs = 0;
    std::uint64_t m_roundTripsAtStart = 0;
    int m_roundTrips = 0;
    int m_ticks = 0;
};

// A GUI thread that waits on a stalled device waits at least the device library's reply
// time-out (10 s), and the test's own code, on the same thread, waits with it: a wait of a
// second stands far above any scheduling noise and far below such a stall.
inline constexpr qint64 kLoopStoodStillMs = 1000;

// The verdict on an action against a stalled device (or any slow work): no exchange with a
// device was started on the GUI thread, and the loop kept turning while the probe watched.
// Use it through EXPECT_LOOP_KEPT_TURNING, never by comparing milliseconds by hand.
inline ::testing::AssertionResult LoopKeptTurning(const CEventLoopGapProbe& probe)
{
    if (!probe.WasStarted())
        return ::testing::AssertionFailure() << "the probe never watched the loop";
    const auto figures = [&probe] {
        return ::testing::Message()
               << " (longest gap " << probe.LongestGapMs() << " ms, "
               << probe.LongestRawGapMs() << " ms with the waits for a processor; "
               << probe.Ticks() << " ticks in " << probe.WatchedMs() << " ms)";
    };
    if (probe.GuiRoundTrips() != 0) {
        return ::testing::AssertionFailure()
               << "the GUI thread started " << probe.GuiRoundTrips()
               << " exchange(s) with a device" << figures();
    }
    if (probe.LongestGapMs() >= kLoopStoodStillMs)
        return ::testing::AssertionFailure() << "the event loop stood still" << figures();
    return ::testing::AssertionSuccess();
}

// Device calls of receiver and its children that have not ended yet: a screen has had
// every answer it waits for, and acted on it, once this is 0.
inline int RunningDeviceCalls(const QObject* receiver)
{
    int running = 0;
    for (const CDeviceCall* pCall : receiver->findChildren<CDeviceCall*>())
        running += pCall->IsRunning() ? 1 : 0;
    return running;
}

// Turns the loop until every device call started so far has returned and its answer has
// been handled (an answer that starts another call is waited for too); false at timeoutMs.
inline bool SettleDeviceCalls(int timeoutMs = 15000)
{
    QElapsedTimer clock;
    clock.start();
    // An answer may go on through a queued step before it starts the next call: nothing
    // pending over a few turns of the loop counts as settled.
    int quietTurns = 0;
    while (quietTurns < 5) {
        QCoreApplication::processEvents();
        quietTurns = CDeviceCallRunner::Instance().Pending() == 0 ? quietTurns + 1 : 0;
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(2);
    }
    return true;
}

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

#define EXPECT_LOOP_KEPT_TURNING(probe) EXPECT_TRUE(::VanticTest::LoopKeptTurning(probe))
