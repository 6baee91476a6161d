#include "ui/Playback/PlayBackWidget.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/PlayFrame/PlayWndBottom.h"
#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/Playback/CheckRemoteFileExistThread.h"
#include "ui/Playback/MultiTimeSlider.h"
#include "ui/Playback/PlaybackContext.h"
#include "ui/Public/Async/PlayerControl.h"
#include "ui/Playback/PlaybackSearchThread.h"
#include "ui/Playback/PlaybackTagToolBar.h"
#include "ui/Playback/PlaybackWnd.h"
#include "ui/Public/Calendar/CalendarWidget.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/LocationViewWidget.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Slider.h"
#include "ui/Public/ToolButton.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/PlaybackGroupModel.h"
#include "ui/Tree/PlaybackGroupView.h"
#include "ui/Tree/RecordFileTypeModel.h"
#include "ui/Public/VolumeButton.h"
#include "ui/Shell/DragFrameMgr.h"
#include "ui/Shell/PageMgr.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/Public/Singleton.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "module/Playback/PlaybackRemote/SynPlaybackRemote.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

using namespace Vantic;

namespace {

constexpr int kSplitOne = 1;
constexpr int kSplitFour = 2;
constexpr int kSplitNine = 4;
constexpr int kSplitSixteen = 8;
constexpr int kSmartType = 100;
constexpr int kTagType = 101;

int64_t DayStart(const QDate& day)
{
    return QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
}

int64_t DayEnd(const QDate& day)
{
    return QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch();
}

// 0 when no top-level row is expanded, 2 when all are, 1 otherwise.
int GetTreeExpandState(const QTreeView* pView)
{
    const QAbstractItemModel* pModel = pView->model();
    if (pModel == nullptr || pModel->rowCount() == 0)
        return 0;
    int expanded = 0;
    for (int row = 0; row < pModel->rowCount(); ++row)
        expanded += pView->isExpanded(pModel->index(row, 0)) ? 1 : 0;
    return expanded == 0 ? 0 : (expanded == pModel->rowCount() ? 2 : 1);
}

QIcon CheckIcon(bool ticked)
{
    return QIcon(ticked ? QStringLiteral(":/images/public/CheckBox/checkbox.png")
                        : QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
}

} // namespace

CPlayBackWidget::CPlayBackWidget(CUiContext& context, QWidget* parent)
    : CBaseFrame(context, parent)
    , m_context(context)
    , m_pContext(new CPlaybackContext(context))
{
    m_form.setupUi(this);
    // The volume button's icon also goes to its pop-up, which the form cannot reach.
    m_form.m_pVolumeBtn->SetIcon(QIcon(QStringLiteral(":/images/public/Volume/BigCloseSound.png")));
    m_pContext->m_pPage = this;
    m_pContext->m_pControl = new CPlayerControl(this);
    m_pContext->m_pTimeSlider = m_form.m_pMultiTimeSlider;
    m_pContext->m_pSynchronousCheckBox = m_form.m_pSynchronousChkBox;
    m_pContext->m_pSoundButton = m_form.m_pVolumeBtn;
    m_pContext->m_pFullScreenButton = m_form.m_pFullScreenBtn;
    m_pContext->m_pConnectLabel = m_form.m_pLabelConnectMode;
    m_form.m_pSyncBtn->hide();
    m_pTagToolBar = new CPlaybackTagToolBar(this);
    m_pContext->m_pTagToolBar = m_pTagToolBar;
    connect(m_pTagToolBar, &CPlaybackTagToolBar::SignalHideTag, this,
            &CPlayBackWidget::OnHideTagToolBar);
    BuildDynamicFrame();

    m_form.m_pMultiTimeSlider->SetChannelCount(kWindowCount);
    m_pContext->m_pSynPlayback = new SynPlaybackRemote;
    m_form.m_pCardLEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{1,32}")), this));
    m_form.m_pCalendarWidget->SetSelectionMode(CCalendarWidget::MultiSelection);

    m_pModel = qobject_cast<CPlaybackGroupModel*>(
        m_context.Models()->GetModel(MODEL_PLAYBACK_GROUP));
    CPlaybackGroupView* pView = m_form.m_pPlayBackTreeView;
    if (m_pModel != nullptr) {
        pView->setModel(m_pModel);
        connect(pView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CPlayBackWidget::OnSelectionChanged);
        connect(m_pModel, &QAbstractItemModel::dataChanged, this,
                &CPlayBackWidget::OnCheckBoxChanged);
        connect(m_pModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CPlayBackWidget::OnRowsRemoved);
    }
    pView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pView->setDragEnabled(true);
    pView->SetGroupDragEnabled(false);
    pView->SetMimeType(QStringLiteral("Playback/Stream"));
    m_form.m_pFilterWidget->SetTargetView(pView);

    auto* pTypes = new CRecordFileTypeModel(this);
    m_form.m_pRecordTypeComboBox->setModel(pTypes);

    m_pContext->m_pLayout = new CPlayWndLayout;
    const int displayScale = ReadDisplayScale();
    QStringList rowNames;
    tagLayoutInitParam layout;
    for (int i = 0; i < kWindowCount; ++i) {
        auto* pWindow = new CPlaybackWnd(m_pContext, m_form.m_pPlayAreaFrame);
        pWindow->SetWindowName(QStringLiteral("pPlaybackWnd%1").arg(i));
        pWindow->SetWindowIndex(i);
        m_pContext->AddWindow(pWindow);
        rowNames << tr("Window") + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        pWindow->SetDisplayRatio(displayScale);
        connect(pWindow, &CPlaybackWnd::SignalSelected, this,
                &CPlayBackWidget::OnSelectedPlaybackWnd);
        connect(pWindow, &CPlaybackWnd::SignalSetPlaybackTime, this,
                &CPlayBackWidget::OnStartPlayback);
        connect(pWindow, &CPlaybackWnd::SignalSearchSelected, this,
                &CPlayBackWidget::OnSearchSelected);
        connect(pWindow, &CPlaybackWnd::SignalPlay, this, &CPlayBackWidget::OnShowToolBar);
        connect(pWindow, &CPlaybackWnd::SignalShowTagToolBar, this,
                &CPlayBackWidget::OnShowTagToolBar);
        connect(pWindow, &CPlaybackWnd::SignalEnableAddTag, m_pTagToolBar,
                &CPlaybackTagToolBar::OnEnableAddTag);
        connect(pWindow, &CPlaybackWnd::SignalShowDynamicFrame, this,
                &CPlayBackWidget::OnShowDynamicFrame);
        connect(m_pContext->m_pCloseAnalysisButton, &QToolButton::clicked, pWindow,
                &CPlaybackWnd::OnCloseDynamic);
        layout.windows << pWindow;
    }
    m_form.m_pMultiTimeSlider->SetChannelNames(rowNames);
    m_pContext->SelectWindow(0);
    ConnectDynamicTools(m_pContext->GetWindow(0));
    layout.templatePath = QStringLiteral(":/template/Default.xml");
    layout.container = m_form.m_pPlayAreaFrame;
    layout.splitType = kSplitFour;
    m_pContext->m_pLayout->Init(layout);
    m_form.m_pPlayAreaFrame->installEventFilter(this);

    m_pRecordDayCheck = new CCheckRemoteFileExistThread(m_context);
    m_pRecordDayCheck->Start();

    m_pExpandAction = new QAction(tr("All Expand"), this);
    m_pShrinkAction = new QAction(tr("All Shrink"), this);
    UpdateExpandIcons();
    connect(m_pExpandAction, &QAction::triggered, pView, &QTreeView::expandAll);
    connect(m_pShrinkAction, &QAction::triggered, pView, &QTreeView::collapseAll);

    connect(pView, &CGroupTreeView::ItemRightClicked, this, &CPlayBackWidget::OnItemRightClicked);
    connect(pView, &QTreeView::expanded, this, &CPlayBackWidget::OnExpandStateChanged);
    connect(pView, &QTreeView::collapsed, this, &CPlayBackWidget::OnExpandStateChanged);
    connect(m_form.m_pVolumeBtn, &CVolumeButton::SignalVolumeValueChanged, this,
            &CPlayBackWidget::OnVolumeChanged);
    connect(m_form.m_pVolumeBtn, &CVolumeButton::SignalVoiceOpened, this,
            &CPlayBackWidget::OnOpenVoice);
    connect(m_form.m_pCardCkBox, &QCheckBox::toggled, pTypes, &CRecordFileTypeModel::OnEnableCard);
    connect(m_form.m_pSynchronousChkBox, &QCheckBox::toggled, this,
            &CPlayBackWidget::OnSynchronous);
    connect(m_form.m_pCalendarWidget, &CCalendarWidget::SignalSelectDate, this,
            &CPlayBackWidget::OnCheckRemoteFile);
    connect(m_form.m_pCalendarWidget, &CCalendarWidget::clicked, this,
            &CPlayBackWidget::OnClickedCalendar);
    connect(m_form.m_pCalendarWidget, &CCalendarWidget::CurrentPageChanged, this,
            &CPlayBackWidget::OnCheckRemoteFile);
    connect(m_form.m_pMultiTimeSlider, qOverload<int, time_t>(&CMultiTimeSlider::MouseClick),
            this, &CPlayBackWidget::OnStartPlayback);
    connect(m_form.m_pSearchBtn, &QPushButton::clicked, this, &CPlayBackWidget::OnSearchPlayback);
    connect(m_form.m_pFullScreenBtn, &QToolButton::clicked, this,
            &CPlayBackWidget::OnFullScreenCtrl);
    connect(m_form.m_pStopAllBtn, &QToolButton::clicked, this,
            &CPlayBackWidget::OnStopAllPlayback);
    connect(m_form.m_pOneCutBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnOneCut);
    connect(m_form.m_pFourCutBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnFourCut);
    connect(m_form.m_pNineBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnNineCut);
    connect(m_form.m_pMoreCutBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnMoreCut);
    connect(m_pRecordDayCheck, &CCheckRemoteFileExistThread::SignalCheckFinish, this,
            &CPlayBackWidget::OnRemoteCheckFinish, Qt::QueuedConnection);
}

CPlayBackWidget::~CPlayBackWidget()
{
    ReleasePage();
    delete m_pContext->m_pLayout;
    m_pContext->m_pLayout = nullptr;
    // The windows read the context as they go: they go before it, not with the page's
    // children after this body.
    for (int index = m_pContext->GetWindowCount() - 1; index >= 0; --index)
        delete m_pContext->GetWindow(index);
    m_pContext->ForgetWindows();
    delete m_pContext;
    m_pContext = nullptr;
}

int CPlayBackWidget::ReadDisplayScale() const
{
    const CSystemParam* pParam = m_context.Module<CSystemParamMgr>()->GetSystemParam();
    return pParam != nullptr ? pParam->GetParamInfo()->DisplayScale : 0;
}

CPlaybackWnd* CPlayBackWidget::Window(int index) const
{
    return m_pContext->GetWindow(index);
}

int CPlayBackWidget::GetPageType() const
{
    return PAGE_PLAYBACK;
}

bool CPlayBackWidget::IsIdle()
{
    for (int index : m_pContext->GetRemoteIndexes()) {
        if (m_pContext->GetRemote(index)->IsPlaying())
            return false;
    }
    return true;
}

bool CPlayBackWidget::CanClose()
{
    if (!IsIdle()
        && ShowQuestionBox(tr("Information"), tr("Do you want to stop playback?"), this)
               != QDialog::Accepted)
        return false;
    ResetPage();
    return true;
}

void CPlayBackWidget::OnUserLogout()
{
    // What was found is the last user's: the next one may have no right to those cameras.
    // The downloads stop first, as the rights' update would stop them, while their
    // players are still the windows'.
    StopAllDownLoad();
    OnStopAllPlayback();
    m_pContext->Reset();
    m_form.m_pMultiTimeSlider->ClearSegments();
    m_form.m_pMultiTimeSlider->ClearAllFilters();
    if (m_pRecordDayCheck != nullptr)
        m_pRecordDayCheck->Forget();
    m_form.m_pCalendarWidget->ClearMarkedDates(0);
}

bool CPlayBackWidget::IsRecordDayCheckIdle() const
{
    return m_pRecordDayCheck == nullptr || m_pRecordDayCheck->IsIdle();
}

void CPlayBackWidget::UpdateRight()
{
    StopAllDownLoad();
}

void CPlayBackWidget::StopWork()
{
    StopAllDownLoad();
    OnStopAllPlayback();
}

void CPlayBackWidget::ReleasePage()
{
    if (m_pRecordDayCheck != nullptr) {
        m_pRecordDayCheck->Stop();
        delete m_pRecordDayCheck;
        m_pRecordDayCheck = nullptr;
    }
    if (m_pContext == nullptr)
        return;
    // A search still winding down uses the controllers: it ends before they go.
    if (m_pSearchThread != nullptr) {
        m_pSearchThread->OnStopThread();
        m_pSearchThread->wait();
    }
    OnStopAllPlayback();
    m_pContext->Reset();
    // The group goes behind the calls asked of it.
    m_pContext->m_pControl->Retire(m_pContext->m_pSynPlayback);
    m_pContext->m_pSynPlayback = nullptr;
}

void CPlayBackWidget::ResetPage()
{
    OnStopAllPlayback();
    m_pContext->Reset();
    m_form.m_pMultiTimeSlider->ClearSegments();
    m_form.m_pMultiTimeSlider->ClearAllFilters();
    for (const QModelIndex& camera : TickedCameras())
        m_pModel->setData(camera, Qt::Unchecked, Qt::CheckStateRole);
    ResetSearchConditions();
    m_form.m_pSynchronousChkBox->setChecked(false);
    OnFourCut();
}

void CPlayBackWidget::ResetSearchConditions()
{
    CPlaybackGroupView* pView = m_form.m_pPlayBackTreeView;
    if (!pView->currentIndex().isValid() && m_pModel != nullptr && m_pModel->rowCount() > 0)
        pView->setCurrentIndex(m_pModel->index(0, 0));
    m_form.m_pCardCkBox->setChecked(false);
    m_form.m_pCardLEdit->clear();
    m_form.m_pRecordTypeComboBox->setCurrentIndex(0);
    m_form.m_pCalendarWidget->SetSelectedRange(QDate::currentDate(), QDate::currentDate());
}

void CPlayBackWidget::SetSplit(int splitType)
{
    int count = 0;
    switch (splitType) {
    case kSplitOne: count = 1; break;
    case kSplitFour: count = 4; break;
    case kSplitNine: count = 9; break;
    case kSplitSixteen: count = 16; break;
    default: break;
    }
    m_form.m_pSynchronousChkBox->setEnabled(splitType == kSplitFour);
    m_pContext->m_pLayout->SetSplitType(splitType);
    if (static_cast<unsigned>(m_pContext->GetSelectedIndex()) >= static_cast<unsigned>(count))
        m_pContext->SelectWindow(0);
}

void CPlayBackWidget::OnOneCut() { SetSplit(kSplitOne); }
void CPlayBackWidget::OnFourCut() { SetSplit(kSplitFour); }
void CPlayBackWidget::OnNineCut() { SetSplit(kSplitNine); }
void CPlayBackWidget::OnMoreCut() { SetSplit(kSplitSixteen); }

void CPlayBackWidget::UpdateExpandIcons()
{
    const int state = GetTreeExpandState(m_form.m_pPlayBackTreeView);
    m_pExpandAction->setIcon(CheckIcon(state == 2));
    m_pShrinkAction->setIcon(CheckIcon(state == 0));
}

void CPlayBackWidget::OnExpandStateChanged()
{
    UpdateExpandIcons();
}

void CPlayBackWidget::OnItemRightClicked(QModelIndex& index)
{
    if (index.parent().isValid())
        return;
    QMenu menu(this);
    menu.addAction(m_pExpandAction);
    menu.addAction(m_pShrinkAction);
    connect(&menu, &QMenu::triggered, this, &CPlayBackWidget::OnExpandStateChanged);
    menu.exec(QCursor::pos());
}

void CPlayBackWidget::OnFullScreenCtrl()
{
    QFrame* pArea = m_form.m_pPlayAreaFrame;
    if (!m_bFullScreen) {
        m_pPageWindow = m_context.Get<CDragFrameMgr>()->GetParentWindow(GetPageType());
        if (m_pPageWindow == nullptr)
            return;
        m_bFullScreen = true;
        pArea->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        QScreen* pScreen = screen();
        if (pScreen != nullptr)
            pArea->move(pScreen->geometry().topLeft());
        pArea->showMaximized();
        m_pPageWindow->hide();
        return;
    }
    if (m_pPageWindow == nullptr)
        return;
    m_bFullScreen = false;
    pArea->setWindowFlags(Qt::SubWindow);
    pArea->showNormal();
    m_pPageWindow->show();
}

bool CPlayBackWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form.m_pPlayAreaFrame && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (m_bFullScreen)
            OnFullScreenCtrl();
        return true;
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CPlayBackWidget::OnDisplayScaleChanged()
{
    const int scale = ReadDisplayScale();
    for (int i = 0; i < m_pContext->GetWindowCount(); ++i)
        m_pContext->GetWindow(i)->SetDisplayRatio(scale);
}

QModelIndexList CPlayBackWidget::TickedCameras() const
{
    QModelIndexList cameras;
    if (m_pModel == nullptr)
        return cameras;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex group = m_pModel->index(row, 0);
        for (int child = 0; child < m_pModel->rowCount(group); ++child) {
            const QModelIndex camera = m_pModel->index(child, 0, group);
            if (camera.data(Qt::CheckStateRole).toInt() == Qt::Checked)
                cameras << camera;
        }
    }
    return cameras;
}

