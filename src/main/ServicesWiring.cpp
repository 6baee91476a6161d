#include "ServicesWiring.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "ui/ClientConfig/ClientLanguageMgr.h"
#include "ui/Keyboard/KeyboardMgr.h"
#include "ui/DeviceManage/DeviceManage.h"
#include "ui/DeviceManage/GuideDialog.h"
#include "ui/ImportView/ImportStream.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/Shell/BaseDragFrame.h"
#include "ui/Shell/MainWindow.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/Playback/PlayBackWidget.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Shell/ShellDialogs.h"
#include "ui/VanticApplication/StartupHooks.h"
#include "ui/VanticApplication/VanticApplication.h"

using namespace Vantic;

void WireServiceHooks()
{
    CStartupHooks& hooks = GetStartupHooks();
    CBaseDragFrame::SetMemoryShortageHandler(
        [] { CMainViewContainer::GetInstance()->SetMemNotEnoughStopPlay(); });
    CBaseDragFrame::SetCurrentDateHandler(
        [](const QDate& date) { CMainViewContainer::GetInstance()->SetCurrentDate(date); });
    CMainWindow::SetPreviewStateHandlers(
        [] { CMainViewContainer::GetInstance()->ResumePreview(); },
        [] { CMainViewContainer::GetInstance()->OnMainWindowClose(); });
    // The live view lives above the shell and hands its four pages in here.
    for (int pageType : {PAGE_MAIN_VIEW, PAGE_MAIN_VIEW_2, PAGE_MAIN_VIEW_3, PAGE_MAIN_VIEW_4}) {
        CPageMgr::RegisterPageFactory(pageType, [pageType]() -> CBaseFrame* {
            return CMainViewContainer::GetInstance()->GetMainView(pageType);
        });
    }
    CPageMgr::tagMainViewGate gate;
    gate.canOpen = [](int pageType, bool& cycling) {
        return CMainViewContainer::GetInstance()->CanOpenMainView(pageType, cycling);
    };
    gate.stopAllCycling = [] { CMainViewContainer::GetInstance()->StopAllCycling(); };
    CPageMgr::SetMainViewGate(gate);
    CPageMgr::RegisterPageFactory(PAGE_PLAYBACK, [] { return new CPlayBackWidget(); });
    CPageMgr::RegisterPageFactory(PAGE_DEVICE_MANAGEMENT,
                                  []() -> CBaseFrame* { return new CDeviceManage(); });
    CPageMgr::RegisterPageFactory(PAGE_CAMERA_IMPORT,
                                  []() -> CBaseFrame* { return new CImportStream(); });
    GetShellDialogs().runGuide = [](QWidget* pParent) {
        CGuideDialog guide(pParent);
        guide.exec();
    };
    hooks.initEnvironment = [previous = hooks.initEnvironment](CVanticApplication& app) {
        if (previous)
            previous(app);
        ClientLanguageMgr* pLanguages = ClientLanguageMgr::GetInstance();
        pLanguages->InstallCurrentTranslators();
        if (const ClientLanguageProperty* pCurrent = pLanguages->GetCurrentLanguage()) {
            app.SetLanguageFont(pCurrent->GetIndex());
            CScreenhubPlugin::GetInstance()->SetLanguage(pCurrent->GetIndex());
        }
    };
    hooks.openKeyboard = [] {
        ConfigureKeyboardDevices();
        int port = 0;
        if (CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam())
            port = pParam->GetParamInfo()->COMJoystick;
        CKeyboardMgr* pKeyboard = CKeyboardMgr::GetInstance();
        pKeyboard->OpenComKeyboard(port);
        pKeyboard->OpenJoystick();
        // Failures leave the client without the keyboard; nothing is shown.
        return true;
    };
    // Both devices close before the main window and the receiver go.
    hooks.closeKeyboard = [] {
        CKeyboardMgr::GetInstance()->CloseComKeyboard();
        CKeyboardMgr::GetInstance()->CloseJoystick();
        CKeyboardMgr::GetInstance()->SetMessageParent(nullptr);
        CKeyboardMgr::GetInstance()->SetTarget(nullptr);
    };
    hooks.createMainWindow = [previous = hooks.createMainWindow](CVanticApplication& app) {
        QWidget* pWindow = previous ? previous(app) : nullptr;
        CKeyboardMgr::GetInstance()->SetMessageParent(pWindow);
        CKeyboardMgr::GetInstance()->SetTarget(CMainViewContainer::GetInstance());
        return pWindow;
    };
}
