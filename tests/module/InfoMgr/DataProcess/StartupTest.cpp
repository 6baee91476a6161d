/*
 * Runs the database checks of a program start against real files: intact, missing, foreign,
 * read-only, damaged, outdated or with a replacement waiting in maintain/. A test prepares the
 * files through CMaintainFixture, calls CheckDataBases or Repair, and then looks at the returned
 * state, the message and what lies on disk. Repair does not touch the live file's place: it leaves
 * a copy in maintain/ that the next CheckDataBases takes over. Connections, notices and tool
 * settings are static and shared by the tests, so some tests close, drain or restore them on
 * purpose.
 */
#include "MaintainFixture.h"

#include "module/InfoMgr/DataProcess/BaseProcessThread.h"
#include "module/InfoMgr/DataProcess/DBVersion.h"
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataBaseMaintain.h"
#include "module/InfoMgr/DataProcess/DataBaseStartup.h"
#include "module/InfoMgr/DataProcess/DataBaseTools.h"
#include "module/Public/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include <gtest/gtest.h>

using namespace Vantic;

namespace {

const char* const g_netSysVersion =
    "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0";

// Reads the current version from the shipped file, so the tests need no change when the schema
// moves on.
int BenchmarkVersion(const CMaintainFixture& fixture)
{
    return CMaintainFixture::QueryInt(fixture.Path("maintain/NetSys.db.benchmark"),
                                      g_netSysVersion);
}

// An empty relative path stands for the application folder itself; files in its subfolders are not
// counted.
int AsideCount(const CMaintainFixture& fixture, const QString& pattern)
{
    return QDir(fixture.Path(QString())).entryList({pattern}, QDir::Files).size();
}

// An installation of the previous schema with a device and an old log code.
void MakeOldNetSys(const CMaintainFixture& fixture)
{
    // The index is dropped so that an upgrade has to bring it back, and the quote in the name
    // tests the copying of text. The function returns void because the fatal gtest assertions need
    // that.
    ASSERT_TRUE(CMaintainFixture::Exec(
        fixture.Path("NetSys.db"),
        "UPDATE TCfg_SystemParam SET DatabaseVersion = 100010000 WHERE ConfigType = 0;"
        "DROP INDEX IX_Alarm_TimeKey;"
        "INSERT INTO TInfo_Device (Name) VALUES ('kept''s');"
        "INSERT INTO TLog_Operation (LogType, HappenTime) VALUES (57, '2020-01-01 00:00:00');"));
}

// Makes a file read-only for this test. Root writes a file whatever its mode, so as root
// (CI) the file becomes a read-only bind mount of itself, in a mount namespace of this
// thread's own that nothing outside sees.
class CReadOnlyFile
{
public:
    // The constructor does not throw: a step that fails leaves its reason in Error(), which the
    // test has to check before it relies on the file being read-only.
    explicit CReadOnlyFile(const QString& path) : m_path(QFile::encodeName(path))
    {
        if (::geteuid() != 0) {
            QFile::setPermissions(path, QFileDevice::ReadOwner);
            return;
        }
        const char* file = m_path.constData();
        // From here on this thread sees mounts of its own, and the thread keeps that namespace
        // after the object is gone.
        if (::unshare(CLONE_NEWNS) != 0) {
            Failed("unshare");
            return;
        }
        // A new namespace may still pass mounts on to the one it came from. Making the whole tree
        // private has to come before the bind mount, or the mount could appear outside.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            Failed("private mounts");
            return;
        }
        // A bind mount ignores the read-only flag when it is created, so the file is first mounted
        // on itself and made read-only by the remount below.
        if (::mount(file, file, nullptr, MS_BIND, nullptr) != 0) {
            Failed("bind mount");
            return;
        }
        // Set before the remount, so that the destructor also takes the mount away when only the
        // last step failed.
        m_mounted = true;
        if (::mount(nullptr, file, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            Failed("read-only remount");
    }
    // The object must be declared after the fixture: locals are destroyed in reverse order, which
    // takes the mount away before the folder is removed. MNT_DETACH works even while a connection
    // still has the file open.
    ~CReadOnlyFile()
    {
        // The folder is removed after the test: a file under a mount could not be.
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    QString Error() const { return m_error; }

private:
    // Reads errno, so it has to be called directly after the call that failed.
    void Failed(const char* step)
    {
        m_error = QStringLiteral("%1: %2").arg(QLatin1String(step), qt_error_string(errno));
    }

    QByteArray m_path;
    bool m_mounted = false;
    QString m_error;
};
// Fills the system log over several pages, then damages the table: the
// version still reads, and the repair rebuilds every other table.
void DamageLogTable(const CMaintainFixture& fixture, const std::string& moreRows = std::string())
{
    // One transaction around all inserts spares a disk sync for each of the 300 rows.
    std::string rows = "BEGIN;";
    for (int i = 0; i < 300; ++i)
        rows += "INSERT INTO TLog_System (Content) VALUES ('" + std::string(200, 'c') + "');";
    // The extra statements run inside the same transaction, before the damage, and must end with a
    // semicolon because COMMIT follows at once.
    rows += moreRows + "COMMIT;";
    ASSERT_TRUE(CMaintainFixture::Exec(fixture.Path("NetSys.db"), rows));
    // 300 rows of 200 characters are at least 60000 bytes, far more than one page of 4096. The
    // root page then only points to other pages, and overwriting it cuts off the whole table.
    ASSERT_TRUE(CMaintainFixture::DamageTable(fixture.Path("NetSys.db"), "TLog_System"));
}

} // namespace

TEST(Startup, FreshInstallationIsReady)
{
    CMaintainFixture fixture;
    QString errorText;
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    EXPECT_TRUE(errorText.isEmpty());

    // After a session the file is in write-ahead-log mode; the next start reads it as well,
    // also when the last run ended without closing it.
    ASSERT_TRUE(ExecNetSysSQL("INSERT INTO TInfo_Group (Name) VALUES ('g')"));
    CloseDataBases();
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    ASSERT_TRUE(ExecNetSysSQL("INSERT INTO TInfo_Group (Name) VALUES ('h')"));
    // This imitates a crash. The copies must be taken while the connection is open, because
    // closing the last one writes the log back into the database and removes the -wal file.
    QFile::copy(fixture.Path("NetSys.db"), fixture.Path("crashed.db"));
    QFile::copy(fixture.Path("NetSys.db-wal"), fixture.Path("crashed.db-wal"));
    CloseDataBases();
    // QFile::rename does not replace an existing file, so the closed database has to go first. The
    // log must be renamed along with it, as SQLite finds it by the name of the database.
    QFile::remove(fixture.Path("NetSys.db"));
    QFile::rename(fixture.Path("crashed.db"), fixture.Path("NetSys.db"));
    QFile::rename(fixture.Path("crashed.db-wal"), fixture.Path("NetSys.db-wal"));
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    // Group 'g' came in before the clean close and 'h' after it. A count of 2 shows that the row
    // from the log was not lost.
    EXPECT_EQ(CMaintainFixture::QueryInt(fixture.Path("NetSys.db"),
                                         "SELECT COUNT(*) FROM TInfo_Group"),
              2);
}

TEST(Startup, FirstStartPutsTheDefaultFoldersInTheApplicationFolder)
{
    CMaintainFixture fixture;
    // Joins the three folders into one text, so a single QueryText call can compare them.
    const char* const folders =
        "SELECT VideoFile || '|' || CaptureFile || '|' || DeviceConfigFile FROM TCfg_SystemParam "
        "WHERE ConfigType = 0";
    QString errorText;
    ASSERT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    const QString base = QFileInfo(fixture.Path("NetSys.db")).absolutePath() + "/";
    EXPECT_EQ(CMaintainFixture::QueryText(fixture.Path("NetSys.db"), folders),
              base + "video/|" + base + "capture/|" + base + "config/");

    // Folders already set (by the operator's restore or an older installation) stay.
    CloseDataBases();
    // CheckDataBases may set the folders only where none are stored, so these values have to
    // survive the second start.
    ASSERT_TRUE(CMaintainFixture::Exec(fixture.Path("NetSys.db"),
                                       "UPDATE TCfg_SystemParam SET VideoFile = '/srv/v/', "
                                       "CaptureFile = '/srv/c/', DeviceConfigFile = '/srv/d/' "
                                       "WHERE ConfigType = 0"));
    ASSERT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    EXPECT_EQ(CMaintainFixture::QueryText(fixture.Path("NetSys.db"), folders),
              "/srv/v/|/srv/c/|/srv/d/");
}

TEST(Startup, MissingOrForeignNetSysIsRestoredFromTheBenchmark)
{
    CMaintainFixture fixture;
    QFile::remove(fixture.Path("NetSys.db"));
    QString errorText;
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    EXPECT_EQ(CMaintainFixture::QueryInt(fixture.Path("NetSys.db"), g_netSysVersion),
              BenchmarkVersion(fixture));

    // A file that is no database of ours goes aside, never away.
    CMaintainFixture::WriteFile(fixture.Path("NetSys.db"), "not a database");
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    // One file set aside also shows that the missing database of the first part did not produce
    // one.
    EXPECT_EQ(AsideCount(fixture, "NetSys.db.*.bad"), 1);
    EXPECT_EQ(CMaintainFixture::QueryInt(fixture.Path("NetSys.db"), g_netSysVersion),
              BenchmarkVersion(fixture));

    // Without a whole benchmark nothing can be restored, and the message names the file:
    // missing, cut short by a full disk, or with a damaged table behind a readable version.
    const QString benchmark = fixture.Path("maintain/NetSys.db.benchmark");
    // Keeps an intact benchmark, since each case below spoils the one in maintain/.
    QFile::copy(benchmark, fixture.Path("whole.benchmark"));
    const QString missing =
        "Failed to copy benchmark database, benchmark database is not existed. " + benchmark;
    const QString damaged =
        "Failed to copy benchmark database, benchmark database is damaged. " + benchmark;
    struct Case
    {
        const char* name;
        std::function<void()> spoil;
        QString error;
    };
    // A benchmark cut to 80 percent is reported with the same text as a missing one. Only a file
    // whose version still reads, but which has a broken table, gets the "damaged" text.
    const Case cases[] = {
        {"missing", [&] { QFile::remove(benchmark); }, missing},
        {"cut short",
         [&] { QFile::resize(benchmark, QFileInfo(benchmark).size() * 8 / 10); }, missing},
        {"damaged table",
         [&] { ASSERT_TRUE(CMaintainFixture::DamageTable(benchmark, "TInfo_User")); }, damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // NetSys.db has to be missing, or the start would not need the benchmark at all.
        QFile::remove(fixture.Path("NetSys.db"));
        // QFile::copy does not overwrite, so the spoilt benchmark of the previous case is removed
        // before the intact one returns.
        QFile::remove(benchmark);
        QFile::copy(fixture.Path("whole.benchmark"), benchmark);
        c.spoil();
        EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupFailed);
        EXPECT_EQ(errorText, c.error);
        // A failed restore must not leave a partial file that the next start would take for a
        // database.
        EXPECT_FALSE(QFile::exists(fixture.Path("NetSys.db")));
    }
}

TEST(Startup, ReadOnlyNetSysEndsTheStartUntouched)
{
    CMaintainFixture fixture;
    // A valid copy is waiting as well, to show that the start gives up before using it: the copy
    // must still be there at the end.
    QFile::copy(fixture.Path("maintain/NetSys.db.benchmark"), fixture.Path("maintain/NetSys.db"));
    CReadOnlyFile readOnly(fixture.Path("NetSys.db"));
    ASSERT_TRUE(readOnly.Error().isEmpty()) << readOnly.Error().toStdString();
    QString errorText;
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupFailed);
    EXPECT_EQ(errorText, "Database is not existed or read only. " + fixture.Path("NetSys.db"));
    EXPECT_TRUE(QFile::exists(fixture.Path("maintain/NetSys.db")));
}

TEST(Startup, DamagedNetSysIsKeptAndRepaired)
{
    CMaintainFixture fixture;
    // With this table broken the version cannot be read, though the file is still a database. That
    // is reported as corrupt and the file stays where it is, unlike a file that is no database,
    // which is moved aside.
    ASSERT_TRUE(CMaintainFixture::DamageTable(fixture.Path("NetSys.db"), "TCfg_SystemParam"));
    const qint64 sizeBytes = QFileInfo(fixture.Path("NetSys.db")).size();
    QString errorText;
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupCorrupt);
    EXPECT_EQ(errorText, "Database disk image is malformed, try to repair.");
    // An equal size is the sign that the damaged file was neither replaced nor restored from the
    // benchmark.
    EXPECT_EQ(QFileInfo(fixture.Path("NetSys.db")).size(), sizeBytes);
    try {
        CDataBaseStartup::CheckOrThrow(errorText);
        // Reached only if nothing was thrown, and then fails the test.
        FAIL();
    } catch (const CError& error) {
        EXPECT_EQ(error.GetLevel1(), 3);
        EXPECT_EQ(error.GetLevel2(), 11);
    }