bool CPlayBackWidget::HasPlaybackRight(const QModelIndex& camera)
{
    return CheckCameraRight(m_context, PERMISSION_PLAYBACK, m_pModel->GetStreamByIndex(camera), this,
                            RIGHT_NOTIFY);
}

bool CPlayBackWidget::CardNumberMissing()
{
    if (m_form.m_pCardCkBox->isChecked() && m_form.m_pCardCkBox->isEnabled()
        && m_form.m_pCardLEdit->text().trimmed().isEmpty()) {
        m_context.Business()->ShowInformation(tr("Card cannot be empty."), this);
        return true;
    }
    return false;
}

void CPlayBackWidget::BindCamera(const QModelIndex& camera, int window)
{
    const CHandle<CStream> hStream = m_pModel->GetStreamByIndex(camera);
    // The device logs in on the search thread, behind the busy dialog.
    auto* pRemote = new CPlaybackRemote;
    m_pContext->SetRemote(window, pRemote);
    m_pContext->GetWindow(window)->SetStream(hStream);
    if (const std::shared_ptr<CStream> pStream = hStream.Lock()) {
        const tagStreamData stream = pStream->GetStreamInfo();
        m_context.Module<CLocalLogMgr>()->InsertOperationLog(
            -1, stream.GroupLSH, stream.LSH, QDateTime::currentSecsSinceEpoch(),
            OPLOG_START_REMOTE_PLAYBACK, ToStdString(tr("Remote Recording Files Query")),
            GetCurrentUserLSH(m_context), false, -1, false, -1);
    }
    if (window < 4 && m_pContext->m_pSynPlayback != nullptr) {
        SynPlaybackRemote* pGroup = m_pContext->m_pSynPlayback;
        const WId videoWindow = m_pContext->GetWindow(window)->GetVideoWinId();
        // The group's lock is held while it steps its members: behind the control's calls.
        m_pContext->m_pControl->Run(
            [pGroup, pRemote, videoWindow] { pGroup->AddPlayback(pRemote, videoWindow); });
    }
}

