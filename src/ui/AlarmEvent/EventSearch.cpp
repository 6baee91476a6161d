/*
 * Searches one group of a device for motion or alarm-input events and plays the recordings around
 * them in a grid of windows. A search thread asks the device and reports through signals; its
 * result rows are reposted to the page as events, and when it is done AssignWindows matches the
 * found channels with the group's cameras and hands them to the windows. Starting, pausing,
 * stepping and stopping go through the player control, whose second callback brings the buttons in
 * line with the result. m_pBusyView and m_bWindingDown decide whether a report of the thread still
 * counts. ClearSearch is the common way back to an empty page, and m_nSearchKind tells the change
 * handlers which target, if any, they still have to follow.
 */
#include "ui/AlarmEvent/EventSearch.h"

#include "ui_EventSearch.h"

#include "ui/AlarmEvent/AlarmInputModel.h"
#include "ui/AlarmEvent/EventPlaybackPlayWnd.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/CustomEvent.h"
#include "ui/ClientConfig/CustomEventTypes.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/PlayFrame/PlayWndGroup.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/PlayerControl.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/MessageBox.h"
#include "ui/Tree/GroupComboModel.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/StreamComboModel.h"
#include "ui/Public/UiCommon.h"
#include "ui/Shell/DragFrameMgr.h"

#include "module/Public/Singleton.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/HandleException.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <map>

using namespace Vantic;

namespace {

constexpr int kRightRemotePlayback = 7;
// Period of the timer that polls the players, so the slider and the windows' time labels move
// twice a second while playback runs.
constexpr int kUpdateMs = 500;
// OnStartPlayback ends without a message when a failed start carries this number.
constexpr int kNoRecordFile = 16;
constexpr int kGroupTreeModel = 1;
// OnDoubleClicked parses the first column of a result row with this format. A row whose text does
// not fit it yields an invalid time and starts nothing.
const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

// One batch of result rows on its way from the thread's signal to the list.
class CResultRowsEvent : public QEvent
{
public:
    // The event carries the general default type, so customEvent tells it from other events of
    // that type by a dynamic_cast to this class.
    explicit CResultRowsEvent(const QList<CTreeViewItem*>& rows)
        : QEvent(QEvent::Type(qVantic::EVENT_TYPE_DEFAULT))
        , m_rows(rows)
    {
    }
    // Hands the rows and their ownership to the caller. The swap leaves m_rows empty, so the
    // destructor has nothing left to delete; a plain copy would leave two owners.
    QList<CTreeViewItem*> TakeRows()
    {
        QList<CTreeViewItem*> rows;
        rows.swap(m_rows);
        return rows;
    }
    // Qt deletes a posted event after delivery, and also when the receiver goes away first, so
    // rows that were not taken are freed in both cases.
    ~CResultRowsEvent() override { qDeleteAll(m_rows); }

private:
    QList<CTreeViewItem*> m_rows; // owned until taken
};

// Posted by Update as a bare QEvent without data: customEvent looks up the state of the search
// target itself.
constexpr QEvent::Type kDeviceChangedType = QEvent::Type(qVantic::EVENT_TYPE_NETFLOW_FIRST);

} // namespace

