#include "ui/Shell/PageMgr.h"

#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Log/Log.h"
#include "ui/Shell/BaseDragFrame.h"
#include "ui/Shell/BaseFrame.h"
#include "ui/Shell/ControlPanelFrame.h"
#include "ui/Shell/DragFrameMgr.h"
#include "ui/Shell/ShellDialogs.h"

#include "ui/Public/MessageBox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QHash>

#include <algorithm>
#include <iterator>

using namespace Vantic;

namespace {

const tagPageItem kPageItems[] = {
    {QT_TRANSLATE_NOOP("Vantic", "Control\nPanel"), "Control-Panel.png",
     QT_TRANSLATE_NOOP("Vantic", "Control Panel"), "ico_Control-Panel.png", PAGE_CONTROL_PANEL},
    {QT_TRANSLATE_NOOP("Vantic", "Main\nView"), "Main-View.png",
     QT_TRANSLATE_NOOP("Vantic", "Main View"), "ico_Main-View.png", PAGE_MAIN_VIEW},
    {QT_TRANSLATE_NOOP("Vantic", "Main\nView"), "Main-View.png",
     QT_TRANSLATE_NOOP("Vantic", "Main View(2)"), "ico_Main-View.png", PAGE_MAIN_VIEW_2},
    {QT_TRANSLATE_NOOP("Vantic", "Main\nView"), "Main-View.png",
     QT_TRANSLATE_NOOP("Vantic", "Main View(3)"), "ico_Main-View.png", PAGE_MAIN_VIEW_3},
    {QT_TRANSLATE_NOOP("Vantic", "Main\nView"), "Main-View.png",
     QT_TRANSLATE_NOOP("Vantic", "Main View(4)"), "ico_Main-View.png", PAGE_MAIN_VIEW_4},
    {QT_TRANSLATE_NOOP("Vantic", "Emap\nView"), "Map-View.png",
     QT_TRANSLATE_NOOP("Vantic", "Emap View"), "ico_Map-View.png", PAGE_EMAP},
    {QT_TRANSLATE_NOOP("Vantic", "Event\nSearch"), "Event-Search.png",
     QT_TRANSLATE_NOOP("Vantic", "Event Search"), "ico_Event-Search.png", PAGE_EVENT_SEARCH},
    {QT_TRANSLATE_NOOP("Vantic", "Playback"), "PlayBack.png",
     QT_TRANSLATE_NOOP("Vantic", "Playback"), "PlayBackTab.png", PAGE_PLAYBACK},
    {QT_TRANSLATE_NOOP("Vantic", "Camera\nImport"), "Stream-Import.png",
     QT_TRANSLATE_NOOP("Vantic", "Camera Import"), "ico_Stream-Import.png", PAGE_CAMERA_IMPORT},
    {QT_TRANSLATE_NOOP("Vantic", "Local\nLog Search"), "Local-log-search.png",
     QT_TRANSLATE_NOOP("Vantic", "Local Log Search"), "ico_Local-log-search.png",
     PAGE_LOCAL_LOG},
    {QT_TRANSLATE_NOOP("Vantic", "User\nManagement"), "User-Management.png",
     QT_TRANSLATE_NOOP("Vantic", "User Management"), "ico_User-Management.png",
     PAGE_USER_MANAGEMENT},
    {QT_TRANSLATE_NOOP("Vantic", "Device\nManagement"), "DVR-Management.png",
     QT_TRANSLATE_NOOP("Vantic", "Device Management"), "ico_DVR-Management.png",
     PAGE_DEVICE_MANAGEMENT},
    {QT_TRANSLATE_NOOP("Vantic", "Camera\nConfiguration"), "Stream-Config.png",
     QT_TRANSLATE_NOOP("Vantic", "Camera Configuration"), "ico_Stream-Config.png",
     PAGE_CAMERA_CONFIG},
    {QT_TRANSLATE_NOOP("Vantic", "System\nOption"), "System-Option.png",
     QT_TRANSLATE_NOOP("Vantic", "System Option"), "ico_System-Option.png", PAGE_SYSTEM_OPTION},
    {QT_TRANSLATE_NOOP("Vantic", "Alarm\nEvent"), "AlarmEvent.png",
     QT_TRANSLATE_NOOP("Vantic", "Alarm Event"), "ico_AlarmEvent.png", PAGE_ALARM_EVENT},
    // The server pages: reachable from the control panel and the Tools menu.
    {QT_TRANSLATE_NOOP("Vantic", "NVR\nManagement"), "NVR-Management.png",
     QT_TRANSLATE_NOOP("Vantic", "NVR Management"), "ico_NVR-Management.png",
     PAGE_NVR_MANAGEMENT},
    {QT_TRANSLATE_NOOP("Vantic", "Stream Media\nServer"), "SMS-Management.png",
     QT_TRANSLATE_NOOP("Vantic", "Stream Media Server"), "ico_SMS-Management.png",
     PAGE_SMS_MANAGEMENT},
    // After the rows the start-up creates: the TV wall opens when asked for.
    {QT_TRANSLATE_NOOP("Vantic", "TV\nWall"), "TV-Wall.png",
     QT_TRANSLATE_NOOP("Vantic", "TV Wall"), "ico_TV-Wall.png", PAGE_TVWALL},
    {"", "", "", "", -1},
};

constexpr int kInitStepCount = 15;

const int kMainViewTypes[] = {PAGE_MAIN_VIEW, PAGE_MAIN_VIEW_2, PAGE_MAIN_VIEW_3,
                              PAGE_MAIN_VIEW_4};

bool IsMainViewType(int pageType)
{
    return std::find(std::begin(kMainViewTypes), std::end(kMainViewTypes), pageType)
           != std::end(kMainViewTypes);
}

} // namespace

