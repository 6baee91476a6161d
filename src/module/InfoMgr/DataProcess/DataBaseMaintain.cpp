/*
 * Keeps the client's two SQLite files usable on disk by classifying, replacing, upgrading,
 * repairing and copying them. Each database has a live file, a benchmark and a maintained copy
 * under "maintain/". Upgrades and repairs are built at the maintained path, and the live file is
 * then exchanged for the result, by the upgrade itself or at a later start. Both databases share
 * the same helpers, which take the matching version reader as a function pointer. Files are
 * removed and renamed here, so no connection may be open on the file being exchanged. Findings for
 * the operator collect in one locked list until the start-up takes them.
 */
#include "module/InfoMgr/DataProcess/DataBaseMaintain.h"

#include "module/InfoMgr/DataProcess/DBVersion.h"
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataBaseTools.h"
#include "module/InfoMgr/DataProcess/DataProcessUtil.h"
#include "module/InfoMgr/DataProcess/SQLite3Database.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"
#include "module/InfoMgr/DataProcess/UserDataProcess.h"
#include "module/Public/Utilities/AppFolder.h"
#include "module/Log/Log.h"
#include "module/Security/PasswordHasher.h"

#include <QCoreApplication>
#include <sqlite3.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <unistd.h>

#include <cstring>

#include <vector>

