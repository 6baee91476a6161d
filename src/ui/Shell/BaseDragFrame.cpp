#include "ui/Shell/BaseDragFrame.h"

#include "module/Log/Log.h"
#include "ui/ClientConfig/CustomEvent.h"
#include "ui/Public/UiCommon.h"
#include "ui/Shell/BaseFrame.h"
#include "ui/Shell/DragFrameMgr.h"
#include "ui/Shell/MainWindow.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Shell/StatusWidget.h"
#include "ui/Shell/TabScene.h"
#include "ui/Shell/TabView.h"
#include "ui/Shell/WindowTitle.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QIcon>
#include <QStackedWidget>

using namespace qVantic;

namespace {

constexpr int kSize1024 = 513;

} // namespace

CBaseDragFrame::CBaseDragFrame(CUiContext& context, QWidget* parent)
    : QFrame(parent)
    , m_context(context)
{
    resize(1024, 768);
    setAttribute(Qt::WA_DeleteOnClose);
    m_nWindowId = m_context.Pages()->NextWindowId();

    auto* pLayout = new QGridLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);

    if (m_nWindowId == 0) {
        m_context.Get<CDragFrameMgr>()->RegisterFrame(0, this, parent);
        m_pTitle = new CWindowTitle(m_context, parent, true);
        connect(m_pTitle, &CWindowTitle::ShowPage, this, &CBaseDragFrame::OnShowPage);
        connect(this, &CBaseDragFrame::SignalCloseWindow, m_pTitle, &CWindowTitle::OnCloseWindow);
        connect(this, &CBaseDragFrame::SignalOpenSystem, m_pTitle,
                &CWindowTitle::OnOpenSystemOption);
    } else {
        // A page window of its own is framed; the main window's pages are not.
        setProperty("detached", true);
        m_context.Get<CDragFrameMgr>()->RegisterFrame(m_nWindowId, this, this);
        m_pTitle = new CWindowTitle(m_context, this, false);
        m_pTitle->ShowMinimizeBtn(false);
        // Only the main window's lock reaches the application's input filter.
        m_pTitle->ShowLockBtn(false);
    }
    connect(this, &CBaseDragFrame::SignalShowSize, m_pTitle, &CWindowTitle::OnShowSize);
    pLayout->addWidget(m_pTitle, 0, 0);

    auto* pTopFrame = new QFrame(this);
    pTopFrame->setFixedHeight(42);
    pTopFrame->setObjectName("pTopFrame");
    pLayout->addWidget(pTopFrame, 1, 0);

    m_pStack = new QStackedWidget(this);
    pLayout->addWidget(m_pStack, 2, 0);

    m_pTabScene = new CTabScene(this);
    m_pTabView = new CTabView(m_pTabScene, pTopFrame);
    auto* pTopLayout = new QGridLayout(pTopFrame);
    pTopLayout->setContentsMargins(0, 0, 0, 0);
    pTopLayout->setSpacing(0);
    pTopLayout->addWidget(m_pTabView, 0, 0);

    if (m_nWindowId == 0) {
        m_pStatus = new StatusWidget(m_context, pTopFrame);
        m_pStatus->setFixedSize(186, 36);
        pTopLayout->addWidget(m_pStatus, 0, 1);
        m_pStatus->SetMainWindow(parent);
        connect(m_pStatus, &StatusWidget::SignalCurrentDateChange, this,
                &CBaseDragFrame::OnCurrentDateChange);
        connect(m_pStatus, &StatusWidget::SignalMemNotEnough, this,
                &CBaseDragFrame::OnMemNotEnough);
    }

    connect(m_pTabScene, &CTabScene::SignalTabAboutToClose, this, &CBaseDragFrame::OnTabClosed);
    connect(m_pTabScene, &CTabScene::SignalCurrentChanged, this, &CBaseDragFrame::OnTabChanged);
    connect(m_pTabScene, &CTabScene::SignalTabMoved, this, &CBaseDragFrame::OnTabMoved);
    connect(m_pTabScene, &CTabScene::SignalTabDragAdded, this,
            &CBaseDragFrame::OnDragEnterTabBar);
    connect(m_pTabScene, &CTabScene::SignalDragLeaveTabBar, this,
            &CBaseDragFrame::OnDragLeaveTabBar);
    connect(m_pTabScene, &CTabScene::SignalDragOutTabBar, this, &CBaseDragFrame::OnDragOutTabBar);
}

CBaseDragFrame::~CBaseDragFrame()
{
    m_context.Get<CDragFrameMgr>()->UnregisterFrame(m_nWindowId);
}

