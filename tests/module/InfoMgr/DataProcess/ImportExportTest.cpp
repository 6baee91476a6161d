/*
 * Runs the export and import threads to their end on a temporary set of databases and checks the
 * files they leave. An import only stages its result in the maintain folder;
 * CDataBaseStartup::CheckDataBases then makes it the live database, so tests that look at live
 * rows call it after the import. Files are compared as SQL dumps for their rows, and as raw bytes
 * where deleted data must be gone. The connections are closed before a database file is read or
 * changed from outside.
 */
#include "MaintainFixture.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataBaseMaintain.h"
#include "module/InfoMgr/DataProcess/DataBaseStartup.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DataProcess/StreamDataProcess.h"
#include "module/InfoMgr/DataProcess/UserDataProcess.h"
#include "ui/Public/DBImportThread/DBExportThread.h"
#include "ui/Public/DBImportThread/DBImportThread.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>

using namespace Vantic;

namespace {

// The result is read only after wait() has returned, when the thread can no longer change it.
bool RunThread(CBaseProcessThread& thread)
{
    thread.start();
    thread.wait();
    return thread.GetResult();
}

// Every row of every table, as text, for comparing two databases.
QString Dump(const QString& path)
{
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {path, QStringLiteral(".dump")});
    shell.waitForFinished();
    QString text = QString::fromUtf8(shell.readAllStandardOutput());
    // The journal mode is a property of the file and not a row, so its line must not make two
    // equal databases differ.
    text.remove(QStringLiteral("PRAGMA journal_mode=WAL;"));
    return text;
}

} // namespace

TEST(ImportExport, ExportThenImportGivesTheSameRows)
{
    CMaintainFixture fixture;
    tagDeviceData device;
    // The quote in the name, the size above 32 bits and the NULL path below are values that a
    // careless copy through SQL text would change.
    std::strcpy(device.Name, "it's");
    std::strcpy(device.UserPwd, "pw");
    ASSERT_TRUE(CDeviceDataProcess::Insert(device));
    tagStreamData stream;
    std::strcpy(stream.Name, "cam");
    ASSERT_TRUE(CStreamDataProcess::Insert(stream));
    ExecNetSysSQL("INSERT INTO TInfo_ClipFile (FileSize, FilePath) VALUES (5000000000, NULL)");

    // Exported while the connection is open and holds unsaved pages in its log.
    const QString archive = fixture.Path("export.zip");
    CDBExportThread exporter(archive);
    ASSERT_TRUE(RunThread(exporter)) << exporter.GetErrorText().toStdString();
    ASSERT_TRUE(QFile::exists(archive));
    // No working file named after the archive may remain beside it.
    EXPECT_EQ(QDir(fixture.Path(QString())).entryList({"export.zip.*"}).size(), 0);
    // It holds the users' password hashes: for its owner alone.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(archive).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Closing also lets the live file be removed below while nothing holds it open.
    CloseDataBases();
    const QString before = Dump(fixture.Path("NetSys.db"));

    CDBImportThread importer(archive);
    ASSERT_TRUE(RunThread(importer)) << importer.GetErrorText().toStdString();
    ASSERT_TRUE(QFile::exists(fixture.Path("maintain/NetSys.db")));
    ASSERT_TRUE(QFile::exists(fixture.Path("maintain/ResourceSys.db")));

    // The live database is replaced by an empty file, so the rows found after the start can only
    // have come from the staged copy.
    QFile::remove(fixture.Path("NetSys.db"));
    CMaintainFixture::WriteFile(fixture.Path("NetSys.db"), QByteArray());
    QString errorText;
    // The start-up check puts the staged database in place of the live one; the import alone did
    // not touch it.
    ASSERT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady)
        << errorText.toStdString();
    EXPECT_EQ(Dump(fixture.Path("NetSys.db")), before);
    std::vector<tagDeviceData> devices;
    CDeviceDataProcess::Select(devices);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_STREQ(devices[0].UserPwd, "pw");
}