    // Damage in the log table: the version reads, the repair rebuilds the rest.
    CMaintainFixture fixture2;
    DamageLogTable(fixture2, "INSERT INTO TInfo_Device (Name) VALUES ('survivor');");
    QString messageText;
    ASSERT_TRUE(CDataBaseStartup::Repair(messageText)) << messageText.toStdString();
    EXPECT_EQ(messageText, "Take effect after reboot.");
    // The SQL script is only a step on the way; what remains is the repaired copy in maintain/,
    // which the restart looks for.
    EXPECT_FALSE(QFile::exists(fixture2.Path("NetSys.db.repair.sql")));
    ASSERT_TRUE(QFile::exists(fixture2.Path("maintain/NetSys.db")));

    // This call stands for the restart: it moves the copy into the place of NetSys.db, and the
    // device from before the damage is there again.
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    EXPECT_FALSE(QFile::exists(fixture2.Path("maintain/NetSys.db")));
    EXPECT_EQ(CMaintainFixture::QueryInt(fixture2.Path("NetSys.db"),
                                         "SELECT COUNT(*) FROM TInfo_Device WHERE Name = "
                                         "'survivor'"),
              1);
}

TEST(Startup, RepairedOldSchemaIsTakenAtTheNextStart)
{
    CMaintainFixture fixture;
    // The old version must be set before the damage, because MakeOldNetSys writes to the database
    // and needs it intact.
    MakeOldNetSys(fixture);
    DamageLogTable(fixture);
    QString errorText;
    QString messageText;
    ASSERT_TRUE(CDataBaseStartup::Repair(messageText)) << messageText.toStdString();
    EXPECT_EQ(messageText, "Take effect after reboot.");

    // The restart takes the repaired copy, brought to the current schema, and
    // the one after it finds nothing to repair.
    ASSERT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady)
        << errorText.toStdString();
    EXPECT_FALSE(QFile::exists(fixture.Path("maintain/NetSys.db")));
    const QString live = fixture.Path("NetSys.db");
    // The copy held version 100010000 when it was repaired. Had it been kept at that version, it
    // would not match the benchmark now.
    EXPECT_EQ(CMaintainFixture::QueryInt(live, g_netSysVersion), BenchmarkVersion(fixture));
    EXPECT_EQ(CMaintainFixture::QueryInt(live, "SELECT COUNT(*) FROM TInfo_Device WHERE Name = "
                                               "'kept''s'"),
              1);
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    EXPECT_FALSE(QFile::exists(fixture.Path("maintain/NetSys.db")));
}

