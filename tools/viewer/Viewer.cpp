// vantic-viewer: shows the live stream of one camera of a simulated site in a window,
// through the preview engine (a CPreviewChannel on the shared connection pool), or with
// --playback its recordings from a local time on, found by the record search and played
// by the stream player.
//
//   vantic-viewer [--site FILE] [--device NAME] [--channel N] [--user U --password P]
//                 [--connect ADDRESS:PORT] [--screenshot FILE.png] [--after-ms MS]
//                 [--playback "yyyy-MM-dd HH:mm:ss" [--speed STEP]]
//
// Without --connect the simulator runs inside the viewer on free loopback ports, with the
// demo site. --screenshot grabs the window once frames are shown (after --after-ms) and
// ends; the exit code is 0 only when the grab shows a picture that is not all one colour.
#include "module/Playback/Private/RemoteFind/RemoteFindFileDatas.h"
#include "module/Playback/Private/StreamPlayer/StreamPlayer.h"
#include "module/PreviewEx/Preview/PreviewChannel.h"

#include "devsim/CSimulator.h"

#include <devlink/Devlink.h>
#include <framedeck/Framedeck.h>

#include <QApplication>
#include <QDateTime>
#include <QCommandLineParser>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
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

QString DefaultSite()
{
    const QString beside = QCoreApplication::applicationDirPath()
        + QStringLiteral("/devsim-sites/demo.json");
    if (QFile::exists(beside))
        return beside;
    return QStringLiteral(VANTIC_VIEWER_SOURCE_SITE);
}

} // namespace

int main(int argc, char** argv)
{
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
                                         QStringLiteral("Wait before the grab."),
                                         QStringLiteral("ms"), QStringLiteral("2000"));
    const QCommandLineOption playbackOption(
        QStringLiteral("playback"),
        QStringLiteral("Play the recordings from this local time on instead of the live stream."),
        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QCommandLineOption speedOption(QStringLiteral("speed"),
                                         QStringLiteral("Playback speed step, -3 to 3."),
                                         QStringLiteral("step"), QStringLiteral("0"));
    parser.addOptions({siteOption, deviceOption, channelOption, userOption, passwordOption,
                       connectOption, shotOption, afterOption, playbackOption, speedOption});
    parser.process(app);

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
        QString error;
        if (!pSimulator->Start(options, &error)) {
            std::fprintf(stderr, "simulator: %s\n", qPrintable(error));
            return 1;
        }
        port = pSimulator->DevicePort(parser.value(deviceOption));
        if (port == 0) {
            std::fprintf(stderr, "no device %s in the site\n",
                         qPrintable(parser.value(deviceOption)));
            return 2;
        }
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
        std::fprintf(stderr, "login failed, error %u\n", DLK_GetLastError());
        DLK_Cleanup();
        return 1;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Vantic viewer - %1 channel %2")
                              .arg(parser.value(deviceOption), parser.value(channelOption)));
    auto* pLayout = new QVBoxLayout(&window);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pVideo = new QWidget(&window);
    pVideo->setMinimumSize(640, 360);
    auto* pStatus = new QLabel(QStringLiteral("Connecting..."), &window);
    pLayout->addWidget(pVideo, 1);
    pLayout->addWidget(pStatus);
    window.resize(640, 400);
    window.show();

    int exitCode = 0;
    auto grabLater = [&]() {
        QTimer::singleShot(parser.value(afterOption).toInt(), &window, [&] {
            const QImage shot = window.grab().toImage();
            const bool saved = shot.save(parser.value(shotOption));
            exitCode = saved && ShowsPicture(shot) ? 0 : 3;
            std::printf("%s: %dx%d, %s\n", qPrintable(parser.value(shotOption)), shot.width(),
                        shot.height(), exitCode == 0 ? "shows a picture" : "shows no picture");
            app.quit();
        });
    };
    if (parser.isSet(playbackOption)) {
        const QDateTime from = QDateTime::fromString(parser.value(playbackOption),
                                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!from.isValid()) {
            std::fprintf(stderr, "--playback takes a local time as yyyy-MM-dd HH:mm:ss\n");
            exitCode = 2;
        } else {
            const int channel = parser.value(channelOption).toInt();
            CRemoteFindFileDatas finder;
            PlaybackFileList files;
            finder.SearchFiles(files, userId, channel, NetDiskMap(), false,
                               from.toSecsSinceEpoch(), from.addDays(1).toSecsSinceEpoch(), 255,
                               255, std::string());
            CStreamPlayer player(false);
            auto param = std::make_unique<CStreamPlayerParam>();
            param->Window = pVideo->winId();
            param->UserID = userId;
            param->ChannelNo = channel;
            if (files.empty() || !player.SetParam(std::move(param)) || !player.SetFileList(files)
                || !player.StartPlayback(from.toSecsSinceEpoch())) {
                std::fprintf(stderr, "playback did not start (%zu files), error 0x%llx\n",
                             files.size(),
                             static_cast<unsigned long long>(files.empty()
                                                                 ? finder.GetErrorCode()
                                                                 : player.GetErrorCode()));
                exitCode = 1;
            } else {
                player.SetSpeed(parser.value(speedOption).toInt());
                pStatus->setText(QStringLiteral("%1 recordings found").arg(files.size()));
                QTimer status;
                QObject::connect(&status, &QTimer::timeout, &window, [&] {
                    const int64_t shown = player.GetPlayingTime();
                    if (shown >= 0)
                        pStatus->setText(
                            QStringLiteral("Playback of %1 files, at %2")
                                .arg(files.size())
                                .arg(QDateTime::fromSecsSinceEpoch(shown).toString(
                                    QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
                });
                status.start(250);
                if (parser.isSet(shotOption))
                    grabLater();
                app.exec();
                player.StopPlayback(false);
            }
        }
    } else {
        CPreviewChannel preview;
        if (!preview.SetChannel(userId, parser.value(channelOption).toInt(), 0, false)
            || !preview.StartPreview(pVideo->winId())) {
            std::fprintf(stderr, "preview did not start, error 0x%llx\n",
                         static_cast<unsigned long long>(preview.GetErrorCode()));
            exitCode = 1;
        } else {
            QTimer status;
            QObject::connect(&status, &QTimer::timeout, &window, [&] {
                int width = 0;
                int height = 0;
                const int port = preview.GetPlayPort();
                if (RNDR_GetPictureSize(port, &width, &height))
                    pStatus->setText(QStringLiteral("%1x%2, frame time %3")
                                         .arg(width)
                                         .arg(height)
                                         .arg(RNDR_UnpackTime(RNDR_GetSpecialData(port))));
            });
            status.start(500);
            if (parser.isSet(shotOption))
                grabLater();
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
