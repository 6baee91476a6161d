// What the screen benchmarks share: the time of an opening from the operator's click to the
// painted screen, as wall time, the GUI thread's CPU time and the longest time its event loop
// stood still, under the client's look (ClientLook.h). Header-only.
#pragma once

#include "BenchSupport.h"
#include "ClientLook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <functional>
#include <vector>

namespace VanticBench {

// Sleeps in the event loop between checks: polling with a time-limited processEvents would
// spin the GUI thread and add the poll's own CPU to the figure; the tick only bounds the wait.
inline bool WaitInLoop(const std::function<bool()>& done, int timeoutMs, int tickMs = 20)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(tickMs);
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Notes the first paint of a widget that the test names.
class CPaintProbe : public QObject
{
public:
    explicit CPaintProbe(std::function<bool(QWidget*)> isScreen)
        : m_isScreen(std::move(isScreen))
    {
        qApp->installEventFilter(this);
    }
    ~CPaintProbe() override { qApp->removeEventFilter(this); }
    bool Painted() const { return m_bPainted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_bPainted && event->type() == QEvent::Paint && watched->isWidgetType())
            m_bPainted = m_isScreen(static_cast<QWidget*>(watched));
        return false;
    }

private:
    std::function<bool(QWidget*)> m_isScreen;
    bool m_bPainted = false;
};

// The longest time the GUI thread's loop went without turning, seen by a 10 ms timer; the
// time the thread waited for a processor (other work on a shared machine) is left out, as
// bench_stalled leaves it out, and kept apart as the raw figure.
class CLoopGapWatch
{
public:
    CLoopGapWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    }
    void Start()
    {
        m_longestMs = m_longestRawMs = 0.0;
        m_clock.start();
        m_lastMs = 0.0;
        m_lastReadyMs = ReadyMs();
        m_timer.start(10);
    }
    // Counts the time since the last tick too: a loop that is blocked now stands still.
    void Stop()
    {
        Tick();
        m_timer.stop();
    }
    double LongestMs() const { return m_longestMs; }
    double LongestRawMs() const { return m_longestRawMs; }

private:
    void Tick()
    {
        const double nowMs = double(m_clock.nsecsElapsed()) / 1e6;
        const double readyMs = ReadyMs();
        m_longestRawMs = std::max(m_longestRawMs, nowMs - m_lastMs);
        m_longestMs = std::max(m_longestMs, nowMs - m_lastMs - (readyMs - m_lastReadyMs));
        m_lastMs = nowMs;
        m_lastReadyMs = readyMs;
    }
    // How long this thread has waited for a processor while ready to run (the kernel's
    // scheduler statistics); 0 where the system does not tell.
    static double ReadyMs()
    {
        std::ifstream stats("/proc/thread-self/schedstat");
        unsigned long long runningNs = 0;
        unsigned long long waitingNs = 0;
        if (!(stats >> runningNs >> waitingNs))
            return 0.0;
        return double(waitingNs) / 1e6;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_lastMs = 0.0;
    double m_lastReadyMs = 0.0;
    double m_longestMs = 0.0;
    double m_longestRawMs = 0.0;
};

// Shows the window the opening starts from and waits until it has painted: a client that
// the operator clicks in has drawn its texts already (the font database loaded).
inline bool ShowPainted(QWidget& window, int timeoutMs = 5000)
{
    CPaintProbe probe([&window](QWidget* pWidget) { return pWidget->window() == &window; });
    window.show();
    const bool painted = WaitInLoop([&probe] { return probe.Painted(); }, timeoutMs);
    QCoreApplication::processEvents();
    return painted;
}

struct tagOpening
{
    bool ok = false;
    double wallMs = 0.0;
    double guiMs = 0.0;
    double longestGapMs = 0.0;    // waits for a processor left out
    double longestRawGapMs = 0.0; // with them
};

// A left click on the button (press and release, as the operator's), then the event loop
// until the screen has painted and ready() holds; the events already queued then (the rest
// of that paint) count too.
inline tagOpening TimeOpening(QAbstractButton* pButton,
                              const std::function<bool(QWidget*)>& isScreen,
                              const std::function<bool()>& ready, int timeoutMs = 20000)
{
    tagOpening opening;
    CPaintProbe probe(isScreen);
    CLoopGapWatch gaps;
    QElapsedTimer wall;
    const double cpuStart = ThreadCpuSeconds();
    wall.start();
    gaps.Start();
    QTest::mouseClick(pButton, Qt::LeftButton);
    opening.ok = WaitInLoop([&] { return probe.Painted() && ready(); }, timeoutMs);
    QCoreApplication::processEvents();
    gaps.Stop();
    opening.wallMs = double(wall.nsecsElapsed()) / 1e6;
    opening.guiMs = (ThreadCpuSeconds() - cpuStart) * 1000.0;
    opening.longestGapMs = gaps.LongestMs();
    opening.longestRawGapMs = gaps.LongestRawMs();
    return opening;
}

inline constexpr double kTargetGapMs = 100.0;

inline double MedianOf(std::vector<double> values)
{
    if (values.empty())
        return -1.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The result lines of a first opening and of the later ones: GUI time and the longest gap of
// the loop against their targets, wall time for the record.
inline void ReportOpenings(const char* screen, const tagOpening& first,
                           const std::vector<double>& laterGuiMs,
                           const std::vector<double>& laterWallMs, double targetGuiMs)
{
    char measure[256] = {};
    char target[32] = {};
    std::snprintf(target, sizeof target, "<= %.0f", targetGuiMs);
    std::snprintf(measure, sizeof measure, "%s: first opening with the style sheet, GUI thread",
                  screen);
    Result(measure, first.guiMs, "ms", target, first.ok && first.guiMs <= targetGuiMs);
    std::snprintf(measure, sizeof measure, "  first opening, longest event-loop gap");
    std::snprintf(target, sizeof target, "<= %.0f", kTargetGapMs);
    Result(measure, first.longestGapMs, "ms", target,
           first.ok && first.longestGapMs <= kTargetGapMs);
    std::snprintf(measure, sizeof measure,
                  "  first opening, longest gap with the waits for a processor");
    Result(measure, first.longestRawGapMs, "ms", "-", first.ok);
    std::snprintf(measure, sizeof measure, "  first opening, wall (click to painted screen)");
    Result(measure, first.wallMs, "ms", "-", first.ok);
    if (!laterGuiMs.empty()) {
        std::snprintf(measure, sizeof measure, "  later openings, GUI thread (median of %d)",
                      int(laterGuiMs.size()));
        Result(measure, MedianOf(laterGuiMs), "ms", "-", true);
        std::snprintf(measure, sizeof measure, "  later openings, wall (median of %d)",
                      int(laterWallMs.size()));
        Result(measure, MedianOf(laterWallMs), "ms", "-", true);
    }
}

} // namespace VanticBench
