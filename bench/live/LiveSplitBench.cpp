// Split changes of a live page's play windows while all of them show live video.
//
//   BM_SplitSixteenToOneAndBack: sixteen play windows in the 4x4 split, each previewing
//     a camera of the simulated site (in this process) and rendering into its own video
//     frame; one iteration switches to the single-window split and back to sixteen,
//     each switch until the event loop has laid out the windows. Reported: wall time per
//     round trip and the GUI thread's own CPU time for it (thread clock), so the
//     figure is the GUI thread's share however busy the decoders are.
#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "support/appdir/TempAppDir.h"
#include "support/site/CTestSite.h"
#include "ui/BusinessRelated/Starters.h"

#include "../support/BenchSupport.h"
#include "LivePageWindows.h"

#include <benchmark/benchmark.h>
#include <devlink/Devlink.h>
#include <framedeck/Framedeck.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <ctime>
#include <memory>
#include <vector>

using namespace Vantic;

namespace {

constexpr int kWindows = VanticBench::kLiveWindows;
constexpr int kSplitSixteen = VanticBench::kSplitSixteen;
constexpr int kSplitOne = 1;

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void Spin(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Lays out what the split change asked for, as the event loop would before the next paint.
void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

struct CLivePage
{
    std::unique_ptr<VanticTest::CTempAppDir> appDir;
    std::unique_ptr<VanticTest::CTestSite> site;
    QWidget container;
    std::vector<CPreviewPlayWnd*> windows;
    CPlayWndLayout layout;
    bool ready = false;

    bool Start()
    {
        appDir = std::make_unique<VanticTest::CTempAppDir>();
        site = std::make_unique<VanticTest::CTestSite>();
        QString error;
        if (!appDir->IsValid() || !site->Start(&error) || !DLK_Init()) {
            fprintf(stderr, "bench_live: %s\n", qPrintable(error));
            return false;
        }
        CDeviceMgr* devices = CSingleton<CDeviceMgr>::GetInstance();
        std::vector<CHandle<CChannel>> channels;
        for (const char* name : {"DVR-1", "IPC-1"}) {
            CHandle<CDevice> hDevice = devices->AddByAddress(
                name, "127.0.0.1", site->Port(QString::fromLatin1(name)), "admin", "12345", "");
            if (hDevice.Empty() || !hDevice->Login()) {
                fprintf(stderr, "bench_live: %s cannot log in\n", name);
                return false;
            }
            std::vector<CHandle<CChannel>> own;
            hDevice->GetChannels(own);
            for (const CHandle<CChannel>& hChannel : own) {
                if (hChannel->GetChannelInfo()->ChannelType != CHANNEL_TYPE_ZERO)
                    channels.push_back(hChannel);
            }
        }
        CHandle<CGroup> hGroup = CSingleton<CGroupMgr>::GetInstance()->AddGroup("Bench");
        if (hGroup.Empty() || channels.empty())
            return false;
        windows = VanticBench::LayOutLivePage(CUiContext::Current(), container, layout);
        Settle();
        // A camera appears once in a group; windows beyond the cameras repeat them.
        std::vector<CHandle<CStream>> streams;
        for (const CHandle<CChannel>& hChannel : channels)
            streams.push_back(hGroup->AddStream(hChannel, -1));
        for (int i = 0; i < kWindows; ++i) {
            const CHandle<CStream> hStream = streams[static_cast<size_t>(i) % streams.size()];
            CPreviewPlayWnd* wnd = windows[static_cast<size_t>(i)];
            if (hStream.Empty()
                || !g_StartPreview(CUiContext::Current(), wnd->GetStreamMgr()->GetPreviewStream(), hStream,
                                   wnd->GetVideoWndId(), nullptr))
                return false;
        }
        Spin(3000); // every window showing frames
        ready = true;
        return true;
    }
    // The managers let go of the site before the temporary databases go.
    void Stop()
    {
        for (CPreviewPlayWnd* wnd : windows)
            wnd->StopPreview();
        Spin(200);
        CSingleton<CGroupMgr>::GetInstance()->Unload();
        CSingleton<CDeviceMgr>::GetInstance()->Unload();
        DLK_Cleanup();
    }
};

CLivePage* g_pPage = nullptr;

void BM_SplitSixteenToOneAndBack(benchmark::State& state)
{
    if (!g_pPage || !g_pPage->ready) {
        state.SkipWithError("the simulated site did not start");
        return;
    }
    double cpuSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer wall;
        const double cpuStart = ThreadCpuSeconds();
        wall.start();
        g_pPage->layout.SetSplitType(kSplitOne);
        Settle();
        g_pPage->layout.SetSplitType(kSplitSixteen);
        Settle();
        state.SetIterationTime(static_cast<double>(wall.nsecsElapsed()) / 1e9);
        cpuSeconds += ThreadCpuSeconds() - cpuStart;
        Spin(50); // let the decoders draw between round trips
    }
    state.counters["gui_cpu_ms"] = benchmark::Counter(
        cpuSeconds * 1000.0 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SplitSixteenToOneAndBack)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    VanticBench::SetAppEnvironment(VANTIC_SOURCE_DIR_DEFAULT, VANTIC_APP_DIR_DEFAULT);
    QApplication app(argc, argv);
    CLivePage page;
    if (!page.Start())
        fprintf(stderr, "bench_live: the simulated site did not start\n");
    g_pPage = &page;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    page.Stop();
    g_pPage = nullptr;
    return 0;
}