CEventSearch::CEventSearch(CUiContext& context, QWidget* parent)
    : CBaseFrame(context, parent)
    , m_context(context)
    , m_pUi(std::make_unique<Ui::CEventSearchClass>())
    , m_pPlaybackEvent(std::make_unique<CPlaybackEvent>())
    , m_searchThread(context)
{
    // Made before the windows, which get this pointer in SetPlaybackEvent below.
    m_pControl = new CPlayerControl(this);
    m_pUi->setupUi(this);
    // The play windows take the context, so the page builds them into the form's grid.
    for (int index = 0; index < kWindowCount; ++index) {
        // Two windows to a row: index 0 goes to row 0, column 0, and index 3 to row 1, column 1.
        auto* pWindow = new CEventPlaybackPlayWnd(m_context, m_pUi->framePlayArea);
        pWindow->setObjectName(QString("framePlayArea%1").arg(index + 1));
        m_pUi->gridLayout_6->addWidget(pWindow, index / 2, index % 2);
        m_windows.append(pWindow);
    }
    // Null when the model is missing or of another class. The later uses in this page that call
    // into the model check for that or are reached through a connection made for a non-null model.
    m_pGroupModel = dynamic_cast<CGroupModel*>(m_context.Models()->GetModel(kGroupTreeModel));

    m_pUi->m_pVolumeBtn->setEnabled(false);
    // The popup opens at the shared playback volume, which the players share.
    m_pUi->m_pVolumeBtn->SetVolumeSource([this]() -> unsigned short {
        // The selected window is read when the button asks, not when the callback is set, so the
        // volume follows later clicks on other windows. Without a player the volume is 0.
        CStreamPlayer* pPlayer = m_pPlaybackEvent->GetPlayer(m_nSelectedWindow);
        return pPlayer != nullptr ? pPlayer->GetVolume() : 0;
    });
    connect(m_pUi->m_pVolumeBtn, &CVolumeButton::SignalVolumeValueChanged, this,
            &CEventSearch::OnVolumeChanged);
    connect(m_pUi->m_pVolumeBtn, &CVolumeButton::SignalVoiceOpened, this,
            &CEventSearch::OnOpenVoice);
    m_pUi->frameTimeSlider->ShowNormalSize();

    m_pGroupList = new GroupComboModel(false);
    m_pGroupList->setParent(this);
    m_pGroupList->SetSourceModel(m_pGroupModel);
    m_pUi->m_pCmbGroup->setModel(m_pGroupList);
    m_pStreamList = new StreamComboModel(false);
    m_pStreamList->setParent(this);
    m_pStreamList->SetSourceModel(m_pGroupModel, 0);
    m_pUi->m_pCmbStream->setModel(m_pStreamList);
    m_pAlarmInputList = new CAlarmInputModel(m_context, this);
    m_pUi->m_pCmbIO->setModel(m_pAlarmInputList);

    OnStartTimeChanged(m_pUi->m_pTimeStart->dateTime());
    m_pUi->m_pTableEvent->SetHeaderLabels({tr("Time"), tr("Type")});
    m_pUi->m_pTableEvent->setColumnWidth(0, 140);
    SetSearchType(SearchMotion);

    m_pWndGroup = new CPlayWndGroup(this);
    m_pWndGroup->SetWnds(QList<CBasePlayFrame*>(m_windows.begin(), m_windows.end()));
    m_pWndGroup->SelectWnd(m_windows.first());
    connect(m_pWndGroup, &CPlayWndGroup::Clicked, this, &CEventSearch::OnClickPlayWnd);

    const int displayScale = ReadDisplayScale();
    for (CEventPlaybackPlayWnd* pWindow : m_windows) {
        pWindow->SetDisplayScale(displayScale);
        pWindow->SetPlaybackEvent(m_pPlaybackEvent.get(), m_pControl);
        // Collected in the order of m_windows, because AssignWindows passes the first entries of
        // this list as the targets of the first channels.
        m_windowIds.append(pWindow->GetVideoWinId());
        connect(pWindow, &CEventPlaybackPlayWnd::DoubleClicked, this,
                qOverload<int>(&CEventSearch::OnDoubleClicked));
        connect(pWindow, &CEventPlaybackPlayWnd::SignalVoiceEnableChanded, this,
                &CEventSearch::OnVoiceEnableChanded);
        connect(pWindow, &CEventPlaybackPlayWnd::SignalVoiceStateChanged, this,
                &CEventSearch::OnVoiceStateChanged);
        connect(pWindow, &CEventPlaybackPlayWnd::FullScreenCtrl, this,
                &CEventSearch::OnFullScreenCtrl);
        // The pause button reaches the windows as well as the page. These connections are made
        // before the page's own one further down, and Qt calls slots in the order of connection,
        // so the windows' OnPause runs first.
        connect(m_pUi->m_pBtnPause, &QToolButton::clicked, pWindow, &CEventPlaybackPlayWnd::OnPause);
    }

    m_searchThread.SetPlaybackEvent(m_pPlaybackEvent.get());
    m_pUpdateTimer = new QTimer(this);
    connect(m_pUpdateTimer, &QTimer::timeout, this, &CEventSearch::OnUpdateTime);

    // Needs the update timer, which ClearSearch stops by way of SetStoppedState. It also runs
    // before the radio buttons and the group box are connected, so setting them to their defaults
    // triggers no slot of the page here.
    ResetPage();
    m_pUi->framePlayArea->installEventFilter(this);
    connect(m_pUi->m_pRBtnMotion, &QRadioButton::toggled, this,
            &CEventSearch::OnEventSearchTypeChanged);
    connect(m_pUi->m_pRBtnInput, &QRadioButton::toggled, this,
            &CEventSearch::OnEventSearchTypeChanged);
    connect(m_pUi->m_pCmbGroup, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CEventSearch::GroupComboSelected);
    connect(m_pUi->m_pSearchBtn, &QPushButton::clicked, this, &CEventSearch::OnSearchEvent);
    // The thread's signals cross to the GUI thread through queued connections, for which Qt must
    // be able to copy the arguments by their registered type name.
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    qRegisterMetaType<QList<CDateTimePair>>("QList<CDateTimePair>");
    connect(&m_searchThread, &CEventSearchThread::SendWriteOver, this,
            &CEventSearch::OnSearchWriteOver);
    connect(&m_searchThread, &CEventSearchThread::SignalSearchFail, this,
            &CEventSearch::OnSearchFailed);
    connect(&m_searchThread, &CEventSearchThread::SendSearchError, this,
            &CEventSearch::OnSearchError);
    connect(&m_searchThread, &CEventSearchThread::SetInfoToView, this,
            &CEventSearch::OnSetInfoToView);
    connect(&m_searchThread, &CEventSearchThread::SetTimeToView, this,
            &CEventSearch::OnSetTimeToView);
    // The end of a run arrives after everything it reported.
    connect(&m_searchThread, &QThread::finished, this, [this] { m_bWindingDown = false; });
    connect(m_pUi->m_pTableEvent, &QAbstractItemView::doubleClicked, this,
            qOverload<const QModelIndex&>(&CEventSearch::OnDoubleClicked));
    connect(m_pUi->frameTimeSlider, qOverload<int64_t>(&CTimeSlider::MouseClick), this,
            &CEventSearch::OnStartPlayback);
    connect(m_pUi->frameTimeSlider, &CTimeSlider::MouseEnter, this,
            &CEventSearch::EnterTimeSliderArea);
    connect(m_pUi->frameTimeSlider, &CTimeSlider::MouseLeave, this,
            &CEventSearch::LeaveTimeSliderArea);
    connect(m_pUi->m_pBtnPlay, &QToolButton::clicked, this, &CEventSearch::OnPlay);
    connect(m_pUi->m_pBtnPause, &QToolButton::clicked, this, &CEventSearch::OnPause);
    connect(m_pUi->m_pBtnStop, &QToolButton::clicked, this, &CEventSearch::OnStopAll);
    connect(m_pUi->m_pBtnStepPlay, &QToolButton::clicked, this, &CEventSearch::OnStepPlay);
    connect(m_pUi->m_pBtnFullScreen, &QToolButton::clicked, this, &CEventSearch::OnFullScreenCtrl);
    connect(m_pUi->m_pSlider, &CIntervalSlider::SetMultiple, this, &CEventSearch::OnMultiple);
    if (m_pGroupModel != nullptr)
        connect(m_pGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CEventSearch::OnRowsRemoved);
    connect(m_pAlarmInputList, &CAlarmInputModel::SignalAlarmRemoved, this,
            &CEventSearch::OnAlarmRemoved);
}

// The order matters. The busy view goes first, so it can no longer report a cancel; ResetPage
// stops playback while the controller is still in place; waiting for the thread guarantees that
// nothing searches with the controller when it is taken away. Ownership of the controller then
// passes from the unique_ptr to the player control, since queued calls hold it as a raw pointer.
CEventSearch::~CEventSearch()
{
    CloseBusyView();
    ResetPage();
    m_searchThread.StopSearch();
    m_searchThread.wait();
    DetachDevice();
    // The windows are the form's children and outlive the controller's players.
    for (CEventPlaybackPlayWnd* pWindow : m_windows)
        pWindow->SetPlaybackEvent(nullptr);
    m_searchThread.SetPlaybackEvent(static_cast<CPlaybackEvent*>(nullptr));
    // Calls into the players may still run: the controller goes behind them.
    m_pControl->Retire(m_pPlaybackEvent.release());
}

