// The client's start in application folders of every kind: new, used, filled by a copy that
// a full disk cut short, and prepared by the demo-site tool. What the files' modes are, what
// is put back and what the operator is told.
#include "main/ClientFolder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <csignal>
#include <functional>

namespace FolderRuns {

constexpr int kFolderRunTimeoutMs = 120000;

QProcessEnvironment ClientEnvironment(const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VANTIC_APP_DIR", folder);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

// The mode bits of a file, -1 when it is not there.
int ModeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0
               ? static_cast<int>(info.st_mode & 07777)
               : -1;
}

// Every database file of the folder: the two databases, their journals and what
// "maintain/" holds.
QStringList DataBaseFiles(const QString& folder)
{
    QStringList files;
    for (const QString& name :
         QDir(folder).entryList({"NetSys.db*", "ResourceSys.db*"}, QDir::Files))
        files << folder + "/" + name;
    for (const QString& name : QDir(folder + "/maintain").entryList(QDir::Files))
        files << folder + "/maintain/" + name;
    return files;
}

// What the client wrote on its error output: its start-up messages.
struct ClientRun
{
    bool started = false;
    QString messages;
    QString log;
};

// Starts the client in folder, waits for the log line (one more than the folder's log held), runs whileRunning, ends the client with
// a termination signal and gives what it said. A folder without users waits at the
// registration once it has started ("loaded 0 devices").
ClientRun RunClient(const QString& folder, const char* logLine,
                    const std::function<void()>& whileRunning = {})
{
    ClientRun run;
    const int before = VanticTest::LogCount(folder, logLine);
    QProcess client;
    client.setProcessEnvironment(ClientEnvironment(folder));
    client.start(VanticTest::BuildAppDir() + "/vantic", QStringList());
    if (!client.waitForStarted(kFolderRunTimeoutMs))
        return run;
    run.started = VanticTest::WaitUntil(
        [&] {
            return VanticTest::LogCount(folder, logLine) > before
                   || client.state() == QProcess::NotRunning;
        },
        kFolderRunTimeoutMs)
                  && client.state() == QProcess::Running;
    if (run.started && whileRunning)
        whileRunning();
    if (client.state() == QProcess::Running) {
        ::kill(static_cast<pid_t>(client.processId()), SIGTERM);
        client.waitForFinished(kFolderRunTimeoutMs);
    }
    run.messages = QString::fromLocal8Bit(client.readAllStandardError());
    for (const QString& name : QDir(folder + "/Log").entryList(QDir::Files)) {
        QFile file(folder + "/Log/" + name);
        if (file.open(QIODevice::ReadOnly))
            run.log += QString::fromUtf8(file.readAll());
    }
    return run;
}

// Runs the demo-site tool on folder with a site of no devices (written beside the folder).
bool RunDemoTool(const QString& folder, QProcess& tool)
{
    const QString site = folder + "-empty-site.json";
    QFile file(site);
    if (!file.open(QIODevice::WriteOnly) || file.write(R"({"devices": []})") < 0)
        return false;
    file.close();
    tool.start(VanticTest::BuildAppDir() + "/vantic-demosite",
               {"--app-dir", folder, "--site", site});
    return tool.waitForFinished(kFolderRunTimeoutMs);
}

} // namespace FolderRuns

using namespace FolderRuns;

// The databases hold the users' password hashes: in a new folder and in one an older client
// left readable to every account, the databases, their write-ahead logs and the copies in
// "maintain/" are the owner's alone while the client runs and after.
TEST(ApplicationFolderTest, DataBasesTheirJournalsAndTheirCopiesAreTheOwnersAlone)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString fresh = outside.path() + "/fresh";
    const QString older = outside.path() + "/older";
    VanticTest::PrepareClientFolder(older);
    for (const QString& path : DataBaseFiles(older))
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    struct Case
    {
        const char* name;
        QString folder;
        const char* logLine;
    };
    for (const Case& c : {Case{"new folder", fresh, "loaded 0 devices"},
                          Case{"older folder", older, "Client started"}}) {
        SCOPED_TRACE(c.name);
        QStringList seen;
        const ClientRun run = RunClient(c.folder, c.logLine, [&] {
            seen = DataBaseFiles(c.folder);
            for (const QString& path : seen)
                EXPECT_EQ(ModeOf(path) & 0077, 0) << path.toStdString() << " while it runs";
        });
        ASSERT_TRUE(run.started) << run.messages.toStdString();
        EXPECT_TRUE(seen.contains(c.folder + "/NetSys.db-wal")) << seen.join(' ').toStdString();
        EXPECT_TRUE(seen.contains(c.folder + "/maintain/NetSys.db.benchmark"));
        for (const QString& path : DataBaseFiles(c.folder))
            EXPECT_EQ(ModeOf(path) & 0077, 0) << path.toStdString();
    }
}