namespace {

// Every byte of a database file and of the journals beside it.
QByteArray FileAndJournals(const QString& path)
{
    QByteArray bytes;
    // A value removed from the database file can still stand in its write-ahead log or rollback
    // journal, so these are searched as well. A file that does not exist adds nothing.
    for (const QString& name : {path, path + "-wal", path + "-journal"}) {
        QFile file(name);
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
    }
    return bytes;
}

} // namespace

// An older client's database keeps its users' passwords in plain text, and its free pages
// what it deleted. After an import, or a start on such a file, every password is a hash and
// no page of the client's files holds an old value.
TEST(ImportExport, AnOlderClientsPlainPasswordsAreHashedAtOnceAndLeaveNoTrace)
{
    const QByteArray kept = "Plain-Secret-4711";
    const QByteArray deleted = "Deleted-Secret-0815";
    // With secure_delete off, SQLite does not overwrite deleted content, so the password of 'gone'
    // stays in the file's bytes after its row has been deleted.
    const std::string olderRows =
        "PRAGMA secure_delete = OFF;"
        "INSERT INTO TInfo_User (Name, Password, Type) VALUES ('root', 'Plain-Secret-4711', 0);"
        "INSERT INTO TInfo_User (Name, Password, Type) VALUES ('gone', 'Deleted-Secret-0815', 2);"
        "DELETE FROM TInfo_User WHERE Name = 'gone';";
    struct Case
    {
        const char* name;
        const char* version; // of the imported file; nullptr: the client's own file is old
    };
    const Case cases[] = {
        {"import of the same version", nullptr},
        {"import of an older version", "100010000"},
        {"start on the client's own file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMaintainFixture fixture;
        CloseDataBases();
        // The version selects the route. An empty text writes the rows into the client's own file,
        // null imports a copy at the benchmark's version, and a number is first written into the
        // copy as its version.
        if (c.version != nullptr && *c.version == 0) {
            ASSERT_TRUE(CMaintainFixture::Exec(fixture.Path("NetSys.db"), olderRows));
        } else {
            const QString file = fixture.Path("older.db");
            ASSERT_TRUE(QFile::copy(fixture.Path("maintain/NetSys.db.benchmark"), file));
            // A copy takes over the permissions of its source, so write access is set before the
            // rows go in.
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            ASSERT_TRUE(CMaintainFixture::Exec(file, olderRows));
            if (c.version != nullptr)
                ASSERT_TRUE(CMaintainFixture::Exec(
                    file, std::string("UPDATE TCfg_SystemParam SET DatabaseVersion = ")
                              + c.version));
            // Proves that the deleted password is really there before the import. Without this the
            // later searches could pass on a file that never held it.
            ASSERT_TRUE(FileAndJournals(file).contains(deleted));
            CDBImportThread importer(QStringList{file});
            ASSERT_TRUE(RunThread(importer)) << importer.GetErrorText().toStdString();
            // The staged copy is searched before the start-up check runs, so the import itself
            // must have removed both values.
            const QByteArray staged = FileAndJournals(fixture.Path("maintain/NetSys.db"));
            EXPECT_FALSE(staged.contains(kept));
            EXPECT_FALSE(staged.contains(deleted));
        }
        QString errorText;
        ASSERT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady)
            << errorText.toStdString();
        const QByteArray live = FileAndJournals(fixture.Path("NetSys.db"));
        EXPECT_FALSE(live.contains(kept));
        EXPECT_FALSE(live.contains(deleted));

        std::vector<USER_DATA> users;
        CUserDataProcess::Select(users);
        // Only 'root' is left: 'gone' was deleted before the import, and the benchmark brings no
        // user of its own.
        ASSERT_EQ(users.size(), 1u);
        // rfind with position 0 matches only at the start, which makes this a prefix test. The
        // next check shows that the hash was made from the old password, so the user can still log
        // in with it.
        EXPECT_EQ(std::string(users[0].Password).rfind("$argon2id$", 0), 0u);
        EXPECT_TRUE(CUserDataProcess::VerifyPassword(users[0], kept.toStdString()));
        // The next round builds a new fixture in another folder, so no connection may stay open on
        // this one.
        CloseDataBases();
    }
}

