// Remote playback at 8x of 1080p recordings, as the playback page runs it: a playback
// controller per camera (search, play, Fast three times, which reaches the device and the
// decoder), the simulator (its own process, on a processor of its own) sending each
// channel's own recording at the pace it is told, the player decoding and painting into a
// 480x270 window on a real X server when run-all gives one.
//
//   bench_playback_speed    one run, then "RESULT" lines for bench/run-all
//
// After 3 s at 8x, for 10 s: the recording time each window advanced per second (a player
// that cannot decode every frame at that pace leaves out the rest of a group of pictures, so
// the recording keeps its pace), for one camera alone and for four cameras in synchronous
// playback. For one camera also the CPU of the whole process per frame it decoded, against
// `ffmpeg -threads 1` decoding exactly those frames (the units the player decoded in those
// seconds, kept as they went to the decoder) in steady state: a run over them three times
// less a run over them once, so ffmpeg's start-up is not counted.
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "module/Playback/PlaybackRemote/SynPlaybackRemote.h"
#include "support/appdir/TestContext.h"

#include "../support/BenchSupport.h"

#include <devlink/Devlink.h>
#include <framedeck/FramedeckProbe.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

using namespace Vantic;
using namespace VanticBench;

namespace {

constexpr int kCameras = 4;
constexpr int kWarmSeconds = 3;
constexpr int kMeasureSeconds = 10;
constexpr int kFastSteps = 3; // 2, 4, 8 times
constexpr double kTargetOne = 7.5;
constexpr double kTargetFour = 4.0;

const char* const kSiteJson = R"({
    "frameRate": 25, "loopSeconds": 4,
    "devices": [
        {"name": "DVR-HD", "role": "dvr", "serial": "BENCHPLAY0004",
         "users": [{"name": "admin", "password": "bench123"}],
         "analogChannels": 4, "mainSize": [1920, 1080], "subSize": [352, 288],
         "recording": {"days": 1, "fileSeconds": 3600}}
    ]
})";

std::int64_t Yesterday(int hour)
{
    return QDateTime(QDate::currentDate().addDays(-1), QTime(hour, 0)).toSecsSinceEpoch();
}

void PumpFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool PumpUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > limitMs)
            return false;
        PumpFor(20);
    }
    return true;
}

// The units the decoders were given while keeping, with their bytes.
struct UnitLog
{
    std::mutex lock;
    bool keeping = false;
    std::uint64_t decoded = 0;
    std::uint64_t leftOut = 0;
    std::vector<std::uint8_t> bytes; // the decoded units, one after the other

    static void OnUnit(int, std::uint64_t, bool decoded, const std::uint8_t* data,
                       std::size_t sizeBytes, void* user)
    {
        auto* self = static_cast<UnitLog*>(user);
        std::lock_guard<std::mutex> guard(self->lock);
        if (!self->keeping)
            return;
        if (!decoded) {
            ++self->leftOut;
            return;
        }
        ++self->decoded;
        self->bytes.insert(self->bytes.end(), data, data + sizeBytes);
    }
};

struct CPlaybackSite
{
    CBenchSite site{VANTIC_DEVSIM_PROGRAM, kSiteJson, QStringLiteral("vantic-bench-playspeed")};
    std::unique_ptr<VanticTest::CTestContext> context;
    std::unique_ptr<QTemporaryDir> media;
    std::vector<CHandle<CStream>> streams;

    bool Start()
    {
        context = std::make_unique<VanticTest::CTestContext>();
        media = std::make_unique<QTemporaryDir>();
        if (!context->IsValid() || !DLK_Init() || !site.Start()) {
            std::fprintf(stderr, "bench_playback_speed: the simulator did not start\n");
            return false;
        }
        CSystemParamMgr::GetInstance()->Init();
        CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
        pParam->SetCaptureFile(media->filePath(QStringLiteral("capture")).toStdString());
        pParam->SetVideoFile(media->filePath(QStringLiteral("video")).toStdString());
        CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->AddByAddress(
            "DVR-HD", "127.0.0.1", site.Port(QStringLiteral("DVR-HD")), "admin", "bench123", "");
        if (hDevice.Empty() || !hDevice->Login()) {
            std::fprintf(stderr, "bench_playback_speed: the DVR cannot log in\n");
            return false;
        }
        CHandle<CGroup> hGroup = CSingleton<CGroupMgr>::GetInstance()->AddGroup("Playback");
        for (int channel = 1; channel <= kCameras && !hGroup.Empty(); ++channel)
            streams.push_back(hGroup->AddStream(hDevice->GetChannelByChannelNo(channel), -1));
        return static_cast<int>(streams.size()) == kCameras;
    }
    void Stop()
    {
        streams.clear();
        CSystemParamMgr::GetInstance()->Fini();
        context.reset();
        site.Stop();
        DLK_Cleanup();
    }
};

