// The live page as the operator uses it, on a real X server when run-all gives one: the
// page (camera tree, split screen of play windows, tool bar) in a 1920x1080 window, the
// simulator in a process of its own on a processor of its own (which the client leaves to it),
// every camera with its own picture.
//
//   bench_live_page    one run, then "RESULT" lines for bench/run-all
//
// Sixteen tiles: the sixteen 704x576 sub-streams of a DVR in the 4x4 split. 6 s of each camera's
// frames are kept first (by a second subscriber of each pooled connection; the cameras' loops run
// round in 4 s). The yardstick is `ffmpeg -threads 1` decoding them in steady state, one capture
// after the other, as a process of its own on each of the processors the page's decoders may run
// on in turn (one can run a tenth slower than another for minutes on a shared virtual machine),
// with the loop filter the live decoders leave out for the tile on the cameras' groups of
// pictures; it runs with the page stopped, before the page's first window, between its windows and
// after the last (ffmpeg's own figure moves by a tenth or more between passes seconds apart on a
// shared machine): each window counts against the mean of the two passes beside it, and the median
// of the three windows' ratios is the figure. A window, after 3 s of play, lasts 10 s: the CPU of
// the whole process (receiving, decoding, scaling, painting, the GUI thread) per frame painted.
// Beside it, labelled paced, sixteen libavcodec decoders fed the captures at the frame rate,
// alone.
//
// The operator's clicks: a window selected, the split changed to 1, 4, 9 and 16 windows,
// full screen and back, each held 2 s once it has settled for half a second: the paints a
// second of every shown play window (its own paints, and the frames of its video shown) and the
// CPU per frame painted.
//
// One full-screen 1080p stream: a 1080p camera alone on the page, full screen; CPU of the
// whole process per frame painted over three windows of 10 s against ffmpeg on its frames in
// the same way, the live decoding thread, ffmpeg and the paced decoder on one processor.
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/Tree/EventModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Shell/DragFrameMgr.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/PreviewEx/Private/RealStream/RealStreamImpl.h"
#include "module/PreviewEx/Private/RealStream/RealStreamWrapper.h"
#include "streamformat/StreamParser.h"
#include "support/appdir/TestContext.h"

#include "../support/BenchSupport.h"
#include "../support/LiveYardsticks.h"
#include "LivePageWindows.h"

#include <devlink/Devlink.h>
#include <framedeck/Framedeck.h>
#include <framedeck/FramedeckProbe.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <pthread.h>

using namespace Vantic;
using namespace VanticBench;

namespace {

constexpr int kWindows = 16;
constexpr int kPageWindow = 0;
constexpr int kFramesPerSecond = 25;
constexpr int kWarmSeconds = 3;
constexpr int kMeasureSeconds = 10;
constexpr int kCaptureSeconds = 6;
constexpr int kAlternations = 3; // the page's windows between ffmpeg's passes
constexpr int kHoldMs = 2000;
constexpr int kSettleMs = 500;
constexpr double kTargetSixteen = 1.5;
constexpr double kTargetFullScreen = 1.3;
constexpr double kTargetPaintsPerSecond = kFramesPerSecond + 5;

const char* const kSiteJson = R"({
    "frameRate": 25, "loopSeconds": 4,
    "devices": [
        {"name": "DVR-16", "role": "dvr", "serial": "BENCHPAGE016",
         "users": [{"name": "admin", "password": "bench123"}],
         "analogChannels": 16, "mainSize": [1920, 1080], "subSize": [704, 576]},
        {"name": "IPC-HD", "role": "ipc", "serial": "BENCHPAGEHD1",
         "users": [{"name": "admin", "password": "bench123"}],
         "analogChannels": ["Full HD"], "mainSize": [1920, 1080], "subSize": [352, 288]}
    ]
})";

// Paints of one play window's own (border, bars); GUI thread only.
struct WindowPaints
{
    std::uint64_t own = 0;
};

