/*
 * Runs UpgradeResourceSys as the thread's work and records success, or failure with its error
 * text, before returning the result.
 */
#include "module/InfoMgr/DataProcess/UpdateResourceSysThread.h"

#include "module/InfoMgr/DataProcess/DataBaseMaintain.h"

namespace Vantic {

bool CUpdateResourceSysThread::Process()
{
    QString errorText;
    const bool result = UpgradeResourceSys(errorText);
    if (result)
        SetSucceeded();
    else
        SetFailed(errorText);
    return result;
}

} // namespace Vantic