int CPlayBackWidget::SearchSplitTarget(int currentSplit, int base, int count, bool synchronous)
{
    int target = currentSplit;
    if (synchronous) {
        target = kSplitFour;
    } else {
        const int needed = base + count;
        if (needed > 9)
            target = kSplitSixteen;
        else if (needed >= 5)
            target = kSplitNine;
        else if (needed >= 2)
            target = kSplitFour;
    }
    if (count != 1 && currentSplit < target)
        return target;
    return currentSplit;
}

void CPlayBackWidget::PrepareSearch(int base)
{
    QCheckBox* pSync = m_form.m_pSynchronousChkBox;
    const int current = m_pContext->m_pLayout->GetSplitType();
    const int target = SearchSplitTarget(current, base, m_pContext->m_nSearchCount,
                                         pSync->isEnabled() && pSync->isChecked());
    if (target != current)
        m_pContext->m_pLayout->SetSplitType(target);
    pSync->setEnabled(m_pContext->m_pLayout->GetSplitType() == kSplitFour);

    QDate first;
    QDate last;
    m_form.m_pCalendarWidget->GetSelectedRange(first, last);
    if (!first.isValid())
        first = last = QDate::currentDate();
    m_pContext->m_searchBeginTime = DayStart(first);
    m_pContext->m_searchEndTime = DayEnd(last);
    QDate lineFirst;
    QDate lineLast;
    GetTimeLineDateRange(lineFirst, lineLast);
    m_form.m_pMultiTimeSlider->SetDateRange(lineFirst, lineLast);

    const bool card = m_form.m_pCardCkBox->isChecked() && m_form.m_pCardCkBox->isEnabled();
    m_pContext->m_strCardNumber = card ? ToStdString(m_form.m_pCardLEdit->text()) : std::string();
    CComboBox* pTypes = m_form.m_pRecordTypeComboBox;
    const int recordType = pTypes->currentData(Qt::UserRole).isValid()
                               ? pTypes->currentData(Qt::UserRole).toInt()
                               : CRecordFileTypeModel::AllTypes;
    m_pContext->m_nRecordType = recordType;

    CMultiTimeSlider* pLine = m_form.m_pMultiTimeSlider;
    const int start = m_pContext->GetSearchStart();
    for (int n = start; n < start + m_pContext->m_nSearchCount && n < kWindowCount; ++n) {
        pLine->ClearFilter(n);
        if (recordType == CRecordFileTypeModel::AllTypes) {
            for (int row = 0; row < pTypes->count(); ++row) {
                const int code = pTypes->itemData(row, Qt::UserRole).toInt();
                if (code != CRecordFileTypeModel::AllTypes)
                    pLine->AddFilterItem(n, pTypes->itemIcon(row), pTypes->itemText(row), code);
            }
        } else {
            const int row = pTypes->currentIndex();
            pLine->AddFilterItem(n, pTypes->itemIcon(row), pTypes->itemText(row), recordType);
            if (recordType == 1 || recordType == 2) {
                for (int extra : {3, 4}) {
                    const int found = pTypes->findData(extra, Qt::UserRole);
                    if (found >= 0)
                        pLine->AddFilterItem(n, pTypes->itemIcon(found), pTypes->itemText(found),
                                             extra);
                }
            }
        }
        if (m_pContext->SupportsTag(n))
            pLine->AddFilterItem(n, QIcon(QStringLiteral(":images/public/Timeslider/IconTag.png")),
                                 tr("Tag"), kTagType);
        if (m_pContext->SupportsSmartSearch(n))
            pLine->AddFilterItem(n,
                                 QIcon(QStringLiteral(":images/public/Timeslider/IconSmart.png")),
                                 tr("Smart Search"), kSmartType);
    }
}

