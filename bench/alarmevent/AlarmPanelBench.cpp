// GUI-thread cost of an alarm flood on the alarm and event panel: the panel is
// unfolded on the alarm tab, its table already at the 1000-row cap, and one
// iteration is one second's worth of 1000 alarm starts posted from another
// thread (as the alarm core delivers them) and built into rows on the GUI thread.
// The time per iteration is the GUI thread's time per second of flood.
#include "module/Alarm/Core/AlarmInfoTypes.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmModel.h"

#include <QApplication>
#include <QSortFilterProxyModel>

#include <benchmark/benchmark.h>

#include <thread>

using namespace Vantic;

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
    CAlarmEvent panel;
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