int CEventSearch::ReadDisplayScale() const
{
    const CSystemParam* pParam = m_context.Module<CSystemParamMgr>()->GetSystemParam();
    return pParam != nullptr ? pParam->GetParamInfo()->DisplayScale : 0;
}

// Gives null for an index outside the list, such as -1.
CEventPlaybackPlayWnd* CEventSearch::Window(int index) const
{
    return index >= 0 && index < m_windows.size() ? m_windows[index] : nullptr;
}

// ---- Page operations ----

bool CEventSearch::CanClose()
{
    if (m_pPlaybackEvent->IsPlaying()
        && ShowQuestionBox(tr("Information"), tr("Do you want to stop playback?"), this)
               != QDialog::Accepted)
        return false;
    ResetPage();
    // ClearSearch, which ResetPage runs, leaves the found files in the controller. Were they kept,
    // a later UpdateRight would find a non-empty map and fill the windows again.
    m_pPlaybackEvent->ClearEventFiles();
    m_pUi->m_pBtnPlay->setEnabled(false);
    return true;
}

bool CEventSearch::IsIdle()
{
    return !m_pPlaybackEvent->IsPlaying();
}

void CEventSearch::OnUserLogout()
{
    // The events found are the last user's, as are the pictures of their windows.
    ClearSearch();
}

// A change of rights can give a window another camera or none, so downloads are stopped before the
// windows are assigned anew. AssignWindows checks the right of each matched camera again, and does
// nothing when no files were found or the group is gone.
void CEventSearch::UpdateRight()
{
    StopAllDownloads();
    AssignWindows();
}

void CEventSearch::ReleasePage()
{
    // The found events and the window assignment stay, so playback can be started again from the
    // list.
    OnStopAll();
}

// Leaves the buttons alone. If the update timer is running, its next tick after playback has ended
// finds nothing playing and sets the stopped state.
void CEventSearch::StopWork()
{
    StopAllDownloads();
    StopPlayback();
}

// ---- Criteria ----

void CEventSearch::OnEventSearchTypeChanged(bool checked)
{
    if (!checked)
        return;
    // Only the button that became checked reports true.
    SetSearchType(m_pUi->m_pRBtnMotion->isChecked() ? SearchMotion : SearchAlarmIn);
}

// Shows the camera or the alarm-input box and refills the one shown. The refill goes by the motion
// radio button and not by type, so the button must already be in the matching state when this is
// called.
void CEventSearch::SetSearchType(int type)
{
    const bool motion = type == SearchMotion;
    m_pUi->m_pLabelIO->setVisible(!motion);
    m_pUi->m_pCmbIO->setVisible(!motion);
    m_pUi->m_pLabelStream->setVisible(motion);
    m_pUi->m_pCmbStream->setVisible(motion);
    GroupComboSelected(m_pUi->m_pCmbGroup->currentIndex());
}

// row is the position in the group box and picks the group whose cameras or alarm inputs are
// listed. It is -1 when the box has no selection and is passed on unchanged.
void CEventSearch::GroupComboSelected(int row)
{
    if (m_pUi->m_pRBtnMotion->isChecked()) {
        m_pStreamList->SetSourceModel(m_pGroupModel, row);
        m_pUi->m_pCmbStream->setModel(m_pStreamList);
    } else {
        m_pAlarmInputList->SetSourceModel(m_pGroupModel, row);
        m_pUi->m_pCmbIO->setModel(m_pAlarmInputList);
    }
}

// Moves the end of the range to the last second of the start's day: a start at 14:30:00 gives a
// stop at 23:59:59 of the same date.
void CEventSearch::OnStartTimeChanged(const QDateTime& time)
{
    m_pUi->m_pTimeStop->setDateTime(QDateTime(time.date(), QTime(23, 59, 59)));
}

// ---- Search ----

void CEventSearch::DetachDevice()
{
    // The link is kept as the mark of being attached, so a call with nothing observed, or a second
    // call in a row, does nothing.
    if (m_pObservedLink != nullptr)
        Detach(m_pObservedLink);
    m_pObservedLink = nullptr;
}

