/*
 * Runs one tile of the live view: it shows a camera's stream and turns clicks, keys, the wheel and
 * drops into preview, zoom, PTZ and drag actions. A start passes through StartPreviewWhen, waits
 * for the device's login if it must, and ends in StartLoggedIn; the tile's own cycle takes the
 * same path. The preview reports back through a queued signal to UpdatePreviewState, which sets
 * the look for each state. Serial numbers drop starts that a later start or stop has overtaken.
 * The selection points are shared with the decoder's draw hook under a lock.
 */
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/VoiceTalk/StreamVoiceIntercom.h"
#include "module/PreviewEx/Preview/PreviewStreamCycle.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/Public/Utilities/WindowUtil.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/BusinessRelated/Starters.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/LiveDialogs/RemoteSearchDownLoad.h"
#include "ui/MainViewBusiness/MainViewBusiness.h"
#include "ui/MainViewBusiness/PlayBackSearch.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/PlayFrame/MainviewPreviewWndTop.h"
#include "ui/PlayFrame/PreviewPlayBottom.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Slider.h"
#include "ui/Tree/EventModel.h"
#include "ui/Tree/MainviewGroupModel.h"
#include "ui/Tree/MainviewGroupView.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Public/IconCache.h"

#include <QApplication>
#include <QTimer>
#include <QPointer>
#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QDateTime>
#include <QDrag>
#include <QPainter>
#include <QDebug>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QThread>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QEvent>
#include <QStyle>
#include <QToolButton>

#include <deque>

using namespace Vantic;

namespace {

constexpr int kPreviewRight = 1;
constexpr int kPTZRight = 2;
// The value of an unsigned stream number that stands for no camera; UpdatePreviewState then skips
// the lookup and works with an empty handle.
constexpr unsigned int kNoStream = static_cast<unsigned int>(-1);

// The drag format for moving one tile onto another. StartWindowDrag packs the tile's index under
// it, and AnswerDrag and dropEvent look for the same name.
const char* const kWindowDragFormat = "PreviewWndIndex/0";

// The decoder's draw hook: the user value is the window, in pointer width.
void PreviewDrawCallback(int, RNDR_DC dc, void* pUser)
{
    if (dc != nullptr && pUser != nullptr)
        static_cast<const CPreviewPlayWnd*>(pUser)->DrawSelectRect(dc);
}

// Gives an empty text when the camera is gone, so a message can be built without checking the
// handle first.
QString StreamName(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    return pStream == nullptr ? QString() : QString::fromUtf8(pStream->GetStreamInfo().Name);
}

// Borderless, by the style sheet's rule for the name.
QFrame* NewPictureFrame(QWidget* parent, const char* objectName, int x, int y)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(objectName));
    frame->move(x, y);
    frame->setMouseTracking(true);
    return frame;
}

} // namespace

CPreviewPlayWnd::CPreviewPlayWnd(CUiContext& context, int wndIndex, QWidget* parent)
    : CBasePreviewPlayFrame(context, parent)
    , m_nWndIndex(wndIndex)
{
    setObjectName(QStringLiteral("CPreviewPlayWnd"));
    m_pPreview = m_pStreamMgr->GetPreviewStream();
    m_pPlaybackControl = new CPlayerControl(this);
    m_pSnapshotControl = new CPlayerControl(this);
    // A cycle object exists from here until the destructor; methods such as IsCycling and
    // StopCycle use it without a null check.
    NewOwnCycle(nullptr);
    setAcceptDrops(true);
    m_pPlayBackSearch = std::make_unique<CPlayBackSearch>(m_context, m_nWndIndex);
    // The queued connection means that a state is handled later from the event loop, even when it
    // was raised in the middle of a call such as StopPreview. What the handler needs from that
    // moment has to be stored, as StopPreview does with the user.
    connect(m_pStreamMgr, &CPreviewStreamMgr::UpdatePlayStateSig, this,
            &CPreviewPlayWnd::UpdatePreviewState, Qt::QueuedConnection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CPreviewPlayWnd::ShowMenu);
    setMouseTracking(true);

    m_pVideoFrame = NewPictureFrame(this, "m_pVideoFrame", m_nBorderX, m_nBorderY);
    m_pVideoFrame->installEventFilter(this);
    // winId makes Qt create a native window for the frame at once. This handle is the drawing
    // target given to g_StartPreview and to the cycle.
    m_hVideoWnd = m_pVideoFrame->winId();
    m_pPlaybackFrame = NewPictureFrame(this, "m_pPlaybackFrame", m_nBorderX, m_nBorderY);
    m_pPlaybackFrame->hide();
    m_pVideoFrame->raise();
    m_pCurFrame = m_pVideoFrame;

    m_pTopBar = new CMainviewPreviewWndTop(this);
    m_pTopBar->setMouseTracking(true);
    m_pTopBar->hide();
    m_pTileTarget = new CLiveTileTarget(this);
    connect(m_pTileTarget, &CLiveTileTarget::SignalIntelligentRead, this,
            &CPreviewPlayWnd::OnIntelligentRead);
    connect(m_pTileTarget, &CLiveTileTarget::SignalIntelligentWritten, this,
            &CPreviewPlayWnd::OnIntelligentWritten);
    connect(m_pTileTarget, &CLiveTileTarget::SignalTrackRatioRead, this,
            &CPreviewPlayWnd::OnTrackRatioRead);
    connect(m_pTileTarget, &CLiveTileTarget::SignalTrackRatioWritten, this,
            &CPreviewPlayWnd::OnTrackRatioWritten);
    m_pBottomBar = new CPreviewPlayBottom(this);
    m_pBottomBar->installEventFilter(this);
    m_pBottomBar->setMouseTracking(true);
    m_pBottomBar->hide();

    BuildMenus();
    InitInstantPlayback();
    SetSelected(0);
    // Hides both bars and sets the bottom bar's mode, so it has to come after the bars were built.
    InitToolState();
    setFocusPolicy(Qt::StrongFocus);

    CPreviewPlayBottom* pBar = m_pBottomBar;
    connect(pBar->m_pBtnPreviewSnapshot, &QToolButton::clicked, this, &CPreviewPlayWnd::Snapshot);
    connect(pBar->m_pBtnPreviewRecord, &QToolButton::clicked, this, &CPreviewPlayWnd::LocalRecord);
    connect(pBar->m_pBtnVoiceTalk, &QToolButton::clicked, this, &CPreviewPlayWnd::VoiceTalk);
    connect(pBar->m_pBtnShowPTZ, &QToolButton::clicked, this, &CPreviewPlayWnd::ShowPTZ);
    connect(pBar->m_pBtnEZoom, &QToolButton::clicked, this, &CPreviewPlayWnd::EZoom);
    connect(pBar->m_pBtnShowStreamState, &QToolButton::clicked, this,
            &CPreviewPlayWnd::ShowStreamState);
    connect(pBar->m_pBtnShowStreamConfig, &QToolButton::clicked, this,
            &CPreviewPlayWnd::ShowStreamConfig);
    connect(pBar->m_pBtnStopPreview, &QToolButton::clicked, this,
            &CPreviewPlayWnd::StopPreviewSlot);
    connect(pBar->m_pBtnSwitchState, &QToolButton::clicked, this, &CPreviewPlayWnd::SwitchState);
    connect(pBar->m_pBtnVoiceCtrl, &QToolButton::clicked, this, &CPreviewPlayWnd::VoiceCtrl);
    connect(pBar->m_pBtnTrackRate, &QToolButton::clicked, this, &CPreviewPlayWnd::TrackRate);
    connect(pBar->m_pSliderTrackRate, &QSlider::valueChanged, this,
            &CPreviewPlayWnd::OnTrackValueChanged);
    connect(this, &CPreviewPlayWnd::SignalCloseDownload, this, &CPreviewPlayWnd::OnCloseDownload);
    connect(m_pBottomBar, &CPlayWndBottom::SignalWndClicked, this,
            &CPreviewPlayWnd::ChildWndClicked);
    connect(this, &CPreviewPlayWnd::SignalPreviewWndEnableUpdate, this,
            &CPreviewPlayWnd::OnPreviewWndEnableUpdate);
    connect(this, &CPreviewPlayWnd::SignalShowMessage, this, &CPreviewPlayWnd::OnShowMessage);
}