bool CPageMgr::MayOpenMainView(int pageType, QWidget* pParent) const
{
    const tagMainViewGate& gate = m_mainViewGate;
    bool cycling = false;
    if (!gate.canOpen || gate.canOpen(pageType, cycling) || !cycling)
        return true;
    if (ShowQuestionBox(QCoreApplication::translate("CPageMgr", "Information"),
                        QCoreApplication::translate(
                            "CPageMgr",
                            "This operation will stop all cycle preview, do you want continue?"),
                        pParent)
        != QDialog::Accepted)
        return false;
    if (gate.stopAllCycling)
        gate.stopAllCycling();
    return true;
}

CPageMgr* CUiContext::Pages()
{
    return Get<CPageMgr>();
}

CPageMgr* CPageMgr::GetInstance()
{
    return CUiContext::Current().Pages();
}

const tagPageItem* CPageMgr::GetPageItems()
{
    return kPageItems;
}

const tagPageItem* CPageMgr::FindPageItem(int pageType)
{
    for (const tagPageItem* pItem = kPageItems; pItem->pageType != -1; ++pItem) {
        if (pItem->pageType == pageType)
            return pItem;
    }
    return nullptr;
}

QString CPageMgr::GetPageTitle(int pageType)
{
    const tagPageItem* pItem = FindPageItem(pageType);
    return pItem != nullptr ? QCoreApplication::translate("Vantic", pItem->tabTitle) : QString();
}

QString CPageMgr::GetTabIconPath(int pageType)
{
    const tagPageItem* pItem = FindPageItem(pageType);
    return pItem != nullptr ? QString(":images/Tab/") + pItem->tabIcon : QString();
}

bool CPageMgr::IsPageAvailable(int pageType) const
{
    // The other pages come with their subsystems; until then the factory has none.
    return pageType == PAGE_CONTROL_PANEL || m_factories.contains(pageType)
           || (pageType == PAGE_SYSTEM_OPTION && m_context.Get<CShellDialogs>()->runSystemOption);
}

void CPageMgr::RegisterPageFactory(int pageType, const PageFactory& factory)
{
    m_factories.insert(pageType, factory);
}

CBaseFrame* CPageMgr::FindPage(int pageType) const
{
    for (const QPointer<CBaseFrame>& pPage : m_pages) {
        if (!pPage.isNull() && pPage->GetPageType() == pageType)
            return pPage.data();
    }
    return nullptr;
}

void CPageMgr::RegisterPage(CBaseFrame* pPage)
{
    if (pPage == nullptr)
        return;
    for (const QPointer<CBaseFrame>& pKnown : m_pages) {
        if (pKnown.data() == pPage)
            return;
    }
    m_pages.append(pPage);
}

void CPageMgr::UnregisterPage(CBaseFrame* pPage)
{
    m_pages.removeIf([pPage](const QPointer<CBaseFrame>& pKnown) {
        return pKnown.isNull() || pKnown.data() == pPage;
    });
}

QList<CBaseFrame*> CPageMgr::GetPages() const
{
    QList<CBaseFrame*> pages;
    for (const QPointer<CBaseFrame>& pPage : m_pages) {
        if (!pPage.isNull())
            pages.append(pPage.data());
    }
    return pages;
}

