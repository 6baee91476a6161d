#include "ui/Shell/MainWindow.h"

#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "ui/Shell/ShellDialogs.h"

#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/InfoMgr/VoiceTalk/StreamVoiceIntercom.h"
#include "module/Public/HandleException.h"
#include "module/Public/ObjectSingleton.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/TalkCalls.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/UiCommon.h"
#include "ui/Shell/BaseDragFrame.h"
#include "ui/Shell/BaseFrame.h"
#include "ui/Shell/DragFrameMgr.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Shell/TabScene.h"
#include "ui/Shell/WindowTitle.h"
#include "ui/Public/PushButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using namespace Vantic;

namespace {

constexpr int kAlarmStripHeight = 30;


// The form of the exit question.
void SetUpQuitForm(QWidget* pForm)
{
    if (pForm->objectName().isEmpty())
        pForm->setObjectName("CQuitClass");
    pForm->resize(266, 55);
    auto* pLayout = new QGridLayout(pForm);
    pLayout->setObjectName("gridLayout");
    pLayout->setSpacing(6);
    pLayout->setContentsMargins(11, 11, 11, 11);
    auto* pLabel = new QLabel(pForm);
    pLabel->setObjectName("label");
    pLabel->setAlignment(Qt::AlignCenter);
    pLayout->addWidget(pLabel, 0, 0);
    pForm->setWindowTitle(QCoreApplication::translate("CQuitClass", "CQuit"));
    pLabel->setText(QCoreApplication::translate("CQuitClass", "Are you sure you want to exit?"));
}

} // namespace

