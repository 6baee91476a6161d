// What the screen benchmarks share: the time of an opening from the operator's click to the
// painted screen, as wall time and the GUI thread's CPU time, under the client's look
// (ClientLook.h). Header-only.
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

struct tagOpening
{
    bool ok = false;
    double wallMs = 0.0;
    double guiMs = 0.0;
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
    QElapsedTimer wall;
    const double cpuStart = ThreadCpuSeconds();
    wall.start();
    QTest::mouseClick(pButton, Qt::LeftButton);
    opening.ok = WaitInLoop([&] { return probe.Painted() && ready(); }, timeoutMs);
    QCoreApplication::processEvents();
    opening.wallMs = double(wall.nsecsElapsed()) / 1e6;
    opening.guiMs = (ThreadCpuSeconds() - cpuStart) * 1000.0;
    return opening;
}

inline double MedianOf(std::vector<double> values)
{
    if (values.empty())
        return -1.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The result lines of a first opening and of the later ones: GUI time against its target,
// wall time for the record.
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
