// Runs the built client as the operator would, in a temporary application folder.
#include "module/InfoMgr/DataProcess/SQLite3Database.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/Security/SecretKeyStore.h"
#include "module/Security/SecretProtector.h"
#include "support/TestEnvironment.h"
#include "main/ClientFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <vector>

namespace {

// Generous: on a busy machine a start or an end may take many seconds. The tests wait for
// what they need and return as soon as it has happened.
constexpr int kProcessTimeoutMs = 120000;

// A display number no X server holds on this machine: no socket (in the folder or the
// abstract one a server also listens on) and no lock file.
QString FreeDisplay()
{
    QFile sockets(QStringLiteral("/proc/net/unix"));
    const QString listening =
        sockets.open(QIODevice::ReadOnly) ? QString::fromLatin1(sockets.readAll()) : QString();
    for (int number = 397; number < 1000; ++number) {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        if (QFile::exists(socket) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
            || listening.contains(QRegularExpression(
                QStringLiteral("@?%1$").arg(QRegularExpression::escape(socket)),
                QRegularExpression::MultilineOption)))
            continue;
        return QStringLiteral(":%1").arg(number);
    }
    return {};
}

class ClientProcessTest : public ::testing::Test
{
protected:
    // The client's start checks the databases, so the folder gets the shipped ones.
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.isValid());
        PrepareFolder(m_appDir.path());
    }
    static void PrepareFolder(const QString& folder) { VanticTest::PrepareClientFolder(folder); }

    void Start(QProcess& process, const QString& folder = QString())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VANTIC_APP_DIR", folder.isEmpty() ? m_appDir.path() : folder);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        Start(process, environment);
    }
    void Start(QProcess& process, const QProcessEnvironment& environment)
    {
        process.setProcessEnvironment(environment);
        process.start(VanticTest::BuildAppDir() + "/vantic", QStringList());
        ASSERT_TRUE(process.waitForStarted(kProcessTimeoutMs));
    }
    static int StartedCount(const QString& folder)
    {
        return VanticTest::LogCount(folder, "Client started");
    }
    // Waits until the client has started count times in this folder.
    bool WaitStarted(int count, int timeoutMs = kProcessTimeoutMs)
    {
        return VanticTest::WaitUntil([&] { return StartedCount(m_appDir.path()) >= count; },
                                     timeoutMs);
    }
    QString ReadLog(const QString& name) const
    {
        QFile file(m_appDir.path() + "/Log/" + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static int QueryInt(const QString& path, const std::string& sql)
    {
        Vantic::CSQLite3Database database;
        database.Open(path.toStdString(), Vantic::CSQLite3Database::OpenReadOnly);
        Vantic::CSQLite3Recordset recordset;
        database.Query(sql, recordset);
        return recordset.IsEOF() ? -1 : recordset.GetInt(0);
    }

    QTemporaryDir m_appDir;
};

} // namespace

// A termination request, or the end of the session (SIGHUP), ends the client in order.
TEST_F(ClientProcessTest, WritesTheLogAndEndsOnTermination)
{
    int started = 0;
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QProcess client;
        Start(client);
        ASSERT_TRUE(WaitStarted(++started)) << client.readAllStandardError().constData();
        // A core would hold passwords: the client makes none.
        QFile limits(QString("/proc/%1/limits").arg(client.processId()));
        ASSERT_TRUE(limits.open(QIODevice::ReadOnly));
        const QString coreLimit = QString::fromLatin1(limits.readAll())
                                      .split('\n')
                                      .filter("Max core file size")
                                      .value(0)
                                      .simplified();
        EXPECT_EQ(coreLimit, "Max core file size 0 0 bytes");
        ::kill(static_cast<pid_t>(client.processId()), signal);
        ASSERT_TRUE(client.waitForFinished(kProcessTimeoutMs));
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.exitCode(), 0);

        const QStringList lines =
            ReadLog("ClientLog_1_W.log").split("\r\n", Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 2);
        const QRegularExpression form(
            R"(^\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\]\[(ERR|DBG|INF)\] .+$)");
        for (const QString& line : lines)
            EXPECT_TRUE(form.match(line).hasMatch()) << line.toStdString();
        EXPECT_TRUE(lines.last().endsWith("Client ends"));
    }
}

