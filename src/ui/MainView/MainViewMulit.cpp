/*
 * Runs one page of the live view: a group tree beside a frame of play windows, with a tool bar
 * below. The windows are lent by the container: SetAvaliablePlayWnd takes over a list of them,
 * links their signals to this page and lays them out, and ReleasePage undoes the links. Clicks,
 * drops and double clicks end in RequestGroupPreview, StartCycle or UiStartStreamPreview, which
 * check the right to preview before a camera starts. A camera plays in a plain preview, in a
 * window's own cycle or in the page cycle shared by the shown windows, so code that stops or
 * starts one asks first which of these holds it. Start and stop signals of the windows come back
 * here and go on to the container.
 */
#include "ui/MainView/MainViewMulit.h"

#include "ui/Public/LocationViewWidget.h"

#include "ui/BusinessRelated/RightCheck.h"
#include "ui/Playback/CheckRemoteFileExistThread.h"
#include "ui/Playback/TagTimeSlider.h"
#include "ui/Public/Calendar/CalendarLabel.h"
#include "ui/MainView/CyclePreviewParams.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainviewStartButton.h"
#include "ui/MainView/SelectCutNum.h"
#include "ui/LiveDialogs/StreamStateWnd.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/Public/MessageBox.h"
#include "ui/Tree/MainviewGroupModel.h"
#include "ui/Tree/MainviewGroupView.h"
#include "ui/Tree/StreamItem.h"
#include "ui/Playback/DisplayPicture.h"
#include "ui/Playback/DisplayPlayBackVideo.h"
#include "ui/Public/VolumeButton.h"
#include "ui/Shell/DragFrameMgr.h"
#include "ui_MainViewMulit.h"

#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/MediaCore/Sound/SoundControler.h"
#include "module/PreviewEx/Preview/PreviewStreamCycle.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QScreen>
#include <QDialog>
#include <QPushButton>
#include <QToolButton>

using namespace Vantic;

namespace {

const char* const kTemplatePath = ":/template/Default.xml";
// The position in this table is the page index that SetPageIndex takes; the value is the page type
// under which the container and the frame registry know the page.
const int kPageTypes[] = {2, 18, 19, 20};

// The form keeps a place for each widget that needs the UI context; the widget takes
// its place and its name (and by the name, its looks from the style sheet), and the
// form's pointer then names the widget.
template <class T>
T* TakePlace(QWidget*& pPlace, T* pWidget)
{
    // Name and parent are read from the placeholder, so this has to happen before it is deleted.
    pWidget->setObjectName(pPlace->objectName());
    QLayout* pLayout = pPlace->parentWidget()->layout();
    pWidget->setParent(pPlace->parentWidget());
    // replaceWidget hands back the layout item of the old widget, which the caller then owns; the
    // placeholder itself is not deleted with it.
    delete pLayout->replaceWidget(pPlace, pWidget);
    delete pPlace;
    pPlace = pWidget;
    return pWidget;
}

// False for an empty handle or a group that has gone.
bool ReadGroupStreams(const CHandle<CGroup>& hGroup, std::vector<CHandle<CStream>>& streams)
{
    // The locked pointer keeps the group alive while its cameras are read.
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    if (pGroup == nullptr)
        return false;
    pGroup->GetStreams(streams);
    return true;
}

} // namespace

// BuildForm comes first because the lines after it use the widgets it sets, and the pop-ups take
// form buttons as parents. The tool bar is updated last, when everything it may ask about exists.
CMainViewMulit::CMainViewMulit(CUiContext& context)
    : CBaseFrame(context, nullptr)
    , m_pUi(std::make_unique<Ui::CMainViewMulitWndClass>())
    , m_context(context)
{
    BuildForm();
    InitTimeLine();
    m_pSelectCutNum = new CSelectCutNum(m_pBtnCutMore);
    m_pCycleParams = new CCyclePreviewParams(m_pBtnCyclePreviewCtrl);
    m_pCycleParams->hide();
    // Other methods call m_pPageCycle without a null check, so the page holds a cycle object from
    // here on, running or not.
    NewPageCycle(nullptr);
    m_pGroupTree->SetMainViewMulit(this);
    // The filter sees Escape in full screen and the moment the frame is hidden; see eventFilter.
    m_pFramePlayArea->installEventFilter(this);
    connect(m_pGroupTree, &QAbstractItemView::doubleClicked, this,
            &CMainViewMulit::OnGroupDoubleClicked);
    connect(m_pGroupTree, &CMainviewGroupView::DropSig, this,
            &CMainViewMulit::OnGetDropSigFromGroup);
    connect(m_pGroupTree, &CMainviewGroupView::SignalMenuSnapshot, this,
            &CMainViewMulit::OnGroupMenuSnapshot);
    connect(m_pGroupTree, &CMainviewGroupView::SignalMenuRecord, this,
            &CMainViewMulit::OnGroupMenuRecord);
    connect(m_pGroupTree, &CMainviewGroupView::SignalMenuVoiceTalk, this,
            &CMainViewMulit::OnGroupMenuVoiceTalk);
    connect(m_pGroupTree, &CMainviewGroupView::SignalMenuShowState, this,
            &CMainViewMulit::OnGroupMenuShowState);
    connect(m_pGroupTree, &CMainviewGroupView::SignalMenuShowConfig, this,
            &CMainViewMulit::OnGroupMenuShowConfig);
    connect(m_pGroupTree, &CMainviewGroupView::SignalMenuCheckTime, this,
            &CMainViewMulit::OnGroupMenuCheckTime);
    connect(m_pBtnStartPreview, &QToolButton::clicked, this,
            &CMainViewMulit::OnStartPreviewBtnClicked);
    connect(m_pBtnSnapshot, &QToolButton::clicked, this, &CMainViewMulit::OnSnapshotBtnClicked);
    connect(m_pBtnLocalRecord, &QToolButton::clicked, this,
            &CMainViewMulit::OnLocalRecordBtnClicked);
    connect(m_pBtnSave, &QToolButton::clicked, this, &CMainViewMulit::OnSaveBtnClicked);
    connect(m_pBtnRemove, &QToolButton::clicked, this, &CMainViewMulit::OnRemoveBtnClicked);
    connect(m_pBtnSendEmail, &QToolButton::clicked, this, &CMainViewMulit::OnSendEmailBtnClicked);
    connect(m_pVolumeBtn, &CVolumeButton::SignalVolumeValueChanged, this,
            &CMainViewMulit::OnVolumeChanged);
    connect(m_pVolumeBtn, &CVolumeButton::SignalVoiceOpened, this, &CMainViewMulit::OnOpenVoice);
    connect(m_pBtnCutMore, &QToolButton::clicked, this, &CMainViewMulit::OnCutMoreBtnClicked);
    connect(m_pBtnShrink, &QPushButton::clicked, this, &CMainViewMulit::OnShrinkBtnClicked);
    connect(m_pBtnFullScreen, &QToolButton::clicked, this, &CMainViewMulit::OnFullScreenBtnClicked);
    connect(m_pSelectCutNum, &CSelectCutNum::SignalClickedBtn, this,
            &CMainViewMulit::OnCutBtnNumClicked);
    // The owner is cleared only while it is still this button: if the cycle pop-up has taken over
    // by then, its mark has to stay.
    connect(m_pSelectCutNum, &CSelectCutNum::SignalPopupClosed, this, [this] {
        if (m_pPopupOwner == m_pBtnCutMore)
            m_pPopupOwner = nullptr;
    });
    connect(m_pCycleParams, &CCyclePreviewParams::SignalPopupClosed, this,
            [this] { m_pPopupOwner = nullptr; });
    connect(m_pBtnCycle, &QToolButton::clicked, this, &CMainViewMulit::OnCycleBtnClicked);
    connect(m_pBtnCyclePre, &QToolButton::clicked, this, &CMainViewMulit::OnCyclePreBtnClicked);
    connect(m_pBtnCycleNext, &QToolButton::clicked, this,
            &CMainViewMulit::OnCycleNextBtnClicked);
    connect(m_pBtnCyclePreviewCtrl, &QToolButton::clicked, this,
            &CMainViewMulit::OnCyclePreviewCtrlBtnClicked);
    UpdateToolBar();
}