TEST(Startup, ReplacedDatabasesAreToldToTheOperator)
{
    struct Case
    {
        const char* file;
        std::function<void(const QString&)> spoil;
    };
    // The cases are two ways to be useless for each database: a file that is not SQLite at all,
    // and a real database without a readable version table. A NetSys.db with a damaged version
    // table is not among them, as it is kept for repair.
    const Case cases[] = {
        {"NetSys.db",
         [](const QString& path) { CMaintainFixture::WriteFile(path, QByteArray(8192, 'x')); }},
        {"NetSys.db",
         [](const QString& path) { CMaintainFixture::Exec(path, "DROP TABLE TCfg_SystemParam"); }},
        {"ResourceSys.db",
         [](const QString& path) {
             // The pattern starts with byte 13 and then 151, so it cannot pass for the SQLite
             // header. The largest product, 65535 * 7919, is about 519 million and fits an int.
             QByteArray noise(65536, '\0');
             for (int i = 0; i < noise.size(); ++i)
                 noise[i] = static_cast<char>((i * 7919 + 13) % 251);
             CMaintainFixture::WriteFile(path, noise);
         }},
        {"ResourceSys.db",
         [](const QString& path) { CMaintainFixture::DamageTable(path, "TInfo_Version"); }},
    };
    for (const Case& item : cases) {
        CMaintainFixture fixture;
        const QString file = QString::fromLatin1(item.file);
        item.spoil(fixture.Path(file));
        // Notices are kept in static state, so whatever earlier tests left is taken out before the
        // start under test.
        CDataBaseStartup::TakeNotices();
        QString errorText;
        EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady)
            << item.file << errorText.toStdString();
        const QStringList notices = CDataBaseStartup::TakeNotices();
        ASSERT_EQ(notices.size(), 1) << item.file;
        const QStringList aside =
            QDir(fixture.Path(QString())).entryList({file + ".*.bad"}, QDir::Files);
        // The notice has to name the file set aside, so there must be exactly one to compare it
        // with.
        ASSERT_EQ(aside.size(), 1) << item.file;
        EXPECT_TRUE(notices[0].startsWith("\"" + file + "\"")) << notices[0].toStdString();
        EXPECT_TRUE(notices[0].contains(fixture.Path(aside[0]))) << notices[0].toStdString();
        EXPECT_TRUE(notices[0].contains("empty database")) << notices[0].toStdString();
        // What took its place is readable again.
        EXPECT_TRUE(ReadNetSysVersion(fixture.Path("NetSys.db").toStdString()).IsValid());
        EXPECT_TRUE(ReadResourceSysVersion(fixture.Path("ResourceSys.db").toStdString()).IsValid());
    }
    // An intact installation says nothing.
    CMaintainFixture fixture;
    QString errorText;
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    EXPECT_TRUE(CDataBaseStartup::TakeNotices().isEmpty());
}