void CBaseDragFrame::SendOpenPage(CBaseDragFrame* pFrame, int pageType)
{
    CCustomEvent event(EVENT_TYPE_OPEN_PAGE);
    event.SetData(pageType, EVENT_KEY_PAGE_TYPE);
    QCoreApplication::sendEvent(pFrame, &event);
}

void CBaseDragFrame::PostCurrentPage(CBaseDragFrame* pFrame, int pageType)
{
    auto* pEvent = new CCustomEvent(EVENT_TYPE_CURRENT_PAGE);
    pEvent->SetData(pageType, EVENT_KEY_PAGE_TYPE);
    QCoreApplication::postEvent(pFrame, pEvent);
}

int CBaseDragFrame::FindTab(int pageType, int limit) const
{
    for (int i = 0; i < limit; ++i) {
        if (m_pTabScene->TabData(i).toInt() == pageType)
            return i;
    }
    return -1;
}

void CBaseDragFrame::ShowPageInFrame(int pageType)
{
    if (pageType == PAGE_SYSTEM_OPTION) {
        emit SignalOpenSystem(0);
        return;
    }
    // Every show of a main view, also of one open already, goes to the live view.
    const CPageMgr::tagLiveViewHooks& liveView = m_context.Pages()->GetLiveViewHooks();
    if (liveView.showMainView
        && (pageType == PAGE_MAIN_VIEW || pageType == PAGE_MAIN_VIEW_2
            || pageType == PAGE_MAIN_VIEW_3 || pageType == PAGE_MAIN_VIEW_4))
        liveView.showMainView(pageType);
    CBaseFrame* pPage = m_context.Pages()->CreatePage(pageType);
    if (pPage == nullptr)
        return;
    if (!pPage->IsPageOpen()) {
        pPage->SetPageOpen(true);
        const int index =
            m_pTabScene->GetCount() > 0 && m_pTabScene->TabData(0).toInt() == PAGE_CONTROL_PANEL
                ? 1
                : 0;
        pPage->OnPageShow();
        AddPageTab(index, pageType);
        return;
    }
    const int index = FindTab(pageType, m_pTabScene->GetCount());
    if (index >= 0)
        m_pTabScene->SetCurrentIndex(index);
}

void CBaseDragFrame::AddPageTab(int index, int pageType)
{
    if (m_pTabScene->GetCount() > 0 && m_pTabScene->TabData(0).toInt() != PAGE_CONTROL_PANEL)
        m_pTabScene->SetTabPinned(0, false);
    QIcon icon;
    icon.addFile(CPageMgr::GetTabIconPath(pageType));
    index = m_pTabScene->InsertTab(index, icon, CPageMgr::GetPageTitle(pageType), pageType);
    if (pageType == PAGE_CONTROL_PANEL)
        m_pTabScene->SetTabPinned(index, true);
    m_context.Get<CDragFrameMgr>()->InsertType(m_nWindowId, index, pageType);
    m_context.Get<CDragFrameMgr>()->SetCurrentType(m_nWindowId, pageType);
    m_pTabScene->SetCurrentIndex(index);
}

void CBaseDragFrame::StopStatusSampling()
{
    if (m_pStatus != nullptr)
        m_pStatus->StopSampling();
}

void CBaseDragFrame::AfterTabLeft()
{
    if (m_nWindowId == 0 && m_pTabScene->GetCount() == 1)
        m_pTabScene->SetTabPinned(0, true);
    if (m_pTabScene->GetVisibleCount() == 0)
        close();
}

void CBaseDragFrame::OnTabClosed(int index)
{
    if (m_nWindowId == 0 && m_pTabScene->GetVisibleCount() == 1) {
        // The last tab of the main window closes the client, after asking.
        emit SignalCloseWindow();
        return;
    }
    const int pageType = m_pTabScene->TabData(index).toInt();
    CBaseFrame* pPage = m_context.Pages()->CreatePage(pageType);
    if (pPage == nullptr || !pPage->CanClose())
        return;
    pPage->SetPageOpen(false);
    if (m_nWindowId != 0)
        pPage->setParent(nullptr);
    m_context.Get<CDragFrameMgr>()->RemoveType(m_nWindowId, pageType);
    m_pTabScene->RemoveTab(index);
    AfterTabLeft();
    if (pageType == PAGE_ALARM_EVENT)
        emit SignalCloseAlarmFromTab();
}

void CBaseDragFrame::OnTabChanged(int index)
{
    if (index < 0)
        return;
    const int pageType = m_pTabScene->TabData(index).toInt();
    CBaseFrame* pPage = m_context.Pages()->FindPage(pageType);
    if (pPage == nullptr)
        return;
    m_context.Get<CDragFrameMgr>()->SetCurrentType(m_nWindowId, pageType);
    pPage->SetPageOpen(true);
    if (m_pStack->widget(0) == pPage)
        return;
    if (QWidget* pOld = m_pStack->widget(0))
        m_pStack->removeWidget(pOld);
    m_pStack->addWidget(pPage);
    m_pStack->update();
}