CPreviewPlayWnd::~CPreviewPlayWnd()
{
    // A notch still zooming gets its stop, or the camera would zoom on.
    if (!m_wheelZooms.empty() && m_pPTZWnd && m_pPTZWnd->ServesPreview(m_pPreview))
        m_pPTZWnd->PTZControl(m_wheelZooms.front(), 1, 0);
    m_wheelZooms.clear();
    if (m_pDownloadDlg)
        m_pDownloadDlg->SetFiles({}, nullptr);
    m_pDownloadDlg.reset();
    // The controller may still be in a call of the player control: it goes behind it.
    m_pPlaybackControl->Retire(m_pPlayBackSearch.release());
    // The draw hook holds this window as its user value, so it is taken off before the window
    // goes.
    if (m_pPreview)
        m_pPreview->SetDrawCallback(nullptr, nullptr);
    // The worker drives the base frame's preview, which goes after this.
    m_pStreamCycle.reset();
}

void CPreviewPlayWnd::SetPTZWnd(CPTZControlWnd* pPTZWnd)
{
    m_pPTZWnd = pPTZWnd;
}

void CPreviewPlayWnd::SetPoolCycleQuery(std::function<bool(int)> query)
{
    m_poolCycleQuery = std::move(query);
}

void CPreviewPlayWnd::SetContainer(CPlayWndContainer* pContainer)
{
    m_pContainer = pContainer;
}

// Sets the clock by building a new cycle object. A running cycle keeps the clock it has, because
// replacing the object would end it; the call then changes nothing.
void CPreviewPlayWnd::SetCycleClock(CCycleClock* pClock)
{
    if (!m_pStreamCycle->IsRunning())
        NewOwnCycle(pClock);
}

void CPreviewPlayWnd::NewOwnCycle(CCycleClock* pClock)
{
    m_pStreamCycle = std::make_unique<CPreviewStreamCycle>(pClock);
    // The inner lambda fetches the cycle when a start is handled, not now. A start that waited in
    // the event queue therefore looks at the present cycle and does not touch one that was
    // replaced meanwhile.
    m_pStreamCycle->SetStartHandler(
        CycleStarter(this, [this](const CPreviewStreamCycle::SWindowStart& start) {
            StartFromCycle([this] { return m_pStreamCycle.get(); }, start);
        }));
}

// Wraps a start handler so that it runs on the owner's thread, whichever thread the cycle calls it
// from. On that thread it runs at once; otherwise the request is copied into a queued call, which
// Qt drops if the owner is destroyed first.
CPreviewStreamCycle::StartHandler CPreviewPlayWnd::CycleStarter(
    QObject* pOwner, std::function<void(const CPreviewStreamCycle::SWindowStart&)> start)
{
    return [pOwner, start](const CPreviewStreamCycle::SWindowStart& request) {
        if (QThread::currentThread() == pOwner->thread())
            start(request);
        else
            QMetaObject::invokeMethod(pOwner, [start, request] { start(request); },
                                      Qt::QueuedConnection);
    };
}

// Starts the camera a cycle asks for, provided the cycle still exists, the request is for this
// window's preview and no later step has replaced it. The same questions are asked again after the
// login, since the cycle may have moved on or been replaced while the device answered.
bool CPreviewPlayWnd::StartFromCycle(const CycleSource& cycle,
                                     const CPreviewStreamCycle::SWindowStart& start)
{
    CPreviewStreamCycle* pCycle = cycle ? cycle() : nullptr;
    if (pCycle == nullptr || start.pPreview != m_pPreview
        || !pCycle->IsStartCurrent(start.windowIndex, start.serial))
        return false;
    return StartPreviewWhen(start.hStream, [cycle, pCycle, start] {
        CPreviewStreamCycle* pNow = cycle();
        return pNow == pCycle && pNow->IsStartCurrent(start.windowIndex, start.serial);
    });
}

bool CPreviewPlayWnd::StartCycle(const CHandle<CGroup>& hGroup, uint32_t intervalSeconds)
{
    if (!CheckGroupPreviewRight(m_context, hGroup, this))
        return false;
    // The right check may have shown a message meanwhile: look the group up again.
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    if (pGroup == nullptr)
        return false;
    std::vector<CHandle<CStream>> streams;
    pGroup->GetStreams(streams);
    return StartCycleStreams(streams, intervalSeconds);
}

bool CPreviewPlayWnd::StartCycleStreams(const std::vector<CHandle<CStream>>& streams,
                                        uint32_t intervalSeconds)
{
    // The parameters are set before the present preview is stopped, so a refused set leaves the
    // picture playing.
    if (!m_pStreamCycle->SetCycleParams({m_hVideoWnd}, {m_pPreview}, streams, intervalSeconds))
        return false;
    if (IsPreviewing())
        StopPreview();
    return m_pStreamCycle->Start() && m_pStreamCycle->IsRunning();
}

// Ends the whole cycle, not just the camera on show. Recording, sound and instant playback are
// closed first, and the frame is given its background painting back, as no further camera will
// fill it.
void CPreviewPlayWnd::StopCycle()
{
    if (!m_pStreamCycle->IsRunning())
        return;
    PrepareStopPreview();
    m_pStreamCycle->Stop();
    emit SignalPreviewWndEnableUpdate(1);
}

bool CPreviewPlayWnd::IsCycling() const
{
    return m_pStreamCycle->IsRunning();
}

bool CPreviewPlayWnd::IsStreamInCycle(const CHandle<CStream>& hStream) const
{
    return m_pStreamCycle->IsRunning() && m_pStreamCycle->ContainsStream(hStream);
}

void CPreviewPlayWnd::CyclePrev()
{
    if (m_pStreamCycle->IsRunning())
        m_pStreamCycle->StepBack();
}

void CPreviewPlayWnd::CycleNext()
{
    if (m_pStreamCycle->IsRunning())
        m_pStreamCycle->StepForward();
}

bool CPreviewPlayWnd::PlayInCycle(const CHandle<CStream>& hStream)
{
    return m_pStreamCycle->PlayInWindow(hStream, m_hVideoWnd);
}

uint32_t CPreviewPlayWnd::GetCycleTime() const
{
    return m_pStreamCycle->GetCycleTime();
}

// Takes the group of the first camera as the group of the cycle. The result is -1 when no cycle
// runs, the list is empty or the first camera is gone.
int CPreviewPlayWnd::GetCycleGroupLsh() const
{
    if (!m_pStreamCycle->IsRunning())
        return -1;
    const std::vector<CHandle<CStream>> streams = m_pStreamCycle->GetStreams();
    const std::shared_ptr<CStream> pFirst = streams.empty() ? nullptr : streams.front().Lock();
    return pFirst == nullptr ? -1 : pFirst->GetGroupInfo().LSH;
}

// True when neither the tile's own cycle nor the pool's covers this window. As long as no pool
// query has been set, the tile's own cycle decides by itself.
bool CPreviewPlayWnd::IsNotCycleWnd() const
{
    if (IsCycling())
        return false;
    return !m_poolCycleQuery || !m_poolCycleQuery(m_nWndIndex);
}

// Accepts 0 and 1; other values are ignored and leave the border as it was.
void CPreviewPlayWnd::SetSelected(int selected)
{
    if (selected != 0 && selected != 1)
        return;
    m_bSelected = selected;
    ApplyBorder();
}