// Video frames shown, by play port, as the render target reports them. A draw hook would
// count them too, but it moves every frame onto the GUI thread, which a live window without
// one (the operator's) never does.
std::array<std::atomic<std::uint64_t>, RNDR_MAX_PORTS> g_shownByPort{};

void OnVideoShown(int port, void*)
{
    if (port >= 0 && port < RNDR_MAX_PORTS)
        ++g_shownByPort[static_cast<std::size_t>(port)];
}

// The window's play port and the frames it has shown so far; port -1 when it plays nothing.
std::pair<int, std::uint64_t> VideoShown(CPreviewPlayWnd* pWnd)
{
    if (!pWnd->IsPreviewing() || pWnd->GetPreviewStream() == nullptr)
        return {-1, 0};
    const int port = pWnd->GetPreviewStream()->GetPlayPort();
    if (port < 0 || port >= RNDR_MAX_PORTS)
        return {-1, 0};
    return {port, g_shownByPort[static_cast<std::size_t>(port)].load()};
}

class CPaintCounter : public QObject
{
public:
    explicit CPaintCounter(WindowPaints* paints) : m_pPaints(paints) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_pPaints->own;
        return QObject::eventFilter(watched, event);
    }

private:
    WindowPaints* m_pPaints;
};

// A second subscriber of a pooled connection: keeps the blocks from a key frame on.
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
    CBenchSite site{VANTIC_DEVSIM_PROGRAM, kSiteJson, QStringLiteral("vantic-bench-live-page")};
    std::unique_ptr<VanticTest::CTestContext> context;
    std::unique_ptr<QTemporaryDir> media;
    CMainViewMulit* page = nullptr;
    std::unique_ptr<QWidget> host;
    CHandle<CGroup> hGroup;
    CHandle<CStream> hFullHd;
    std::vector<CHandle<CStream>> streams;
    std::map<CPreviewPlayWnd*, std::unique_ptr<WindowPaints>> paints;
    std::vector<std::unique_ptr<CPaintCounter>> counters;
    int dvrUser = -1;
    int hdUser = -1;

    bool Start()
    {
        context = std::make_unique<VanticTest::CTestContext>();
        media = std::make_unique<QTemporaryDir>();
        if (!context->IsValid() || !DLK_Init() || !site.Start()) {
            std::fprintf(stderr, "bench_live_page: the simulator did not start\n");
            return false;
        }
        site.KeepClientOffSimulatorCpu();
        framedeck::SetShownProbe(OnVideoShown, nullptr);
        CSystemParamMgr::GetInstance()->Init();
        CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
        pParam->SetCaptureFile(media->filePath(QStringLiteral("capture")).toStdString());
        pParam->SetVideoFile(media->filePath(QStringLiteral("video")).toStdString());
        CUiContext::Current().Get<CBusinessInterfaceMgr>();
        CModelMgr* pModels = CModelMgr::GetInstance();
        if (pModels->GetModel(MODEL_EVENT) == nullptr)
            pModels->AddModel(MODEL_EVENT, new CEventModel(CUiContext::Current()));
        CUserMgr* users = CUserMgr::GetInstance();
        users->Load();
        if (users->RegisterSuperUser("bench", "bench-pw") == nullptr
            || !users->Login("bench", "bench-pw")) {
            std::fprintf(stderr, "bench_live_page: no client user\n");
            return false;
        }
        CDeviceMgr* devices = CSingleton<CDeviceMgr>::GetInstance();
        CHandle<CDevice> hDvr = devices->AddByAddress(
            "DVR-16", "127.0.0.1", site.Port(QStringLiteral("DVR-16")), "admin", "bench123", "");
        CHandle<CDevice> hHd = devices->AddByAddress(
            "IPC-HD", "127.0.0.1", site.Port(QStringLiteral("IPC-HD")), "admin", "bench123", "");
        if (hDvr.Empty() || !hDvr->Login() || hHd.Empty() || !hHd->Login()) {
            std::fprintf(stderr, "bench_live_page: the devices cannot log in\n");
            return false;
        }
        dvrUser = hDvr->GetUserID();
        hdUser = hHd->GetUserID();
        hGroup = CSingleton<CGroupMgr>::GetInstance()->AddGroup("Sixteen");
        CHandle<CGroup> hHdGroup = CSingleton<CGroupMgr>::GetInstance()->AddGroup("Full HD");
        if (hGroup.Empty() || hHdGroup.Empty())
            return false;
        std::vector<CHandle<CChannel>> channels;
        hDvr->GetChannels(channels);
        for (const CHandle<CChannel>& hChannel : channels) {
            if (hChannel->GetChannelInfo()->ChannelType == CHANNEL_TYPE_ZERO)
                continue;
            CHandle<CStream> hStream = hGroup->AddStream(hChannel, -1);
            if (hStream.Empty())
                return false;
            hStream->SetStreamType(STREAM_TYPE_SUB);
            streams.push_back(hStream);
        }
        hHd->GetChannels(channels);
        hFullHd = hHdGroup->AddStream(channels.back(), -1);
        if (static_cast<int>(streams.size()) != kWindows || hFullHd.Empty())
            return false;
        hFullHd->SetStreamType(STREAM_TYPE_MAIN);

        page = CMainViewContainer::GetInstance()->OpenMainView(2);
        if (page == nullptr)
            return false;
        // A page window of the page registry, as the main window holds the page: full
        // screen hides it and shows the play area alone.
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        // The registry of the context the live view built the page in.
        CDragFrameMgr* pFrames = CUiContext::Current().Get<CDragFrameMgr>();
        pFrames->RegisterFrame(kPageWindow, host.get(), host.get());
        pFrames->InsertType(kPageWindow, 0, page->GetPageType());
        host->setGeometry(0, 0, 1920, 1080);
        host->show();
        for (CPreviewPlayWnd* pWnd : page->GetPlayWndList()) {
            auto count = std::make_unique<WindowPaints>();
            counters.push_back(std::make_unique<CPaintCounter>(count.get()));
            pWnd->installEventFilter(counters.back().get());
            paints[pWnd] = std::move(count);
        }
        PumpFor(300);
        return PlayGroup();
    }

    // The sixteen cameras in the sixteen windows, until each shows video.
    bool PlayGroup()
    {
        if (!page->RequestGroupPreview(hGroup, true)) {
            std::fprintf(stderr, "bench_live_page: the group does not play\n");
            return false;
        }
        return WaitShowing(kWindows, 120000);
    }

    std::vector<CPreviewPlayWnd*> Shown() const
    {
        QList<CPreviewPlayWnd*> windows;
        page->GetPlayWnds(0, page->ShownWindowCount(), windows);
        return std::vector<CPreviewPlayWnd*>(windows.begin(), windows.end());
    }

    // Until the first count windows preview and paint video.
    bool WaitShowing(int count, int limitMs)
    {
        QList<CPreviewPlayWnd*> windows;
        page->GetPlayWnds(0, count, windows);
        const bool shown = PumpUntil(
            [&] {
                for (CPreviewPlayWnd* pWnd : windows) {
                    if (!pWnd->IsPreviewing()
                        || RNDR_GetSpecialData(pWnd->GetPreviewStream()->GetPlayPort())
                               == RNDR_NO_TIME)
                        return false;
                }
                return true;
            },
            limitMs);
        return shown;
    }

    void Stop()
    {
        if (page != nullptr) {
            page->StopAllPreview();
            PumpFor(300);
            page->setParent(nullptr);
            CUiContext::Current().Get<CDragFrameMgr>()->UnregisterFrame(kPageWindow);
            CMainViewContainer::GetInstance()->CloseMainView(page->GetPageType());
            page = nullptr;
        }
        host.reset();
        streams.clear();
        hFullHd = CHandle<CStream>();
        hGroup = CHandle<CGroup>();
        CModelMgr::GetInstance()->DeleteAllModels();
        CSystemParamMgr::GetInstance()->Fini();
        context.reset();
        site.Stop();
        DLK_Cleanup();
        framedeck::SetShownProbe(nullptr, nullptr);
    }
};

