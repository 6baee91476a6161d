// vantic-viewer run as the operator runs it, with its own simulator of the demo site.
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Runs the built viewer as a child process and judges it from outside, by its exit code, its
// printed text and the screenshot file it leaves. Each test walks a table of command lines through
// RunViewer, which adds the environment and the time limits. The cases of one test share a single
// screenshot path, so the file is removed before every run.
struct ViewerRun
{
    // Stays -1 when the viewer does not start or finish in time. The tables expect 0 to 3, so such
    // a run fails its case.
    int exitCode = -1;
    QString output;  // stdout and stderr
};

ViewerRun RunViewer(const QStringList& arguments)
{
    QProcess viewer;
    viewer.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform lets the viewer draw its windows on a machine without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    viewer.setProcessEnvironment(environment);
    viewer.start(QDir(VanticTest::BuildAppDir()).filePath("vantic-viewer"), arguments);
    ViewerRun run;
    // The 90 s limit must stay above the longest --timeout-ms in the tables, 60000, or the viewer
    // would be killed before it could report its own timeout.
    if (!viewer.waitForStarted(5000) || !viewer.waitForFinished(90000)) {
        viewer.kill();
        // Waits for the killed process to end before the QProcess goes out of scope. The output of
        // such a run is dropped.
        viewer.waitForFinished(5000);
        return run;
    }
    run.exitCode = viewer.exitCode();
    run.output = QString::fromUtf8(viewer.readAll());
    return run;
}

} // namespace

TEST(ViewerProgramTest, TheScreenshotPassesOnlyOnLiveVideoAndFailuresAreWords)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString shot = folder.filePath("shot.png");
    struct Case
    {
        const char* name;
        QStringList arguments;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        // A generous bound: a loaded machine may take long to encode the camera's video.
        {"live camera", {"--device", "IPC-Entrance", "--channel", "1", "--timeout-ms", "60000"},
         0, "shows changing video"},
        {"offline IP channel", {"--device", "NVR-Campus", "--channel", "36"}, 3,
         "channel 36 is offline"},
        {"missing channel", {"--device", "NVR-Campus", "--channel", "41"}, 3,
         "has no channel 41"},
        {"wrong password", {"--device", "DVR-Lobby", "--password", "wrong"}, 1,
         "User name or password is wrong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(shot);
        const ViewerRun run =
            RunViewer(c.arguments + QStringList{"--screenshot", shot, "--after-ms", "500"});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(c.says)) << run.output.toStdString();
        // Checked both ways: exit code 0 must leave a picture, and a failure such as 3 for the
        // offline channel must leave none.
        EXPECT_EQ(QFile::exists(shot), c.exitCode == 0);
    }
}

TEST(ViewerProgramTest, TheClientsRecordFilePlayerAndPictureViewerOpenOnTheDemoSite)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString shot = folder.filePath("dialog.png");
    // Taken from today's date at each run, so the times asked for always lie one day back.
    const QString yesterday = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
    struct Case
    {
        const char* name;
        QStringList arguments;
        int exitCode;
        const char* says;
    };
    // The size in the first two texts is that of the written picture. The last two cases keep
    // apart a valid time without a recording, exit code 1, and a time that can't be parsed, exit
    // code 2.
    const Case cases[] = {
        {"record-file player", {"--remote-file", yesterday + " 10:00:00"}, 0, "360x408, written"},
        {"picture viewer", {"--pictures", yesterday + " 00:00:00"}, 0, "360x359, written"},
        {"no recording yet", {"--remote-file", "2035-01-01 00:00:00"}, 1, "no record file"},
        {"not a time", {"--pictures", "yesterday"}, 2, "yyyy-MM-dd HH:mm:ss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(shot);
        const ViewerRun run = RunViewer(c.arguments + QStringList{"--device", "DVR-Lobby",
                                                                  "--screenshot", shot,
                                                                  "--after-ms", "500"});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(c.says)) << run.output.toStdString();
        EXPECT_EQ(QFile::exists(shot), c.exitCode == 0);
    }
}