TEST(ImportExport, ImportRules)
{
    CMaintainFixture fixture;
    const QString older = fixture.Path("older.db");
    QFile::copy(fixture.Path("maintain/NetSys.db.benchmark"), older);
    QFile::setPermissions(older, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString newer = fixture.Path("newer.db");
    // Copied after the permissions were set and before a version is written, so the newer file is
    // writable too and differs from the older one only in its version.
    QFile::copy(older, newer);
    ASSERT_TRUE(CMaintainFixture::Exec(newer, "UPDATE TCfg_SystemParam SET DatabaseVersion = "
                                              "100030000"));
    ASSERT_TRUE(CMaintainFixture::Exec(older, "UPDATE TCfg_SystemParam SET DatabaseVersion = "
                                              "100010000"));
    const QString text = fixture.Path("notes.db");
    CMaintainFixture::WriteFile(text, "hello");

    struct Case
    {
        QStringList files;
        bool result;
        QString error;
    };
    // A newer database is refused when it comes alone, but beside an older one it does not spoil
    // the import: the pair succeeds with no error text.
    const Case cases[] = {
        {{}, false, "No imported database. "},
        {{text}, false, "Unrecognized database: " + text + ". "},
        {{newer}, false,
         "Failed to import database, the database version is higher than the benchmark "
         "database."},
        {{older, newer}, true, ""},
    };
    for (const Case& item : cases) {
        CDBImportThread importer(item.files);
        EXPECT_EQ(RunThread(importer), item.result) << item.files.join(",").toStdString();
        EXPECT_EQ(importer.GetErrorText(), item.error);
    }
    // The older file was converted to the benchmark's version.
    const char* const versionSql =
        "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0";
    // Equal versions show that the staged file went through the conversion, as the older file
    // started at 100010000.
    EXPECT_EQ(CMaintainFixture::QueryInt(fixture.Path("maintain/NetSys.db"), versionSql),
              CMaintainFixture::QueryInt(fixture.Path("maintain/NetSys.db.benchmark"),
                                         versionSql));

    CDBImportThread capitals(fixture.Path("export.ZIP"));
    EXPECT_FALSE(RunThread(capitals));
    EXPECT_EQ(capitals.GetErrorText(), "Invalid parameters: " + fixture.Path("export.ZIP"));

    // Neither export.ZIP nor old.mdb is created here, so both results rest on nothing but the path
    // passed in.
    CDBImportThread mdb(QStringList {fixture.Path("old.mdb")});
    EXPECT_FALSE(RunThread(mdb));
    EXPECT_EQ(mdb.GetErrorText(), "Failed to import database, error code: 4");
}

TEST(ImportExport, ArchiveEntriesOutsideTheFolderAreRefused)
{
    CMaintainFixture fixture;
    QTemporaryDir work;
    ASSERT_TRUE(QDir().mkpath(work.filePath("a/b")));
    QFile::copy(fixture.Path("NetSys.db"), work.filePath("a/NetSys.db"));
    QProcess zip;
    zip.setWorkingDirectory(work.filePath("a/b"));
    // Run from a/b, zip finds the database one folder up and stores the entry with its leading
    // "../". Unpacked as named, it would land outside the target folder.
    zip.start(QStringLiteral("zip"), {work.filePath("evil.zip"), QStringLiteral("../NetSys.db")});
    ASSERT_TRUE(zip.waitForFinished());
    ASSERT_TRUE(QFile::exists(work.filePath("evil.zip")));

    CDBImportThread importer(work.filePath("evil.zip"));
    EXPECT_FALSE(RunThread(importer));
    // Only the start of the message is compared, as the error code follows it.
    EXPECT_TRUE(importer.GetErrorText().startsWith(
        "Failed to import the database, failed to compress database files. Error Code: "));
    // The refusal has to come before anything is staged, or the next start would take the file
    // over.
    EXPECT_FALSE(QFile::exists(fixture.Path("maintain/NetSys.db")));
}
