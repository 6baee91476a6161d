// The live path through the module layer, as live view runs it: the simulator streams
// from its own process (pinned to a processor of its own, which this program's threads leave
// to it), the stream pool connects through the device library, and a preview
// (CPreviewChannel) hands the blocks to its play stream, which decodes, scales to the tile
// and hands the frame to the render target, which shows it (on a real X server when run-all
// gives one).
//
//   bench_media        all cases, then one "RESULT" line per measure for bench/run-all
//
// Live path against ffmpeg, in one run, steady state against steady state: the live side is
// the CPU of the whole process (receiving, parsing, decoding, scaling, handing over and
// painting on the GUI thread) over windows of 10 s once it has run for two seconds, per frame
// it decoded in them (frames that arrived, less those its play stream refused or could not
// decode for a gap, less the growth of what waits in its buffer); the GUI thread's share is
// reported apart as well. The yardstick is `ffmpeg -threads 1` decoding the same stream (6 s
// captured from the same connection just before) in steady state as a process of its own, on
// the processor the live decoding thread is kept to, with the live side stopped: before the
// first window, between the windows and after the last; each window counts against the mean
// of the two passes beside it and the median of the three windows' ratios is the figure (so
// both sides share the machine's load, which moves ffmpeg's own figure by a tenth or more
// between passes seconds apart); it leaves out the loop filter that the live
// decoder leaves out for that tile on a stream with those groups of pictures (the client's own
// rule). Beside it, labelled paced, libavcodec in this process fed the same frames at the frame
// rate, alone on that processor: a decoder that sleeps between frames, as every live one does,
// finds its caches cold and costs more per frame than one decoding back to back.
// The simulator's own CPU is read from /proc for its process while it serves 64 sub
// streams or 16 main streams to this process, which only counts what arrives.
//
// Latency (traced case) is from the arrival of a frame's last byte at the connection to
// (a) the decoder handing the frame over (display callback, before scaling) and (b) the
// first paint of the tile after it.
#include "module/PreviewEx/Preview/PreviewChannel.h"
#include "module/PreviewEx/Private/RealStream/RealStreamImpl.h"
#include "module/PreviewEx/Private/RealStream/RealStreamWrapper.h"

#include "streamformat/StreamParser.h"

#include "../support/BenchSupport.h"
#include "../support/LiveYardsticks.h"

#include <benchmark/benchmark.h>
#include <devlink/Devlink.h>
#include <framedeck/Framedeck.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QEventLoop>
#include <QWidget>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace Vantic;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMeasureSeconds = 10;
constexpr int kCaptureSeconds = 6;
constexpr int kAlternations = 3; // live windows between ffmpeg's passes
constexpr int kFramesPerSecond = 25;
constexpr int kHdWidth = 1920;
constexpr int kHdHeight = 1080;

// Bit rates are the simulator's defaults for the sizes: 6 Mbit/s at 1080p, 768 kbit/s at
// 704x576.
const char* const kSiteJson = R"({
    "frameRate": 25, "loopSeconds": 4,
    "devices": [
        {"name": "IPC-HD", "role": "ipc", "serial": "BENCHIPC0001",
         "users": [{"name": "admin", "password": "bench123"}],
         "analogChannels": ["Full HD"], "mainSize": [1920, 1080], "subSize": [160, 120]},
        {"name": "IPC-HD-2S", "role": "ipc", "serial": "BENCHIPC0002",
         "users": [{"name": "admin", "password": "bench123"}],
         "analogChannels": ["Full HD, 2 s groups"], "mainSize": [1920, 1080],
         "subSize": [160, 120], "groupFrames": 50},
        {"name": "DVR-16", "role": "dvr", "serial": "BENCHDVR0016",
         "users": [{"name": "admin", "password": "bench123"}],
         "analogChannels": 16, "mainSize": [704, 576], "subSize": [160, 120]},
        {"name": "NVR-64", "role": "dvr", "serial": "BENCHNVR0064",
         "users": [{"name": "admin", "password": "bench123"}],
         "analogChannels": 64, "mainSize": [1920, 1080], "subSize": [704, 576]}
    ]
})";

using VanticBench::LoadAverage;
using VanticBench::OtherProcessCpuSeconds;
using VanticBench::ProcessCpuSeconds;
using VanticBench::Result;
using VanticBench::ThreadCpuSeconds;

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return -1.0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1,
                                  static_cast<size_t>(fraction * static_cast<double>(values.size())));
    return values[index];
}

