#include "module/InfoMgr/DataProcess/DataBaseStartup.h"

#include "module/InfoMgr/DataProcess/DataBaseMaintain.h"
#include "module/InfoMgr/DataProcess/DatabaseMerger.h"
#include "module/InfoMgr/DataProcess/SQLite3Database.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"
#include "module/InfoMgr/DataProcess/UpdateNeySysThread.h"
#include "module/InfoMgr/DataProcess/UpdateResourceSysThread.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"
#include "module/Public/Utilities/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Vantic {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("CVanticApplication", text);
}

bool RunUpgrade(CBaseProcessThread& thread, const CDataBaseStartup::ThreadRunner& runner,
                QString& errorText)
{
    if (runner) {
        runner(thread);
    } else {
        thread.start();
    }
    thread.wait();
    if (thread.GetResult())
        return true;
    errorText = thread.GetErrorText();
    VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CVanticApplication::LoadDataBase]Update db error, [%s]",
               errorText.toLocal8Bit().constData());
    return false;
}

// Tells the operator which file could not be used, where it was kept and what
// took its place.
QString ReplacementText(bool fromWaitingCopy)
{
    return fromWaitingCopy
               ? Tr(QT_TRANSLATE_NOOP("CVanticApplication",
                       "The copy waiting in \"maintain/\" took its place."))
               : Tr(QT_TRANSLATE_NOOP("CVanticApplication",
                       "The empty database that comes with the client took its place: what was "
                       "stored in it must be restored from a backup or entered again."));
}

void NoticeReplaced(const QString& fileName, const QString& reason, const QString& asidePath,
                    bool fromWaitingCopy)
{
    AddDataBaseNotice(Tr(QT_TRANSLATE_NOOP("CVanticApplication",
            "\"%1\" %2\nIt was kept as \"%3\".\n%4"))
                          .arg(fileName, reason, asidePath, ReplacementText(fromWaitingCopy)));
}

// A folder a client has run in does not lose its configuration unseen; a new one gets the
// empty database without a word.
bool IsUsedDataBaseFolder()
{
    if (QFile::exists(ResourceSysPath()))
        return true;
    const QString folder = QFileInfo(NetSysPath()).absolutePath();
    return WasApplicationFolderUsed() && QDir(folder) == QDir(GetApplicationFolder());
}

QString ForeignReason()
{
    return Tr(QT_TRANSLATE_NOOP("CVanticApplication",
            "is not a database of this client, or part of it is missing."));
}

QString DamagedReason()
{
    return Tr(QT_TRANSLATE_NOOP("CVanticApplication", "is damaged."));
}

bool CheckResourceSysFile(QString& errorText, const CDataBaseStartup::ThreadRunner& runner)
{
    // A busy or absent file is left to the plug-in, as before; only a file that
    // cannot be read as ours is replaced.
    QString asidePath;
    const enumNetSysState state = CheckResourceSys(&asidePath);
    QString damagedAside;
    if (state == NetSysCorrupt) {
        damagedAside = MoveAsideTo(ResourceSysPath());
        if (damagedAside.isEmpty()) {
            errorText = Tr(QT_TRANSLATE_NOOP("CVanticApplication",
                    "Database is not existed or read only."))
                        + QLatin1Char(' ') + ResourceSysPath();
            return false;
        }
    }
    const bool replaced = !asidePath.isEmpty() || !damagedAside.isEmpty();
    const bool waiting = IsResourceSysCopyWaiting();
    if (waiting) {
        if (!ReplaceResourceSys(errorText))
            return false;
    } else if (replaced) {
        if (!CopyResourceSysBenchmark(errorText))
            return false;
    } else if (ResourceSysNeedsUpgrade()) {
        CUpdateResourceSysThread thread;
        if (!RunUpgrade(thread, runner, errorText))
            return false;
    }
    if (replaced) {
        NoticeReplaced(QStringLiteral("ResourceSys.db"),
                       asidePath.isEmpty() ? DamagedReason() : ForeignReason(),
                       asidePath.isEmpty() ? damagedAside : asidePath, waiting);
    }
    return true;
}

// The first start installs: a defaults row without file folders gets them under the
// application folder, or recordings, pictures and downloads would have nowhere to go.
void PlaceDefaultFolders()
{
    const std::string path = NetSysPath().toLocal8Bit().toStdString();
    // A connection of its own: the client's shared one is opened later, by the module start.
    try {
        CSQLite3Database database;
        database.Open(path, CSQLite3Database::OpenReadOnly);
        CSQLite3Recordset rows;
        database.Query("SELECT VideoFile FROM TCfg_SystemParam WHERE ConfigType = 0", rows);
        if (rows.IsEOF() || !rows.GetString(0).empty())
            return;
    } catch (const CSQlite3Error& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CDataBaseStartup]Default folders not read: %s",
                   error.GetMessage().c_str());
        return;
    }
    const QString folder = QFileInfo(NetSysPath()).absolutePath() + QLatin1Char('/');
    CDatabaseMerger merger;
    if (!merger.SetDefaultFolders(path, folder.toLocal8Bit().toStdString()))
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CDataBaseStartup]Default folders not set: %s",
                   merger.ErrorText.c_str());
}

} // namespace