TEST_F(ClientProcessTest, SecondStartIsRefusedAndACrashLeavesNoStaleGuard)
{
    QProcess first;
    Start(first);
    ASSERT_TRUE(WaitStarted(1));

    QProcess second;
    Start(second);
    ASSERT_TRUE(second.waitForFinished(kProcessTimeoutMs));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains("Client is already running."));
    EXPECT_EQ(first.state(), QProcess::Running);

    // A crash leaves the guard behind; the next start must still succeed.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(kProcessTimeoutMs));
    QProcess third;
    Start(third);
    ASSERT_TRUE(WaitStarted(2)) << third.readAllStandardError().constData();
    EXPECT_FALSE(third.readAllStandardError().contains("Client is already running."));
    third.terminate();
    ASSERT_TRUE(third.waitForFinished(kProcessTimeoutMs));
    EXPECT_EQ(third.exitCode(), 0);
    // The crashed run's log is still there.
    EXPECT_TRUE(ReadLog("ClientLog_1_W.log").contains("Client started"));
}

TEST_F(ClientProcessTest, OldDatabaseIsUpgradedUnderTheBusyWindowBeforeTheStart)
{
    const std::string versionQuery =
        "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0";
    const QString live = m_appDir.path() + "/NetSys.db";
    ASSERT_TRUE(QFile::copy(VanticTest::BuildAppDir() + "/Cfgdbtool",
                            m_appDir.path() + "/Cfgdbtool"));
    {
        Vantic::CSQLite3Database database;
        database.Open(live.toStdString());
        ASSERT_TRUE(database.Exec("UPDATE TCfg_SystemParam SET DatabaseVersion = 100010000 "
                                  "WHERE ConfigType = 0;"));
    }

    // The busy window runs its own loop until the upgrade thread ends; a lost
    // end would keep the client from ever starting.
    QProcess client;
    Start(client);
    ASSERT_TRUE(WaitStarted(1)) << client.readAllStandardError().constData();
    EXPECT_EQ(QueryInt(live, versionQuery),
              QueryInt(m_appDir.path() + "/maintain/NetSys.db.benchmark", versionQuery));
    ::kill(static_cast<pid_t>(client.processId()), SIGTERM);
    ASSERT_TRUE(client.waitForFinished(kProcessTimeoutMs));
    EXPECT_EQ(client.exitCode(), 0);
}

// Qt would abort without its display; the client says what to set and ends.
TEST_F(ClientProcessTest, WithoutADisplayOneLineNamesTheWayOutAndTheExitIsOne)
{
    struct Case
    {
        const char* name;
        const char* display;  // nullptr: not set
    };
    const QByteArray stale = FreeDisplay().toLatin1();
    ASSERT_FALSE(stale.isEmpty()) << "every display number is taken";
    for (const Case& c : {Case{"no DISPLAY", nullptr}, Case{"stale DISPLAY", stale.constData()}}) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VANTIC_APP_DIR", m_appDir.path());
        environment.remove("QT_QPA_PLATFORM");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("DISPLAY");
        if (c.display != nullptr)
            environment.insert("DISPLAY", c.display);
        QProcess client;
        Start(client, environment);
        ASSERT_TRUE(client.waitForFinished(10000));
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.exitCode(), 1);
        const QStringList lines = QString::fromLocal8Bit(client.readAllStandardError())
                                      .split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines[0].contains("DISPLAY")) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains("QT_QPA_PLATFORM=offscreen")) << lines[0].toStdString();
        QString logs;
        for (const QString& name : QDir(m_appDir.path() + "/Log").entryList(QDir::Files))
            logs += ReadLog(name);
        EXPECT_TRUE(logs.contains(lines[0])) << c.name;
    }
}