TEST(Startup, RepairWithoutAnythingToRebuildSaysWhy)
{
    CMaintainFixture fixture;
    // The version table itself is lost here, unlike in the log table case, and a copy without a
    // version would be of no use.
    ASSERT_TRUE(CMaintainFixture::DamageTable(fixture.Path("NetSys.db"), "TCfg_SystemParam"));
    QString messageText;
    EXPECT_FALSE(CDataBaseStartup::Repair(messageText));
    EXPECT_NE(messageText, "Take effect after reboot.");
    // A failed repair leaves no copy for the next start to pick up, and the damaged file stays for
    // another attempt.
    EXPECT_FALSE(QFile::exists(fixture.Path("maintain/NetSys.db")));
    EXPECT_TRUE(QFile::exists(fixture.Path("NetSys.db")));
}

TEST(Startup, WaitingCopyTakesThePlaceOfNetSys)
{
    CMaintainFixture fixture;
    QFile::copy(fixture.Path("maintain/NetSys.db.benchmark"), fixture.Path("maintain/NetSys.db"));
    // The group marks the copy: NetSys.db has none of its own, so a count of 1 can only come from
    // the file that was waiting.
    ASSERT_TRUE(CMaintainFixture::Exec(fixture.Path("maintain/NetSys.db"),
                                       "INSERT INTO TInfo_Group (Name) VALUES ('imported')"));
    QString errorText;
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    EXPECT_FALSE(QFile::exists(fixture.Path("maintain/NetSys.db")));
    EXPECT_EQ(CMaintainFixture::QueryInt(fixture.Path("NetSys.db"),
                                         "SELECT COUNT(*) FROM TInfo_Group"),
              1);

    // A copy of another version waits; an unreadable one goes aside.
    QFile::copy(fixture.Path("maintain/NetSys.db.benchmark"), fixture.Path("maintain/NetSys.db"));
    QFile::setPermissions(fixture.Path("maintain/NetSys.db"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The copy can be read but has the version 100010000, so it does not count as waiting for
    // takeover and yet is not thrown away.
    ASSERT_TRUE(CMaintainFixture::Exec(fixture.Path("maintain/NetSys.db"),
                                       "UPDATE TCfg_SystemParam SET DatabaseVersion = 100010000"));
    EXPECT_FALSE(IsNetSysCopyWaiting());
    EXPECT_TRUE(QFile::exists(fixture.Path("maintain/NetSys.db")));
    CMaintainFixture::WriteFile(fixture.Path("maintain/NetSys.db"), "garbage");
    // Empties the list, so the single notice expected below must come from the check that follows.
    CDataBaseStartup::TakeNotices();
    // The check does more than answer: an unreadable copy is moved out of maintain/ by it and a
    // notice is left.
    EXPECT_FALSE(IsNetSysCopyWaiting());
    EXPECT_FALSE(QFile::exists(fixture.Path("maintain/NetSys.db")));
    const QStringList notices = CDataBaseStartup::TakeNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith("The copy of \"NetSys.db\" waiting in \"maintain/\" is "
                                      "damaged"))
        << notices[0].toStdString();
}

TEST(Startup, OldNetSysIsUpgradedByTheTool)
{
    CMaintainFixture fixture;
    MakeOldNetSys(fixture);
    int runnerCalls = 0;
    QString errorText;
    const auto result = CDataBaseStartup::CheckDataBases(
        errorText, [&runnerCalls](CBaseProcessThread& thread) {
            ++runnerCalls;
            thread.start();
        });
    ASSERT_EQ(result, CDataBaseStartup::StartupReady) << errorText.toStdString();
    EXPECT_EQ(runnerCalls, 1);
    const QString live = fixture.Path("NetSys.db");
    EXPECT_EQ(CMaintainFixture::QueryInt(live, g_netSysVersion), BenchmarkVersion(fixture));
    EXPECT_EQ(CMaintainFixture::QueryInt(live, "SELECT COUNT(*) FROM TInfo_Device WHERE Name = "
                                               "'kept''s'"),
              1);
    // Code 57 of the old schema is 1200 in the current one, so the row was converted and not just
    // copied.
    EXPECT_EQ(CMaintainFixture::QueryInt(live, "SELECT LogType FROM TLog_Operation"), 1200);
    // The upgraded file has the current schema's indexes, the alarm log's paging one too.
    EXPECT_EQ(CMaintainFixture::QueryInt(live, "SELECT COUNT(*) FROM sqlite_master WHERE "
                                               "name = 'IX_Alarm_TimeKey'"),
              1);
    // The upgraded file has moved to the live place, so nothing is left for the next start to take
    // over.
    EXPECT_FALSE(QFile::exists(fixture.Path("maintain/NetSys.db")));
}

TEST(Startup, FailingToolLeavesTheLiveDatabase)
{
    struct Case
    {
        const char* script;
        const char* expected;
    };
    // The first tool ends by itself and its exit code is passed on. The second sleeps for 5
    // seconds against a limit of 500 ms, so it never gets to its exit 1 and is reported as -1.
    const Case cases[] = {
        {"exit 3", "Failed to upgrade database, error code: 3"},
        {"sleep 5; exit 1", "Failed to upgrade database, error code: -1"},
    };
    for (const Case& item : cases) {
        CMaintainFixture fixture;
        MakeOldNetSys(fixture);
        fixture.FakeTool("Cfgdbtool", item.script);
        // Has to come after the fixture, whose constructor sets 30000 ms.
        CDataBaseTools::SetTimeoutMs(500);
        QString errorText;
        EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupFailed);
        EXPECT_EQ(errorText, item.expected);
        // The old version number proves that the live file was not touched by the failed upgrade.
        EXPECT_EQ(CMaintainFixture::QueryInt(fixture.Path("NetSys.db"), g_netSysVersion),
                  100010000);
        EXPECT_FALSE(QFile::exists(fixture.Path("maintain/NetSys.db")));
        // Restores the normal limit for tests that run later without a fixture of this kind.
        CDataBaseTools::SetTimeoutMs(30000);
    }
}