CMainViewMulit::~CMainViewMulit()
{
    // The worker drives the windows' previews; it ends before anything else goes.
    m_pPageCycle.reset();
    if (m_pCheckThread)
        m_pCheckThread->Stop();
    // The links go while the members still exist. Otherwise a window that signals during its own
    // destruction, later in the teardown, would run a slot on a page already half gone.
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd)
            DisconnectWindow(pWnd);
    }
}

// Copies the form's pointers into members, then swaps three placeholders for widgets that need the
// UI context. The tree has to take its place before the location view is given it as target.
void CMainViewMulit::BuildForm()
{
    m_pUi->setupUi(this);
    m_pFrameGroup = m_pUi->m_pFrameGroup;
    m_pLocationViewWidget = m_pUi->m_pLocationViewWidget;
    m_pBtnShrink = m_pUi->m_pBtnShrink;
    m_pStackedWidget = m_pUi->m_pStackedWidget;
    m_pPagePlayArea = m_pUi->m_pPagePlayArea;
    m_pPagePicture = m_pUi->m_pPagePicture;
    m_pFramePlayArea = m_pUi->m_pFramePlayArea;
    m_pFramePlayState = m_pUi->m_pFramePlayState;
    m_pFrameBottom = m_pUi->m_pFrameBottom;
    m_pFramePreViewCtrl = m_pUi->m_pFramePreViewCtrl;
    m_pFrameSnapshot = m_pUi->m_pFrameSnapshot;
    m_pBtnFullScreen = m_pUi->m_pBtnFullScreen;
    m_pBtnCutMore = m_pUi->m_pBtnCutMore;
    m_pBtnStartPreview = m_pUi->m_pBtnStartPreview;
    m_pBtnSnapshot = m_pUi->m_pBtnSnapshot;
    m_pBtnLocalRecord = m_pUi->m_pBtnLocalRecord;
    m_pBtnCyclePre = m_pUi->m_pBtnCyclePre;
    m_pBtnCycleNext = m_pUi->m_pBtnCycleNext;
    m_pBtnCycle = m_pUi->m_pBtnCycle;
    m_pBtnCyclePreviewCtrl = m_pUi->m_pBtnCyclePreviewCtrl;
    m_pVolumeBtn = m_pUi->m_pVolumeBtn;
    m_pLabelConnectMode = m_pUi->m_pLabelConnectMode;
    m_pBtnSave = m_pUi->m_pBtnSave;
    m_pBtnRemove = m_pUi->m_pBtnRemove;
    m_pBtnSendEmail = m_pUi->m_pBtnSendEmail;
    m_pDate = m_pUi->m_pDate;
    m_pTimeSlider = m_pUi->m_pTimeSlider;

    m_pGroupTree = TakePlace(m_pUi->m_pGroupTree, new CMainviewGroupView(m_context));
    m_pDisplayPic = TakePlace(m_pUi->m_pDisplayPic, new CDisplayPicture(m_context));
    m_pDisplayVideo = TakePlace(m_pUi->m_pDisplayVideo, new CDisplayPlayBackVideo(m_context));
    m_pLocationViewWidget->SetTargetView(m_pGroupTree);
    // The icon also goes to the button's pop-up, which the form cannot reach; the pop-up
    // opens at the shared playback volume.
    m_pVolumeBtn->SetIcon(m_pVolumeBtn->icon());
    // The volume is read through the module each time the source is called, not once here.
    m_pVolumeBtn->SetVolumeSource([pSound = m_context.Module<CSoundControler>()] {
        return static_cast<unsigned short>(pSound->GetVolume());
    });
    // First state of the bottom bar: the preview tool bar only.
    m_pLabelConnectMode->hide();
    m_pFrameSnapshot->hide();
    m_pTimeSlider->hide();
}

// Index 1 gives page type 18; an index outside 0 to 3, such as -1 or 4, gives type 2.
void CMainViewMulit::SetPageIndex(int index)
{
    m_nPageType = index >= 0 && index < 4 ? kPageTypes[index] : 2;
}

// Can be called again with another model, or with null to leave the page without one. The links
// are recorded so that signals of the former model no longer reach this page.
void CMainViewMulit::SetGroupModel(CMainviewGroupModel* pModel)
{
    if (pModel == m_pModel)
        return;
    for (const QMetaObject::Connection& connection : m_modelConnections)
        disconnect(connection);
    m_modelConnections.clear();
    m_pModel = pModel;
    m_pGroupTree->setModel(pModel);
    if (pModel == nullptr)
        return;
    // Set before the selection is linked, so choosing the first row here does not yet run
    // OnGroupSelectionChanged.
    m_pGroupTree->setCurrentIndex(pModel->index(0, 0));
    // The selection model is linked anew for each model, because setModel gives the view a fresh
    // one.
    m_modelConnections << connect(m_pGroupTree->selectionModel(),
                                  &QItemSelectionModel::currentChanged, this,
                                  &CMainViewMulit::OnGroupSelectionChanged)
                       << connect(pModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                  &CMainViewMulit::OnGroupRowsAboutToBeRemoved)
                       << connect(pModel, &QAbstractItemModel::rowsInserted, this,
                                  &CMainViewMulit::OnGroupRowsAdd)
                       << connect(pModel, &CMainviewGroupModel::SignalUpdateStreamIcon, this,
                                  &CMainViewMulit::OnUpdateStreamIcon);
}

// Cameras of a group as the tree lists them, in row order. Empty without a model or when the index
// names no item.
std::vector<CHandle<CStream>> CMainViewMulit::GroupRowStreams(const QModelIndex& group) const
{
    std::vector<CHandle<CStream>> streams;
    QStandardItem* pGroupItem = m_pModel ? m_pModel->itemFromIndex(group) : nullptr;
    if (pGroupItem == nullptr)
        return streams;
    // The "Local Clips" and "SnapShots" nodes are no camera items and drop out here.
    for (int row = 0; row < pGroupItem->rowCount(); ++row) {
        if (const auto* pItem = dynamic_cast<const CStreamItem*>(pGroupItem->child(row)))
            streams.push_back(pItem->GetStream());
    }
    return streams;
}

// Goes through the container, so a cycle running on another page is found as well. The question is
// put anew for each camera, since stopping one may already have ended the cycle that the next
// belongs to.
void CMainViewMulit::StopStreamCycles(const std::vector<CHandle<CStream>>& streams)
{
    CMainViewContainer* pContainer = m_context.MainViews();
    for (const CHandle<CStream>& hStream : streams) {
        if (pContainer->IsStreamCycling(hStream))
            pContainer->StopStreamCycling(hStream);
    }
}

void CMainViewMulit::StopWindowsShowing(const CHandle<CStream>& hStream)
{
    // Compared by handle: a deleted camera's handle is empty but still tells its windows.
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        // A window that is idle but still names the camera is left alone. Windows hidden by the
        // current split are checked too, as m_windows holds more than what shows.
        if (pWnd && pWnd->GetCurrentStream() == hStream
            && (pWnd->IsPreviewing() || pWnd->IsCycling()))
            StopWindow(pWnd);
    }
}

