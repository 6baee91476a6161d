// Playback at 8x of a 1080p recording, as the stream player runs it: the device library
// plays yesterday's recording from the simulator (its own process) at 8x, and the data
// callback hands the blocks to a play stream in file mode, also at 8x, that decodes, scales
// and draws into a 480x270 tile. Against it, `ffmpeg -threads 1` decoding the same frames.
//
//   bench_playback_speed    one run, then "RESULT" lines for bench/run-all
//
// Steady state against steady state, in one run: after 3 s of playback, for 10 s, the CPU of
// this whole process (receiving, parsing, decoding, scaling, painting) per frame played,
// the frames being the recording time the play stream advanced at 25 frames per second. The
// blocks that arrived in those 10 s, from the first key frame on, are kept as a TS file and
// decoded by `ffmpeg -threads 1 -f null`: its CPU (the reaped child's) per video frame of
// that file. ffmpeg's start-up, a few tens of milliseconds against seconds of decoding,
// counts on its side.
#include "module/Playback/PlayStream/PlayStream.h"

#include "../support/BenchSupport.h"
#include "../support/StreamFrames.h"


#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <mutex>
#include <vector>


using namespace Vantic;
using namespace VanticBench;

namespace {

constexpr int kOpenLimitSeconds = 300;
constexpr int kWarmSeconds = 3;
constexpr int kMeasureSeconds = 10;
constexpr int kFramesPerSecond = 25;
constexpr double kTargetRatio = 2.0;

const char* const kSiteJson = R"({
    "frameRate": 25, "loopSeconds": 4,
    "devices": [
        {"name": "IPC-HD", "role": "ipc", "serial": "BENCHPLAY0001",
         "users": [{"name": "admin", "password": "bench123"}],
         "analogChannels": ["Full HD"], "mainSize": [1920, 1080], "subSize": [160, 120],
         "recording": {"days": 1, "fileSeconds": 3600}}
    ]
})";

DLK_TIME DeviceTime(const QDateTime& local)
{
    return DLK_TIME{local.date().year(), local.date().month(), local.date().day(),
                    local.time().hour(), local.time().minute(), local.time().second()};
}

struct Playback {
    QWidget* tile = nullptr;
    CPlayStream stream;
    std::atomic<bool> open{false};
    std::atomic<bool> failed{false};
    std::mutex captureLock;
    bool capturing = false;
    bool sawKeyFrame = false;
    std::vector<std::uint8_t> captured;

    static void OnData(std::int32_t, std::uint32_t type, std::uint8_t* data, std::uint32_t size,
                       void* user)
    {
        auto* self = static_cast<Playback*>(user);
        if (type == DLK_SYSHEAD) {
            if (!self->stream.Open(data, size, self->tile->winId(), CPlayStream::FULL_MODE_WAIT,
                                   CPlayStream::OPEN_MODE_FILE))
                self->failed = true;
            else
                self->open = true;
            return;
        }
        {
            std::lock_guard<std::mutex> lock(self->captureLock);
            // A key frame's block starts with the PAT (PID 0): the kept file starts there.
            if (self->capturing && (self->sawKeyFrame || (size >= 4 && data[0] == 0x47
                                                          && (data[1] & 0x1F) == 0
                                                          && data[2] == 0))) {
                self->sawKeyFrame = true;
                self->captured.insert(self->captured.end(), data, data + size);
            }
        }
        self->stream.InputData(data, size);
    }
};

void PumpFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

