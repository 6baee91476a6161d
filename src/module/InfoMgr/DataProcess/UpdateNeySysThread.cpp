/*
 * Runs UpgradeNetSys as the thread's work and records success, or failure with its error text,
 * before returning the result.
 */
#include "module/InfoMgr/DataProcess/UpdateNeySysThread.h"

#include "module/InfoMgr/DataProcess/DataBaseMaintain.h"

namespace Vantic {

bool CUpdateNeySysThread::Process()
{
    QString errorText;
    const bool result = UpgradeNetSys(errorText);
    if (result)
        SetSucceeded();
    else
        SetFailed(errorText);
    return result;
}

} // namespace Vantic
