// CPU of the decoding engine alone: a stream fed to ports from memory (no receiving), decoded,
// scaled to 480x270 tiles and handed to the render target; process CPU (all threads) per
// play of 251 frames. The live path against a bare decoder, receiving included, is measured
// by bench_media.
#include "framedeck/Framedeck.h"
#include "streamformat/StreamMuxer.h"
#include "streamformat/TestPatternEncoder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QWidget>

#include <sys/resource.h>

#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr std::int64_t kBaseMs = 1735732800000LL;
// 10 s and one frame: the last frame is the only one in its second, so the packed time
// of the shown frame tells when it has been shown.
constexpr int kFrames = 251;

struct BenchStream {
    std::vector<std::uint8_t> bytes;
    std::int64_t lastFrameMs = 0;
    QString path;
};

const BenchStream& Stream(int width, int height, int bitrateKbps)
{
    static std::map<int, BenchStream> cache;
    BenchStream& stream = cache[width];
    if (!stream.bytes.empty())
        return stream;
    streamformat::EncoderSettings settings;
    settings.width = width;
    settings.height = height;
    settings.gopFrames = 50;
    settings.bitrateKbps = bitrateKbps;
    settings.threads = 4;
    settings.label = QStringLiteral("Bench %1x%2").arg(width).arg(height);
    streamformat::TestPatternEncoder encoder(settings);
    streamformat::StreamHeader header;
    header.width = static_cast<std::uint16_t>(width);
    header.height = static_cast<std::uint16_t>(height);
    header.baseTimeMs = kBaseMs;
    streamformat::StreamMuxer muxer(header);
    stream.bytes = muxer.HeaderBytes();
    for (int i = 0; i < kFrames; ++i) {
        streamformat::EncodedFrame frame;
        const std::int64_t timeMs = kBaseMs + i * 40;
        if (!encoder.Encode(timeMs, &frame))
            break;
        muxer.WriteVideo(frame.data.data(), frame.data.size(), frame.keyFrame, timeMs,
                         &stream.bytes);
        stream.lastFrameMs = timeMs;
    }
    stream.path
        = QDir::temp().filePath(QStringLiteral("vantic-bench-%1x%2.mp4").arg(width).arg(height));
    QFile file(stream.path);
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char*>(stream.bytes.data()),
                   static_cast<qint64>(stream.bytes.size()));
    return stream;
}

// Plays the stream once on each of count live ports into 480x270 tiles.
void PlayLive(const BenchStream& stream, int count)
{
    std::vector<std::unique_ptr<QWidget>> tiles;
    std::vector<int> ports;
    for (int i = 0; i < count; ++i) {
        auto tile = std::make_unique<QWidget>();
        tile->resize(480, 270);
        tile->show();
        int port = -1;
        RNDR_GetPort(&port);
        RNDR_SetStreamOpenMode(port, RNDR_STREAM_REALTIME);
        RNDR_OpenStream(port, stream.bytes.data(), streamformat::kHeaderSize, 2 * 1024 * 1024);
        RNDR_Play(port, tile->winId());
        ports.push_back(port);
        tiles.push_back(std::move(tile));
    }
    QCoreApplication::processEvents();
    // Feeders as the device library's callback threads would be, in blocks of 8 KiB.
    std::vector<std::thread> feeders;
    for (int port : ports) {
        feeders.emplace_back([port, &stream] {
            const std::uint8_t* data = stream.bytes.data() + streamformat::kHeaderSize;
            const std::size_t size = stream.bytes.size() - streamformat::kHeaderSize;
            for (std::size_t at = 0; at < size;) {
                const std::size_t block = std::min<std::size_t>(8192, size - at);
                if (RNDR_InputData(port, data + at, static_cast<std::uint32_t>(block)))
                    at += block;
                else
                    QThread::usleep(500);
            }
        });
    }
    const std::uint32_t last = RNDR_PackTime(stream.lastFrameMs);
    for (int port : ports) {
        while (RNDR_GetSpecialData(port) != last) {
            QCoreApplication::processEvents(); // the tiles paint what they were handed
            QThread::usleep(500);
        }
    }
    for (std::thread& feeder : feeders)
        feeder.join();
    for (int port : ports) {
        RNDR_Stop(port);
        RNDR_CloseStream(port);
        RNDR_FreePort(port);
    }
    QCoreApplication::processEvents();
}

void BM_LivePath1080p(benchmark::State& state)
{
    const BenchStream& stream = Stream(1920, 1080, 4000);
    for (auto _ : state)
        PlayLive(stream, 1);
    state.counters["frames"] = kFrames;
    state.SetLabel(stream.path.toStdString());
}
BENCHMARK(BM_LivePath1080p)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SixteenSubStreams(benchmark::State& state)
{
    const BenchStream& stream = Stream(704, 576, 768);
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        timespec start = {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
        PlayLive(stream, 16);
        timespec end = {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
        cpuSeconds += static_cast<double>(end.tv_sec - start.tv_sec)
            + static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e9;
    }
    const double streamSeconds = kFrames / 25.0;
    state.counters["cores_at_realtime"]
        = cpuSeconds / static_cast<double>(state.iterations()) / streamSeconds;
}
BENCHMARK(BM_SixteenSubStreams)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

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