int Run()
{
    CBenchSite site(VANTIC_DEVSIM_PROGRAM, kSiteJson, QStringLiteral("vantic-bench-playspeed"));
    if (!DLK_Init() || !site.Start()) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    const std::int32_t user = site.Login(QStringLiteral("IPC-HD"), "admin", "bench123");
    if (user < 0) {
        std::fprintf(stderr, "login failed: %u\n", DLK_GetLastError());
        return 1;
    }
    QWidget tile;
    tile.resize(480, 270);
    tile.show();
    Playback play;
    play.tile = &tile;
    const QDateTime from(QDate::currentDate().addDays(-1), QTime(10, 0));
    const DLK_TIME start = DeviceTime(from);
    const DLK_TIME stop = DeviceTime(from.addSecs(1800));
    const std::int32_t handle = DLK_PlayBackByTime(user, 1, &start, &stop, nullptr);
    if (handle < 0 || !DLK_SetPlayDataCallBack(handle, &Playback::OnData, &play)
        || !DLK_PlayBackControl(handle, DLK_PLAYSTART, 0, nullptr)) {
        std::fprintf(stderr, "playback failed: %u\n", DLK_GetLastError());
        return 1;
    }
    // The header comes once the simulator has the recording's video: from its cache at
    // once, else after encoding the loop, which takes a minute and more on a busy machine.
    // Waiting is outside the measured seconds.
    QElapsedTimer waited;
    waited.start();
    while (!play.open && !play.failed && waited.elapsed() < kOpenLimitSeconds * 1000)
        PumpFor(10);
    if (play.failed) {
        std::fprintf(stderr, "the play stream refused the recording's header\n");
        return 1;
    }
    if (!play.open) {
        std::fprintf(stderr, "no header from the playback within %d s\n", kOpenLimitSeconds);
        return 1;
    }
    if (waited.elapsed() > 5000)
        std::printf("the playback's header came after %.1f s\n",
                    static_cast<double>(waited.elapsed()) / 1000.0);
    for (int step = 0; step < 3; ++step) {
        DLK_PlayBackControl(handle, DLK_PLAYFAST, 0, nullptr);
        play.stream.Fast();
    }
    PumpFor(kWarmSeconds * 1000);

    const std::int64_t frameTime0 = play.stream.GetFrameTime();
    const double cpu0 = ProcessCpuSeconds();
    const double load0 = LoadAverage();
    {
        std::lock_guard<std::mutex> lock(play.captureLock);
        play.capturing = true;
    }
    PumpFor(kMeasureSeconds * 1000);
    {
        std::lock_guard<std::mutex> lock(play.captureLock);
        play.capturing = false;
    }
    const double cpu1 = ProcessCpuSeconds();
    const std::int64_t frameTime1 = play.stream.GetFrameTime();
    DLK_StopPlayBack(handle);
    play.stream.Stop();
    DLK_Logout_V30(user);
    site.Stop();

    const double playedFrames = static_cast<double>(frameTime1 - frameTime0) * kFramesPerSecond;
    if (frameTime0 < 0 || playedFrames <= 0) {
        std::fprintf(stderr, "nothing was played\n");
        return 1;
    }
    const double clientMsPerFrame = (cpu1 - cpu0) * 1000.0 / playedFrames;

    const QString capture = QDir(site.StateFolder()).filePath(QStringLiteral("capture.ts"));
    QFile file(capture);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(play.captured.data()),
                      static_cast<qint64>(play.captured.size()))
               != static_cast<qint64>(play.captured.size())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(capture));
        return 1;
    }
    file.close();
    const std::size_t capturedFrames = VideoFrames(play.captured);
    QByteArray error;
    const double ffmpegSeconds = FfmpegDecodeCpuSeconds(capture, &error);
    if (ffmpegSeconds < 0 || capturedFrames == 0) {
        std::fprintf(stderr, "ffmpeg failed: %s\n", error.constData());
        return 1;
    }
    const double ffmpegMsPerFrame = ffmpegSeconds * 1000.0 / static_cast<double>(capturedFrames);
    QFile::remove(capture);

    std::printf("8x playback of 1080p: %.0f frames played in %d s (200 per second when the machine keeps up), %.2f ms CPU per frame "
                "(whole process); ffmpeg -threads 1 on %zu of them: %.2f ms per frame; "
                "load %.1f\n",
                playedFrames, kMeasureSeconds, clientMsPerFrame, capturedFrames,
                ffmpegMsPerFrame, load0);
    const double ratio = clientMsPerFrame / ffmpegMsPerFrame;
    Result("playback_8x_1080p_cpu_ratio_to_ffmpeg", ratio, "x", "<= 2", ratio <= kTargetRatio);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int result = Run();
    DLK_Cleanup();
    return result;
}