// Paints a second of each window and CPU over a stretch of time.
struct Stretch
{
    double seconds = 0.0;
    double cpuSeconds = 0.0; // the client's: the paced decoders' threads are not counted
    double bareCpuSeconds = 0.0; // the paced decoders'
    double bareFrames = 0.0;
    double videoFrames = 0.0;
    double maxOwnPerSecond = 0.0;
    double maxVideoPerSecond = 0.0;
    QMap<QString, double> threads; // CPU seconds by thread name
};

Stretch Measure(CLivePage& page, int milliseconds,
                const std::vector<std::unique_ptr<CPacedDecoder>>& bare = {})
{
    std::map<CPreviewPlayWnd*, std::uint64_t> ownBefore;
    std::map<CPreviewPlayWnd*, std::pair<int, std::uint64_t>> videoBefore;
    for (auto& entry : page.paints) {
        ownBefore[entry.first] = entry.second->own;
        videoBefore[entry.first] = VideoShown(entry.first);
    }
    const QMap<QString, double> threadsBefore = ThreadCpuSecondsByName();
    QElapsedTimer wall;
    wall.start();
    double bareCpu0 = 0.0;
    long long bareFrames0 = 0;
    for (const auto& decoder : bare) {
        bareCpu0 += decoder->CpuSeconds();
        bareFrames0 += decoder->Frames();
    }
    const double cpu0 = ProcessCpuSeconds();
    const double gui0 = ThreadCpuSeconds(); // this is the GUI thread
    PumpFor(milliseconds);
    Stretch stretch;
    const double gui = ThreadCpuSeconds() - gui0;
    stretch.cpuSeconds = ProcessCpuSeconds() - cpu0;
    for (const auto& decoder : bare) {
        stretch.bareCpuSeconds += decoder->CpuSeconds();
        stretch.bareFrames += static_cast<double>(decoder->Frames());
    }
    stretch.bareCpuSeconds -= bareCpu0;
    stretch.bareFrames -= static_cast<double>(bareFrames0);
    stretch.cpuSeconds -= stretch.bareCpuSeconds;
    stretch.seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const QMap<QString, double> threadsAfter = ThreadCpuSecondsByName();
    for (auto it = threadsAfter.cbegin(); it != threadsAfter.cend(); ++it) {
        if (it.key() != QStringLiteral("paced-decoder"))
            stretch.threads[it.key()] = it.value() - threadsBefore.value(it.key());
    }
    // The GUI thread carries the program's name, as unnamed threads do: told apart.
    const QString program = QStringLiteral("bench_live_page");
    stretch.threads[program] = std::max(0.0, stretch.threads.value(program) - gui);
    stretch.threads[QStringLiteral("GUI thread")] = gui;
    for (auto& entry : page.paints) {
        const double own = static_cast<double>(entry.second->own - ownBefore[entry.first]);
        const std::pair<int, std::uint64_t> shown = VideoShown(entry.first);
        const std::pair<int, std::uint64_t>& shownBefore = videoBefore[entry.first];
        // A port the window took in the stretch counts from its start.
        const double video = static_cast<double>(
            shown.first == shownBefore.first ? shown.second - shownBefore.second : shown.second);
        stretch.videoFrames += video;
        stretch.maxOwnPerSecond = std::max(stretch.maxOwnPerSecond, own / stretch.seconds);
        stretch.maxVideoPerSecond = std::max(stretch.maxVideoPerSecond, video / stretch.seconds);
    }
    return stretch;
}

