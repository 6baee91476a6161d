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
#include <QFileInfo>
#include <QMap>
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

// What the log says was found in place of a shipped file, and what became of it.
const char* FoundWords(tagShippedFileRepair::enumKind kind)
{
    switch (kind) {
    case tagShippedFileRepair::Missing:
        return "missing";
    case tagShippedFileRepair::CutShort:
        return "cut short (shorter than the installation's, or ending in zeros)";
    case tagShippedFileRepair::Different:
        return "different from the installation's";
    case tagShippedFileRepair::Updated:
        return "one the installation changed";
    }
    return "";
}

const char* OutcomeWords(const tagShippedFileRepair& repair)
{
    switch (repair.outcome) {
    case tagShippedFileRepair::Restored:
        return repair.kind == tagShippedFileRepair::Updated ? "updated from the installation"
                                                            : "put back from the installation";
    case tagShippedFileRepair::NotCopied:
        return "it could not be put back";
    case tagShippedFileRepair::InstallationDamaged:
        return "the installation's own copy is damaged: the client should be installed again";
    case tagShippedFileRepair::BehindLink:
        return "it is reached through a link and was left as it is";
    }
    return "";
}

// A file of a box, with where the one found was kept.
QString RepairLine(const tagShippedFileRepair& repair)
{
    if (repair.keptAs.isEmpty())
        return repair.path;
    return QObject::tr("%1 (the file found is kept as %2)").arg(repair.path, repair.keptAs);
}

// Files the installation ships that a used application folder lacked or held other than it
// ships: put back, or named with what to do. Without them the client would run in English,
// or without its plug-in, with no word. What the installation changed is its update: the log
// says so, no box.
void TellShippedFileRepairs()
{
    for (const QString& note : TakeShippedFileNotes())
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][main]%s", note.toUtf8().constData());
    QStringList missing;
    QStringList cutShort;
    QStringList different;
    QStringList kept;
    QStringList damagedInstallation;
    QMap<QString, QStringList> behindLinks;
    for (const tagShippedFileRepair& repair : TakeShippedFileRepairs()) {
        const bool restored = repair.outcome == tagShippedFileRepair::Restored;
        VANTIC_LOG(restored ? LOG_LEVEL_INF : LOG_LEVEL_ERR, "[kd][main]%s was %s; %s",
                   QFile::encodeName(repair.path).constData(), FoundWords(repair.kind),
                   OutcomeWords(repair));
        if (!repair.keptAs.isEmpty())
            VANTIC_LOG(LOG_LEVEL_INF, "[kd][main]the file found is kept as %s",
                       QFile::encodeName(repair.keptAs).constData());
        switch (repair.outcome) {
        case tagShippedFileRepair::Restored:
            if (repair.kind == tagShippedFileRepair::Missing)
                missing << repair.path;
            else if (repair.kind == tagShippedFileRepair::CutShort)
                cutShort << RepairLine(repair);
            else if (repair.kind == tagShippedFileRepair::Different)
                different << RepairLine(repair);
            break;
        case tagShippedFileRepair::NotCopied:
            kept << repair.path;
            break;
        case tagShippedFileRepair::InstallationDamaged:
            damagedInstallation << repair.source;
            break;
        case tagShippedFileRepair::BehindLink:
            behindLinks[repair.link] << repair.path;
            break;
        }
    }
    // A box for each kind of what was found, when there are files of it.
    const auto tell = [](const QStringList& files, const QString& text) {
        if (!files.isEmpty())
            ShowStartupMessage(QObject::tr("Vantic"), text.arg(files.join(QLatin1Char('\n'))));
    };
    tell(missing, QObject::tr("These files of the application folder were missing and were put "
                              "back from the installation:\n%1"));
    tell(cutShort, QObject::tr("These files of the application folder were cut short (shorter "
                               "than the installation's, or ending in zeros:\na copy stopped by "
                               "a full disk, or a power loss) and were put back from the "
                               "installation:\n%1"));
    tell(different, QObject::tr("These files of the application folder differed from the "
                                "installation's and were replaced by its copies:\n%1"));
    for (auto link = behindLinks.cbegin(); link != behindLinks.cend(); ++link) {
        ShowStartupMessage(
            QObject::tr("Vantic"),
            QObject::tr("The folder \"%1\" of the application folder is a link to \"%2\".\n"
                        "The client writes nothing through it, so these of its files, missing "
                        "or other than the installation's, were left as they are:\n%3")
                .arg(link.key(), QFileInfo(link.key()).symLinkTarget(),
                     link.value().join(QLatin1Char('\n'))));
    }
    tell(kept, QObject::tr("These files of the application folder are missing or damaged and "
                           "could not be put back:\n%1\nFree space on its disk and start the "
                           "client again."));
    tell(damagedInstallation,
         QObject::tr("The installation's own copies of these files are damaged (they do not "
                     "match its list of shipped files),\nso the application folder's could not "
                     "be put back from them:\n%1\nInstall the client again."));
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