// The simulator in a process of its own, so its work is not counted as the client's.
class CBenchSite
{
public:
    bool Start()
    {
        if (!m_site.Start())
            return false;
        m_site.KeepClientOffSimulatorCpu();
        m_hdUser = m_site.Login(QStringLiteral("IPC-HD"), "admin", "bench123");
        m_longGroupsUser = m_site.Login(QStringLiteral("IPC-HD-2S"), "admin", "bench123");
        m_dvrUser = m_site.Login(QStringLiteral("DVR-16"), "admin", "bench123");
        m_nvrUser = m_site.Login(QStringLiteral("NVR-64"), "admin", "bench123");
        return m_hdUser >= 0 && m_longGroupsUser >= 0 && m_dvrUser >= 0 && m_nvrUser >= 0;
    }
    void Stop()
    {
        for (int32_t user : {m_hdUser, m_longGroupsUser, m_dvrUser, m_nvrUser}) {
            if (user >= 0)
                DLK_Logout_V30(user);
        }
        m_site.Stop();
    }
    int32_t HdUser() const { return m_hdUser; }
    // The 1080p camera whose groups of pictures are two seconds long.
    int32_t LongGroupsHdUser() const { return m_longGroupsUser; }
    int32_t DvrUser() const { return m_dvrUser; }
    int32_t NvrUser() const { return m_nvrUser; }
    qint64 Pid() const { return m_site.Pid(); }
    QString StateFolder() const { return m_site.StateFolder(); }

private:
    VanticBench::CBenchSite m_site{VANTIC_DEVSIM_PROGRAM, kSiteJson,
                                   QStringLiteral("vantic-bench-media")};
    int32_t m_hdUser = -1;
    int32_t m_longGroupsUser = -1;
    int32_t m_dvrUser = -1;
    int32_t m_nvrUser = -1;
};

CBenchSite* g_pSite = nullptr;

// Per port: when each frame (by its stream time) was handed over, and the paints.
struct PortTrace
{
    std::mutex lock;
    std::map<int64_t, Clock::time_point> handedOver;
    std::vector<Clock::time_point> paints;
    std::atomic<uint64_t> frames{0};
};
std::mutex g_traceLock;
std::map<int, std::shared_ptr<PortTrace>> g_traces;

std::shared_ptr<PortTrace> Trace(int port)
{
    std::lock_guard<std::mutex> guard(g_traceLock);
    auto it = g_traces.find(port);
    return it == g_traces.end() ? nullptr : it->second;
}

void OnHandedOver(int port, const char*, int, int, int, int timeStampMs, int, int)
{
    const Clock::time_point now = Clock::now();
    if (std::shared_ptr<PortTrace> trace = Trace(port)) {
        ++trace->frames;
        std::lock_guard<std::mutex> guard(trace->lock);
        trace->handedOver.emplace(timeStampMs, now);
    }
}

void OnPaint(int port, RNDR_DC, void*)
{
    const Clock::time_point now = Clock::now();
    if (std::shared_ptr<PortTrace> trace = Trace(port)) {
        std::lock_guard<std::mutex> guard(trace->lock);
        trace->paints.push_back(now);
    }
}

// A second subscriber of the same pooled connection: keeps the bytes (for the bare decoder) and
// when the last byte of each frame arrived.
class CArrivalTap : public CRealStreamImpl
{
public:
    void InputData(const uint8_t* pData, uint32_t lengthBytes, uint32_t type) override
    {
        const Clock::time_point now = Clock::now();
        std::lock_guard<std::mutex> guard(m_lock);
        if (type == DLK_SYSHEAD) {
            // Replayed to this late subscriber before the data: the capture begins with it.
            if (m_bytes.empty())
                m_bytes.assign(pData, pData + lengthBytes);
            return;
        }
        if (!m_bRecording || m_bytes.empty())
            return;
        m_bytes.insert(m_bytes.end(), pData, pData + lengthBytes);
        m_blockEnds.emplace_back(m_bytes.size(), now);
        m_parser.Input(pData, lengthBytes);
        streamformat::AccessUnit unit;
        while (m_parser.Next(&unit)) {
            if (unit.kind != streamformat::AccessUnit::Video)
                continue;
            // The block holding the frame's last byte (offsets count from after the header).
            const uint64_t end = unit.endOffset + CBasePreview::kHeaderSizeBytes;
            for (const auto& block : m_blockEnds) {
                if (block.first >= end) {
                    m_arrivals[static_cast<int64_t>((unit.pts / 90) & 0x7FFFFFFF)]
                        = block.second;
                    break;
                }
            }
            ++m_frames;
        }
    }
    void Begin()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bRecording = true;
    }
    void End()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bRecording = false;
    }

    std::mutex m_lock;
    bool m_bRecording = false;
    std::vector<uint8_t> m_bytes;
    std::vector<std::pair<size_t, Clock::time_point>> m_blockEnds;
    std::map<int64_t, Clock::time_point> m_arrivals;
    streamformat::StreamParser m_parser;
    uint64_t m_frames = 0;
};

// Adds a subscriber to the pooled connection of the camera's main stream (channel 1) that a
// preview of it already holds.
void Subscribe(CRealStreamWrapper& wrapper, CRealStreamImpl* subscriber, int32_t userId)
{
    tagRealStreamParam param;
    param.iUserID = userId;
    param.iChannel = 1;
    param.iStreamType = 0;
    bool bAdded = false;
    wrapper.Start(bAdded, subscriber, param);
}

