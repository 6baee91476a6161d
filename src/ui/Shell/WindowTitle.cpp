#include "ui/Shell/WindowTitle.h"

#include "module/InfoMgr/VoiceTalk/VoiceBroadcast.h"
#include "module/InfoMgr/VoiceTalk/VoiceIntercom.h"
#include "module/Public/ObjectSingleton.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Repolish.h"
#include "ui/Shell/MainWindow.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Shell/ShellDialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QUrl>

using namespace Vantic;

namespace {

enum MenuId
{
    MENU_OPEN_SNAPSHOT = 1,
    MENU_OPEN_VIDEO = 2,
    MENU_OPEN_LOG = 3,
    MENU_EXIT = 4,
    MENU_LOCK = 257,
    MENU_SWITCH_USER = 259,
    MENU_SYSTEM_OPTION = 261,
    MENU_IMPORT_CONFIG = 262,
    MENU_EXPORT_CONFIG = 263,
    MENU_SIZE_1024 = 513,
    MENU_SIZE_1280 = 514,
    MENU_SIZE_FULL = 515,
    MENU_CONTROL_PANEL = 516,
    MENU_MAIN_VIEW = 517,
    MENU_EVENT_SEARCH = 518,
    MENU_PLAYBACK = 519,
    MENU_TVWALL = 521,
    MENU_EMAP = 520,
    MENU_USER_MANAGEMENT = 769,
    MENU_DEVICE_MANAGEMENT = 770,
    MENU_CAMERA_CONFIG = 774,
    MENU_BROADCAST = 777,
    MENU_CAMERA_IMPORT = 778,
    MENU_DEVICE_SETALARM = 779,
    MENU_NVR_MANAGEMENT = 780,
    MENU_SMS_MANAGEMENT = 781,
    MENU_OPEN_GUIDE = 1025,
    MENU_ABOUT = 1027,
    MENU_USER_MANUAL = 1028,
};

struct PageMenuEntry
{
    int id;
    int pageType;
};

const PageMenuEntry kPageEntries[] = {
    {MENU_CONTROL_PANEL, PAGE_CONTROL_PANEL}, {MENU_MAIN_VIEW, PAGE_MAIN_VIEW},
    {MENU_EMAP, PAGE_EMAP},                   {MENU_EVENT_SEARCH, PAGE_EVENT_SEARCH},
    {MENU_PLAYBACK, PAGE_PLAYBACK},           {MENU_CAMERA_IMPORT, PAGE_CAMERA_IMPORT},
    {MENU_CAMERA_CONFIG, PAGE_CAMERA_CONFIG}, {MENU_USER_MANAGEMENT, PAGE_USER_MANAGEMENT},
    {MENU_DEVICE_MANAGEMENT, PAGE_DEVICE_MANAGEMENT},
    {MENU_NVR_MANAGEMENT, PAGE_NVR_MANAGEMENT},
    {MENU_SMS_MANAGEMENT, PAGE_SMS_MANAGEMENT},
    {MENU_TVWALL, PAGE_TVWALL},
};

// The first existing picture of that name in the client's image folders.
QIcon LoadResourceIcon(const QString& name)
{
    static const char* const kFolders[] = {":/images/",          ":/images/public/",
                                           ":/images/ControlPanel/", ":/images/MenuBar/",
                                           ":/images/AlarmEvent/", ":/images/Tab/"};
    for (const char* pFolder : kFolders) {
        const QString path = QString(pFolder) + name;
        if (QFile::exists(path))
            return QIcon(path);
    }
    return QIcon();
}

int PageOfMenu(int id)
{
    for (const PageMenuEntry& entry : kPageEntries) {
        if (entry.id == id)
            return entry.pageType;
    }
    return -1;
}

} // namespace

CWindowTitle::CWindowTitle(CUiContext& context, QWidget* pControlled, bool hasMenuBar)
    : CTitleWidget(pControlled)
    , m_context(context)
    , m_pControlled(pControlled)
    , m_bHasMenuBar(hasMenuBar)
{
    InitUI();
    UpdateSizeButton();
}