QString ThreadText(const Stretch& stretch)
{
    QString text;
    for (auto it = stretch.threads.cbegin(); it != stretch.threads.cend(); ++it) {
        if (it.value() > 0.0 && stretch.videoFrames > 0)
            text += QStringLiteral(" %1 %2;").arg(it.key()).arg(
                it.value() * 1000.0 / stretch.videoFrames, 0, 'f', 3);
    }
    return text;
}

// The stretches of several windows as one.
void Add(Stretch* total, const Stretch& part)
{
    total->seconds += part.seconds;
    total->cpuSeconds += part.cpuSeconds;
    total->videoFrames += part.videoFrames;
    total->maxOwnPerSecond = std::max(total->maxOwnPerSecond, part.maxOwnPerSecond);
    total->maxVideoPerSecond = std::max(total->maxVideoPerSecond, part.maxVideoPerSecond);
    for (auto it = part.threads.cbegin(); it != part.threads.cend(); ++it)
        total->threads[it.key()] += it.value();
}

// Taps on the pooled connections of the shown windows' cameras, capturing while they live.
struct Captures
{
    std::vector<std::unique_ptr<CCaptureTap>> taps;
    std::vector<std::unique_ptr<CRealStreamWrapper>> wrappers;

    void Add(int userId, std::uint16_t port, const CHandle<CStream>& hStream, int streamType)
    {
        taps.push_back(std::make_unique<CCaptureTap>());
        wrappers.push_back(std::make_unique<CRealStreamWrapper>());
        tagRealStreamParam param;
        // The preview's own parameters, so the pool hands out the same connection.
        param.iUserID = userId;
        param.strDeviceAddress = "127.0.0.1";
        param.iDevicePort = port;
        param.iChannel = hStream->GetChannel()->GetChannelInfo()->ChannelNo;
        param.iStreamType = streamType;
        bool bAdded = false;
        wrappers.back()->Start(bAdded, taps.back().get(), param);
    }
    void SetCapturing(bool capturing)
    {
        for (auto& tap : taps)
            tap->SetCapturing(capturing);
    }
    void Stop()
    {
        for (std::size_t i = 0; i < taps.size(); ++i)
            wrappers[i]->Stop(taps[i].get());
    }
};

