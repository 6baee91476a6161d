// Alarm intake end to end: the simulator (in this process, over TCP) is asked on its control
// port to send a burst of video-analysis alarms to the logged-in client; they travel through
// the device library, the alarm factory and the alarm centre to the listeners and into
// TLog_Alarm through the client-log manager. Wall time from the request to the last row
// committed; counted on both ends: what the simulator sent, what the listener got, the rows
// in the table. Prints one "RESULT" line for bench/run-all.
#include "../support/AlarmSite.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace Vantic;
using namespace VanticBench;

namespace {

struct IntakeFigures
{
    double alarmsPerSecond = 0.0;
    long long sent = 0;
    long long delivered = 0;
    long long rows = 0;
    long long requested = 0;
};
IntakeFigures g_intake;

// Video-analysis alarms are delivered every time (they are never held pending), so every
// alarm sent must reach the listeners and the log.
void BM_AlarmIntakeFromSimulator(benchmark::State& state)
{
    const int alarms = static_cast<int>(state.range(0));
    CAlarmSite site;
    if (!site.ready) {
        state.SkipWithError("alarm site did not start");
        return;
    }
    const QString database = site.folder.filePath("NetSys.db");
    for (auto _ : state) {
        const long long before = site.listener.count.load();
        const long long rowsBefore = CountAlarmRows(database);
        const auto start = std::chrono::steady_clock::now();
        const int sent = RequestAlarmBurst(site.simulator.ControlPort(), alarms);
        auto within = [&start] {
            return std::chrono::steady_clock::now() - start < std::chrono::seconds(120);
        };
        while (site.listener.count.load() - before < sent && within())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        while (CountAlarmRows(database) - rowsBefore < sent && within())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        // Late extras would show as more than sent: give them a moment to arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        g_intake.requested += alarms;
        g_intake.sent += sent;
        g_intake.delivered += site.listener.count.load() - before;
        g_intake.rows += CountAlarmRows(database) - rowsBefore;
        g_intake.alarmsPerSecond = sent / seconds;
    }
    state.counters["alarms_per_s"] = g_intake.alarmsPerSecond;
    state.counters["sent"] = static_cast<double>(g_intake.sent);
    state.counters["delivered"] = static_cast<double>(g_intake.delivered);
    state.counters["rows"] = static_cast<double>(g_intake.rows);
}
BENCHMARK(BM_AlarmIntakeFromSimulator)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_intake.requested > 0) {
        const bool none = g_intake.sent == g_intake.requested
                          && g_intake.delivered == g_intake.sent && g_intake.rows == g_intake.sent;
        std::printf("RESULT|alarm intake, simulator control port to listeners and TLog_Alarm "
                    "(last round)|%.0f|alarms/s|>= 10000|%s\n",
                    g_intake.alarmsPerSecond, g_intake.alarmsPerSecond >= 10000 ? "met" : "NOT met");
        const long long lost = (g_intake.requested - g_intake.sent)
                               + std::llabs(g_intake.sent - g_intake.delivered)
                               + std::llabs(g_intake.sent - g_intake.rows);
        std::printf("RESULT|  alarms lost or extra (of %lld requested: %lld sent, %lld at the "
                    "listener, %lld rows)|%lld|alarms|0|%s\n",
                    g_intake.requested, g_intake.sent, g_intake.delivered, g_intake.rows, lost,
                    none && lost == 0 ? "met" : "NOT met");
    }
    return 0;
}