void CPlayBackWidget::RunSearch(const std::function<void()>& onAccepted)
{
    // The thread searches (logging the devices in first) while the busy view stands over
    // the page; the page goes on when it reports. A cancel never waits for it: it winds
    // down on its own, and no new search starts until it has.
    auto* pThread = new CPlaybackSearchThread(m_pContext, CPlaybackSearchThread::RecordAndTagSearch);
    pThread->setParent(this);
    m_pSearchThread = pThread;
    connect(pThread, &CPlaybackSearchThread::SendWriteOver, this,
            &CPlayBackWidget::OnSearchFinished);
    ChaseDialog* pBusy = OpenBusyView(this, tr("Search..."), true);
    const QPointer<ChaseDialog> busy(pBusy);
    auto finish = [this, busy, onAccepted](bool accepted) {
        if (busy != nullptr) {
            busy->disconnect(this);
            busy->hide();
            busy->deleteLater();
        }
        m_bSearching = false;
        // The finish slot is queued: make sure it ran before the results are used.
        QCoreApplication::sendPostedEvents(this);
        if (m_bRowsRemovedPending) {
            m_bRowsRemovedPending = false;
            CheckRemovedCameras();
        }
        if (accepted && onAccepted)
            onAccepted();
    };
    connect(pThread, &CPlaybackSearchThread::SendWriteOver, this, [busy, finish] {
        if (busy != nullptr)
            finish(true);
    });
    connect(pBusy, &QDialog::rejected, this, [pThread, finish] {
        pThread->OnStopThread();
        finish(false);
    });
    connect(pThread, &QThread::finished, this, [this, pThread] {
        if (m_pSearchThread == pThread)
            m_pSearchThread = nullptr;
        pThread->deleteLater();
    });
    m_bSearching = true;
    pThread->Start();
}

bool CPlayBackWidget::IsSearchRunning() const
{
    return m_pSearchThread != nullptr;
}