bool CWindowTitle::IsScreenLargeEnough(const QSize& screenSize)
{
    return screenSize.width() >= 1024 && screenSize.height() >= 768;
}

QSize CWindowTitle::ControlledScreenSize() const
{
    if (m_screenSizeOverride.isValid())
        return m_screenSizeOverride;
    const QScreen* pScreen = m_pControlled != nullptr ? m_pControlled->screen() : screen();
    return pScreen != nullptr ? pScreen->geometry().size() : QSize();
}

void CWindowTitle::InitUI()
{
    setFixedHeight(30);
    SetBackgroundPixmap(QPixmap(":/images/title/title_bg.png"));
    SetLeftPixmap(QPixmap(":/images/title/Eye.png"));
    SetTitle(tr("Vantic"));

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(38, 1, 4, 1);
    pLayout->setSpacing(1);
    CreateSizeActions();
    if (m_bHasMenuBar) {
        m_pMenuBar = new QMenuBar(this);
        QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        policy.setHeightForWidth(m_pMenuBar->sizePolicy().hasHeightForWidth());
        m_pMenuBar->setSizePolicy(policy);
        pLayout->addWidget(m_pMenuBar);
        connect(m_pMenuBar, &QMenuBar::triggered, this, &CWindowTitle::SelectMenu);
        CreateMenuBar();
    }
    pLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pLockBtn = new CPushButton(this);
    m_pLockBtn->setObjectName("m_pLockBtn");
    m_pLockBtn->setFixedSize(20, 20);
    m_pMinimizeBtn = new CPushButton(this);
    m_pMinimizeBtn->setObjectName("m_pMinimizeBtn");
    m_pMinimizeBtn->setFixedSize(20, 20);
    m_pSizeBtn = new CPushButton(this);
    m_pSizeBtn->setFixedSize(18, 20);
    auto* pCloseBtn = new CPushButton(this);
    pCloseBtn->setObjectName("m_pCloseBtn");
    pCloseBtn->setFixedSize(20, 20);
    for (CPushButton* pButton : {m_pMinimizeBtn, m_pSizeBtn, pCloseBtn})
        pButton->setFocusPolicy(Qt::ClickFocus);
    for (CPushButton* pButton : {m_pLockBtn, m_pMinimizeBtn, m_pSizeBtn, pCloseBtn})
        pLayout->addWidget(pButton);

    if (m_bHasMenuBar)
        connect(m_pSizeBtn, &QPushButton::clicked, this, &CWindowTitle::ChaneMaxSizeOrRestore);
    else
        CreateSizeMenu();
    connect(pCloseBtn, &QPushButton::clicked, this, &CWindowTitle::OnCloseWindow);
    connect(m_pMinimizeBtn, &QPushButton::clicked, this, &CWindowTitle::showSmall);
    connect(m_pLockBtn, &QPushButton::clicked, this, &CWindowTitle::OnLockUser);
    SetLockLook(false);
}

void CWindowTitle::CreateSizeActions()
{
    auto* pGroup = new QActionGroup(this);
    pGroup->setExclusive(true);
    m_p1024Action = new QAction(tr("1024*768"), this);
    m_p1280Action = new QAction(tr("1280*1024"), this);
    m_pFullAction = new QAction(tr("Full Screen"), this);
    m_p1024Action->setData(int(MENU_SIZE_1024));
    m_p1280Action->setData(int(MENU_SIZE_1280));
    m_pFullAction->setData(int(MENU_SIZE_FULL));
    for (QAction* pAction : {m_p1024Action, m_p1280Action, m_pFullAction}) {
        pAction->setCheckable(true);
        pGroup->addAction(pAction);
    }
    connect(m_p1024Action, &QAction::triggered, this, &CWindowTitle::ChangSizeTo1024);
    connect(m_p1280Action, &QAction::triggered, this, &CWindowTitle::ChangSizeTo1280);
    connect(m_pFullAction, &QAction::triggered, this, &CWindowTitle::ChangSizeToFull);
}