// A new application folder is seeded from the build's own, so the client starts on it and
// says which folder, databases and version it runs with.
TEST_F(ClientProcessTest, ANewApplicationFolderIsSeededAndTheStartSaysWhatItUses)
{
    QTemporaryDir fresh;
    ASSERT_TRUE(fresh.isValid());
    const QString folder = fresh.path() + "/new-folder";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VANTIC_APP_DIR", folder);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess client;
    Start(client, environment);
    // A new folder has no user: the start waits at the registration, where a termination
    // signal ends it in order.
    const auto started = [&] {
        QFile log(folder + "/Log/ClientLog_1_W.log");
        return log.open(QIODevice::ReadOnly) && log.readAll().contains("loaded 0 devices");
    };
    ASSERT_TRUE(VanticTest::WaitUntil(started, 20000)) << client.readAllStandardError().constData();
    ::kill(static_cast<pid_t>(client.processId()), SIGTERM);
    ASSERT_TRUE(client.waitForFinished(10000));
    EXPECT_EQ(client.exitCode(), 0);

    for (const char* name : {"NetSys.db", "ResourceSys.db", "maintain/NetSys.db.benchmark",
                             "maintain/ResourceSys.db.benchmark", "Module.xml",
                             "Vantic User Manual.pdf"})
        EXPECT_TRUE(QFile::exists(folder + "/" + name)) << name;
    EXPECT_FALSE(QFile::exists(folder + "/vantic")) << "programs stay in the installation";
    QFile logFile(folder + "/Log/ClientLog_1_W.log");
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(logFile.readAll());
    EXPECT_FALSE(log.contains("Failed to load")) << log.toStdString();
    EXPECT_FALSE(log.contains("disastrous"));
    EXPECT_TRUE(log.contains("application folder " + folder + "/")) << log.toStdString();
    EXPECT_TRUE(log.contains("databases " + folder + "/NetSys.db")) << log.toStdString();
    EXPECT_TRUE(log.contains("loaded 0 devices"));
}

// Stopped by a termination signal, the client ends in order every time: a clean exit, the
// logout row written and the page windows saved for the next start. Every page type is open
// in every other run (in the main window and in a page window of its own); in the others
// only the control panel is, and the pages made at the start stay without a window. The
// database holds groups, so the pages' lists follow the shared models.
TEST_F(ClientProcessTest, TerminationEndsInOrderTwentyTimes)
{
    const QByteArray everyPage = R"(<?xml version="1.0" encoding="UTF-8"?>
<Vantic>
  <Views Screen="0" ViewType="4" WindowFullScreen="0" X="0" Y="0" Width="1024" Height="768">
    <View>1</View><View>2</View><View>18</View><View>19</View><View>20</View>
    <View>4</View><View>5</View><View>7</View><View>10</View>
  </Views>
  <Views Screen="0" ViewType="16" WindowFullScreen="0" X="40" Y="40" Width="1024" Height="768">
    <View>16</View>
  </Views>
</Vantic>
)";
    const QByteArray controlPanel = R"(<?xml version="1.0" encoding="UTF-8"?>
<Vantic>
  <Views Screen="0" ViewType="1" WindowFullScreen="0" X="0" Y="0" Width="1024" Height="768">
    <View>1</View>
  </Views>
