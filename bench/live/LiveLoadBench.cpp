// A live page of sixteen play windows under load, the simulator in a process of its own so
// only the client's work is counted.
//
//   bench_live_load    one run, then "RESULT" lines for bench/run-all
//
// Load: sixteen play windows in the 4x4 split of a 1280x720 page, each previewing a 704x576
// sub-stream of a 16-channel DVR through the play window's own preview start. After 3 s of
// play, for 10 s: the CPU of this whole process (receiving, decoding, scaling, painting, the
// GUI thread) in cores, and per window the frames painted per second. In the same seconds a
// second subscriber of each pooled connection keeps the blocks (from a key frame on, its
// copying counted on the client's side); afterwards `ffmpeg -threads 1 -f null` decodes each
// capture in steady state (a run over it three times less a run over it once, so ffmpeg's
// start-up is not counted) with the loop filter the live decoders leave out for the tiles;
// the reaped children's CPU per frame beside the client's, and as cores at the frame rate the
// client painted.
//
// Drop: with the other fifteen windows playing, window 0 stops, and a drop starts its camera
// again (the play window's preview start, which the page's UiStartStreamPreview calls):
// time until the window first shows a frame (as its render target reports it); median and
// worst of 10 drops (each on a new connection: the pool closes a camera's connection with its
// last user).
#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/PreviewEx/Private/RealStream/RealStreamImpl.h"
#include "module/PreviewEx/Private/RealStream/RealStreamPool.h"
#include "module/PreviewEx/Private/RealStream/RealStreamWrapper.h"
#include "support/appdir/TempAppDir.h"

#include "../support/BenchSupport.h"
#include "../support/LiveYardsticks.h"
#include "LivePageWindows.h"

#include <devlink/Devlink.h>
#include <framedeck/Framedeck.h>
#include <framedeck/FramedeckProbe.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>


using namespace Vantic;
using namespace VanticBench;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWindows = kLiveWindows;
constexpr int kWarmSeconds = 3;
constexpr int kMeasureSeconds = 10;
constexpr int kFramesPerSecond = 25;
constexpr int kDrops = 10;
constexpr double kTargetCores = 1.5;
constexpr double kTargetFirstFrameMs = 1000.0;

const char* const kSiteJson = R"({
    "frameRate": 25, "loopSeconds": 4,
    "devices": [
        {"name": "DVR-16", "role": "dvr", "serial": "BENCHLIVE016",
         "users": [{"name": "admin", "password": "bench123"}],
         "analogChannels": 16, "mainSize": [1920, 1080], "subSize": [704, 576]}
    ]
})";

// Frames one window's video has shown, and when it first showed one after a drop.
struct PaintCount
{
    std::atomic<std::uint64_t> paints{0};
    std::atomic<bool> shown{false};
    Clock::time_point firstShown;
};

// The windows' counts by play port, told by the render target's probe: a draw hook would
// count as well but moves every frame onto the GUI thread, which the operator's windows,
// having none, do not.
std::array<std::atomic<PaintCount*>, RNDR_MAX_PORTS> g_countByPort{};

void OnShown(int port, void*)
{
    if (port < 0 || port >= RNDR_MAX_PORTS)
        return;
    PaintCount* count = g_countByPort[static_cast<std::size_t>(port)].load();
    if (count == nullptr)
        return;
    ++count->paints;
    if (!count->shown) {
        count->firstShown = Clock::now();
        count->shown = true;
    }
}

// A second subscriber of a window's pooled connection: keeps the TS blocks from a key
// frame's PAT on while capturing.
class CCaptureTap : public CRealStreamImpl
{
public:
    void InputData(const uint8_t* pData, uint32_t lengthBytes, uint32_t type) override
    {
        if (type == DLK_SYSHEAD)
            return;
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_bCapturing)
            return;
        if (!m_bSawKeyFrame && lengthBytes >= 4 && pData[0] == 0x47 && (pData[1] & 0x1F) == 0
            && pData[2] == 0)
            m_bSawKeyFrame = true;
        if (m_bSawKeyFrame)
            m_bytes.insert(m_bytes.end(), pData, pData + lengthBytes);
    }
    void SetCapturing(bool capturing)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bCapturing = capturing;
    }
    std::vector<std::uint8_t> Bytes()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_bytes;
    }

