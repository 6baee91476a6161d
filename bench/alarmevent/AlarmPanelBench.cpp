// GUI-thread cost of an alarm flood on the alarm and event panel, the panel unfolded on
// the alarm tab.
// - From the simulator: 1000 alarms a second for ten seconds, asked of the simulator's
//   control port in bursts of 100 every 100 ms, travel through the device library and the
//   alarm core to the panel's model and to TLog_Alarm. Measured: the GUI thread's CPU time
//   per second of flood, from the first request until the panel has taken the last alarm;
//   the longest the GUI thread's event loop went without turning; the rows held; the rows
//   written. Prints "RESULT" lines for bench/run-all.
// - Posted directly: one second's worth of alarm starts posted from another thread, the
//   table already at its cap; the model and view's share alone.
#include "../support/ClientLook.h"
#include "../support/AlarmSite.h"
#include "../support/BenchSupport.h"
#include "module/Alarm/Core/AlarmInfoTypes.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmModel.h"
#include "ui/Public/Context/UiContext.h"

#include <QApplication>
#include <QEventLoop>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace Vantic;
using namespace VanticBench;

namespace {

constexpr int kAlarmsPerSecond = 1000;

// Posts the alarms from a worker thread; rows are built later on the GUI thread.
void PostFlood(CAlarmModel* pModel, int count, int64_t& nextTime)
{
    const int64_t firstTime = nextTime;
    std::thread worker([pModel, count, firstTime] {
        for (int i = 0; i < count; ++i) {
            CMotionDetectionAlarmInfo* pAlarm = CMotionDetectionAlarmInfo::Create(
                ALARM_SOURCE_DEVICE, 1 + i % 8, 100 + i % 16, std::string("camera"),
                firstTime + i);
            pModel->OnAlarm(pAlarm);
            FreeAlarmInfo(pAlarm);
        }
    });
    worker.join();
    nextTime += count;
}

void BM_PanelAlarmFloodGuiTime(benchmark::State& state)
{
    CAlarmEvent panel(CUiContext::Current());
    panel.OnAlarmbtnClicked();
    panel.resize(1200, CAlarmEvent::UnfoldedHeight);
    panel.show();
    CAlarmModel* pModel = panel.GetAlarmModel();
    int64_t nextTime = 1700000000;
    // Steady state: the table is full, so every new row also drops one.
    PostFlood(pModel, CAlarmModel::MaxRows, nextTime);
    QCoreApplication::sendPostedEvents(pModel);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        PostFlood(pModel, kAlarmsPerSecond, nextTime);
        state.ResumeTiming();
        // The GUI thread's share: build the rows, then let the view catch up.
        QCoreApplication::sendPostedEvents(pModel);
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = pModel->rowCount();
    state.counters["visibleRows"] = panel.GetAlarmProxy()->rowCount();
}
BENCHMARK(BM_PanelAlarmFloodGuiTime)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int kFloodSeconds = 10;
constexpr int kSlicesPerSecond = 10;

struct FloodFigures
{
    bool ran = false;
    double guiMsPerFloodSecond = 0.0;
    double longestStallMs = 0.0;
    long long requested = 0;
    long long sent = 0;
    long long delivered = 0;
    long long rows = 0;
    int tableRows = 0;
};
FloodFigures g_flood;

void BM_PanelFloodFromSimulator(benchmark::State& state)
{
    CAlarmSite site;
    if (!site.ready) {
        state.SkipWithError("alarm site did not start");
        return;
    }
    const QString database = site.folder.filePath("NetSys.db");
    CAlarmEvent panel(CUiContext::Current());
    panel.OnAlarmbtnClicked();
    panel.resize(1200, CAlarmEvent::UnfoldedHeight);
    panel.show();
    CAlarmModel* pModel = panel.GetAlarmModel();
    QCoreApplication::processEvents();
    const int perSlice = kAlarmsPerSecond / kSlicesPerSecond;
    const std::uint16_t controlPort = site.simulator.ControlPort();

    for (auto _ : state) {
        const long long deliveredBefore = site.listener.count.load();
        const int lastIdBefore = pModel->GetLastAlarmId();
        const long long rowsBefore = CountAlarmRows(database);
        std::atomic<long long> sent{0};
        std::atomic<bool> senderDone{false};
        const double cpuStart = ThreadCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        std::thread sender([&] {
            for (int slice = 0; slice < kFloodSeconds * kSlicesPerSecond; ++slice) {
                std::this_thread::sleep_until(
                    wallStart + std::chrono::milliseconds(1000 / kSlicesPerSecond * slice));
                const int reached = RequestAlarmBurst(controlPort, perSlice);
                if (reached > 0)
                    sent += reached;
            }
            senderDone = true;
        });
        // The GUI thread runs its own event loop meanwhile; a 10 ms timer shows how long it
        // went without turning.
        QEventLoop loop;
        QTimer tick;
        auto lastTick = std::chrono::steady_clock::now();
        double longestMs = 0.0;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            const auto now = std::chrono::steady_clock::now();
            longestMs = std::max(
                longestMs, std::chrono::duration<double, std::milli>(now - lastTick).count());
            lastTick = now;
            // Every alarm is a start, so the panel's ID counter says how many it has taken.
            const bool panelHasAll =
                senderDone.load() && pModel->GetLastAlarmId() - lastIdBefore >= sent.load();
            if (panelHasAll || now - wallStart > std::chrono::seconds(kFloodSeconds + 60))
                loop.quit();
        });
        tick.start(10);
        loop.exec();
        tick.stop();
        sender.join();
        // Let the view catch up with the last rows.
        QCoreApplication::processEvents();
        const double guiSeconds = ThreadCpuSeconds() - cpuStart;
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());

        const auto rowsDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (CountAlarmRows(database) - rowsBefore < sent.load()
               && std::chrono::steady_clock::now() < rowsDeadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Late extras would show as more than sent.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        g_flood.ran = true;
        g_flood.guiMsPerFloodSecond = guiSeconds * 1000.0 / kFloodSeconds;
        g_flood.longestStallMs = longestMs;
        g_flood.requested = static_cast<long long>(kFloodSeconds) * kAlarmsPerSecond;
        g_flood.sent = sent.load();
        g_flood.delivered = site.listener.count.load() - deliveredBefore;
        g_flood.rows = CountAlarmRows(database) - rowsBefore;
        g_flood.tableRows = pModel->rowCount();
    }
    state.counters["gui_ms_per_s"] = g_flood.guiMsPerFloodSecond;
    state.counters["table_rows"] = g_flood.tableRows;
    state.counters["log_rows"] = static_cast<double>(g_flood.rows);
}
BENCHMARK(BM_PanelFloodFromSimulator)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!VanticBench::UseClientLook()) {
        std::fprintf(stderr, "bench_alarmevent: no application style sheet\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_flood.ran) {
        Result("alarm flood 1000/s from the simulator, panel GUI-thread time per second",
               g_flood.guiMsPerFloodSecond, "ms", "< 200", g_flood.guiMsPerFloodSecond < 200.0);
        Result("  longest the GUI thread's event loop did not turn during the flood",
               g_flood.longestStallMs, "ms", "-", true);
        Result("  panel table rows after the flood (cap 1000)", g_flood.tableRows, "rows",
               "1000", g_flood.tableRows == CAlarmModel::MaxRows);
        const long long lost = (g_flood.requested - g_flood.sent)
                               + std::llabs(g_flood.sent - g_flood.delivered)
                               + std::llabs(g_flood.sent - g_flood.rows);
        char measure[200];
        std::snprintf(measure, sizeof measure,
                      "  alarms lost or extra (of %lld requested: %lld sent, %lld delivered, "
                      "%lld TLog_Alarm rows)",
                      g_flood.requested, g_flood.sent, g_flood.delivered, g_flood.rows);
        Result(measure, static_cast<double>(lost), "alarms", "0", lost == 0);
    }
    return 0;
}