void CPreviewPlayWnd::ApplyBorder()
{
    // The style sheet's border: red while the stream is lost, yellow while selected.
    const QString state = m_bStreamLost ? QStringLiteral("lost")
                          : m_bSelected == 1 ? QStringLiteral("selected")
                                             : QStringLiteral("normal");
    // Polishing under a style sheet is slow, so nothing is done when the state has not changed.
    if (property("state").toString() == state)
        return;
    setProperty("state", state);
    // Qt matches a style sheet's property selectors when a widget is polished. Changing the
    // property has no visible effect until the widget is unpolished and polished again.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void CPreviewPlayWnd::SetStreamLost(bool lost)
{
    if (lost == m_bStreamLost)
        return;
    m_bStreamLost = lost;
    setToolTip(lost ? tr("Get stream failed, begin reconnect.") : QString());
    ApplyBorder();
}

void CPreviewPlayWnd::ShowIdleLook()
{
    m_pBottomBar->hide();
    m_pTopBar->hide();
    // Inside a cycle the next camera follows at once; the frame stays the decoder's.
    if (IsNotCycleWnd())
        emit SignalPreviewWndEnableUpdate(1);
    if (IsPlaybackMode())
        SwitchPlayMode(0);
}

void CPreviewPlayWnd::InitToolState()
{
    EnableLiveEntries(false);
    m_pBottomBar->SetMode(CPreviewPlayBottom::LiveMode, false);
    ShowIdleLook();
    ResetPTZBtnStyle();
    m_pActPlaybackStart->setText(tr("Play"));
    m_pActPlaybackStart->setIcon(CachedIcon(QStringLiteral(":/images/MainView/PlayBack/play.png")));
    if (m_bSelected == 1)
        emit SignalResetCalenderStatus();
    InitPlaybackToolState();
}

bool CPreviewPlayWnd::IsPreviewing() const
{
    return m_pPreview && m_pPreview->IsPreviewing();
}

int CPreviewPlayWnd::GetDeviceType() const
{
    const std::shared_ptr<CStream> pStream = GetCurrentStream().Lock();
    if (pStream == nullptr)
        return -1;
    const std::shared_ptr<CDevice> pDevice =
        m_context.Module<CDeviceMgr>()->GetDeviceByChannel(pStream->GetChannel()).Lock();
    return pDevice == nullptr ? -1 : pDevice->GetDeviceInfo()->DVRType;
}

bool CPreviewPlayWnd::StartPreview(const CHandle<CStream>& hStream)
{
    return StartPreviewWhen(hStream, {});
}

// Stops what plays and starts the camera once its device is logged in. The optional check is asked
// when a login that had to be waited for arrives, so a caller can withdraw the start until then.
// True can mean that the start is still waiting, not that a picture is there.
bool CPreviewPlayWnd::StartPreviewWhen(const CHandle<CStream>& hStream,
                                       const std::function<bool()>& stillWanted)
{
    if (IsPreviewing())
        StopPreview();
    // Marks this start as the latest. If it holds serial 5 and another start or a stop raises the
    // counter to 6 during the login, the callback finds 5 != 6 and starts nothing.
    const std::uint64_t serial = ++m_nStartSerial;
    const DeviceLoginStart login = g_StartDeviceLogin(
        m_context, this, hStream,
        [this, hStream, serial, stillWanted](bool loggedIn) {
            if (!loggedIn || serial != m_nStartSerial || (stillWanted && !stillWanted()))
                return;
            StartLoggedIn(hStream);
        },
        this);
    if (login == DeviceLoginStart::NoDevice)
        return false;
    if (login == DeviceLoginStart::Pending)
        return true;
    return StartLoggedIn(hStream);
}

// The last step of a start, shared by the direct way and the login callback. A missing right is
// reported to the event list through SignalShowMessage and not in a box, so a cycle passing such a
// camera is not held up.
bool CPreviewPlayWnd::StartLoggedIn(const CHandle<CStream>& hStream)
{
    if (!HasCameraRight(m_context, kPreviewRight, hStream)) {
        emit SignalShowMessage(tr("Information"),
                               StreamName(hStream) + QStringLiteral(" ") + tr("No preview privilege."));
        return false;
    }
    if (!g_StartPreview(m_context, m_pPreview, hStream, m_hVideoWnd, this))
        return false;
    // GetDeviceType looks at the current stream, so it is asked after the start has succeeded.
    m_pBottomBar->SetTrackAvailable(GetDeviceType() == TrackingZoomDeviceType);
    m_pBottomBar->SetMode(m_pBottomBar->GetMode(), false);
    return true;
}

// Ends what depends on the running picture before the picture itself stops: steering, instant
// playback, the download, recording and sound. StopPreview and StopCycle both begin with it. A
// visible PTZ panel has its states cleared while it still holds its camera, and is let go after
// that.
void CPreviewPlayWnd::PrepareStopPreview()
{
    if (m_pPTZWnd && m_pPTZWnd->isVisible()) {
        m_pPTZWnd->ClearPTZStates(false, false, true);
        AttachPTZWnd(false);
    }
    StopInstantPlayback();
    emit SignalCloseDownload();
    if (m_pPreview->IsRecording())
        m_pPreview->StopRecord();
    if (m_pPreview->IsSoundOn())
        m_pPreview->StopSound();
}

void CPreviewPlayWnd::StopPreview()
{
    // A start still waiting for its device's login is no longer wanted.
    ++m_nStartSerial;
    PrepareStopPreview();
    if (IsPreviewing()) {
        // The stopped state is handled later, when another user may be logged in. The user is
        // stored now so that the operation log names the one who stopped the camera.
        m_nStopUserLsh = GetCurrentUserLSH(m_context);
        m_pPreview->StopPreview();
    }
}

// Within a cycle the stop button ends the cycle; stopping just the picture would bring up the next
// camera.
void CPreviewPlayWnd::StopPreviewSlot()
{
    ActivateWnd();
    if (IsCycling())
        StopCycle();
    else
        StopPreview();
}

void CPreviewPlayWnd::ChildWndClicked()
{
    ActivateWnd();
}

// Makes this the current tile: the shared PTZ panel moves to its preview, the page is told, and
// the tile takes the border and the keyboard focus that the arrow keys need. A missing PTZ right
// brings a notice when the panel is visible; with the panel hidden, a click on a tile stays quiet.
void CPreviewPlayWnd::ActivateWnd()
{
    if (m_pPTZWnd) {
        AttachPTZWnd(true);
        m_pPTZWnd->SetPTZEnabled(CheckCameraRight(m_context, kPTZRight, GetCurrentStream(), this,
                                                  m_pPTZWnd->isVisible() ? RIGHT_NOTIFY : 0));
    }
    if (m_pPage != nullptr)
        m_pPage->SetCurrentPlayWnd(this, false);
    SetSelected(1);
    setFocus();
}

// Binds the shared panel to this tile's preview or lets it go. Letting go leaves a panel alone
// that steers another tile's camera: if the panel holds camera 8 and this tile shows camera 5,
// nothing happens. A tile without a camera does release the panel.
void CPreviewPlayWnd::AttachPTZWnd(bool attach)
{
    if (!m_pPTZWnd || !m_pPreview)
        return;
    if (attach) {
        m_pPTZWnd->SetPreview(m_pPreview);
        return;
    }
    const std::shared_ptr<CStream> pPanel = m_pPTZWnd->GetStream().Lock();
    const std::shared_ptr<CStream> pOwn = GetCurrentStream().Lock();
    if (pPanel != nullptr
        && (pOwn == nullptr || pPanel->GetStreamInfo().LSH == pOwn->GetStreamInfo().LSH)) {
        m_pPTZWnd->SetPreview(nullptr);
    }
}

void CPreviewPlayWnd::SetRecordLook(bool recording)
{
    const QString icon = recording ? QStringLiteral(":/images/MainView/Preview/Recording.png")
                                   : QStringLiteral(":/images/MainView/Preview/record.png");
    const QString text = recording ? tr("Stop recording") : tr("Start recording");
    m_pTopBar->m_pBtnRecordState->setText(text);
    m_pTopBar->m_pBtnRecordState->setIcon(CachedIcon(icon));
    m_pBottomBar->m_pBtnPreviewRecord->setIcon(CachedIcon(icon));
    m_pBottomBar->m_pBtnPreviewRecord->setToolTip(text);
}

void CPreviewPlayWnd::SetSoundLook(bool soundOn)
{
    m_pBottomBar->m_pBtnVoiceCtrl->setIcon(
        CachedIcon(soundOn ? QStringLiteral(":/images/public/Volume/OpenSound.png")
                      : QStringLiteral(":/images/public/Volume/CloseSound.png")));
    m_pBottomBar->m_pBtnVoiceCtrl->setToolTip(soundOn ? tr("Close Sound") : tr("Open Sound"));
    // The menu entry copies icon and text from the bar's button, so the two cannot show different
    // sound states.
    m_pActSound->setIcon(m_pBottomBar->m_pBtnVoiceCtrl->icon());
    m_pActSound->setText(m_pBottomBar->m_pBtnVoiceCtrl->toolTip());
}

// Turns a state reported by the preview into the tile's look, the messages and the notices to page
// and container. The stream handle stays empty when no camera is named or the number is no longer
// found, and the cases below have to cope with that.
void CPreviewPlayWnd::UpdatePreviewState(CPreviewStreamMgr::StateType state,
                                         unsigned int streamLsh)
{
    CHandle<CStream> hStream;
    if (streamLsh != kNoStream) {
        CHandle<CGroup> hGroup;
        m_context.Module<CGroupMgr>()->FindStream(hGroup, hStream,
                                                          static_cast<int>(streamLsh));
    }
    CBusinessInterfaceMgr* pMgr = m_context.Business();
    // A failed connection marks the tile as lost while a preview is running; one reported after
    // the stop no longer turns the border red.
    if (state == CBasePreview::PREVIEW_STATE_STARTED || state == CBasePreview::PREVIEW_STATE_STOPPED
        || state == CBasePreview::PREVIEW_STATE_CONNECTED)
        SetStreamLost(false);
    else if (state == CBasePreview::PREVIEW_STATE_CONNECT_FAILED && IsPreviewing())
        SetStreamLost(true);
    switch (state) {
    case CBasePreview::PREVIEW_STATE_STARTED:
        SetStartPreviewState(hStream);
        break;
    case CBasePreview::PREVIEW_STATE_STOPPED:
        SetStopPreivewState(hStream, streamLsh);
        break;
    case CBasePreview::PREVIEW_STATE_RECORD_STARTED:
        SetRecordLook(true);
        if (CPlayWndContainer* pContainer = GetContainer())
            pContainer->OnStreamRecordStateChanged(true, streamLsh);
        break;
    case CBasePreview::PREVIEW_STATE_RECORD_STOPPED:
        SetRecordLook(false);
        if (m_pPage != nullptr && pMgr && !GetRecordMessage().isEmpty())
            pMgr->ShowInformation(GetRecordMessage(), this);
        if (CPlayWndContainer* pContainer = GetContainer())
            pContainer->OnStreamRecordStateChanged(false, streamLsh);
        break;
    case CBasePreview::PREVIEW_STATE_RECORD_FILE:
        OnRecordFileFinished();
        break;
    case CBasePreview::PREVIEW_STATE_RECORD_ERROR:
        if (pMgr)
            pMgr->ShowInformation(tr("The disk free space is not enough for recording."), this);
        break;
    case CBasePreview::PREVIEW_STATE_CONNECTED:
        if (pMgr && !hStream.Empty())
            pMgr->ShowUnrequestedEventInformation(StreamName(hStream) + QStringLiteral(" ")
                                                      + tr("Reconnect successful."),
                                                  this);
        break;
    case CBasePreview::PREVIEW_STATE_CONNECT_FAILED:
        if (pMgr && !hStream.Empty()) {
            // A device going down loses every window's stream at once: one notice names
            // each camera.
            const uint64_t code = m_pPreview->GetErrorCode();
            // The 64-bit error code holds two 32-bit numbers, which are passed on apart:
            // 0x0000000200000007 gives 2 from the upper half and 7 from the lower.
            pMgr->ShowGatheredEventInformation(
                CBusinessInterfaceMgr::BuildErrorText(
                    *m_context.ErrorTexts(), static_cast<int>(static_cast<uint32_t>(code >> 32)),
                    static_cast<int>(static_cast<uint32_t>(code & 0xFFFFFFFFu)),
                    StreamName(hStream), tr("Get stream failed, begin reconnect.")),
                this);
        }
        break;
    case CBasePreview::PREVIEW_STATE_SOUND_OPENED:
        SetSoundLook(true);
        break;
    case CBasePreview::PREVIEW_STATE_SOUND_CLOSED:
        SetSoundLook(false);
        break;
    default:
        break;
    }
    if (m_pPage != nullptr)
        m_pPage->UpdateToolBar();
}

// Brings the tile into its playing state: controls, frame painting, talk look, PTZ panel and work
// state. Without a camera handle it changes nothing.
void CPreviewPlayWnd::SetStartPreviewState(const CHandle<CStream>& hStream)
{
    if (hStream.Empty())
        return;
    EnableLiveEntries(true);
    m_pBottomBar->m_pBtnEZoom->setEnabled(true);
    UpdateToolButtons(hStream);
    // The page's cycle owns the window's camera: only the cycle stops it.
    const bool stoppable = IsCycling() || IsNotCycleWnd();
    m_pBottomBar->m_pBtnStopPreview->setEnabled(stoppable);
    m_pActStopPreview->setEnabled(stoppable);
    // No Enter event follows when the pointer already rests on the tile, so the bar is shown from
    // here.
    if (IsCursorInside() && IsEnableToolBar(m_context))
        m_pBottomBar->show();
    // The engine draws into the video frame; Qt must not paint over it.
    emit SignalPreviewWndEnableUpdate(0);
    SetTalkLook(m_context.Module<CStreamVoiceIntercom>()->IsTalking(hStream));
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return;
    emit PreviewStartSig(static_cast<unsigned int>(pStream->GetStreamInfo().LSH));
    if (m_bSelected == 1)
        emit SignalStartCheckRemoteFile();
    // The panel moves to this preview if it already targets this camera; otherwise it keeps
    // steering what it was set to.
    if (m_pPTZWnd && m_pPTZWnd->GetPTZTarget()->GetStream() == hStream)
        AttachPTZWnd(true);
    // The work state is what the device, group and camera pages ask before they delete or
    // change something in use, and what the next start resumes.
    if (m_pContainer == nullptr || !m_pContainer->IsMainWindowClosing()) {
        CPreviewWorkState& state = m_context.Module<CPreviewMgr>()->GetGroupCycling();
        // An entry left by an earlier start of the same camera is removed first, so the new one
        // carries this window's index.
        state.RemovePreviewStream(pStream->GetStreamInfo().LSH);
        state.AddPreviewStream(hStream, m_nWndIndex);
    }
}

// Undoes SetStartPreviewState after the picture has stopped, for whatever reason. The stream
// handle may be empty, for instance when the camera was deleted; the look is reset all the same,
// while the log entry needs the camera.
void CPreviewPlayWnd::SetStopPreivewState(const CHandle<CStream>& hStream, unsigned int streamLsh)
{
    EnableLiveEntries(false);
    SetEZoom(false);
    m_pBottomBar->m_pBtnEZoom->setEnabled(false);
    SetDrawPoints(QPoint(), QPoint());
    m_pPreview->SetDrawCallback(nullptr, nullptr);
    // -2 means that no user was stored, which is so when the stop did not come through
    // StopPreview; the user of this moment is logged then. The mark is reset so that the next stop
    // does not inherit the name.
    const int stopUserLsh = m_nStopUserLsh != -2 ? m_nStopUserLsh : GetCurrentUserLSH(m_context);
    m_nStopUserLsh = -2;
    if (!hStream.Empty())
        WriteCameraOperationLog(m_context, OPLOG_STOP_PREVIEW, hStream, stopUserLsh);
    if (m_pDownloadDlg) {
        m_pDownloadDlg->OnStop();
        m_pDownloadDlg->hide();
    }
    const bool playbackMode = IsPlaybackMode();
    if (playbackMode)
        m_pBottomBar->SetMode(CPreviewPlayBottom::LiveMode, false);
    ShowIdleLook();
    if (playbackMode)
        SwitchPlayMode(0);
    SetTalkLook(false);
    ResetPTZBtnStyle();
    // Sent before the panel is released below: the handler that wheelEvent connects to this signal
    // stops a running zoom, and for that the panel must still serve this preview.
    emit PreviewStopSig(streamLsh);
    update();
    // Also a hidden panel: it is neither to steer nor to stay registered to a stopped camera.
    if (m_pPTZWnd && m_pPTZWnd->ServesPreview(m_pPreview))
        AttachPTZWnd(false);
    if (m_bSelected == 1)
        emit SignalResetCalenderStatus();
    // The work state keeps the camera while another window still shows it, and also while the main
    // window closes, when the list is being saved for the next start.
    if (streamLsh != kNoStream
        && (m_pContainer == nullptr
            || (!m_pContainer->IsStreamPreviewing(hStream)
                && !m_pContainer->IsMainWindowClosing())))
        m_context.Module<CPreviewMgr>()->GetGroupCycling().RemovePreviewStream(
            static_cast<int>(streamLsh));
}

void CPreviewPlayWnd::OnPreviewWndEnableUpdate(int enable)
{
    // The decoder draws through a render widget inside the video frame; switching the
    // frame's updates off would switch that child off too and blank the picture. Only the
    // frame's own background painting follows the switch.
    const bool paints = enable != 0;
    SetBackgroundPainting(m_pVideoFrame, paints);
    m_bVideoFramePaints = paints;
}

// With painting off, Qt neither erases the frame nor fills it before a paint event, so the
// decoder's last picture stays in place. Both attributes are switched together, since either one
// alone tells Qt half of that.
void CPreviewPlayWnd::SetBackgroundPainting(QWidget* pFrame, bool paints)
{
    pFrame->setAttribute(Qt::WA_NoSystemBackground, !paints);
    pFrame->setAttribute(Qt::WA_OpaquePaintEvent, !paints);
}

// The text goes to the event list with the present time; the title is not shown there.
void CPreviewPlayWnd::OnShowMessage(const QString& title, const QString& text)
{
    Q_UNUSED(title);
    auto* pEvents = qobject_cast<CEventModel*>(m_context.Models()->GetModel(MODEL_EVENT));
    if (pEvents)
        pEvents->AddEventMessage(text, QDateTime::currentDateTime(), false);
}

void CPreviewPlayWnd::SetDisplayScale(int scale)
{
    m_nDisplayScale = scale;
    LayoutVideo(width() - 2 * m_nBorderX, height() - 2 * m_nBorderY);
}

QRect CPreviewPlayWnd::GetVideoRect() const
{
    return QRect(m_nVideoX, m_nVideoY, m_nVideoWidth, m_nVideoHeight);
}

// Fits the picture into the space inside the border and centres it. If a 4:3 fit into 800 x 400
// gives 533 x 400, the left edge is (800 - 533) / 2 = 133 plus the border. Both frames get the
// same rectangle, so switching between live and playback does not shift the picture.
void CPreviewPlayWnd::LayoutVideo(int availableWidth, int availableHeight)
{
    m_nVideoWidth = availableWidth;
    m_nVideoHeight = availableHeight;
    if (m_nDisplayScale == Scale4x3)
        FitAspectRatio(4, 3, availableWidth, availableHeight, m_nVideoWidth, m_nVideoHeight);
    else if (m_nDisplayScale == Scale16x9)
        FitAspectRatio(16, 9, availableWidth, availableHeight, m_nVideoWidth, m_nVideoHeight);
    m_nVideoX = (availableWidth - m_nVideoWidth) / 2 + m_nBorderX;
    m_nVideoY = (availableHeight - m_nVideoHeight) / 2 + m_nBorderY;
    for (QFrame* frame : {m_pVideoFrame, m_pPlaybackFrame})
        frame->setGeometry(m_nVideoX, m_nVideoY, m_nVideoWidth, m_nVideoHeight);
}

void CPreviewPlayWnd::resizeEvent(QResizeEvent* event)
{
    const int w = width();
    const int h = height();
    LayoutVideo(w - 2 * m_nBorderX, h - 2 * m_nBorderY);
    // The top bar keeps its width and sits at the right edge; the bottom bar takes the full width
    // inside the border. The track slider is fitted last because it depends on the bar's new
    // width.
    m_pTopBar->setGeometry(w - m_nBorderX - m_pTopBar->width(), m_nBorderY, m_pTopBar->width(),
                           BarHeight);
    m_pBottomBar->setGeometry(m_nBorderX, h - 2 * m_nBorderY - BarHeight, w - 2 * m_nBorderX,
                              BarHeight);
    m_pBottomBar->FitTrackSlider(m_pBottomBar->width());
    CBasePreviewPlayFrame::resizeEvent(event);
}

namespace {
// Pool windows are built hidden, often many at once (a page taking its share), and one
// window's polish under the style sheet is long: they are polished a few widgets a turn of
// the loop (children before their parent when a subtree is too big for one turn), so a
// burst of them never holds the loop. A window shown meanwhile is polished by its show.
constexpr int kPolishedPerTurn = 16;

// Counts the widget itself and its descendants at all depths, which is the work one ensurePolished
// call on it would do, since Qt polishes the children along with their parent.
int UnpolishedIn(const QWidget* pWidget)
{
    int count = pWidget->testAttribute(Qt::WA_WState_Polished) ? 0 : 1;
    const QList<QWidget*> children = pWidget->findChildren<QWidget*>();
    for (const QWidget* pChild : children)
        count += pChild->testAttribute(Qt::WA_WState_Polished) ? 0 : 1;
    return count;
}

// The one queue shared by all tiles, used on the GUI thread. QPointer turns null when a tile is
// deleted while it waits, and PolishSome skips such entries.
std::deque<QPointer<QWidget>>& PolishQueue()
{
    static std::deque<QPointer<QWidget>> waiting;
    return waiting;
}

// Takes a window of 31 widgets with three children of 10 each as follows. 31 exceeds 16, so the
// children go in front of it. The first turn polishes one child, and the next no longer fits into
// the remaining 6. The second turn polishes the second child, and the third turn the last one and
// then the window, which by now counts as 1.
void PolishSome()
{
    std::deque<QPointer<QWidget>>& waiting = PolishQueue();
    int budget = kPolishedPerTurn;
    while (budget > 0 && !waiting.empty()) {
        const QPointer<QWidget> next = waiting.front();
        waiting.pop_front();
        if (next.isNull())
            continue;
        const int unpolished = UnpolishedIn(next);
        if (unpolished <= budget) {
            next->ensurePolished();
            budget -= unpolished;
            continue;
        }
        waiting.push_front(next);
        const QList<QWidget*> direct = next->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // A subtree too big for the rest of this turn may fit into a full one, so it waits whole.
        // It is split up when even a full budget is too small.
        if (budget < kPolishedPerTurn)
            break; // the next turn begins with it
        // Pushed to the front in reverse order, so the first child comes out first and the parent
        // after the last.
        for (auto it = direct.crbegin(); it != direct.crend(); ++it)
            waiting.emplace_front(*it);
    }
    // A timer of 0 ms lets the events already waiting run before the next portion.
    if (!waiting.empty())
        QTimer::singleShot(0, qApp, &PolishSome);
}

void PolishInTurns(QWidget* pWnd)
{
    std::deque<QPointer<QWidget>>& waiting = PolishQueue();
    waiting.emplace_back(pWnd);
    // A size of 1 means that the queue was empty and no turn is scheduled. With more entries the
    // timer is already set, and a second one would double the work done per turn.
    if (waiting.size() == 1)
        QTimer::singleShot(0, qApp, &PolishSome);
}
} // namespace

bool CPreviewPlayWnd::event(QEvent* event)
{
    // Returning true keeps the base class from polishing the hidden window right now; it joins the
    // queue instead.
    if (event->type() == QEvent::PolishRequest && isHidden()) {
        // The window's polish takes its children along: theirs would come in this turn.
        const QList<QWidget*> children = findChildren<QWidget*>();
        for (QWidget* pChild : children)
            QCoreApplication::removePostedEvents(pChild, QEvent::PolishRequest);
        PolishInTurns(this);
        return true;
    }
    if (event->type() == QEvent::Enter) {
        if (IsPreviewing() && IsEnableToolBar(m_context)) {
            if (IsPlaybackMode() && IsPlaybackPlaying())
                m_pTopBar->show();
            m_pBottomBar->show();
        }
    } else if (event->type() == QEvent::Leave) {
        // When the pointer leaves into a window opened by the bar, the bars stay, or that window
        // would lose the bar it belongs to.
        if (!m_pBottomBar->IsCursorInExtendWnd()) {
            m_pBottomBar->hide();
            m_pTopBar->hide();
        }
    }
    return CBasePreviewPlayFrame::event(event);
}


void CPreviewPlayWnd::mousePressEvent(QMouseEvent* event)
{
    // Read before ActivateWnd, which selects the tile; afterwards the first click could not be
    // told from later ones.
    const bool wasSelected = IsSelected();
    ActivateWnd();
    const bool pictureMode = m_bEZoom || IsPlayWnd3DPosition(m_pPreview);
    if (event->button() == Qt::LeftButton) {
        // The first click on a window only selects it; later ones steer the camera.
        if (m_pPTZWnd && m_pPTZWnd->isVisible()) {
            if (!pictureMode && wasSelected) {
                StartMousePTZ(GetPTZDirection(event->pos()));
                m_bMousePTZ = true;
            }
        } else {
            // The start point from which mouseMoveEvent measures whether a window drag begins. It
            // is taken when the PTZ panel is hidden, as a visible panel uses the left button for
            // steering.
            m_ptPress = event->pos();
        }
    }
    CBasePreviewPlayFrame::mousePressEvent(event);
}

// Divides the picture into three by three zones and gives the PTZ command for the one under the
// pointer. The height is cut where the bottom bar covers it. For a 300 x 300 picture in a window
// as high and a bar of 30, he is 300 - (150 - 120) = 270: the rows change at y 90 and 180, the
// columns at x 100 and 200. The point (50, 50) gives 25, up and left.
int CPreviewPlayWnd::PTZZone(const QPoint& pos, int windowHeight, const QRect& video,
                             int barHeight)
{
    const int h = video.height();
    int he = h;
    if (windowHeight / 2 - barHeight < h / 2)
        he = h - (h / 2 - (windowHeight / 2 - barHeight));
    const int x1 = video.x() + video.width() / 3;
    const int x2 = x1 + video.width() / 3;
    const int y1 = video.y() + he / 3;
    const int y2 = y1 + he / 3;
    const int row = pos.y() < y1 ? 0 : (pos.y() > y2 ? 2 : 1);
    const int column = pos.x() < x1 ? 0 : (pos.x() > x2 ? 2 : 1);
    static const int kZones[3][3] = {{25, 21, 26}, {23, 29, 24}, {27, 22, 28}};
    return kZones[row][column];
}

int CPreviewPlayWnd::GetPTZDirection(const QPoint& pos) const
{
    return PTZZone(pos, height(), GetVideoRect(), IsEnableToolBar(m_context) ? m_pBottomBar->height() : 0);
}

// Commands 21 to 29 index the table after subtracting 21, so 23 takes the third image, left. The
// order of the images must follow the commands. Other values fall back to one fixed image.
QString CPreviewPlayWnd::PTZCursorImage(int zone)
{
    static const char* const kImages[] = {
        ":/images/cursor/PTZ_Up.png",      ":/images/cursor/Ptz_Down.png",
        ":/images/cursor/Ptz_Left.png",    ":/images/cursor/Ptz_Right.png",
        ":/images/cursor/Ptz_UpLeft.png",  ":/images/cursor/Ptz_UpRight.png",
        ":/images/cursor/Ptz_DownLeft.png", ":/images/cursor/Ptz_DownRight.png",
        ":/images/cursor/Ptz_Auto.png"};
    if (zone < 21 || zone > 29)
        return QStringLiteral(":/images/cursor/Ptz_UpLeft.png");
    return QLatin1String(kImages[zone - 21]);
}

// Picks the cursor by rank: the plain arrow over the bottom bar, then 3D positioning, then
// electronic zoom, then the arrow for the PTZ zone. The two picture modes count in live view. A
// zone of -1 means that there is no steering and leaves the plain arrow.
void CPreviewPlayWnd::UpdateCursor(int zone)
{
    QCursor cursor(Qt::ArrowCursor);
    if (!m_bOverBottomBar) {
        const bool live = !IsPlaybackMode();
        if (live && IsPlayWnd3DPosition(m_pPreview))
            cursor = QCursor(QPixmap(QStringLiteral(":/images/cursor/3DPosition.png")), 14, 14);
        else if (live && m_bEZoom)
            cursor = QCursor(QPixmap(QStringLiteral(":/images/cursor/EZoom.png")), 11, 11);
        else if (zone >= 0)
            cursor = QCursor(QPixmap(PTZCursorImage(zone)));
    }
    setCursor(cursor);
}

void CPreviewPlayWnd::StartMousePTZ(int zone)
{
    if (zone < 0)
        return;
    if (zone == 29) {
        // The panel toggles auto pan; no stop follows.
        PreviewWndPTZControl(29, 0, 0);
        return;
    }
    PreviewWndPTZControl(zone, 0, 0);
    // Kept so that the release can send the matching stop, and so that mouseMoveEvent notices when
    // the pointer enters another zone.
    m_nPTZCmd = zone;
}

// All steering by mouse, keys and wheel starts here. The panel is bound to this tile first, then
// the right is checked. The notice for a missing right comes with the start and not with the stop,
// so one refused movement gives one message. Without the right no command is sent.
void CPreviewPlayWnd::PreviewWndPTZControl(int command, int stop, int speed)
{
    if (m_pPTZWnd == nullptr)
        return;
    AttachPTZWnd(true);
    const bool allowed = CheckCameraRight(m_context, kPTZRight, GetCurrentStream(), this,
                                          stop == 0 ? RIGHT_NOTIFY : 0);
    m_pPTZWnd->SetPTZEnabled(allowed);
    if (allowed)
        m_pPTZWnd->PTZControl(command, stop, speed);
    qDebug() << "CPreviewPlayWnd::PreviewWndPTZControl " << command << " " << stop;
}

void CPreviewPlayWnd::mouseMoveEvent(QMouseEvent* event)
{
    const bool pictureMode = m_bEZoom || IsPlayWnd3DPosition(m_pPreview);
    if (m_pPTZWnd && m_pPTZWnd->isVisible() && m_pPTZWnd->IsPTZEnabled() && IsSelected()
        && IsPreviewing() && !IsPlaybackMode()) {
        const int zone = GetPTZDirection(event->pos());
        UpdateCursor(zone);
        // Dragging into another outer zone sends the new direction at once. Command 29 in the
        // middle is left out: crossing it with the button down keeps the present movement going
        // instead of toggling auto pan.
        if (!pictureMode && m_bMousePTZ && zone >= 21 && zone <= 28 && zone != m_nPTZCmd)
            StartMousePTZ(zone);
        CBasePreviewPlayFrame::mouseMoveEvent(event);
        return;
    }
    UpdateCursor(-1);
    // The pointer must travel Qt's drag distance first, so that a slightly shaky click does not
    // become a drag.
    if ((event->buttons() & Qt::LeftButton) && !pictureMode && IsPreviewing()
        && m_pMainView != nullptr
        && (event->pos() - m_ptPress).manhattanLength() >= QApplication::startDragDistance()) {
        StartWindowDrag(event);
        return;
    }
    CBasePreviewPlayFrame::mouseMoveEvent(event);
}

void CPreviewPlayWnd::StartWindowDrag(QMouseEvent*)
{
    auto* pData = new QMimeData;
    QByteArray packed;
    PackDragData(m_nWndIndex, 0, packed);
    pData->setData(QLatin1String(kWindowDragFormat), packed);
    // Qt deletes the QDrag after the drag, and the drag owns its mime data. The exec call returns
    // once the button has been released or the drag cancelled.
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pData);
    pDrag->setPixmap(QPixmap(QStringLiteral(":/images/public/TreeView/camera.png")));
    pDrag->exec(Qt::MoveAction);
}