void CPlayBackWidget::OnSearchPlayback()
{
    // A cancelled search still winding down keeps the controllers it searches.
    if (m_pModel == nullptr || IsSearchRunning())
        return;
    const QModelIndexList cameras = TickedCameras();
    for (const QModelIndex& camera : cameras) {
        if (!HasPlaybackRight(camera))
            return;
    }
    if (cameras.isEmpty()) {
        m_context.Business()->ShowInformation(
            tr("Please select a camera to search."), this);
        return;
    }
    if (cameras.size() > CPlaybackGroupModel::MaxCheckedCameras || CardNumberMissing())
        return;
    m_pContext->m_nSearchCount = static_cast<int>(cameras.size());
    const int base = m_pContext->GetSelectedIndex();
    int window = base;
    for (const QModelIndex& camera : cameras) {
        if (window >= kWindowCount)
            break;
        BindCamera(camera, window++);
    }
    m_pContext->SetSearchStart(base);
    PrepareSearch(base);
    RunSearch([this] {
        for (const QModelIndex& camera : TickedCameras())
            m_pModel->setData(camera, Qt::Unchecked, Qt::CheckStateRole);
    });
}

void CPlayBackWidget::OnSearchSelected(int index)
{
    if (m_pModel == nullptr || IsSearchRunning() || CardNumberMissing())
        return;
    QModelIndexList selected = m_form.m_pPlayBackTreeView->selectionModel()->selectedIndexes();
    std::sort(selected.begin(), selected.end());
    QModelIndexList cameras;
    for (const QModelIndex& item : selected) {
        if (m_pModel->GetStreamByIndex(item).Empty())
            continue;
        if (!HasPlaybackRight(item))
            return;
        cameras << item;
    }
    m_pContext->SetSearchStart(index);
    m_pContext->m_nSearchCount = static_cast<int>(selected.size());
    int window = index;
    for (const QModelIndex& camera : cameras) {
        if (IsZeroChannelStream(m_pModel->GetStreamByIndex(camera))) {
            if (selected.size() == 1)
                return;
            break;
        }
        if (window >= kWindowCount)
            break;
        BindCamera(camera, window++);
    }
    if (cameras.isEmpty())
        return;
    PrepareSearch(index);
    RunSearch([this, index] {
        for (int i = index; i < index + m_pContext->m_nSearchCount && i < kWindowCount; ++i)
            m_pContext->GetWindow(i)->OnPlay();
    });
}

void CPlayBackWidget::OnSearchFinished()
{
    CMultiTimeSlider* pLine = m_form.m_pMultiTimeSlider;
    pLine->ClearAllRecordSegments();
    pLine->AddAllRecordSegments(m_pContext->GetAllSegments(CPlaybackContext::RecordResults));
    pLine->AddAllRecordSegments(m_pContext->GetAllSegments(CPlaybackContext::SmartResults));
    pLine->AddAllRecordSegments(m_pContext->GetAllSegments(CPlaybackContext::TagResults));
}

void CPlayBackWidget::GetTimeLineDateRange(QDate& first, QDate& last) const
{
    QDate firstDay;
    QDate lastDay;
    m_form.m_pCalendarWidget->GetSelectedRange(firstDay, lastDay);
    if (!firstDay.isValid())
        firstDay = lastDay = QDate::currentDate();
    int64_t begin = DayStart(firstDay);
    int64_t end = DayEnd(lastDay);
    for (int index : m_pContext->GetRemoteIndexes()) {
        if (index == m_pContext->GetSelectedIndex())
            continue;
        int64_t otherBegin = 0;
        int64_t otherEnd = 0;
        int32_t recordType = 0;
        int32_t secondType = 0;
        std::string card;
        m_pContext->GetRemote(index)->GetSearchParam(otherBegin, otherEnd, recordType,
                                                     secondType, card);
        if (otherBegin != 0 && otherEnd != 0) {
            begin = std::min(begin, otherBegin);
            end = std::max(end, otherEnd);
        }
    }
    first = QDateTime::fromSecsSinceEpoch(begin).date();
    last = QDateTime::fromSecsSinceEpoch(end).date();
}

void CPlayBackWidget::OnSelectedPlaybackWnd(int index)
{
    OnShowToolBar(index);
    CPlaybackRemote* pRemote = m_pContext->GetRemote(index);
    const CHandle<CStream> hStream = pRemote != nullptr ? pRemote->GetStream()
                                                        : CHandle<CStream>();
    if (hStream.Empty() || m_pModel == nullptr) {
        ResetSearchConditions();
        return;
    }
    const QModelIndex camera = m_pModel->GetStreamIndex(hStream);
    m_form.m_pPlayBackTreeView->setCurrentIndex(camera);
    int64_t begin = 0;
    int64_t end = 0;
    int32_t recordType = 0;
    int32_t secondType = 0;
    std::string card;
    pRemote->GetSearchParam(begin, end, recordType, secondType, card);
    if (begin == 0)
        return;
    if (!card.empty()) {
        const bool ticked = camera.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        m_form.m_pCardCkBox->setChecked(true);
        m_form.m_pCardLEdit->setText(ToQString(card.c_str()));
        m_form.m_pCardCkBox->setEnabled(ticked);
        m_form.m_pCardLEdit->setEnabled(ticked);
    } else {
        m_form.m_pCardCkBox->setChecked(false);
        m_form.m_pCardLEdit->clear();
    }
    const int row = m_form.m_pRecordTypeComboBox->findData(recordType, Qt::UserRole);
    m_form.m_pRecordTypeComboBox->setCurrentIndex(std::max(row, 0));
    const QDate firstDay = QDateTime::fromSecsSinceEpoch(begin).date();
    m_form.m_pCalendarWidget->SetSelectedRange(firstDay,
                                               QDateTime::fromSecsSinceEpoch(end).date());
    QDate shown = firstDay;
    if (pRemote->IsPlaying()) {
        const int64_t playing = pRemote->GetPlayingTime();
        if (playing >= 0)
            shown = QDateTime::fromSecsSinceEpoch(playing).date();
    }
    m_form.m_pMultiTimeSlider->SetCurrentTime(QDateTime(shown, QTime(12, 0)));
}

void CPlayBackWidget::OnCheckBoxChanged(const QModelIndex&, const QModelIndex&)
{
    UpdateCardControls();
}

void CPlayBackWidget::UpdateCardControls()
{
    m_form.m_pCardCkBox->setEnabled(false);
    m_form.m_pCardLEdit->setEnabled(false);
    bool allSupport = true;
    for (const QModelIndex& camera : TickedCameras()) {
        const std::shared_ptr<CStream> pStream = m_pModel->GetStreamByIndex(camera).Lock();
        const std::shared_ptr<CChannel> pChannel =
            pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
        const std::shared_ptr<const tagDeviceData> pDevice =
            pChannel == nullptr ? nullptr : pChannel->GetDeviceInfo();
        if (pDevice == nullptr
            || !m_context.Module<CDeviceTypeAbility>()->SupportsCardNumberSearch(
                static_cast<uint16_t>(pDevice->DVRType)))
            allSupport = false;
    }
    if (!allSupport) {
        m_form.m_pCardCkBox->setChecked(false);
        m_form.m_pCardLEdit->clear();
        return;
    }
    m_form.m_pCardCkBox->setEnabled(true);
    m_form.m_pCardLEdit->setEnabled(m_form.m_pCardCkBox->isChecked());
}