// The captures written for ffmpeg, with the loop filter the live decoders leave out for the
// tile on each camera's groups of pictures; the captures' units in *units.
std::vector<CaptureFile> WriteCaptures(CLivePage& page, Captures& captures, const QString& name,
                                       const QSize& picture, const QSize& tile,
                                       std::vector<std::vector<streamformat::AccessUnit>>* units)
{
    std::vector<CaptureFile> files;
    for (std::size_t i = 0; i < captures.taps.size(); ++i) {
        const std::vector<std::uint8_t> bytes = captures.taps[i]->Bytes();
        CaptureFile file;
        file.path = QDir(page.site.StateFolder()).filePath(QStringLiteral("%1-%2.ts").arg(name).arg(i));
        file.frames = WriteTransportStream(bytes, file.path);
        units->push_back(CapturedUnits(bytes));
        file.skip = framedeck::LiveLoopFilterSkip(picture.width(), picture.height(), tile.width(),
                                                  tile.height(), GroupFrames(units->back()));
        if (file.frames == 0)
            return {};
        files.push_back(file);
    }
    return files;
}

void RemoveCaptures(const std::vector<CaptureFile>& files)
{
    for (const CaptureFile& file : files)
        QFile::remove(file.path);
}

// The paced decoders alone (the page stopped) for kCaptureSeconds after a second: their CPU
// and frames in *stretch.
void MeasurePaced(const std::vector<std::vector<streamformat::AccessUnit>>& units,
                  const std::vector<CaptureFile>& files, int cpu, Stretch* stretch)
{
    std::vector<std::unique_ptr<CPacedDecoder>> paced;
    for (std::size_t i = 0; i < units.size(); ++i)
        paced.push_back(std::make_unique<CPacedDecoder>(units[i], files[i].skip,
                                                        kFramesPerSecond, cpu));
    PumpFor(1000);
    double cpu0 = 0.0;
    long long frames0 = 0;
    for (const auto& decoder : paced) {
        cpu0 += decoder->CpuSeconds();
        frames0 += decoder->Frames();
    }
    PumpFor(kCaptureSeconds * 1000);
    stretch->bareCpuSeconds = -cpu0;
    stretch->bareFrames = static_cast<double>(-frames0);
    for (const auto& decoder : paced) {
        stretch->bareCpuSeconds += decoder->CpuSeconds();
        stretch->bareFrames += static_cast<double>(decoder->Frames());
    }
}

