/*
 * Connects the live view, the page factories, the translators and the control keyboard to the
 * hooks and managers that the shell and the application call. Little happens during the wiring
 * itself: most of the work sits in lambdas that look up their service through ui when they are
 * called. Two start-up hooks, the environment step and the main window step, are wrapped rather
 * than replaced, so the shell's own work runs first and the additions follow it.
 */
#include "ServicesWiring.h"

#include "ClientUiContext.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/CameraSettings/StreamConfig.h"
#include "ui/ClientConfig/ClientLanguageMgr.h"
#include "ui/Keyboard/KeyboardMgr.h"
#include "ui/DeviceManage/DeviceManage.h"
#include "ui/DeviceManage/GuideDialog.h"
#include "ui/Emap/ElectronicMap.h"
#include "ui/ImportView/ImportStream.h"
#include "ui/NvrServer/NVRManage.h"
#include "ui/StreamMediaServer/SMSManage.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/Shell/BaseDragFrame.h"
#include "ui/Shell/MainWindow.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/Playback/FileMenuViewers.h"
#include "ui/Playback/PlayBackWidget.h"
#include "ui/Playback/SnapShotDialog.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Shell/ShellDialogs.h"
#include "ui/VanticApplication/StartupHooks.h"
#include "ui/VanticApplication/VanticApplication.h"

using namespace Vantic;