// A used folder that lost "NetSys.db" (its resources database, or only its log, are there)
// gets the empty database and is told that what it held is gone; a new folder starts
// without a word.
TEST(ApplicationFolderTest, AUsedFolderThatLostItsConfigurationIsTold)
{
    struct Case
    {
        const char* name;
        QStringList removed;
        bool told;
    };
    const Case cases[] = {
        {"new folder", {}, false},
        {"resources database left", {"NetSys.db"}, true},
        {"only the log left", {"NetSys.db", "ResourceSys.db"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir outside;
        ASSERT_TRUE(outside.isValid());
        const QString folder = outside.path() + "/app";
        if (!c.removed.isEmpty()) {
            VanticTest::PrepareClientFolder(folder);
            ASSERT_TRUE(RunClient(folder, "Client started").started);
            for (const QString& name : c.removed)
                ASSERT_TRUE(QFile::remove(folder + "/" + name)) << name.toStdString();
        }
        const ClientRun run = RunClient(folder, "loaded 0 devices");
        ASSERT_TRUE(run.started) << run.messages.toStdString();
        EXPECT_EQ(run.messages.contains("\"" + folder + "/NetSys.db\" is missing"), c.told)
            << run.messages.toStdString();
        EXPECT_EQ(run.messages.contains("must be restored from a backup"), c.told)
            << run.messages.toStdString();
        EXPECT_TRUE(QFile::exists(folder + "/NetSys.db"));
    }
}

// A used folder that lost shipped files or holds them damaged, whatever the damage (the same
// size as the installation's: zeros, a short run of zeros, other words), gets them back from
// the installation, as its list of the files' SHA-256 names them, and names each. The module
// list, which the operator may edit, is damaged when it no longer parses: it is put aside
// and replaced; an edit that parses stays. A new folder is filled without a word.
TEST(ApplicationFolderTest, MissingAndDamagedShippedFilesArePutBackAndNamed)
{
    const QString shipped = VanticTest::BuildAppDir();
    ASSERT_TRUE(QFile::exists(shipped + "/Shipped.sha256"));
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString folder = outside.path() + "/app";
    const ClientRun first = RunClient(folder, "loaded 0 devices");
    ASSERT_TRUE(first.started) << first.messages.toStdString();
    EXPECT_FALSE(first.messages.contains("put back")) << first.messages.toStdString();
    EXPECT_FALSE(QFile::exists(folder + "/Shipped.sha256"));

    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto overwrite = [&](const QString& name, qint64 at, const QByteArray& bytes) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << name.toStdString();
        ASSERT_TRUE(file.seek(at));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    const auto sizeOf = [&](const QString& name) { return QFileInfo(shipped + "/" + name).size(); };
    const QStringList missing = {"translations/Vantic_ko.qm", "libScreenhub.so"};
    for (const QString& name : missing)
        ASSERT_TRUE(QFile::remove(folder + "/" + name)) << name.toStdString();
    struct Damage
    {
        const char* name;
        std::function<qint64(qint64 size)> at; // where the bytes go, from the file's size
        std::function<QByteArray(qint64 size)> bytes;
    };
    const Damage damages[] = {
        {"Vantic User Manual.pdf", [](qint64) { return 0; },
         [](qint64 size) { return QByteArray(size, '\0'); }},
        {"translations/Vantic_it.qm", [](qint64 size) { return size / 2; },
         [](qint64 size) { return QByteArray(size - size / 2, '\0'); }},
        // The last block, shorter than a page, zeroed.
        {"translations/Vantic_fr.qm", [](qint64 size) { return size - size % 4096; },
         [](qint64 size) { return QByteArray(size % 4096 ? size % 4096 : 100, '\0'); }},
        {"libScreenhub.so", nullptr, nullptr}, // missing already, see below
        {"translations/Vantic_du.qm", [](qint64) { return 100; },
         [](qint64) { return QByteArray(16, '\0'); }},
        {"translations/Vantic_ru.qm", [](qint64) { return 0; },
         [](qint64) { return QByteArray("other words of the same size"); }},
        // A page of the benchmark database written over (its free pages are zeros already).
        {"maintain/ResourceSys.db.benchmark", [](qint64 size) { return size / 3; },
         [](qint64) { return QByteArray(1024, 'Z'); }},
        {"Module.xml", [](qint64 size) { return size / 2; },
         [](qint64 size) { return QByteArray(size - size / 2, '\0'); }},
    };
    QStringList damaged;
    for (const Damage& damage : damages) {
        if (!damage.at)
            continue;
        const qint64 size = sizeOf(damage.name);
        ASSERT_GT(size, 0) << damage.name;
        overwrite(damage.name, damage.at(size), damage.bytes(size));
        ASSERT_EQ(QFileInfo(folder + "/" + damage.name).size(), size) << damage.name;
        damaged << damage.name;
    }
    // 1 KiB of the plug-in zeroed, in a copy put back under its name.
    ASSERT_TRUE(QFile::copy(shipped + "/libScreenhub.so", folder + "/libScreenhub.so"));
    overwrite("libScreenhub.so", sizeOf("libScreenhub.so") / 2, QByteArray(1024, '\0'));
    const QByteArray brokenModules = read(folder + "/Module.xml");

    const ClientRun run = RunClient(folder, "loaded 0 devices");
    ASSERT_TRUE(run.started) << run.messages.toStdString();
    EXPECT_TRUE(run.messages.contains("were missing")) << run.messages.toStdString();
    EXPECT_TRUE(run.messages.contains("cut short or damaged")) << run.messages.toStdString();
    for (const QString& name : QStringList{"translations/Vantic_ko.qm"} + damaged
                                   + QStringList{"libScreenhub.so"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(run.messages.contains(folder + "/" + name)) << run.messages.toStdString();
        EXPECT_TRUE(read(folder + "/" + name) == read(shipped + "/" + name));
    }
    EXPECT_TRUE(run.log.contains("Plug-in " + folder + "/libScreenhub.so loaded"));
    // The module list that no longer parsed is kept aside.
    const QStringList aside = QDir(folder).entryList({"Module.xml.damaged*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1) << aside.join(' ').toStdString();
    EXPECT_EQ(read(folder + "/" + aside.first()), brokenModules);

    // The operator's edit of the module list parses: it stays. Random bytes do not.
    QByteArray edited = read(shipped + "/Module.xml");
    ASSERT_TRUE(edited.contains("<OnDraw>1</OnDraw>"));
    edited.replace("<OnDraw>1</OnDraw>", "<OnDraw>0</OnDraw>");
    overwrite("Module.xml", 0, edited);
    const ClientRun kept = RunClient(folder, "loaded 0 devices");
    ASSERT_TRUE(kept.started) << kept.messages.toStdString();
    EXPECT_FALSE(kept.messages.contains(folder + "/Module.xml")) << kept.messages.toStdString();
    EXPECT_EQ(read(folder + "/Module.xml"), edited);

    QByteArray noise(edited.size(), '\0');
    for (qsizetype at = 0; at < noise.size(); ++at)
        noise[at] = char((at * 131 + 17) % 251 + 1);
    overwrite("Module.xml", 0, noise);
    const ClientRun replaced = RunClient(folder, "loaded 0 devices");
    ASSERT_TRUE(replaced.started) << replaced.messages.toStdString();
    EXPECT_TRUE(replaced.messages.contains(folder + "/Module.xml"))
        << replaced.messages.toStdString();
    EXPECT_TRUE(read(folder + "/Module.xml") == read(shipped + "/Module.xml"));
    EXPECT_EQ(QDir(folder).entryList({"Module.xml.damaged*"}, QDir::Files).size(), 2);
}

// The logs name users and device addresses: the client log, "Exception.log" and the device
// library's log are their owner's alone, new ones and those an older client left readable
// to every account. A file of the operator's in the log folder keeps its mode.
TEST(ApplicationFolderTest, LogFilesAreTheOwnersAlone)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString folder = outside.path() + "/app";
    VanticTest::PrepareClientFolder(folder);
    ASSERT_TRUE(QDir(folder).mkpath("Log") && QDir(folder).mkpath("log/devlink"));
    const QStringList older = {folder + "/Log/ClientLog_1.log", folder + "/Log/Exception.log",
                               folder + "/log/devlink/devlink.log"};
    const QString theOperators = folder + "/Log/notes.txt";
    for (const QString& path : older + QStringList{theOperators}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write("an older run\n");
        file.close();
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    }
    QStringList seen;
    const ClientRun run = RunClient(folder, "Client started", [&] {
        for (const QString& name : QDir(folder + "/Log").entryList({"ClientLog_*"}, QDir::Files))
            seen << folder + "/Log/" + name;
        for (const QString& path : seen)
            EXPECT_EQ(ModeOf(path), 0600) << path.toStdString() << " while it runs";
    });
    ASSERT_TRUE(run.started) << run.messages.toStdString();
    EXPECT_GE(seen.size(), 2) << seen.join(' ').toStdString();
    for (const QString& path : older + seen)
        EXPECT_EQ(ModeOf(path), 0600) << path.toStdString();
    EXPECT_EQ(ModeOf(theOperators), 0644);
}

// A folder filled by a copy that ran out of room: the files after the cut are empty and one is
// cut midway, here the benchmark database. Once the disk has room the next start puts back
// every file the installation ships, whole, and names them; what the client writes itself
// (the databases) is the database check's. The disk is a small file system in a mount
// namespace of the client's own.
TEST(ApplicationFolderTest, FilesCutShortByAFullDiskArePutBackAndNamed)
{
    if (QProcess::execute("unshare", {"-rm", "true"}) != 0)
        GTEST_SKIP() << "no mount namespace for a small file system here";
    const QString shipped = VanticTest::BuildAppDir();
    // The copy's order: the databases whole, then the benchmark that the disk cuts.
    QStringList order = {"NetSys.db", "ResourceSys.db", "maintain/NetSys.db.benchmark",
                         "maintain/ResourceSys.db.benchmark", "Module.xml",
                         "Vantic User Manual.pdf", "libScreenhub.so"};
    for (const QString& name : QDir(shipped + "/translations").entryList(QDir::Files, QDir::Name))
        order << "translations/" + name;
    const qint64 roomBytes = QFileInfo(shipped + "/NetSys.db").size()
                             + QFileInfo(shipped + "/ResourceSys.db").size()
                             + QFileInfo(shipped + "/maintain/NetSys.db.benchmark").size() / 2;
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString disk = outside.path() + "/disk";
    const QString folder = disk + "/app";
    const QString logFolder = outside.path() + "/log";
    ASSERT_TRUE(QDir().mkpath(disk) && QDir().mkpath(logFolder));
    const QString script = QStringLiteral(R"sh(
        mount -t tmpfs -o size=$ROOM tmpfs "$DISK" || exit 90
        mkdir -p "$APP/maintain" "$APP/translations" "$APP/Log" || exit 91
        for name in $ORDER; do cp "$SEED/$(echo "$name" | tr '|' ' ')" \
            "$APP/$(echo "$name" | tr '|' ' ')" 2>/dev/null; done
        mount --bind "$LOGS" "$APP/Log" || exit 92
        find "$APP" -type f ! -path "*/Log/*" -printf "%s %P\n" > "$LOGS/../cut.txt"
        # Named with its source: a user without the right to mount finds no remount otherwise.
        mount -o remount,size=64m tmpfs "$DISK" || exit 93
        "$CLIENT"
    )sh");
    QStringList orderWords;
    for (const QString& name : order)
        orderWords << QString(name).replace(' ', '|');
    QProcessEnvironment environment = ClientEnvironment(folder);
    environment.insert("ROOM", QString::number(roomBytes / 1024) + "k");
    environment.insert("DISK", disk);
    environment.insert("APP", folder);
    environment.insert("SEED", shipped);
    environment.insert("LOGS", logFolder);
    environment.insert("ORDER", orderWords.join(' '));
    environment.insert("CLIENT", shipped + "/vantic");
    QProcess shell;
    shell.setProcessEnvironment(environment);
    shell.start("unshare", {"-rm", "sh", "-c", script});
    ASSERT_TRUE(shell.waitForStarted(kFolderRunTimeoutMs));
    const auto started = [&] {
        QFile log(logFolder + "/ClientLog_1_W.log");
        return log.open(QIODevice::ReadOnly) && log.readAll().contains("loaded 0 devices");
    };
    ASSERT_TRUE(VanticTest::WaitUntil(
        [&] { return started() || shell.state() == QProcess::NotRunning; }, kFolderRunTimeoutMs))
        << shell.readAllStandardError().constData();
    ASSERT_EQ(shell.state(), QProcess::Running) << shell.readAllStandardError().constData();

    // What the copy left, and what the running client's folder holds now (the shell's
    // namespace, through the client's own view of it).
    QFile cutList(outside.path() + "/cut.txt");
    ASSERT_TRUE(cutList.open(QIODevice::ReadOnly));
    QStringList cut;
    for (const QString& line : QString::fromUtf8(cutList.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QString name = line.section(' ', 1);
        if (line.section(' ', 0, 0).toLongLong() < QFileInfo(shipped + "/" + name).size())
            cut << name;
    }
    EXPECT_TRUE(cut.contains("maintain/NetSys.db.benchmark")) << cut.join(' ').toStdString();
    EXPECT_TRUE(cut.contains("Module.xml")) << cut.join(' ').toStdString();
    QFile children(QString("/proc/%1/task/%1/children").arg(shell.processId()));
    ASSERT_TRUE(children.open(QIODevice::ReadOnly));
    const pid_t client = static_cast<pid_t>(children.readAll().trimmed().toLongLong());
    ASSERT_GT(client, 0);
    const QString clientRoot = QString("/proc/%1/root").arg(client);
    for (const QString& name : order) {
        if (name == "NetSys.db" || name == "ResourceSys.db")
            continue; // the client's own, written since
        QFile file(clientRoot + folder + "/" + name);
        QFile original(shipped + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly))
            << name.toStdString();
        EXPECT_TRUE(file.readAll() == original.readAll()) << name.toStdString();
    }
    ::kill(client, SIGTERM);
    ASSERT_TRUE(shell.waitForFinished(kFolderRunTimeoutMs));
    EXPECT_EQ(shell.exitCode(), 0);
    const QString messages = QString::fromLocal8Bit(shell.readAllStandardError());
    EXPECT_TRUE(messages.contains("were cut short")) << messages.toStdString();
    for (const QString& name : cut) {
        if (name != "NetSys.db" && name != "ResourceSys.db")
            EXPECT_TRUE(messages.contains(folder + "/" + name)) << name.toStdString();
    }
    QFile log(logFolder + "/ClientLog_1_W.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(log.readAll().contains("No plug-in"));
}

// The display-control plug-in ships like the other files: a folder seeded by the client
// through VANTIC_APP_DIR, or by the demo-site tool, loads it and reads its decoder list.
TEST(ApplicationFolderTest, ThePlugInLoadsInFoldersSeededByTheClientAndByTheDemoTool)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString byDemoTool = outside.path() + "/demo";
    QProcess tool;
    ASSERT_TRUE(RunDemoTool(byDemoTool, tool));
    EXPECT_TRUE(QFile::exists(byDemoTool + "/libScreenhub.so"))
        << tool.readAllStandardError().constData();
    for (const QString& folder : {outside.path() + "/client", byDemoTool}) {
        SCOPED_TRACE(folder.toStdString());
        const ClientRun run = RunClient(folder, "loaded 0 devices");
        ASSERT_TRUE(run.started) << run.messages.toStdString();
        EXPECT_FALSE(run.log.contains("No plug-in")) << run.log.toStdString();
        EXPECT_TRUE(run.log.contains("Plug-in " + folder + "/libScreenhub.so loaded"));
        EXPECT_TRUE(run.log.contains("The plug-in holds 0 decoder(s)"));
    }
}

// A damaged database stops the demo-site tool with its reason, and is left for the client,
// which puts it aside and tells the operator.
TEST(ApplicationFolderTest, TheDemoToolLeavesADamagedDataBaseToTheClient)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString folder = outside.path() + "/demo";
    {
        QProcess seed;
        ASSERT_TRUE(RunDemoTool(folder, seed));
        ASSERT_EQ(seed.exitCode(), 0) << seed.readAllStandardError().constData();
    }
    QFile netSys(folder + "/NetSys.db");
    ASSERT_TRUE(netSys.open(QIODevice::ReadWrite));
    netSys.write(QByteArray(96, 'x'));
    netSys.close();
    ASSERT_TRUE(netSys.open(QIODevice::ReadOnly));
    const QByteArray damaged = netSys.readAll();
    netSys.close();

    QProcess tool;
    ASSERT_TRUE(RunDemoTool(folder, tool));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_TRUE(tool.readAllStandardError().contains("cannot be used"));
    ASSERT_TRUE(netSys.open(QIODevice::ReadOnly));
    EXPECT_EQ(netSys.readAll(), damaged);
}