TEST(Startup, ResourceSysCopyAndUpgrade)
{
    CMaintainFixture fixture;
    // The number is below the current 100000000, so the start has to bring ResourceSys.db up to
    // date in the same way as NetSys.db.
    ASSERT_TRUE(CMaintainFixture::Exec(fixture.Path("ResourceSys.db"),
                                       "UPDATE TInfo_Version SET DatabaseVersion = 99000000"));
    QString errorText;
    ASSERT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady)
        << errorText.toStdString();
    EXPECT_EQ(CMaintainFixture::QueryInt(fixture.Path("ResourceSys.db"),
                                         "SELECT DatabaseVersion FROM TInfo_Version"),
              100000000);
}

TEST(Startup, AToolMissingFromTheDataFolderIsTakenFromBesideTheClient)
{
    CMaintainFixture fixture;
    // The process id keeps the name apart from real tools and from another test process running in
    // the same folder.
    const QString name = QStringLiteral("ProbeTool%1").arg(QCoreApplication::applicationPid());
    QFile beside(QCoreApplication::applicationDirPath() + "/" + name);
    // An empty file is enough, as only its presence is looked at and it is never run.
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.close();
    CDataBaseTools::SetConfigToolName(name);
    // The data folder has no file of this name, so the one beside the program is chosen.
    EXPECT_EQ(CDataBaseTools::GetToolPath(CDataBaseTools::ConfigTool), beside.fileName());
    beside.remove();
    // With the file gone from both places the path in the data folder is returned, even though
    // nothing is there.
    EXPECT_EQ(CDataBaseTools::GetToolPath(CDataBaseTools::ConfigTool), fixture.Path(name));
    // The name is static, so the normal one is put back for the tests that follow.
    CDataBaseTools::SetConfigToolName("Cfgdbtool");
}

TEST(Startup, ToolNameSettingAcceptsOnlyAFileName)
{
    CMaintainFixture fixture;
    // A name with a path in it could start a program outside the folder. It is ignored, and the
    // name set by the fixture stays in force.
    CDataBaseTools::SetConfigToolName("../../bin/sh");
    EXPECT_EQ(CDataBaseTools::GetToolPath(CDataBaseTools::ConfigTool), fixture.Path("Cfgdbtool"));
    // The Windows suffix must not show up in the path, so a setting written with it still leads to
    // the same tool.
    CDataBaseTools::SetConfigToolName("Cfgdbtool.exe");
    EXPECT_EQ(CDataBaseTools::GetToolPath(CDataBaseTools::ConfigTool), fixture.Path("Cfgdbtool"));
}
