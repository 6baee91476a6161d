// Memory of the live view under link losses: sixteen play windows on the sub-streams of one
// 16-channel DVR, the exception manager and the login threads as the client runs them, and
// the simulator (a process of its own) dropping every link of the DVR again and again. After
// each loss the benchmark waits until the DVR is logged in again, every window shows new
// frames and the exception manager has given the freed heap back, and notes the process's
// resident memory and the heap in use just before the next loss. Figures: the growth per reconnection over the second half of the cycles (levelling
// off means none), the growth over all of them, and the live heap's growth per reconnection.
// Prints one "RESULT" line per measure for bench/run-all.

#include "ui/LoginDevice/LoginDevice.h"
#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "module/ExceptionMgr/ExceptionMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/Public/Utilities/ProcessHeap.h"
#include "support/appdir/TempAppDir.h"
#include "../support/BenchSupport.h"
#include "LivePageWindows.h"

#include <devlink/Devlink.h>
#include <framedeck/Framedeck.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace Vantic;
using namespace VanticBench;

namespace {

constexpr int kCycles = 24;
// From a loss to the next: the way back and the heap's release after it, with time to spare.
constexpr int kGapMs = int(CExceptionMgr::kReleaseHeapAfterLossMs) + 3000;
constexpr double kTargetSecondHalfMbPerCycle = 0.1;

const char* const kSiteJson = R"({
    "frameRate": 25, "loopSeconds": 4,
    "devices": [
        {"name": "DVR-16", "role": "dvr", "serial": "BENCHRECONNECT16",
         "users": [{"name": "admin", "password": "bench123"}],
         "analogChannels": 16, "mainSize": [1920, 1080], "subSize": [704, 576]}
    ]
})";

double ResidentMb()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

double HeapInUseMb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

struct CReconnectSite
{
    CBenchSite site{VANTIC_DEVSIM_PROGRAM, kSiteJson, QStringLiteral("vantic-bench-reconnect")};
    std::unique_ptr<VanticTest::CTempAppDir> appDir;
    QWidget container;
    CPlayWndLayout layout;
    std::vector<CPreviewPlayWnd*> windows;
    std::vector<CHandle<CStream>> streams;
    CHandle<CDevice> hDevice;
    LoginThreadSet loginThreads;

    bool Start()
    {
        appDir = std::make_unique<VanticTest::CTempAppDir>();
        if (!appDir->IsValid() || !DLK_Init() || !site.Start())
            return false;
        CUserMgr* users = CUserMgr::GetInstance();
        users->Load();
        if (users->RegisterSuperUser("bench", "bench-pw") == nullptr
            || !users->Login("bench", "bench-pw"))
            return false;
        hDevice = CSingleton<CDeviceMgr>::GetInstance()->AddByAddress(
            "DVR-16", "127.0.0.1", site.Port(QStringLiteral("DVR-16")), "admin", "bench123", "");
        if (hDevice.Empty() || !hDevice->Login())
            return false;
        std::vector<CHandle<CChannel>> channels;
        hDevice->GetChannels(channels);
        CHandle<CGroup> hGroup = CSingleton<CGroupMgr>::GetInstance()->AddGroup("Bench");
        for (const CHandle<CChannel>& hChannel : channels) {
            if (hChannel->GetChannelInfo()->ChannelType == CHANNEL_TYPE_ZERO)
                continue;
            CHandle<CStream> hStream = hGroup->AddStream(hChannel, -1);
            if (hStream.Empty())
                return false;
            hStream->SetStreamType(STREAM_TYPE_SUB);
            streams.push_back(hStream);
        }
        if (int(streams.size()) < kLiveWindows)
            return false;
        windows = LayOutLivePage(CUiContext::Current(), container, layout);
        PumpFor(100);
        for (int i = 0; i < kLiveWindows; ++i) {
            if (!windows[size_t(i)]->StartPreview(streams[size_t(i)]))
                return false;
        }
        CModuleContext& module = CModuleContext::Current();
        module.Get<CExceptionMgr>()->Start();
        StartLoginThreads(module, loginThreads);
        return AllShowNewFrames();
    }