void CWindowTitle::CreateSizeMenu()
{
    m_pSizeMenu = new QMenu(this);
    m_pSizeMenu->addAction(m_p1024Action);
    m_pSizeMenu->addAction(m_p1280Action);
    m_pSizeMenu->addAction(m_pFullAction);
    m_pSizeBtn->setMenu(m_pSizeMenu);
}

void CWindowTitle::CreateMenuBar()
{
    struct Entry
    {
        const char* text;
        const char* icon;
        int id;
        bool enabled;
    };
    const auto addEntries = [this](QMenu* pMenu, std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            if (entry.text == nullptr) {
                pMenu->addSeparator();
                continue;
            }
            QAction* pAction = pMenu->addAction(LoadResourceIcon(entry.icon), tr(entry.text));
            pAction->setData(entry.id);
            // Windows of subsystems not in this build yet stay disabled.
            pAction->setEnabled(entry.enabled);
        }
    };
    const auto pageOpens = [this](int pageType) {
        return m_context.Pages()->IsPageAvailable(pageType);
    };
    const bool loginDialog = bool(m_context.Get<CShellDialogs>()->runLoginDialog);

    QMenu* pFile = m_pMenuBar->addMenu(tr("&File"));
    addEntries(pFile,
               {{QT_TR_NOOP("Open Snapshot File"), "SnapShot.png", MENU_OPEN_SNAPSHOT,
                 static_cast<bool>(m_context.Get<CShellDialogs>()->showSnapshotFile)},
                {QT_TR_NOOP("Open Video File"), "Video.png", MENU_OPEN_VIDEO,
                 static_cast<bool>(m_context.Get<CShellDialogs>()->showVideoFile)},
                {QT_TR_NOOP("Open Log File"), "Log.png", MENU_OPEN_LOG,
                 static_cast<bool>(m_context.Get<CShellDialogs>()->showLogFile)},
                {nullptr, nullptr, 0, false},
                {QT_TR_NOOP("Exit"), "Exit.png", MENU_EXIT, true}});
    QMenu* pSystem = m_pMenuBar->addMenu(tr("&System"));
    addEntries(pSystem,
               {{QT_TR_NOOP("Lock"), "LockUser.png", MENU_LOCK, loginDialog},
                {QT_TR_NOOP("Switch User"), "SwitchUser.png", MENU_SWITCH_USER, loginDialog},
                {nullptr, nullptr, 0, false},
                {QT_TR_NOOP("System Option"), "ico_System-Option.png", MENU_SYSTEM_OPTION,
                 static_cast<bool>(m_context.Get<CShellDialogs>()->runSystemOption)},
                {nullptr, nullptr, 0, false},
                {QT_TR_NOOP("Import Client Config File"), "ImportSql.png", MENU_IMPORT_CONFIG,
                 true},
                {QT_TR_NOOP("Export Client Config File"), "ExportSql.png", MENU_EXPORT_CONFIG,
                 true}});
    QMenu* pView = m_pMenuBar->addMenu(tr("&View"));
    pView->addAction(m_p1024Action);
    pView->addAction(m_p1280Action);
    pView->addAction(m_pFullAction);
    pView->addSeparator();
    addEntries(pView, {{QT_TR_NOOP("Control Panel"), "ico_Control-Panel.png", MENU_CONTROL_PANEL,
                        pageOpens(PAGE_CONTROL_PANEL)},
                       {QT_TR_NOOP("Main View"), "ico_Main-View.png", MENU_MAIN_VIEW,
                        pageOpens(PAGE_MAIN_VIEW)},
                       {QT_TR_NOOP("Emap View"), "ico_Map-View.png", MENU_EMAP,
                        pageOpens(PAGE_EMAP)},
                       {QT_TR_NOOP("Event Search"), "ico_Event-Search.png", MENU_EVENT_SEARCH,
                        pageOpens(PAGE_EVENT_SEARCH)},
                       {QT_TR_NOOP("Playback"), "PlayBackTab.png", MENU_PLAYBACK,
                        pageOpens(PAGE_PLAYBACK)},
                       {QT_TR_NOOP("TV Wall"), "ico_TV-Wall.png", MENU_TVWALL,
                        pageOpens(PAGE_TVWALL)}});
    QMenu* pTools = m_pMenuBar->addMenu(tr("&Tools"));
    addEntries(pTools, {{QT_TR_NOOP("Camera Import"), "ico_Stream-Import.png", MENU_CAMERA_IMPORT,
                         pageOpens(PAGE_CAMERA_IMPORT)},
                        {QT_TR_NOOP("Camera Config"), "ico_Stream-Config.png", MENU_CAMERA_CONFIG,
                         pageOpens(PAGE_CAMERA_CONFIG)},
                        {nullptr, nullptr, 0, false},
                        {QT_TR_NOOP("User Management"), "ico_User-Management.png",
                         MENU_USER_MANAGEMENT, pageOpens(PAGE_USER_MANAGEMENT)},
                        {QT_TR_NOOP("DVR Management"), "ico_DVR-Management.png",
                         MENU_DEVICE_MANAGEMENT, pageOpens(PAGE_DEVICE_MANAGEMENT)},
                        {QT_TR_NOOP("NVR Management"), "ico_NVR-Management.png",
                         MENU_NVR_MANAGEMENT, pageOpens(PAGE_NVR_MANAGEMENT)},
                        {QT_TR_NOOP("Stream Media Server Management"), "ico_SMS-Management.png",
                         MENU_SMS_MANAGEMENT, pageOpens(PAGE_SMS_MANAGEMENT)},
                        {nullptr, nullptr, 0, false},
                        {QT_TR_NOOP("Broadcast"), "BroadCast.png", MENU_BROADCAST,
                         static_cast<bool>(m_context.Get<CShellDialogs>()->showBroadcast)},
                        {QT_TR_NOOP("Device Setalarm"), "Alarm.png", MENU_DEVICE_SETALARM,
                         static_cast<bool>(m_context.Get<CShellDialogs>()->runDeviceSetalarm)}});
    QMenu* pHelp = m_pMenuBar->addMenu(tr("&Help"));
    addEntries(pHelp, {{QT_TR_NOOP("Open Guide"), "Guide.png", MENU_OPEN_GUIDE,
                        static_cast<bool>(m_context.Get<CShellDialogs>()->runGuide)},
                       {QT_TR_NOOP("User Manual"), "Help.png", MENU_USER_MANUAL, true},
                       {QT_TR_NOOP("About"), "About.png", MENU_ABOUT, true}});
    if (QAction* pManual = FindMenuAction(MENU_USER_MANUAL)) {
        pManual->setShortcut(QKeySequence(Qt::Key_F1));
        pManual->setShortcutContext(Qt::ApplicationShortcut);
    }
}