void CEventSearch::OnSearchEvent()
{
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    const QDateTime startTime = m_pUi->m_pTimeStart->dateTime();
    const QDateTime stopTime = m_pUi->m_pTimeStop->dateTime();
    // Equal times pass this check, and a span of exactly kMaxPeriodSeconds passes the next one;
    // one second more is refused.
    if (startTime > stopTime) {
        pBusiness->ShowInformation(tr("The start time should be earlier than  end time."), this);
        return;
    }
    if (startTime.addSecs(kMaxPeriodSeconds) < stopTime) {
        pBusiness->ShowInformation(
            QCoreApplication::translate(
                "QObject", "Only support the Remote Recording Files query within one day period."),
            this);
        return;
    }
    if (m_pPlaybackEvent->IsPlaying()
        && ShowQuestionBox(tr("Information"), tr("Do you want to stop playback and go on?"), this)
               != QDialog::Accepted)
        return;
    // The page is emptied before the new target is looked up, so each return below leaves an empty
    // page rather than the results of the previous search. It also sets the search kind to none,
    // which keeps late notices about the old target from having any effect.
    ClearSearch();
    const int groupLsh = m_pUi->m_pCmbGroup->currentData(Qt::UserRole).toInt();
    m_hGroup = m_context.Module<CGroupMgr>()->GetGroupByLsh(groupLsh);
    const std::shared_ptr<CGroup> pGroup = m_hGroup.Lock();
    if (pGroup == nullptr)
        return;
    const qint64 start = startTime.toSecsSinceEpoch();
    const qint64 end = stopTime.toSecsSinceEpoch();

    // A cancelled search still winding down on its thread takes no new one yet.
    if (m_searchThread.isRunning() || m_bWindingDown)
        return;
    // From here on the previous device is given up, even if the new target turns out to be missing
    // and no search starts.
    DetachDevice();
    m_hDevice = CHandle<CDevice>();

    int kind = SearchNone;
    if (!m_pUi->m_pRBtnMotion->isChecked()) {
        kind = SearchAlarmIn;
        const QModelIndex current =
            m_pAlarmInputList->index(m_pUi->m_pCmbIO->currentIndex(), 0);
        // An invalid index gives empty values, which read as 0. They are not used before the
        // validity check that follows.
        const int deviceLsh = current.data(CAlarmInputModel::DeviceLSHRole).toInt();
        const int alarmInNo = current.data(CAlarmInputModel::AlarmInNoRole).toInt();
        if (!current.isValid())
            return;
        m_hDevice = m_context.Module<CDeviceMgr>()->GetDeviceByLsh(deviceLsh);
        const std::shared_ptr<CDevice> pDevice = m_hDevice.Lock();
        if (pDevice == nullptr)
            return;
        m_hAlarmIn = CHandle<CAlarmIn>();
        std::vector<CHandle<CAlarmIn>> alarmIns;
        // The list model supplies just the device key and the input number, so the handle is found
        // by going through the device's inputs. Without a match the handle stays empty and no
        // search starts.
        pDevice->GetAlarmIns(alarmIns);
        for (const CHandle<CAlarmIn>& hAlarmIn : alarmIns) {
            const std::shared_ptr<CAlarmIn> pAlarmIn = hAlarmIn.Lock();
            if (pAlarmIn != nullptr && pAlarmIn->GetAlarmInNo() == alarmInNo) {
                m_hAlarmIn = hAlarmIn;
                break;
            }
        }
        if (m_hAlarmIn.Empty())
            return;
        m_searchThread.SetAlarmInSearch(m_hAlarmIn, start, end);
    } else {
        kind = SearchMotion;
        const int cameraRow = m_pUi->m_pCmbStream->currentIndex();
        // The row in the camera box is used as the position in the group's stream list, so the box
        // must list the cameras in the group's own order. A row without a camera gives a handle
        // that does not lock, and the search ends there.
        m_hCamera = pGroup->GetStreamAt(cameraRow);
        const std::shared_ptr<CStream> pCamera = m_hCamera.Lock();
        if (pCamera == nullptr)
            return;
        // A persistent index keeps pointing at the camera when rows above it come or go, which
        // lets OnRowsRemoved recognise it later.
        m_cameraItem = m_pGroupModel != nullptr ? QPersistentModelIndex(m_pGroupModel->GetStreamIndex(m_hCamera))
                                                : QPersistentModelIndex();
        // Used by the operation log. An alarm-input search leaves it at the -1 that ClearSearch
        // set.
        m_nCameraKey = pCamera->GetStreamInfo().LSH;
        CHandle<CChannel> hChannel = pCamera->GetChannel();
        const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
        // A camera without its channel has nothing to search.
        if (pChannel == nullptr)
            return;
        if (pChannel->GetChannelInfo()->ChannelType == CHANNEL_TYPE_ZERO) {
            pBusiness->ShowInformation(tr("Zero channel does not support this function."), this);
            return;
        }
        m_hDevice = m_context.Module<CDeviceMgr>()->GetDeviceByChannel(hChannel);
        m_searchThread.SetMotionSearch(hChannel, start, end);
    }
    const std::shared_ptr<CDevice> pDevice = m_hDevice.Lock();
    if (pDevice == nullptr)
        return;
    // The link is remembered so that DetachDevice detaches from the very object attached here,
    // even after m_hDevice has been replaced. From now on device changes arrive in Update.
    m_pObservedLink = m_hDevice.GetLink();
    Attach(m_pObservedLink);
    // Must be set before the log entry is written, because WriteOperationLog takes the group key
    // from this member.
    m_nGroupKey = pGroup->GetGroupInfo()->LSH;
    WriteOperationLog(OPLOG_START_REMOTE_PLAYBACK, QT_TR_NOOP("Remote Recording Files Query"));
    // The search thread logs the device in when needed, then searches; the busy view
    // stands over the page meanwhile, and the page goes on when the thread reports.
    m_searchThread.SetLoginDevice(m_hDevice);
    m_searchThread.StartSearch();
    // Set after the last early return, so a search that was refused leaves the kind at none and
    // the handlers that follow the target stay idle.
    m_nSearchKind = kind;
    // The pointer doubles as the mark of a live search: OnSearchWriteOver ignores a report that
    // finds it null.
    m_pBusyView = OpenBusyView(this, tr("Search..."), true);
    connect(m_pBusyView, &QDialog::rejected, this, &CEventSearch::OnCancelEventSearch);
}

void CEventSearch::CloseBusyView()
{
    if (m_pBusyView == nullptr)
        return;
    ChaseDialog* pView = m_pBusyView;
    m_pBusyView = nullptr;
    // Disconnected before hiding, so closing the view from code cannot come back as a cancel
    // through rejected.
    pView->disconnect(this);
    pView->hide();
    // OnCancelEventSearch gets here from the view's own signal, so the view must not be deleted at
    // once; deleteLater waits until control is back in the event loop.
    pView->deleteLater();
}

void CEventSearch::OnSearchWriteOver()
{
    // A cancelled search reports nothing.
    if (m_pBusyView == nullptr || m_bWindingDown)
        return;
    CloseBusyView();
    if (!m_pPlaybackEvent->GetEventFiles().empty())
        AssignWindows();
    else
        m_context.Business()->ShowInformation(tr("No files to find."), this);
}

// Takes the busy view away without a message. Error texts come separately through OnSearchError.
void CEventSearch::OnSearchFailed()
{
    if (m_bWindingDown)
        return;
    CloseBusyView();
}

void CEventSearch::OnSearchError(const QString& text)
{
    if (m_bWindingDown)
        return;
    m_context.Business()->ShowEventInformation(text, this);
}

void CEventSearch::OnSetInfoToView(QList<CTreeViewItem*> rows, int done, int total)
{
    Q_UNUSED(done);
    Q_UNUSED(total);
    // The event takes ownership of the rows. If the page goes away before delivery, Qt deletes the
    // event and the rows with it.
    QCoreApplication::postEvent(this, new CResultRowsEvent(rows));
}

void CEventSearch::OnSetTimeToView(QList<CDateTimePair> pairs)
{
    if (m_bWindingDown)
        return;
    m_pUi->frameTimeSlider->AddRecordSegments(pairs);
}

