#include "StartupWiring.h"

#include "ClientLogWiring.h"
#include "ServicesWiring.h"
#include "ShellWiring.h"
#include "ClientRunState.h"
#include "ClientUiContext.h"

#include "module/Alarm/Core/AlarmAppLog.h"
#include "module/Alarm/Core/AlarmMgr.h"

#include "module/InfoMgr/DataProcess/BaseProcessThread.h"
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataBaseStartup.h"
#include "module/InfoMgr/DataProcess/DataProcessUtil.h"
#include "module/InfoMgr/DataProcess/DiskSpace.h"
#include "module/InitModule/InitModule.h"
#include "module/Log/Log.h"
#include "module/Playback/StreamDownloader/StreamDownloader.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/Public/Utilities/AppFolder.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/ScheduleStore/RecordScheduleStore.h"
#include "ui/VanticApplication/StartupHooks.h"
#include "ui/VanticApplication/StartupMessage.h"

#include <QApplication>
#include <QFile>
#include <QObject>
#include <QStringList>

#include <algorithm>
#include <memory>

using namespace Vantic;

namespace {

QString DiskFullText()
{
    const std::string folder = GetExeDir();
    const std::int64_t freeBytes = std::max<std::int64_t>(0, CDiskSpace::FreeBytes(folder));
    return QObject::tr("The disk holding the application folder \"%1\" is full: %2 MB free, "
                       "at least %3 MB are needed.\nFree space on it. The client keeps running; "
                       "the alarms and logs it cannot write are held\nand written when there "
                       "is room.")
        .arg(QString::fromLocal8Bit(folder.c_str()))
        .arg(freeBytes / (1024 * 1024))
        .arg(CDiskSpace::kNeededFreeBytes / (1024 * 1024));
}

// Files the installation ships that a used application folder lacked or held damaged: put
// back, or named with what to do. Without them the client would run in English, or without
// its plug-in, with no word.
void TellShippedFileRepairs()
{
    QStringList missing;
    QStringList damaged;
    QStringList kept;
    for (const tagShippedFileRepair& repair : TakeShippedFileRepairs()) {
        const bool lost = repair.kind == tagShippedFileRepair::Missing;
        if (!repair.restored)
            kept << repair.path;
        else
            (lost ? missing : damaged) << repair.path;
        VANTIC_LOG(repair.restored ? LOG_LEVEL_INF : LOG_LEVEL_ERR, "[kd][main]%s was %s; %s",
                   QFile::encodeName(repair.path).constData(),
                   lost ? "missing" : "cut short or damaged",
                   repair.restored ? "put back from the installation" : "it could not be put back");
        if (!repair.keptAs.isEmpty())
            VANTIC_LOG(LOG_LEVEL_INF, "[kd][main]the damaged one is kept as %s",
                       QFile::encodeName(repair.keptAs).constData());
    }
    if (!missing.isEmpty()) {
        ShowStartupMessage(QObject::tr("Vantic"),
                           QObject::tr("These files of the application folder were missing "
                                       "and were put back from the installation:\n%1")
                               .arg(missing.join(QLatin1Char('\n'))));
    }
    if (!damaged.isEmpty()) {
        ShowStartupMessage(QObject::tr("Vantic"),
                           QObject::tr("These files of the application folder were cut short "
                                       "or damaged (a copy stopped by a full disk, or a power "
                                       "loss) and were put back from the installation:\n%1")
                               .arg(damaged.join(QLatin1Char('\n'))));
    }
    if (!kept.isEmpty()) {
        ShowStartupMessage(QObject::tr("Vantic"),
                           QObject::tr("These files of the application folder are missing or "
                                       "damaged and could not be put back:\n%1\nFree space on "
                                       "its disk and start the client again.")
                               .arg(kept.join(QLatin1Char('\n'))));
    }
}

// On the GUI thread: once when the disk fills, once when it has room again.
void OnDiskSpaceChanged(CUiContext& ui, CClientRunState& run, bool full)
{
    if (full == run.m_bDiskFullTold)
        return;
    run.m_bDiskFullTold = full;
    const QString text =
        full ? DiskFullText()
             : QObject::tr("The disk holding the application folder has room again; what "
                           "was held is written now.");
    if (CBusinessInterfaceMgr* pBusiness = ui.Business())
        pBusiness->ShowUnrequestedEventInformation(text, nullptr);
}

} // namespace

void WireStartupHooks(CClientUiContext& ui, CClientRunState& run)
{
    CStartupHooks& hooks = *ui.Get<CStartupHooks>();

    hooks.checkDatabases = [&ui, &run] {
        SetDataBaseDir(GetExeDir());
        // A full disk is said first, and the start goes on: the databases are read, and what
        // cannot be written waits.
        CDiskSpace::SetListener([&ui, &run](bool full) {
            QMetaObject::invokeMethod(
                qApp, [&ui, &run, full] { OnDiskSpaceChanged(ui, run, full); },
                Qt::QueuedConnection);
        });
        if (CDiskSpace::IsShort(GetExeDir())) {
            run.m_bDiskFullTold = true;
            ShowStartupMessage(QObject::tr("Vantic"), DiskFullText());
        }
        TellShippedFileRepairs();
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

    hooks.initModule = [&ui, &run](int logLevel, int /*deviceAbilityType*/) {
        InitModule(logLevel);
        // Downloads a killed client left are finished (or removed) before any other starts.
        if (const int finished = CStreamDownloader::FinishInterruptedDownloads(); finished > 0)
            VANTIC_LOG(LOG_LEVEL_INF, "[kd][main]%d download(s) left by an earlier run finished",
                       finished);
        run.m_pScheduleStore = std::make_unique<CRecordScheduleStore>(ui.ModuleContext());
        ui.SetScheduleTemplates(run.m_pScheduleStore.get());
        // Passwords sealed under another account's key read as empty: every device would
        // fail its login with a wrong password and only the log would say why.
        if (const int unreadable = UnreadablePasswordCount(); unreadable > 0) {
            ShowStartupMessage(
                QObject::tr("Vantic"),
                QObject::tr("%n stored password(s) of devices and servers were sealed under "
                            "another user account and cannot be read by this one. Enter them "
                            "again in the device settings; until then those devices cannot "
                            "log in. The stored passwords stay as they are until then.",
                            nullptr, unreadable));
        }
    };
    // The second line of the error report: what played and cycled when it broke.
    hooks.dumpState = [] { return CPreviewMgr::GetInstance()->DumpState(); };
    hooks.addAlarmListener = [&run] {
        std::unique_ptr<CAlarmAppLog>& pAlarmLog = run.m_pAlarmLog;
        if (!pAlarmLog)
            pAlarmLog = std::make_unique<CAlarmAppLog>();
        CAlarmMgr::GetInstance()->AddAlarmListener(pAlarmLog.get());
    };
    hooks.removeAlarmListener = [&run] {
        std::unique_ptr<CAlarmAppLog>& pAlarmLog = run.m_pAlarmLog;
        if (pAlarmLog)
            CAlarmMgr::GetInstance()->RemoveAlarmListener(pAlarmLog.get());
        pAlarmLog.reset();
    };
    hooks.finiModule = [&ui, &run] {
        CDiskSpace::SetListener(nullptr);
        ui.SetScheduleTemplates(nullptr);
        run.m_pScheduleStore.reset();
        FiniModule();
        CloseDataBases();
    };

    // After the module start: the shell wraps it with the device library's local configuration.
    WireShellHooks(ui, run);
    WireServiceHooks(ui);
    WireClientLogScreens(ui);
}
