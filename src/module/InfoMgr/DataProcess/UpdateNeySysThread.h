#pragma once

#include "module/InfoMgr/DataProcess/BaseProcessThread.h"

namespace Vantic {

// Upgrades "NetSys.db" to the benchmark's schema with the configuration-database tool.
class CUpdateNeySysThread : public CBaseProcessThread
{
    Q_OBJECT

public:
    using CBaseProcessThread::CBaseProcessThread;

protected:
    bool Process() override;
};

} // namespace Vantic