void CEventSearch::OnCancelEventSearch()
{
    // The thread ends on its own once the device answers; nobody waits for it here.
    CloseBusyView();
    // While the flag is set, reports already queued by the cancelled run are dropped and no new
    // search starts; the thread's finished signal clears it. It is set only for a running thread,
    // since otherwise no finished signal might follow and searching would stay blocked.
    m_bWindingDown = m_searchThread.isRunning();
    m_searchThread.StopSearch();
}

void CEventSearch::AssignWindows()
{
    // The map's keys are channel numbers on the searched device. Windows are filled in the order
    // of this map, not in the order of the group's cameras.
    const CPlaybackEvent::ChannelMap map = m_pPlaybackEvent->GetEventFiles();
    if (map.empty())
        return;
    const std::shared_ptr<CGroup> pGroup = m_hGroup.Lock();
    if (pGroup == nullptr)
        return;
    const QString groupName = QString::fromUtf8(pGroup->GetGroupInfo()->Name);
    m_bChannelsMatched = false;
    m_playedChannels.clear();
    m_permittedChannels.clear();
    for (CEventPlaybackPlayWnd* pWindow : m_windows)
        pWindow->Reset();
    const std::shared_ptr<CDevice> pDevice = m_hDevice.Lock();
    const int deviceLsh = pDevice != nullptr ? pDevice->GetDeviceInfo()->LSH : -1;
    std::vector<CHandle<CStream>> cameras;
    pGroup->GetStreams(cameras);
    std::vector<std::string> names;
    CUserMgr* pUsers = m_context.Module<CUserMgr>();
    for (const auto& entry : map) {
        for (const CHandle<CStream>& hCamera : cameras) {
            const std::shared_ptr<CStream> pCamera = hCamera.Lock();
            const std::shared_ptr<CChannel> pChannel =
                pCamera != nullptr ? pCamera->GetChannel().Lock() : nullptr;
            // A camera whose channel is gone cannot be matched.
            if (pChannel == nullptr)
                continue;
            const tagChannelData* pData = pChannel->GetChannelInfo();
            // A match needs the searched device and the same channel number, and must not be a
            // zero channel. The first camera that fits wins, because the loop breaks after it, so
            // a channel with several streams in the group takes up one window.
            if (pData->DeviceLSH != deviceLsh || pData->ChannelType == CHANNEL_TYPE_ZERO
                || pData->ChannelNo != entry.first)
                continue;
            // Set before the right is checked. OnStartPlayback can thus tell channels that are not
            // in the group from channels the user may not play, and shows a different message for
            // each.
            m_bChannelsMatched = true;
            const tagStreamData camera = pCamera->GetStreamInfo();
            if (pUsers != nullptr && pUsers->HasPermission(kRightRemotePlayback, camera.LSH)) {
                // The number of channels placed so far is also the index of the next free window.
                // With six permitted channels the first four get windows 0 to 3, while all six
                // enter the permitted list. Without a user manager no channel counts as permitted.
                if (m_playedChannels.size() < kWindowCount) {
                    CEventPlaybackPlayWnd* pWindow = m_windows[m_playedChannels.size()];
                    pWindow->SetStream(hCamera);
                    pWindow->SetTitleNames(groupName, QString::fromUtf8(camera.Name));
                    m_playedChannels.append(entry.first);
                    names.push_back(camera.Name);
                }
                m_permittedChannels.append(entry.first);
            }
            break;
        }
    }
    m_pWndGroup->SetChannelList(m_permittedChannels,
                                QList<CHandle<CStream>>(cameras.begin(), cameras.end()));
    // Channels, window ids and names run in parallel, entry by entry. With three channels placed,
    // the first three window ids are passed.
    std::vector<WId> windowIds(m_windowIds.begin(), m_windowIds.begin() + m_playedChannels.size());
    m_pPlaybackEvent->SetPlayChannels(std::vector<int32_t>(m_playedChannels.begin(),
                                                         m_playedChannels.end()),
                                    windowIds, names, UiToolkit::ToStdString(m_pUi->m_pCmbGroup->currentText()));
    // Makes the first event current, so the play button has a row to start from without a click in
    // the list.
    m_pUi->m_pTableEvent->setCurrentIndex(m_pUi->m_pTableEvent->GetIndex(0, 0));
    m_pUi->m_pBtnPlay->setEnabled(true);
}

// ---- Playback ----

void CEventSearch::OnDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The time is read from column 0 whichever column was clicked. It is taken as local time and
    // turned into seconds since the epoch for the player.
    const QString text = m_pUi->m_pTableEvent->GetItemText(index.row(), 0);
    const QDateTime time = QDateTime::fromString(text, QLatin1String(kTimeFormat));
    if (!time.isValid())
        return;
    OnStartPlayback(time.toSecsSinceEpoch());
}

// Serves both starting and jumping: when playback runs or a start is on its way, the same call
// sets a new playback time. The time slider and the event list both end up here.
void CEventSearch::OnStartPlayback(int64_t time)
{
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    if (!m_bChannelsMatched) {
        pBusiness->ShowInformation(tr("All channels are not available."), this);
        return;
    }
    if (m_playedChannels.isEmpty()) {
        pBusiness->ShowInformation(tr("All channels no remote playback privilege."), this);
        return;
    }
    m_pUi->m_pSlider->setEnabled(true);
    m_pUi->m_pBtnPlay->setEnabled(false);
    m_pUi->m_pBtnPause->setEnabled(true);
    m_pUi->m_pBtnStop->setEnabled(true);
    m_pUi->m_pBtnStepPlay->setEnabled(true);
    // A start that has not answered counts as playing, so a second click during it becomes a jump
    // instead of a second start.
    const bool playing = m_pPlaybackEvent->IsPlaying() || m_nStartsPending > 0;
    if (!playing && !m_pUpdateTimer->isActive())
        m_pUpdateTimer->start(kUpdateMs);
    // Counted up here and down in the callback below. In between, the update timer and
    // StopPlayback can see a start that IsPlaying does not show yet.
    if (!playing)
        ++m_nStartsPending;
    // The start waits on the devices: on the page's player control; the log or the
    // failure follows once they answered.
    CPlaybackEvent* pEvents = m_pPlaybackEvent.get();
    m_pControl->Run(
        [pEvents, playing, time] {
            // Packs the result into one number: 0 for success, otherwise the error code with bit
            // 63 set, so that a failure whose code is 0 still differs from success. The code is
            // read in the same call, right after the failure.
            const bool ok = playing ? pEvents->SetPlaybackTime(time) : pEvents->StartPlay(time);
            return ok ? uint64_t{0} : pEvents->GetErrorCode() | (uint64_t{1} << 63);
        },
        [this, playing](uint64_t failure) {
            if (!playing)
                --m_nStartsPending;
            if (failure == 0) {
                WriteOperationLog(OPLOG_START_REMOTE_PLAYBACK, QT_TR_NOOP("Start Remote Playback"));
                return;
            }
            const uint64_t code = failure & ~(uint64_t{1} << 63);
            // The upper half of the code is the kind and the lower half the number. A failure
            // 0x8000000200000010 loses its flag bit and becomes kind 2, number 16, which is
            // kNoRecordFile and shows nothing.
            const int kind = static_cast<int>(static_cast<uint32_t>(code >> 32));
            const int number = static_cast<int>(static_cast<uint32_t>(code & 0xFFFFFFFFu));
            if (number == kNoRecordFile)
                return;
            m_context.Business()->ShowErrorCode(kind, number, QString(),
                                                tr("Start remote playback failed!"), this);
        });
}