void CBaseDragFrame::OnTabMoved(int from, int to)
{
    m_context.Get<CDragFrameMgr>()->MoveType(m_nWindowId, from, to);
}

void CBaseDragFrame::OnDragEnterTabBar(int index)
{
    const int pageType = m_pTabScene->TabData(index).toInt();
    m_context.Get<CDragFrameMgr>()->InsertType(m_nWindowId, index, pageType);
    if (m_pTabScene->GetCount() > 0 && m_pTabScene->TabData(0).toInt() != PAGE_CONTROL_PANEL)
        m_pTabScene->SetTabPinned(0, false);
}

void CBaseDragFrame::OnDragLeaveTabBar()
{
    const int pageType = m_pTabScene->GetDraggedTabData().toInt();
    CBaseFrame* pPage = m_context.Pages()->CreatePage(pageType);
    if (pPage == nullptr)
        return;
    pPage->SetPageOpen(false);
    m_pTabScene->SetDragPixmap(
        pPage->grab().scaled(600, 400, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (m_nWindowId != 0)
        pPage->setParent(nullptr);
    m_context.Get<CDragFrameMgr>()->RemoveType(m_nWindowId, pageType);
    AfterTabLeft();
}

void CBaseDragFrame::OnDragOutTabBar()
{
    if (m_pTabScene == nullptr)
        return;
    auto* pFrame = new CBaseDragFrame(m_context, nullptr);
    CMainWindow* pMainWindow = m_context.Pages()->GetMainWindow();
    pFrame->setParent(pMainWindow, Qt::Dialog | Qt::FramelessWindowHint);
    SendOpenPage(pFrame, m_pTabScene->GetDraggedTabData().toInt());
    const QPoint cursor = UiToolkit::ClampToScreen(QCursor::pos()) - QPoint(1, 1);
    pFrame->move(UiToolkit::ClampToScreen(cursor));
    emit pFrame->SignalShowSize(kSize1024);
    pFrame->show();
    if (pMainWindow != nullptr) {
        connect(pFrame, &CBaseDragFrame::SignalCloseAlarmFromTab, pMainWindow,
                &CMainWindow::OnCloseAlarmFromTab);
    }
}

void CBaseDragFrame::OnShowPage(int pageType)
{
    m_context.Pages()->RequestPage(pageType, this);
}

void CBaseDragFrame::OnOpenSystem(int entry)
{
    emit SignalOpenSystem(entry);
}

void CBaseDragFrame::OnCurrentDateChange(QDate date)
{
    const CPageMgr::tagLiveViewHooks& hooks = m_context.Pages()->GetLiveViewHooks();
    if (hooks.currentDate)
        hooks.currentDate(date);
}

void CBaseDragFrame::OnMemNotEnough()
{
    Vantic::WriteLog(Vantic::LOG_LEVEL_INF, __FILE__, __LINE__,
                     "[kd][CBaseDragFrame]memory limit reached");
    const CPageMgr::tagLiveViewHooks& hooks = m_context.Pages()->GetLiveViewHooks();
    if (hooks.memoryShortage)
        hooks.memoryShortage();
}

bool CBaseDragFrame::event(QEvent* event)
{
    if (event->type() == static_cast<QEvent::Type>(EVENT_TYPE_OPEN_PAGE)) {
        const auto* pEvent = static_cast<CCustomEvent*>(event);
        const int pageType = static_cast<int>(pEvent->GetData(EVENT_KEY_PAGE_TYPE).toUInt());
        if (pageType == PAGE_ALARM_EVENT)
            emit SignalShowMaxAlarm();
        ShowPageInFrame(pageType);
        return true;
    }
    return QFrame::event(event);
}

void CBaseDragFrame::customEvent(QEvent* event)
{
    if (event->type() != static_cast<QEvent::Type>(EVENT_TYPE_CURRENT_PAGE))
        return;
    const int pageType =
        static_cast<CCustomEvent*>(event)->GetData(EVENT_KEY_PAGE_TYPE).toInt();
    const int index = FindTab(pageType, m_pTabScene->GetVisibleCount());
    if (index >= 0)
        m_pTabScene->SetCurrentIndex(index);
}

void CBaseDragFrame::closeEvent(QCloseEvent* event)
{
    const int count = m_pTabScene->GetVisibleCount();
    for (int i = 0; i < count; ++i)
        OnTabClosed(0);
    if (m_pTabScene->GetVisibleCount() == 0)
        event->accept();
    else
        event->ignore();
}