CMainWindow::CMainWindow(CUiContext& context, QWidget* parent)
    : QMainWindow(parent)
    , m_context(context)
{
    m_context.Pages()->SetMainWindow(this);
    setWindowTitle(tr("Vantic"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);

    auto* pCentral = new QWidget;
    m_pLayout = new QVBoxLayout;
    m_pLayout->setContentsMargins(1, 0, 1, 0);
    m_pLayout->setSpacing(0);

    m_pAlarmPanel = m_context.Pages()->CreatePage(PAGE_ALARM_EVENT);
    if (m_pAlarmPanel != nullptr) {
        m_pAlarmPanel->setParent(pCentral);
        connect(m_pAlarmPanel, SIGNAL(Raise(bool)), this, SLOT(OnRaiseAlarm(bool)));
        connect(m_pAlarmPanel, SIGNAL(ShowAlarmToTab(int)), this, SLOT(OnShowAlarmInTab(int)));
        connect(m_pAlarmPanel, SIGNAL(ShowMaxSize()), this, SLOT(OnHideAlarmErea()));
    }

    m_pMainFrame = new CBaseDragFrame(m_context, this);
    connect(m_pMainFrame->GetTitle(), &CWindowTitle::SetIsLock, this, &CMainWindow::SignalIsLock);
    ConnectAlarmTab(m_pMainFrame);

    m_pAlarmStrip = new QFrame(this);
    m_pAlarmStrip->setFixedHeight(kAlarmStripHeight);
    m_pLayout->addWidget(m_pMainFrame);
    m_pLayout->addWidget(m_pAlarmStrip);
    if (m_pAlarmPanel != nullptr)
        m_pAlarmPanel->setFixedHeight(kAlarmStripHeight);
    else
        m_pAlarmStrip->hide();  // nothing to show in it yet

    pCentral->setLayout(m_pLayout);
    setCentralWidget(pCentral);

    RestoreFrames();
    // The live view puts its previews back once the pages are reopened.
    if (const auto& resume = m_context.Pages()->GetLiveViewHooks().resumePreview)
        resume();
    QTimer::singleShot(100, this, &CMainWindow::OnOpenGuide);
}

CMainWindow::~CMainWindow()
{
    if (m_context.Pages()->GetMainWindow() == this)
        m_context.Pages()->SetMainWindow(nullptr);
}

QWidget* CMainWindow::GetLockButton() const
{
    return m_pMainFrame->GetTitle()->GetLockButton();
}

QString CMainWindow::RestoreFilePath()
{
    return GetAbsolutePath("ClientRestore.xml");
}

void CMainWindow::OpenDefaultLayout()
{
    const QScreen* pScreen = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect desktop =
        pScreen != nullptr ? pScreen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int sizeMode = DefaultSizeMode(desktop.size());
    emit m_pMainFrame->SignalShowSize(sizeMode);
    CBaseDragFrame::SendOpenPage(m_pMainFrame, PAGE_CONTROL_PANEL);
    const QSize size = sizeMode == CWindowTitle::SIZE_1280 ? QSize(1280, 1024) : QSize(1024, 768);
    move(desktop.x() + (desktop.width() - size.width()) / 2,
         desktop.y() + (desktop.height() - size.height()) / 2);
}

int CMainWindow::DefaultSizeMode(const QSize& available)
{
    // The larger window whenever the screen holds it whole.
    return available.width() >= 1280 && available.height() >= 1024 ? CWindowTitle::SIZE_1280
                                                                     : CWindowTitle::SIZE_1024;
}

void CMainWindow::RestoreFrames()
{
    CDragFrameMgr* pFrames = m_context.Get<CDragFrameMgr>();
    if (!pFrames->IsLoaded() || pFrames->GetViewCount() == 0) {
        OpenDefaultLayout();
        return;
    }
    for (int i = 0; i < pFrames->GetViewCount(); ++i) {
        const ClientReaderProperty* pView = pFrames->GetViewForRestore(i);
        if (pView == nullptr)
            continue;
        CBaseDragFrame* pFrame = m_pMainFrame;
        QWidget* pWidget = this;
        if (i > 0) {
            pFrame = new CBaseDragFrame(m_context, this);
            pFrame->setParent(this, Qt::Dialog | Qt::FramelessWindowHint);
            pWidget = pFrame;
            ConnectAlarmTab(pFrame);
        }
        for (auto it = pView->m_pageTypes.crbegin(); it != pView->m_pageTypes.crend(); ++it)
            CBaseDragFrame::SendOpenPage(pFrame, *it);
        if (i == 0 && pFrame->GetTabScene()->GetCount() == 0)
            CBaseDragFrame::SendOpenPage(pFrame, PAGE_CONTROL_PANEL);
        CBaseDragFrame::PostCurrentPage(pFrame, pView->m_nViewType);
        if (pView->m_bFullScreen) {
            pWidget->move(pView->m_nX, pView->m_nY);
            pWidget->setFixedSize(1024, 768);
            emit pFrame->SignalShowSize(CWindowTitle::SIZE_FULL_SCREEN);
            continue;
        }
        const QSize size(pView->m_nWidth, pView->m_nHeight);
        if (size == QSize(1024, 768))
            emit pFrame->SignalShowSize(CWindowTitle::SIZE_1024);
        else if (size == QSize(1280, 1024))
            emit pFrame->SignalShowSize(CWindowTitle::SIZE_1280);
        else
            pWidget->setFixedSize(size);
        pWidget->move(pView->m_nX, pView->m_nY);
        if (i > 0) {
            // A detached window whose pages are all gone stays closed.
            if (pFrame->GetTabScene()->GetCount() > 0)
                pWidget->show();
            else
                delete pFrame;
        } else {
            pWidget->show();
        }
    }
}

void CMainWindow::OnRaiseAlarm(bool raise)
{
    if (m_pAlarmPanel == nullptr)
        return;
    const int x = 1;
    const int width = this->width() - 2;
    if (raise) {
        const int top = rect().bottom() - m_pAlarmPanel->height();
        m_pAlarmPanel->setGeometry(x, top, width, m_pAlarmPanel->height());
    } else {
        m_pAlarmPanel->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
        const int top = rect().bottom() - m_pAlarmStrip->height();
        m_pAlarmPanel->setGeometry(x, top, width, m_pAlarmStrip->height());
        m_pAlarmPanel->raise();
    }
    m_pAlarmPanel->show();
}

void CMainWindow::ConnectAlarmTab(CBaseDragFrame* pFrame)
{
    connect(pFrame, &CBaseDragFrame::SignalCloseAlarmFromTab, this,
            &CMainWindow::OnCloseAlarmFromTab);
    // A page window opening the panel in a tab (also when the saved windows come back)
    // gives it its maximised look first.
    if (m_pAlarmPanel != nullptr)
        connect(pFrame, SIGNAL(SignalShowMaxAlarm()), m_pAlarmPanel, SLOT(OnMaxsizeState()));
}

void CMainWindow::OnHideAlarmErea()
{
    if (m_pAlarmPanel == nullptr)
        return;
    // The panel goes into a tab: the strip it was docked over is no longer reserved. Once a
    // tab holds it, the tab shows it.
    m_pAlarmStrip->hide();
    if (m_pAlarmPanel->parentWidget() == centralWidget())
        m_pAlarmPanel->hide();
}

void CMainWindow::OnCloseAlarmFromTab()
{
    if (m_pAlarmPanel == nullptr)
        return;
    m_pAlarmPanel->setParent(centralWidget());
    m_pAlarmStrip->show();
    QMetaObject::invokeMethod(m_pAlarmPanel, "OnCloseTab");
    OnRaiseAlarm(false);
}

void CMainWindow::OnShowAlarmInTab(int pageType)
{
    m_pAlarmStrip->hide();
    CBaseDragFrame::SendOpenPage(m_pMainFrame, pageType);
}

void CMainWindow::OnOpenGuide()
{
    // Only a new installation, where no group holds a camera, is led through it.
    if (!m_context.Get<CShellDialogs>()->runGuide)
        return;
    std::vector<Vantic::CHandle<Vantic::CGroup>> groups;
    m_context.Module<Vantic::CGroupMgr>()->GetAllGroups(groups);
    for (const Vantic::CHandle<Vantic::CGroup>& hGroup : groups) {
        const std::shared_ptr<Vantic::CGroup> pGroup = hGroup.Lock();
        if (pGroup != nullptr && !pGroup->GetStreamAt(0).Empty())
            return;
    }
    RunGuide(m_context, this);
}

void CMainWindow::RunGuide(CUiContext& context, QWidget* pParent)
{
    const CShellDialogs& dialogs = *context.Get<CShellDialogs>();
    if (!dialogs.runGuide)
        return;
    dialogs.runGuide(pParent);
    context.Pages()->ShowPage(PAGE_CONTROL_PANEL);
    context.Pages()->ShowPage(PAGE_MAIN_VIEW);
}

void CMainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    setMask(UiToolkit::GetRoundRectRegion(rect(), 2));
    if (m_pAlarmPanel != nullptr
        && m_context.Get<CDragFrameMgr>()->FindFrameWindow(PAGE_ALARM_EVENT) == -1)
        OnRaiseAlarm(false);
}

