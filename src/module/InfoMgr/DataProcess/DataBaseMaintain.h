#pragma once

#include <QString>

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
};

// Reads the version of "NetSys.db". A file that is not a database of ours is
// moved aside under a time-stamped name; a busy or corrupt one is left alone.
bool IsNetSysUsable();
enumNetSysState CheckNetSys();
bool IsNetSysWritable();
bool IsNetSysCopyWaiting();
bool ReplaceNetSys(QString& errorText);
bool CopyNetSysBenchmark(QString& errorText);
bool NetSysNeedsUpgrade();
bool UpgradeNetSys(QString& errorText);
// Rebuilds "NetSys.db" from a dump made with the SQLite shell and stages the
// result as the maintained copy that the next start puts in place.
bool RepairNetSys(QString& errorText);

bool IsResourceSysCopyWaiting();
bool ReplaceResourceSys(QString& errorText);
bool ResourceSysNeedsUpgrade();
bool UpgradeResourceSys(QString& errorText);

// Moves a file (with its journal files) aside as "<name>.<yyyyMMdd-HHmmss>.bad".
bool MoveAside(const QString& path);
// Replaces target by a copy of source; the target is first moved out of the way.
bool CopyDataBaseFile(const QString& source, const QString& target);
// A consistent copy of a database that may be open and written meanwhile,
// through SQLite's backup interface.
bool BackupDataBaseFile(const QString& source, const QString& target);

} // namespace Vantic