private:
    std::mutex m_lock;
    bool m_bCapturing = false;
    bool m_bSawKeyFrame = false;
    std::vector<std::uint8_t> m_bytes;
};

struct CLivePage
{
    CBenchSite site{VANTIC_DEVSIM_PROGRAM, kSiteJson, QStringLiteral("vantic-bench-live-load")};
    std::unique_ptr<VanticTest::CTempAppDir> appDir;
    QWidget container;
    std::vector<CPreviewPlayWnd*> windows;
    std::vector<CHandle<CStream>> streams;
    std::vector<std::unique_ptr<PaintCount>> counts;
    CPlayWndLayout layout;
    int userId = -1;

    bool Start()
    {
        appDir = std::make_unique<VanticTest::CTempAppDir>();
        if (!appDir->IsValid() || !DLK_Init() || !site.Start()) {
            std::fprintf(stderr, "bench_live_load: the simulator did not start\n");
            return false;
        }
        site.KeepClientOffSimulatorCpu();
        CUserMgr* users = CUserMgr::GetInstance();
        users->Load();
        if (users->RegisterSuperUser("bench", "bench-pw") == nullptr
            || !users->Login("bench", "bench-pw")) {
            std::fprintf(stderr, "bench_live_load: no client user\n");
            return false;
        }
        CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->AddByAddress(
            "DVR-16", "127.0.0.1", site.Port(QStringLiteral("DVR-16")), "admin", "bench123", "");
        if (hDevice.Empty() || !hDevice->Login()) {
            std::fprintf(stderr, "bench_live_load: the DVR cannot log in\n");
            return false;
        }
        userId = hDevice->GetUserID();
        std::vector<CHandle<CChannel>> channels;
        hDevice->GetChannels(channels);
        CHandle<CGroup> hGroup = CSingleton<CGroupMgr>::GetInstance()->AddGroup("Bench");
        if (hGroup.Empty())
            return false;
        for (const CHandle<CChannel>& hChannel : channels) {
            if (hChannel->GetChannelInfo()->ChannelType == CHANNEL_TYPE_ZERO)
                continue;
            CHandle<CStream> hStream = hGroup->AddStream(hChannel, -1);
            if (hStream.Empty())
                return false;
            hStream->SetStreamType(STREAM_TYPE_SUB);
            streams.push_back(hStream);
        }
        if (static_cast<int>(streams.size()) < kWindows) {
            std::fprintf(stderr, "bench_live_load: %zu cameras\n", streams.size());
            return false;
        }
        framedeck::SetShownProbe(OnShown, nullptr);
        windows = LayOutLivePage(CUiContext::Current(), container, layout);
        for (int i = 0; i < kWindows; ++i)
            counts.push_back(std::make_unique<PaintCount>());
        PumpFor(100);
        for (int i = 0; i < kWindows; ++i) {
            if (!Drop(i))
                return false;
        }
        return true;
    }

    // What a drop of camera i on window i starts; the window's paints are counted anew.
    bool Drop(int i)
    {
        CPreviewPlayWnd* wnd = windows[static_cast<size_t>(i)];
        PaintCount* count = counts[static_cast<size_t>(i)].get();
        count->shown = false;
        for (std::atomic<PaintCount*>& entry : g_countByPort) {
            PaintCount* expected = count;
            entry.compare_exchange_strong(expected, nullptr);
        }
        if (!wnd->StartPreview(streams[static_cast<size_t>(i)]))
            return false;
        const int port = wnd->GetPreviewStream()->GetPlayPort();
        if (port < 0 || port >= RNDR_MAX_PORTS)
            return false;
        g_countByPort[static_cast<std::size_t>(port)] = count;
        return true;
    }