void CMainViewMulit::SelectFirstRow()
{
    if (!m_pModel)
        return;
    const QModelIndex first = m_pModel->index(0, 0);
    // Setting the index that is already current sends no change signal, so in that case the
    // handler is called directly.
    if (m_pGroupTree->currentIndex() == first)
        OnGroupSelectionChanged(first);
    else
        m_pGroupTree->setCurrentIndex(first); // reaches OnGroupSelectionChanged
}

// Runs while the rows still exist, which is what allows the cameras to be read from the tree. A
// valid parent means cameras leaving a group; an invalid one means whole groups leaving.
void CMainViewMulit::OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (!m_pModel)
        return;
    if (parent.isValid()) {
        // Cameras leave a group: the group's cycles and this page's windows of them stop.
        const std::vector<CHandle<CStream>> groupStreams = GroupRowStreams(parent);
        // The group's cycles hold a list with the leaving camera in it, so they stop before the
        // windows do; a cycle still running could bring the camera up again.
        QStandardItem* pGroupItem = m_pModel->itemFromIndex(parent);
        for (int row = first; row <= last && pGroupItem != nullptr; ++row) {
            const auto* pItem = dynamic_cast<const CStreamItem*>(pGroupItem->child(row));
            if (pItem == nullptr)
                continue;
            StopStreamCycles(groupStreams);
            StopWindowsShowing(pItem->GetStream());
        }
    } else {
        for (int row = first; row <= last; ++row) {
            const std::vector<CHandle<CStream>> streams =
                GroupRowStreams(m_pModel->index(row, 0));
            StopStreamCycles(streams);
            for (const CHandle<CStream>& hStream : streams)
                StopWindowsShowing(hStream);
        }
    }
    // The rows are still there: the tree moves to row 0 once they are gone.
    QMetaObject::invokeMethod(this, [this] { SelectFirstRow(); }, Qt::QueuedConnection);
    UpdateToolBar();
}

void CMainViewMulit::OnGroupRowsAdd(const QModelIndex& parent, int, int)
{
    if (!m_pModel)
        return;
    if (parent.isValid()) {
        // A cycle keeps the list it started with: a grown group cycles anew on request.
        StopStreamCycles(GroupRowStreams(parent));
        UpdateToolBar();
    } else if (m_pModel->rowCount() == 1) {
        // Only the group that makes the count one is selected here. Groups that arrive later leave
        // the user's selection as it is.
        SelectFirstRow();
    }
}

// Takes a window into this page. The links are kept per window because several end in lambdas,
// which cannot be disconnected by naming a slot; DisconnectWindow needs the stored handles.
void CMainViewMulit::ConnectWindow(CPreviewPlayWnd* pWnd)
{
    QList<QMetaObject::Connection>& links = m_wndConnections[pWnd];
    links << connect(pWnd, &CPreviewPlayWnd::PreviewStopSig, this, &CMainViewMulit::OnPlayBeStopped)
          << connect(pWnd, &CPreviewPlayWnd::PreviewStartSig, this,
                     &CMainViewMulit::OnPlayBeStarted)
          << connect(pWnd, &CPreviewPlayWnd::DoubleClickedSignal, this,
                     &CMainViewMulit::OnDoubleClickedPlayWnd)
          << connect(pWnd, &CPreviewPlayWnd::SignalDragGroupPreview, this,
                     &CMainViewMulit::OnDragGroupPreview)
          << connect(pWnd, &CPreviewPlayWnd::LocalRecordSignal, this,
                     [this, pWnd] {
                         // A record signal from a window without a camera is ignored.
                         if (!pWnd->GetCurrentStream().Empty())
                             OnReceiveLocalRecord();
                     })
          << connect(pWnd, &CPreviewPlayWnd::SignalOpenEZoom, this, &CMainViewMulit::OnOpenEZoom)
          << connect(pWnd, &CPreviewPlayWnd::SignalDropStream, this,
                     [this, pWnd](int groupRow, int cameraRow) {
                         OnGetDropSigFromGroup(groupRow, cameraRow, pWnd);
                     })
          << connect(pWnd, &CPreviewPlayWnd::SwitchToPlayBack, this,
                     &CMainViewMulit::OnSearchPlayBackFile)
          << connect(pWnd, &CPreviewPlayWnd::SignalStartCheckRemoteFile, this,
                     &CMainViewMulit::OnCheckRemoteFile)
          << connect(pWnd, &CPreviewPlayWnd::SignalResetCalenderStatus, this,
                     &CMainViewMulit::OnResetCheckResoult)
          << connect(pWnd, &CPreviewPlayWnd::SignalUpdateToolBar, this,
                     &CMainViewMulit::UpdateToolBar)
          << connect(pWnd, &CPreviewPlayWnd::SignalPlaybackTimeChanged, this,
                     &CMainViewMulit::SetTimeLineCurrentTime)
          << connect(pWnd, &CPreviewPlayWnd::SignalRefreshCurrentWnd, this,
                     [this, pWnd] {
                         // Forced, because the window is already the current one and would
                         // otherwise be skipped; the refresh brings the tree and the tool bar in
                         // line with its camera.
                         if (m_pCurWnd == pWnd)
                             SetCurrentPlayWnd(pWnd, true);
                     })
          << connect(pWnd->GetPlayBackSearch(), &CPlayBackSearch::SearchFinish, this,
                     &CMainViewMulit::OnPlaybackSearchFinish, Qt::QueuedConnection);
    pWnd->SetMainView(this, this);
    pWnd->SetPTZWnd(m_pPTZWnd);
    // Changing the parent hides a widget in Qt. The window shows again when the layout or
    // SetSplitType makes it visible.
    pWnd->setParent(m_pFramePlayArea);
}

// take also removes the entry, so a later SetAvaliablePlayWnd finds the window unlinked and
// connects it again. For a window that was never linked the list is empty and nothing happens.
void CMainViewMulit::DisconnectWindow(CPreviewPlayWnd* pWnd)
{
    for (const QMetaObject::Connection& connection : m_wndConnections.take(pWnd))
        disconnect(connection);
}

// Replaces the page's windows with the given list, in that order. Windows that stay keep their
// links, those that leave are unlinked and hidden, and then the layout is built over the new list.
// An empty list leaves the page without windows but with its split type remembered.
void CMainViewMulit::SetAvaliablePlayWnd(const QList<CPreviewPlayWnd*>& windows)
{
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd)
            pWnd->SetSelected(0);
    }
    m_pCurWnd = nullptr;
    for (QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd && !windows.contains(pWnd.data())) {
            DisconnectWindow(pWnd);
            // A window that another page has already taken names that page as its main view, and
            // this must not be wiped.
            if (pWnd->GetMainView() == this)
                pWnd->SetMainView(nullptr, nullptr);
            pWnd->hide();
            pWnd = nullptr;
        }
    }
    // A split type of 0 marks a page that has not had windows yet; it is read before the new type
    // is stored below.
    const bool firstHandOver = m_typeSplite == 0;
    m_windows.clear();
    if (windows.isEmpty())
        return;
    for (CPreviewPlayWnd* pWnd : windows) {
        // Linking a window twice would run each slot twice per signal.
        if (!m_wndConnections.contains(pWnd))
            ConnectWindow(pWnd);
        m_windows.append(pWnd);
    }
    m_pSelectCutNum->SetAvailableWndCount(static_cast<int>(windows.size()));
    int split = m_typeSplite;
    // The split survives while enough windows remain for it. With 16 shown, a hand-over of 32
    // keeps it, while one of 10 falls back to type 2, as does the first hand-over.
    if (firstHandOver || windows.size() < m_iShowPlayWndCount)
        split = 2;
    tagLayoutInitParam param;
    param.templatePath = QString::fromLatin1(kTemplatePath);
    param.container = m_pFramePlayArea;
    for (CPreviewPlayWnd* pWnd : windows)
        param.windows.append(pWnd);
    param.splitType = split;
    m_layout.Init(param);
    m_typeSplite = split;
    // The shown count follows from the split type; the two are changed together here and in
    // SetSplitType.
    m_iShowPlayWndCount = CPlayWndLayout::GetWindowCount(split);
    SetCurrentPlayWnd(windows.first(), true);
    qDebug() << "==wfe== CMainViewMulit::SetAvaliablePlayWnd m_typeSplite = " << m_typeSplite
             << " m_iPlayWndCount = " << windows.size()
             << " m_iShowPlayWndCount = " << m_iShowPlayWndCount;
}

