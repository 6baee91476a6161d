// A download against a bare writer of the same stream, in one run, steady state against
// steady state. The simulator (its own process, on a processor of its own) sends yesterday's
// 1080p recording as fast as it can (a send rate no connection reaches).
//
//   bench_download_rate    one run, then "RESULT" lines for bench/run-all
//
// The yardstick is a bare writer: a plain device-library playback of the same channel at the
// same speed whose callback writes each block as it comes (write(2), no parsing, no muxing)
// into a file of the same folder: the stream's bytes a second it takes, 5 s after 1 s. The
// download is the stream downloader fetching a recording of the channel into the video folder
// of a temporary application folder: the stream's bytes a second it takes (parsed, muxed into
// MP4 and written), 5 s after 1 s, and the growth of its files on disk. Both are held back by
// the same things (the sender, the page cache, the disk), so the yardstick moves with what the
// download can get, where plain writes into the page cache as fast as they go swung threefold
// within one run while the download held its rate. The two alternate, bare writer first and
// last, three downloads between four bare writes; each download counts against the mean of the
// bare writes either side of it, and the median of the three is the figure. Every side starts
// with the folder's file system flushed, so none inherits another's unwritten pages. Beside
// it, for information: the disk's own rate for plain 256 KiB writes as fast as they go.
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
#include <vector>

using namespace Vantic;
using namespace VanticBench;

namespace {

// As fast as the device can: a rate no connection reaches.
constexpr std::uint32_t kRateKiB = 0x7FFFFFFF;
constexpr std::size_t kDiskBlockBytes = 256 * 1024;
constexpr int kWarmMs = 1000;
constexpr int kMeasureMs = 5000;
constexpr double kTargetShare = 0.8;
constexpr int kAlternations = 3;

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

// The bare writer's file and what it has written; a failed write stops the count.
struct BareWriter
{
    int fd = -1;
    std::atomic<std::int64_t> bytes{0};
    std::atomic<bool> failed{false};
};

void OnBareData(std::int32_t, std::uint32_t, std::uint8_t* data, std::uint32_t size, void* user)
{
    auto* writer = static_cast<BareWriter*>(user);
    if (writer->failed)
        return;
    for (std::uint32_t done = 0; done < size;) {
        const ssize_t written = ::write(writer->fd, data + done, size - done);
        if (written <= 0) {
            writer->failed = true;
            return;
        }
        done += static_cast<std::uint32_t>(written);
    }
    writer->bytes += size;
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

// Bytes of the stream per second that a bare writer takes from a playback told to send at
// kRateKiB, writing each block as it comes to a file in folder; -1 when it fails.
double BareWriteRate(std::int32_t user, const QString& folder)
{
    QDir().mkpath(folder);
    FlushFileSystem(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("bare-writer.bin"));
    BareWriter writer;
    writer.fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (writer.fd < 0)
        return -1.0;
    const DLK_TIME start = DeviceTime(Yesterday(10));
    const DLK_TIME stop = DeviceTime(Yesterday(16));
    const std::int32_t handle = DLK_PlayBackByTime(user, 1, &start, &stop, nullptr);
    std::uint32_t rate = kRateKiB;
    double bytesPerSecond = -1.0;
    if (handle >= 0 && DLK_SetPlayDataCallBack(handle, &OnBareData, &writer)
        && DLK_PlayBackControl(handle, DLK_PLAYSTART, 0, nullptr)
        && DLK_PlayBackControl_V40(handle, DLK_PLAY_SETSPEED, &rate, sizeof rate, nullptr,
                                   nullptr)) {
        // The simulator encodes the channel's video before the first play of a new site.
        const auto firstBy = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (writer.bytes == 0 && std::chrono::steady_clock::now() < firstBy)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(kWarmMs));
        const std::int64_t before = writer.bytes;
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(kMeasureMs));
        const std::int64_t after = writer.bytes;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!writer.failed && after > before)
            bytesPerSecond = static_cast<double>(after - before) / seconds;
    }
    if (handle >= 0)
        DLK_StopPlayBack(handle);
    ::close(writer.fd);
    QFile::remove(path);
    return bytesPerSecond;
}

