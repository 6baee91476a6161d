#pragma once

#include "module/InfoMgr/DataProcess/BaseProcessThread.h"

namespace Vantic {

// Packs consistent copies of both databases into a ".zip" archive.
class CDBExportThread : public CBaseProcessThread
{
    Q_OBJECT

public:
    explicit CDBExportThread(const QString& target, QObject* pParent = nullptr);

protected:
    bool Process() override;

private:
    QString m_strTarget;
};

} // namespace Vantic
