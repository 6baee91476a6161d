// vantic-viewer: shows the live stream of one camera of a simulated site in a window,
// through the preview engine (a CPreviewChannel on the shared connection pool).
//
//   vantic-viewer [--site FILE] [--device NAME] [--channel N] [--user U --password P]
//                 [--connect ADDRESS:PORT] [--screenshot FILE.png] [--after-ms MS]
//                 [--timeout-ms MS] [--playback "yyyy-MM-dd HH:mm:ss" [--speed STEP]]
//                 [--remote-file "yyyy-MM-dd HH:mm:ss"] [--pictures "yyyy-MM-dd HH:mm:ss"]
//
// --playback plays the channel's recordings from that local time on instead of the live
// stream; with --screenshot it grabs the window --after-ms later. --remote-file opens the
// client's record-file player on the first file the device finds from that time on, and
// --pictures the client's picture viewer on the first picture of the day from that time,
// as the device configuration's file search would; with --screenshot each grabs its dialog.
//
// Without --connect the simulator runs inside the viewer on free loopback ports, with the
// demo site. A failed login, a missing or offline channel, or no picture within
// --timeout-ms is reported in words in the window and on stderr. --screenshot grabs the
// window --after-ms after the first picture and once more a second later, and ends; the
// exit code is 0 only when both grabs show a picture and the picture changed between them
// (live video), 3 when not, and 1 when the login or the preview failed.
#include "module/Playback/PictureSearch/PictureSearch.h"
#include "module/Playback/Private/RemoteFind/RemoteFindFileDatas.h"
#include "module/Playback/StreamPlayer/StreamPlayer.h"
#include "module/PreviewEx/Preview/PreviewChannel.h"
#include "module/Public/ErrorCode.h"

#include "devsim/CSimulator.h"
#include "ui/Playback/PicturePlayWnd.h"
#include "ui/Playback/RemotePlayWnd.h"
#include "ui/Public/VanticStyle.h"

#include <devlink/Devlink.h>
#include <framedeck/Framedeck.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>

using namespace Vantic;