// Gives the dragged rectangle in fractions of the frame. From (100, 50) to (300, 200) in a 400 x
// 200 frame it is (0.25, 0.25) to (0.75, 1.0). A drag without horizontal extent or a frame without
// size gives a null rectangle, which the caller answers with a fixed region.
QRectF CPreviewPlayWnd::ZoomRegion(const QPoint& start, const QPoint& end, const QSize& frame)
{
    if (start.x() == end.x() || frame.width() <= 0 || frame.height() <= 0)
        return QRectF();
    const double w = frame.width();
    const double h = frame.height();
    // Not normalised: the play stream shows the whole picture for a region dragged
    // toward the upper left.
    return QRectF(QPointF(start.x() / w, start.y() / h), QPointF(end.x() / w, end.y() / h));
}

DLK_POINT_FRAME CPreviewPlayWnd::PositionRect(const QPoint& start, const QPoint& end,
                                              const QSize& frame, int borderX, int borderY)
{
    DLK_POINT_FRAME record{};
    if (frame.width() <= 0 || frame.height() <= 0)
        return record;
    // Scales to a range of 0 to 255 across the frame, after taking off the border. With border 2
    // and width 510, x 102 becomes 100 * 255 / 510 = 50. Multiplying comes first, because the
    // integer quotient 100 / 510 would be 0.
    record.xTop = (start.x() - borderX) * 255 / frame.width();
    record.yTop = (start.y() - borderY) * 255 / frame.height();
    record.xBottom = (end.x() - borderX) * 255 / frame.width();
    record.yBottom = (end.y() - borderY) * 255 / frame.height();
    record.counter = 0;
    return record;
}