// Deselects the window before forgetting it, so that it carries no selection mark into the next
// page that gets it.
void CMainViewMulit::SetClosed()
{
    m_bOpened = false;
    if (m_pCurWnd)
        m_pCurWnd->SetSelected(0);
    m_pCurWnd = nullptr;
}

// Makes a window the target of the tool bar and the tree. With force, the steps run even if the
// window is already current, which is how a changed camera gets noticed.
void CMainViewMulit::SetCurrentPlayWnd(CPreviewPlayWnd* pWnd, bool force)
{
    // Done before the early return: the keyboard's selection is shared by the pages and may point
    // at a window of another page even when this page's current window has not changed.
    if (pWnd != nullptr)
        m_context.MainViews()->SetKeyboardWindow(0, pWnd->GetWndIndex());
    if (pWnd == m_pCurWnd && !force)
        return;
    // A former window that has left this page is not touched, as it may be selected elsewhere by
    // now.
    if (m_pCurWnd && m_pCurWnd != pWnd && ContainsWindow(m_pCurWnd))
        m_pCurWnd->SetSelected(0);
    m_pCurWnd = pWnd;
    if (pWnd == nullptr)
        return;
    pWnd->SetSelected(1);
    RestartDayCheck();
    if (m_pModel) {
        // The tree follows the window's camera. When the model has no row for it, for example
        // because the window shows none, the tree keeps its row.
        const QModelIndex index = m_pModel->GetStreamIndex(pWnd->GetCurrentStream());
        if (index.isValid())
            m_pGroupTree->setCurrentIndex(index);
    }
    UpdateToolBar();
}

CPreviewPlayWnd* CMainViewMulit::GetCurrentPlayWnd() const
{
    return m_pCurWnd;
}

void CMainViewMulit::SetStreamStateWnd(CStreamStateWnd* pWnd)
{
    m_pStreamStateWnd = pWnd;
}

// Null is allowed and takes the panel away. The old link is dropped first, so the same panel set
// twice does not deliver its signal twice. Windows that join later get the panel in ConnectWindow.
void CMainViewMulit::SetPtzWnd(CPTZControlWnd* pPTZWnd)
{
    disconnect(m_ptzConnection);
    m_pPTZWnd = pPTZWnd;
    if (pPTZWnd != nullptr)
        m_ptzConnection = connect(pPTZWnd, &CPTZControlWnd::SignalOpen3DPos, this,
                                  &CMainViewMulit::OnOpen3DPos);
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd)
            pWnd->SetPTZWnd(pPTZWnd);
    }
}

void CMainViewMulit::GetPlayWnds(int first, int count, QList<CPreviewPlayWnd*>& windows) const
{
    windows.clear();
    // All or nothing: with 16 windows, a request for 8 from position 12 would end at 20, so the
    // list stays empty instead of holding four.
    if (first < 0 || count < 0 || m_windows.size() < first + count)
        return;
    for (int i = first; i < first + count; ++i)
        windows.append(m_windows[i]);
}

// Keeps the positions of m_windows: a window that was destroyed appears as a null entry, which
// callers have to expect.
QList<CPreviewPlayWnd*> CMainViewMulit::GetPlayWndList() const
{
    QList<CPreviewPlayWnd*> windows;
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows)
        windows.append(pWnd);
    return windows;
}

// The result is a position within this page, not the index in the pool of 64; IndexByPoolIndex
// converts from the latter.
int CMainViewMulit::IndexOfWindow(const CPreviewPlayWnd* pWnd) const
{
    if (pWnd == nullptr)
        return -1;
    for (int i = 0; i < m_windows.size(); ++i) {
        if (m_windows[i] == pWnd)
            return i;
    }
    return -1;
}

// On a page that holds pool windows 32 to 47 in order, pool index 35 gives position 3 and pool
// index 5 gives -1.
int CMainViewMulit::IndexByPoolIndex(int poolIndex) const
{
    if (poolIndex < 0 || poolIndex >= CMainViewContainer::WindowCount)
        return -1;
    for (int i = 0; i < m_windows.size(); ++i) {
        if (m_windows[i] && m_windows[i]->GetWndIndex() == poolIndex)
            return i;
    }
    return -1;
}

CPreviewPlayWnd* CMainViewMulit::NeighbourWindow(CPreviewPlayWnd* pWnd, int direction) const
{
    // The cast relies on the layout holding nothing but play windows, which SetAvaliablePlayWnd
    // ensures. A null or hidden window has no place to move from, so the move begins at the first
    // window.
    if (pWnd != nullptr && pWnd->isVisible())
        return static_cast<CPreviewPlayWnd*>(m_layout.GetNeighbourWindow(pWnd, direction));
    return m_windows.isEmpty() ? nullptr : m_windows.first().data();
}

bool CMainViewMulit::IsWindowMaximized(const CPreviewPlayWnd* pWnd) const
{
    // Compares widths only; IsMaximizedByIndex adds the condition that no other window shows.
    return pWnd != nullptr && pWnd->width() == m_pFramePlayArea->width();
}

int CMainViewMulit::IndexByHandle(WId handle) const
{
    for (int i = 0; i < m_windows.size(); ++i) {
        if (m_windows[i] && m_windows[i]->GetVideoWndId() == handle)
            return i;
    }
    return -1;
}

bool CMainViewMulit::IsMaximizedByIndex(int position) const
{
    if (position < 0 || position >= m_windows.size() || !m_windows[position])
        return false;
    for (int i = 0; i < m_windows.size(); ++i) {
        // isVisibleTo asks about visibility relative to the frame, so the answer also holds while
        // the page itself is hidden behind another tab.
        if (i != position && m_windows[i] && m_windows[i]->isVisibleTo(m_pFramePlayArea))
            return false;
    }
    return IsWindowMaximized(m_windows[position]);
}

// Changes how many windows show. Type 0 and types without a window count are ignored, so the
// present split stays. Windows that drop out of view are hidden, not stopped.
void CMainViewMulit::SetSplitType(int type)
{
    const int count = CPlayWndLayout::GetWindowCount(type);
    if (type == 0 || count <= 0)
        return;
    m_iShowPlayWndCount = count;
    for (int i = 0; i < m_windows.size(); ++i) {
        // A count of 9 shows positions 0 to 8 and hides the rest.
        if (m_windows[i])
            m_windows[i]->setVisible(i < count);
    }
    m_layout.SetSplitType(type);
    m_typeSplite = type;
    // The current window stays active if it still shows. If it was at position 12 and only 9
    // windows remain, the first window is activated instead.
    if (m_pCurWnd && IndexOfWindow(m_pCurWnd) < count)
        m_pCurWnd->ActivateWnd();
    else if (!m_windows.isEmpty() && m_windows.first())
        m_windows.first()->ActivateWnd();
}