    bool WaitShown(int i, int limitMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (!counts[static_cast<size_t>(i)]->shown) {
            if (waited.elapsed() > limitMs)
                return false;
            PumpFor(5);
        }
        return true;
    }

    void Stop()
    {
        for (CPreviewPlayWnd* wnd : windows)
            wnd->StopPreview();
        PumpFor(200);
        streams.clear();
        CSingleton<CGroupMgr>::GetInstance()->Unload();
        CSingleton<CDeviceMgr>::GetInstance()->Unload();
        site.Stop();
        DLK_Cleanup();
        framedeck::SetShownProbe(nullptr, nullptr);
    }
};

bool MeasureLoad(CLivePage& page)
{
    for (int i = 0; i < kWindows; ++i) {
        if (!page.WaitShown(i, 60000)) {
            std::fprintf(stderr, "bench_live_load: window %d shows no video\n", i);
            return false;
        }
    }
    PumpFor(kWarmSeconds * 1000);

    std::vector<std::unique_ptr<CCaptureTap>> taps;
    std::vector<std::unique_ptr<CRealStreamWrapper>> wrappers;
    for (int i = 0; i < kWindows; ++i) {
        taps.push_back(std::make_unique<CCaptureTap>());
        wrappers.push_back(std::make_unique<CRealStreamWrapper>());
        tagRealStreamParam param;
        // The preview's own parameters, so the pool hands out the same connection.
        param.iUserID = page.userId;
        param.strDeviceAddress = "127.0.0.1";
        param.iDevicePort = page.site.Port(QStringLiteral("DVR-16"));
        param.iChannel = page.streams[static_cast<size_t>(i)]->GetChannel()->GetChannelInfo()->ChannelNo;
        param.iStreamType = STREAM_TYPE_SUB;
        bool bAdded = false;
        wrappers.back()->Start(bAdded, taps.back().get(), param);
    }
    // A tap on a connection of its own would make the client receive twice.
    const int connections = CRealStreamPool::GetInstance()->GetStreamCount();
    if (connections != kWindows) {
        std::fprintf(stderr, "bench_live_load: %d connections for %d windows\n", connections,
                     kWindows);
        return false;
    }
    PumpFor(200);

    std::vector<std::uint64_t> paints0;
    for (const auto& count : page.counts)
        paints0.push_back(count->paints);
    const double load = LoadAverage();
    for (auto& tap : taps)
        tap->SetCapturing(true);
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = ProcessCpuSeconds();
    PumpFor(kMeasureSeconds * 1000);
    const double cpu1 = ProcessCpuSeconds();
    const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    for (auto& tap : taps)
        tap->SetCapturing(false);
    std::vector<double> rates;
    for (int i = 0; i < kWindows; ++i)
        rates.push_back(static_cast<double>(page.counts[static_cast<size_t>(i)]->paints
                                            - paints0[static_cast<size_t>(i)])
                        / seconds);
    for (int i = 0; i < kWindows; ++i)
        wrappers[static_cast<size_t>(i)]->Stop(taps[static_cast<size_t>(i)].get());

    // ffmpeg on the same frames, one stream after the other on each of the processors the
    // live decoders may run on in turn, with the loop filter they leave out for the tiles.
    const QWidget* videoFrame = QWidget::find(page.windows.front()->GetVideoWndId());
    const QSize tile = videoFrame != nullptr ? videoFrame->size() : QSize();
    std::vector<CaptureFile> files;
    std::size_t capturedFrames = 0;
    for (std::size_t i = 0; i < taps.size(); ++i) {
        const std::vector<std::uint8_t> bytes = taps[i]->Bytes();
        CaptureFile file;
        file.path = QDir(page.site.StateFolder()).filePath(QStringLiteral("capture-live-%1.ts").arg(i));
        file.frames = WriteTransportStream(bytes, file.path);
        file.skip = framedeck::LiveLoopFilterSkip(704, 576, tile.width(), tile.height(),
                                                  GroupFrames(CapturedUnits(bytes)));
        files.push_back(file);
        if (file.frames == 0) {
            std::fprintf(stderr, "bench_live_load: no capture\n");
            return false;
        }
        capturedFrames += file.frames;
    }
    const double ffmpegMsPerFrame = FfmpegSteadyMsPerFrame(files, ClientCpus());
    for (const CaptureFile& file : files)
        QFile::remove(file.path);
    if (ffmpegMsPerFrame <= 0)
        return false;
    const double ffmpegCpu = ffmpegMsPerFrame * static_cast<double>(capturedFrames) / 1000.0;

    const double cores = (cpu1 - cpu0) / seconds;
    const double minRate = *std::min_element(rates.begin(), rates.end());
    double paintedFrames = 0;
    for (double rate : rates)
        paintedFrames += rate * seconds;
    if (capturedFrames == 0 || paintedFrames <= 0)
        return false;
    // The captures start at a key frame, so they hold somewhat fewer frames than were
    // painted: the two sides compare per frame, and ffmpeg's cores are for as many frames
    // per second as the client painted.
    const double clientMsPerFrame = (cpu1 - cpu0) * 1000.0 / paintedFrames;
    const double ffmpegCores = ffmpegMsPerFrame / 1000.0 * paintedFrames / seconds;
    std::printf("16 x 704x576 sub-streams: client %.3f cores over %.1f s (whole process, painting "
                "included), %.0f frames painted, per window %.1f to %.1f per second; ffmpeg "
                "-threads 1 on the %zu frames captured in those seconds: %.2f CPU s; per frame "
                "client %.2f ms, ffmpeg %.2f ms; ffmpeg at the client's frame rate %.3f cores; "
                "load %.1f\n",
                cores, seconds, paintedFrames, minRate,
                *std::max_element(rates.begin(), rates.end()), capturedFrames, ffmpegCpu,
                clientMsPerFrame, ffmpegMsPerFrame, ffmpegCores, load);
    Result("live_16x704x576_client_cores", cores, "cores", "<= 1.5", cores <= kTargetCores);
    Result("live_16x704x576_min_fps", minRate, "fps", ">= 24",
           minRate >= kFramesPerSecond * 0.96);
    Result("live_16x704x576_ffmpeg_cores_same_rate", ffmpegCores, "cores", "-", true);
    Result("live_16x704x576_cpu_per_frame_ratio_to_ffmpeg", clientMsPerFrame / ffmpegMsPerFrame,
           "x", "-", true);
    return true;
}