// Both points change under one lock, so the draw hook, which may run on a decoder thread, sees a
// start and an end that belong together. Equal points mean that there is nothing to draw.
void CPreviewPlayWnd::SetDrawPoints(const QPoint& start, const QPoint& end)
{
    std::lock_guard<std::mutex> guard(m_drawLock);
    m_ptDrawStart = start;
    m_ptDrawEnd = end;
}

void CPreviewPlayWnd::GetDrawPoints(QPoint& start, QPoint& end) const
{
    std::lock_guard<std::mutex> guard(m_drawLock);
    start = m_ptDrawStart;
    end = m_ptDrawEnd;
}

void CPreviewPlayWnd::DrawSelectRect(QPainter* pPainter) const
{
    QPoint start;
    QPoint end;
    GetDrawPoints(start, end);
    if (pPainter == nullptr || start == end)
        return;
    pPainter->setPen(QPen(QColor(172, 168, 168), 1));
    pPainter->drawLine(start, QPoint(start.x(), end.y()));
    pPainter->drawLine(start, QPoint(end.x(), start.y()));
    pPainter->setPen(QPen(QColor(169, 172, 172), 2));
    pPainter->drawLine(end, QPoint(end.x(), start.y()));
    pPainter->drawLine(end, QPoint(start.x(), end.y()));
}