</Vantic>
)";
    // A few clients at a time, each in a folder of its own, so the runs fit a loaded machine.
    constexpr int kFolders = 4;
    constexpr int kRounds = 5;
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    for (int i = 0; i < kFolders; ++i) {
        folders.push_back(std::make_unique<QTemporaryDir>());
        ASSERT_TRUE(folders.back()->isValid());
        PrepareFolder(folders.back()->path());
        Vantic::CSQLite3Database database;
        database.Open((folders.back()->path() + "/NetSys.db").toStdString());
        ASSERT_TRUE(database.Exec("INSERT INTO TInfo_Group (Name, GroupIndex) "
                                  "VALUES ('Hall', '1'), ('Yard', '2')"));
    }
    const std::string logouts =
        "SELECT COUNT(*) FROM TLog_System WHERE Content = 'User Logout'";
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        const QByteArray& layout = round % 2 == 1 ? everyPage : controlPanel;
        std::vector<std::unique_ptr<QProcess>> clients;
        for (const auto& pFolder : folders) {
            QFile restore(pFolder->path() + "/ClientRestore.xml");
            ASSERT_TRUE(restore.open(QIODevice::WriteOnly));
            // The mark shows whether the run wrote the file again.
            restore.write(layout + "<!-- read by the start -->\n");
            restore.close();
            clients.push_back(std::make_unique<QProcess>());
            Start(*clients.back(), pFolder->path());
        }
        for (int i = 0; i < kFolders; ++i) {
            const QString folder = folders[i]->path();
            QProcess& client = *clients[i];
            ASSERT_TRUE(VanticTest::WaitUntil([&] { return StartedCount(folder) >= round; },
                                              kProcessTimeoutMs))
                << client.readAllStandardError().constData();
            ::kill(static_cast<pid_t>(client.processId()), SIGTERM);
        }
        for (int i = 0; i < kFolders; ++i) {
            const QString folder = folders[i]->path();
            QProcess& client = *clients[i];
            // Waiting for the others may have seen it end already.
            ASSERT_TRUE(client.state() == QProcess::NotRunning
                        || client.waitForFinished(kProcessTimeoutMs));
            EXPECT_EQ(client.exitStatus(), QProcess::NormalExit) << "folder " << i;
            EXPECT_EQ(client.exitCode(), 0) << "folder " << i;
            EXPECT_EQ(QueryInt(folder + "/NetSys.db", logouts), round) << "folder " << i;
            QFile restore(folder + "/ClientRestore.xml");
            ASSERT_TRUE(restore.open(QIODevice::ReadOnly));
            const QString saved = QString::fromUtf8(restore.readAll());
            EXPECT_FALSE(saved.contains("read by the start")) << "not written in folder " << i;
            if (&layout == &everyPage) {
                for (int pageType : {1, 2, 4, 5, 7, 10, 16, 18, 19, 20})
                    EXPECT_TRUE(saved.contains(QString("<View>%1</View>").arg(pageType)))
                        << pageType << "\n" << saved.toStdString();
            }
        }
    }
}

// A termination asked again and again while the client ends (a session manager that
// repeats itself, Ctrl+C held down) ends it as one request does: a clean exit and the logout
// row, not an end cut short by the signal's default action.
TEST_F(ClientProcessTest, TerminationAskedAgainWhileTheClientEndsDoesNotCutTheEndShort)
{
    QProcess client;
    Start(client);
    ASSERT_TRUE(WaitStarted(1)) << client.readAllStandardError().constData();
    const auto pid = static_cast<pid_t>(client.processId());
    QElapsedTimer clock;
    clock.start();
    int sent = 0;
    // Reaped only by waitForFinished, so the pid names this client until then.
    while (!client.waitForFinished(5) && clock.elapsed() < kProcessTimeoutMs)
        ::kill(pid, ++sent % 2 == 0 ? SIGINT : SIGTERM);
    ASSERT_EQ(client.state(), QProcess::NotRunning);
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0);
    EXPECT_EQ(QueryInt(m_appDir.path() + "/NetSys.db",
                       "SELECT COUNT(*) FROM TLog_System WHERE Content = 'User Logout'"),
              1);
    EXPECT_EQ(VanticTest::LogCount(m_appDir.path(), "Client ends"), 1);
}