    bool AllShowNewFrames()
    {
        std::vector<uint32_t> before;
        for (CPreviewPlayWnd* wnd : windows)
            before.push_back(RNDR_GetSpecialData(wnd->GetPreviewStream()->GetPlayPort()));
        return PumpUntil(
            [&] {
                for (size_t i = 0; i < windows.size(); ++i) {
                    const uint32_t now =
                        RNDR_GetSpecialData(windows[i]->GetPreviewStream()->GetPlayPort());
                    if (now == RNDR_NO_TIME || now == before[i])
                        return false;
                }
                return true;
            },
            60000);
    }

    // One link loss and the way back; false when the DVR or a window did not come back.
    bool Cycle()
    {
        QProcess drop;
        drop.start(QStringLiteral(VANTIC_DEVSIM_PROGRAM),
                   {QStringLiteral("drop"), QStringLiteral("--device"), QStringLiteral("DVR-16"),
                    QStringLiteral("--state"), site.StateFolder()});
        if (!drop.waitForFinished(30000) || drop.exitCode() != 0)
            return false;
        if (!PumpUntil([&] { return !hDevice->IsLogin(); }, 30000))
            return false;
        return PumpUntil([&] { return hDevice->IsLogin(); }, 60000) && AllShowNewFrames();
    }

    void Stop()
    {
        StopLoginThreads(loginThreads);
        CModuleContext::Current().Get<CExceptionMgr>()->Stop();
        for (CPreviewPlayWnd* wnd : windows)
            wnd->StopPreview();
        PumpFor(200);
        streams.clear();
        hDevice = CHandle<CDevice>();
        CSingleton<CGroupMgr>::GetInstance()->Unload();
        CSingleton<CDeviceMgr>::GetInstance()->Unload();
        site.Stop();
        DLK_Cleanup();
    }
};

} // namespace

int main(int argc, char** argv)
{
    // As the client's own start does, before any thread.
    ConfigureProcessHeap();
    QApplication application(argc, argv);
    CReconnectSite page;
    if (!page.Start()) {
        std::fprintf(stderr, "bench_live_reconnect: the live page did not start\n");
        return 1;
    }
    std::vector<double> resident;
    std::vector<double> heap;
    bool ok = true;
    QElapsedTimer sinceLoss;
    sinceLoss.start();
    for (int cycle = 0; cycle <= kCycles && ok; ++cycle) {
        // Before each loss: the connections of the last one are built again and settled.
        PumpFor(std::max<int>(0, kGapMs - int(sinceLoss.elapsed())));
        resident.push_back(ResidentMb());
        heap.push_back(HeapInUseMb());
        std::printf("cycle %d: resident %.1f MB, heap in use %.1f MB, load %.2f\n", cycle,
                    resident.back(), heap.back(), LoadAverage());
        std::fflush(stdout);
        sinceLoss.restart();
        if (cycle < kCycles && !page.Cycle()) {
            std::fprintf(stderr, "bench_live_reconnect: cycle %d did not come back\n", cycle);
            ok = false;
        }
    }
    page.Stop();
    if (!ok)
        return 1;
    const int half = kCycles / 2;
    const double secondHalf = (resident[kCycles] - resident[half]) / (kCycles - half);
    Result("live view, 16 windows: resident growth per reconnection, second half of 24",
           secondHalf, "MB", "<= 0.1", secondHalf <= kTargetSecondHalfMbPerCycle);
    Result("  resident growth over 24 reconnections", resident[kCycles] - resident[0], "MB", "-",
           true);
    Result("  live heap growth per reconnection", (heap[kCycles] - heap[0]) / kCycles, "MB",
           "-", true);
    Result("  resident after 24 reconnections", resident[kCycles], "MB", "-", true);
    return 0;
}