void CPlayBackWidget::OnSelectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    if (!selected.isEmpty())
        OnCheckRemoteFile();
    else
        m_form.m_pCalendarWidget->ClearMarkedDates(0);
}

void CPlayBackWidget::OnCheckRemoteFile()
{
    if (m_pModel == nullptr || m_pRecordDayCheck == nullptr)
        return;
    const CHandle<CStream> hStream =
        m_pModel->GetStreamByIndex(m_form.m_pPlayBackTreeView->currentIndex());
    if (hStream.Empty()) {
        m_form.m_pCalendarWidget->ClearMarkedDates(0);
        return;
    }
    const QDate first(m_form.m_pCalendarWidget->YearShown(),
                      m_form.m_pCalendarWidget->MonthShown(), 1);
    m_pRecordDayCheck->StartCheck(first, first.addMonths(1).addDays(-1), hStream);
}

void CPlayBackWidget::OnRemoteCheckFinish()
{
    m_form.m_pCalendarWidget->ClearMarkedDates(0);
    if (m_pRecordDayCheck == nullptr)
        return;
    for (const QDate& day : m_pRecordDayCheck->GetExistFileDate())
        m_form.m_pCalendarWidget->AddMarkedDate(day, 0);
}

void CPlayBackWidget::OnClickedCalendar(const QDate& date)
{
    CPlaybackRemote* pRemote = m_pContext->GetSelectedRemote();
    if (pRemote == nullptr || pRemote->GetStream().Empty())
        return;
    int64_t begin = 0;
    int64_t end = 0;
    int32_t recordType = 0;
    int32_t secondType = 0;
    std::string card;
    pRemote->GetSearchParam(begin, end, recordType, secondType, card);
    const int64_t noon = QDateTime(date, QTime(12, 0)).toSecsSinceEpoch();
    const int64_t time = std::min(std::max(noon, begin), end);
    m_form.m_pMultiTimeSlider->SetCurrentTime(
        QDateTime(QDateTime::fromSecsSinceEpoch(time).date(), QTime(12, 0)));
}

void CPlayBackWidget::OnRowsRemoved(const QModelIndex&, int, int)
{
    if (!m_form.m_pPlayBackTreeView->selectionModel()->hasSelection()) {
        m_form.m_pPlayBackTreeView->selectionModel()->clear();
        m_form.m_pCalendarWidget->ClearMarkedDates(0);
    }
    // The rows are still there now; look once they have gone, and never while the search
    // thread works on the windows.
    m_bRowsRemovedPending = true;
    if (!m_bSearching)
        QMetaObject::invokeMethod(this, [this] {
            if (m_bSearching || !m_bRowsRemovedPending)
                return;
            m_bRowsRemovedPending = false;
            CheckRemovedCameras();
        }, Qt::QueuedConnection);
}

void CPlayBackWidget::CheckRemovedCameras()
{
    for (int index : m_pContext->GetRemoteIndexes()) {
        const CHandle<CStream> hStream = m_pContext->GetRemote(index)->GetStream();
        if (hStream.Empty() || !m_pModel->GetStreamIndex(hStream).isValid()) {
            m_pContext->GetWindow(index)->ResetWindow();
            m_pContext->ClearResults(index);
        }
    }
}

void CPlayBackWidget::OnStartPlayback(int index, time_t time)
{
    if (index < 0 || index >= m_pContext->GetWindowCount())
        return;
    QCheckBox* pSync = m_form.m_pSynchronousChkBox;
    if (pSync->isEnabled() && pSync->isChecked() && index < 4) {
        // What to start is decided here; the starts run on the player control, and the
        // failures are shown once the devices answered.
        struct Start
        {
            int index;
            CPlaybackRemote* pRemote;
            WId window;
        };
        QList<Start> starts;
        int speed = 0;
        for (int j : m_pContext->GetRemoteIndexes()) {
            CPlaybackRemote* pRemote = m_pContext->GetRemote(j);
            const CHandle<CStream> hStream = pRemote->GetStream();
            if (hStream.Empty() || j > 3)
                continue;
            if (j != index)
                speed = pRemote->GetSpeed();
            if (!HasCameraRight(m_context, PERMISSION_PLAYBACK, hStream))
                continue;
            starts << Start{j, pRemote, m_pContext->GetWindow(j)->GetVideoWinId()};
        }
        SynPlaybackRemote* pGroup = m_pContext->m_pSynPlayback;
        CPlaybackRemote* pSelected = m_pContext->GetRemote(index);
        m_pContext->m_pControl->Run(
            [starts, pGroup, pSelected, speed, time] {
                QList<int> failed;
                for (const Start& start : starts) {
                    if (!start.pRemote->IsPlaying()
                        && !start.pRemote->PlayByTime(start.window, time))
                        failed << start.index;
                }
                // Only the members the user may play back move; stopped ones stay.
                std::vector<CPlaybackRemote*> movable;
                for (const Start& start : starts)
                    movable.push_back(start.pRemote);
                if (pGroup != nullptr)
                    pGroup->SetPlaybackTime(time, movable);
                if (pSelected != nullptr)
                    pSelected->SetSpeed(speed);
                return failed;
            },
            [this](const QList<int>& failed) {
                for (int j : failed)
                    m_pContext->ShowPlaybackError(j);
            });
        return;
    }
    CPlaybackRemote* pRemote = m_pContext->GetRemote(index);
    if (pRemote == nullptr)
        return;
    if (!CheckCameraRight(m_context, PERMISSION_PLAYBACK, pRemote->GetStream(), this, RIGHT_NOTIFY))
        return;
    const WId window = m_pContext->GetWindow(index)->GetVideoWinId();
    m_pContext->m_pControl->Run(
        [pRemote, window, time] {
            return pRemote->IsPlaying() ? pRemote->SetPlaybackTime(time)
                                        : pRemote->PlayByTime(window, time);
        },
        [this, index](bool ok) {
            if (!ok)
                m_pContext->ShowPlaybackError(index);
        });
}