namespace Vantic {

namespace {

// The context "DataBase" has to match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds
// nothing and the English text comes back.
QString Tr(const char* text)
{
    return QCoreApplication::translate("DataBase", text);
}

// The paths below are made by plain appending, so they rely on the folder's trailing "/".
QString AppFolder()
{
    return QFile::decodeName(QByteArray::fromStdString(GetDataBaseDir()));
}

std::string Local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Gives the reader the one-argument form the helpers below expect; why a file could not be read is
// dropped here, and only StateOfFile asks for it.
DBVersion NetSysVersionOf(const QString& path)
{
    return ReadNetSysVersion(Local(path));
}

DBVersion ResourceSysVersionOf(const QString& path)
{
    return ReadResourceSysVersion(Local(path));
}

// The side files go too, because SQLite finds them by name: a journal left behind would be taken
// as belonging to the next database put at this path. A file that is not there is no error.
void RemoveWithJournals(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    QFile::remove(path + QStringLiteral("-journal"));
}

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// An unreadable maintained copy is of no use; it goes aside, not away.
bool IsCopyWaiting(const QString& benchmark, const QString& maintained,
                   DBVersion (*readVersion)(const QString&))
{
    const DBVersion benchmarkVersion = readVersion(benchmark);
    const DBVersion maintainedVersion = readVersion(maintained);
    // The existence test separates a damaged copy from no copy at all; an absent one is the normal
    // case and gives no notice. Asking whether a copy waits can therefore rename a file.
    if (!maintainedVersion.IsValid() && QFile::exists(maintained)) {
        const QString aside = MoveAsideTo(maintained);
        if (!aside.isEmpty()) {
            AddDataBaseNotice(Tr(QT_TRANSLATE_NOOP("DataBase",
                    "The copy of \"%1\" waiting in \"maintain/\" is damaged and "
                    "was not used.\nIt was kept as \"%2\"."))
                                  .arg(FileName(maintained), aside));
        }
    }
    // A copy counts as waiting only at exactly the benchmark's version. An older or newer one
    // gives false and stays where it is.
    return benchmarkVersion.IsValid() && benchmarkVersion == maintainedVersion;
}

// Turns the reader's result into the state the start-up acts on. Busy, corrupt and unreadable
// files return before the move at the end, and pAsidePath is written only when that move is tried.
enumNetSysState StateOfFile(const QString& path, DBVersion (*readVersion)(const std::string&,
                                                                          enumDBFileState&),
                            QString* pAsidePath)
{
    enumDBFileState state = DBFileReadable;
    const DBVersion version = readVersion(Local(path), state);
    switch (state) {
    case DBFileMissing:
        return NetSysMissing;
    case DBFileBusy:
        return NetSysBusy;
    case DBFileCorrupt:
        return NetSysCorrupt;
    case DBFileUnreadable:
        return NetSysUnreadable;
    // Leaves the switch for the move aside, as does a readable database without a valid version.
    case DBFileNotDatabase:
        break;
    case DBFileReadable:
        if (version.IsValid())
            return NetSysUsable;
        break;
    }
    // The result is NetSysMissing even when the move fails. The caller recognises that case by an
    // empty aside path with the file still in place.
    const QString aside = MoveAsideTo(path);
    if (pAsidePath != nullptr)
        *pAsidePath = aside;
    return NetSysMissing;
}

bool Replace(const QString& maintained, const QString& live, QString& errorText)
{
    if (!QFile::exists(maintained) || !CopyDataBaseFile(maintained, live)) {
        errorText = Tr(QT_TRANSLATE_NOOP("DataBase",
                "Failed to replace database, unable to copy database."));
        return false;
    }
    // Removed only after the copy succeeded, so a failed replacement can be tried again. If it
    // stayed, the next start would find it waiting and overwrite newer live data with it.
    RemoveWithJournals(maintained);
    return true;
}

// The tool writes the rows of source into a fresh copy of the benchmark at
// maintained; on failure no maintained copy is left.
bool StageUpgradedCopy(const QString& source, const QString& benchmark,
                       const QString& maintained, CDataBaseTools::enumTool tool,
                       QString& errorText)
{
    // QFile::copy does not overwrite, so a leftover from an earlier run would make the copy below
    // fail.
    RemoveWithJournals(maintained);
    if (!QFile::copy(benchmark, maintained)) {
        errorText = Tr(QT_TRANSLATE_NOOP("DataBase",
                "Failed to upgrade database, unable to copy database."));
        return false;
    }
    // The copy inherits the benchmark's permissions; from a read-only benchmark the tool would get
    // a file it cannot write.
    QFile::setPermissions(maintained, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const int exitCode = CDataBaseTools::Run(
        tool, {QStringLiteral("-update"), QStringLiteral("-level=1"), source, maintained});
    // This tool reports success with 1, unlike the SQLite shell below, where 0 is success. An exit
    // code of 0 is a failure here.
    if (exitCode != 1) {
        errorText = Tr(QT_TRANSLATE_NOOP("DataBase", "Failed to upgrade database, error code:"))
                    + QStringLiteral(" %1").arg(exitCode);
        RemoveWithJournals(maintained);
        return false;
    }
    return true;
}

// The tool reads the live file and writes to the maintained path, so a failed tool run leaves the
// live database as it was.
bool Upgrade(const QString& live, const QString& benchmark, const QString& maintained,
             CDataBaseTools::enumTool tool, QString& errorText)
{
    if (!StageUpgradedCopy(live, benchmark, maintained, tool, errorText))
        return false;
    // The live file goes only once its replacement is there; a failed copy
    // leaves the maintained copy for the next start.
    if (!CopyDataBaseFile(maintained, live)) {
        errorText = Tr(QT_TRANSLATE_NOOP("DataBase",
                "Failed to upgrade database, unable to copy database."));
        return false;
    }
    RemoveWithJournals(maintained);
    return true;
}

// The comparison is strict: equal versions need nothing, and a live file newer than the benchmark
// is not taken back to the older schema. If either version is invalid the answer is no.
bool NeedsUpgrade(const QString& live, const QString& benchmark,
                  DBVersion (*readVersion)(const QString&))
{
    const DBVersion benchmarkVersion = readVersion(benchmark);
    const DBVersion liveVersion = readVersion(live);
    return benchmarkVersion.IsValid() && liveVersion.IsValid() && liveVersion < benchmarkVersion;
}

bool IntegrityOk(const QString& path)
{
    try {
        CSQLite3Database database;
        database.Open(Local(path), CSQLite3Database::OpenReadOnly);
        CSQLite3Recordset recordset;
        database.Query("PRAGMA integrity_check", recordset);
        return !recordset.IsEOF() && recordset.GetString(0) == "ok";
    } catch (const CSQlite3Error&) {
        return false;
    }
}

// Dumps the damaged database as SQL with the SQLite shell. A dump that met
// damage ends in a rollback; what it wrote before is kept and committed, so
// every row that could be read survives.
bool DumpDataBase(const QString& shell, const QString& source, const QString& dumpPath)
{
    QFile::remove(dumpPath);
    const int exitCode = CDataBaseTools::RunProgram(
        shell, {QStringLiteral("-readonly"), source, QStringLiteral(".dump")}, QString(),
        dumpPath);
    QFile dump(dumpPath);
    if (exitCode != 0 || !dump.open(QIODevice::ReadWrite))
        return false;
    // The closing statement stands at the very end, so the last 256 bytes are enough; a dump of
    // 100 bytes is read whole from offset 0.
    const qint64 tailBytes = std::min<qint64>(dump.size(), 256);
    dump.seek(dump.size() - tailBytes);
    const QByteArray tail = dump.read(tailBytes);
    if (tail.trimmed().endsWith("COMMIT;"))
        return true;
    const int rollback = tail.lastIndexOf("ROLLBACK; -- due to errors");
    // Neither ending was found, so the dump is incomplete in some other way and is refused.
    if (rollback < 0)
        return false;
    VANTIC_LOG(LOG_LEVEL_ERR,
               "[kd][RepairNetSys]Damaged pages skipped, the readable rows are kept");
    // The marker's index counts from the start of the tail. In a dump of 10000 bytes the tail
    // starts at 9744; a marker at index 229 gives position 9973, where the file is cut and the
    // commit written.
    const qint64 position = dump.size() - tailBytes + rollback;
    dump.resize(position);
    dump.seek(position);
    // "COMMIT;\n" is 8 bytes; a shorter write means the script would not commit its rows.
    return dump.write("COMMIT;\n") == 8;
}

} // namespace

QString NetSysPath()
{
    return AppFolder() + QStringLiteral("NetSys.db");
}

QString ResourceSysPath()
{
    return AppFolder() + QStringLiteral("ResourceSys.db");
}

QString NetSysBenchmarkPath()
{
    return AppFolder() + QStringLiteral("maintain/NetSys.db.benchmark");
}

QString ResourceSysBenchmarkPath()
{
    return AppFolder() + QStringLiteral("maintain/ResourceSys.db.benchmark");
}

// Shared by several steps: the upgrade and the repair both write here, and the replacement reads
// from here. Whatever stands here at the benchmark's version is put in place at the next start.
QString NetSysMaintainedPath()
{
    return AppFolder() + QStringLiteral("maintain/NetSys.db");
}

QString ResourceSysMaintainedPath()
{
    return AppFolder() + QStringLiteral("maintain/ResourceSys.db");
}

// The milliseconds keep two moves in the same second apart. The new name still begins with the old
// one, so RestrictDataBaseModes finds files put aside in the application folder by its
// "NetSys.db*" pattern.
QString MoveAsideTo(const QString& path)
{
    const QString aside =
        path + QLatin1Char('.')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))
        + QStringLiteral(".bad");
    // Returns before the journals are touched, so a file that cannot be moved keeps the ones it
    // needs.
    if (!QFile::rename(path, aside))
        return QString();
    // The write-ahead log can hold committed rows that are not yet in the main file. It is renamed
    // to match the new name, so that SQLite still finds it when the kept file is opened.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const QString journal = path + QLatin1String(suffix);
        if (QFile::exists(journal))
            QFile::rename(journal, aside + QLatin1String(suffix));
    }
    VANTIC_LOG(LOG_LEVEL_ERR, "[kd][MoveAside]Unusable database moved to %s",
               QFile::encodeName(aside).constData());
    return aside;
}

