/*
 * Packs the NetSys and ResourceSys databases into one archive: each source is copied into a fresh
 * scratch folder beside the target, then the config tool compresses the two copies into the
 * target. Process stops at the first failure and reports it through SetFailed with the path or
 * exit code. Once the scratch folder exists, every way out removes it.
 */
#include "ui/Public/DBImportThread/DBExportThread.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataBaseMaintain.h"
#include "module/InfoMgr/DataProcess/DataBaseTools.h"
#include "ui/Public/DBImportThread/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Vantic {

CDBExportThread::CDBExportThread(const QString& target, QObject* pParent)
    : CBaseProcessThread(pParent)
    , m_strTarget(target)
{
}

bool CDBExportThread::Process()
{
    if (QFileInfo::exists(m_strTarget) && !QFile::remove(m_strTarget)) {
        SetFailed(tr("Failed to export the database, can not operate file. ") + m_strTarget);
        return false;
    }
    QString scratch = NewScratchName(m_strTarget) + QLatin1Char('/');
    if (!QDir().mkpath(scratch)) {
        // The second try drops the dot before the tick count: a name like a.zip.15 for the target
        // a.zip becomes a.zip15.
        scratch = NewScratchName(m_strTarget).replace(m_strTarget + QLatin1Char('.'), m_strTarget)
                  + QLatin1Char('/');
        if (!QDir().mkpath(scratch)) {
            SetFailed(tr("Failed to export the database, can not operate dir. ") + scratch);
            return false;
        }
    }
    const QStringList sources = {NetSysPath(), ResourceSysPath()};
    QStringList copies;
    for (const QString& source : sources) {
        if (!QFileInfo::exists(source)) {
            QDir(scratch).removeRecursively();
            SetFailed(tr("Failed to export the database, database file does not exist. ")
                      + source);
            return false;
        }
        const QString copy = scratch + QFileInfo(source).fileName();
        // The live databases stay open: the copy comes through the backup interface.
        if (!BackupDataBaseFile(source, copy)) {
            QDir(scratch).removeRecursively();
            SetFailed(tr("Failed to export the database, database file are not operated. ")
                      + copy);
            return false;
        }
        copies << copy;
    }
    // Both copies exist here, since the loop returns on the first missing or uncopied source, so
    // at(0) and at(1) are in range.
    const int exitCode = CDataBaseTools::Run(CDataBaseTools::ConfigTool,
                                             {QStringLiteral("-compress"), copies.at(0),
                                              copies.at(1), m_strTarget});
    // The folder goes before the exit code is checked, which covers success and failure alike; the
    // tool reports success as 1, not 0.
    QDir(scratch).removeRecursively();
    if (exitCode != 1) {
        SetFailed(tr("Failed to export the database, failed to compress database files. Error "
                     "code: ")
                  + QString::number(exitCode));
        return false;
    }
    SetSucceeded();
    return true;
}

} // namespace Vantic

#include "moc_DBExportThread.cpp"