QAction* CWindowTitle::FindMenuAction(int id) const
{
    if (m_pMenuBar == nullptr)
        return nullptr;
    const QList<QAction*> actions = m_pMenuBar->findChildren<QAction*>();
    for (QAction* pAction : actions) {
        if (!pAction->isSeparator() && pAction->menu() == nullptr && pAction->data().toInt() == id)
            return pAction;
    }
    for (QAction* pAction : {m_p1024Action, m_p1280Action, m_pFullAction}) {
        if (pAction->data().toInt() == id)
            return pAction;
    }
    return nullptr;
}

void CWindowTitle::SelectMenu(QAction* pAction)
{
    if (pAction == nullptr)
        return;
    const int id = pAction->data().toInt();
    const int pageType = PageOfMenu(id);
    if (pageType > 0) {
        OnMenuShowPage(pageType);
        return;
    }
    switch (id) {
    case MENU_OPEN_SNAPSHOT: OnOpenSnapshotFile(); break;
    case MENU_OPEN_VIDEO: OnOpenVideoFile(); break;
    case MENU_OPEN_LOG: OnOpenLogFile(); break;
    case MENU_EXIT: OnCloseWindow(); break;
    case MENU_LOCK: OnLockUser(); break;
    case MENU_SWITCH_USER: OnSwitchUser(); break;
    case MENU_SYSTEM_OPTION: OnOpenSystemOption(0); break;
    case MENU_IMPORT_CONFIG: OnImportConfigFile(); break;
    case MENU_EXPORT_CONFIG: OnExportConfigFile(); break;
    case MENU_BROADCAST: OnBroadCast(); break;
    case MENU_DEVICE_SETALARM: OnMenuDeviceSetalarm(); break;
    case MENU_OPEN_GUIDE: OnOpenGuide(); break;
    case MENU_USER_MANUAL: OnOpenUserManual(); break;
    case MENU_ABOUT: OnAbout(); break;
    default:
        // The size entries run their own slots.
        break;
    }
}