void CPlayBackWidget::OnSynchronous(bool on)
{
    for (QToolButton* pButton :
         {m_form.m_pOneCutBtn, m_form.m_pFourCutBtn, m_form.m_pNineBtn, m_form.m_pMoreCutBtn})
        pButton->setEnabled(!on);
    SynPlaybackRemote* pSyn = m_pContext->m_pSynPlayback;
    if (pSyn == nullptr)
        return;
    // The group's thread and its time wait on the devices: on the player control.
    if (!on) {
        m_pContext->m_pControl->Run([pSyn] { pSyn->Stop(); });
        return;
    }
    CPlaybackRemote* pSelected = m_pContext->GetSelectedRemote();
    QList<CPlaybackRemote*> others;
    for (int j : m_pContext->GetRemoteIndexes()) {
        CPlaybackRemote* pRemote = m_pContext->GetRemote(j);
        if (j < 4 && pRemote != pSelected)
            others << pRemote;
    }
    m_pContext->m_pControl->Run(
        [pSyn, pSelected, others] {
            if (!pSyn->IsRunning())
                pSyn->Start();
            if (pSelected == nullptr)
                return uint64_t{0};
            if (!pSyn->SetPlaybackTime(pSelected->IsPlaying() ? pSelected->GetPlayingTime()
                                                              : -1))
                return pSyn->GetErrorCode() | (uint64_t{1} << 63);
            const int speed = pSelected->GetSpeed();
            for (CPlaybackRemote* pRemote : others)
                pRemote->SetSpeed(speed);
            return uint64_t{0};
        },
        [this](uint64_t failure) {
            if (failure == 0)
                return;
            const uint64_t code = failure & ~(uint64_t{1} << 63);
            m_context.Business()->ShowErrorCode(
                static_cast<int>(static_cast<uint32_t>(code >> 32)),
                static_cast<int>(static_cast<uint32_t>(code & 0xFFFFFFFFu)), QString(),
                tr("Set Synchronizing playback failed!"), this);
        });
}

void CPlayBackWidget::OnOpenVoice(bool on)
{
    CPlaybackRemote* pRemote = m_pContext->GetSelectedRemote();
    if (pRemote == nullptr)
        return;
    m_pContext->m_pControl->Run([pRemote, on] {
        if (on)
            pRemote->PlaySound();
        else
            pRemote->StopSound();
    });
}

void CPlayBackWidget::OnVolumeChanged(int volume)
{
    CPlaybackRemote* pRemote = m_pContext->GetSelectedRemote();
    if (pRemote == nullptr)
        return;
    m_pContext->m_pControl->Run(
        [pRemote, volume] {
            return pRemote->SetVolume(static_cast<uint16_t>(volume)) ? uint64_t{0}
                                                                    : pRemote->GetErrorCode();
        },
        [this](uint64_t code) {
            if (code == 0)
                return;
            m_context.Business()->ShowErrorCode(
                static_cast<int>(static_cast<uint32_t>(code >> 32)),
                static_cast<int>(static_cast<uint32_t>(code & 0xFFFFFFFFu)), QString(),
                tr("Set volume failed!"), this);
        });
}

void CPlayBackWidget::PlaceUnderSelectedWindow(QWidget* pBar)
{
    CPlaybackWnd* pWindow = m_pContext->GetSelectedWindow();
    if (pWindow == nullptr)
        return;
    QPoint position = pWindow->mapToGlobal(QPoint(pWindow->width() - pBar->width(),
                                                  pWindow->height()));
    QScreen* pScreen = screen();
    if (pScreen != nullptr) {
        const QRect screenRect = pScreen->geometry();
        QRect rect(position, pBar->size());
        rect.moveRight(std::min(rect.right(), screenRect.right()));
        rect.moveBottom(std::min(rect.bottom(), screenRect.bottom()));
        rect.moveLeft(std::max(rect.left(), screenRect.left()));
        if (rect.topLeft() != position) {
            const bool barShown = pWindow->GetToolBar() != nullptr
                                  && pWindow->GetToolBar()->isVisible();
            position = rect.topLeft() - QPoint(0, barShown ? pWindow->GetToolBar()->height() : 0);
        }
    }
    pBar->move(position);
}

void CPlayBackWidget::OnShowToolBar(int index)
{
    const int mode = m_pContext->GetToolBarMode(index);
    if (mode == 1) {
        OnShowDynamicFrame(index);
    } else if (mode == 2) {
        OnShowTagToolBar(index);
    } else {
        m_pDynamicFrame->hide();
        m_pTagToolBar->hide();
    }
}