namespace {

// Whether a grab holds a picture: more than one colour in a coarse sample.
bool ShowsPicture(const QImage& image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// The preview's failure in words: the device library's text for its numbers.
QString DescribePreviewError(uint64_t code, int channel)
{
    const int library = static_cast<int>((code >> 32) & 0xffffu);
    int32_t number = static_cast<int32_t>(code & 0xffffffffu);
    if (library == ERROR_LIBRARY_DEVLINK) {
        if (static_cast<uint32_t>(number) == DLK_ERR_CHANNEL)
            return QStringLiteral("the device has no channel %1").arg(channel);
        if (static_cast<uint32_t>(number) == DLK_ERR_NOT_SUPPORTED)
            return QStringLiteral("channel %1 is offline (the device sends no stream for it)")
                .arg(channel);
        return QString::fromUtf8(DLK_GetErrorMsg(&number));
    }
    if (library == ERROR_LIBRARY_MODULE && number == CBasePreview::PREVIEW_ERROR_CAMERA_OFFLINE)
        return QStringLiteral("channel %1 is offline").arg(channel);
    return QStringLiteral("preview failed (library %1, error %2)").arg(library).arg(number);
}

// The video keeps the picture's shape: centred in its area with black bars.
class CVideoArea : public QWidget
{
public:
    explicit CVideoArea(QWidget* parent) : QWidget(parent), m_pVideo(new QWidget(this))
    {
        setAutoFillBackground(true);
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
        setMinimumSize(640, 360);
    }
    QWidget* Video() const { return m_pVideo; }
    void SetPictureSize(const QSize& size)
    {
        if (size == m_picture)
            return;
        m_picture = size;
        Place();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        Place();
    }

private:
    void Place()
    {
        QSize fitted = m_picture.isValid() ? m_picture.scaled(size(), Qt::KeepAspectRatio)
                                           : size();
        QRect target(QPoint(0, 0), fitted);
        target.moveCenter(rect().center());
        m_pVideo->setGeometry(target);
    }

    QWidget* m_pVideo = nullptr;  // owned as a child; the render target draws into it
    QSize m_picture;
};

QString DefaultSite()
{
    const QString beside = QCoreApplication::applicationDirPath()
        + QStringLiteral("/devsim-sites/demo.json");
    if (QFile::exists(beside))
        return beside;
    return QStringLiteral(VANTIC_VIEWER_SOURCE_SITE);
}

// Plays the channel's recordings from a local time on; returns the exit code.
int PlayRecordings(QApplication& app, QWidget& window, CVideoArea& area, QLabel& status,
                   int32_t userId, int channel, const QString& fromText, int speedStep,
                   const QString& shotFile, int afterMs)
{
    const QDateTime from =
        QDateTime::fromString(fromText, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!from.isValid()) {
        std::fprintf(stderr, "--playback takes a local time as yyyy-MM-dd HH:mm:ss\n");
        return 2;
    }
    CRemoteFindFileDatas finder;
    PlaybackFileList files;
    finder.SearchFiles(files, userId, channel, NetDiskMap(), false, from.toSecsSinceEpoch(),
                       from.addDays(1).toSecsSinceEpoch(), 255, 255, std::string());
    CStreamPlayer player(false);
    auto param = std::make_unique<CStreamPlayerParam>();
    param->Window = area.Video()->winId();
    param->UserID = userId;
    param->ChannelNo = channel;
    if (files.empty() || !player.SetParam(std::move(param)) || !player.SetFileList(files)
        || !player.StartPlayback(from.toSecsSinceEpoch())) {
        std::fprintf(stderr, "playback did not start (%zu files), error 0x%llx\n", files.size(),
                     static_cast<unsigned long long>(files.empty() ? finder.GetErrorCode()
                                                                   : player.GetErrorCode()));
        return 1;
    }
    player.SetSpeed(speedStep);
    status.setText(QStringLiteral("%1 recordings found").arg(files.size()));
    int exitCode = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, [&] {
        const int64_t shown = player.GetPlayingTime();
        if (shown >= 0)
            status.setText(QStringLiteral("Playback of %1 files, at %2")
                               .arg(files.size())
                               .arg(QDateTime::fromSecsSinceEpoch(shown).toString(
                                   QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    });
    timer.start(250);
    if (!shotFile.isEmpty()) {
        QTimer::singleShot(afterMs, &window, [&] {
            const QImage shot = window.grab().toImage();
            const bool saved = shot.save(shotFile);
            exitCode = saved && ShowsPicture(area.grab().toImage()) ? 0 : 3;
            std::printf("%s: %dx%d, %s\n", qPrintable(shotFile), shot.width(), shot.height(),
                        exitCode == 0 ? "shows a picture" : "shows no picture");
            app.quit();
        });
    }
    app.exec();
    player.StopPlayback(false);
    return exitCode;
}

// Grabs a dialog of the client --after-ms after it was shown; 0 when the grab was written.
int GrabDialog(QApplication& app, QWidget& dialog, const QString& shotFile, int afterMs)
{
    int exitCode = 0;
    if (!shotFile.isEmpty()) {
        QTimer::singleShot(afterMs, &dialog, [&] {
            const QImage shot = dialog.grab().toImage();
            exitCode = shot.save(shotFile) && ShowsPicture(shot) ? 0 : 3;
            std::printf("%s: %dx%d, %s\n", qPrintable(shotFile), shot.width(), shot.height(),
                        exitCode == 0 ? "written" : "not written or blank");
            app.quit();
        });
    }
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    app.exec();
    return exitCode;
}

DLK_TIME ToDeviceTime(const QDateTime& local)
{
    return DLK_TIME{local.date().year(), local.date().month(), local.date().day(),
                    local.time().hour(), local.time().minute(), local.time().second()};
}

// The record-file player on the first file of the channel from a local time on.
int ShowRemoteFile(QApplication& app, int32_t userId, int channel, const QDateTime& from,
                   const QString& shotFile, int afterMs)
{
    DLK_FILECOND_V30 cond{};
    cond.channel = channel;
    cond.fileType = 255;
    cond.startTime = ToDeviceTime(from);
    cond.stopTime = ToDeviceTime(from.addDays(1));
    DLK_FINDDATA_V30 found{};
    bool haveFile = false;
    const int32_t find = DLK_FindFile_V30(userId, &cond);
    while (find >= 0 && !haveFile) {
        const int status = DLK_FindNextFile_V30(find, &found);
        if (status == DLK_FILE_SUCCESS)
            haveFile = true;
        else if (status == DLK_ISFINDING)
            QThread::msleep(10);
        else
            break;
    }
    if (find >= 0)
        DLK_FindClose_V30(find);
    if (!haveFile) {
        std::fprintf(stderr, "no record file on channel %d from %s\n", channel,
                     qPrintable(from.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        return 1;
    }
    CRemotePlayWnd player(CUiContext::Current(), nullptr);
    player.show();
    player.OnStopPlay();
    player.SetStreamParam(userId, std::string(), -1, -1, channel);
    player.PlayRemoteFile(Vantic::FoundRecordFileOf(found));
    player.OnStartPlay();
    if (!player.Player().IsPlaying()) {
        std::fprintf(stderr, "the player did not start, error 0x%llx\n",
                     static_cast<unsigned long long>(player.Player().GetErrorCode()));
        return 1;
    }
    const int exitCode = GrabDialog(app, player, shotFile, afterMs);
    player.OnStopPlay();
    return exitCode;
}

// The picture viewer on the first picture of the channel in the day from a local time.
int ShowPictures(QApplication& app, int32_t userId, int channel, const QDateTime& from,
                 const QString& shotFile, int afterMs)
{
    auto pSearch = std::make_shared<CPictureSearch>();
    CPictureSearch& search = *pSearch;
    search.SetTarget(userId, channel);
    std::vector<tagRemotePictureData> pictures;
    if (!search.Search(pictures, from.toSecsSinceEpoch(), from.addDays(1).toSecsSinceEpoch(),
                       CPictureSearch::kAnyPictureType, std::string())
        || pictures.empty()) {
        std::fprintf(stderr, "no picture on channel %d (error 0x%llx)\n", channel,
                     static_cast<unsigned long long>(search.GetErrorCode()));
        return 1;
    }
    CPicturePlayWnd viewer(nullptr);
    viewer.SetPictureSource(pSearch);
    viewer.show();
    // The fetch runs beside the window: wait for it before the shot.
    viewer.ShowPictureAt(0);
    while (viewer.IsFetching())
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (viewer.PictureLabel()->pixmap().isNull()) {
        std::fprintf(stderr, "the first picture could not be fetched (error 0x%llx)\n",
                     static_cast<unsigned long long>(search.GetErrorCode()));
        return 1;
    }
    std::printf("%d pictures\n", viewer.GetPictureCount());
    return GrabDialog(app, viewer, shotFile, afterMs);
}

} // namespace

int main(int argc, char** argv)
{
    // What the viewer writes (the picture cache) goes to an application folder of its own,
    // so that two viewers, or a viewer beside a client run in place, do not delete each
    // other's files.
    QTemporaryDir scratchFolder;
    if (qEnvironmentVariableIsEmpty("VANTIC_APP_DIR") && scratchFolder.isValid())
        qputenv("VANTIC_APP_DIR", QFile::encodeName(scratchFolder.path()));
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows a simulated camera's live stream through the preview engine."));
    parser.addHelpOption();
    const QCommandLineOption siteOption(QStringLiteral("site"),
                                        QStringLiteral("Site file of the simulator."),
                                        QStringLiteral("file"), DefaultSite());
    const QCommandLineOption deviceOption(QStringLiteral("device"),
                                          QStringLiteral("Device name in the site."),
                                          QStringLiteral("name"),
                                          QStringLiteral("IPC-Entrance"));
    const QCommandLineOption channelOption(QStringLiteral("channel"),
                                           QStringLiteral("Channel number."),
                                           QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption userOption(QStringLiteral("user"), QStringLiteral("User name."),
                                        QStringLiteral("name"), QStringLiteral("admin"));
    const QCommandLineOption passwordOption(QStringLiteral("password"),
                                            QStringLiteral("Password."),
                                            QStringLiteral("text"),
                                            QStringLiteral("demo12345"));
    const QCommandLineOption connectOption(
        QStringLiteral("connect"),
        QStringLiteral("A running simulator's device at address:port instead of an own one."),
        QStringLiteral("address:port"));
    const QCommandLineOption shotOption(QStringLiteral("screenshot"),
                                        QStringLiteral("Grab the window to this file and end."),
                                        QStringLiteral("file"));
    const QCommandLineOption afterOption(QStringLiteral("after-ms"),
                                         QStringLiteral("Wait after the first picture before the grab."),
                                         QStringLiteral("ms"), QStringLiteral("2000"));
    const QCommandLineOption timeoutOption(QStringLiteral("timeout-ms"),
                                           QStringLiteral("Give up without a picture after this."),
                                           QStringLiteral("ms"), QStringLiteral("10000"));
    const QCommandLineOption playbackOption(
        QStringLiteral("playback"),
        QStringLiteral("Play the recordings from this local time on instead of the live stream."),
        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QCommandLineOption speedOption(QStringLiteral("speed"),
                                         QStringLiteral("Playback speed step, -3 to 3."),
                                         QStringLiteral("step"), QStringLiteral("0"));
    const QCommandLineOption remoteFileOption(
        QStringLiteral("remote-file"),
        QStringLiteral("Open the record-file player on the first file from this local time on."),
        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QCommandLineOption picturesOption(
        QStringLiteral("pictures"),
        QStringLiteral("Open the picture viewer on the pictures of the day from this local time."),
        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    parser.addOptions({siteOption, deviceOption, channelOption, userOption, passwordOption,
                       connectOption, shotOption, afterOption, timeoutOption, playbackOption,
                       speedOption, remoteFileOption, picturesOption});
    parser.process(app);
    const int channel = parser.value(channelOption).toInt();
    const QString device = parser.value(deviceOption);

    std::unique_ptr<devsim::CSimulator> pSimulator;
    QTemporaryDir stateFolder;
    std::string address = "127.0.0.1";
    uint16_t port = 0;
    if (parser.isSet(connectOption)) {
        const QStringList parts = parser.value(connectOption).split(QLatin1Char(':'));
        if (parts.size() != 2) {
            std::fprintf(stderr, "--connect takes address:port\n");
            return 2;
        }
        address = parts[0].toStdString();
        port = static_cast<uint16_t>(parts[1].toUInt());
    } else {
        pSimulator = std::make_unique<devsim::CSimulator>();
        devsim::SimulatorOptions options;
        options.siteFile = parser.value(siteOption);
        options.stateFolder = stateFolder.path();
        options.portMode = devsim::PortMode::Ephemeral;
        // Only the shown device's video is made (below), not every camera of the site.
        options.prepareVideo = false;
        QString error;
        if (!pSimulator->Start(options, &error)) {
            std::fprintf(stderr, "simulator: %s\n", qPrintable(error));
            return 1;
        }
        port = pSimulator->DevicePort(device);
        if (port == 0) {
            std::fprintf(stderr, "no device %s in the site\n", qPrintable(device));
            return 2;
        }
        // The device's video is made before a player asks for it, as a device has its
        // recordings ready: made on the first request, it can take a loaded machine longer
        // than the player waits for a stream to begin.
        pSimulator->PrepareVideo(device, channel);
    }

    if (!DLK_Init()) {
        std::fprintf(stderr, "device library did not start\n");
        return 1;
    }
    DLK_DEVICEINFO_V30 info{};
    const QByteArray user = parser.value(userOption).toUtf8();
    const QByteArray password = parser.value(passwordOption).toUtf8();
    const int32_t userId = DLK_Login_V30(address.c_str(), port, user.constData(),
                                         password.constData(), &info);
    if (userId < 0) {
        std::int32_t number = static_cast<std::int32_t>(DLK_GetLastError());
        std::fprintf(stderr, "login to %s failed: %s\n", qPrintable(device),
                     DLK_GetErrorMsg(&number));
        DLK_Cleanup();
        return 1;
    }

    if (parser.isSet(remoteFileOption) || parser.isSet(picturesOption)) {
        const bool remoteFile = parser.isSet(remoteFileOption);
        const QDateTime from = QDateTime::fromString(
            parser.value(remoteFile ? remoteFileOption : picturesOption),
            QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        int exitCode = 2;
        if (!from.isValid()) {
            std::fprintf(stderr, "the time is a local time as yyyy-MM-dd HH:mm:ss\n");
        } else {
            // The client's look, as its dialogs have it there.
            app.setStyle(new CVanticStyle);
            QFile qss(QStringLiteral(":/qss/Vantic.qss"));
            if (qss.open(QIODevice::ReadOnly))
                app.setStyleSheet(QString::fromUtf8(qss.readAll()));
            const QString shotFile = parser.isSet(shotOption) ? parser.value(shotOption)
                                                              : QString();
            const int afterMs = parser.value(afterOption).toInt();
            exitCode = remoteFile ? ShowRemoteFile(app, userId, channel, from, shotFile, afterMs)
                                  : ShowPictures(app, userId, channel, from, shotFile, afterMs);
        }
        DLK_Logout_V30(userId);
        DLK_Cleanup();
        if (pSimulator)
            pSimulator->Stop();
        return exitCode;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Vantic viewer - %1 channel %2").arg(device).arg(channel));
    auto* pLayout = new QVBoxLayout(&window);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pArea = new CVideoArea(&window);
    auto* pStatus = new QLabel(QStringLiteral("Connecting..."), &window);
    pLayout->addWidget(pArea, 1);
    pLayout->addWidget(pStatus);
    window.resize(640, 400);
    window.show();

    int exitCode = 0;
    if (parser.isSet(playbackOption)) {
        exitCode = PlayRecordings(app, window, *pArea, *pStatus, userId, channel,
                                  parser.value(playbackOption), parser.value(speedOption).toInt(),
                                  parser.isSet(shotOption) ? parser.value(shotOption) : QString(),
                                  parser.value(afterOption).toInt());
    } else {
        CPreviewChannel preview;
        if (!preview.SetChannel(userId, channel, 0, false)
            || !preview.StartPreview(pArea->Video()->winId())) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(device),
                         qPrintable(DescribePreviewError(preview.GetErrorCode(), channel)));
            exitCode = 1;
        } else {
            const bool screenshot = parser.isSet(shotOption);
            QString failure;  // set once: what went wrong, in words
            const auto fail = [&](const QString& text) {
                if (!failure.isEmpty())
                    return;
                failure = text;
                pStatus->setText(text);
                std::fprintf(stderr, "%s: %s\n", qPrintable(device), qPrintable(text));
                if (screenshot) {
                    exitCode = 3;
                    app.quit();
                }
            };
            QElapsedTimer sinceStart;
            sinceStart.start();
            const int timeoutMs = parser.value(timeoutOption).toInt();
            bool pictureShown = false;
            std::function<void()> startGrabs;  // set below when a screenshot is asked for
            QTimer status;
            QObject::connect(&status, &QTimer::timeout, &window, [&] {
                int width = 0;
                int height = 0;
                const int port = preview.GetPlayPort();
                if (port >= 0 && RNDR_GetPictureSize(port, &width, &height)) {
                    if (!pictureShown && screenshot && startGrabs)
                        startGrabs();
                    pictureShown = true;
                    pArea->SetPictureSize(QSize(width, height));
                    pStatus->setText(QStringLiteral("%1x%2, frame time %3")
                                         .arg(width)
                                         .arg(height)
                                         .arg(RNDR_UnpackTime(RNDR_GetSpecialData(port))));
                } else if (preview.GetErrorCode() != 0) {
                    fail(DescribePreviewError(preview.GetErrorCode(), channel));
                } else if (!pictureShown && sinceStart.elapsed() > timeoutMs) {
                    fail(QStringLiteral("no picture from channel %1 within %2 s")
                             .arg(channel)
                             .arg(timeoutMs / 1000.0));
                }
            });
            status.start(250);
            QImage firstShot;
            // The grabs start once the first picture is up, however long the device takes.
            startGrabs = [&] {
                const auto report = [&](const QImage& shot, const QString& verdict) {
                    std::printf("%s: %dx%d, %s\n", qPrintable(parser.value(shotOption)),
                                shot.width(), shot.height(), qPrintable(verdict));
                };
                QTimer::singleShot(parser.value(afterOption).toInt(), &window, [&, report] {
                    firstShot = pArea->grab().toImage();
                    // A second look a second later: live video has moved on by then.
                    QTimer::singleShot(1000, &window, [&, report] {
                        if (!failure.isEmpty())
                            return;
                        const QImage shot = window.grab().toImage();
                        const QImage video = pArea->grab().toImage();
                        const bool saved = shot.save(parser.value(shotOption));
                        QString verdict = QStringLiteral("shows changing video");
                        if (!saved)
                            verdict = QStringLiteral("could not be written");
                        else if (!ShowsPicture(firstShot) || !ShowsPicture(video))
                            verdict = QStringLiteral("shows no picture");
                        else if (video == firstShot)
                            verdict = QStringLiteral("shows a still picture, not video");
                        exitCode = verdict == QStringLiteral("shows changing video") ? 0 : 3;
                        report(shot, verdict);
                        app.quit();
                    });
                });
            };
            app.exec();
            preview.StopPreview();
        }
    }
    DLK_Logout_V30(userId);
    DLK_Cleanup();
    if (pSimulator)
        pSimulator->Stop();
    return exitCode;
}