bool MeasureSixteen(CLivePage& page)
{
    // The frames for ffmpeg first (keeping them is not the client's work): 6 s of each
    // camera, whose loop runs round in 4 s.
    Captures captures;
    for (const CHandle<CStream>& hStream : page.streams)
        captures.Add(page.dvrUser, page.site.Port(QStringLiteral("DVR-16")), hStream,
                     STREAM_TYPE_SUB);
    PumpFor(200);
    captures.SetCapturing(true);
    PumpFor(kCaptureSeconds * 1000);
    captures.SetCapturing(false);
    captures.Stop();
    const QWidget* videoFrame = QWidget::find(page.Shown().front()->GetVideoWndId());
    const QSize tile = videoFrame != nullptr ? videoFrame->size() : QSize();
    std::vector<std::vector<streamformat::AccessUnit>> units;
    const std::vector<CaptureFile> files
        = WriteCaptures(page, captures, QStringLiteral("sixteen"), QSize(704, 576), tile, &units);
    if (files.size() != static_cast<std::size_t>(kWindows))
        return false;
    // ffmpeg with the page stopped, between the page's own windows, a capture on each of the
    // processors the page's decoders run on in turn.
    const std::vector<int> cpus = ClientCpus();
    page.page->StopAllPreview();
    PumpFor(500);
    double load = 0.0;
    Stretch stretch;
    Alternation alternation;
    auto window = [&](int) -> double {
        if (!page.PlayGroup())
            return -1.0;
        PumpFor(kWarmSeconds * 1000);
        load = std::max(load, LoadAverage());
        const Stretch part = Measure(page, kMeasureSeconds * 1000);
        page.page->StopAllPreview();
        PumpFor(500);
        Add(&stretch, part);
        return part.videoFrames > 0 ? part.cpuSeconds * 1000.0 / part.videoFrames : -1.0;
    };
    const bool alternated = Alternate(files, cpus, kAlternations, window, &alternation);
    Stretch paced;
    if (alternated)
        MeasurePaced(units, files, -1, &paced); // spread as the page's decoders are
    RemoveCaptures(files);
    // The clicks that follow need the page playing again.
    if (!alternated || paced.bareFrames <= 0 || !page.PlayGroup())
        return false;
    const double clientMs = alternation.LiveMs();
    const double ffmpegMs = alternation.FfmpegMs();
    const double pacedMs = paced.bareCpuSeconds * 1000.0 / paced.bareFrames;
    const double ratio = alternation.Ratio();
    std::printf("16 x 704x576 in the 4x4 split of a 1920x1080 page (tiles %dx%d, %s): client "
                "%.3f cores, %.0f frames painted in %.1f s, %.2f ms CPU per frame (whole "
                "process, median window of %s); ffmpeg -threads 1 in steady state on the same "
                "frames (loop filter skipped: %s) on processors %d-%d in turn: %.2f ms per "
                "frame (median pass of %s); ratio %.2f (median of %s); the paced decoders "
                "alone: %.2f ms per frame; load %.1f\n  by thread, ms per frame:%s\n",
                tile.width(), tile.height(), OnRealDisplay() ? "X" : "offscreen",
                stretch.cpuSeconds / stretch.seconds, stretch.videoFrames, stretch.seconds,
                clientMs, qPrintable(Alternation::Text(alternation.liveMs)),
                LoopFilterSkipName(files.front().skip), cpus.empty() ? -1 : cpus.front(),
                cpus.empty() ? -1 : cpus.back(), ffmpegMs,
                qPrintable(Alternation::Text(alternation.ffmpegMs)), ratio,
                qPrintable(Alternation::Text(alternation.Ratios())), pacedMs, load,
                qPrintable(ThreadText(stretch)));
    Result("live page 16 x 704x576, 16-split of 1920x1080: client / ffmpeg -threads 1 steady "
           "state, CPU per frame",
           ratio, "x", "<= 1.5", ratio <= kTargetSixteen);
    Result("  client, whole process", clientMs, "ms/frame", "-", true);
    Result("  ffmpeg -threads 1 steady state", ffmpegMs, "ms/frame", "-", true);
    Result("  paced: client / 16 libavcodec decoders fed at 25 fps alone", clientMs / pacedMs,
           "x", "-", true);
    Result("  frames painted a second, each window", stretch.videoFrames / 16.0 / stretch.seconds,
           "fps", "-", true);
    return true;
}

