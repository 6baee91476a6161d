#pragma once

#include "module/InfoMgr/DataProcess/BaseProcessThread.h"

namespace Vantic {

// Upgrades "ResourceSys.db" to the benchmark's schema with the resource-database tool.
class CUpdateResourceSysThread : public CBaseProcessThread
{
    Q_OBJECT

public:
    using CBaseProcessThread::CBaseProcessThread;

protected:
    bool Process() override;
};

} // namespace Vantic
