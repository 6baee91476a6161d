// A download's write rate against the disk's own, in one run, steady state against steady
// state. The simulator (its own process, on a processor of its own) sends yesterday's 1080p
// recording as fast as it can (a send rate no connection reaches).
//
//   bench_download_rate    one run, then "RESULT" lines for bench/run-all
//
// Disk side: the same folder written with plain 256 KiB writes as fast as they go, for 5 s
// after 1 s (bytes a second, page cache and all, as the download's files are written),
// before and after the others; the faster of the two is the disk's rate (other work on the
// machine writes too, and a slow moment must not flatter the download). Each side starts
// with the folder's file system flushed, so none inherits another's unwritten pages.
// Send side: a plain device-library playback whose callback only counts the bytes, 5 s after
// 1 s. Download side: the stream downloader fetching a recording of the same channel into
// the video folder of a temporary application folder: the growth of its files on disk over
// 5 s after 1 s.
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/Playback/StreamDownloader/StreamDownloader.h"

#include "../support/BenchSupport.h"

#include "support/appdir/TempAppDir.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <unistd.h>
#include <thread>

using namespace Vantic;
using namespace VanticBench;

namespace {

// As fast as the device can: a rate no connection reaches.
constexpr std::uint32_t kRateKiB = 0x7FFFFFFF;
constexpr std::size_t kDiskBlockBytes = 256 * 1024;
constexpr int kWarmMs = 1000;
constexpr int kMeasureMs = 5000;
constexpr double kTargetShare = 0.8;

const char* const kSiteJson = R"({
    "frameRate": 25, "loopSeconds": 4,
    "devices": [
        {"name": "IPC-HD", "role": "ipc", "serial": "BENCHDOWN0001",
         "users": [{"name": "admin", "password": "bench123"}],
         "analogChannels": ["Full HD"], "mainSize": [1920, 1080], "subSize": [160, 120],
         "recording": {"days": 1, "fileSeconds": 3600}}
    ]
})";

std::int64_t Yesterday(int hour)
{
    return QDateTime(QDate::currentDate().addDays(-1), QTime(hour, 0)).toSecsSinceEpoch();
}

DLK_TIME DeviceTime(std::int64_t seconds)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds);
    return DLK_TIME{local.date().year(), local.date().month(), local.date().day(),
                    local.time().hour(), local.time().minute(), local.time().second()};
}

std::int64_t FolderBytes(const QString& folder)
{
    std::int64_t bytes = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

// Writes out the unwritten pages of the file system that holds folder.
void FlushFileSystem(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
}

std::atomic<std::int64_t> g_received{0};

void OnData(std::int32_t, std::uint32_t, std::uint8_t*, std::uint32_t size, void*)
{
    g_received += size;
}

// Bytes per second written to a file in folder with plain writes, as fast as they go.
double DiskRate(const QString& folder)
{
    QDir().mkpath(folder);
    FlushFileSystem(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("disk-rate.bin")));
    if (!file.open(QIODevice::WriteOnly))
        return -1.0;
    const QByteArray block(static_cast<int>(kDiskBlockBytes), '\x5A');
    auto writeFor = [&](int milliseconds) {
        std::int64_t written = 0;
        const auto until = std::chrono::steady_clock::now()
                           + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < until && file.write(block) == block.size())
            written += block.size();
        file.flush();
        return written;
    };
    writeFor(kWarmMs);
    const auto t0 = std::chrono::steady_clock::now();
    const std::int64_t written = writeFor(kMeasureMs);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    file.close();
    file.remove();
    return static_cast<double>(written) / seconds;
}

// Bytes per second that arrive from a playback told to send at kRateKiB.
double SendRate(std::int32_t user)
{
    const DLK_TIME start = DeviceTime(Yesterday(10));
    const DLK_TIME stop = DeviceTime(Yesterday(16));
    const std::int32_t handle = DLK_PlayBackByTime(user, 1, &start, &stop, nullptr);
    std::uint32_t rate = kRateKiB;
    if (handle < 0 || !DLK_SetPlayDataCallBack(handle, &OnData, nullptr)
        || !DLK_PlayBackControl(handle, DLK_PLAYSTART, 0, nullptr)
        || !DLK_PlayBackControl_V40(handle, DLK_PLAY_SETSPEED, &rate, sizeof rate, nullptr,
                                    nullptr))
        return -1.0;
    // The simulator encodes the channel's video before the first play of a new site.
    const auto firstBy = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (g_received == 0 && std::chrono::steady_clock::now() < firstBy)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(kWarmMs));
    const std::int64_t before = g_received;
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(kMeasureMs));
    const std::int64_t after = g_received;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    DLK_StopPlayBack(handle);
    return static_cast<double>(after - before) / seconds;
}