// Puts the panel's lower edge on the upper edge of the state frame, in screen coordinates. With
// the frame at (300, 900) and a panel 200 high, the result is (302, 700); without a panel, its
// height counts as 0.
QPoint CMainViewMulit::PtzWndPosition() const
{
    const QPoint topLeft = m_pFramePlayState->mapToGlobal(QPoint(0, 0));
    const int height = m_pPTZWnd ? m_pPTZWnd->height() : 0;
    return QPoint(topLeft.x() + 2, topLeft.y() - height);
}

void CMainViewMulit::OnCutMoreBtnClicked()
{
    if (m_pSelectCutNum->isVisible()) {
        m_pSelectCutNum->hide();
        m_pPopupOwner = nullptr;
        return;
    }
    // Placed before it shows, above its button: a pop-up that moves once shown flickers.
    m_pSelectCutNum->adjustSize();
    const QPoint corner = m_pBtnCutMore->mapToGlobal(QPoint(0, 0));
    // Uses the height that adjustSize has just settled. A button corner at y 800 and a pop-up 120
    // high give y 680.
    m_pSelectCutNum->move(corner.x(), corner.y() - m_pSelectCutNum->height());
    m_pSelectCutNum->show();
    m_pPopupOwner = m_pBtnCutMore;
}

void CMainViewMulit::OnCutBtnNumClicked(int type)
{
    // The choice is made: the pop-up goes, then the split follows.
    m_pSelectCutNum->hide();
    m_pPopupOwner = nullptr;
    SetSplitType(type);
}

// Takes the frame with the play windows out of the page and makes it a top-level window, while the
// window that held the page is hidden. Without a registered window for this page type, or when
// already in full screen, the frame stays where it is.
void CMainViewMulit::OnFullScreenBtnClicked()
{
    // Read before the windows change, because the steps below may hide the panel.
    const bool ptzVisible = m_pPTZWnd && m_pPTZWnd->isVisible();
    CDragFrameMgr* pRegistry = m_context.Get<CDragFrameMgr>();
    QWidget* pTopLevel = pRegistry != nullptr ? pRegistry->GetParentWindow(m_nPageType) : nullptr;
    if (pTopLevel != nullptr && !m_bFullScreen) {
        // The screen and position are taken while the old window is still shown; ExitFullScreen
        // uses the position to put it back.
        QScreen* pScreen = pTopLevel->screen();
        m_pHiddenTopLevel = pTopLevel;
        m_hiddenTopLevelPos = pTopLevel->pos();
        m_pFramePlayArea->setParent(nullptr);
        m_pFramePlayArea->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        // The whole screen also where no window manager maximises.
        if (pScreen != nullptr)
            m_pFramePlayArea->setGeometry(pScreen->geometry());
        m_pFramePlayArea->showMaximized();
        // Hidden after the frame is up, so that the live view does not vanish in between.
        pTopLevel->hide();
        // The same split is laid out again for the new size of the frame.
        SetSplitType(m_typeSplite);
        m_bFullScreen = true;
    }
    if (ptzVisible)
        ShowPtzWndAgain();
}

void CMainViewMulit::ShowPtzWndAgain()
{
    // Mapped anew, so that it is transient for the window that holds the live view now: a
    // window manager does not follow that change while the panel is shown.
    m_pPTZWnd->hide();
    m_pPTZWnd->show();
}

