// The live-view camera tree on a large site: 256 devices of 64 cameras each, one
// group per device (16,384 camera rows).
//   BM_LoadLiveViewTree: the shared live-view model built from the group manager
//     and shown in its tree view, until the view has laid out and painted.
//   BM_StateChangesFromWorkers: every camera goes offline (then online) by a
//     notification sent from four worker threads; the time is the GUI thread's CPU
//     time from the first queued change to the last one painted in the view (the
//     wall time beside it depends on how busy the machine is).
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/MainviewGroupModel.h"
#include "ui/Tree/MainviewGroupView.h"
#include "ui/Tree/StreamItem.h"
#include "ui/Tree/TreeIcons.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "../support/ClientLook.h"
#include "../support/ScratchAppFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>

#include <ctime>
#include <memory>
#include <thread>
#include <vector>

using namespace Vantic;

namespace {

constexpr int kDevices = 256;
constexpr int kChannelsPerDevice = 64;
constexpr int kCameras = kDevices * kChannelsPerDevice;
constexpr int kWorkers = 4;

struct CBigSite
{
    QTemporaryDir folder;
    std::vector<CHandle<CStream>> streams;
    bool ready = false;

    CBigSite()
    {
        VanticBench::UseScratchAppFolder(folder);
        for (int device = 0; device < kDevices; ++device) {
            const std::string name = "Device " + std::to_string(device + 1);
            const CHandle<CDevice> hDevice = CDeviceMgr::GetInstance()->AddForeign(
                name, "10.0." + std::to_string(device / 250) + "." + std::to_string(device % 250 + 1),
                8000, "admin", "12345", 1, kChannelsPerDevice);
            if (hDevice.Empty())
                return;
            std::vector<CHandle<CChannel>> channels;
            hDevice->GetChannels(channels);
            const CHandle<CGroup> hGroup = CGroupMgr::GetInstance()->AddGroup(name);
            for (const CHandle<CChannel>& hChannel : channels)
                streams.push_back(hGroup->AddStream(hChannel, -1));
        }
        ready = int(streams.size()) == kCameras;
    }
};

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

CBigSite& Site()
{
    static CBigSite s_site;
    return s_site;
}

void ShowAndPaint(QWidget& view)
{
    view.resize(400, 900);
    view.show();
    QCoreApplication::processEvents();
    view.repaint();
}

void BM_LoadLiveViewTree(benchmark::State& state)
{
    if (!Site().ready) {
        state.SkipWithError("the site could not be built");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto pModel = std::make_unique<CMainviewGroupModel>(CUiContext::Current());
        CMainviewGroupView view(CUiContext::Current());
        view.setModel(pModel.get());
        view.expandAll();
        ShowAndPaint(view);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (pModel->GetGroupCount() != kDevices || pModel->GetStreamCount(kDevices - 1) != kChannelsPerDevice)
            state.SkipWithError("incomplete tree");
    }
    state.counters["rows"] = kCameras;
}

void BM_StateChangesFromWorkers(benchmark::State& state)
{
    if (!Site().ready) {
        state.SkipWithError("the site could not be built");
        return;
    }
    CMainviewGroupModel model(CUiContext::Current());
    CMainviewGroupView view(CUiContext::Current());
    view.setModel(&model);
    view.expandAll();
    ShowAndPaint(view);
    const std::vector<CHandle<CStream>>& streams = Site().streams;
    int dataChangedSignals = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&]() { ++dataChangedSignals; });
    bool offline = true;
    double wallMs = 0;
    for (auto _ : state) {
        const int stateNumber = offline ? STREAM_STATE_OFFLINE : STREAM_STATE_ONLINE;
        const QIcon& expected = offline ? TreeIcons::CameraOffline() : TreeIcons::Camera();
        std::vector<std::thread> workers;
        for (int worker = 0; worker < kWorkers; ++worker) {
            workers.emplace_back([&streams, worker, stateNumber]() {
                for (size_t i = size_t(worker); i < streams.size(); i += kWorkers)
                    streams[i]->Notify(stateNumber);
            });
        }
        for (std::thread& worker : workers)
            worker.join();
        // Every change waits in the GUI thread's queue now; time its handling.
        auto* pLast = dynamic_cast<CStreamItem*>(model.item(kDevices - 1)->child(kChannelsPerDevice - 1));
        auto* pFirst = dynamic_cast<CStreamItem*>(model.item(0)->child(0));
        QElapsedTimer timer;
        timer.start();
        const double startSeconds = ThreadSeconds();
        while (pLast->icon().cacheKey() != expected.cacheKey()
               || pFirst->icon().cacheKey() != expected.cacheKey())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        view.viewport()->repaint();
        state.SetIterationTime(ThreadSeconds() - startSeconds);
        wallMs += timer.nsecsElapsed() / 1e6;
        offline = !offline;
    }
    state.counters["changes"] = kCameras;
    state.counters["wall_ms"] = benchmark::Counter(wallMs, benchmark::Counter::kAvgIterations);
    state.counters["dataChanged_per_pass"] =
        benchmark::Counter(dataChangedSignals, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_LoadLiveViewTree)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StateChangesFromWorkers)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (!VanticBench::UseClientLook()) {
        std::fprintf(stderr, "bench_tree: no application style sheet\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