void CWindowTitle::ShowMinimizeBtn(bool show)
{
    m_pMinimizeBtn->setVisible(show);
}

void CWindowTitle::ShowLockBtn(bool show)
{
    m_pLockBtn->setVisible(show);
}

void CWindowTitle::UpdateSizeButton()
{
    if (m_pControlled == nullptr)
        return;
    m_pSizeBtn->setObjectName(m_pControlled->isFullScreen() ? "m_pNormalSizeBtn"
                                                            : "m_pFullSizeBtn");
    m_pSizeBtn->style()->unpolish(m_pSizeBtn);
    m_pSizeBtn->style()->polish(m_pSizeBtn);
    m_pSizeBtn->update();
}

void CWindowTitle::SetLockLook(bool locked)
{
    m_bLockedLook = locked;
    UiToolkit::SetStyleProperty(m_pLockBtn, "locked", locked);
}

void CWindowTitle::ChangeFixedSize(int width, int height, QAction* pAction, int sizeMode)
{
    if (m_pControlled == nullptr)
        return;
    m_pControlled->showNormal();
    style()->polish(this);
    m_pControlled->setFixedSize(width, height);
    pAction->setChecked(true);
    UpdateSizeButton();
    m_nWindowedSizeMode = sizeMode;
}

void CWindowTitle::ChangSizeTo1024()
{
    ChangeFixedSize(1024, 768, m_p1024Action, SIZE_1024);
}

void CWindowTitle::ChangSizeTo1280()
{
    ChangeFixedSize(1280, 1024, m_p1280Action, SIZE_1280);
}

void CWindowTitle::ChangSizeToFull()
{
    if (m_pControlled == nullptr || !IsScreenLargeEnough(ControlledScreenSize()))
        return;
    m_pFullAction->setChecked(true);
    if (!m_pControlled->isFullScreen()) {
        m_windowedPos = m_pControlled->pos();
        m_bHasWindowedPos = true;
    }
    // A fixed size would keep the window from growing to the screen.
    m_pControlled->setMinimumSize(0, 0);
    m_pControlled->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pControlled->showFullScreen();
    UpdateSizeButton();
}

void CWindowTitle::ChaneMaxSizeOrRestore()
{
    if (m_pControlled == nullptr || !IsScreenLargeEnough(ControlledScreenSize()))
        return;
    if (!m_pControlled->isFullScreen()) {
        ChangSizeToFull();
        return;
    }
    if (m_nWindowedSizeMode == SIZE_1280)
        ChangSizeTo1280();
    else
        ChangSizeTo1024();
    // A window manager places a window leaving full screen anew unless it is put somewhere.
    if (m_bHasWindowedPos)
        m_pControlled->move(m_windowedPos);
    m_bHasWindowedPos = false;
}

void CWindowTitle::OnShowSize(int sizeMode)
{
    switch (sizeMode) {
    case SIZE_1024: ChangSizeTo1024(); break;
    case SIZE_1280: ChangSizeTo1280(); break;
    case SIZE_FULL_SCREEN: ChangSizeToFull(); break;
    default: break;
    }
}

void CWindowTitle::showSmall()
{
    if (m_pControlled != nullptr)
        m_pControlled->showMinimized();
}

void CWindowTitle::ShowSizeMenu()
{
    m_pSizeBtn->showMenu();
}