// Has two roles. With nothing playing or starting it plays from the current row of the list, and
// does nothing if there is none; otherwise it takes paused, stepped or changed-speed playback back
// to normal.
void CEventSearch::OnPlay()
{
    if (!m_pPlaybackEvent->IsPlaying() && m_nStartsPending == 0) {
        OnDoubleClicked(m_pUi->m_pTableEvent->currentIndex());
        return;
    }
    CPlaybackEvent* pEvents = m_pPlaybackEvent.get();
    m_pControl->Run([pEvents] { return pEvents->PlayNormal(); },
                    [this](bool ok) {
                        if (!ok) {
                            ShowPlaybackError();
                            return;
                        }
                        m_pUi->m_pSlider->setEnabled(true);
                        m_pUi->m_pSlider->SetMiddle();
                        m_pUi->m_pBtnPlay->setEnabled(false);
                        m_pUi->m_pBtnPause->setEnabled(true);
                        m_pUi->m_pBtnStop->setEnabled(true);
                        m_pUi->m_pBtnStepPlay->setEnabled(true);
                    });
}

void CEventSearch::OnPause()
{
    CPlaybackEvent* pEvents = m_pPlaybackEvent.get();
    m_pControl->Run([pEvents] { return pEvents->Pause(true); },
                    [this](bool ok) {
                        if (!ok) {
                            ShowPlaybackError();
                            return;
                        }
                        // The buttons change after the pause has succeeded; on a failure they keep
                        // the state of the playback that goes on. Stop stays usable, and Play is
                        // the way out of the pause.
                        m_pUi->m_pSlider->setEnabled(false);
                        m_pUi->m_pBtnPause->setEnabled(false);
                        m_pUi->m_pBtnStepPlay->setEnabled(false);
                        m_pUi->m_pBtnPlay->setEnabled(true);
                        m_pUi->m_pBtnStop->setEnabled(true);
                    });
}

void CEventSearch::OnStepPlay()
{
    CPlaybackEvent* pEvents = m_pPlaybackEvent.get();
    m_pControl->Run([pEvents] { return pEvents->OneByOne(); },
                    [this](bool ok) {
                        if (!ok) {
                            ShowPlaybackError();
                            return;
                        }
                        // The step button is left enabled for the next step, and Play is enabled
                        // to return to normal playback. The speed slider has no use while
                        // stepping.
                        m_pUi->m_pBtnPlay->setEnabled(true);
                        m_pUi->m_pBtnPause->setEnabled(false);
                        m_pUi->m_pSlider->SetMiddle();
                        m_pUi->m_pSlider->setEnabled(false);
                    });
}

// The buttons change at once, without waiting for the players, which are stopped through the
// player control.
void CEventSearch::OnStopAll()
{
    SetStoppedState();
    StopPlayback();
}

void CEventSearch::OnMultiple(int position)
{
    CPlaybackEvent* pEvents = m_pPlaybackEvent.get();
    // Slider positions are shifted by three to give a signed speed: position 3 gives 0, position 5
    // gives 2 and position 1 gives -2.
    m_pControl->Run([pEvents, position] { pEvents->SetSpeed(position - 3); });
}

void CEventSearch::StopPlayback()
{
    // A start still on its way is stopped behind it.
    if (!m_pPlaybackEvent->IsPlaying() && m_nStartsPending == 0)
        return;
    // The entry uses the group and camera keys, so playback has to be stopped before those are
    // cleared, as ClearSearch does.
    WriteOperationLog(OPLOG_STOP_REMOTE_PLAYBACK, QT_TR_NOOP("Stop Remote Playback"));
    CPlaybackEvent* pEvents = m_pPlaybackEvent.get();
    m_pControl->Run([pEvents] { pEvents->StopPlay(); });
}

void CEventSearch::SetStoppedState()
{
    m_pUi->m_pBtnStop->setEnabled(false);
    m_pUi->m_pBtnPause->setEnabled(false);
    m_pUi->m_pBtnStepPlay->setEnabled(false);
    m_pUi->m_pBtnPlay->setEnabled(true);
    m_pUi->m_pSlider->SetMiddle();
    m_pUi->m_pSlider->setEnabled(false);
    // The next start from the stopped state starts the timer again.
    m_pUpdateTimer->stop();
}

void CEventSearch::StopAllDownloads()
{
    for (int index = 0; index < kWindowCount; ++index) {
        if (CStreamDownloader* pDownloader = m_pPlaybackEvent->GetDownloader(index))
            m_pControl->Run([pDownloader] { pDownloader->StopDownload(false); });
    }
}

