/*
 * Supplies the shell's start-up and shut-down steps as hooks. Each hook works through ui for the
 * services and through run for what one step leaves to a later one. The environment step loads the
 * configuration that the log level and ability type hooks read; the splash step builds the models
 * and pages; the main window step ends the splash; the release step takes pages, frames, models
 * and configuration down again. The application decides when each hook runs, so the steps rely on
 * that order and on the state kept in run.
 */
#include "ShellWiring.h"

#include "ClientRunState.h"
#include "ClientUiContext.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Log/Log.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmEventWiring.h"
#include "ui/LiveDialogs/BroadCastWidget.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/EmailSender.h"
#include "ui/ClientConfig/ClientConfigMgr.h"
#include "ui/ClientConfig/DeviceDeploymentSettings.h"
#include "ui/LoginDevice/LoginDevice.h"
#include "ui/ClientConfig/CustomEventTypes.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/ScreenLock.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tvwall/TvwallWiring.h"
#include "ui/Public/UiCommon.h"
#include "ui/Shell/DragFrameMgr.h"
#include "ui/Shell/MainWindow.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Shell/ShellDialogs.h"
#include "ui/Shell/SplashScreen.h"
#include "ui/UserManagement/StartupLogin.h"
#include "ui/UserManagement/UserLoginDialog.h"
#include "ui/VanticApplication/StartupHooks.h"
#include "ui/VanticApplication/VanticApplication.h"

#include <devlink/Devlink.h>

#include <QApplication>
#include <QDateTime>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>

#include <memory>
#include <stdexcept>

using namespace Vantic;

namespace {

constexpr int kSystemLogLogout = 1;

void WriteSystemLog(int type, const QString& text, int userLsh)
{
    // The entry gets the current time in whole seconds. This call only inserts it; LogLogout
    // flushes the log itself.
    CLocalLogMgr::GetInstance()->InsertSystemLog(QDateTime::currentSecsSinceEpoch(), type,
                                                 UiToolkit::ToStdString(text), userLsh);
}

// The splash picture: the client's name over a dark gradient.
QPixmap SplashPicture()
{
    QPixmap pixmap(500, 300);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, pixmap.height());
    gradient.setColorAt(0, QColor(236, 236, 236));
    gradient.setColorAt(1, QColor(176, 180, 186));
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(QColor(40, 44, 52));
    QFont font("Arial", 30, QFont::Bold);
    painter.setFont(font);
    // The name is centred in the band from y = 60 to 140, so its middle, 100, lies above the
    // picture's own middle at 150.
    painter.drawText(QRect(0, 60, pixmap.width(), 80), Qt::AlignCenter, "Vantic");
    return pixmap;
}

void InitEnvironment(CClientUiContext& ui, CClientRunState& run)
{
    ui.BuildEnvironmentServices();
    // Load before anything reads m_config: the deployment settings on the next line take their
    // values from it, and so do the readLogLevel and readDeviceAbilityType hooks later.
    run.m_config.Load(GetAbsolutePath("Setup.xml"));
    ui.Get<CDeviceDeploymentSettings>()->Load(run.m_config);
    // A missing or damaged file leaves the default layout to the main window.
    ui.Get<CDragFrameMgr>()->LoadRestore(CMainWindow::RestoreFilePath());
}

void InitModuleWithAbilityType(int logLevel, int deviceAbilityType,
                               const std::function<void(int, int)>& initModule)
{
    // The module start goes first and the device library is configured after it. A failure below
    // therefore throws with the module already started.
    if (initModule)
        initModule(logLevel, deviceAbilityType);
    DLK_SDK_LOCAL_CFG config{};
    // Only the low byte fits the field: 258 (0x102) is passed as 2. The other fields stay zero
    // from the initialisation above.
    config.abilityParse = static_cast<std::uint8_t>(deviceAbilityType & 0xff);
    // The library returns 0 for failure here, not for success.
    if (DLK_SetSDKLocalConfig(&config) == 0)
        throw std::logic_error("DLK_SetSDKLocalConfig failed!");
}

void LogLogout()
{
    USER_DATA user;
    // With nobody logged in there is no log-out to record, so nothing is written.
    if (!CUserMgr::GetInstance()->GetCurrentUser(user))
        return;
    WriteSystemLog(kSystemLogLogout, QObject::tr("User Logout"), user.LSH);
    // Written now, before anything is torn down: a fault later in the shut-down keeps it.
    CLocalLogMgr::GetInstance()->Flush();
}

void ShowSplash(CClientUiContext& ui, CClientRunState& run)
{
    run.m_pSplash = std::make_unique<CSplashScreen>(SplashPicture());
    CSplashScreen* pSplash = run.m_pSplash.get();
    // Shown before the models and pages are built, since that work occupies this thread and the
    // operator would otherwise see nothing.
    pSplash->show();
    pSplash->OnShowMessage(QObject::tr("Initializing parameters,Please wait..."),
                           Qt::AlignCenter);
    // The shared models follow the resources the module start loaded.
    ui.BuildViewServices();
    // Set only after the build has returned; if it throws, the flag stays false and ReleaseUi
    // leaves the models alone.
    run.m_bModelsCreated = true;
    CPageMgr* pPages = ui.Pages();
    const int count = CPageMgr::GetInitStepCount();
    for (int step = 0; step < count; ++step) {
        // The message comes before the page it announces, so it is on screen while that page is
        // built. With a count of 4, the steps run from 0 to 3.
        pSplash->OnShowMessage(CSplashScreen::StepMessage(step, count), Qt::AlignCenter);
        pPages->CreateInitStepPage(step);
    }
    // Hidden but not destroyed: RestoreSplash can show the same object again, and CreateMainWindow
    // drops it if it is still there.
    pSplash->hide();
}