// A camera's controller with yesterday's 10:00 to 12:00 found, playing into its window.
struct Player
{
    QWidget window;
    CPlaybackRemote remote;

    bool Search(const CHandle<CStream>& hStream)
    {
        window.resize(480, 270);
        window.show();
        remote.SetStream(hStream);
        PlaybackFileList files;
        return remote.SearchFiles(files, Yesterday(10), Yesterday(12), 255, 255, "")
               && !files.empty();
    }
};

// Recording seconds a second of each player over the measured seconds.
std::vector<double> Speeds(std::vector<std::unique_ptr<Player>>& players, double* cpuSeconds,
                           double* wallSeconds)
{
    std::vector<std::int64_t> before;
    for (auto& player : players)
        before.push_back(player->remote.GetPlayingTime());
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = ProcessCpuSeconds();
    PumpFor(kMeasureSeconds * 1000);
    *cpuSeconds = ProcessCpuSeconds() - cpu0;
    *wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    std::vector<double> speeds;
    for (std::size_t i = 0; i < players.size(); ++i)
        speeds.push_back(static_cast<double>(players[i]->remote.GetPlayingTime() - before[i])
                         / *wallSeconds);
    return speeds;
}

// Starts the play at yesterday 10:00. On a new site the simulator encodes the channel's
// loop before it answers, which can outlast the library's reply time: the start is asked
// again while the answer times out (the simulator keeps encoding and caches the loop).
bool StartPlay(Player& player)
{
    for (int attempt = 0; attempt < 30; ++attempt) {
        if (player.remote.PlayByTime(player.window.winId(), Yesterday(10)))
            return true;
        if ((player.remote.GetErrorCode() & 0xFFFFFFFFu) != DLK_ERR_DEVICE_TIMEOUT)
            return false;
        PumpFor(1000);
    }
    return false;
}

