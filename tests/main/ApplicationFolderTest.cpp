// The client's start in application folders of every kind: new, used, filled by a copy that
// a full disk cut short, and prepared by the demo-site tool. What the files' modes are, what
// is put back and what the operator is told.
#include "main/ClientFolder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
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
                    const std::function<void()>& whileRunning = {},
                    const QString& program = VanticTest::BuildAppDir() + "/vantic")
{
    ClientRun run;
    const int before = VanticTest::LogCount(folder, logLine);
    QProcess client;
    client.setProcessEnvironment(ClientEnvironment(folder));
    client.start(program, QStringList());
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


QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Append(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

QByteArray Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The box of messages whose text begins with heading, up to the next box; empty when none.
QString Box(const QString& messages, const QString& heading)
{
    const qsizetype at = messages.indexOf("Vantic: " + heading);
    if (at < 0)
        return QString();
    const qsizetype next = messages.indexOf("\nVantic: ", at + 1);
    return messages.mid(at, next < 0 ? -1 : next - at);
}

// An installation of the client under prefix: the program in bin/, what it ships in
// share/vantic/, with the build's list of the files' SHA-256.
bool Install(const QString& prefix)
{
    const QString shipped = VanticTest::BuildAppDir();
    const QString share = prefix + "/share/vantic";
    if (!QDir().mkpath(prefix + "/bin") || !QDir().mkpath(share + "/maintain")
        || !QDir().mkpath(share + "/translations")
        || !QFile::copy(shipped + "/vantic", prefix + "/bin/vantic"))
        return false;
    QStringList files = {"NetSys.db", "ResourceSys.db", "Module.xml", "Vantic User Manual.pdf",
                         "libScreenhub.so", "Shipped.sha256"};
    for (const char* folder : {"maintain", "translations"}) {
        for (const QString& name : QDir(shipped + "/" + folder).entryList(QDir::Files))
            files << QString(folder) + "/" + name;
    }
    for (const QString& name : files) {
        if (!QFile::copy(shipped + "/" + name, share + "/" + name))
            return false;
    }
    return true;
}

// Writes the installation's list from what its share folder holds now, less the files left.
bool Relist(const QString& prefix, const QStringList& left = {})
{
    const QString share = prefix + "/share/vantic";
    QByteArray list;
    for (const QByteArray& line : Read(share + "/Shipped.sha256").split('\n')) {
        const QString name = QString::fromUtf8(line.mid(66));
        if (line.isEmpty() || left.contains(name))
            continue;
        list += Sha256(Read(share + "/" + name)) + "  " + name.toUtf8() + "\n";
    }
    QFile file(share + "/Shipped.sha256");
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(list) == list.size();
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
// size as the installation's: zeros, a short run of zeros, other words; bytes appended), gets
// them back from the installation, as its list of the files' SHA-256 names them, and names
// each with what was found: cut short (shorter, or ending in zeros) or different. What was
// found is kept beside it, unless it held nothing but zeros. The module list, which the
// operator may edit, is damaged when it no longer parses: it is put aside and replaced; an
// edit that parses stays. A new folder is filled without a word, and a file of the
// operator's under a name the repair might have used for its copy is left alone.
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
    enum Found { CutShort, Different };
    struct Damage
    {
        const char* name;
        std::function<qint64(qint64 size)> at; // where the bytes go, from the file's size
        std::function<QByteArray(qint64 size)> bytes;
        Found found;
    };
    const Damage damages[] = {
        {"Vantic User Manual.pdf", [](qint64) { return 0; },
         [](qint64 size) { return QByteArray(size, '\0'); }, CutShort},
        {"translations/Vantic_it.qm", [](qint64 size) { return size / 2; },
         [](qint64 size) { return QByteArray(size - size / 2, '\0'); }, CutShort},
        // The last block, shorter than a page, zeroed.
        {"translations/Vantic_fr.qm", [](qint64 size) { return size - size % 4096; },
         [](qint64 size) { return QByteArray(size % 4096 ? size % 4096 : 100, '\0'); }, CutShort},
        {"libScreenhub.so", nullptr, nullptr, Different}, // missing already, see below
        {"translations/Vantic_du.qm", [](qint64) { return 100; },
         [](qint64) { return QByteArray(16, '\0'); }, Different},
        {"translations/Vantic_ru.qm", [](qint64) { return 0; },
         [](qint64) { return QByteArray("other words of the same size"); }, Different},
        // The operator's own catalogue: the shipped one with words appended.
        {"translations/Vantic_en.qm", [](qint64 size) { return size; },
         [](qint64) { return QByteArray("the operator's own words"); }, Different},
        // A page of the benchmark database written over (its free pages are zeros already).
        {"maintain/ResourceSys.db.benchmark", [](qint64 size) { return size / 3; },
         [](qint64) { return QByteArray(1024, 'Z'); }, Different},
        {"Module.xml", [](qint64 size) { return size / 2; },
         [](qint64 size) { return QByteArray(size - size / 2, '\0'); }, CutShort},
    };
    // 1 KiB of the plug-in zeroed, in a copy put back under its name.
    ASSERT_TRUE(QFile::copy(shipped + "/libScreenhub.so", folder + "/libScreenhub.so"));
    overwrite("libScreenhub.so", sizeOf("libScreenhub.so") / 2, QByteArray(1024, '\0'));
    QHash<QString, QByteArray> found;
    for (const Damage& damage : damages) {
        if (damage.at) {
            const qint64 size = sizeOf(damage.name);
            ASSERT_GT(size, 0) << damage.name;
            overwrite(damage.name, damage.at(size), damage.bytes(size));
        }
        found.insert(damage.name, Read(folder + "/" + damage.name));
    }
    // Names of the operator's beside the files the repair copies in.
    const QByteArray notes = "the operator's notes";
    for (const char* name : {"translations/Vantic_it.qm.seed", "libScreenhub.so.seed"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(notes) == notes.size());
    }

    const ClientRun run = RunClient(folder, "loaded 0 devices");
    ASSERT_TRUE(run.started) << run.messages.toStdString();
    EXPECT_TRUE(run.messages.contains("were missing")) << run.messages.toStdString();
    const QString cutShort = Box(run.messages, "These files of the application folder were cut short");
    const QString different = Box(run.messages, "These files of the application folder differed");
    for (const QString& name : QStringList{"translations/Vantic_ko.qm"})
        EXPECT_TRUE(Box(run.messages, "These files of the application folder were missing")
                        .contains(folder + "/" + name));
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const QString path = folder + "/" + damage.name;
        EXPECT_TRUE((damage.found == CutShort ? cutShort : different).contains(path))
            << run.messages.toStdString();
        EXPECT_TRUE(Read(path) == Read(shipped + "/" + damage.name));
        // What was found is kept beside it with its bytes, unless it was zeros alone.
        const QFileInfo file(path);
        const QStringList aside =
            file.dir().entryList({file.fileName() + ".damaged-*"}, QDir::Files | QDir::System);
        const bool zeros = found.value(damage.name).count('\0') == found.value(damage.name).size();
        EXPECT_EQ(aside.size(), zeros ? 0 : 1) << aside.join(' ').toStdString();
        if (!zeros && aside.size() == 1) {
            EXPECT_TRUE(Read(file.dir().filePath(aside.first())) == found.value(damage.name));
            EXPECT_TRUE(run.messages.contains(path + " (the file found is kept as "
                                              + file.dir().filePath(aside.first()) + ")"))
                << run.messages.toStdString();
        }
    }
    EXPECT_TRUE(run.log.contains("Plug-in " + folder + "/libScreenhub.so loaded"));
    for (const char* name : {"translations/Vantic_it.qm.seed", "libScreenhub.so.seed"})
        EXPECT_EQ(Read(folder + "/" + name), notes) << name;
    // Nothing of the repair's own is left behind.
    for (const QString& sub : {folder, folder + "/translations", folder + "/maintain"})
        EXPECT_TRUE(QDir(sub).entryList({".*"}, QDir::Files | QDir::Hidden).isEmpty()) << sub.toStdString();

    // The operator's edit of the module list parses: it stays. Random bytes do not.
    QByteArray edited = Read(shipped + "/Module.xml");
    ASSERT_TRUE(edited.contains("<OnDraw>1</OnDraw>"));
    edited.replace("<OnDraw>1</OnDraw>", "<OnDraw>0</OnDraw>");
    overwrite("Module.xml", 0, edited);
    const ClientRun kept = RunClient(folder, "loaded 0 devices");
    ASSERT_TRUE(kept.started) << kept.messages.toStdString();
    EXPECT_FALSE(kept.messages.contains(folder + "/Module.xml")) << kept.messages.toStdString();
    EXPECT_EQ(Read(folder + "/Module.xml"), edited);

    QByteArray noise(edited.size(), '\0');
    for (qsizetype at = 0; at < noise.size(); ++at)
        noise[at] = char((at * 131 + 17) % 251 + 1);
    overwrite("Module.xml", 0, noise);
    const ClientRun replaced = RunClient(folder, "loaded 0 devices");
    ASSERT_TRUE(replaced.started) << replaced.messages.toStdString();
    EXPECT_TRUE(Box(replaced.messages, "These files of the application folder differed")
                    .contains(folder + "/Module.xml"))
        << replaced.messages.toStdString();
    EXPECT_TRUE(Read(folder + "/Module.xml") == Read(shipped + "/Module.xml"));
    EXPECT_EQ(QDir(folder).entryList({"Module.xml.damaged*"}, QDir::Files).size(), 2);
}

// A folder of the application folder that is a link (the operator's catalogues kept
// elsewhere) is never written through: what it points at keeps its bytes, nothing is added
// there, and its files that are missing or differ are named with the link. A file that is a
// link is replaced, the link itself kept aside, its target untouched.
TEST(ApplicationFolderTest, LinksAreNeverWrittenThrough)
{
    const QString shipped = VanticTest::BuildAppDir();
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString folder = outside.path() + "/app";
    ASSERT_TRUE(RunClient(folder, "loaded 0 devices").started);
    const QString mine = outside.path() + "/my-translations";
    ASSERT_TRUE(QDir(folder + "/translations").rename(folder + "/translations", mine));
    ASSERT_TRUE(QFile::link(mine, folder + "/translations"));
    ASSERT_TRUE(QFile::remove(mine + "/Vantic_ko.qm"));
    ASSERT_TRUE(Append(mine + "/Vantic_it.qm", "the operator's words"));
    const QString myPlugIn = outside.path() + "/my-plugin.so";
    {
        QFile file(myPlugIn);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not the plug-in") > 0);
    }
    ASSERT_TRUE(QFile::remove(folder + "/libScreenhub.so"));
    ASSERT_TRUE(QFile::link(myPlugIn, folder + "/libScreenhub.so"));
    const auto hashes = [&] {
        QMap<QString, QByteArray> all;
        for (const QString& name : QDir(mine).entryList(QDir::Files | QDir::Hidden))
            all.insert(name, Sha256(Read(mine + "/" + name)));
        all.insert(myPlugIn, Sha256(Read(myPlugIn)));
        return all;
    };
    const QMap<QString, QByteArray> before = hashes();

    const ClientRun run = RunClient(folder, "loaded 0 devices");
    ASSERT_TRUE(run.started) << run.messages.toStdString();
    EXPECT_EQ(hashes(), before);
    EXPECT_TRUE(QFileInfo(folder + "/translations").isSymLink());
    const QString box = Box(run.messages, "The folder \"" + folder + "/translations\"");
    EXPECT_TRUE(box.contains("is a link to \"" + mine + "\"")) << run.messages.toStdString();
    for (const char* name : {"Vantic_ko.qm", "Vantic_it.qm"})
        EXPECT_TRUE(box.contains(folder + "/translations/" + name)) << name;
    EXPECT_FALSE(QFileInfo(folder + "/libScreenhub.so").isSymLink());
    EXPECT_TRUE(Read(folder + "/libScreenhub.so") == Read(shipped + "/libScreenhub.so"));
    const QStringList aside = QDir(folder).entryList({"libScreenhub.so.damaged-*"}, QDir::Files | QDir::System);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(QFileInfo(folder + "/" + aside.first()).symLinkTarget(), myPlugIn);
}

// A folder filled by one installation and started by another (an upgrade): the files the new
// one changed or added are updates, said in the log, with no word of damage and nothing kept
// aside; a file that matches neither installation is still told.
TEST(ApplicationFolderTest, AnUpgradesFilesAreUpdatesNotDamage)
{
    const QString shipped = VanticTest::BuildAppDir();
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString older = outside.path() + "/older";
    ASSERT_TRUE(Install(older));
    ASSERT_TRUE(Append(older + "/share/vantic/translations/Vantic_it.qm", "the older words"));
    ASSERT_TRUE(QFile::remove(older + "/share/vantic/translations/qt_ko.qm"));
    ASSERT_TRUE(Relist(older, {"translations/qt_ko.qm"}));
    const QString folder = outside.path() + "/app";
    const ClientRun first = RunClient(folder, "loaded 0 devices", {}, older + "/bin/vantic");
    ASSERT_TRUE(first.started) << first.messages.toStdString();
    EXPECT_FALSE(QFile::exists(folder + "/translations/qt_ko.qm"));
    // The operator's own change, which neither installation shipped.
    ASSERT_TRUE(Append(folder + "/translations/Vantic_fr.qm", "the operator's words"));

    const ClientRun run = RunClient(folder, "loaded 0 devices");
    ASSERT_TRUE(run.started) << run.messages.toStdString();
    for (const char* name : {"translations/Vantic_it.qm", "translations/qt_ko.qm"}) {
        SCOPED_TRACE(name);
        const QString path = folder + "/" + name;
        EXPECT_TRUE(Read(path) == Read(shipped + "/" + name));
        EXPECT_FALSE(run.messages.contains(path)) << run.messages.toStdString();
        EXPECT_TRUE(run.log.contains(path + " was one the installation changed; updated from "
                                            "the installation"))
            << run.log.toStdString();
        EXPECT_TRUE(QDir(folder + "/translations")
                        .entryList({QFileInfo(path).fileName() + ".damaged-*"}, QDir::Files)
                        .isEmpty());
    }
    EXPECT_FALSE(run.messages.contains("were missing")) << run.messages.toStdString();
    EXPECT_FALSE(run.messages.contains("cut short")) << run.messages.toStdString();
    EXPECT_TRUE(Box(run.messages, "These files of the application folder differed")
                    .contains(folder + "/translations/Vantic_fr.qm"))
        << run.messages.toStdString();
    // The next start has nothing to say.
    const ClientRun again = RunClient(folder, "loaded 0 devices");
    ASSERT_TRUE(again.started) << again.messages.toStdString();
    EXPECT_FALSE(again.messages.contains("application folder")) << again.messages.toStdString();
}

// An installation whose own copy fails its list's hash says so and asks for the client to be
// installed again (room on the disk would change nothing); one whose list is missing or
// unreadable says in the log that only cut or zeroed copies are seen.
TEST(ApplicationFolderTest, AnInstallationsOwnDamageAndItsMissingListAreSaid)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString installation = outside.path() + "/installation";
    ASSERT_TRUE(Install(installation));
    const QString share = installation + "/share/vantic";
    ASSERT_TRUE(Append(share + "/translations/Vantic_it.qm", "damage"));
    const QString folder = outside.path() + "/app";
    const ClientRun run = RunClient(folder, "loaded 0 devices", {}, installation + "/bin/vantic");
    ASSERT_TRUE(run.started) << run.messages.toStdString();
    const QString box = Box(run.messages, "The installation's own copies of these files are damaged");
    EXPECT_TRUE(box.contains(share + "/translations/Vantic_it.qm")) << run.messages.toStdString();
    EXPECT_TRUE(box.contains("Install the client again.")) << run.messages.toStdString();
    EXPECT_FALSE(run.messages.contains("Free space")) << run.messages.toStdString();
    EXPECT_FALSE(QFile::exists(folder + "/translations/Vantic_it.qm"));

    struct Case
    {
        const char* name;
        std::function<bool()> spoil;
        const char* said;
    };
    const QString list = share + "/Shipped.sha256";
    const Case cases[] = {
        {"missing", [&] { return QFile::remove(list); }, "is missing"},
        {"a folder", [&] { return QDir().mkpath(list); }, "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.spoil());
        const ClientRun spoilt = RunClient(folder, "loaded 0 devices", {}, installation + "/bin/vantic");
        ASSERT_TRUE(spoilt.started) << spoilt.messages.toStdString();
        EXPECT_TRUE(spoilt.log.contains("The installation's list of shipped files " + list + " "
                                        + c.said))
            << spoilt.log.toStdString();
    }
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