bool MeasureDrops(CLivePage& page)
{
    std::vector<double> times;
    for (int drop = 0; drop < kDrops; ++drop) {
        page.windows[0]->StopPreview();
        PumpFor(500); // the camera's connection closes
        const Clock::time_point start = Clock::now();
        if (!page.Drop(0) || !page.WaitShown(0, 30000)) {
            std::fprintf(stderr, "bench_live_load: drop %d shows no video\n", drop);
            return false;
        }
        times.push_back(
            std::chrono::duration<double, std::milli>(page.counts[0]->firstShown - start).count());
    }
    std::sort(times.begin(), times.end());
    const double median = (times[kDrops / 2 - 1] + times[kDrops / 2]) / 2.0;
    const double worst = times.back();
    std::printf("first frame after a drop, %d drops beside 15 playing windows: median %.1f ms, "
                "worst %.1f ms; load %.1f\n",
                kDrops, median, worst, LoadAverage());
    Result("live_drop_first_frame_median_ms", median, "ms", "<= 1000",
           median <= kTargetFirstFrameMs);
    Result("live_drop_first_frame_worst_ms", worst, "ms", "<= 1000", worst <= kTargetFirstFrameMs);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    VanticBench::SetAppEnvironment(VANTIC_SOURCE_DIR_DEFAULT, VANTIC_APP_DIR_DEFAULT);
    QApplication app(argc, argv);
    int result = 1;
    {
        CLivePage page;
        if (page.Start() && MeasureLoad(page) && MeasureDrops(page))
            result = 0;
        page.Stop();
    }
    return result;
}