void CEventSearch::OnUpdateTime()
{
    // A time of -1 means there is none at the moment, and the slider keeps its position.
    const int64_t time = m_pPlaybackEvent->GetPlayingTime();
    if (time != -1)
        m_pUi->frameTimeSlider->SetCurrentTime(time);
    // Without this case a tick during a slow start would find nothing playing, set the stopped
    // state and stop the timer, and the display would not follow the playback once it began.
    if (m_nStartsPending > 0) {
        // Not playing yet: the start has not answered.
    } else if (m_pPlaybackEvent->IsPlaying()) {
        for (int index = 0; index < kWindowCount; ++index) {
            CStreamPlayer* pPlayer = m_pPlaybackEvent->GetPlayer(index);
            if (pPlayer != nullptr && pPlayer->IsPlaying())
                m_windows[index]->SetPlayTime(pPlayer->GetPlayingTime());
        }
    } else {
        // Playback can end without the stop button; this tick then notices it, resets the buttons
        // and stops the timer.
        SetStoppedState();
    }
    bool clipping = false;
    for (int index = 0; index < kWindowCount; ++index)
        clipping = clipping || m_pPlaybackEvent->IsClipping(index);
    if (!clipping)
        return;
    // Disk space is checked on ticks where at least one window records a clip. A non-zero code
    // stops the clips of all windows, not just one.
    const int code = CheckVideoDiskSpace(m_context);
    if (code == 0)
        return;
    CPlaybackEvent* pEvents = m_pPlaybackEvent.get();
    m_pControl->Run([pEvents] {
        for (int index = 0; index < kWindowCount; ++index)
            pEvents->StopClip(index);
    });
    auto* pEvent = new qVantic::CCustomEvent(qVantic::EVENT_TYPE_EVENT_SEARCH_ERROR);
    pEvent->SetData(m_context.ErrorTexts()->GetUIErrorText(static_cast<uint32_t>(code)),
                    qVantic::EVENT_KEY_ERROR_TEXT);
    // Posted rather than shown here, so the message comes up from customEvent after this tick has
    // returned.
    QCoreApplication::postEvent(this, pEvent);
}

void CEventSearch::ShowPlaybackError()
{
    m_context.Business()->ShowObjectError(*m_pPlaybackEvent, QString(), QString(), this);
}

// text is the untranslated source string, marked with QT_TR_NOOP at the callers so the translation
// tools find it; tr looks up the translation here. Without a log manager nothing is written.
void CEventSearch::WriteOperationLog(int type, const char* text)
{
    CLocalLogMgr* pLog = m_context.Module<CLocalLogMgr>();
    if (pLog == nullptr)
        return;
    pLog->InsertOperationLog(-1, m_nGroupKey, m_nCameraKey, QDateTime::currentSecsSinceEpoch(),
                             type, UiToolkit::ToStdString(tr(text)), GetCurrentUserLSH(m_context), false, -1, false,
                             -1);
}

// ---- Windows, sound, full screen ----

void CEventSearch::OnClickPlayWnd(int index)
{
    // The volume button acts on this window from now on. Its usability is read from the player,
    // since OnVoiceEnableChanded skips changes in windows that were not selected.
    m_nSelectedWindow = index;
    CStreamPlayer* pPlayer = m_pPlaybackEvent->GetPlayer(index);
    m_pUi->m_pVolumeBtn->setEnabled(pPlayer != nullptr && pPlayer->IsPlaying());
}

void CEventSearch::OnVoiceEnableChanded(int index, bool enabled)
{
    if (index == m_nSelectedWindow)
        m_pUi->m_pVolumeBtn->setEnabled(enabled);
}

void CEventSearch::OnVoiceStateChanged(int index, bool on)
{
    if (index != m_nSelectedWindow)
        return;
    // SetEnabled is the volume button's own method and not QWidget::setEnabled, which
    // OnVoiceEnableChanded uses to switch the whole button.
    m_pUi->m_pVolumeBtn->SetEnabled(on);
    m_pUi->m_pVolumeBtn->SetIcon(QIcon(on ? QStringLiteral(":/images/public/Volume/BigOpenSound.png")
                                          : QStringLiteral(":/images/public/Volume/BigCloseSound.png")));
}

void CEventSearch::OnOpenVoice(bool on)
{
    CStreamPlayer* pPlayer = m_pPlaybackEvent->GetPlayer(m_nSelectedWindow);
    if (pPlayer == nullptr)
        return;
    m_pControl->Run([pPlayer, on] {
        if (on)
            pPlayer->PlaySound();
        else
            pPlayer->StopSound();
    });
}

void CEventSearch::OnVolumeChanged(int value)
{
    if (CStreamPlayer* pPlayer = m_pPlaybackEvent->GetPlayer(m_nSelectedWindow))
        m_pControl->Run([pPlayer, value] { pPlayer->SetVolume(static_cast<uint16_t>(value)); });
}

void CEventSearch::OnDoubleClicked(int windowIndex)
{
    // Whether one window is enlarged is not stored but read from the windows. isHidden is used
    // because isVisible would also be false for a window whose page is not on screen.
    const bool anyHidden = std::any_of(m_windows.begin(), m_windows.end(),
                                       [](const CEventPlaybackPlayWnd* p) { return p->isHidden(); });
    if (anyHidden) {
        for (CEventPlaybackPlayWnd* pWindow : m_windows)
            pWindow->show();
        return;
    }
    // Enlarging needs running playback, but the way back to all windows above works without it.
    if (!m_pPlaybackEvent->IsPlaying())
        return;
    for (int index = 0; index < m_windows.size(); ++index)
        m_windows[index]->setVisible(index == windowIndex);
}

void CEventSearch::OnFullScreenCtrl()
{
    if (m_bFullScreen)
        ExitFullScreen();
    else
        EnterFullScreen();
}

void CEventSearch::EnterFullScreen()
{
    CDragFrameMgr* pFrames = m_context.Get<CDragFrameMgr>();
    QWidget* pWindow = pFrames != nullptr ? pFrames->GetParentWindow(GetPageType()) : nullptr;
    if (pWindow == nullptr)
        pWindow = window();
    if (pWindow == nullptr)
        return;
    // Remembered so that leaving full screen shows the same window that is hidden below.
    m_pSavedWindow = pWindow;
    QScreen* pScreen = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    QFrame* pArea = m_pUi->framePlayArea;
    // The new flags turn the play area into a window of its own, though it stays a child of the
    // form. Qt hides a widget when its flags change, so it must be shown again afterwards.
    pArea->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    if (pScreen != nullptr)
        pArea->move(pScreen->geometry().topLeft());
    pArea->showMaximized();
    pWindow->hide();
    m_bFullScreen = true;
}

