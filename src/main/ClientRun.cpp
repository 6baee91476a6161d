#include "ClientRun.h"

#include "module/Log/Log.h"
#include "module/Public/Error.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/VanticApplication/StartupHooks.h"
#include "ui/VanticApplication/StartupMessage.h"
#include "ui/VanticApplication/VanticApplication.h"

#include <devlink/Diagnostics.h>

#include <QCloseEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <new>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Device work left running at the end is waited for this long before the module goes.
constexpr int kDeviceWorkEndWaitMs = 3000;

int g_signalSockets[2] = {-1, -1};
constexpr int kSignalCount = 3;
constexpr int kSignals[kSignalCount] = {SIGTERM, SIGINT, SIGHUP};
// Set on the GUI thread when a termination signal came before the main window was up.
bool g_bTerminationRequested = false;

void OnTerminationSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // Only async-signal-safe work here: the event loop picks it up. The socket does not
    // block: while the loop does not read (the end is under way) a flood of signals fills
    // it, and one byte waiting is as good as many.
    [[maybe_unused]] const ssize_t written = ::write(g_signalSockets[0], &byte, 1);
    errno = savedErrno;
}

// SIGTERM, SIGINT and SIGHUP (the session ends) close the main window, so the usual
// shut-down runs; before the main window is up they close the dialog being shown (log-in)
// and the start goes no further. The handlers and the socket pair last as long as the run;
// after it the signals are let go: the process is on its way out.
class CTerminationWatch
{
public:
    CTerminationWatch(CVanticApplication& app, const QWidget* const& pMainWindow)
    {
        g_bTerminationRequested = false;
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0,
                         g_signalSockets)
            != 0)
            return;
        m_pNotifier =
            std::make_unique<QSocketNotifier>(g_signalSockets[1], QSocketNotifier::Read);
        QObject::connect(m_pNotifier.get(), &QSocketNotifier::activated, &app,
                         [&app, &pMainWindow] {
                             char bytes[64];
                             while (::read(g_signalSockets[1], bytes, sizeof(bytes)) > 0) {
                             }
                             if (pMainWindow) {
                                 emit app.SignalCloseWindow();
                                 return;
                             }
                             if (g_bTerminationRequested)
                                 return; // the closer below runs already
                             g_bTerminationRequested = true;
                             // The dialog may not be shown yet: keep closing whatever modal
                             // dialog comes up.
                             auto* pCloser = new QTimer(&app);
                             QObject::connect(pCloser, &QTimer::timeout, &app, [] {
                                 if (QWidget* pModal = QApplication::activeModalWidget())
                                     pModal->close();
                             });
                             pCloser->start(50);
                         });
        struct sigaction action {};
        action.sa_handler = &OnTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int i = 0; i < kSignalCount; ++i)
            m_bInstalled[i] = sigaction(kSignals[i], &action, nullptr) == 0;
    }
    ~CTerminationWatch()
    {
        // The handlers go before the socket they write to. The end of the client goes on
        // after the run (the log-out row, the pages, the module, the process's exit): a
        // further request there would cut it short, so it is let go from now on.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        for (int i = 0; i < kSignalCount; ++i) {
            if (m_bInstalled[i])
                sigaction(kSignals[i], &ignore, nullptr);
        }
        m_pNotifier.reset();
        for (int& socket : g_signalSockets) {
            if (socket >= 0)
                ::close(socket);
            socket = -1;
        }
    }
    CTerminationWatch(const CTerminationWatch&) = delete;
    CTerminationWatch& operator=(const CTerminationWatch&) = delete;

private:
    std::unique_ptr<QSocketNotifier> m_pNotifier;
    bool m_bInstalled[kSignalCount] = {};
};

// The hooks of the run, set while the event loop runs; exit() called then comes from inside
// the toolkit. An exit handler takes no arguments, so it finds them here.
std::atomic<CStartupHooks*> g_pLoopHooks{nullptr};

// Qt ends the process with exit() when the display connection breaks (the X session
// ended). The static objects would then go while the windows, pages and threads still use
// them: the log-out row and the page windows are written, and the process ends here.
void EndOnExitFromTheLoop()
{
    CStartupHooks* pHooks = g_pLoopHooks.exchange(nullptr);
    if (pHooks == nullptr)
        return;
    CStartupHooks& hooks = *pHooks;
    if (hooks.saveRestore)
        hooks.saveRestore();
    if (hooks.logLogout)
        hooks.logLogout();
    WriteLog(Vantic::LOG_LEVEL_ERR, __FILE__, __LINE__,
             "[kd][main]Client ends: the display connection was lost");
    Vantic::LogCloseTarget(Vantic::LOG_TARGET_FILE);
    std::fflush(nullptr);
    ::_exit(1);
}