bool MoveAside(const QString& path)
{
    return !MoveAsideTo(path).isEmpty();
}

namespace {

// Guards g_notices, which is filled by AddDataBaseNotice and emptied by TakeDataBaseNotices.
QMutex g_noticeLock;
QStringList g_notices;

} // namespace

void AddDataBaseNotice(const QString& text)
{
    // One log line; the message box shows the sentences one below the other.
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    VANTIC_LOG(LOG_LEVEL_ERR, "[kd][DataBase]%s", line.toLocal8Bit().constData());
    QMutexLocker locker(&g_noticeLock);
    g_notices << text;
}

// The swap leaves the shared list empty, so each notice is handed out once.
QStringList TakeDataBaseNotices()
{
    QMutexLocker locker(&g_noticeLock);
    QStringList notices;
    notices.swap(g_notices);
    return notices;
}

void RestrictDataBaseModes()
{
    const QDir folder(AppFolder());
    QStringList paths;
    // The trailing "*" also takes in journals, files put aside and leftovers of a copy or repair,
    // since their names all begin with the database's name.
    for (const QString& name : folder.entryList({QStringLiteral("NetSys.db*"),
                                                 QStringLiteral("ResourceSys.db*")},
                                                QDir::Files | QDir::Hidden))
        paths << folder.filePath(name);
    const QDir maintain(folder.filePath(QStringLiteral("maintain")));
    for (const QString& name : maintain.entryList(QDir::Files | QDir::Hidden))
        paths << maintain.filePath(name);
    RestrictToOwner(paths, "[kd][DataBase]");
}