void RestoreSplash(CClientRunState& run)
{
    // A reference to the pointer in run, so the reset at the end clears the run's own splash and a
    // second call returns early.
    std::unique_ptr<CSplashScreen>& pSplash = run.m_pSplash;
    if (!pSplash)
        return;
    pSplash->show();
    pSplash->OnShowMessage(QObject::tr("Restore State..."), Qt::AlignCenter);
    pSplash.reset();
}

QWidget* CreateMainWindow(CUiContext& ui, CClientRunState& run, CVanticApplication& app)
{
    auto* pWindow = new CMainWindow(ui);
    QObject::connect(&app, &CVanticApplication::SignalCloseWindow, pWindow,
                     &CMainWindow::OnCloseWindow);
    QObject::connect(pWindow, &CMainWindow::SignalIsLock, &app, &CVanticApplication::SetIsLock);
    // The lock button is exempt from the screen lock, so it still responds while the client is
    // locked.
    app.SetLockExemptWidget(pWindow->GetLockButton());
    // The control keyboard and joystick steer windows and cameras: input like any other.
    ui.Get<CScreenLock>()->AddInputEventType(qVantic::EVENT_TYPE_KEYBOARD);
    // Closed outright: finish() would run a nested event loop until the window is
    // exposed, and the window's queued start-up work (the guide's modal dialog
    // among it) would run inside this call, before the client has started.
    run.m_pSplash.reset();
    // The live view's windows are built once the window is up, unless a page asks first.
    ui.MainViews()->BuildWindowsWhenIdle();
    // The window is created without a parent and no pointer to it is kept in run; the caller takes
    // it over.
    return pWindow;
}

void ReleaseUi(CClientUiContext& ui, CClientRunState& run)
{
    // Pages and their windows first: their destructors still reach the shared models.
    ui.Pages()->DeleteAllPages();
    ui.Get<CDragFrameMgr>()->ReleaseFrames();
    // A start that ended before the splash step has no models to delete. Clearing the flag
    // afterwards makes a second release skip them too.
    if (run.m_bModelsCreated)
        ui.Models()->DeleteAllModels();
    run.m_bModelsCreated = false;
    run.m_config.Clear();
}

int RunLoginDialog(CUiContext& ui, int mode, QWidget* pParent,
                   const std::function<void(bool)>& onLock)
{
    CUserLoginDialog dialog(ui, mode, pParent);
    // Calling an empty std::function throws, so the signal is connected only when there is a
    // handler. The dialog is also the connection's context, which ends the connection with it.
    if (onLock)
        QObject::connect(&dialog, &CUserLoginDialog::SignalIsLock, &dialog, onLock);
    return dialog.exec();
}

} // namespace

void WireShellHooks(CClientUiContext& ui, CClientRunState& run)
{
    // The hooks belong to the context, so this is the same object that WireStartupHooks has partly
    // filled and WireServiceHooks wraps next.
    CStartupHooks& hooks = *ui.Get<CStartupHooks>();
    ui.Get<CShellDialogs>()->runLoginDialog = [&ui](int mode, QWidget* pParent,
                                             const std::function<void(bool)>& onLock) {
        return RunLoginDialog(ui, mode, pParent, onLock);
    };
    RegisterAlarmEventUi(ui);
    RegisterTvwallUi(ui);
    // One broadcast dialog for the run, shared by every copy of the hook.
    ui.Get<CShellDialogs>()->showBroadcast =
        [&ui, pDialog = std::make_shared<QPointer<CBroadCastWidget>>()](QWidget* pParent) {
            // The QPointer becomes null by itself when the dialog is deleted, so a later call does
            // not receive a dangling pointer.
            CBroadCastWidget::ShowDialog(ui, *pDialog, pParent);
    };
    ui.Get<CAlarmEmailHook>()->send = [&ui](const QString& subject, const QString& body,
                                         QWidget* pParent) {
        SendEmail(ui, subject, body, QStringList(), pParent);
    };
    hooks.initEnvironment = [&ui, &run](CVanticApplication&) { InitEnvironment(ui, run); };
    // Read when the application asks, not while wiring: at this point "Setup.xml" has not been
    // loaded yet.
    hooks.readLogLevel = [&run] { return run.m_config.GetLogLevel(); };
    hooks.readDeviceAbilityType = [&run] { return run.m_config.GetDeviceAbilityType(); };
    // Wraps the module start set earlier by WireStartupHooks, which ignores the ability type; the
    // wrapper hands that value to the device library. If the inner hook were assigned after this
    // line, it would replace the wrapper and the value would be lost.
    hooks.initModule = [initModule = hooks.initModule](int logLevel, int deviceAbilityType) {
        InitModuleWithAbilityType(logLevel, deviceAbilityType, initModule);
    };
    hooks.login = [&ui] { return LoginAtStartup(ui); };
    hooks.logLogout = &LogLogout;
    hooks.saveRestore = [&ui] {
        ui.Get<CDragFrameMgr>()->SaveRestore(CMainWindow::RestoreFilePath());
    };
    hooks.showSplash = [&ui, &run] { ShowSplash(ui, run); };
    hooks.restoreSplash = [&run] { RestoreSplash(run); };
    hooks.startLoginThreads = [&ui, &run] {
        StartLoginThreads(ui.ModuleContext(), run.m_loginThreads);
    };
    // Works on the same thread set in run that startLoginThreads was given, so run has to outlive
    // this step.
    hooks.stopLoginThreads = [&run] { StopLoginThreads(run.m_loginThreads); };
    hooks.createMainWindow = [&ui, &run](CVanticApplication& app) {
        return CreateMainWindow(ui, run, app);
    };
    hooks.releaseUi = [&ui, &run] { ReleaseUi(ui, run); };
}