void CPreviewPlayWnd::EZoom()
{
    ActivateWnd();
    SetEZoom(!m_bEZoom);
    if (m_bEZoom)
        ResetPTZBtnStyle();
}

// Nothing happens when the state is already right, so SetStopPreivewState can call it without
// asking. Switching on signals other parts through SignalOpenEZoom; switching off also resets the
// display region.
void CPreviewPlayWnd::SetEZoom(bool on)
{
    if (on == m_bEZoom)
        return;
    m_bEZoom = on;
    CPreviewPlayBottom::SetHighlighted(m_pBottomBar->m_pBtnEZoom, on);
    if (on) {
        emit SignalOpenEZoom();
        const QPixmap cursor(QStringLiteral(":/images/cursor/EZoom.png"));
        // If the image cannot be loaded, a cross cursor still shows that the mode is on.
        m_pVideoFrame->setCursor(cursor.isNull() ? QCursor(Qt::CrossCursor) : QCursor(cursor, 11, 11));
    } else {
        // 2, 2, 1, 1 is no region: the whole picture.
        if (m_pPreview)
            m_pPreview->SetDisplayRegion(2.0F, 2.0F, 1.0F, 1.0F);
        m_pVideoFrame->unsetCursor();
    }
}

// Sees the events of the bottom bar and the video frame before they do. Over the bar it keeps the
// flag that UpdateCursor reads. Events of the frame count during a preview, and those that
// VideoFrameEvent does not consume go on their normal way.
bool CPreviewPlayWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pBottomBar) {
        if (event->type() == QEvent::Enter) {
            m_bOverBottomBar = true;
            setCursor(Qt::ArrowCursor);
        } else if (event->type() == QEvent::Leave) {
            m_bOverBottomBar = false;
        }
    } else if (watched == m_pVideoFrame && IsPreviewing() && VideoFrameEvent(event)) {
        return true;
    }
    return CBasePreviewPlayFrame::eventFilter(watched, event);
}