bool MeasureClicks(CLivePage& page)
{
    struct Step
    {
        const char* what;
        std::function<void()> act;
    };
    auto splitNamed = [](const char* name) {
        for (int type = 1; type <= CPlayWndLayout::MaxSplitType; ++type) {
            if (CPlayWndLayout::GetTemplateName(type) == name)
                return type;
        }
        return 0;
    };
    const Step steps[] = {
        {"a window selected",
         [&] {
             CPreviewPlayWnd* pWnd = page.Shown().at(5);
             QTest::mouseClick(pWnd, Qt::LeftButton, Qt::NoModifier, pWnd->rect().center());
         }},
        {"split 1", [&] { page.page->SetSplitType(splitNamed("1x1-1")); }},
        {"split 4", [&] { page.page->SetSplitType(splitNamed("2x2-4")); }},
        {"split 9", [&] { page.page->SetSplitType(splitNamed("3x3-9")); }},
        {"split 16", [&] { page.page->SetSplitType(splitNamed("4x4-16")); }},
        {"full screen", [&] { page.page->ToggleFullScreen(); }},
        {"back from full screen", [&] { page.page->ExitFullScreen(); }},
        {"another window selected",
         [&] {
             CPreviewPlayWnd* pWnd = page.Shown().at(10);
             QTest::mouseClick(pWnd, Qt::LeftButton, Qt::NoModifier, pWnd->rect().center());
         }},
    };
    double worstOwn = 0.0;
    double worstVideo = 0.0;
    for (const Step& step : steps) {
        step.act();
        PumpFor(kSettleMs);
        const Stretch stretch = Measure(page, kHoldMs);
        // Hidden windows go on decoding their cameras: the CPU is for all sixteen.
        const double cores = stretch.cpuSeconds / stretch.seconds;
        std::printf("after %s (%d windows shown): at most %.1f paints a second of a window, "
                    "%.1f of its video; %.0f video frames painted a second; %.3f cores; "
                    "load %.1f\n",
                    step.what, page.page->ShownWindowCount(), stretch.maxOwnPerSecond,
                    stretch.maxVideoPerSecond, stretch.videoFrames / stretch.seconds, cores,
                    LoadAverage());
        worstOwn = std::max(worstOwn, stretch.maxOwnPerSecond);
        worstVideo = std::max(worstVideo, stretch.maxVideoPerSecond);
        Result((std::string("  cores after ") + step.what).c_str(), cores, "cores", "-", true);
    }
    const double worst = std::max(worstOwn, worstVideo);
    Result("live page after clicks, splits and full screen: most paints a second of a window",
           worst, "paints/s", "<= 30", worst <= kTargetPaintsPerSecond);
    Result("  of which the window's own paints", worstOwn, "paints/s", "-", true);
    return true;
}