// An application folder used under another account: its device passwords were sealed under
// that account's key. The start says so once, in words, and the stored passwords stay.
TEST_F(ClientProcessTest, PasswordsSealedUnderAnotherAccountAreNamedOnceAndKept)
{
    QTemporaryDir otherAccount;
    QTemporaryDir thisAccount;
    ASSERT_TRUE(otherAccount.isValid() && thisAccount.isValid());
    Vantic::CSecretKeyStore::Configure(otherAccount.filePath("Vantic/secret.key"),
                                       Vantic::CSecretKeyStore::NeverUseKeyring);
    std::string sealed;
    ASSERT_TRUE(Vantic::CSecretProtector::Protect("12345", sealed));
    Vantic::CSecretKeyStore::Configure(QString(), Vantic::CSecretKeyStore::NeverUseKeyring);
    const QString netSys = m_appDir.path() + "/NetSys.db";
    {
        Vantic::CSQLite3Database database;
        database.Open(netSys.toStdString());
        for (const char* name : {"Lobby", "Yard"}) {
            ASSERT_TRUE(database.Exec(
                "INSERT INTO TInfo_Device (Name, Address, Port, UserName, UserPwd) VALUES ('"
                + std::string(name) + "', '127.0.0.1', 1, 'admin', '" + sealed + "')"));
        }
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VANTIC_APP_DIR", m_appDir.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", thisAccount.path());
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    QProcess client;
    Start(client, environment);
    ASSERT_TRUE(WaitStarted(1)) << client.readAllStandardError().constData();
    ::kill(static_cast<pid_t>(client.processId()), SIGTERM);
    ASSERT_TRUE(client.waitForFinished(kProcessTimeoutMs));
    EXPECT_EQ(client.exitCode(), 0);
    const QString messages = QString::fromLocal8Bit(client.readAllStandardError());
    EXPECT_EQ(messages.count("sealed under another user account"), 1) << messages.toStdString();
    EXPECT_TRUE(messages.contains("2 stored passwords of devices")) << messages.toStdString();
    Vantic::CSQLite3Database database;
    database.Open(netSys.toStdString(), Vantic::CSQLite3Database::OpenReadOnly);
    Vantic::CSQLite3Recordset recordset;
    ASSERT_TRUE(database.Query("SELECT UserPwd FROM TInfo_Device", recordset));
    for (; !recordset.IsEOF(); recordset.MoveNext())
        EXPECT_EQ(recordset.GetString(0), sealed);
}

// A full disk under the application folder: the start says so (which folder, how much is
// needed) and the client runs; the databases stay where they are. The disk is a small
// file system of its own, mounted in a mount namespace of the client's.
TEST_F(ClientProcessTest, AFullDiskIsNamedAtTheStartAndTheClientRuns)
{
    if (QProcess::execute("unshare", {"-rm", "true"}) != 0)
        GTEST_SKIP() << "no mount namespace for a small file system here";
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString appFolder = outside.path() + "/app";
    const QString logFolder = outside.path() + "/log";
    ASSERT_TRUE(QDir().mkpath(appFolder) && QDir().mkpath(logFolder));
    const QString script = QStringLiteral(R"(
        mount -t tmpfs -o size=4m tmpfs "$APP" || exit 90
        cp -r "$SEED/NetSys.db" "$SEED/ResourceSys.db" "$SEED/maintain" "$APP/" || exit 91
        mkdir "$APP/Log" && mount --bind "$LOGS" "$APP/Log" || exit 92
        dd if=/dev/zero of="$APP/filler" bs=64k 2>/dev/null
        "$CLIENT"
        code=$?
        ls "$APP" >&2
        exit $code
    )");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("APP", appFolder);
    environment.insert("SEED", m_appDir.path());
    environment.insert("LOGS", logFolder);
    environment.insert("CLIENT", VanticTest::BuildAppDir() + "/vantic");
    environment.insert("VANTIC_APP_DIR", appFolder);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess shell;
    shell.setProcessEnvironment(environment);
    shell.start("unshare", {"-rm", "sh", "-c", script});
    ASSERT_TRUE(shell.waitForStarted(kProcessTimeoutMs));
    const auto started = [&] {
        QFile log(logFolder + "/ClientLog_1_W.log");
        return log.open(QIODevice::ReadOnly) && log.readAll().contains("Client started");
    };
    ASSERT_TRUE(VanticTest::WaitUntil(started, kProcessTimeoutMs))
        << shell.readAllStandardError().constData();
    // The client is the shell's child.
    QFile children(QString("/proc/%1/task/%1/children").arg(shell.processId()));
    ASSERT_TRUE(children.open(QIODevice::ReadOnly));
    const pid_t client = static_cast<pid_t>(children.readAll().trimmed().toLongLong());
    ASSERT_GT(client, 0);
    ::kill(client, SIGTERM);
    ASSERT_TRUE(shell.waitForFinished(kProcessTimeoutMs));
    EXPECT_EQ(shell.exitCode(), 0);
    const QString messages = QString::fromLocal8Bit(shell.readAllStandardError());
    EXPECT_TRUE(messages.contains("The disk holding the application folder \"" + appFolder
                                  + "/\" is full"))
        << messages.toStdString();
    EXPECT_TRUE(messages.contains("at least 64 MB are needed")) << messages.toStdString();
    EXPECT_FALSE(messages.contains("Capture a database exception")) << messages.toStdString();
    // Nothing was put aside as damaged.
    EXPECT_TRUE(messages.contains("NetSys.db\n")) << messages.toStdString();
    EXPECT_FALSE(messages.contains(".bad")) << messages.toStdString();
}

