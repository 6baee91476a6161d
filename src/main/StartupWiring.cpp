#include "StartupWiring.h"

#include "ClientLogWiring.h"
#include "ServicesWiring.h"
#include "ShellWiring.h"

#include "module/Alarm/Core/AlarmAppLog.h"
#include "module/Alarm/Core/AlarmMgr.h"

#include "module/InfoMgr/DataProcess/BaseProcessThread.h"
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataBaseStartup.h"
#include "module/InitModule/InitModule.h"
#include "module/PreviewEx/SoundControler.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/ScheduleStore/RecordScheduleStore.h"
#include "ui/Public/UiCommon.h"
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

namespace {

// The schedule editor's templates, from the module start to its finish.
std::unique_ptr<CRecordScheduleStore> g_pScheduleStore;

} // namespace

void WireStartupHooks()
{
    CStartupHooks& hooks = GetStartupHooks();

    // The volume control opens at the shared playback volume.
    UiToolkit::SetVolumeProvider([]() -> unsigned short {
        return CSoundControler::GetInstance()->GetVolume();
    });

    hooks.checkDatabases = [] {
        SetDataBaseDir(GetExeDir());
        QString errorText;
        // A damaged "NetSys.db" is thrown; the application answers it with the repair.
        // Upgrades run on their thread while the busy window is up.
        const auto runner = [](CBaseProcessThread& thread) {
            RunThreadWithBusyDialog(thread, QObject::tr("Database is being upgraded."));
        };
        const bool ready = CDataBaseStartup::CheckOrThrow(errorText, runner);
        // A database that was replaced or put aside is never passed over in silence.
        for (const QString& notice : CDataBaseStartup::TakeNotices())
            ShowStartupMessage(QObject::tr("Vantic"), notice);
        if (ready)
            return true;
        ShowStartupMessage(QObject::tr("Vantic"), errorText);
        return false;
    };
    hooks.repairNetSys = [](QString& errorText) { return CDataBaseStartup::Repair(errorText); };

    hooks.initModule = [](int logLevel, int /*deviceAbilityType*/) {
        InitModule(logLevel);
        g_pScheduleStore = std::make_unique<CRecordScheduleStore>();
        SetScheduleTemplateStore(g_pScheduleStore.get());
    };
    // The second line of the error report: what played and cycled when it broke.
    hooks.dumpState = [] { return CPreviewMgr::GetInstance()->DumpState(); };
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
        SetScheduleTemplateStore(nullptr);
        g_pScheduleStore.reset();
        FiniModule();
        CloseDataBases();
    };

    // After the module start: the shell wraps it with the device library's local configuration.
    WireShellHooks();
    WireServiceHooks();
    WireClientLogScreens();
}
