// The device library and the simulator on loopback: login round trip, and the CPU the
// simulator spends per served live stream (sub streams, real time).
#include "devlink/Devlink.h"
#include "devsim/CSimulator.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

QByteArray BenchSite(int channels)
{
    QJsonArray names;
    // One name for all: the loop is encoded once and shared.
    for (int i = 0; i < channels; ++i)
        names.append("Bench");
    QJsonObject device{{"name", "DVR-Bench"}, {"role", "dvr"}, {"serial", "BENCH0001"},
                       {"users", QJsonArray{QJsonObject{{"name", "admin"},
                                                        {"password", "12345"}}}},
                       {"analogChannels", names},
                       {"mainSize", QJsonArray{704, 576}},
                       {"subSize", QJsonArray{352, 288}}};
    // 25 frames a second over 2 seconds make a loop of 50 frames.
    QJsonObject site{{"frameRate", 25}, {"loopSeconds", 2},
                     {"devices", QJsonArray{device}}};
    return QJsonDocument(site).toJson();
}

// A simulator that does not start leaves port at 0. The state folder is declared before the
// simulator, so it is removed only after the simulator has been destroyed.
struct Site {
    QTemporaryDir state;
    devsim::CSimulator simulator;
    std::uint16_t port = 0;

    explicit Site(int channels)
    {
        devsim::SimulatorOptions options;
        options.siteJson = BenchSite(channels);
        options.stateFolder = state.path();
        options.portMode = devsim::PortMode::Ephemeral;
        options.prepareVideo = false;
        QString error;
        if (simulator.Start(options, &error))
            port = simulator.DevicePort("DVR-Bench");
    }
};

// User and system time of all threads in the process, in seconds. For example, 1.25 s of user time
// and 0.5 s of system time give 1.75.
double ProcessCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_LoginRoundTrip(benchmark::State& state)
{
    DLK_Init();
    Site site(1);
    DLK_DEVICEINFO_V30 info{};
    for (auto _ : state) {
        const std::int32_t userId = DLK_Login_V30("127.0.0.1", site.port, "admin", "12345",
                                                  &info);
        if (userId < 0) {
            state.SkipWithError("login failed");
            break;
        }
        // Logging out is part of the timed round trip, and it keeps sessions from piling up on the
        // device over the iterations.
        DLK_Logout_V30(userId);
    }
    DLK_Cleanup();
}
BENCHMARK(BM_LoginRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_ConfigRoundTrip(benchmark::State& state)
{
    DLK_Init();
    Site site(1);
    DLK_DEVICEINFO_V30 info{};
    // One login serves the whole loop, so an iteration times a single configuration read.
    const std::int32_t userId = DLK_Login_V30("127.0.0.1", site.port, "admin", "12345", &info);
    // The size must match the one passed to DLK_GetDVRConfig below.
    std::vector<std::uint8_t> picture(7752);
    for (auto _ : state) {
        if (!DLK_GetDVRConfig(userId, DLK_GET_PICCFG, 1, picture.data(), 7752, nullptr)) {
            state.SkipWithError("get failed");
            break;
        }
    }
    DLK_Cleanup();
}
BENCHMARK(BM_ConfigRoundTrip)->Unit(benchmark::kMicrosecond);

// Shared by the callbacks of all streams, which run while the benchmark thread sleeps, so the
// counter has to be atomic.
std::atomic<std::uint64_t> g_frames{0};

void CountFrames(std::int32_t, std::uint32_t type, std::uint8_t*, std::uint32_t, void*)
{
    // Only calls of this type count as frames; other kinds of data are ignored.
    if (type == DLK_STREAMDATA)
        ++g_frames;
}

// Both ends run in this process; the client's share is its reader threads only.
void BM_ServedSubStreams(benchmark::State& state)
{
    const int streams = static_cast<int>(state.range(0));
    DLK_Init();
    Site site(streams);
    DLK_DEVICEINFO_V30 info{};
    const std::int32_t userId = DLK_Login_V30("127.0.0.1", site.port, "admin", "12345", &info);
    std::vector<std::int32_t> handles;
    for (int i = 0; i < streams; ++i) {
        DLK_PREVIEWINFO preview{};
        // Channels are numbered from 1, and the site has as many as there are streams, so each
        // stream plays its own channel.
        preview.channel = 1 + i;
        preview.streamType = DLK_STREAM_SUB;
        handles.push_back(DLK_RealPlay_V40(userId, &preview, CountFrames, nullptr));
    }
    // Past the first encoding and the start-up.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    for (auto _ : state) {
        // Drops the frames that arrived during the start-up wait or before this iteration.
        g_frames = 0;
        const double cpuBefore = ProcessCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(5));
        // A sleep can overrun, so the rates are divided by the measured time and not by 5.
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now()
                                                          - start).count();
        const double cpu = ProcessCpuSeconds() - cpuBefore;
        // With 16 streams, 0.8 s of CPU in 5 s is 16 percent in total and 1 percent per stream.
        // The total can pass 100 when several cores are busy.
        state.counters["cpu_percent_per_stream"] = 100.0 * cpu / wall / streams;
        state.counters["cpu_percent_total"] = 100.0 * cpu / wall;
        // Shows whether the streams kept up: 2000 frames from 16 streams in 5 s are 25 per second
        // each, the site's frame rate.
        state.counters["frames_per_stream_per_s"] = static_cast<double>(g_frames) / wall / streams;
    }
    // Playback is stopped before the library is shut down, and the site outlives both because it
    // is destroyed on return.
    for (std::int32_t handle : handles)
        DLK_StopRealPlay(handle);
    DLK_Cleanup();
}
BENCHMARK(BM_ServedSubStreams)->Arg(16)->Arg(64)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