// Call this after WireShellHooks: it copies the initEnvironment and createMainWindow hooks found
// at that moment. In the other order the shell's plain assignments would overwrite both wrappers,
// and the translators and the keyboard's target would not be set.
void WireServiceHooks(CClientUiContext& ui)
{
    CStartupHooks& hooks = *ui.Get<CStartupHooks>();
    CPageMgr::tagLiveViewHooks liveView;
    liveView.memoryShortage = [&ui] { ui.MainViews()->SetMemNotEnoughStopPlay(); };
    liveView.currentDate = [&ui](const QDate& date) { ui.MainViews()->SetCurrentDate(date); };
    liveView.resumePreview = [&ui] { ui.MainViews()->ResumePreview(); };
    liveView.savePreview = [&ui] { ui.MainViews()->OnMainWindowClose(); };
    liveView.showMainView = [&ui](int pageType) { ui.MainViews()->OnMainViewShown(pageType); };
    ui.Pages()->SetLiveViewHooks(liveView);
    // The live view lives above the shell and hands its four pages in here.
    for (int pageType : {PAGE_MAIN_VIEW, PAGE_MAIN_VIEW_2, PAGE_MAIN_VIEW_3, PAGE_MAIN_VIEW_4}) {
        // pageType is captured by value because the loop variable is gone by the time a factory
        // runs; ui can be captured by reference because it outlives the run.
        ui.Pages()->RegisterPageFactory(pageType, [&ui, pageType]() -> CBaseFrame* {
            return ui.MainViews()->GetMainView(pageType);
        });
    }
    CPageMgr::tagMainViewGate gate;
    // cycling is passed on by reference, so a value CanOpenMainView writes there reaches the
    // caller of the gate.
    gate.canOpen = [&ui](int pageType, bool& cycling) {
        return ui.MainViews()->CanOpenMainView(pageType, cycling);
    };
    gate.stopAllCycling = [&ui] { ui.MainViews()->StopAllCycling(); };
    ui.Pages()->SetMainViewGate(gate);
    // This factory and those below create a new page on each call and keep no pointer to it; the
    // page belongs to whoever called the factory.
    ui.Pages()->RegisterPageFactory(PAGE_PLAYBACK, [&ui] { return new CPlayBackWidget(ui); });
    ui.Pages()->RegisterPageFactory(PAGE_DEVICE_MANAGEMENT,
                                    [&ui]() -> CBaseFrame* { return new CDeviceManage(ui); });
    ui.Pages()->RegisterPageFactory(PAGE_NVR_MANAGEMENT,
                                    [&ui]() -> CBaseFrame* { return new CNVRManage(ui); });
    ui.Pages()->RegisterPageFactory(PAGE_SMS_MANAGEMENT,
                                    [&ui]() -> CBaseFrame* { return new CSMSManage(ui); });
    ui.Pages()->RegisterPageFactory(PAGE_EMAP,
                                    [&ui]() -> CBaseFrame* { return new CElectronicMap(ui); });
    ui.Pages()->RegisterPageFactory(PAGE_CAMERA_IMPORT,
                                    [&ui]() -> CBaseFrame* { return new CImportStream(ui); });
    ui.Pages()->RegisterPageFactory(PAGE_CAMERA_CONFIG, [&ui]() -> CBaseFrame* {
        // The live view opens the page and then chooses its camera; it learns how here,
        // once the application (and with it the live view) stands.
        ui.MainViews()->SetCameraSettingsSelector(
            [](CBaseFrame* pPage, const Vantic::CHandle<Vantic::CStream>& hStream) {
                // The selector receives a plain CBaseFrame, so the cast picks out the settings
                // page; a null pointer or another kind of page is ignored.
                if (auto* pSettings = dynamic_cast<CStreamConfig*>(pPage))
                    pSettings->SetCurrentStream(hStream);
            });
        return new CStreamConfig(ui);
    });
    RegisterFileMenuViewers(ui);
    ui.Get<CShellDialogs>()->runGuide = [&ui](QWidget* pParent) {
        CGuideDialog guide(ui, pParent);
        // Modal: exec() returns only when the guide is closed, so the dialog can live on the
        // stack.
        guide.exec();
    };
    // The capture copies the old hook before the assignment replaces it. That old hook builds the
    // environment services and loads the configuration, so it has to run before the notices and
    // languages are used below.
    hooks.initEnvironment = [&ui, previous = hooks.initEnvironment](CVanticApplication& app) {
        if (previous)
            previous(app);
        // A double click on the snapshot notice opens a new viewer each time.
        if (CBusinessInterfaceMgr* pNotices = ui.Business()) {
            pNotices->Notices().SetSnapshotViewerFactory(
                [&ui](QWidget* pParent, const QString& path) {
                    auto* pViewer = new SnapShotDialog(ui, pParent);
                    pViewer->SetPath(path);
                    // show() returns at once, unlike exec(), so the notice's handler is not held
                    // up while the viewer is open.
                    pViewer->show();
                });
        }
        ClientLanguageMgr* pLanguages = ui.Languages();
        pLanguages->InstallCurrentTranslators();
        // Without a current language, both the application font and the plug-in's language are
        // left as they are. Otherwise both get the same index, which keeps them in step.
        if (const ClientLanguageProperty* pCurrent = pLanguages->GetCurrentLanguage()) {
            app.SetLanguageFont(pCurrent->GetIndex());
            CScreenhubPlugin::GetInstance()->SetLanguage(pCurrent->GetIndex());
        }
    };
    hooks.openKeyboard = [&ui] {
        ConfigureKeyboardDevices();
        // The port stays 0 when there are no system parameters, and OpenComKeyboard is still
        // called with it.
        int port = 0;
        if (CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam())
            port = pParam->GetParamInfo()->COMJoystick;
        CKeyboardMgr* pKeyboard = ui.Keyboard();
        pKeyboard->OpenComKeyboard(port);
        pKeyboard->OpenJoystick();
        // Failures leave the client without the keyboard; nothing is shown.
        return true;
    };
    // Both devices close before the main window and the receiver go.
    hooks.closeKeyboard = [&ui] {
        ui.Keyboard()->CloseComKeyboard();
        ui.Keyboard()->CloseJoystick();
        // createMainWindow pointed the keyboard at the main window and the live view. Both
        // pointers are cleared once the devices are closed, so that none is left to a window about
        // to be destroyed.
        ui.Keyboard()->SetMessageParent(nullptr);
        ui.Keyboard()->SetTarget(nullptr);
    };
    hooks.createMainWindow = [&ui, previous = hooks.createMainWindow](CVanticApplication& app) {
        QWidget* pWindow = previous ? previous(app) : nullptr;
        // The window exists only after the wrapped hook returns, so the keyboard is attached here
        // and not when it is opened. Without a wrapped hook the message parent is null, and null
        // is also what the caller gets.
        ui.Keyboard()->SetMessageParent(pWindow);
        ui.Keyboard()->SetTarget(ui.MainViews());
        return pWindow;
    };
}