bool MeasureOne(CPlaybackSite& site)
{
    std::vector<std::unique_ptr<Player>> players;
    players.push_back(std::make_unique<Player>());
    Player& player = *players.front();
    if (!player.Search(site.streams.front())) {
        std::fprintf(stderr, "bench_playback_speed: the search found nothing (%llx)\n",
                     static_cast<unsigned long long>(player.remote.GetErrorCode()));
        return false;
    }
    if (!StartPlay(player)) {
        std::fprintf(stderr, "bench_playback_speed: the recording does not play (%llx)\n",
                     static_cast<unsigned long long>(player.remote.GetErrorCode()));
        return false;
    }
    // The first play of a new site waits for the simulator to encode the channel's loop.
    if (!PumpUntil([&] { return player.remote.GetPlayingTime() >= Yesterday(10); }, 300000))
        return false;
    for (int step = 0; step < kFastSteps; ++step) {
        if (!player.remote.Fast()) {
            std::fprintf(stderr, "bench_playback_speed: Fast was refused\n");
            return false;
        }
    }
    PumpFor(kWarmSeconds * 1000);
    UnitLog units;
    units.bytes.reserve(256u << 20); // no growing copies while keeping
    framedeck::SetUnitProbe(&UnitLog::OnUnit, &units);
    {
        std::lock_guard<std::mutex> guard(units.lock);
        units.keeping = true;
    }
    const double load = LoadAverage();
    double cpu = 0.0;
    double wall = 0.0;
    const double speed = Speeds(players, &cpu, &wall).front();
    framedeck::SetUnitProbe(nullptr, nullptr);
    player.remote.StopPlayback();
    if (units.decoded == 0)
        return false;

    const QString path = QDir(site.site.StateFolder()).filePath(QStringLiteral("decoded.h264"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(units.bytes.data()),
                      static_cast<qint64>(units.bytes.size()))
               != static_cast<qint64>(units.bytes.size()))
        return false;
    file.close();
    QByteArray error;
    const double ffmpegSeconds = FfmpegSteadyDecodeCpuSeconds(path, &error);
    QFile::remove(path);
    if (ffmpegSeconds <= 0) {
        std::fprintf(stderr, "ffmpeg failed: %s\n", error.constData());
        return false;
    }
    const double clientMs = cpu * 1000.0 / static_cast<double>(units.decoded);
    const double ffmpegMs = ffmpegSeconds * 1000.0 / static_cast<double>(units.decoded);
    std::printf("8x playback of one 1080p camera: %.2f recording seconds a second; %llu frames "
                "decoded (%.0f a second), %llu left out to keep the pace; %.2f ms CPU per "
                "frame decoded (whole process, %s), ffmpeg -threads 1 on the same frames "
                "%.2f ms (steady state); load %.1f\n",
                speed, static_cast<unsigned long long>(units.decoded),
                static_cast<double>(units.decoded) / wall,
                static_cast<unsigned long long>(units.leftOut), clientMs,
                OnRealDisplay() ? "X" : "offscreen", ffmpegMs, load);
    Result("remote playback at 8x, one 1080p camera: recording seconds a second", speed, "x",
           ">= 7.5", speed >= kTargetOne);
    Result("  frames decoded a second", static_cast<double>(units.decoded) / wall, "fps", "-",
           true);
    Result("  CPU per frame decoded, client / ffmpeg -threads 1 on the same frames",
           clientMs / ffmpegMs, "x", "-", true);
    return true;
}

bool MeasureFour(CPlaybackSite& site)
{
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < kCameras; ++i) {
        players.push_back(std::make_unique<Player>());
        if (!players.back()->Search(site.streams[static_cast<std::size_t>(i)]))
            return false;
    }
    if (!StartPlay(*players.front())
        || !PumpUntil([&] { return players.front()->remote.GetPlayingTime() >= Yesterday(10); },
                      300000))
        return false;
    SynPlaybackRemote sync;
    sync.Start();
    for (auto& player : players) {
        if (!sync.AddPlayback(&player->remote, player->window.winId()))
            return false;
    }
    const bool allPlay = PumpUntil(
        [&] {
            for (auto& player : players) {
                if (player->remote.GetPlayingTime() < Yesterday(10))
                    return false;
            }
            return true;
        },
        300000);
    if (!allPlay)
        return false;
    for (int step = 0; step < kFastSteps; ++step)
        sync.Fast();
    PumpFor(kWarmSeconds * 1000);
    const double load = LoadAverage();
    double cpu = 0.0;
    double wall = 0.0;
    const std::vector<double> speeds = Speeds(players, &cpu, &wall);
    sync.Stop();
    for (auto& player : players) {
        sync.RemovePlayback(&player->remote);
        player->remote.StopPlayback();
    }
    sync.Clear();
    const double slowest = *std::min_element(speeds.begin(), speeds.end());
    std::printf("8x synchronous playback of four 1080p cameras: %.2f to %.2f recording seconds "
                "a second; %.2f cores; load %.1f\n",
                slowest, *std::max_element(speeds.begin(), speeds.end()), cpu / wall, load);
    Result("remote playback at 8x, four 1080p cameras in sync: slowest, recording seconds a "
           "second",
           slowest, "x", ">= 4", slowest >= kTargetFour);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    VanticBench::SetAppEnvironment(VANTIC_SOURCE_DIR_DEFAULT, VANTIC_APP_DIR_DEFAULT);
    QApplication app(argc, argv);
    int result = 1;
    {
        CPlaybackSite site;
        if (site.Start() && MeasureOne(site) && MeasureFour(site))
            result = 0;
        else
            std::fprintf(stderr, "bench_playback_speed: a stage did not run\n");
        site.Stop();
    }
    std::printf("load average at the end: %.1f\n", LoadAverage());
    return result;
}
