// Exporting 60 pictures of a simulated recorder into dated folders through the export
// dialog's worker, against a bare loop over the same device calls and the same files: the
// whole path (download, folders, file writes) both ways, five runs each in turn, after one
// warm-up run of each. Prints "RESULT" lines for bench/run-all.
#include "../support/BenchSupport.h"
#include "../support/ScratchAppFolder.h"

#include "ui/RemoteConfigDialogs/ExportPicThread.h"

#include "devsim/CSimulator.h"
#include "module/Playback/PictureSearch/PictureSearch.h"

#include <devlink/Devlink.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

using namespace Vantic;
using namespace VanticBench;

namespace {

constexpr int kPictures = 60;
constexpr int kRuns = 5;

// Takes its argument by value, so sorting leaves the caller's list in run order for the printout
// in main. Five values give the one at index 2; an even number gives the upper of the two middle
// ones, and an empty list gives -1.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1.0 : values[values.size() / 2];
}

// The export dialog's worker from start to its finish signal.
double ThreadRunMs(const std::vector<tagRemotePictureData>& pictures, int userID, int* written)
{
    // A new folder for each run, so no run finds files from an earlier one. It is removed after
    // the return value has been computed, which keeps the deletion out of the time.
    QTemporaryDir target;
    CExportPicThread worker;
    worker.SetExportParam(pictures, target.path() + "/", QStringLiteral("127.0.0.1_Camera 01/"),
                          userID);
    // Connected without a receiver object, the lambda runs directly in the thread that emits the
    // signal. The caller reads the count only after wait() has seen the worker end.
    QObject::connect(&worker, &CExportPicThread::SetFinishInfo, [written](int done, int) {
        *written = done;
    });
    QElapsedTimer clock;
    clock.start();
    worker.start();
    worker.wait();
    QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

// The same downloads and files without the worker: the floor of the path.
double BareRunMs(const std::vector<tagRemotePictureData>& pictures, int userID, int* written)
{
    QTemporaryDir target;
    QElapsedTimer clock;
    clock.start();
    *written = 0;
    for (const tagRemotePictureData& picture : pictures) {
        // The path comes from the worker's own function, so both ways create the same folder
        // layout and the ratio compares equal work.
        const QString path = CExportPicThread::FilePath(target.path() + "/",
                                                        QStringLiteral("127.0.0.1_Camera 01/"), picture);
        QDir().mkpath(QFileInfo(path).path());
        std::vector<char> buffer(picture.GetFileSize());
        std::uint32_t returned = 0;
        // A result of 0 is a failed download: the picture is left out of the count and the loop
        // goes on with the next one.
        if (DLK_GetPicture_V30(userID, picture.GetFileName().c_str(), buffer.data(),
                               picture.GetFileSize(), &returned)
            == 0)
            continue;
        QFile file(path);
        // The write is capped at the smaller of the size received and the size announced by the
        // search, so it cannot read past the buffer. The file closes at the end of each pass,
        // inside the measured time.
        if (file.open(QIODevice::WriteOnly)
            && file.write(buffer.data(), std::min(returned, picture.GetFileSize())) >= 0)
            ++*written;
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    UseScratchAppFolder(folder);
    const QJsonObject device{
        {"name", "DVR-Pictures"}, {"role", "dvr"}, {"typeCode", 194}, {"serial", "BENCHPIC"},
        {"users", QJsonArray{QJsonObject{{"name", "admin"}, {"password", "12345"}}}},
        {"analogChannels", QJsonArray{"Gate"}},
        {"recording", QJsonObject{{"days", 2}, {"fileSeconds", 20}, {"motionEvery", 1}}}};
    devsim::SimulatorOptions options;
    options.siteJson = QJsonDocument(QJsonObject{{"devices", QJsonArray{device}}}).toJson();
    options.portMode = devsim::PortMode::Ephemeral;
    options.prepareVideo = false;
    devsim::CSimulator simulator;
    QString error;
    if (!simulator.Start(options, &error) || !DLK_Init()) {
        std::fprintf(stderr, "site did not start: %s\n", qPrintable(error));
        return 1;
    }
    DLK_DEVICEINFO_V30 info{};
    const std::int32_t userID =
        DLK_Login_V30("127.0.0.1", simulator.DevicePort(QStringLiteral("DVR-Pictures")), "admin", "12345", &info);
    std::vector<tagRemotePictureData> pictures;
    CPictureSearch search;
    search.SetTarget(userID, 1);
    // The search covers 06:00 to 06:30 yesterday, a span that is already over whenever the
    // benchmark runs. At 20 seconds a file, those 1800 seconds hold 90 files, which leaves a
    // margin over the 60 pictures needed.
    const qint64 from = QDateTime(QDate::currentDate().addDays(-1), QTime(6, 0)).toSecsSinceEpoch();
    // The search is tried only with a valid login. Too few pictures end the program, since the
    // count check on the result could not be met.
    if (userID < 0 || !search.Search(pictures, from, from + 30 * 60, 0xFF, "")
        || int(pictures.size()) < kPictures) {
        std::fprintf(stderr, "no pictures to export\n");
        return 1;
    }
    // Cut to exactly 60, so that both ways handle the same list and the number written can be
    // compared with kPictures.
    pictures.resize(kPictures);
    int written = 0;
    ThreadRunMs(pictures, userID, &written);
    BareRunMs(pictures, userID, &written);
    std::vector<double> threadMs;
    std::vector<double> bareMs;
    int threadWritten = 0;
    int bareWritten = 0;
    // Alternating the two ways spreads a slow spell of the machine over both medians instead of
    // one.
    for (int run = 0; run < kRuns; ++run) {
        threadMs.push_back(ThreadRunMs(pictures, userID, &threadWritten));
        bareMs.push_back(BareRunMs(pictures, userID, &bareWritten));
    }
    const double exportMs = Median(threadMs);
    const double floorMs = Median(bareMs);
    std::printf("export runs (ms):");
    for (double value : threadMs)
        std::printf(" %.1f", value);
    std::printf("\nbare runs (ms):");
    for (double value : bareMs)
        std::printf(" %.1f", value);
    std::printf("\n");
    // The count checked is that of the last run, as each run overwrites it.
    Result("picture export, 60 pictures into dated folders (median of 5, wall)", exportMs, "ms",
           "< 3000", exportMs < 3000.0 && threadWritten == kPictures);
    // An export of 300 ms against 250 ms bare gives 1.2 and passes.
    Result("  against bare downloads and writes of the same files (ratio)", exportMs / floorMs, "x",
           "< 1.5", exportMs / floorMs < 1.5);
    // Logging out comes first, while the simulator can still answer.
    DLK_Logout_V30(userID);
    DLK_Cleanup();
    simulator.Stop();
    return 0;
}
