#include "StartupWiring.h"

#include "module/Alarm/Core/AlarmAppLog.h"
#include "module/Alarm/Core/AlarmMgr.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataBaseStartup.h"
#include "module/InitModule/InitModule.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "ui/VanticApplication/StartupHooks.h"
#include "ui/VanticApplication/StartupMessage.h"

#include <QObject>

#include <memory>

using namespace Vantic;

namespace {

// The application's alarm-log listener: registered after the module start, removed
// (and gone) when the application object goes, before the module layer finishes.
std::unique_ptr<CAlarmAppLog>& ApplicationAlarmLog()
{
    static std::unique_ptr<CAlarmAppLog> s_pAlarmLog;
    return s_pAlarmLog;
}

} // namespace

void WireStartupHooks()
{
    CStartupHooks& hooks = GetStartupHooks();

    hooks.checkDatabases = [] {
        SetDataBaseDir(GetExeDir());
        QString errorText;
        // A damaged "NetSys.db" is thrown; the application answers it with the repair.
        if (CDataBaseStartup::CheckOrThrow(errorText))
            return true;
        ShowStartupMessage(QObject::tr("Vantic"), errorText);
        return false;
    };
    hooks.repairNetSys = [](QString& errorText) { return CDataBaseStartup::Repair(errorText); };

    hooks.initModule = [](int logLevel, int /*deviceAbilityType*/) { InitModule(logLevel); };
    hooks.addAlarmListener = [] {
        std::unique_ptr<CAlarmAppLog>& pAlarmLog = ApplicationAlarmLog();
        if (!pAlarmLog)
            pAlarmLog = std::make_unique<CAlarmAppLog>();
        CAlarmMgr::GetInstance()->AddAlarmListener(pAlarmLog.get());
    };
    hooks.removeAlarmListener = [] {
        std::unique_ptr<CAlarmAppLog>& pAlarmLog = ApplicationAlarmLog();
        if (pAlarmLog)
            CAlarmMgr::GetInstance()->RemoveAlarmListener(pAlarmLog.get());
        pAlarmLog.reset();
    };
    hooks.finiModule = [] {
        FiniModule();
        CloseDataBases();
    };
}