// Bytes per second the downloader writes to disk at kRateKiB.
double WriteRate(std::int32_t user, const QString& videoFolder)
{
    FlushFileSystem(videoFolder);
    // Hours of recording, so that the device sending as fast as it can does not finish.
    CDVRContinuousFile file("bench", 0, Yesterday(12), Yesterday(20), 0, false);
    CStreamDownloader downloader;
    auto param = std::make_unique<CStreamDownloaderParam>();
    param->LoginHandles[CStreamDownloaderParam::kSourceDevice] = user;
    param->ChannelNos[CStreamDownloaderParam::kSourceDevice] = 1;
    param->StreamLSH = 1;
    param->ChannelLSH = 1;
    param->GroupName = "Bench";
    param->StreamName = "FullHD";
    if (!downloader.SetParam(std::move(param)) || !downloader.Download({&file}, std::vector<std::int32_t>(),
                                                    std::vector<std::int32_t>())
        || !downloader.SetDownloadSpeed(static_cast<std::int32_t>(kRateKiB))) {
        std::fprintf(stderr, "the download did not start: error %u\n",
                     static_cast<unsigned>(downloader.GetErrorCode()));
        return -1.0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kWarmMs));
    const std::int64_t before = FolderBytes(videoFolder);
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(kMeasureMs));
    const std::int64_t after = FolderBytes(videoFolder);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!downloader.IsDownloading()) {
        std::fprintf(stderr, "the download ended early: error %u\n",
                     static_cast<unsigned>(downloader.GetErrorCode()));
        return -1.0;
    }
    downloader.StopDownload(false);
    return static_cast<double>(after - before) / seconds;
}

int Run()
{
    VanticTest::CTempAppDir appDir;
    QTemporaryDir media;
    CSystemParamMgr::GetInstance()->Init();
    CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
    const QString videoFolder = media.filePath(QStringLiteral("video"));
    if (!appDir.IsValid() || pParam == nullptr
        || !pParam->SetVideoFile(videoFolder.toStdString())) {
        std::fprintf(stderr, "the application folder could not be prepared\n");
        return 1;
    }
    CBenchSite site(VANTIC_DEVSIM_PROGRAM, kSiteJson, QStringLiteral("vantic-bench-download"));
    if (!DLK_Init() || !site.Start()) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    const std::int32_t user = site.Login(QStringLiteral("IPC-HD"), "admin", "bench123");
    const double load = LoadAverage();
    const double diskBefore = DiskRate(videoFolder);
    const double sent = user >= 0 ? SendRate(user) : -1.0;
    const double written = sent > 0 ? WriteRate(user, videoFolder) : -1.0;
    QDir(videoFolder).removeRecursively();
    const double diskAfter = DiskRate(videoFolder);
    const double disk = std::max(diskBefore, diskAfter);
    if (user >= 0)
        DLK_Logout_V30(user);
    site.Stop();
    CSystemParamMgr::GetInstance()->Fini();
    if (disk <= 0 || sent <= 0 || written <= 0) {
        std::fprintf(stderr, "a side did not run (disk %.0f, sent %.0f, written %.0f B/s)\n",
                     disk, sent, written);
        return 1;
    }
    std::printf("download with the device sending as fast as it can: the disk takes %.1f MiB/s "
                "of plain writes, the simulator sends %.1f MiB/s, the downloader writes %.1f "
                "MiB/s (the disk %.1f before, %.1f after); load %.1f\n",
                disk / 1048576.0, sent / 1048576.0, written / 1048576.0,
                diskBefore / 1048576.0, diskAfter / 1048576.0, load);
    const double share = written / disk;
    Result("download write rate / the disk's own write rate", share, "x", ">= 0.8",
           share >= kTargetShare);
    Result("  download write rate / the device's send rate", written / sent, "x", "-", true);
    Result("  download write rate", written / 1048576.0, "MiB/s", "-", true);
    Result("  disk write rate", disk / 1048576.0, "MiB/s", "-", true);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("VANTIC_SOURCE_DIR"))
        qputenv("VANTIC_SOURCE_DIR", VANTIC_SOURCE_DIR_DEFAULT);
    if (qEnvironmentVariableIsEmpty("VANTIC_BUILD_APP_DIR"))
        qputenv("VANTIC_BUILD_APP_DIR", VANTIC_APP_DIR_DEFAULT);
    QCoreApplication app(argc, argv);
    const int result = Run();
    DLK_Cleanup();
    return result;
}
