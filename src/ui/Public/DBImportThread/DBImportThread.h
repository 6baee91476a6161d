#pragma once

#include "module/InfoMgr/DataProcess/BaseProcessThread.h"

#include <QStringList>

namespace Vantic {

// Prepares maintained copies of the databases from files or an exported
// archive; the start-up check puts them in place at the next start.
class CDBImportThread : public CBaseProcessThread
{
    Q_OBJECT

public:
    explicit CDBImportThread(const QStringList& files, QObject* pParent = nullptr);
    explicit CDBImportThread(const QString& archive, QObject* pParent = nullptr);

    bool ImportFiles(QString& errorText, const QStringList& files);
    static bool ImportNetSys(QString& errorText, const QString& path);
    static bool ImportResourceSys(QString& errorText, const QString& path);
    static bool ImportMdbDatabase(QString& errorText, const QString& path);
    static bool IsNetSysFile(const QString& path);
    static bool IsResourceSysFile(const QString& path);

protected:
    bool Process() override;

private:
    QStringList m_files;
    QString m_strArchive;
};

} // namespace Vantic
