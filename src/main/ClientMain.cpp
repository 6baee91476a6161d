// The client's run in a process: diagnostic log first, then the application object, the
// client's run, and the shut-down in reverse order.
#include "ClientMain.h"
#include "ClientRun.h"
#include "ClientRunState.h"
#include "ClientUiContext.h"
#include "DisplayCheck.h"
#include "StartupWiring.h"

#include "module/Public/Utilities/AppFolder.h"
#include "module/Public/Utilities/ProcessHeap.h"
#include "module/Public/Utilities/ServerPorts.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "module/Public/Utilities/TextUtil.h"
#include "module/Security/CoreDumps.h"
#include "ui/VanticApplication/ExceptionLog.h"
#include "ui/VanticApplication/StartupHooks.h"
#include "ui/VanticApplication/StartupMessage.h"
#include "ui/VanticApplication/VanticApplication.h"

#include <zrt/ZRT_Debug.h>

#include <QDir>
#include <QStringList>
#include <QTextCodec>
#include <QtGlobal>

#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>
#include <new>
#include <string>

using namespace Vantic;

namespace {

// Logs of older runs were made readable by every account; they name users and device
// addresses. Only the client's own files are mended.
void RestrictLogModes(const std::string& appFolder)
{
    if (appFolder.empty())
        return;
    const QString folder = QString::fromLocal8Bit(appFolder.c_str());
    QStringList paths;
    const QDir log(folder + QStringLiteral("Log"));
    for (const QString& name :
         log.entryList({QStringLiteral("ClientLog_*.log"), QStringLiteral("Exception.log")},
                       QDir::Files | QDir::Hidden))
        paths << log.filePath(name);
    const QString deviceLog = folder + QStringLiteral("log/devlink/devlink.log");
    paths << deviceLog;
    RestrictToOwner(paths, "[kd][main]");
}

std::string CrashLine(const char* kind, const char* message)
{
    return TimeToString(static_cast<int64_t>(std::time(nullptr))) + " " + kind + message;
}

// Qt's own messages and the code's diagnostics go to the log; the terminal keeps only
// what the operator must see (critical and fatal messages, and the start-up messages,
// which are written there directly).
void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QByteArray line = text.toLocal8Bit();
    const char* file = context.file != nullptr ? context.file : __FILE__;
    switch (type) {
    case QtDebugMsg:
        WriteLog(LOG_LEVEL_DBG, file, context.line, "[qt]%s", line.constData());
        return;
    case QtInfoMsg:
    case QtWarningMsg:
        WriteLog(LOG_LEVEL_INF, file, context.line, "[qt]%s", line.constData());
        return;
    case QtCriticalMsg:
    case QtFatalMsg:
        WriteLog(LOG_LEVEL_ERR, file, context.line, "[qt]%s", line.constData());
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        return;
    }
}

// The debugger channel: what the client writes there reaches its log already. A developer
// who wants it on the terminal as well sets VANTIC_DEBUG_OUTPUT.
void DropDebugLine(const char*) {}

void EndLog()
{
    qInstallMessageHandler(nullptr);
    LogCloseTarget(LOG_TARGET_FILE);
    LogFini(true);
}

// However the run ends: the application's shut-down steps, then what the run kept, then
// the UI services, newest first, then (after this) the application object.
class CEndInOrder
{
public:
    CEndInOrder(CVanticApplication& app, std::unique_ptr<CClientRunState>& pRun,
                std::unique_ptr<CClientUiContext>& pUi)
        : m_app(app)
        , m_pRun(pRun)
        , m_pUi(pUi)
    {
    }
    ~CEndInOrder()
    {
        m_app.Shutdown();
        m_pRun.reset();
        m_pUi.reset();
    }

private:
    CVanticApplication& m_app;                // not owned
    std::unique_ptr<CClientRunState>& m_pRun; // not owned
    std::unique_ptr<CClientUiContext>& m_pUi; // not owned
};

} // namespace