// The first filling of a new application folder stopped by a full disk: the file being
// copied is cut where the disk ended, the later ones are missing. The next start either
// runs, with the missing files back, or ends with a message that names the damaged file;
// it never crashes.
TEST_F(ClientProcessTest, AFolderWhoseFillingWasCutShortStartsOrNamesTheFile)
{
    const QString shipped = VanticTest::BuildAppDir();
    QStringList files = {"NetSys.db", "ResourceSys.db", "maintain/NetSys.db.benchmark",
                         "maintain/ResourceSys.db.benchmark", "Module.xml"};
    for (const QString& name : QDir(shipped + "/translations").entryList(QDir::Files, QDir::Name))
        files << "translations/" + name;
    files << "Vantic User Manual.pdf";
    const QStringList cutIn = {"NetSys.db", "ResourceSys.db", "maintain/NetSys.db.benchmark",
                               "maintain/ResourceSys.db.benchmark", files.at(files.size() / 2),
                               "Vantic User Manual.pdf"};
    for (const QString& cut : cutIn) {
        SCOPED_TRACE(cut.toStdString());
        QTemporaryDir outside;
        ASSERT_TRUE(outside.isValid());
        const QString folder = outside.path() + "/app";
        for (const QString& name : files) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(folder + "/" + name).absolutePath()));
            ASSERT_TRUE(QFile::copy(shipped + "/" + name, folder + "/" + name));
            if (name != cut)
                continue;
            QFile::resize(folder + "/" + name, QFileInfo(folder + "/" + name).size() / 2);
            break;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VANTIC_APP_DIR", folder);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess client;
        Start(client, environment);
        // A folder without users waits at the registration once it has started.
        const auto started = [&] { return VanticTest::LogCount(folder, "loaded 0 devices") > 0; };
        ASSERT_TRUE(VanticTest::WaitUntil(
            [&] { return started() || client.state() == QProcess::NotRunning; },
            kProcessTimeoutMs));
        if (client.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(client.processId()), SIGTERM);
            ASSERT_TRUE(client.waitForFinished(kProcessTimeoutMs));
            EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(client.exitCode(), 0);
            for (const QString& name : files)
                EXPECT_TRUE(QFile::exists(folder + "/" + name)) << name.toStdString();
            continue;
        }
        const QString messages = QString::fromLocal8Bit(client.readAllStandardError());
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit) << messages.toStdString();
        EXPECT_TRUE(messages.contains(folder + "/" + cut)) << messages.toStdString();
    }
}