// Copies the main file alone, so rows still in the source's write-ahead log do not come along;
// BackupDataBaseFile is the way for a database in use.
bool CopyDataBaseFile(const QString& source, const QString& target)
{
    // The copy is made beside the target first, so a full disk or an unreadable source fails while
    // the old target still stands. The rename then stays within one folder.
    const QString staging = target + QStringLiteral(".new");
    QFile::remove(staging);
    if (!QFile::copy(source, staging))
        return false;
    QFile::setPermissions(staging, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // QFile::rename does not overwrite, so the target has to be gone first, and its journals must
    // not meet the new file.
    RemoveWithJournals(target);
    if (!QFile::rename(staging, target)) {
        QFile::remove(staging);
        return false;
    }
    return true;
}

bool BackupDataBaseFile(const QString& source, const QString& target)
{
    if (!QFile::exists(source))
        return false;
    RemoveWithJournals(target);
    bool copied = false;
    try {
        CSQLite3Database from;
        from.Open(Local(source), CSQLite3Database::OpenReadOnly);
        CSQLite3Database to;
        to.Open(Local(target), CSQLite3Database::OpenCreate);
        // The destination comes first in this call, the source second.
        sqlite3_backup* pBackup =
            sqlite3_backup_init(to.GetHandle(), "main", from.GetHandle(), "main");
        if (pBackup != nullptr) {
            int result = SQLITE_OK;
            do {
                // With -1 the step copies all remaining pages in one call and ends with
                // SQLITE_DONE. Busy and locked are passing states, tried again after 50 ms; other
                // errors end the loop.
                result = sqlite3_backup_step(pBackup, -1);
                if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
                    sqlite3_sleep(50);
            } while (result == SQLITE_OK || result == SQLITE_BUSY || result == SQLITE_LOCKED);
            // The finish call stands first so that it runs after a failed step too; it releases
            // the backup object, which must happen before the two connections close.
            copied = sqlite3_backup_finish(pBackup) == SQLITE_OK && result == SQLITE_DONE;
        }
        // The copy travels as one file, without a write-ahead log beside it.
        if (copied)
            to.Exec("PRAGMA journal_mode = DELETE;");
    } catch (const CSQlite3Error&) {
        copied = false;
    }
    // Runs after the try block, when both connections are out of scope, so no partial copy remains
    // under the target's name.
    if (!copied)
        RemoveWithJournals(target);
    return copied;
}

// Collects the plain rows, hashes them in one transaction, then rewrites the file. A second run
// finds only hashes, so without compact it returns after the query.
bool ProtectUserPasswords(const QString& path, bool compact)
{
    try {
        CSQLite3Database database;
        database.Open(Local(path));
        // Cells freed by the updates are zeroed, not left for the rewrite alone to drop.
        database.Exec("PRAGMA secure_delete = ON;");
        std::vector<USER_DATA> plain;
        {
            // The inner block ends the recordset before the updates and the rewrite; SQLite
            // refuses VACUUM while a statement is still running.
            CSQLite3Recordset rows;
            database.Query("SELECT LSH, Password FROM TInfo_User", rows);
            for (; !rows.IsEOF(); rows.MoveNext()) {
                USER_DATA user;
                user.LSH = rows.GetInt(0);
                CopyTextToBuffer(user.Password, rows.GetString(1));
                if (!CPasswordHasher::IsHash(StoredFieldText(user.Password)))
                    plain.push_back(user);
            }
        }
        if (plain.empty() && !compact)
            return true;
        if (!plain.empty()) {
            // One transaction for all users: either every plain password is replaced or the file
            // keeps the rows it had.
            database.BeginImmediate();
            for (USER_DATA& user : plain) {
                // Hashed as the login compares it today, so every user still logs in.
                const std::string stored = StoredFieldText(user.Password);
                if (!CUserDataProcess::SetPassword(user, stored)) {
                    database.Exec("ROLLBACK;");
                    return false;
                }
                database.Exec("UPDATE TInfo_User SET Password = ? WHERE LSH = ?",
                              {StoredFieldText(user.Password), user.LSH});
            }
            database.Commit();
        }
        // The log would keep the pages as they were before; the rewrite drops free pages.
        database.Exec("PRAGMA wal_checkpoint(TRUNCATE);");
        // Has to follow the commit, as VACUUM cannot run inside a transaction. In write-ahead mode
        // it puts the rebuilt pages into the log, so a second checkpoint moves them into the file
        // and empties the log again.
        database.Exec("VACUUM;");
        database.Exec("PRAGMA wal_checkpoint(TRUNCATE);");
        VANTIC_LOG(LOG_LEVEL_INF, "[kd][DataBase]%d plain user password(s) hashed in %s",
                   int(plain.size()), Local(FileName(path)).c_str());
        return true;
    } catch (const CSQlite3Error& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][DataBase]User passwords of %s not protected: %s",
                   Local(FileName(path)).c_str(), error.GetMessage().c_str());
        return false;
    }
}

