/*
 * Stages new copies of the NetSys and ResourceSys databases at their maintained paths. Process
 * takes either a file list or a .zip archive, which it first unpacks into a scratch folder, and
 * passes the files to ImportFiles. That sorts them by kind, lets one file per target database
 * through and calls the matching importer. Two importers share ImportByVersion, which weighs the
 * file's version against the benchmark database; an mdb file goes through the config tool with no
 * version check. Error texts travel back by reference and end in SetFailed.
 */
#include "ui/Public/DBImportThread/DBImportThread.h"

#include "module/InfoMgr/DataProcess/DBVersion.h"
#include "module/InfoMgr/DataProcess/DataBaseMaintain.h"
#include "module/InfoMgr/DataProcess/DataBaseTools.h"
#include "module/InfoMgr/DataProcess/SQLite3Database.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"
#include "module/Log/Log.h"
#include "ui/Public/DBImportThread/ScratchFolder.h"

#include <QDir>
#include <QFile>

namespace Vantic {

namespace {

enum enumKind { KindMdb, KindNetSys, KindResourceSys, KindUnknown };

// The literals reach tr as a variable, so QT_TRANSLATE_NOOP has to mark them for the translation
// tools where they are used.
QString Tr(const char* text)
{
    return CDBImportThread::tr(text);
}

std::string Utf8(const QString& path)
{
    return path.toUtf8().toStdString();
}

enumKind KindOf(const QString& path)
{
    // An mdb file is told by its suffix alone, the others by their content. With no dot,
    // lastIndexOf gives -1 and the whole path is compared.
    if (path.mid(path.lastIndexOf(QLatin1Char('.')) + 1) == QLatin1String("mdb"))
        return KindMdb;
    if (CDBImportThread::IsNetSysFile(path))
        return KindNetSys;
    // Comes after the NetSys test, because this one accepts any database that has entries but no
    // TMatrix among them.
    if (CDBImportThread::IsResourceSysFile(path))
        return KindResourceSys;
    return KindUnknown;
}

void RemoveFile(const QString& path)
{
    QFile::remove(path);
}

// Fills maintained from path, or returns false with errorText set. Say the benchmark has version
// 5: a file of version 6 is refused, one of version 5 is copied as it is, and for one of version 4
// the tool updates a copy of the benchmark.
bool ImportByVersion(QString& errorText, const QString& path, const DBVersion& benchmarkVersion,
                     const DBVersion& fileVersion, const QString& benchmark,
                     const QString& maintained, CDataBaseTools::enumTool tool)
{
    if (!fileVersion.IsValid()) {
        errorText = Tr(QT_TRANSLATE_NOOP(
                        "CDBImportThread",
                        "Failed to import database, the database version is NOT valid. The "
                        "database pathe: "))
            + path + QLatin1Char('.');
        return false;
    }
    if (fileVersion > benchmarkVersion) {
        errorText = Tr(
            QT_TRANSLATE_NOOP("CDBImportThread",
                              "Failed to import database, the database version is higher than the "
                              "benchmark database."));
        return false;
    }
    if (fileVersion == benchmarkVersion) {
        if (!BackupDataBaseFile(path, maintained)) {
            errorText = Tr(QT_TRANSLATE_NOOP(
                "CDBImportThread", "Failed to import database, unable to copy database."));
            // A copy that failed halfway must not stay at the maintained path, where it would pass
            // for a finished one.
            RemoveFile(maintained);
            return false;
        }
        return true;
    }
    // The tool gets a fresh copy of the benchmark as its last argument, never the benchmark
    // itself.
    RemoveFile(maintained);
    if (!CopyDataBaseFile(benchmark, maintained)) {
        errorText = Tr(QT_TRANSLATE_NOOP("CDBImportThread",
                                         "Failed to import database, unable to copy database."));
        return false;
    }
    const int exitCode = CDataBaseTools::Run(
        tool, {QStringLiteral("-update"), QStringLiteral("-level=1"), path, maintained});
    // Only 1 counts as success; 0 and all other codes discard the staged copy.
    if (exitCode != 1) {
        errorText
            = Tr(QT_TRANSLATE_NOOP("CDBImportThread", "Failed to import database, error code:"))
            + QStringLiteral(" %1").arg(exitCode);
        RemoveFile(maintained);
        return false;
    }
    return true;
}

// An older client kept its users' passwords in plain text: the staged copy holds only
// hashes, and no page of it keeps the old values.
bool ProtectImportedPasswords(QString& errorText)
{
    // Works on the staged file, so it has to run after an import has filled the maintained path;
    // on failure that file is removed and the import counts as failed.
    if (ProtectUserPasswords(NetSysMaintainedPath(), true))
        return true;
    errorText = Tr(
        QT_TRANSLATE_NOOP("CDBImportThread",
                          "Failed to import database, the user passwords could not be protected."));
    RemoveFile(NetSysMaintainedPath());
    return false;
}

} // namespace

CDBImportThread::CDBImportThread(const QStringList& files, QObject* pParent)
    : CBaseProcessThread(pParent)
    , m_files(files)
{
}

// An empty archive name makes Process take the file list instead, which is empty with this
// constructor and so ends in an error.
CDBImportThread::CDBImportThread(const QString& archive, QObject* pParent)
    : CBaseProcessThread(pParent)
    , m_strArchive(archive)
{
}

bool CDBImportThread::Process()
{
    QString errorText;
    bool result = false;
    if (m_strArchive.isEmpty()) {
        if (m_files.isEmpty())
            errorText = Tr(QT_TRANSLATE_NOOP("CDBImportThread", "No imported database. "));
        else
            result = ImportFiles(errorText, m_files);
    } else if (!m_strArchive.endsWith(QLatin1String(".zip"))) {
        errorText = Tr(QT_TRANSLATE_NOOP("CDBImportThread", "Invalid parameters: ")) + m_strArchive;
    } else {
        const QString scratch = NewScratchName(m_strArchive);
        if (!QDir().mkpath(scratch)) {
            errorText
                = Tr(QT_TRANSLATE_NOOP("CDBImportThread", "Invalid parameters: ")) + m_strArchive;
        } else {
            const int exitCode = CDataBaseTools::Run(
                CDataBaseTools::ConfigTool,
                {QStringLiteral("-decompress"), m_strArchive, scratch});
            if (exitCode != 1) {
                errorText = Tr(QT_TRANSLATE_NOOP(
                                "CDBImportThread",
                                "Failed to import the database, failed to compress database "
                                "files. Error Code: "))
                    + QString::number(exitCode);
            } else {
                QStringList files;
                const QDir folder(scratch);
                // Sorting by name settles which file wins when the archive holds several of one
                // kind, as ImportFiles takes the first.
                for (const QString& name :
                     folder.entryList({QStringLiteral("*.mdb"), QStringLiteral("*.db")},
                                      QDir::Files, QDir::Name)) {
                    files << folder.filePath(name);
                }
                result = ImportFiles(errorText, files);
            }
            QDir(scratch).removeRecursively();
        }
    }
    if (result)
        SetSucceeded();
    else
        SetFailed(errorText);
    return result;
}

// Returns true only if at least one file was imported, none was unrecognized and no importer
// failed. A bad file does not stop the others; the texts of several failures are joined in
// errorText.
bool CDBImportThread::ImportFiles(QString& errorText, const QStringList& files)
{
    errorText.clear();
    bool result = true;
    bool netSysHandled = false;
    bool resourceSysHandled = false;
    bool imported = false;
    QStringList skipped;
    for (const QString& path : files) {
        const enumKind kind = KindOf(path);
        if (kind == KindUnknown) {
            skipped << path;
            errorText += Tr(QT_TRANSLATE_NOOP("CDBImportThread", "Unrecognized database: ")) + path
                + QStringLiteral(". ");
            result = false;
            continue;
        }
        // An mdb file and a NetSys file end up at the same maintained path, so they share one
        // flag. Given a.mdb and then a NetSys file, the second is only logged as skipped and does
        // not change the result.
        bool& handled = kind == KindResourceSys ? resourceSysHandled : netSysHandled;
        if (handled) {
            skipped << path;
            continue;
        }
        // Set before the import, so a failed file also uses up the slot and later ones for it are
        // skipped.
        handled = true;
        QString text;
        bool ok = false;
        if (kind == KindMdb)
            ok = ImportMdbDatabase(text, path);
        else if (kind == KindNetSys)
            ok = ImportNetSys(text, path);
        else
            ok = ImportResourceSys(text, path);
        if (ok) {
            imported = true;
        } else {
            skipped << path;
            errorText += text;
            result = false;
        }
    }
    // Reached only with an empty list, such as an archive without .mdb or .db files: any other run
    // has either imported something or already set result to false.
    if (result && !imported) {
        errorText = Tr(QT_TRANSLATE_NOOP("CDBImportThread", "No files can be imported."));
        result = false;
    }
    if (!skipped.isEmpty()) {
        QString line;
        for (const QString& path : skipped)
            line += path + QLatin1Char(';');
        VANTIC_LOG(LOG_LEVEL_INF,
                   "[kd][CDBImportThread::Process]Threse files are not imported: %s",
                   line.toLocal8Bit().constData());
    }
    return result;
}

bool CDBImportThread::ImportNetSys(QString& errorText, const QString& path)
{
    // The && keeps the password step from running when nothing new was staged.
    return ImportByVersion(errorText, path, ReadNetSysVersion(Utf8(NetSysBenchmarkPath())),
                           ReadNetSysVersion(Utf8(path)), NetSysBenchmarkPath(),
                           NetSysMaintainedPath(), CDataBaseTools::ConfigTool)
           && ProtectImportedPasswords(errorText);
}

bool CDBImportThread::ImportResourceSys(QString& errorText, const QString& path)
{
    return ImportByVersion(errorText, path,
                           ReadResourceSysVersion(Utf8(ResourceSysBenchmarkPath())),
                           ReadResourceSysVersion(Utf8(path)), ResourceSysBenchmarkPath(),
                           ResourceSysMaintainedPath(), CDataBaseTools::ResourceTool);
}

// The tool gets the mdb file together with a fresh benchmark copy; if it fails, that copy is
// removed again.
bool CDBImportThread::ImportMdbDatabase(QString& errorText, const QString& path)
{
    const QString maintained = NetSysMaintainedPath();
    RemoveFile(maintained);
    if (!CopyDataBaseFile(NetSysBenchmarkPath(), maintained)) {
        errorText = Tr(QT_TRANSLATE_NOOP("CDBImportThread",
                                         "Failed to import database, unable to copy database."));
        return false;
    }
    const int exitCode = CDataBaseTools::Run(CDataBaseTools::ConfigTool,
                                             {QStringLiteral("-fromzq"), path, maintained});
    if (exitCode != 1) {
        errorText
            = Tr(QT_TRANSLATE_NOOP("CDBImportThread", "Failed to import database, error code:"))
            + QStringLiteral(" %1").arg(exitCode);
        RemoveFile(maintained);
        return false;
    }
    return ProtectImportedPasswords(errorText);
}

bool CDBImportThread::IsNetSysFile(const QString& path)
{
    return ReadNetSysVersion(Utf8(path)).IsValid();
}

// Decides by absence: a database qualifies if sqlite_master lists something and none of the names
// is TMatrix.
bool CDBImportThread::IsResourceSysFile(const QString& path)
{
    // A database error while opening or querying means "not this kind", so KindOf can go on to
    // KindUnknown.
    try {
        CSQLite3Database database;
        database.Open(Utf8(path), CSQLite3Database::OpenReadOnly);
        CSQLite3Recordset recordset;
        database.Query("select name from sqlite_master", recordset);
        bool any = false;
        for (; !recordset.IsEOF(); recordset.MoveNext()) {
            any = true;
            if (recordset.GetString(0) == "TMatrix")
                return false;
        }
        // An empty file opens as a database without tables; it is none of ours.
        return any;
    } catch (const CSQlite3Error&) {
        return false;
    }
}

} // namespace Vantic

#include "moc_DBImportThread.cpp"