bool CPreviewPlayWnd::VideoFrameEvent(QEvent* event)
{
    const bool position3D = IsPlayWnd3DPosition(m_pPreview);
    const QSize frame = m_pVideoFrame->size();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* pMouse = static_cast<QMouseEvent*>(event);
        if (pMouse->button() != Qt::LeftButton || (!position3D && !m_bEZoom))
            break;
        // Start and end are equal at the press, so the hook draws no rectangle until the pointer
        // moves.
        SetDrawPoints(pMouse->pos(), pMouse->pos());
        if (!m_pPreview->SetDrawCallback(&PreviewDrawCallback, this)) {
            if (CBusinessInterfaceMgr* pMgr = m_context.Business())
                pMgr->ShowObjectError(*static_cast<CBasePreview*>(m_pPreview),
                                      tr("start 3D position failed."),
                                      StreamName(GetCurrentStream()), this);
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* pMouse = static_cast<QMouseEvent*>(event);
        if (!(pMouse->buttons() & Qt::LeftButton))
            break;
        if (position3D || m_bEZoom) {
            QPoint start;
            QPoint end;
            GetDrawPoints(start, end);
            SetDrawPoints(start, pMouse->pos());
        }
        update();
        break;
    }
    case QEvent::MouseButtonRelease: {
        QPoint start;
        QPoint end;
        GetDrawPoints(start, end);
        // Electronic zoom is handled on this computer by choosing a part of the picture; 3D
        // positioning sends the rectangle to the camera through the panel. With both on, the zoom
        // wins.
        if (m_bEZoom) {
            const QRectF region = ZoomRegion(start, end, frame);
            if (region.isNull())
                m_pPreview->SetDisplayRegion(1.0F, 1.0F, 0.0F, 0.0F);
            else
                m_pPreview->SetDisplayRegion(static_cast<float>(region.left()),
                                             static_cast<float>(region.top()),
                                             static_cast<float>(region.right()),
                                             static_cast<float>(region.bottom()));
        } else if (position3D && m_pPTZWnd) {
            m_pPTZWnd->ClearPTZStates(true, true, false);
            m_pPTZWnd->SelZoomIn(PositionRect(start, end, frame, m_nBorderX, m_nBorderY));
        }
        if (m_bEZoom || position3D) {
            // Takes off the hook and clears the points, so that the rectangle does not stay on the
            // picture.
            m_pPreview->SetDrawCallback(nullptr, nullptr);
            SetDrawPoints(QPoint(), QPoint());
        }
        update();
        break;
    }
    // A zero-channel stream handles its double click itself and consumes the event. With other
    // cameras it goes on to mouseDoubleClickEvent.
    case QEvent::MouseButtonDblClick:
        if (IsZeroChannelStream(GetCurrentStream()))
            return ZeroChannelDoubleClick(static_cast<QMouseEvent*>(event));
        break;
    default:
        break;
    }
    return false;
}