// Runs the GUI thread's event loop (the tiles paint there) for a while, sleeping between
// events as the client's loop does.
void PumpFor(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const Clock::time_point until = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > until)
            return false;
        PumpFor(std::chrono::milliseconds(20));
    }
    return true;
}

struct LivePlay
{
    std::vector<std::unique_ptr<QWidget>> tiles;
    std::vector<std::unique_ptr<CPreviewChannel>> previews;
};

enum TraceMode
{
    TRACE_NONE = 0,       // as live view runs it
    TRACE_NO_DISPLAY = 1, // without the play stream's display callback (kept for snapshots)
    TRACE_LATENCY = 2,    // display callback and paints traced, the stream captured
};

// Starts count previews into 480x270 tiles and waits until all show frames.
bool StartPreviews(LivePlay& play, int32_t userId, int count, TraceMode mode = TRACE_LATENCY,
                   QSize tileSize = QSize(480, 270))
{
    for (int i = 0; i < count; ++i) {
        auto tile = std::make_unique<QWidget>();
        tile->resize(tileSize);
        tile->show();
        auto preview = std::make_unique<CPreviewChannel>();
        if (!preview->SetChannel(userId, i + 1, 0, false)
            || !preview->StartPreview(tile->winId()))
            return false;
        play.tiles.push_back(std::move(tile));
        play.previews.push_back(std::move(preview));
    }
    if (!PumpUntil(
            [&] {
                for (auto& preview : play.previews) {
                    if (RNDR_GetSpecialData(preview->GetPlayPort()) == RNDR_NO_TIME)
                        return false;
                }
                return true;
            },
            std::chrono::seconds(120)))
        return false;
    // Trace from here on; the play streams are open, so their callbacks can be replaced.
    if (mode == TRACE_NO_DISPLAY) {
        for (auto& preview : play.previews)
            RNDR_SetDisplayCallBack(preview->GetPlayPort(), nullptr);
    }
    if (mode != TRACE_LATENCY)
        return true;
    for (auto& preview : play.previews) {
        const int port = preview->GetPlayPort();
        {
            std::lock_guard<std::mutex> guard(g_traceLock);
            g_traces[port] = std::make_shared<PortTrace>();
        }
        RNDR_SetDisplayCallBack(port, OnHandedOver);
        preview->SetDrawCallback(OnPaint, nullptr);
    }
    return true;
}

void StopPreviews(LivePlay& play)
{
    for (auto& preview : play.previews)
        preview->StopPreview();
    std::lock_guard<std::mutex> guard(g_traceLock);
    g_traces.clear();
}

// The figures the summary compares, from the last run of each case.
double g_liveCpuPerFrameMs = 0.0;
QString g_capturePath;