CDataBaseStartup::enumResult CDataBaseStartup::CheckDataBases(QString& errorText,
                                                              const ThreadRunner& runner)
{
    errorText.clear();
    // Before any connection: the files hold the users' password hashes.
    RestrictDataBaseModes();
    QString asidePath;
    enumNetSysState state = CheckNetSys(&asidePath);
    bool restored = false;
    QString reason = ForeignReason();
    if (state == NetSysBusy) {
        errorText = Tr(QT_TRANSLATE_NOOP("CVanticApplication",
                "Database is used by another program."))
                    + QLatin1Char(' ') + NetSysPath();
        return StartupFailed;
    }
    if (state == NetSysUnreadable) {
        errorText = Tr(QT_TRANSLATE_NOOP("CVanticApplication",
                "Database cannot be read from the disk."))
                    + QLatin1Char(' ') + NetSysPath();
        return StartupFailed;
    }
    if (state == NetSysCorrupt) {
        // A repaired copy from the last run takes the damaged file's place.
        if (IsNetSysCopyWaiting())
            asidePath = MoveAsideTo(NetSysPath());
        if (asidePath.isEmpty()) {
            errorText = Tr(QT_TRANSLATE_NOOP("CVanticApplication",
                    "Database disk image is malformed, try to repair."));
            return StartupCorrupt;
        }
        reason = DamagedReason();
        state = NetSysMissing;
    }

    if (state == NetSysUsable) {
        if (!IsNetSysWritable()) {
            errorText = Tr(QT_TRANSLATE_NOOP("CVanticApplication",
                    "Database is not existed or read only."))
                        + QLatin1Char(' ') + NetSysPath();
            return StartupFailed;
        }
        if (IsNetSysCopyWaiting()) {
            if (!ReplaceNetSys(errorText))
                return StartupFailed;
            restored = true;
        } else if (NetSysNeedsUpgrade()) {
            CUpdateNeySysThread thread;
            if (!RunUpgrade(thread, runner, errorText))
                return StartupFailed;
        }
    } else {
        // An unusable file that could not be moved aside is never replaced unseen.
        if (asidePath.isEmpty() && QFile::exists(NetSysPath())) {
            errorText = Tr(QT_TRANSLATE_NOOP("CVanticApplication",
                    "Database is not existed or read only."))
                        + QLatin1Char(' ') + NetSysPath();
            return StartupFailed;
        }
        const bool lostInUsedFolder = asidePath.isEmpty() && IsUsedDataBaseFolder();
        const bool fromWaitingCopy = ReplaceNetSys(errorText);
        restored = fromWaitingCopy;
        if (!fromWaitingCopy && !CopyNetSysBenchmark(errorText))
            return StartupFailed;
        errorText.clear();
        if (!asidePath.isEmpty()) {
            NoticeReplaced(QStringLiteral("NetSys.db"), reason, asidePath, fromWaitingCopy);
        } else if (lostInUsedFolder) {
            AddDataBaseNotice(Tr(QT_TRANSLATE_NOOP("CVanticApplication",
                    "\"%1\" is missing from the application folder, where the "
                    "client has run before.\n%2"))
                                  .arg(NetSysPath(), ReplacementText(fromWaitingCopy)));
        }
        // A restored copy of an older schema is brought up to date at once.
        if (NetSysNeedsUpgrade()) {
            CUpdateNeySysThread thread;
            if (!RunUpgrade(thread, runner, errorText))
                return StartupFailed;
        }
    }

    // Rows of an older client (restored, upgraded or imported) keep no plain password.
    ProtectUserPasswords(NetSysPath(), false);

    if (!CheckResourceSysFile(errorText, runner))
        return StartupFailed;
    // A restored copy starts as it was saved; the folders are placed at the next start.
    if (!restored)
        PlaceDefaultFolders();
    return StartupReady;
}

bool CDataBaseStartup::CheckOrThrow(QString& errorText, const ThreadRunner& runner)
{
    const enumResult result = CheckDataBases(errorText, runner);
    if (result == StartupCorrupt) {
        throw CError(ERROR_LEVEL1_DATABASE, errorText.toLocal8Bit().toStdString(),
                     ERROR_LEVEL2_DATABASE_CORRUPT);
    }
    return result == StartupReady;
}

QStringList CDataBaseStartup::TakeNotices()
{
    return TakeDataBaseNotices();
}

bool CDataBaseStartup::Repair(QString& messageText)
{
    QString errorText;
    if (RepairNetSys(errorText)) {
        messageText = Tr(QT_TRANSLATE_NOOP("CVanticApplication", "Take effect after reboot."));
        return true;
    }
    messageText = errorText;
    VANTIC_LOG(LOG_LEVEL_ERR, "[kd][main]CError[%s]", errorText.toLocal8Bit().constData());
    return false;
}

} // namespace Vantic