// Stands in for the main window until the application shell provides one.
class CPlainMainWindow : public QWidget
{
protected:
    void closeEvent(QCloseEvent* pEvent) override
    {
        QWidget::closeEvent(pEvent);
        QApplication::quit();
    }
};

QWidget* CreatePlainMainWindow(CVanticApplication& app)
{
    auto* pWindow = new CPlainMainWindow;
    pWindow->setWindowTitle("Vantic");
    pWindow->resize(1024, 768);
    QObject::connect(&app, &CVanticApplication::SignalCloseWindow, pWindow, &QWidget::close);
    return pWindow;
}

// Once the window is up its thread never waits on a device: an exchange started there is
// a fault worth a line in the log.
void LogWindowThreadRoundTrip(const char* exchange)
{
    WriteLog(Vantic::LOG_LEVEL_ERR, __FILE__, __LINE__,
             "[kd][main]the window's thread waits on a device: %s", exchange);
}

// Takes the login threads and the main window down however the loop ended.
class CClientSession
{
public:
    explicit CClientSession(CStartupHooks& hooks)
        : m_hooks(hooks)
    {
    }
    ~CClientSession() { Close(); }

    void Close()
    {
        if (m_bLoginThreadsStarted && m_hooks.stopLoginThreads)
            m_hooks.stopLoginThreads();
        m_bLoginThreadsStarted = false;
        devlink::WatchRoundTripsOn(std::thread::id());
        delete m_pMainWindow;
        m_pMainWindow = nullptr;
        // Device work still running finishes unheard; what was queued never starts.
        if (!CDeviceCallRunner::Instance().Shutdown(kDeviceWorkEndWaitMs)) {
            WriteLog(Vantic::LOG_LEVEL_INF, __FILE__, __LINE__,
                     "[kd][main]device work still running at the end");
        }
    }

    CStartupHooks& m_hooks; // not owned
    bool m_bLoginThreadsStarted = false;
    QWidget* m_pMainWindow = nullptr;
};

} // namespace

int RunClient(CVanticApplication& app, std::string& stateDump)
{
    CStartupHooks& hooks = app.Hooks();
    if (app.IsAlreadyRunning()) {
        ShowStartupMessage(QObject::tr("Vantic"), QObject::tr("Client is already running."));
        return 0;
    }
    if (!app.CheckResolution()) {
        const QString question = QObject::tr(
            "Display resolution less than 1024*768,are you sure to start the program?");
        if (ShowStartupQuestion(QObject::tr("Vantic"), question) == 0)
            return -1;
    }
    // An earlier run in this process shut the device-call pool down.
    CDeviceCallRunner::Instance().Reopen();
    CClientSession session(hooks);
    const CTerminationWatch terminationWatch(app, session.m_pMainWindow);
    if (!app.LoadDataBase())
        return -1;
    if (!app.Login())
        return g_bTerminationRequested ? 0 : -1;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    app.ShowSplash();
    if (hooks.startLoginThreads) {
        hooks.startLoginThreads();
        session.m_bLoginThreadsStarted = true;
    }
    QApplication::restoreOverrideCursor();
    app.OpenKeyboard();
    if (g_bTerminationRequested)
        return 0;

    session.m_pMainWindow = hooks.createMainWindow ? hooks.createMainWindow(app)
                                                   : CreatePlainMainWindow(app);
    session.m_pMainWindow->show();
    devlink::WatchRoundTripsOn(std::this_thread::get_id(), &LogWindowThreadRoundTrip);
    WriteLog(Vantic::LOG_LEVEL_INF, __FILE__, __LINE__, "[kd][main]Client started");
    // A signal taken while the window was being built found no window to close:
    // close it now, through the usual shut-down.
    if (g_bTerminationRequested)
        QMetaObject::invokeMethod(&app, [&app] { emit app.SignalCloseWindow(); },
                                  Qt::QueuedConnection);

    static const bool s_exitGuarded = std::atexit(&EndOnExitFromTheLoop) == 0;
    g_pLoopHooks = s_exitGuarded ? &hooks : nullptr;
    try {
        app.exec();
        g_pLoopHooks = nullptr;
    } catch (const Vantic::CError&) {
        g_pLoopHooks = nullptr;
        if (hooks.dumpState)
            stateDump = hooks.dumpState();
        throw;
    } catch (const std::bad_alloc&) {
        g_pLoopHooks = nullptr;
        if (hooks.dumpState)
            stateDump = hooks.dumpState();
        throw;
    }
    session.Close();
    WriteLog(Vantic::LOG_LEVEL_INF, __FILE__, __LINE__, "[kd][main]Client ends");
    return 0;
}
