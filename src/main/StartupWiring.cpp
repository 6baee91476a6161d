#include "StartupWiring.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataBaseStartup.h"
#include "module/InitModule/InitModule.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "ui/VanticApplication/StartupHooks.h"
#include "ui/VanticApplication/StartupMessage.h"

#include <QObject>

using namespace Vantic;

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
    hooks.finiModule = [] {
        FiniModule();
        CloseDataBases();
    };
}