enumNetSysState CheckNetSys(QString* pAsidePath)
{
    return StateOfFile(NetSysPath(), ReadNetSysVersion, pAsidePath);
}

enumNetSysState CheckResourceSys(QString* pAsidePath)
{
    return StateOfFile(ResourceSysPath(), ReadResourceSysVersion, pAsidePath);
}

// More than a question: through CheckNetSys it can move a foreign file aside, and the new path is
// not reported here.
bool IsNetSysUsable()
{
    return CheckNetSys() == NetSysUsable;
}

// Tests the file's own permission for the current user; a missing file also gives false.
bool IsNetSysWritable()
{
    return ::access(QFile::encodeName(NetSysPath()).constData(), W_OK) == 0;
}

bool IsNetSysCopyWaiting()
{
    return IsCopyWaiting(NetSysBenchmarkPath(), NetSysMaintainedPath(), NetSysVersionOf);
}

bool ReplaceNetSys(QString& errorText)
{
    return Replace(NetSysMaintainedPath(), NetSysPath(), errorText);
}

// Both tests of the benchmark come before the copy, so a bad benchmark leaves the live file
// untouched. The version test goes first because it also catches a missing file.
static bool CopyBenchmark(const QString& benchmark, const QString& live,
                   DBVersion (*readVersion)(const QString&), QString& errorText)
{
    if (!readVersion(benchmark).IsValid()) {
        errorText = Tr(QT_TRANSLATE_NOOP("DataBase",
                "Failed to copy benchmark database, benchmark database is not existed."))
                    + QLatin1Char(' ') + benchmark;
        return false;
    }
    // A copy cut short (a full disk while the folder was filled) still shows its version.
    if (!IntegrityOk(benchmark)) {
        errorText = Tr(QT_TRANSLATE_NOOP("DataBase",
                "Failed to copy benchmark database, benchmark database is damaged."))
                    + QLatin1Char(' ') + benchmark;
        return false;
    }
    if (!CopyDataBaseFile(benchmark, live)) {
        errorText = Tr(QT_TRANSLATE_NOOP("DataBase",
                "Failed to copy benchmark database, unable to copy database."));
        return false;
    }
    return true;
}

bool CopyNetSysBenchmark(QString& errorText)
{
    return CopyBenchmark(NetSysBenchmarkPath(), NetSysPath(), NetSysVersionOf, errorText);
}