bool CMainWindow::ConfirmExit()
{
    CBaseDialog dialog(this, true, true, true, false, true);
    dialog.SetTitle(tr("Vantic"));
    SetUpQuitForm(dialog.GetContentFrame());
    dialog.setFixedSize(270, 183);
    return dialog.exec() == QDialog::Accepted;
}

void CMainWindow::SaveAndQuit()
{
    m_context.Get<CDragFrameMgr>()->SaveRestore(RestoreFilePath());
    if (const auto& save = m_context.Pages()->GetLiveViewHooks().savePreview)
        save();
    for (CBaseFrame* pPage : m_context.Pages()->GetPages())
        pPage->ReleasePage();
    m_pMainFrame->StopStatusSampling();
    m_bExiting = true;
    // Qt 6's quit() would first close every window, which asks again; exit() only
    // ends the loop.
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void CMainWindow::StopVoiceTalkAtExit(CUiContext& context)
{
    CStreamVoiceIntercom* pTalk = context.Module<CStreamVoiceIntercom>();
    // A camera that went while the client was closing leaves nothing to stop.
    const CHandle<CStream> hStream = pTalk->GetTalkStream();
    if (hStream.Empty() || !pTalk->IsTalking(hStream))
        return;
    // Stopped on the pool, behind a start that may still connect; the log is written now.
    TalkCalls::Stop(context, hStream);
    WriteCameraOperationLog(context, OPLOG_STOP_VOICE_TALK, hStream);
}

void CMainWindow::closeEvent(QCloseEvent* event)
{
    if (m_bExiting) {
        event->accept();
        return;
    }
    if (!m_context.Module<CUserMgr>()->HasPermission(PERMISSION_CLOSE_SOFTWARE, -1)) {
        if (auto* pBusiness = m_context.Business())
            pBusiness->ShowEventInformation(tr("No close software privilege."), this, false);
        event->ignore();
        return;
    }
    if (!ConfirmExit()) {
        event->ignore();
        return;
    }
    StopVoiceTalkAtExit(m_context);
    SaveAndQuit();
    event->accept();
}

void CMainWindow::OnCloseWindow()
{
    // A request repeated while the client ends (a second termination signal) finds the
    // pages released already.
    if (m_bExiting)
        return;
    SaveAndQuit();
}