bool MeasureFullScreen(CLivePage& page)
{
    auto splitNamed = [](const char* name) {
        for (int type = 1; type <= CPlayWndLayout::MaxSplitType; ++type) {
            if (CPlayWndLayout::GetTemplateName(type) == name)
                return type;
        }
        return 0;
    };
    page.page->StopAllPreview();
    PumpFor(500);
    page.page->SetSplitType(splitNamed("1x1-1"));
    CPreviewPlayWnd* pWnd = page.Shown().front();
    auto play = [&] {
        return page.page->UiStartStreamPreview(page.hFullHd, pWnd) && page.WaitShowing(1, 120000);
    };
    if (!play())
        return false;
    page.page->ToggleFullScreen();
    Captures captures;
    captures.Add(page.hdUser, page.site.Port(QStringLiteral("IPC-HD")), page.hFullHd,
                 STREAM_TYPE_MAIN);
    PumpFor(200);
    captures.SetCapturing(true);
    PumpFor(kCaptureSeconds * 1000);
    captures.SetCapturing(false);
    captures.Stop();
    const QWidget* videoFrame = QWidget::find(pWnd->GetVideoWndId());
    const QSize video = videoFrame != nullptr ? videoFrame->size() : QSize();
    std::vector<std::vector<streamformat::AccessUnit>> units;
    const std::vector<CaptureFile> files = WriteCaptures(
        page, captures, QStringLiteral("full-screen"), QSize(1920, 1080), video, &units);
    if (files.size() != 1)
        return false;
    // The live decoder, ffmpeg and the paced decoder on one processor, as in the media
    // benchmark; ffmpeg with the stream stopped, between the stream's windows.
    int cpu = DecoderCpu();
    pWnd->StopPreview();
    PumpFor(500);
    bool pinned = cpu >= 0;
    double load = 0.0;
    Stretch stretch;
    Alternation alternation;
    auto window = [&](int) -> double {
        if (!play())
            return -1.0;
        const pid_t decoder = ThreadNamed(
            QStringLiteral("rndr-port-%1").arg(pWnd->GetPreviewStream()->GetPlayPort()));
        if (decoder == 0 || cpu < 0 || !PinThread(decoder, cpu))
            pinned = false;
        PumpFor(kWarmSeconds * 1000);
        load = std::max(load, LoadAverage());
        const Stretch part = Measure(page, kMeasureSeconds * 1000);
        pWnd->StopPreview();
        PumpFor(500);
        Add(&stretch, part);
        return part.videoFrames > 0 ? part.cpuSeconds * 1000.0 / part.videoFrames : -1.0;
    };
    const bool alternated = Alternate(files, OnlyCpu(cpu), kAlternations, window, &alternation);
    Stretch paced;
    if (alternated)
        MeasurePaced(units, files, cpu, &paced);
    RemoveCaptures(files);
    page.page->ExitFullScreen();
    if (!alternated || paced.bareFrames <= 0)
        return false;
    if (!pinned)
        cpu = -1;
    const double clientMs = alternation.LiveMs();
    const double ffmpegMs = alternation.FfmpegMs();
    const double pacedMs = paced.bareCpuSeconds * 1000.0 / paced.bareFrames;
    const double ratio = alternation.Ratio();
    std::printf("1080p full screen (video %dx%d, %s): %.0f frames painted in %.1f s, %.2f ms "
                "CPU per frame (whole process, median window of %s); ffmpeg -threads 1 in "
                "steady state on the same frames on processor %d: %.2f ms per frame (median "
                "pass of %s); ratio %.2f (median of %s); the paced decoder alone: %.2f ms per "
                "frame; load %.1f\n  by thread, ms per frame:%s\n",
                video.width(), video.height(), OnRealDisplay() ? "X" : "offscreen",
                stretch.videoFrames, stretch.seconds, clientMs,
                qPrintable(Alternation::Text(alternation.liveMs)), cpu, ffmpegMs,
                qPrintable(Alternation::Text(alternation.ffmpegMs)), ratio,
                qPrintable(Alternation::Text(alternation.Ratios())), pacedMs, load,
                qPrintable(ThreadText(stretch)));
    Result("one full-screen 1080p stream: client / ffmpeg -threads 1 steady state, CPU per "
           "frame",
           ratio, "x", "<= 1.3", ratio <= kTargetFullScreen);
    Result("  client, whole process (full screen)", clientMs, "ms/frame", "-", true);
    Result("  ffmpeg -threads 1 steady state (1080p)", ffmpegMs, "ms/frame", "-", true);
    Result("  paced: client / libavcodec fed at 25 fps alone (1080p)", clientMs / pacedMs, "x",
           "-", true);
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
        if (page.Start() && MeasureSixteen(page) && MeasureClicks(page)
            && MeasureFullScreen(page))
            result = 0;
        else
            std::fprintf(stderr, "bench_live_page: a stage did not run\n");
        page.Stop();
    }
    std::printf("load average at the end: %.1f\n", LoadAverage());
    return result;
}