int RunClientProcess(int argc, char** argv)
{
    // Before any password is read or typed.
    const bool coreDumpsOff = RestrictCoreDumps();
    // Before the first thread: frame buffers freed by a lost link go back to the system.
    ConfigureProcessHeap();
    // Without TZ the C library looks at /etc/localtime on every local-time conversion, and
    // loading a picture converts its time: tens of thousands of file look-ups while the
    // style sheet's pictures load at start. The zone file is read once instead; a zone
    // changed on the machine is taken at the next start.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    LogInit();
    // The module managers of this run: built by the module start, gone, newest first,
    // after the UI services and the application object.
    CModuleContext moduleContext;
    // A site on other server ports (the simulator, a lab) names them at start-up.
    moduleContext.SetServerPorts(ServerPortsFromEnvironment());
    const std::string& appFolder = GetExeDir();
    const std::string logFolder = appFolder.empty() ? std::string() : appFolder + "Log/";
    char logFolderBuffer[260] = {};
    CopyPath(logFolderBuffer, logFolder);
    LogOpenTarget(LOG_TARGET_FILE, logFolder.empty() ? nullptr : logFolderBuffer, 0, 0);
    RestrictLogModes(appFolder);
    if (!coreDumpsOff)
        WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
                 "[kd][main]Core dumps stay on: they may hold passwords");
    qInstallMessageHandler(LogQtMessage);
    if (!qEnvironmentVariableIsSet("VANTIC_DEBUG_OUTPUT"))
        ZRT_SetDebugOutputHandler(&DropDebugLine);

    // Qt aborts when its platform cannot start; say why and end cleanly instead.
    const std::string noDisplay = CheckDisplayPlatform();
    if (!noDisplay.empty()) {
        std::fprintf(stderr, "%s\n", noDisplay.c_str());
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "[kd][main]%s", noDisplay.c_str());
        EndLog();
        return 1;
    }

    // The UI services of the run. Built and wired before the application object, whose
    // constructor runs the environment step (business-interface manager, "Setup.xml",
    // translators); gone before it.
    auto pUi = std::make_unique<CClientUiContext>(moduleContext);
    auto pRun = std::make_unique<CClientRunState>();
    WireStartupHooks(*pUi, *pRun);
    CVanticApplication app(argc, argv, "Vantic Application", *pUi);
    // The application holds its own display connection now.
    ReleaseDisplayHold();
    const CEndInOrder endInOrder(app, pRun, pUi);
    // Qt 6 already treats C strings and translations as UTF-8; the toolkit counts and
    // converts field texts in the same encoding.
    if (QTextCodec* pCodec = QTextCodec::codecForName("UTF-8"))
        QTextCodec::setCodecForLocale(pCodec);

    std::string stateDump;
    try {
        const int result = RunClient(app, stateDump);
        if (app.IsAlreadyRunning() || result != 0)
            return result;  // the log service ends with the process
    } catch (const CError& error) {
        if (error.GetLevel1() == ERROR_LEVEL1_DATABASE
            && (error.GetLevel2() & 0xff) == ERROR_LEVEL2_DATABASE_CORRUPT) {
            const QString caption = QObject::tr("Vantic");
            ShowStartupMessage(caption,
                               QObject::tr("Database disk image is malformed, try to repair."));
            QString errorText;
            const bool repaired = app.Hooks().repairNetSys
                                      ? app.Hooks().repairNetSys(errorText)
                                      : false;
            if (repaired) {
                ShowStartupMessage(caption, QObject::tr("Take effect after reboot."));
            } else {
                ShowStartupMessage(caption, errorText);
                WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "[kd][main]CError[%s]",
                         errorText.toLocal8Bit().constData());
            }
        }
        WriteExceptionLog(logFolder, CrashLine("CError: ", error.GetErrorMessage()), stateDump);
    } catch (const std::bad_alloc& exception) {
        WriteExceptionLog(logFolder, CrashLine("bad_alloc: ", exception.what()), stateDump);
    } catch (const std::exception& exception) {
        // The device library or stream client refused to start: no start-up past it.
        WriteExceptionLog(logFolder, CrashLine("exception: ", exception.what()), stateDump);
        ShowStartupMessage(QObject::tr("Vantic"), QString::fromLocal8Bit(exception.what()));
        EndLog();
        return -1;
    }
    EndLog();
    return 0;
}