// Reverses OnFullScreenBtnClicked: frame back into the page, split laid out for the smaller size,
// old window shown at its old place. Does nothing outside full screen.
void CMainViewMulit::ExitFullScreen()
{
    if (!m_bFullScreen)
        return;
    const bool ptzVisible = m_pPTZWnd && m_pPTZWnd->isVisible();
    auto* pGrid = qobject_cast<QGridLayout*>(m_pPagePlayArea->layout());
    m_pFramePlayArea->setParent(m_pPagePlayArea);
    m_pFramePlayArea->setWindowFlags(Qt::SubWindow);
    // The layout dropped the frame when it lost its parent, so it has to be added again; a new
    // parent alone would leave it unmanaged.
    if (pGrid != nullptr)
        pGrid->addWidget(m_pFramePlayArea, 0, 0);
    m_pFramePlayArea->showNormal();
    SetSplitType(m_typeSplite);
    // Guarded by a QPointer, as the hidden window may have been destroyed in the meantime.
    if (m_pHiddenTopLevel) {
        // A window manager places a window shown again anew unless it was put somewhere.
        if (!(m_pHiddenTopLevel->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            m_pHiddenTopLevel->move(m_hiddenTopLevelPos);
        m_pHiddenTopLevel->show();
    }
    m_pHiddenTopLevel = nullptr;
    m_bFullScreen = false;
    if (ptzVisible)
        ShowPtzWndAgain();
}

void CMainViewMulit::ToggleFullScreen()
{
    if (m_bFullScreen)
        ExitFullScreen();
    else
        OnFullScreenBtnClicked();
}

// Escape is swallowed only when it ends full screen; otherwise the event goes on to the base
// class.
bool CMainViewMulit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pFramePlayArea) {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && m_bFullScreen) {
            ExitFullScreen();
            return true;
        }
        // The frame is hidden when its page is, and also when full screen changes its parent. The
        // pop-ups are placed by screen position, so they would stay behind.
        if (event->type() == QEvent::Hide) {
            m_pSelectCutNum->hide();
            m_pCycleParams->hide();
        }
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CMainViewMulit::OnShrinkBtnClicked()
{
    m_bTreeHidden = !m_bTreeHidden;
    m_pFrameGroup->setVisible(!m_bTreeHidden);
    // The style sheet shows the arrow that brings the tree back.
    m_pBtnShrink->setProperty("treeHidden", m_bTreeHidden);
    // A style sheet rule that tests a property is evaluated when the widget is polished, so the
    // new value shows only after this pair of calls.
    m_pBtnShrink->style()->unpolish(m_pBtnShrink);
    m_pBtnShrink->style()->polish(m_pBtnShrink);
}

// Toggles between one enlarged window and the split. m_typeSplite does not change in between, so
// the split to return to is still known.
void CMainViewMulit::OnDoubleClickedPlayWnd()
{
    auto* pWnd = qobject_cast<CPreviewPlayWnd*>(sender());
    if (pWnd == nullptr || m_typeSplite == 1)
        return;
    if (!m_layout.IsSingleWindowMode()) {
        // Only a window with a running preview is enlarged, whereas a double click in
        // single-window mode restores the split regardless of that.
        if (pWnd->IsPreviewing())
            m_layout.ShowSingleWindow(pWnd);
    } else {
        m_layout.RestoreSplit();
    }
}

int CMainViewMulit::ChooseGroupSplit(int cameraCount, int windowCount)
{
    if (cameraCount <= 0 || windowCount <= 0)
        return 0;
    // Asks for a split for as many windows as there are cameras, capped by the windows held: 5
    // cameras on 16 windows ask for 5, and 20 cameras ask for 16. Zero from this method means that
    // no split was chosen.
    return CPlayWndLayout::FindSplitType(std::min(cameraCount, windowCount), windowCount);
}

CHandle<CGroup> CMainViewMulit::GroupAt(int groupRow) const
{
    if (groupRow < 0 || !m_pModel)
        return CHandle<CGroup>();
    return m_pModel->GetGroup(groupRow);
}

CHandle<CStream> CMainViewMulit::StreamAt(int groupRow, int cameraRow) const
{
    if (groupRow < 0 || cameraRow < 0 || !m_pModel)
        return CHandle<CStream>();
    return m_pModel->GetStream(groupRow, cameraRow);
}

// The tree has two levels: a camera's index leads to its parent group, and a group's index stands
// for itself.
CHandle<CGroup> CMainViewMulit::GroupOfIndex(const QModelIndex& index) const
{
    if (!index.isValid() || !m_pModel)
        return CHandle<CGroup>();
    return m_pModel->GetGroupByIndex(index.parent().isValid() ? index.parent() : index);
}

// True means the way is free: either no camera of the group was cycling, or the user agreed and
// the cycles have been stopped. False leaves the cycles running. The user is asked once for the
// whole group.
bool CMainViewMulit::ConfirmStopGroupCycles(const std::vector<CHandle<CStream>>& streams,
                                            const QString& question)
{
    CMainViewContainer* pContainer = m_context.MainViews();
    const bool cycling = std::any_of(streams.begin(), streams.end(), [&](const auto& hStream) {
        return pContainer->IsStreamCycling(hStream);
    });
    if (!cycling)
        return true;
    if (ShowQuestionBox(tr("Information"), question, this) != QDialog::Accepted)
        return false;
    for (const CHandle<CStream>& hStream : streams)
        pContainer->StopStreamCycling(hStream);
    return true;
}

// The full path to previewing a group: right, cycles, running previews, split, start. The first
// refusal ends it, and nothing has been stopped until the user has agreed to give up the cycles.
bool CMainViewMulit::RequestGroupPreview(const CHandle<CGroup>& hGroup, bool chooseSplit)
{
    std::vector<CHandle<CStream>> streams;
    if (hGroup.Empty() || !CheckGroupPreviewRight(m_context, hGroup, this) || !ReadGroupStreams(hGroup, streams))
        return false;
    if (!ConfirmStopGroupCycles(
            streams, tr("This operation will stop current group cycle, do you want continue?")))
        return false;
    CMainViewContainer* pContainer = m_context.MainViews();
    for (const CHandle<CStream>& hStream : streams) {
        // Each camera leaves the window it plays in before the group is laid out anew. Cycles were
        // dealt with above, hence false.
        if (pContainer->IsStreamPreviewing(hStream))
            pContainer->StopStreamPreview(hStream, false);
    }
    if (chooseSplit) {
        // Counts the windows the page holds, not those shown, so the split can grow. An empty
        // group gives split 0 and ends here.
        const int split = ChooseGroupSplit(static_cast<int>(streams.size()), GetPlayWndCount());
        if (split == 0)
            return false;
        // Has to precede the start, because StartGroupPreview takes its windows from the count set
        // here.
        SetSplitType(split);
    }
    return StartGroupPreview(hGroup);
}

bool CMainViewMulit::StartGroupPreview(const CHandle<CGroup>& hGroup)
{
    std::vector<CHandle<CStream>> streams;
    if (!ReadGroupStreams(hGroup, streams))
        return false;
    QList<CPreviewPlayWnd*> windows;
    // The shown count can exceed the windows held, for instance after an empty hand-over, so the
    // smaller number bounds the index.
    const int shown = std::min<int>(m_iShowPlayWndCount, GetPlayWndCount());
    for (int i = 0; i < shown; ++i) {
        CPreviewPlayWnd* pWnd = m_windows[i];
        if (pWnd == nullptr)
            continue;
        qInfo("[wfe][StartGroupPreview]CPreviewPlayWnd [%d] WindowHandle [%d] ",
              pWnd->GetWndIndex(), static_cast<int>(pWnd->GetVideoWndId()));
        windows.append(pWnd);
    }
    // Without forceCycle the page cycle is used only when the cameras outnumber the windows.
    const bool result = BindStreams(windows, streams, m_pCycleParams->GetDwellTime(), false);
    UpdateToolBar();
    return result;
}

// Decides between the page cycle and plain previews. 20 cameras on 16 windows cycle; 9 cameras on
// 16 windows each get a window and the other seven are left as they are. With forceCycle the
// cameras cycle even if they would fit. The windows in the list must not be null.
bool CMainViewMulit::BindStreams(const QList<CPreviewPlayWnd*>& windows,
                                 const std::vector<CHandle<CStream>>& streams,
                                 uint32_t dwellSeconds, bool forceCycle)
{
    if (forceCycle || static_cast<size_t>(windows.size()) < streams.size()) {
        std::vector<WId> handles;
        std::vector<CPreviewStream*> previews;
        for (CPreviewPlayWnd* pWnd : windows) {
            // A window the page cycle takes over leaves its own cycle or camera first.
            if (pWnd->IsCycling())
                pWnd->StopCycle();
            else if (pWnd->IsPreviewing())
                pWnd->StopPreview();
            // The two lists run in parallel: entry i of both belongs to the same window.
            handles.push_back(pWnd->GetVideoWndId());
            previews.push_back(pWnd->GetPreviewStream());
        }
        // The cycle gets its windows, cameras and dwell time before it is started; if it refuses
        // them, nothing starts.
        if (!m_pPageCycle->SetCycleParams(handles, previews, streams, dwellSeconds))
            return false;
        return m_pPageCycle->Start() && m_pPageCycle->IsRunning();
    }
    // Each window checks the login, the play result and logs the start itself.
    for (size_t i = 0; i < streams.size(); ++i)
        windows[static_cast<int>(i)]->StartPreview(streams[i]);
    // True says that the starts were requested; the result of a single window is not collected
    // here.
    return true;
}

// Runs the page cycle even for one window: allWindows chooses between the shown windows and the
// current one alone. A window's own cycle is started elsewhere, through the window itself.
bool CMainViewMulit::StartCycle(const CHandle<CGroup>& hGroup, uint32_t dwellSeconds,
                                bool allWindows)
{
    std::vector<CHandle<CStream>> streams;
    if (!CheckGroupPreviewRight(m_context, hGroup, this) || !ReadGroupStreams(hGroup, streams))
        return false;
    QList<CPreviewPlayWnd*> windows;
    if (allWindows) {
        // No more windows than cameras take part: 5 cameras with 16 shown windows use 5, and 20
        // cameras with 9 shown use 9.
        const int count = std::min<int>({static_cast<int>(streams.size()), m_iShowPlayWndCount,
                                         GetPlayWndCount()});
        for (int i = 0; i < count; ++i) {
            if (m_windows[i])
                windows.append(m_windows[i]);
        }
    } else {
        if (!m_pCurWnd)
            return false;
        windows.append(m_pCurWnd);
    }
    const bool result = BindStreams(windows, streams, dwellSeconds, true);
    UpdateToolBar();
    return result;
}

// Starts one camera in one window in the way the window's state demands: a plain preview when
// nothing cycles there, otherwise inside the cycle that owns the window, so that the cycle keeps
// running.
bool CMainViewMulit::UiStartStreamPreview(const CHandle<CStream>& hStream, CPreviewPlayWnd* pWnd)
{
    if (pWnd == nullptr || hStream.Empty() || !CheckStreamPreviewRight(m_context, hStream, this))
        return false;
    CMainViewContainer* pContainer = m_context.MainViews();
    const int poolIndex = pContainer->GetPoolIndex(pWnd);
    if (poolIndex < 0 || poolIndex >= CMainViewContainer::WindowCount)
        return false;
    // A plain preview of the camera in another window gives way to this one. Cycles that include
    // the camera are not stopped.
    pContainer->StopStreamPreviewOutsideCycle(hStream);
    bool result = false;
    if (!pContainer->IsPoolWndCycling(poolIndex))
        result = pWnd->StartPreview(hStream);
    else if (IsPageCycling() && !pWnd->IsCycling())
        result = m_pPageCycle->PlayInWindow(hStream, pWnd->GetVideoWndId());
    else
        result = pWnd->PlayInCycle(hStream);
    qInfo("[wfe][UiStartStreamPreview]CPreviewPlayWnd [%d] WindowHandle [%d] ", poolIndex,
          static_cast<int>(pWnd->GetVideoWndId()));
    return result;
}

void CMainViewMulit::StopWindow(CPreviewPlayWnd* pWnd)
{
    if (pWnd == nullptr)
        return;
    // The cycle is tested first, since a cycling window may be previewing too, and stopping just
    // the preview would leave its cycle running.
    if (pWnd->IsCycling())
        pWnd->StopCycle();
    else if (pWnd->IsPreviewing())
        pWnd->StopPreview();
}

void CMainViewMulit::StopAllPreview()
{
    // Cycles end before the single windows, or a cycle could start its next camera in a window
    // that was just stopped.
    StopAllCycling();
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows)
        StopWindow(pWnd);
    UpdateToolBar();
}