// Bytes of the stream per second that the downloader takes at kRateKiB (parsed, muxed and
// written); the growth of its files on disk in *writtenPerSecond. -1 when it fails.
double DownloadRate(std::int32_t user, const QString& videoFolder, double* writtenPerSecond)
{
    QDir().mkpath(videoFolder);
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
    const std::int64_t takenBefore = downloader.GetDownloadedBytes();
    const std::int64_t writtenBefore = FolderBytes(videoFolder);
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(kMeasureMs));
    const std::int64_t takenAfter = downloader.GetDownloadedBytes();
    const std::int64_t writtenAfter = FolderBytes(videoFolder);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const bool running = downloader.IsDownloading();
    if (!running)
        std::fprintf(stderr, "the download ended early: error %u\n",
                     static_cast<unsigned>(downloader.GetErrorCode()));
    downloader.StopDownload(false);
    QDir(videoFolder).removeRecursively();
    if (!running || takenAfter <= takenBefore)
        return -1.0;
    *writtenPerSecond = static_cast<double>(writtenAfter - writtenBefore) / seconds;
    return static_cast<double>(takenAfter - takenBefore) / seconds;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

int Run()
{
    VanticTest::CTempAppDir appDir;
    QTemporaryDir media;
    CSystemParamMgr::GetInstance()->Init();
    CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
    const QString videoFolder = media.filePath(QStringLiteral("video"));
    const QString bareFolder = media.filePath(QStringLiteral("bare"));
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
    const double disk = DiskRate(bareFolder);
    std::vector<double> bare;
    std::vector<double> taken;
    std::vector<double> written;
    bool ran = user >= 0 && disk > 0;
    for (int round = 0; ran && round <= kAlternations; ++round) {
        bare.push_back(BareWriteRate(user, bareFolder));
        ran = bare.back() > 0;
        if (ran && round < kAlternations) {
            double writtenPerSecond = 0.0;
            taken.push_back(DownloadRate(user, videoFolder, &writtenPerSecond));
            written.push_back(writtenPerSecond);
            ran = taken.back() > 0;
        }
    }
    if (user >= 0)
        DLK_Logout_V30(user);
    site.Stop();
    CSystemParamMgr::GetInstance()->Fini();
    if (!ran) {
        std::fprintf(stderr, "a side did not run (disk %.0f B/s, %zu bare writes, %zu "
                     "downloads)\n",
                     disk, bare.size(), taken.size());
        return 1;
    }
    std::vector<double> shares;
    QString pairs;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const double yardstick = (bare[i] + bare[i + 1]) / 2.0;
        shares.push_back(taken[i] / yardstick);
        pairs += QStringLiteral(" %1 / %2;").arg(taken[i] / 1048576.0, 0, 'f', 1)
                     .arg(yardstick / 1048576.0, 0, 'f', 1);
    }
    const double share = Median(shares);
    std::printf("download with the device sending as fast as it can, against a bare writer of "
                "the same stream into the same folder, alternately: MiB/s of the stream taken, "
                "download / bare writer either side:%s median %.3f; the downloader's files grow "
                "%.1f MiB/s (median); plain writes as fast as they go take %.1f MiB/s; load "
                "%.1f -> %.1f\n",
                qPrintable(pairs), share, Median(written) / 1048576.0, disk / 1048576.0, load,
                LoadAverage());
    Result("download / a bare writer of the same stream, stream bytes a second (median of 3 "
           "alternations)",
           share, "x", ">= 0.8", share >= kTargetShare);
    Result("  download, stream taken", Median(taken) / 1048576.0, "MiB/s", "-", true);
    Result("  bare writer, stream taken", Median(bare) / 1048576.0, "MiB/s", "-", true);
    Result("  download, files written", Median(written) / 1048576.0, "MiB/s", "-", true);
    Result("  plain writes as fast as they go (not the yardstick)", disk / 1048576.0, "MiB/s",
           "-", true);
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