CBaseFrame* CPageMgr::CreatePluginPage(int pageType)
{
    CScreenhubPlugin* pPlugin = m_context.Module<CScreenhubPlugin>();
    QWidget* pWidget = nullptr;
    int right = 0;
    switch (pageType) {
    case PAGE_TVWALL:
        pWidget = pPlugin->CreateTVWallPage();
        right = PERMISSION_OPERATE_TVWALL;
        break;
    case PAGE_DECODER_MANAGEMENT:
        pWidget = pPlugin->CreateDecoderPage();
        right = PERMISSION_DECODER_MANAGEMENT;
        break;
    default:
        pWidget = pPlugin->CreateScreenPage();
        right = PERMISSION_TVWALL_CONFIG;
        break;
    }
    if (pWidget == nullptr)
        return nullptr;
    auto* pPage = qobject_cast<CBaseFrame*>(pWidget);
    if (pPage == nullptr) {
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "[kd][CPageMgr]plug-in page %d is no page",
                 pageType);
        delete pWidget;
        return nullptr;
    }
    RegisterPage(pPage);
    const bool granted = m_context.Module<CUserMgr>()->HasPermission(right, -1);
    switch (pageType) {
    case PAGE_TVWALL:
        pPlugin->SetTVWallRight(granted);
        pPlugin->SupportScreenCtrl(false);
        break;
    case PAGE_DECODER_MANAGEMENT:
        pPlugin->SetDecoderManageright(granted);
        pPlugin->SupportScreenCtrl(false);
        break;
    default:
        pPlugin->SetScreenManageRight(granted);
        break;
    }
    pPage->UpdateRight();
    return pPage;
}

CBaseFrame* CPageMgr::CreatePage(int pageType)
{
    if (CBaseFrame* pPage = FindPage(pageType))
        return pPage;
    switch (pageType) {
    case PAGE_CONTROL_PANEL:
        return new CControlPanelFrame(m_context, nullptr);
    case PAGE_TVWALL:
        // The client's own TV-wall page, when the build has one.
        if (const PageFactory factory = m_factories.value(pageType))
            return factory();
        return CreatePluginPage(pageType);
    case PAGE_DECODER_MANAGEMENT:
    case PAGE_SCREEN_MANAGEMENT:
        return CreatePluginPage(pageType);
    default:
        // The system option is a dialog; the other pages come from their subsystems.
        if (const PageFactory factory = m_factories.value(pageType))
            return factory();
        return nullptr;
    }
}

void CPageMgr::ShowPage(int pageType)
{
    CreatePage(pageType);
    CDragFrameMgr* pFrames = m_context.Get<CDragFrameMgr>();
    int windowId = pFrames->FindFrameWindow(pageType);
    if (windowId < 0)
        windowId = 0;
    pFrames->SetCurrentType(windowId, pageType);
    if (auto* pFrame = qobject_cast<CBaseDragFrame*>(pFrames->GetFrame(windowId)))
        pFrame->ShowPageInFrame(pageType);
}

CBaseFrame* CPageMgr::RequestPage(int pageType, QWidget* pParent)
{
    if (pageType == PAGE_MAIN_VIEW) {
        pageType = GetRealMainViewType();
        qDebug() << "==wfe== CControlPanelFrame::ItemClicked MAINVIEW GetRealMainViewType = "
                 << pageType;
    }
    // Every main view is asked, not only the free one picked for type 2: a closed page
    // of any of the four would take windows away from a cycling page.
    if (IsMainViewType(pageType) && !MayOpenMainView(pageType, pParent))
        return nullptr;
    ShowPage(pageType);
    return FindPage(pageType);
}

void CPageMgr::SetMainViewGate(const tagMainViewGate& gate)
{
    m_mainViewGate = gate;
}

void CPageMgr::OpenSystem(int entry)
{
    if (auto* pFrame = qobject_cast<CBaseDragFrame*>(m_context.Get<CDragFrameMgr>()->GetFrame(0)))
        pFrame->OnOpenSystem(entry);
}

int CPageMgr::GetRealMainViewType() const
{
    const CDragFrameMgr* pFrames = m_context.Get<CDragFrameMgr>();
    for (int pageType : kMainViewTypes) {
        if (pFrames->FindFrameWindow(pageType) == 0)
            return pageType;
    }
    for (int pageType : kMainViewTypes) {
        if (pFrames->FindFrameWindow(pageType) < 0)
            return pageType;
    }
    return PAGE_MAIN_VIEW;
}

int CPageMgr::GetInitStepCount()
{
    return kInitStepCount;
}

void CPageMgr::CreateInitStepPage(int step)
{
    if (step < 0 || step >= kInitStepCount)
        return;
    CreatePage(kPageItems[step].pageType);
}

void CPageMgr::DeleteAllPages()
{
    const QList<QPointer<CBaseFrame>> pages = m_pages;
    for (const QPointer<CBaseFrame>& pPage : pages)
        delete pPage.data();
    m_pages.clear();
}