void BM_LivePath1080p(benchmark::State& state)
{
    std::vector<double> handOverMs;
    std::vector<double> paintMs;
    size_t maxDepth = 0;
    uint64_t frames = 0;
    for (auto _ : state) {
        LivePlay play;
        if (!StartPreviews(play, g_pSite->HdUser(), 1)) {
            state.SkipWithError("the preview did not show frames");
            return;
        }
        CArrivalTap tap;
        CRealStreamWrapper tapWrapper;
        Subscribe(tapWrapper, &tap, g_pSite->HdUser()); // shares the preview's connection
        PumpFor(std::chrono::seconds(1));
        const std::shared_ptr<PortTrace> trace = Trace(play.previews[0]->GetPlayPort());
        tap.Begin();
        const double cpuBefore = ProcessCpuSeconds();
        PumpFor(std::chrono::seconds(kMeasureSeconds));
        const double cpu = ProcessCpuSeconds() - cpuBefore;
        tap.End();
        tapWrapper.Stop(&tap);
        StopPreviews(play);
        state.SetIterationTime(cpu);

        std::lock_guard<std::mutex> guard(trace->lock);
        frames = tap.m_frames;
        g_liveCpuPerFrameMs = frames > 0 ? cpu * 1000.0 / static_cast<double>(frames) : 0.0;
        for (const auto& arrival : tap.m_arrivals) {
            auto handed = trace->handedOver.find(arrival.first);
            if (handed == trace->handedOver.end())
                continue;
            handOverMs.push_back(
                std::chrono::duration<double, std::milli>(handed->second - arrival.second)
                    .count());
            auto paint = std::lower_bound(trace->paints.begin(), trace->paints.end(),
                                          handed->second);
            if (paint != trace->paints.end())
                paintMs.push_back(
                    std::chrono::duration<double, std::milli>(*paint - arrival.second).count());
        }
        // Frames handed over between two paints.
        size_t paintIndex = 0;
        size_t pending = 0;
        std::vector<Clock::time_point> handedTimes;
        for (const auto& handed : trace->handedOver)
            handedTimes.push_back(handed.second);
        std::sort(handedTimes.begin(), handedTimes.end());
        for (const Clock::time_point& handed : handedTimes) {
            while (paintIndex < trace->paints.size() && trace->paints[paintIndex] < handed) {
                ++paintIndex;
                pending = 0;
            }
            maxDepth = std::max(maxDepth, ++pending);
        }
        QFile capture(QDir(g_pSite->StateFolder()).filePath(QStringLiteral("capture-1080p.mp4")));
        if (capture.open(QIODevice::WriteOnly))
            capture.write(reinterpret_cast<const char*>(tap.m_bytes.data()),
                          static_cast<qint64>(tap.m_bytes.size()));
        g_capturePath = capture.fileName();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["cpu_ms_per_frame"] = g_liveCpuPerFrameMs;
    state.counters["handover_p50_ms"] = Percentile(handOverMs, 0.5);
    state.counters["handover_p99_ms"] = Percentile(handOverMs, 0.99);
    state.counters["paint_p50_ms"] = Percentile(paintMs, 0.5);
    state.counters["paint_p99_ms"] = Percentile(paintMs, 0.99);
    state.counters["paint_max_ms"] = Percentile(paintMs, 1.0);
    state.counters["max_frames_between_paints"] = static_cast<double>(maxDepth);
    state.SetLabel(g_capturePath.toStdString());
}
BENCHMARK(BM_LivePath1080p)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A third subscriber of the pooled connection while the figures are taken, called for each
// block right after the preview (subscribers are called in the order they came): counts the
// frames the live side really had to decode (the simulator sends a frame per block). A block
// the preview's play stream refused (its buffer full: the decoder fell behind) was not
// decoded, nor were the frames after it up to the next key frame (the stream has a gap); so
// they count neither as frames nor, since no decoding was spent on them, as CPU. Dividing by
// every block that arrived made a live path that fell behind look up to twice as cheap.
// The refusal is read from the port's last error, which only failing calls change; the
// counter sets it back with a call that fails harmlessly.
class CBlockCounter : public CRealStreamImpl
{
public:
    explicit CBlockCounter(int port) : m_port(port) { ClearRefusal(); }
    void InputData(const uint8_t* pData, uint32_t lengthBytes, uint32_t type) override
    {
        if (type == DLK_SYSHEAD)
            return;
        ++m_blocks;
        m_bytes += lengthBytes;
        if (RNDR_GetLastError(m_port) == RNDR_ERR_BUFFER_FULL) {
            ++m_refused;
            m_bWaitKeyFrame = true;
            ClearRefusal();
            return;
        }
        // A key frame's block starts with the tables (PAT, PID 0).
        const bool keyFrame = lengthBytes >= 4 && pData[0] == 0x47 && (pData[1] & 0x1F) == 0
                              && pData[2] == 0;
        if (m_bWaitKeyFrame && !keyFrame) {
            ++m_skipped;
            return;
        }
        m_bWaitKeyFrame = false;
        ++m_decodable;
    }
    uint64_t Blocks() const { return m_blocks.load(); }
    uint64_t Bytes() const { return m_bytes.load(); }
    uint64_t Decodable() const { return m_decodable.load(); }
    uint64_t Refused() const { return m_refused.load(); }
    uint64_t Skipped() const { return m_skipped.load(); }

private:
    void ClearRefusal() { RNDR_ThrowBFrameNum(m_port, 1000); }

    const int m_port;
    bool m_bWaitKeyFrame = false;
    std::atomic<uint64_t> m_blocks{0};
    std::atomic<uint64_t> m_bytes{0};
    std::atomic<uint64_t> m_decodable{0};
    std::atomic<uint64_t> m_refused{0};
    std::atomic<uint64_t> m_skipped{0};
};

struct LiveFigures
{
    QSize tile;
    double livePerFrameMs = 0.0;
    double paintPerFrameMs = 0.0;
    VanticBench::Alternation alternation; // ffmpeg's passes and the live windows between them
    double pacedPerFrameMs = 0.0;
    double liveFps = 0.0;
    double arrivedFps = 0.0;
    uint64_t refusedBlocks = 0;
    uint64_t skippedBlocks = 0;
    double backlogGrowthFrames = 0.0;
    int groupFrames = 0;
    framedeck::LoopFilterSkip skip = framedeck::LoopFilterSkip::None;
    double load = 0.0;
    int decoderCpu = -1; // the processor every decoder of the comparison ran on; -1 not pinned
    QString threads; // ms per frame by thread name

};
std::vector<LiveFigures> g_liveFigures;

// Captures the camera's stream for kCaptureSeconds from the connection of a preview into a
// tile of that size (the header first); empty when the preview shows nothing.
std::vector<uint8_t> CaptureHdStream(int32_t userId, const QSize& tileSize)
{
    LivePlay play;
    if (!StartPreviews(play, userId, 1, TRACE_NONE, tileSize))
        return {};
    CArrivalTap tap;
    CRealStreamWrapper tapWrapper;
    Subscribe(tapWrapper, &tap, userId); // shares the preview's connection
    PumpFor(std::chrono::milliseconds(200));
    tap.Begin();
    PumpFor(std::chrono::seconds(kCaptureSeconds));
    tap.End();
    tapWrapper.Stop(&tap);
    StopPreviews(play);
    std::lock_guard<std::mutex> guard(tap.m_lock);
    return std::move(tap.m_bytes);
}

// The live path as live view runs it (no tracing) into a tile, against ffmpeg -threads 1 on
// the frames of the same stream in steady state, before and after it, on the processor the
// live decoding thread is kept to; then, as a figure beside it, the paced decoder alone on
// that processor for as long. Arguments: the tile's width and height; 1 for the camera whose
// groups of pictures last two seconds.
void BM_LivePathAgainstFfmpeg1080p(benchmark::State& state)
{
    LiveFigures figures;
    figures.tile = QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int32_t userId = state.range(2) != 0 ? g_pSite->LongGroupsHdUser() : g_pSite->HdUser();
    for (auto _ : state) {
        const std::vector<uint8_t> capture = CaptureHdStream(userId, figures.tile);
        const std::vector<streamformat::AccessUnit> units = VanticBench::CapturedUnits(capture);
        const QString path = QDir(g_pSite->StateFolder())
                                 .filePath(QStringLiteral("capture-%1x%2-%3.ts")
                                               .arg(figures.tile.width())
                                               .arg(figures.tile.height())
                                               .arg(state.range(2)));
        VanticBench::CaptureFile file{path, VanticBench::WriteTransportStream(capture, path)};
        if (units.empty() || file.frames == 0) {
            state.SkipWithError("no frames were captured");
            return;
        }
        // The client's own rule for the tile and the stream's groups of pictures, on every side.
        figures.groupFrames = VanticBench::GroupFrames(units);
        figures.skip = framedeck::LiveLoopFilterSkip(kHdWidth, kHdHeight, figures.tile.width(),
                                                     figures.tile.height(), figures.groupFrames);
        file.skip = figures.skip;
        figures.decoderCpu = VanticBench::DecoderCpu();
        // Totals over the live windows.
        double cpuTotal = 0.0;
        double guiTotal = 0.0;
        double framesTotal = 0.0;
        double decodedTotal = 0.0;
        double arrivedTotal = 0.0;
        double wallTotal = 0.0;
        bool pinned = figures.decoderCpu >= 0;
        QMap<QString, double> threadTotals;
        auto window = [&](int) -> double {
            LivePlay play;
            if (!StartPreviews(play, userId, 1, TRACE_NONE, figures.tile))
                return -1.0;
            const int port = play.previews[0]->GetPlayPort();
            const pid_t liveDecoder
                = VanticBench::ThreadNamed(QStringLiteral("rndr-port-%1").arg(port));
            if (liveDecoder == 0 || figures.decoderCpu < 0
                || !VanticBench::PinThread(liveDecoder, figures.decoderCpu))
                pinned = false;
            CBlockCounter counter(port);
            CRealStreamWrapper counterWrapper;
            Subscribe(counterWrapper, &counter, userId);
            PumpFor(std::chrono::seconds(2));
            const uint64_t arrivedBefore = counter.Blocks();
            const uint64_t bytesBefore = counter.Bytes();
            const uint64_t decodableBefore = counter.Decodable();
            const uint64_t refusedBefore = counter.Refused();
            const uint64_t skippedBefore = counter.Skipped();
            const double backlogBefore = RNDR_GetSourceBufferRemain(port);
            const Clock::time_point wallBefore = Clock::now();
            const QMap<QString, double> threadsBefore = VanticBench::ThreadCpuSecondsByName();
            const double cpuBefore = ProcessCpuSeconds();
            const double guiBefore = ThreadCpuSeconds(); // this is the GUI thread
            PumpFor(std::chrono::seconds(kMeasureSeconds));
            const double gui = ThreadCpuSeconds() - guiBefore;
            const double cpu = ProcessCpuSeconds() - cpuBefore;
            const QMap<QString, double> threadsAfter = VanticBench::ThreadCpuSecondsByName();
            const double backlogAfter = RNDR_GetSourceBufferRemain(port);
            const uint64_t arrived = counter.Blocks() - arrivedBefore;
            const uint64_t bytes = counter.Bytes() - bytesBefore;
            const uint64_t decodable = counter.Decodable() - decodableBefore;
            const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
            counterWrapper.Stop(&counter);
            StopPreviews(play);
            // Frames still waiting in the play stream's buffer at the end, beyond those waiting
            // at the start, were not decoded in the window (at the window's mean frame size).
            const double meanBlockBytes
                = arrived > 0 ? static_cast<double>(bytes) / static_cast<double>(arrived) : 1.0;
            const double backlogGrowth = (backlogAfter - backlogBefore) / meanBlockBytes;
            figures.backlogGrowthFrames += backlogGrowth;
            const double decoded = static_cast<double>(decodable) - backlogGrowth;
            const double frames = decoded >= 1.0 ? decoded : 1.0;
            figures.refusedBlocks += counter.Refused() - refusedBefore;
            figures.skippedBlocks += counter.Skipped() - skippedBefore;
            cpuTotal += cpu;
            guiTotal += gui;
            framesTotal += frames;
            decodedTotal += decoded;
            arrivedTotal += static_cast<double>(arrived);
            wallTotal += wall;
            for (auto it = threadsAfter.cbegin(); it != threadsAfter.cend(); ++it)
                threadTotals[it.key()] += it.value() - threadsBefore.value(it.key());
            return cpu * 1000.0 / frames;
        };
        if (!VanticBench::Alternate({file}, VanticBench::OnlyCpu(figures.decoderCpu),
                                    kAlternations, window, &figures.alternation)) {
            QFile::remove(path);
            state.SkipWithError("ffmpeg failed or the preview did not show frames");
            return;
        }
        QFile::remove(path);
        if (!pinned)
            figures.decoderCpu = -1;
        state.SetIterationTime(cpuTotal);
        figures.arrivedFps = arrivedTotal / wallTotal;
        figures.liveFps = decodedTotal / wallTotal;
        figures.livePerFrameMs = figures.alternation.LiveMs();
        figures.paintPerFrameMs = guiTotal * 1000.0 / framesTotal;
        // Where the live side's time goes, per frame and thread (the GUI thread is "gui";
        // unnamed ones carry the program's name).
        figures.threads.clear();
        for (auto it = threadTotals.cbegin(); it != threadTotals.cend(); ++it) {
            if (it.value() > 0.0)
                figures.threads += QStringLiteral(" %1 %2;")
                                       .arg(it.key())
                                       .arg(it.value() * 1000.0 / framesTotal, 0, 'f', 2);
        }
        figures.load = LoadAverage();

        // Paced, alone on the same processor: one second to settle, then the same frames.
        VanticBench::CPacedDecoder paced(units, figures.skip, kFramesPerSecond,
                                         figures.decoderCpu);
        PumpFor(std::chrono::seconds(1));
        const double pacedCpuBefore = paced.CpuSeconds();
        const long long pacedFramesBefore = paced.Frames();
        PumpFor(std::chrono::seconds(kCaptureSeconds));
        const double pacedCpu = paced.CpuSeconds() - pacedCpuBefore;
        const long long pacedFrames = paced.Frames() - pacedFramesBefore;
        paced.Stop();
        figures.pacedPerFrameMs
            = pacedFrames > 0 ? pacedCpu * 1000.0 / static_cast<double>(pacedFrames) : 0.0;
    }
    g_liveFigures.push_back(figures);
    state.counters["live_ms_per_frame"] = figures.livePerFrameMs;
    state.counters["paint_ms_per_frame"] = figures.paintPerFrameMs;
    state.counters["ffmpeg_ms_per_frame"] = figures.alternation.FfmpegMs();
    state.counters["paced_ms_per_frame"] = figures.pacedPerFrameMs;
    state.counters["live_fps"] = figures.liveFps;
    state.counters["arrived_fps"] = figures.arrivedFps;
    state.counters["refused_blocks"] = static_cast<double>(figures.refusedBlocks);
    state.counters["skipped_blocks"] = static_cast<double>(figures.skippedBlocks);
    state.counters["backlog_growth_frames"] = figures.backlogGrowthFrames;
    state.counters["group_frames"] = figures.groupFrames;
    state.counters["ratio"] = figures.alternation.Ratio();
}
// The whole picture; a third; a quarter; one window of the 16-split of a 1920x1080 page; a
// quarter on a camera whose groups are too long to leave unfiltered.
BENCHMARK(BM_LivePathAgainstFfmpeg1080p)
    ->Args({1920, 1080, 0})
    ->Args({640, 360, 0})
    ->Args({480, 270, 0})
    ->Args({423, 228, 0})
    ->Args({480, 270, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Streams that only arrive: counts frames and bytes per stream.
struct ArrivalCounter
{
    std::atomic<uint64_t> blocks{0};
    std::atomic<uint64_t> bytes{0};
};

void OnArrival(int32_t, uint32_t type, uint8_t*, uint32_t size, void* user)
{
    auto* counter = static_cast<ArrivalCounter*>(user);
    if (type == DLK_STREAMDATA) {
        ++counter->blocks;
        counter->bytes += size;
    }
}

struct SimulatorFigures
{
    double cores = 0.0;
    double mbitPerStream = 0.0;
    double slowestFps = 0.0;
};
std::map<int, SimulatorFigures> g_simulatorFigures; // by stream type

// The simulator's CPU (its own process) serving count distinct channels of the NVR-64 to
// this process. Arguments: stream type (0 main 1080p, 1 sub 704x576), count.
void BM_SimulatorServes(benchmark::State& state)
{
    const uint32_t streamType = static_cast<uint32_t>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    SimulatorFigures figures;
    for (auto _ : state) {
        std::vector<std::unique_ptr<ArrivalCounter>> counters;
        std::vector<int32_t> handles;
        for (int i = 0; i < count; ++i) {
            counters.push_back(std::make_unique<ArrivalCounter>());
            DLK_PREVIEWINFO preview{};
            preview.channel = i + 1;
            preview.streamType = streamType;
            const int32_t handle = DLK_RealPlay_V40(g_pSite->NvrUser(), &preview, OnArrival,
                                                    counters.back().get());
            if (handle < 0) {
                state.SkipWithError("a stream was refused");
                break;
            }
            handles.push_back(handle);
        }
        if (handles.size() == static_cast<size_t>(count)) {
            // Every channel has a loop of its own, made the first time the channel is asked
            // for (then kept beside the benchmark); the figures are the simulator serving
            // loops, so they wait until every stream carries data.
            const Clock::time_point waitUntil = Clock::now() + std::chrono::minutes(30);
            const Clock::time_point waitBegan = Clock::now();
            auto allFlowing = [&counters]() {
                for (auto& counter : counters) {
                    if (counter->blocks.load() == 0)
                        return false;
                }
                return true;
            };
            while (!allFlowing() && Clock::now() < waitUntil)
                PumpFor(std::chrono::milliseconds(500));
            const double waited
                = std::chrono::duration<double>(Clock::now() - waitBegan).count();
            if (waited > 5.0)
                std::printf("the simulator made its loops for %d streams in %.0f s\n", count,
                            waited);
            if (!allFlowing()) {
                state.SkipWithError("a stream carried no data");
                for (int32_t handle : handles)
                    DLK_StopRealPlay(handle);
                break;
            }
            PumpFor(std::chrono::seconds(2));
            std::vector<uint64_t> blocksBefore;
            uint64_t bytesBefore = 0;
            for (auto& counter : counters) {
                blocksBefore.push_back(counter->blocks.load());
                bytesBefore += counter->bytes.load();
            }
            const Clock::time_point wallBefore = Clock::now();
            const double cpuBefore = OtherProcessCpuSeconds(g_pSite->Pid());
            PumpFor(std::chrono::seconds(kMeasureSeconds));
            const double cpu = OtherProcessCpuSeconds(g_pSite->Pid()) - cpuBefore;
            const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
            uint64_t bytes = 0;
            figures.slowestFps = 1e9;
            for (size_t i = 0; i < counters.size(); ++i) {
                bytes += counters[i]->bytes.load();
                figures.slowestFps
                    = std::min(figures.slowestFps,
                               static_cast<double>(counters[i]->blocks.load() - blocksBefore[i])
                                   / wall);
            }
            figures.cores = cpu / wall;
            figures.mbitPerStream = static_cast<double>(bytes - bytesBefore) * 8.0 / 1e6 / wall
                                    / count;
            state.SetIterationTime(cpu);
        }
        for (int32_t handle : handles)
            DLK_StopRealPlay(handle);
    }
    g_simulatorFigures[static_cast<int>(streamType)] = figures;
    state.counters["simulator_cores"] = figures.cores;
    state.counters["mbit_per_stream"] = figures.mbitPerStream;
    state.counters["slowest_stream_fps"] = figures.slowestFps;
}
BENCHMARK(BM_SimulatorServes)
    ->Args({1, 64})
    ->Args({0, 16})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_SixteenStreams704x576(benchmark::State& state)
{
    double cores = 0.0;
    double slowestFps = 0.0;
    for (auto _ : state) {
        LivePlay play;
        if (!StartPreviews(play, g_pSite->DvrUser(), 16)) {
            state.SkipWithError("the previews did not all show frames");
            return;
        }
        PumpFor(std::chrono::seconds(1));
        std::vector<uint64_t> framesBefore;
        for (auto& preview : play.previews)
            framesBefore.push_back(Trace(preview->GetPlayPort())->frames.load());
        const Clock::time_point wallBefore = Clock::now();
        const double cpuBefore = ProcessCpuSeconds();
        PumpFor(std::chrono::seconds(kMeasureSeconds));
        const double cpu = ProcessCpuSeconds() - cpuBefore;
        const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
        slowestFps = 1e9;
        for (size_t i = 0; i < play.previews.size(); ++i) {
            const uint64_t frames
                = Trace(play.previews[i]->GetPlayPort())->frames.load() - framesBefore[i];
            slowestFps = std::min(slowestFps, static_cast<double>(frames) / wall);
        }
        StopPreviews(play);
        cores = cpu / wall;
        state.SetIterationTime(cpu);
    }
    state.counters["cores"] = cores;
    state.counters["slowest_stream_fps"] = slowestFps;
}
BENCHMARK(BM_SixteenStreams704x576)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    // The GUI thread apart from the unnamed ones in the per-thread figures.
    pthread_setname_np(pthread_self(), "gui");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!DLK_Init()) {
        std::fprintf(stderr, "device library did not start\n");
        return 1;
    }
    CBenchSite site;
    if (!site.Start()) {
        std::fprintf(stderr, "the simulator did not start or refused the login\n");
        site.Stop();
        return 1;
    }
    g_pSite = &site;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double load = LoadAverage();
    for (const LiveFigures& f : g_liveFigures) {
        const double ffmpegMs = f.alternation.FfmpegMs();
        if (ffmpegMs <= 0)
            continue;
        const double ratio = f.alternation.Ratio();
        const bool smallTile = f.tile.width() * 2 < kHdWidth;
        const double target = smallTile ? 1.1 : 1.15;
        // Which tile, and the camera's groups where they are too long to leave unfiltered.
        const std::string tile = std::to_string(f.tile.width()) + "x"
                                 + std::to_string(f.tile.height()) + " tile"
                                 + (f.groupFrames > 30 ? ", groups of "
                                                             + std::to_string(f.groupFrames)
                                                       : "");
        const std::string skip = f.skip == framedeck::LoopFilterSkip::None
                                     ? ""
                                     : std::string(", loop filter skipped: ")
                                           + VanticBench::LoopFilterSkipName(f.skip);
        const std::string name = "live path 1080p 6 Mbit/s -> " + tile + " (whole process"
                                 + (VanticBench::OnRealDisplay() ? ", X" : ", offscreen")
                                 + ") / ffmpeg -threads 1 steady state" + skip
                                 + ", CPU per frame";
        std::printf("%s: %.3f / %.3f ms, medians (live windows %s; ffmpeg's passes %s; "
                    "ratios %s; of the live side painting %.3f ms), load %.1f; groups of %d "
                    "frames; frames a second: %.1f arrived, %.1f decoded live; the live side "
                    "fell behind: %llu blocks refused, %llu more up to a key frame\n",
                    name.c_str(), f.livePerFrameMs, ffmpegMs,
                    qPrintable(VanticBench::Alternation::Text(f.alternation.liveMs)),
                    qPrintable(VanticBench::Alternation::Text(f.alternation.ffmpegMs)),
                    qPrintable(VanticBench::Alternation::Text(f.alternation.Ratios())),
                    f.paintPerFrameMs, f.load, f.groupFrames, f.arrivedFps, f.liveFps,
                    static_cast<unsigned long long>(f.refusedBlocks),
                    static_cast<unsigned long long>(f.skippedBlocks));
        std::printf("  by thread, ms per frame:%s\n", qPrintable(f.threads));
        if (f.decoderCpu >= 0)
            std::printf("  the live decoder, ffmpeg and the paced decoder on processor %d\n",
                        f.decoderCpu);
        else
            std::printf("  the decoders could not be kept to one processor\n");
        Result(name.c_str(), ratio, "x", smallTile ? "<= 1.1" : "<= 1.15", ratio <= target);
        Result(("  live path, " + tile + ", median window").c_str(), f.livePerFrameMs,
               "ms/frame", "-", true);
        Result(("  ffmpeg -threads 1 steady state, median pass, beside the " + tile).c_str(),
               ffmpegMs, "ms/frame", "-", true);
        if (f.pacedPerFrameMs > 0)
            Result(("  paced: live path / libavcodec fed at 25 fps alone on that processor, "
                    + tile)
                       .c_str(),
                   f.livePerFrameMs / f.pacedPerFrameMs, "x", "-", true);
        Result(("  GUI thread (painting the " + tile + ")").c_str(), f.paintPerFrameMs,
               "ms/frame", "-", true);
        Result(("  frames not decoded live (fell behind), " + tile).c_str(),
               static_cast<double>(f.refusedBlocks + f.skippedBlocks), "frames", "-", true);
    }
    if (g_simulatorFigures.count(1)) {
        const SimulatorFigures& f = g_simulatorFigures[1];
        Result("simulator process, 64 sub streams 704x576", f.cores, "cores", "<= 0.5",
               f.cores <= 0.5 && f.slowestFps >= 24.0);
        Result("  sub stream bit rate", f.mbitPerStream, "Mbit/s", "0.5-1",
               f.mbitPerStream >= 0.5 && f.mbitPerStream <= 1.0);
        Result("  slowest sub stream", f.slowestFps, "fps", ">= 24", f.slowestFps >= 24.0);
    }
    if (g_simulatorFigures.count(0)) {
        const SimulatorFigures& f = g_simulatorFigures[0];
        Result("simulator process, 16 main streams 1080p", f.cores, "cores", "<= 1.0",
               f.cores <= 1.0 && f.slowestFps >= 24.0);
        Result("  main stream bit rate", f.mbitPerStream, "Mbit/s", "4-8",
               f.mbitPerStream >= 4.0 && f.mbitPerStream <= 8.0);
        Result("  slowest main stream", f.slowestFps, "fps", ">= 24", f.slowestFps >= 24.0);
    }
    std::printf("load average at the end: %.1f\n", load);
    site.Stop();
    DLK_Cleanup();
    return 0;
}