void CEventSearch::ExitFullScreen()
{
    QFrame* pArea = m_pUi->framePlayArea;
    // The flags make the area part of the page again and hide it, as on entering, which is why
    // showNormal has to follow.
    pArea->setWindowFlags(Qt::SubWindow);
    pArea->showNormal();
    if (m_pSavedWindow != nullptr)
        m_pSavedWindow->show();
    m_bFullScreen = false;
}

bool CEventSearch::eventFilter(QObject* watched, QEvent* event)
{
    // The filter watches the play area, which is the window with the picture in full screen.
    // Escape is consumed there even when full screen is off.
    if (watched == m_pUi->framePlayArea && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (m_bFullScreen)
            ExitFullScreen();
        return true;
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CEventSearch::EnterTimeSliderArea()
{
    m_pUi->frameTimeSlider->ShowMaxsize();
    m_pUi->m_pFrameBtn->hide();
}

void CEventSearch::LeaveTimeSliderArea()
{
    m_pUi->frameTimeSlider->ShowNormalSize();
    m_pUi->m_pFrameBtn->show();
}

void CEventSearch::OnDisplayScaleChanged()
{
    const int displayScale = ReadDisplayScale();
    for (CEventPlaybackPlayWnd* pWindow : m_windows)
        pWindow->SetDisplayScale(displayScale);
}

// ---- Following the search target ----

void CEventSearch::Update()
{
    // Does nothing but post, since postEvent may be called from any thread. The page's members are
    // then touched in customEvent, on the page's own thread.
    QCoreApplication::postEvent(this, new QEvent(kDeviceChangedType));
}

void CEventSearch::customEvent(QEvent* event)
{
    if (event->type() == kDeviceChangedType) {
        // A motion search lasts as long as its camera exists and is online; an alarm-input search
        // lasts as long as the input is listed. Once cleared, the kind is none and further device
        // notices have no effect.
        if (m_nSearchKind == SearchMotion) {
            const std::shared_ptr<CStream> pCamera = m_hCamera.Lock();
            if (pCamera == nullptr || !pCamera->IsOnline())
                ClearSearch();
        } else if (m_nSearchKind == SearchAlarmIn) {
            OnAlarmRemoved();
        }
        return;
    }
    if (event->type() == QEvent::Type(qVantic::EVENT_TYPE_EVENT_SEARCH_ERROR)) {
        if (auto* pEvent = dynamic_cast<qVantic::CCustomEvent*>(event))
            m_context.Business()->ShowEventInformation(
                pEvent->GetData(qVantic::EVENT_KEY_ERROR_TEXT).toString(), this);
        return;
    }
    if (event->type() == QEvent::Type(qVantic::EVENT_TYPE_DEFAULT)) {
        // The type alone does not identify the rows, so the cast decides, and any other event of
        // this type is ignored.
        if (auto* pRows = dynamic_cast<CResultRowsEvent*>(event)) {
            // The rows of a cancelled search go with the event.
            if (!m_bWindingDown)
                m_pUi->m_pTableEvent->AppendItems(pRows->TakeRows());
            // Called for dropped batches as well as for shown ones, so the thread gets its answer
            // to each batch of rows even after a cancel.
            m_searchThread.ContinueSearch();
        }
    }
}

void CEventSearch::OnAlarmRemoved()
{
    if (m_nSearchKind != SearchAlarmIn)
        return;
    // Asks the list instead of being told which input went, so it serves both the list's removal
    // signal and the device notice in customEvent.
    if (m_hAlarmIn.Empty() || !m_pAlarmInputList->HasAlarmIn(m_hAlarmIn))
        ClearSearch();
}

void CEventSearch::OnRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (m_nSearchKind != SearchMotion)
        return;
    // The camera's row has already gone from the model, or the search has no camera handle, so
    // there is nothing left to compare with.
    if (!m_cameraItem.isValid() || m_hCamera.Empty()) {
        ClearSearch();
        return;
    }
    // The signal comes before the removal, so the rows can still be looked up. Both ends are
    // included: first 2 and last 4 checks rows 2, 3 and 4 under parent.
    for (int row = first; row <= last; ++row) {
        if (m_pGroupModel->index(row, 0, parent) == QModelIndex(m_cameraItem)) {
            ClearSearch();
            return;
        }
    }
}

// ---- Clearing ----

void CEventSearch::ClearSearch()
{
    // Comes first, while the group and camera keys still belong to the search being cleared,
    // because the stop entry in the log uses them.
    OnStopAll();
    m_nGroupKey = -1;
    m_nCameraKey = -1;
    m_pUi->m_pTableEvent->ClearAll();
    m_pUi->frameTimeSlider->ClearSegments();
    m_pUi->frameTimeSlider->SetDate(m_pUi->m_pTimeStart->date());
    m_pUi->m_pSlider->SetMiddle();
    for (CEventPlaybackPlayWnd* pWindow : m_windows)
        pWindow->Reset();
    // OnStopAll has just enabled Play for a page that still has events; with the list empty there
    // is nothing to play, so it is switched off again.
    m_pUi->m_pBtnPlay->setEnabled(false);
    m_pUi->m_pBtnStepPlay->setEnabled(false);
    m_playedChannels.clear();
    m_permittedChannels.clear();
    m_bChannelsMatched = false;
    m_cameraItem = QPersistentModelIndex();
    // Ends the following of the target: customEvent, OnAlarmRemoved and OnRowsRemoved leave the
    // page alone until a new search sets a kind.
    m_nSearchKind = SearchNone;
}

// Clears the results and puts the criteria back to motion, the first group and today from 00:00:00
// to 23:59:59. Once the constructor has connected them, the radio button and the group box refill
// the lists by their own signals if their values change.
void CEventSearch::ResetPage()
{
    ClearSearch();
    m_pUi->m_pRBtnMotion->setChecked(true);
    m_pUi->m_pCmbGroup->setCurrentIndex(0);
    m_pUi->m_pTimeStart->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    OnStartTimeChanged(m_pUi->m_pTimeStart->dateTime());
}
