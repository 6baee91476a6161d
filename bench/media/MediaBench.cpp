// The live path through the module layer, as live view runs it: the simulator streams
// from its own process, the stream pool connects through the device library, and a
// preview (CPreviewChannel) hands the blocks to its play stream, which decodes, scales to
// a 480x270 tile and hands the frame to the render target.
//
//   bench_media                    all cases; the last lines compare the 1080p case with
//                                  ffmpeg and sum up the targets
//   ffmpeg -threads 1 -i <printed capture> -f null -     the same comparison by hand
//
// CPU figures are this process's CPU (all threads; the simulator runs apart). Latency is
// from the arrival of a frame's last byte at the connection to (a) the decoder handing
// the frame over (display callback, before scaling) and (b) the first paint of the tile
// after it. The handed-over frames between two paints show the render queue's depth,
// which the render target bounds at 3 by dropping the oldest.
#include "module/PreviewEx/Preview/PreviewChannel.h"
#include "module/PreviewEx/Private/RealStream/RealStreamImpl.h"
#include "module/PreviewEx/Private/RealStream/RealStreamWrapper.h"

#include "streamformat/StreamParser.h"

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
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QEventLoop>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

using namespace Vantic;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMeasureSeconds = 10;
constexpr int kFrameIntervalMs = 40;

const char* const kSiteJson = R"({
    "frameRate": 25, "loopSeconds": 4,
    "devices": [
        {"name": "IPC-HD", "role": "ipc", "serial": "BENCHIPC0001",
         "users": [{"name": "admin", "password": "bench123"}],
         "analogChannels": ["Full HD"], "mainSize": [1920, 1080], "subSize": [160, 120]},
        {"name": "DVR-16", "role": "dvr", "serial": "BENCHDVR0016",
         "users": [{"name": "admin", "password": "bench123"}],
         "analogChannels": 16, "mainSize": [704, 576], "subSize": [160, 120]}
    ]
})";

double ProcessCpuSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double ChildCpuSeconds()
{
    rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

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
        m_stateFolder = QDir::temp().filePath(QStringLiteral("vantic-bench-media"));
        QDir().mkpath(m_stateFolder);
        const QString siteFile = QDir(m_stateFolder).filePath(QStringLiteral("site.json"));
        QFile site(siteFile);
        if (!site.open(QIODevice::WriteOnly))
            return false;
        site.write(kSiteJson);
        site.close();
        const QString runFile = QDir(m_stateFolder).filePath(QStringLiteral("devsim.run"));
        QFile::remove(runFile);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(VANTIC_DEVSIM_PROGRAM),
                        {QStringLiteral("--site"), siteFile, QStringLiteral("--state"),
                         m_stateFolder, QStringLiteral("--ephemeral")});
        if (!m_process.waitForStarted(10000))
            return false;
        const Clock::time_point until = Clock::now() + std::chrono::seconds(30);
        while (!QFile::exists(runFile) && Clock::now() < until)
            QThread::msleep(50);
        QFile run(runFile);
        if (!run.open(QIODevice::ReadOnly))
            return false;
        const QJsonObject status = QJsonDocument::fromJson(run.readAll()).object();
        for (const QJsonValue& device : status.value(QStringLiteral("devices")).toArray()) {
            const QJsonObject entry = device.toObject();
            m_ports[entry.value(QStringLiteral("name")).toString()]
                = static_cast<uint16_t>(entry.value(QStringLiteral("port")).toInt());
        }
        return Login(QStringLiteral("IPC-HD"), m_hdUser) && Login(QStringLiteral("DVR-16"),
                                                                 m_dvrUser);
    }
    void Stop()
    {
        if (m_hdUser >= 0)
            DLK_Logout_V30(m_hdUser);
        if (m_dvrUser >= 0)
            DLK_Logout_V30(m_dvrUser);
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    int32_t HdUser() const { return m_hdUser; }
    int32_t DvrUser() const { return m_dvrUser; }
    QString StateFolder() const { return m_stateFolder; }

private:
    bool Login(const QString& name, int32_t& userId)
    {
        DLK_DEVICEINFO_V30 info{};
        userId = DLK_Login_V30("127.0.0.1", m_ports.value(name), "admin", "bench123", &info);
        return userId >= 0;
    }

    QProcess m_process;
    QString m_stateFolder;
    QMap<QString, uint16_t> m_ports;
    int32_t m_hdUser = -1;
    int32_t m_dvrUser = -1;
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

// A second subscriber of the same pooled connection: keeps the bytes (for ffmpeg) and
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
bool StartPreviews(LivePlay& play, int32_t userId, int count, TraceMode mode = TRACE_LATENCY)
{
    for (int i = 0; i < count; ++i) {
        auto tile = std::make_unique<QWidget>();
        tile->resize(480, 270);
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
double g_ffmpegCpuPerFrameMs = 0.0;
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
        tagRealStreamParam param;
        param.iUserID = g_pSite->HdUser();
        param.iChannel = 1;
        param.iStreamType = 0;
        bool bAdded = false;
        tapWrapper.Start(bAdded, &tap, param); // shares the preview's connection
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

// The same without any tracing: CPU per frame as live view spends it, and without the
// play stream's display callback, which converts every frame for a possible snapshot.
double g_plainCpuPerFrameMs[2] = {0.0, 0.0};

void BM_LivePath1080pUntraced(benchmark::State& state)
{
    const TraceMode mode = static_cast<TraceMode>(state.range(0));
    double perFrame = 0.0;
    for (auto _ : state) {
        LivePlay play;
        if (!StartPreviews(play, g_pSite->HdUser(), 1, mode)) {
            state.SkipWithError("the preview did not show frames");
            return;
        }
        PumpFor(std::chrono::seconds(1));
        const Clock::time_point wallBefore = Clock::now();
        const double cpuBefore = ProcessCpuSeconds();
        PumpFor(std::chrono::seconds(kMeasureSeconds));
        const double cpu = ProcessCpuSeconds() - cpuBefore;
        const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
        StopPreviews(play);
        state.SetIterationTime(cpu);
        // The simulator streams at 25 frames a second (the sixteen-stream case checks it).
        perFrame = cpu * 1000.0 / (wall * 1000.0 / kFrameIntervalMs);
    }
    g_plainCpuPerFrameMs[mode] = perFrame;
    state.counters["cpu_ms_per_frame"] = perFrame;
}
BENCHMARK(BM_LivePath1080pUntraced)
    ->Arg(TRACE_NONE)
    ->Arg(TRACE_NO_DISPLAY)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_FfmpegOneThread1080p(benchmark::State& state)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty() || g_capturePath.isEmpty()) {
        state.SkipWithError("ffmpeg not installed or no capture");
        return;
    }
    double frames = 0.0;
    for (auto _ : state) {
        const double before = ChildCpuSeconds();
        QProcess process;
        process.start(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-nostats"),
                               QStringLiteral("-threads"), QStringLiteral("1"),
                               QStringLiteral("-i"), g_capturePath, QStringLiteral("-f"),
                               QStringLiteral("null"), QStringLiteral("-")});
        process.waitForFinished(-1);
        const double cpu = ChildCpuSeconds() - before;
        state.SetIterationTime(cpu);
        // "frame=  250" in the last progress line.
        const QString log = QString::fromLocal8Bit(process.readAllStandardError());
        const int at = log.lastIndexOf(QStringLiteral("frame="));
        if (at >= 0)
            frames = log.mid(at + 6).trimmed().section(QLatin1Char(' '), 0, 0).toDouble();
        g_ffmpegCpuPerFrameMs = frames > 0 ? cpu * 1000.0 / frames : 0.0;
    }
    state.counters["frames"] = frames;
    state.counters["cpu_ms_per_frame"] = g_ffmpegCpuPerFrameMs;
}
BENCHMARK(BM_FfmpegOneThread1080p)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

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
    if (g_liveCpuPerFrameMs > 0 && g_ffmpegCpuPerFrameMs > 0)
        std::printf("live path / ffmpeg -threads 1, CPU per frame: %.3f / %.3f ms = %.2f "
                    "(target at most 1.2); frame interval %d ms\n",
                    g_liveCpuPerFrameMs, g_ffmpegCpuPerFrameMs,
                    g_liveCpuPerFrameMs / g_ffmpegCpuPerFrameMs, kFrameIntervalMs);
    for (int mode : {TRACE_NONE, TRACE_NO_DISPLAY}) {
        if (g_plainCpuPerFrameMs[mode] > 0 && g_ffmpegCpuPerFrameMs > 0)
            std::printf("%s / ffmpeg: %.3f / %.3f ms = %.2f\n",
                        mode == TRACE_NONE ? "untraced live path"
                                           : "live path without the display callback",
                        g_plainCpuPerFrameMs[mode], g_ffmpegCpuPerFrameMs,
                        g_plainCpuPerFrameMs[mode] / g_ffmpegCpuPerFrameMs);
    }
    site.Stop();
    DLK_Cleanup();
    return 0;
}
