#pragma once

#include "ui/Public/Context/UiContext.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class CBaseFrame;
class CMainWindow;
class QDate;
class QWidget;

// One listed page: its titles and icons in the control panel and on its tab.
struct tagPageItem
{
    const char* panelTitle;
    const char* panelIcon;
    const char* tabTitle;
    const char* tabIcon;
    int pageType;
};

// Page types of the main window.
enum PageType
{
    PAGE_CONTROL_PANEL = 1,
    PAGE_MAIN_VIEW = 2,
    PAGE_EMAP = 3,
    PAGE_EVENT_SEARCH = 4,
    PAGE_PLAYBACK = 5,
    PAGE_TVWALL = 6,
    PAGE_CAMERA_IMPORT = 7,
    PAGE_LOCAL_LOG = 8,
    PAGE_USER_MANAGEMENT = 9,
    PAGE_DEVICE_MANAGEMENT = 10,
    PAGE_NVR_MANAGEMENT = 11,
    PAGE_SMS_MANAGEMENT = 12,
    PAGE_DECODER_MANAGEMENT = 13,
    PAGE_CAMERA_CONFIG = 14,
    PAGE_SYSTEM_OPTION = 15,
    PAGE_ALARM_EVENT = 16,
    PAGE_SCREEN_MANAGEMENT = 17,
    PAGE_MAIN_VIEW_2 = 18,
    PAGE_MAIN_VIEW_3 = 19,
    PAGE_MAIN_VIEW_4 = 20,
};

// Every page of the client: the factory by page type, showing a page in the
// page window that holds it, page-window numbers and the main window. GUI thread only.
class CPageMgr : private Vantic::CNoncopyable
{
public:
    // The current UI context's page manager (CUiContext::Pages()).
    static CPageMgr* GetInstance();

    CBaseFrame* CreatePage(int pageType);
    CBaseFrame* FindPage(int pageType) const;
    void RegisterPage(CBaseFrame* pPage);
    void UnregisterPage(CBaseFrame* pPage);
    void ShowPage(int pageType);
    // Opening a page on the operator's request: main view 2 becomes the free
    // main view, and stopping the cycle preview is asked for first. The page shown, or
    // nullptr when none was.
    CBaseFrame* RequestPage(int pageType, QWidget* pParent);
    void OpenSystem(int entry);
    int GetRealMainViewType() const;
    int NextWindowId() { return m_nextWindowId++; }
    // Numbers start again at 0; only for a process that builds several main windows (tests).
    void ResetWindowIds() { m_nextWindowId = 0; }
    void SetMainWindow(CMainWindow* pWindow) { m_pMainWindow = pWindow; }
    CMainWindow* GetMainWindow() const { return m_pMainWindow; }
    // Whether the factory can make a page of that type in this build.
    bool IsPageAvailable(int pageType) const;
    // Pages of higher subsystems register their creator at start-up.
    using PageFactory = std::function<CBaseFrame*()>;
    void RegisterPageFactory(int pageType, const PageFactory& factory);
    // The live view, above the shell, says whether a main view may open now (cycling
    // set when a cycle preview elsewhere stands in the way) and stops every cycle.
    struct tagMainViewGate
    {
        std::function<bool(int pageType, bool& cycling)> canOpen;
        std::function<void()> stopAllCycling;
    };
    void SetMainViewGate(const tagMainViewGate& gate);
    // What the live view, above the shell, does at the shell's moments; each may be empty.
    struct tagLiveViewHooks
    {
        std::function<void()> memoryShortage;          // a page window ran short of memory
        std::function<void(const QDate&)> currentDate; // a new day began
        std::function<void()> resumePreview;           // the main window reopened its pages
        std::function<void()> savePreview;             // before the pages are released
        std::function<void(int pageType)> showMainView; // a page window shows a main view
    };
    void SetLiveViewHooks(const tagLiveViewHooks& hooks) { m_liveViewHooks = hooks; }
    const tagLiveViewHooks& GetLiveViewHooks() const { return m_liveViewHooks; }

    static QString GetPageTitle(int pageType);
    static QString GetTabIconPath(int pageType);
    // Ends with a row of page type -1.
    static const tagPageItem* GetPageItems();
    static const tagPageItem* FindPageItem(int pageType);

    static int GetInitStepCount();
    void CreateInitStepPage(int step);

    // The live pages, in registration order.
    QList<CBaseFrame*> GetPages() const;
    // Deletes every page that still exists; the application calls it before it goes.
    void DeleteAllPages();

    // How a UI context builds its page manager; the context outlives it.
    static CPageMgr* Create(CUiContext& context) { return new CPageMgr(context); }

private:
    friend class CUiContext;
    explicit CPageMgr(CUiContext& context)
        : m_context(context)
    {
    }
    ~CPageMgr() = default;

    CBaseFrame* CreatePluginPage(int pageType);
    // Opening a main view would take play windows from a cycling page: the operator decides.
    bool MayOpenMainView(int pageType, QWidget* pParent) const;

    CUiContext& m_context; // not owned; owns this
    QHash<int, PageFactory> m_factories;
    tagMainViewGate m_mainViewGate;
    tagLiveViewHooks m_liveViewHooks;
    QList<QPointer<CBaseFrame>> m_pages;
    int m_nextWindowId = 0;
    CMainWindow* m_pMainWindow = nullptr;
};