// Handles a double click on a zero-channel picture, with a result that says whether the tile
// should also act as on a plain double click. Already zoomed: a maximized tile zooms out first,
// and the answer is true. Not zoomed: the left button zooms in at the clicked point, and the
// answer is true if that fails or the frame has no size. Other buttons give false.
bool CPreviewPlayWnd::ZeroChannelDoubleClick(QMouseEvent* event)
{
    const CHandle<CStream> hStream = GetCurrentStream();
    // The page's play area is the window's parent while a page holds it.
    const bool maximized =
        m_pMainView != nullptr && parentWidget() != nullptr && width() == parentWidget()->width();
    // The button, the frame size and the click position are copied into the job, because the event
    // is gone by the time it runs. The position is a fraction of the frame: x 200 in a width of
    // 400 gives 0.5.
    const bool leftButton = (event->buttons() & Qt::LeftButton) != 0;
    const QSize frame = m_pVideoFrame->size();
    const QPointF at = frame.isEmpty() ? QPointF()
                                       : QPointF(static_cast<double>(event->pos().x()) / frame.width(),
                                                 static_cast<double>(event->pos().y()) / frame.height());
    // The zoom state and its change are device calls: they run on the pool, and the
    // window follows once the device answered.
    RunDeviceCall(this,
                  [hStream, maximized, leftButton, frameEmpty = frame.isEmpty(), at] {
                      if (GetZeroChannelZoomState(hStream)) {
                          if (maximized)
                              SetZeroChannelZoom(hStream, 0.0F, 0.0F, false);
                          return true;
                      }
                      if (!leftButton)
                          return false;
                      return frameEmpty
                             || !SetZeroChannelZoom(hStream, static_cast<float>(at.x()),
                                                    static_cast<float>(at.y()), true);
                  })
        .OnResult([this](bool restore) {
            if (restore)
                emit DoubleClickedSignal();
        })
        .Start();
    return true;
}

void CPreviewPlayWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_bEZoom && !IsPlayWnd3DPosition(m_pPreview)) {
        // Sends the stop for the direction under way. Command 29 is a toggle and gets none, and -1
        // means that nothing was started.
        if (m_nPTZCmd >= 0 && m_nPTZCmd != 29)
            PreviewWndPTZControl(m_nPTZCmd, 1, 0);
        m_nPTZCmd = -1;
        m_bMousePTZ = false;
    }
    CBasePreviewPlayFrame::mouseReleaseEvent(event);
}

namespace {
// Gives the same command numbers as PTZZone uses for its four straight directions, and -1 for
// other keys.
int ArrowCommand(int key)
{
    switch (key) {
    case Qt::Key_Left: return 23;
    case Qt::Key_Up: return 21;
    case Qt::Key_Right: return 24;
    case Qt::Key_Down: return 22;
    default: return -1;
    }
}
} // namespace

void CPreviewPlayWnd::keyPressEvent(QKeyEvent* event)
{
    // A key held down repeats its events. Dropping the repeats leaves one start at the press and
    // one stop at the release.
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    const int command = ArrowCommand(event->key());
    if (command >= 0)
        PreviewWndPTZControl(command, 0, 0);
    CBasePreviewPlayFrame::keyPressEvent(event);
}

void CPreviewPlayWnd::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    const int command = ArrowCommand(event->key());
    if (command >= 0)
        PreviewWndPTZControl(command, 1, 0);
}

void CPreviewPlayWnd::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta != 0) {
        // A notch zooms for 100 ms: its stop comes from a timer, so the window keeps
        // painting; a notch that comes meanwhile starts after the stop of the one before.
        m_wheelZooms.push_back(delta > 0 ? 12 : 11);
        // The timer is made with the first notch, so the two connections below are made once per
        // window.
        if (m_pWheelZoomTimer == nullptr) {
            m_pWheelZoomTimer = new QTimer(this);
            m_pWheelZoomTimer->setSingleShot(true);
            m_pWheelZoomTimer->setInterval(100);
            connect(m_pWheelZoomTimer, &QTimer::timeout, this, &CPreviewPlayWnd::StopWheelZoom);
            // A stopped preview lets the panel go of its camera: the zoom under way gets its
            // stop while the panel still steers that camera, and the notches waiting go.
            connect(this, &CPreviewPlayWnd::PreviewStopSig, m_pWheelZoomTimer, [this] {
                if (m_wheelZooms.empty())
                    return;
                m_pWheelZoomTimer->stop();
                if (m_pPTZWnd && m_pPTZWnd->ServesPreview(m_pPreview))
                    m_pPTZWnd->PTZControl(m_wheelZooms.front(), 1, 0);
                m_wheelZooms.clear();
            });
        }
        // One entry means that no zoom was under way, so this one starts now. Three quick notches
        // run one after another: the first stops at 100 ms, when the second starts, and the third
        // ends at about 300 ms.
        if (m_wheelZooms.size() == 1) {
            PreviewWndPTZControl(m_wheelZooms.front(), 0, 0);
            m_pWheelZoomTimer->start();
        }
    }
    CBasePreviewPlayFrame::wheelEvent(event);
}

// The front entry is the zoom under way and stays in the queue until its stop has been sent;
// wheelEvent relies on that to see whether one is running.
void CPreviewPlayWnd::StopWheelZoom()
{
    if (m_wheelZooms.empty())
        return;
    PreviewWndPTZControl(m_wheelZooms.front(), 1, 0);
    m_wheelZooms.pop_front();
    if (!m_wheelZooms.empty()) {
        PreviewWndPTZControl(m_wheelZooms.front(), 0, 0);
        m_pWheelZoomTimer->start();
    }
}

void CPreviewPlayWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit DoubleClickedSignal();
    CBasePreviewPlayFrame::mouseDoubleClickEvent(event);
}

// Another tile may be dropped here from any view, but a camera tree has to belong to the same main
// view as this tile, because its rows are passed on as positions in that view's tree.
bool CPreviewPlayWnd::CanAcceptDrag(const QObject* pSource) const
{
    if (qobject_cast<const CPreviewPlayWnd*>(pSource) != nullptr)
        return true;
    const auto* pTree = qobject_cast<const CMainviewGroupView*>(pSource);
    return pTree != nullptr && m_pMainView != nullptr && pTree->GetMainViewMulit() == m_pMainView;
}

// Gives the same answer for entering and moving, so the cursor does not flicker between the two.
// Drags from other programs have no source object and are refused, as is a tile dragged onto
// itself.
void CPreviewPlayWnd::AnswerDrag(QDropEvent* event) const
{
    const QMimeData* pData = event->mimeData();
    if (event->source() != nullptr && event->source() != this && CanAcceptDrag(event->source())
        && (pData->hasFormat("Group/Stream") || pData->hasFormat(kWindowDragFormat))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CPreviewPlayWnd::dragEnterEvent(QDragEnterEvent* event)
{
    AnswerDrag(event);
}

void CPreviewPlayWnd::dragMoveEvent(QDragMoveEvent* event)
{
    AnswerDrag(event);
}

// Sorts a drop into three cases: a tile swaps places with this one, a camera is started here, a
// whole group is previewed. The source is checked again, as AnswerDrag did during the drag.
void CPreviewPlayWnd::dropEvent(QDropEvent* event)
{
    if (event->source() == nullptr || event->source() == this || !CanAcceptDrag(event->source())) {
        event->ignore();
        return;
    }
    if (event->mimeData()->hasFormat(kWindowDragFormat)) {
        int fromIndex = -1;
        int unused = -1;
        UnpackDragData(event->mimeData()->data(kWindowDragFormat), fromIndex, unused);
        event->setDropAction(Qt::MoveAction);
        event->accept();
        // The index keeps its -1 if unpacking sets nothing, and no swap is asked for then.
        if (fromIndex >= 0 && fromIndex != m_nWndIndex)
            emit SignalSwapWindows(fromIndex, m_nWndIndex);
        return;
    }
    if (!event->mimeData()->hasFormat("Group/Stream")) {
        event->ignore();
        return;
    }
    int groupRow = -1;
    int cameraRow = -1;
    UnpackDragData(event->mimeData()->data("Group/Stream"), groupRow, cameraRow);
    event->acceptProposedAction();
    if (groupRow < 0)
        return;
    // A camera row of 0 or more names one camera of the group; a negative one means that the group
    // itself was dragged.
    if (cameraRow >= 0) {
        emit SignalDropStream(groupRow, cameraRow);
        return;
    }
    auto* pModel = qobject_cast<CGroupModel*>(
        m_context.Models()->GetModel(MODEL_MAINVIEW_GROUP));
    if (pModel == nullptr)
        return;
    CHandle<CGroup> hGroup = pModel->GetGroup(groupRow);
    if (hGroup.Empty())
        return;
    // The group may have gone away during the drag.
    if (const std::shared_ptr<CGroup> pGroup = hGroup.Lock())
        emit SignalDragGroupPreview(static_cast<unsigned int>(pGroup->GetGroupInfo()->LSH));
}


