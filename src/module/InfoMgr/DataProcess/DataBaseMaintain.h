#pragma once

#include <QString>
#include <QStringList>

namespace Vantic {

// File names of the maintenance, relative to the application folder.
QString NetSysPath();
QString ResourceSysPath();
QString NetSysBenchmarkPath();
QString ResourceSysBenchmarkPath();
QString NetSysMaintainedPath();
QString ResourceSysMaintainedPath();

// What the start-up found about "NetSys.db" when it is not usable.
enum enumNetSysState {
    NetSysUsable,
    NetSysMissing,      // no file, or a file that is no database of ours (moved aside)
    NetSysBusy,         // locked by another process: left alone
    NetSysCorrupt,      // damaged pages: the repair's case, left alone
    NetSysUnreadable,   // the disk or the system refused the read: left alone
};

// Reads the version of "NetSys.db". A file that is not a database of ours is
// moved aside under a time-stamped name (its new path in asidePath); a busy or
// corrupt one is left alone.
bool IsNetSysUsable();
enumNetSysState CheckNetSys(QString* pAsidePath = nullptr);
bool IsNetSysWritable();
bool IsNetSysCopyWaiting();
bool ReplaceNetSys(QString& errorText);
bool CopyNetSysBenchmark(QString& errorText);
bool NetSysNeedsUpgrade();
bool UpgradeNetSys(QString& errorText);
// Rebuilds "NetSys.db" from a dump made with the SQLite shell and stages the
// result as the maintained copy that the next start puts in place.
bool RepairNetSys(QString& errorText);

// The same check for "ResourceSys.db"; a damaged file is moved aside as well.
enumNetSysState CheckResourceSys(QString* pAsidePath = nullptr);
bool CopyResourceSysBenchmark(QString& errorText);
bool IsResourceSysCopyWaiting();
bool ReplaceResourceSys(QString& errorText);
bool ResourceSysNeedsUpgrade();
bool UpgradeResourceSys(QString& errorText);

// Moves a file (with its journal files) aside as "<name>.<yyyyMMdd-HHmmss>.bad";
// the new path, empty when it could not be moved.
QString MoveAsideTo(const QString& path);
bool MoveAside(const QString& path);

// What the checks did to a damaged or foreign database, in words for the
// operator; each is written to the client log when it is added.
void AddDataBaseNotice(const QString& text);
QStringList TakeDataBaseNotices();
// Makes the databases of the application folder, their journals, the copies in "maintain/"
// and those put aside readable by the owner alone (an older client left them to everyone).
void RestrictDataBaseModes();
// Replaces target by a copy of source; the target is first moved out of the way.
bool CopyDataBaseFile(const QString& source, const QString& target);
// A consistent copy of a database that may be open and written meanwhile,
// through SQLite's backup interface.
bool BackupDataBaseFile(const QString& source, const QString& target);
// Hashes every client user's password that a "NetSys.db" file keeps in plain text (an
// older client's rows), with no connection of the client open on it. The file is then
// rewritten, so that neither its free pages nor its log keep the old values; compact
// rewrites it even when no password was plain (an imported file brings its free pages).
// False when the file could not be read or written.
bool ProtectUserPasswords(const QString& path, bool compact);

} // namespace Vantic