// Stops the page cycle and each window's own cycle. Windows in a plain preview keep playing, which
// is what distinguishes this from StopAllPreview.
void CMainViewMulit::StopAllCycling()
{
    StopPageCycle();
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd)
            pWnd->StopCycle();
    }
}

void CMainViewMulit::StopPageCycle()
{
    if (!m_pPageCycle->IsRunning())
        return;
    m_pPageCycle->Stop();
    // Sent once the cycle has stopped, and only if one was running; the early return above skips
    // it otherwise.
    EnableWindowUpdates(true);
}

void CMainViewMulit::EnableWindowUpdates(bool enable)
{
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd)
            emit pWnd->SignalPreviewWndEnableUpdate(enable ? 1 : 0);
    }
}

// A running page cycle counts even at a moment when no window plays, and windows hidden by the
// split count as well. CanClose and the state of the start button depend on this.
bool CMainViewMulit::HasActivePreview() const
{
    if (IsPageCycling())
        return true;
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd && (pWnd->IsCycling() || pWnd->IsPreviewing()))
            return true;
    }
    return false;
}

bool CMainViewMulit::IsPageCycling() const
{
    return m_pPageCycle->IsRunning();
}

bool CMainViewMulit::IsAnyCycling() const
{
    if (IsPageCycling())
        return true;
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd && pWnd->IsCycling())
            return true;
    }
    return false;
}

bool CMainViewMulit::IsWindowCycling(const CPreviewPlayWnd* pWnd) const
{
    // The page cycle counts for each window the page holds, even one it does not play in: a cycle
    // over 5 of 16 windows makes the answer true for all 16.
    return pWnd != nullptr && (pWnd->IsCycling() || (ContainsWindow(pWnd) && IsPageCycling()));
}

bool CMainViewMulit::IsStreamInPageCycle(const CHandle<CStream>& hStream) const
{
    // A cycle that has stopped contains no camera for this question, whatever list it still holds.
    return IsPageCycling() && m_pPageCycle->ContainsStream(hStream);
}

// Describes the page cycle for the caller to keep. A group of -1 with an empty list means that
// there is nothing to describe, and dwellSeconds is then left unwritten.
void CMainViewMulit::GetCycleState(uint32_t& dwellSeconds, int& groupLsh,
                                   QList<int>& poolIndexes) const
{
    poolIndexes.clear();
    groupLsh = -1;
    if (!IsPageCycling() || m_iShowPlayWndCount <= 0)
        return;
    const std::vector<CHandle<CStream>> streams = m_pPageCycle->GetStreams();
    if (streams.empty())
        return;
    const std::shared_ptr<CStream> pFirst = streams.front().Lock();
    // The group is identified by the first camera of the cycle; if that camera has gone, the state
    // counts as absent.
    groupLsh = pFirst == nullptr ? -1 : pFirst->GetGroupInfo().LSH;
    if (groupLsh < 0)
        return;
    dwellSeconds = m_pPageCycle->GetCycleTime();
    for (int i = 0; i < std::min<int>(m_iShowPlayWndCount, GetPlayWndCount()); ++i) {
        // Pool indexes are given rather than positions, so they identify the windows independently
        // of this page's order.
        if (m_windows[i])
            poolIndexes.append(m_windows[i]->GetWndIndex());
    }
}

// Ignored while the page cycle runs, because a new clock means a new cycle object and the running
// one would be destroyed.
void CMainViewMulit::SetCycleClock(CCycleClock* pClock)
{
    if (!m_pPageCycle->IsRunning())
        NewPageCycle(pClock);
}

// The start handler belongs to the cycle object, so it is set again with each new one.
void CMainViewMulit::NewPageCycle(CCycleClock* pClock)
{
    m_pPageCycle = std::make_unique<CPreviewStreamCycle>(pClock);
    // Each camera the page cycle shows starts through its window's own start path.
    m_pPageCycle->SetStartHandler(CPreviewPlayWnd::CycleStarter(
        this, [this](const CPreviewStreamCycle::SWindowStart& start) {
            // The window is given a function that looks up the cycle when called, not a pointer to
            // it. The cycle can be replaced by SetCycleClock and the page can be closed; the
            // function then yields the new cycle or null.
            const QPointer<CMainViewMulit> page(this);
            for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
                // The cycle knows its windows by video handle only. If no window has the handle
                // any more, the camera is not started.
                if (pWnd && pWnd->GetVideoWndId() == start.window) {
                    pWnd->StartFromCycle(
                        [page]() -> CPreviewStreamCycle* {
                            return page != nullptr ? page->m_pPageCycle.get() : nullptr;
                        },
                        start);
                    return;
                }
            }
        }));
}

// One button for stop and start. The current window's own cycle is stopped first, then the page
// cycle, and only when neither runs does a new cycle begin for the group selected in the tree.
void CMainViewMulit::OnCycleBtnClicked()
{
    if (m_pCurWnd && m_pCurWnd->IsCycling()) {
        m_pCurWnd->StopCycle();
        UpdateToolBar();
        return;
    }
    if (IsPageCycling()) {
        StopPageCycle();
        // What played before the page cycle returns only after the cycle has stopped; while it
        // ran, the cameras would be started inside it.
        RestoreBeforeCycle();
        UpdateToolBar();
        return;
    }
    const CHandle<CGroup> hGroup = GroupOfIndex(m_pGroupTree->currentIndex());
    std::vector<CHandle<CStream>> streams;
    // An empty group ends here, which also makes streams.front() below valid.
    if (!ReadGroupStreams(hGroup, streams) || streams.empty())
        return;
    if (!ConfirmStopGroupCycles(streams,
                                tr("This group is cycle preivewing. Are you sure to stop?")))
        return;
    const uint32_t dwell = m_pCycleParams->GetDwellTime();
    if (m_pCycleParams->IsMoreWindowsCycle()) {
        // Has to come before StopAllPreview, which ends the very previews that are to be
        // remembered.
        RememberBeforeCycle();
        if (HasActivePreview())
            StopAllPreview();
        // 20 cameras with 16 shown windows cycle. 9 cameras fit, so they get a plain preview with
        // a split chosen for them.
        if (static_cast<int>(streams.size()) > m_iShowPlayWndCount)
            StartCycle(hGroup, dwell, true);
        else
            RequestGroupPreview(hGroup, true);
    } else if (m_pCurWnd) {
        // A single camera has nothing to cycle with and is simply previewed.
        if (streams.size() > 1)
            m_pCurWnd->StartCycle(hGroup, dwell);
        else
            UiStartStreamPreview(streams.front(), m_pCurWnd);
    }
    UpdateToolBar();
}

// Notes which window played which camera, leaving out windows in their own cycle. The former list
// is discarded, so just the latest state can be restored.
void CMainViewMulit::RememberBeforeCycle()
{
    m_beforeCycle.clear();
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd && !pWnd->IsCycling() && pWnd->IsPreviewing())
            m_beforeCycle.append({pWnd, pWnd->GetCurrentStream()});
    }
}