void CWindowTitle::OnCloseWindow()
{
    if (m_pControlled != nullptr)
        m_pControlled->close();
}

void CWindowTitle::OnMenuShowPage(int pageType)
{
    emit ShowPage(pageType);
}

void CWindowTitle::OnLockUser()
{
    const auto& runLoginDialog = m_context.Get<CShellDialogs>()->runLoginDialog;
    if (!runLoginDialog)
        return;
    SetLockLook(true);
    // Locked from here on: the unlock dialog takes input, nothing behind it does.
    emit SetIsLock(true);
    const int result = runLoginDialog(2, this, [this](bool locked) { emit SetIsLock(locked); });
    if (result == QDialog::Accepted) {
        SetLockLook(false);
        emit SetIsLock(false);
        return;
    }
    // However the dialog was left without an unlock, the client stays locked.
    emit SetIsLock(true);
}

void CWindowTitle::OnSwitchUser()
{
    const auto& runLoginDialog = m_context.Get<CShellDialogs>()->runLoginDialog;
    if (!runLoginDialog)
        return;
    if (m_context.Module<CVoiceIntercom>()->IsTalking()
        || m_context.Module<CVoiceBroadcast>()->IsClientAudioStarted()) {
        if (CBusinessInterfaceMgr* pBusiness = m_context.Business()) {
            pBusiness->ShowInformation(QObject::tr("Some device is proceeding voice talk "
                                                   "broadcast or voice talk, please stop first."),
                                       this, false);
        }
        return;
    }
    runLoginDialog(1, this, {});
}

void CWindowTitle::OnOpenSystemOption(int page)
{
    if (m_context.Get<CShellDialogs>()->runSystemOption)
        m_context.Get<CShellDialogs>()->runSystemOption(page, this);
}

void CWindowTitle::OnOpenUserManual()
{
    const QString path = GetAbsolutePath("Vantic User Manual.pdf");
    if (QFile::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
        pBusiness->ShowInformation(QObject::tr("Cannot find the user manual."), this, false);
}

// Viewers, dialogs and pages of subsystems not in this build: their entries are disabled.
void CWindowTitle::OnOpenSnapshotFile()
{
    if (m_context.Get<CShellDialogs>()->showSnapshotFile)
        m_context.Get<CShellDialogs>()->showSnapshotFile(this);
}
void CWindowTitle::OnOpenVideoFile()
{
    if (m_context.Get<CShellDialogs>()->showVideoFile)
        m_context.Get<CShellDialogs>()->showVideoFile(this);
}
void CWindowTitle::OnOpenLogFile()
{
    if (m_context.Get<CShellDialogs>()->showLogFile)
        m_context.Get<CShellDialogs>()->showLogFile(this);
}
void CWindowTitle::OnBroadCast()
{
    if (m_context.Get<CShellDialogs>()->showBroadcast)
        m_context.Get<CShellDialogs>()->showBroadcast(this);
}
void CWindowTitle::OnMenuDeviceSetalarm()
{
    if (m_context.Get<CShellDialogs>()->runDeviceSetalarm)
        m_context.Get<CShellDialogs>()->runDeviceSetalarm(this);
}
void CWindowTitle::OnOpenGuide()
{
    CMainWindow::RunGuide(m_context, this);
}

void CWindowTitle::mousePressEvent(QMouseEvent* event)
{
    if (m_pControlled != nullptr && m_pControlled->isFullScreen())
        return;
    m_nDragging = 1;
    m_pressOffset = parentWidget() != nullptr
                        ? mapTo(parentWidget(), event->position().toPoint())
                        : event->position().toPoint();
}

void CWindowTitle::mouseReleaseEvent(QMouseEvent*)
{
    m_nDragging = 0;
}

void CWindowTitle::mouseDoubleClickEvent(QMouseEvent*)
{
    ChaneMaxSizeOrRestore();
}

void CWindowTitle::mouseMoveEvent(QMouseEvent* event)
{
    if (m_nDragging == 1 && m_pControlled != nullptr)
        m_pControlled->move(event->globalPosition().toPoint() - m_pressOffset);
}