void CPlayBackWidget::BuildDynamicFrame()
{
    m_pDynamicFrame = new QFrame(this, Qt::Dialog | Qt::FramelessWindowHint);
    m_pDynamicFrame->setObjectName(QStringLiteral("m_pDynamicFrame"));
    m_pDynamicFrame->setMinimumWidth(300);
    auto* pGrid = new QGridLayout(m_pDynamicFrame);
    pGrid->setObjectName(QStringLiteral("pDynamicGridLayout"));
    pGrid->setContentsMargins(4, 2, 4, 2);
    const auto place = [&](QToolButton* pButton, int column, const char* name, const char* icon,
                           const QString& tip) {
        pButton->setObjectName(QString::fromLatin1(name));
        pButton->setIcon(QIcon(QString::fromLatin1(icon)));
        pButton->setFixedSize(22, 22);
        pButton->setToolTip(tip);
        pGrid->addWidget(pButton, 0, column);
        return pButton;
    };
    m_pContext->m_pDynamicFrame = m_pDynamicFrame;
    m_pContext->m_pDrawAreaButton =
        place(new QToolButton(m_pDynamicFrame), 0, "m_pDrawAreaBtn",
              ":/images/Playback/DynamicPainter.png", tr("Draw Area"));
    m_pContext->m_pWholeAreaButton =
        place(new QToolButton(m_pDynamicFrame), 1, "m_pWholeAreaBtn",
              ":/images/Playback/DynamicFullScreen.png", tr("All Area"));
    m_pContext->m_pClearAreaButton =
        place(new QToolButton(m_pDynamicFrame), 2, "m_pClearAreaBtn",
              ":/images/Playback/DynamicClearScreen.png", tr("Clear Area"));
    auto* pLevel = new CSlider(Qt::Horizontal, m_pDynamicFrame);
    pLevel->setObjectName(QStringLiteral("m_pLevelSlider"));
    pLevel->SetLevels({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    pLevel->setTickPosition(QSlider::TicksBelow);
    pLevel->SetShowLevelText(true);
    pLevel->setFocusPolicy(Qt::NoFocus);
    pLevel->setFixedSize(100, 24);
    pGrid->addWidget(pLevel, 0, 3);
    m_pContext->m_pLevelSlider = pLevel;
    m_pContext->m_pAnalysisButton =
        place(new QToolButton(m_pDynamicFrame), 4, "m_pAnalysisBtn",
              ":/images/Playback/DynamicAnalysis.png", tr("Start"));
    for (CToolButton** ppButton : {&m_pContext->m_pPreviousButton, &m_pContext->m_pNextButton}) {
        *ppButton = new CToolButton(m_pDynamicFrame);
        (*ppButton)->SetDelayEnabled(true);
        (*ppButton)->SetDelayInterval(500);
    }
    place(m_pContext->m_pPreviousButton, 5, "m_pPreviousBtn", ":/images/Playback/DynamicPre.png",
          tr("Previous Event"));
    place(m_pContext->m_pNextButton, 6, "m_pNextBtn", ":/images/Playback/DynamicNext.png",
          tr("Next Event"));
    m_pContext->m_pCloseAnalysisButton =
        place(new QToolButton(m_pDynamicFrame), 7, "m_pCloseAnalysisBtn",
              ":/images/Playback/CloseDynamicAnalysis.png", tr("Close Analysis"));
    connect(m_pContext->m_pCloseAnalysisButton, &QToolButton::clicked, this,
            &CPlayBackWidget::OnHideDynamicFrame);
    connect(pLevel, &CSlider::SignalLevelChanged, this, &CPlayBackWidget::OnSensitivity);
}

void CPlayBackWidget::ConnectDynamicTools(CPlaybackWnd* pWindow)
{
    QToolButton* const buttons[] = {
        m_pContext->m_pDrawAreaButton, m_pContext->m_pWholeAreaButton,
        m_pContext->m_pClearAreaButton, m_pContext->m_pAnalysisButton,
        m_pContext->m_pPreviousButton, m_pContext->m_pNextButton};
    for (QToolButton* pButton : buttons)
        disconnect(pButton, &QToolButton::clicked, nullptr, nullptr);
    if (pWindow == nullptr)
        return;
    void (CPlaybackWnd::*const handlers[])() = {
        &CPlaybackWnd::OnDrawArea, &CPlaybackWnd::OnDrawFullScreen, &CPlaybackWnd::OnClearScreen,
        &CPlaybackWnd::OnAnalysis, &CPlaybackWnd::OnDynamicPrevious, &CPlaybackWnd::OnDynamicNext};
    for (int i = 0; i < 6; ++i)
        connect(buttons[i], &QToolButton::clicked, pWindow, handlers[i]);
}

void CPlayBackWidget::OnShowDynamicFrame(int index)
{
    ConnectDynamicTools(m_pContext->GetSelectedWindow());
    CPlaybackRemote* pRemote = m_pContext->GetRemote(index);
    if (pRemote != nullptr && pRemote->IsPlaying() && m_pContext->SupportsSmartSearch(index)) {
        if (m_pContext->GetToolBarMode(index) == 0)
            return;
        PlaceUnderSelectedWindow(m_pDynamicFrame);
        m_pTagToolBar->hide();
        m_pDynamicFrame->raise();
        m_pDynamicFrame->show();
        return;
    }
    m_pDynamicFrame->hide();
}

void CPlayBackWidget::OnHideDynamicFrame()
{
    m_pDynamicFrame->hide();
    m_pContext->SetToolBarMode(m_pContext->GetSelectedIndex(), 0);
}

void CPlayBackWidget::OnSensitivity(int level)
{
    m_pContext->m_nSensitivity = level + 1;
}

void CPlayBackWidget::OnShowTagToolBar(int index)
{
    disconnect(m_pTagToolBar, &CPlaybackTagToolBar::SignalDefaultAddTag, nullptr, nullptr);
    disconnect(m_pTagToolBar, &CPlaybackTagToolBar::SignalCustomAddTag, nullptr, nullptr);
    disconnect(m_pTagToolBar, &CPlaybackTagToolBar::SignalEditTag, nullptr, nullptr);
    if (CPlaybackWnd* pWindow = m_pContext->GetSelectedWindow()) {
        connect(m_pTagToolBar, &CPlaybackTagToolBar::SignalDefaultAddTag, pWindow,
                &CPlaybackWnd::OnAddDefaultTag);
        connect(m_pTagToolBar, &CPlaybackTagToolBar::SignalCustomAddTag, pWindow,
                &CPlaybackWnd::OnAddCustomTag);
        connect(m_pTagToolBar, &CPlaybackTagToolBar::SignalEditTag, pWindow,
                &CPlaybackWnd::OnEditTag);
    }
    if (m_pContext->GetRemote(index) == nullptr || !m_pContext->SupportsTag(index)) {
        m_pTagToolBar->hide();
        return;
    }
    m_pDynamicFrame->hide();
    PlaceUnderSelectedWindow(m_pTagToolBar);
    m_pTagToolBar->raise();
    m_pTagToolBar->show();
}

void CPlayBackWidget::OnHideTagToolBar()
{
    m_pTagToolBar->hide();
    m_pContext->SetToolBarMode(m_pContext->GetSelectedIndex(), 0);
}

void CPlayBackWidget::hideEvent(QHideEvent* event)
{
    m_pTagToolBar->hide();
    m_pDynamicFrame->hide();
    CBaseFrame::hideEvent(event);
}

void CPlayBackWidget::showEvent(QShowEvent* event)
{
    CBaseFrame::showEvent(event);
    CPlaybackRemote* pRemote = m_pContext->GetSelectedRemote();
    const int mode = m_pContext->GetToolBarMode(m_pContext->GetSelectedIndex());
    if (pRemote != nullptr && pRemote->IsPlaying() && mode == 2) {
        m_pTagToolBar->show();
        m_pTagToolBar->raise();
    } else if (pRemote != nullptr && pRemote->IsPlaying() && mode == 1) {
        m_pDynamicFrame->show();
        m_pDynamicFrame->raise();
    }
}

void CPlayBackWidget::OnStopAllPlayback()
{
    for (int index : m_pContext->GetRemoteIndexes()) {
        CPlaybackRemote* pRemote = m_pContext->GetRemote(index);
        if (pRemote->IsPlaying())
            m_pContext->m_pControl->Run([pRemote] { pRemote->StopPlayback(); });
    }
}

void CPlayBackWidget::StopAllDownLoad()
{
    for (int index : m_pContext->GetRemoteIndexes()) {
        CPlaybackRemote* pRemote = m_pContext->GetRemote(index);
        if (pRemote->IsDownloading())
            m_pContext->m_pControl->Run([pRemote] { pRemote->StopDownload(); });
    }
}