void CMainViewMulit::RestoreBeforeCycle()
{
    // Works on a copy and clears the member first, so the list is used once and cannot change
    // under the loop while previews start.
    const QList<QPair<QPointer<CPreviewPlayWnd>, CHandle<CStream>>> before = m_beforeCycle;
    m_beforeCycle.clear();
    for (const auto& entry : before) {
        // A window that plays again by now, or that was destroyed, is passed over.
        if (entry.first && !entry.second.Empty() && !entry.first->IsPreviewing())
            UiStartStreamPreview(entry.second, entry.first);
    }
}

void CMainViewMulit::StepCycle(bool forward)
{
    if (!m_pCurWnd)
        return;
    // The page cycle has precedence; only without it does the current window step its own cycle.
    if (IsPageCycling())
        forward ? m_pPageCycle->StepForward() : m_pPageCycle->StepBack();
    else
        forward ? m_pCurWnd->CycleNext() : m_pCurWnd->CyclePrev();
}

// Opens or closes the pop-up with the cycle settings. During a cycle it shows that cycle's values
// and cannot be edited; otherwise it is open for input.
void CMainViewMulit::OnCyclePreviewCtrlBtnClicked()
{
    if (m_pPopupOwner == m_pBtnCyclePreviewCtrl) {
        m_pCycleParams->hide();
        m_pPopupOwner = nullptr;
        return;
    }
    if (m_pCurWnd && m_pCurWnd->IsCycling()) {
        m_pCycleParams->SetMoreWindowsCycle(false);
        m_pCycleParams->SetDwellTime(m_pCurWnd->GetCycleTime());
        m_pCycleParams->SetEnabled(false);
    } else if (IsPageCycling()) {
        m_pCycleParams->SetMoreWindowsCycle(true);
        m_pCycleParams->SetDwellTime(m_pPageCycle->GetCycleTime());
        m_pCycleParams->SetEnabled(false);
    } else {
        m_pCycleParams->SetEnabled(true);
    }
    const QPoint corner = m_pBtnCyclePreviewCtrl->mapToGlobal(QPoint(0, 0));
    // Centred on the button's left edge and above it: a corner at x 600 and a width of 200 give x
    // 500.
    m_pCycleParams->move(corner.x() - m_pCycleParams->width() / 2,
                         corner.y() - m_pCycleParams->height());
    m_pCycleParams->show();
    m_pPopupOwner = m_pBtnCyclePreviewCtrl;
}

// The button's state decides between stop and start. It turns to StopState only after the preview
// has been accepted, and OnPlayBeStopped turns it back.
void CMainViewMulit::OnStartPreviewBtnClicked()
{
    if (m_pBtnStartPreview->GetState() == CMainviewStartButton::StopState) {
        StopWork();
        return;
    }
    const CHandle<CGroup> hGroup = GroupOfIndex(m_pGroupTree->currentIndex());
    if (!hGroup.Empty() && RequestGroupPreview(hGroup, true))
        m_pBtnStartPreview->SetState(CMainviewStartButton::StopState);
}

void CMainViewMulit::OnGroupDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid() || !m_pModel)
        return;
    // A group row replaces what the page plays. Everything stops before the request is made, so a
    // refused request leaves the page idle.
    if (!index.parent().isValid()) {
        StopAllPreview();
        if (RequestGroupPreview(GroupOfIndex(index), true))
            m_pBtnStartPreview->SetState(CMainviewStartButton::StopState);
        return;
    }
    const CHandle<CStream> hStream = m_pModel->GetStreamByIndex(index);
    if (hStream.Empty())
        return;
    CMainViewContainer* pContainer = m_context.MainViews();
    // A second double click on the camera that the current window already plays stops it. This
    // holds for plain previews only; inside a cycle the camera is started in the window instead.
    if (m_pCurWnd && pContainer->IsStreamPreviewingOutsideCycle(hStream)
        && m_pCurWnd->IsPreviewing() && m_pCurWnd->GetCurrentStream() == hStream
        && !IsWindowCycling(m_pCurWnd)) {
        StopWindow(m_pCurWnd);
        return;
    }
    UiStartStreamPreview(hStream, m_pCurWnd);
    UpdateToolBar();
}

void CMainViewMulit::OnGetDropSigFromGroup(int groupRow, int cameraRow, void* pTarget)
{
    auto* pWnd = qobject_cast<CPreviewPlayWnd*>(static_cast<QObject*>(pTarget));
    // The window must belong to this page; a drop without a target or on another page's window is
    // ignored.
    if (pWnd == nullptr || !ContainsWindow(pWnd))
        return;
    const CHandle<CStream> hStream = StreamAt(groupRow, cameraRow);
    if (hStream.Empty())
        return;
    UiStartStreamPreview(hStream, pWnd);
    UpdateToolBar();
}

// The group arrives as its LSH and is looked up in the group module. RequestGroupPreview refuses
// an empty handle.
void CMainViewMulit::OnDragGroupPreview(unsigned int groupLsh)
{
    StopAllPreview();
    const CHandle<CGroup> hGroup =
        m_context.Module<CGroupMgr>()->GetGroupByLsh(static_cast<int>(groupLsh));
    if (RequestGroupPreview(hGroup, true))
        m_pBtnStartPreview->SetState(CMainviewStartButton::StopState);
}

void CMainViewMulit::OnPlayBeStarted(unsigned int streamLsh)
{
    m_context.MainViews()->OnStreamPreviewStarted(streamLsh);
    UpdateToolBar();
}

void CMainViewMulit::OnPlayBeStopped(unsigned int streamLsh)
{
    // Only the last preview to end resets the button: with four windows playing, the first three
    // stops leave it in StopState.
    if (!HasActivePreview())
        m_pBtnStartPreview->SetState(CMainviewStartButton::StartState);
    m_context.MainViews()->OnStreamPreviewStopped(streamLsh);
}

void CMainViewMulit::OnUpdateStreamIcon(QStandardItem* pItem)
{
    if (!m_pModel || pItem == nullptr)
        return;
    // Passed to the container rather than handled here, as the camera may be known to other pages
    // too.
    m_context.MainViews()->UpdateStreamIcon(
        m_pModel->GetStreamByIndex(pItem->index()));
}

void CMainViewMulit::EnableStreamMenu(unsigned int streamLsh)
{
    m_pGroupTree->NotifyPreviewStarted(streamLsh);
}

void CMainViewMulit::DisableStreamMenu(unsigned int streamLsh)
{
    m_pGroupTree->NotifyPreviewStopped(streamLsh);
}

// Also does the closing: when this returns true, the previews have been stopped and the container
// has been told to close the page. False means that the user chose to keep the preview, and
// nothing has changed.
bool CMainViewMulit::CanClose()
{
    if (HasActivePreview()) {
        if (ShowQuestionBox(tr("Information"),
                            tr("This operation will stop preview, do you want continue?"), this)
            != QDialog::Accepted)
            return false;
        StopWork();
    }
    // The tab goes: its windows return to the other open pages.
    m_context.MainViews()->CloseMainView(m_nPageType);
    return true;
}

void CMainViewMulit::OnPageShow()
{
    m_context.MainViews()->OpenMainView(m_nPageType);
}

// Lets go of the windows and the PTZ panel. The previews stop while the windows are still linked,
// so their stop signals can reach the start button and the container; the links are cut
// afterwards. A later hand-over connects the windows again.
void CMainViewMulit::ReleasePage()
{
    StopAllPreview();
    disconnect(m_ptzConnection);
    if (m_pCheckThread)
        m_pCheckThread->Stop();
    m_pPTZWnd = nullptr;
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd) {
            pWnd->SetPTZWnd(nullptr);
            DisconnectWindow(pWnd);
        }
    }
    SetClosed();
}