bool CopyResourceSysBenchmark(QString& errorText)
{
    return CopyBenchmark(ResourceSysBenchmarkPath(), ResourceSysPath(), ResourceSysVersionOf,
                         errorText);
}

bool NetSysNeedsUpgrade()
{
    return NeedsUpgrade(NetSysPath(), NetSysBenchmarkPath(), NetSysVersionOf);
}

bool UpgradeNetSys(QString& errorText)
{
    return Upgrade(NetSysPath(), NetSysBenchmarkPath(), NetSysMaintainedPath(),
                   CDataBaseTools::ConfigTool, errorText);
}

// Works on scratch files and leaves the damaged live file alone. The result waits at the
// maintained path until the next start finds the live file corrupt, moves it aside and puts the
// copy in place.
bool RepairNetSys(QString& errorText)
{
    const QString shell = CDataBaseTools::GetSQLiteShellPath();
    if (shell.isEmpty()) {
        errorText = Tr(QT_TRANSLATE_NOOP("DataBase",
                "Requires the application to repair a database."));
        return false;
    }
    const QString dumpPath = NetSysPath() + QStringLiteral(".repair.sql");
    const QString rebuiltPath = NetSysPath() + QStringLiteral(".repair.bak");
    const bool dumped = DumpDataBase(shell, NetSysPath(), dumpPath);
    // The script must run into a new database; tables left from an earlier attempt would make its
    // CREATE statements fail.
    RemoveWithJournals(rebuiltPath);
    const bool rebuilt =
        dumped
        && CDataBaseTools::RunProgram(shell, {QStringLiteral("-bail"), rebuiltPath}, dumpPath)
               == 0;
    // The script holds the database's rows as readable text, so it goes as soon as it has been
    // loaded, whatever the outcome.
    QFile::remove(dumpPath);
    const DBVersion rebuiltVersion = NetSysVersionOf(rebuiltPath);
    const DBVersion benchmarkVersion = NetSysVersionOf(NetSysBenchmarkPath());
    // A rebuilt file newer than the benchmark is refused as well: it would not count as a waiting
    // copy, and the tool only brings older files up.
    if (!rebuilt || !IntegrityOk(rebuiltPath) || !rebuiltVersion.IsValid()
        || rebuiltVersion > benchmarkVersion) {
        RemoveWithJournals(rebuiltPath);
        errorText = Tr(QT_TRANSLATE_NOOP("DataBase",
                "The database could not be repaired, please restore it from a backup."))
                    + QLatin1Char(' ') + NetSysPath();
        return false;
    }
    // The next start puts the staged copy in place of the damaged file, and it
    // takes only a copy of the benchmark's version: an older one is upgraded now.
    bool staged = false;
    if (rebuiltVersion < benchmarkVersion) {
        staged = StageUpgradedCopy(rebuiltPath, NetSysBenchmarkPath(), NetSysMaintainedPath(),
                                   CDataBaseTools::ConfigTool, errorText);
    } else {
        staged = CopyDataBaseFile(rebuiltPath, NetSysMaintainedPath());
        if (!staged)
            errorText = Tr(QT_TRANSLATE_NOOP("DataBase",
                    "Failed to replace database, unable to copy database."));
    }
    // The maintained path has its own copy by now, so the scratch database goes whether staging
    // worked or not.
    RemoveWithJournals(rebuiltPath);
    return staged;
}

bool IsResourceSysCopyWaiting()
{
    return IsCopyWaiting(ResourceSysBenchmarkPath(), ResourceSysMaintainedPath(),
                         ResourceSysVersionOf);
}

bool ReplaceResourceSys(QString& errorText)
{
    return Replace(ResourceSysMaintainedPath(), ResourceSysPath(), errorText);
}

bool ResourceSysNeedsUpgrade()
{
    return NeedsUpgrade(ResourceSysPath(), ResourceSysBenchmarkPath(), ResourceSysVersionOf);
}

// Same steps as for "NetSys.db", but with the resource tool; the tool must match the database it
// converts.
bool UpgradeResourceSys(QString& errorText)
{
    return Upgrade(ResourceSysPath(), ResourceSysBenchmarkPath(), ResourceSysMaintainedPath(),
                   CDataBaseTools::ResourceTool, errorText);
}

} // namespace Vantic
