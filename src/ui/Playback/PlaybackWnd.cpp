/*
 * Drives one window of the remote playback page: it shows a camera's recorded video with a title,
 * a clock, a tool bar and a context menu. User commands look up the controller by m_nIndex and
 * hand the player call to m_pContext->Run, whose second function reports failures. The buttons
 * mostly change later, when the controller notifies through Update and the queued signal brings
 * the event to OnPlaybackRemoteEvent. A timer that runs between play start and stop refreshes the
 * clock and watches the disk during a clip. The search rectangle and the zoom flags are shared
 * with the controller's drawing callback, so m_overlayLock guards them.
 */
#include "ui/Playback/PlaybackWnd.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/BusinessRelated/Starters.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "module/Public/DeviceWriteGate.h"
#include "module/Public/Singleton.h"
#include "ui/PlayFrame/PlayWndBottom.h"
#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/Playback/MultiTimeSlider.h"
#include "ui/Playback/PlaybackContext.h"
#include "ui/Playback/LineEditDialog.h"
#include "ui/Playback/PlaybackDownLoad.h"
#include "ui/Playback/PlaybackEditTag.h"
#include "ui/Playback/PlaybackSearchThread.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/ToolButton.h"
#include "ui/Public/VolumeButton.h"

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "module/Playback/PlaybackRemote/SynPlaybackRemote.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QPointer>
#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>

using namespace Vantic;

namespace {

constexpr int kTitleHeight = 18;
constexpr int kTimeWidth = 110;
constexpr int kRemotePlaybackRight = 7;
const char kNoTime[] = "0000-00-00 00:00:00";
// Drags must carry this format to be taken by dropEvent. The data behind it is not read here: a
// drop just emits SignalSearchSelected with the window's index.
const char kStreamMimeType[] = "Playback/Stream";
// Marks "no corner chosen". Real corners are fractions of the picture, clamped to the range 0 to
// 1, so -1 cannot come from a drag.
const QPointF kNoPoint(-1, -1);
const QColor kAreaColour(255, 0, 0);
const QColor kZoomColour(172, 168, 168);

// The bar's buttons and the draw-area button take their looks from the style sheet, which
// selects on these properties; a button held on (zoom, drawing) shows the hover face.
void SetButtonOn(QWidget* pButton, bool on)
{
    // Qt does not apply property selectors again when a property changes. Without the unpolish and
    // polish pair the button would keep its old face until something else restyled it.
    pButton->setProperty("on", on);
    pButton->style()->unpolish(pButton);
    pButton->style()->polish(pButton);
}

// The states that OnPlaybackRemoteEvent switches on. They are compared with the plain int from
// event.GetState(), so the compiler cannot notice a mismatch: renumbering an entry here sends
// events to the wrong branch.
enum PlayerState {
    StatePlayStart = 1, StateNextFile = 2, StateControlsOff = 3, StateControlsOn = 4,
    StateStop = 5, StateAllEnded = 6, StateException = 7, StatePaused = 8, StateResumed = 9,
    StateFaster = 10, StateSlower = 11, StateSingleFrame = 12, StateNormal = 13,
    StateClipStart = 14, StateClipStop = 15, StateClipSaved = 16, StateClipFailed = 17,
    StateSoundOpened = 18, StateSoundClosed = 19,
};

} // namespace

// Builds the labels, then the bar buttons and the menu actions from two tables. The buttons and
// actions are kept in m_buttons and m_actions by index, so SetControl can later switch the pair
// for one command together. Both tables mark their texts with QT_TR_NOOP, and tr() translates them
// in the loops.
CPlaybackWnd::CPlaybackWnd(CPlaybackContext* pContext, QWidget* parent)
    : CPlayerFrame(pContext->Ui(), parent)
    , m_pContext(pContext)
{
    SetToolBarEnabled(false);
    setAcceptDrops(true);

    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setObjectName(QStringLiteral("m_pTitlelabel"));
    // The title names the camera as its device or the operator calls it.
    m_pTitleLabel->setTextFormat(Qt::PlainText);
    m_pTimeLabel = new QLabel(QString::fromLatin1(kNoTime), this);
    m_pTimeLabel->setObjectName(QStringLiteral("m_pTimeLabel"));
    m_pSpeedLabel = new QLabel(this);
    m_pSpeedLabel->setAlignment(Qt::AlignCenter);
    m_pSpeedLabel->hide();
    m_pSpeedLabel->setObjectName(QStringLiteral("m_pSpeedLabel"));

    SetToolBarVisible(false);
    m_pVideoArea->setObjectName(QStringLiteral("m_pframePlay"));
    // With this policy Qt sends a signal for the context menu instead of an event, and the signal
    // is connected to OnRightMouseResponse further down.
    m_pVideoArea->setContextMenuPolicy(Qt::CustomContextMenu);

    struct ButtonRow {
        ButtonIndex index;
        const char* icon;
        const char* tip;
        void (CPlaybackWnd::*slot)();
        bool enabled;
    };
    // The order of the rows is the order of the buttons in each half of the bar. The last column
    // is the state before anything plays: Play and Pause start enabled, the rest wait for a stream
    // or for playback.
    const ButtonRow rows[] = {
        {ButtonPlay, ":/images/MainView/PlayBack/play.png", QT_TR_NOOP("Play"),
         &CPlaybackWnd::OnPlay, true},
        {ButtonPause, ":/images/MainView/PlayBack/pause.png", QT_TR_NOOP("Pause"),
         &CPlaybackWnd::OnPause, true},
        {ButtonStop, ":/images/MainView/PlayBack/stop.png", QT_TR_NOOP("Stop"),
         &CPlaybackWnd::OnStop, false},
        {ButtonSlow, ":/images/MainView/PlayBack/playslowly.png", QT_TR_NOOP("Slow"),
         &CPlaybackWnd::OnSlowPlay, false},
        {ButtonFast, ":/images/MainView/PlayBack/playfastly.png", QT_TR_NOOP("Fast"),
         &CPlaybackWnd::OnFastPlay, false},
        {ButtonSingleFrame, ":/images/MainView/PlayBack/forwardplay.png",
         QT_TR_NOOP("Single Frame"), &CPlaybackWnd::OnSingleFrame, false},
        {ButtonDigitalZoom, ":/images/MainView/Preview/eZoom.png", QT_TR_NOOP("Digital Zoom"),
         &CPlaybackWnd::OnDigitalZoom, false},
        {ButtonTag, ":/images/Playback/ShowTagToolBar.png", QT_TR_NOOP("Tag Control"),
         &CPlaybackWnd::OnOpenTag, false},
        {ButtonSmartSearch, ":/images/Playback/SwitchDynamicAnalysis.png",
         QT_TR_NOOP("Smart Search"), &CPlaybackWnd::OnOpenDynamic, false},
        {ButtonCapture, ":/images/MainView/Preview/snapshot.png", QT_TR_NOOP("Capture"),
         &CPlaybackWnd::OnSnapshot, false},
        {ButtonRecord, ":/images/MainView/Preview/record.png", QT_TR_NOOP("Start Recording"),
         &CPlaybackWnd::OnRecord, false},
        {ButtonDownload, ":/images/MainView/Preview/DownLoad.png", QT_TR_NOOP("Download"),
         &CPlaybackWnd::OnDownLoad, false},
        {ButtonSound, ":/images/public/Volume/CloseSound.png", QT_TR_NOOP("Open Sound"),
         &CPlaybackWnd::OnOpenVoice, false},
    };
    QList<QToolButton*> left;
    QList<QToolButton*> right;
    for (const ButtonRow& row : rows) {
        auto* pButton = new QToolButton(this);
        pButton->setIcon(QIcon(QString::fromLatin1(row.icon)));
        pButton->setToolTip(tr(row.tip));
        pButton->setEnabled(row.enabled);
        // The enum order decides the side: indexes up to ButtonDigitalZoom go left and are 36
        // pixels wide, later ones go right at 22. An index added in the middle of the enum
        // therefore also picks a side and a style sheet class.
        const bool isLeft = row.index <= ButtonDigitalZoom;
        pButton->setFixedSize(isLeft ? QSize(36, 22) : QSize(22, 22));
        pButton->setProperty("playbackBar", isLeft ? "left" : "right");
        // Direct connections run in the order they were made, so the window is selected before
        // OnPlay starts. OnPlay does not select the window itself.
        if (row.index == ButtonPlay)
            connect(pButton, &QToolButton::clicked, this, &CPlaybackWnd::OnSelectedThis);
        connect(pButton, &QToolButton::clicked, this, row.slot);
        m_buttons[row.index] = pButton;
        (isLeft ? left : right) << pButton;
    }
    if (m_pToolBar != nullptr) {
        m_pToolBar->SetButtons(left, right);
        m_pToolBar->RelayoutButtons();
    }
    // Play and Pause take turns in the same place on the bar. ShowPlayButton keeps exactly one of
    // them visible from here on.
    m_buttons[ButtonPause]->hide();

    connect(m_pVideoArea, &QWidget::customContextMenuRequested, this,
            &CPlaybackWnd::OnRightMouseResponse);

    struct ActionRow {
        ActionIndex index;
        const char* text;
        const char* icon;
        void (CPlaybackWnd::*slot)();
    };
    const ActionRow actions[] = {
        {ActionPlay, QT_TR_NOOP("Play"), ":/images/MainView/PlayBack/play.png",
         &CPlaybackWnd::OnPlay},
        {ActionPause, QT_TR_NOOP("Pause"), ":/images/MainView/PlayBack/pause.png",
         &CPlaybackWnd::OnPause},
        {ActionStop, QT_TR_NOOP("Stop"), ":/images/MainView/PlayBack/stop.png",
         &CPlaybackWnd::OnStop},
        {ActionSlow, QT_TR_NOOP("Slow"), ":/images/MainView/PlayBack/playslowly.png",
         &CPlaybackWnd::OnSlowPlay},
        {ActionFast, QT_TR_NOOP("Fast"), ":/images/MainView/PlayBack/playfastly.png",
         &CPlaybackWnd::OnFastPlay},
        {ActionSingleFrame, QT_TR_NOOP("Single Frame"),
         ":/images/MainView/PlayBack/forwardplay.png", &CPlaybackWnd::OnSingleFrame},
        {ActionDigitalZoom, QT_TR_NOOP("Digital Zoom"), ":/images/MainView/Preview/eZoom.png",
         &CPlaybackWnd::OnDigitalZoom},
        {ActionTag, QT_TR_NOOP("Tag Control"), ":/images/Playback/ShowTagToolBar.png",
         &CPlaybackWnd::OnOpenTag},
        {ActionSmartSearch, QT_TR_NOOP("Smart Search"),
         ":/images/Playback/SwitchDynamicAnalysis.png", &CPlaybackWnd::OnOpenDynamic},
        {ActionDownload, QT_TR_NOOP("DownLoad"), ":/images/MainView/Preview/DownLoad.png",
         &CPlaybackWnd::OnDownLoad},
        {ActionSnapshot, QT_TR_NOOP("Snapshot"), ":/images/MainView/Preview/snapshot.png",
         &CPlaybackWnd::OnSnapshot},
        {ActionRecord, QT_TR_NOOP("Start Recording"), ":/images/MainView/Preview/record.png",
         &CPlaybackWnd::OnRecord},
        {ActionSound, QT_TR_NOOP("Open Sound"), ":/images/public/Volume/CloseSound.png",
         &CPlaybackWnd::OnOpenVoice},
        {ActionFullScreen, QT_TR_NOOP("Full Screen"), ":/images/MenuBar/FullScreen.png",
         nullptr},
    };
    for (const ActionRow& row : actions) {
        auto* pAction = new QAction(QIcon(QString::fromLatin1(row.icon)), tr(row.text), this);
        // Full Screen works without a camera. The other actions are enabled by SetStream and by
        // the player events.
        pAction->setEnabled(row.index == ActionFullScreen);
        if (row.slot != nullptr) {
            // Apart from Play, the commands left out here call OnSelectedThis in their own slots.
            // Tag and smart search must do so after their toggle test, which asks whether this
            // window was already selected.
            if (row.index != ActionPlay && row.index != ActionSnapshot
                && row.index != ActionRecord && row.index != ActionSound
                && row.index != ActionDownload && row.index != ActionTag
                && row.index != ActionDigitalZoom && row.index != ActionSmartSearch)
                connect(pAction, &QAction::triggered, this, &CPlaybackWnd::OnSelectedThis);
            connect(pAction, &QAction::triggered, this, row.slot);
        }
        m_actions[row.index] = pAction;
    }
    if (m_pContext != nullptr && m_pContext->m_pFullScreenButton != nullptr)
        connect(m_actions[ActionFullScreen], &QAction::triggered,
                m_pContext->m_pFullScreenButton, &QToolButton::click);

    m_pTimeTimer = new QTimer(this);
    connect(m_pTimeTimer, &QTimer::timeout, this, &CPlaybackWnd::OnUpdateOSDTime);
    m_pVideoArea->installEventFilter(this);
    // Update may run on a controller's thread. The queued connection moves the event to this
    // widget's thread, where the handler can touch buttons and labels.
    connect(this, &CPlaybackWnd::SignalPlaybackRemoteEvent, this,
            &CPlaybackWnd::OnPlaybackRemoteEvent, Qt::QueuedConnection);
}

CPlaybackWnd::~CPlaybackWnd()
{
    // Controllers notify and draw from their threads: stop that before the members go.
    if (CPlaybackRemote* pRemote = Remote()) {
        pRemote->SetDrawCallback(nullptr, nullptr);
        Detach(pRemote);
    }
}

// Looks the controller up afresh by window index instead of keeping a pointer. The answer is null
// without a context, so callers test it first; a result that is not null also proves that
// m_pContext is set.
CPlaybackRemote* CPlaybackWnd::Remote() const
{
    return m_pContext != nullptr ? m_pContext->GetRemote(m_nIndex) : nullptr;
}

bool CPlaybackWnd::IsSynchronous() const
{
    return m_pContext != nullptr && m_pContext->IsSynchronous();
}

// Turns a speed step into its label, where each step doubles or halves the speed. Step -3 reads
// texts[0], "1/8x"; step 0 reads texts[3], "1x"; step 3 reads texts[6], "8x". Steps outside -3 to
// 3 give an empty string instead of reading past the table.
QString CPlaybackWnd::SpeedText(int step)
{
    static const char* const texts[] = {"1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x"};
    if (step < -3 || step > 3)
        return QString();
    return QString::fromLatin1(texts[step + 3]);
}

// Makes the title prefix from a zero-based index: the number shown is one higher and padded to two
// digits. Index 0 gives " Window01:" and index 11 gives " Window12:" when the word is not
// translated.
QString CPlaybackWnd::WindowLabel(int index)
{
    return QStringLiteral(" ") + tr("Window") + QStringLiteral("%1:").arg(index + 1, 2, 10,
                                                                          QLatin1Char('0'));
}

void CPlaybackWnd::SetWindowName(const QString& name)
{
    setObjectName(name);
    SetSelected(0);
}

// Sets the index under which the context finds this window's controller, results and tool bar
// mode. The base frame and the title are brought along, so the three cannot show different
// numbers.
void CPlaybackWnd::SetWindowIndex(int index)
{
    m_nIndex = index;
    SetWndIndex(index);
    m_strWindowLabel = WindowLabel(index);
    UpdateTitle();
}

void CPlaybackWnd::SetDisplayRatio(int ratio)
{
    m_nDisplayRatio = ratio;
    // The video area gets the same box as in resizeEvent: the frame less a one-pixel border on
    // each side and the title line.
    FitVideoArea(width() - 2, height() - 2 - kTitleHeight);
}

QString CPlaybackWnd::GetTitle() const
{
    return m_pTitleLabel->text();
}

// Joins window label, group and camera, with the status note in brackets when there is one, as in
// "(Synchronizing)". Code that changes one of these parts has to call this, because the label
// keeps the last joined text.
void CPlaybackWnd::UpdateTitle()
{
    QString title = m_strWindowLabel + m_strGroupName + QLatin1Char(' ') + m_strCameraName;
    if (!m_strStatusNote.isEmpty())
        title += QStringLiteral("(%1)").arg(m_strStatusNote);
    m_pTitleLabel->setText(title);
}

// Gives the controller another camera, or none for an empty handle, and brings the window in line.
// The window's row on the time line is cleared in both cases, since its segments belong to the
// previous camera.
void CPlaybackWnd::SetStream(const CHandle<CStream>& hStream)
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    pRemote->SetStream(hStream);
    if (m_pContext->m_pTimeSlider != nullptr)
        m_pContext->m_pTimeSlider->ClearRow(m_nIndex);
    if (hStream.Empty()) {
        SetControl(ButtonDownload, ActionDownload, false);
        SetToolBarEnabled(false);
        m_actions[ActionPlay]->setEnabled(false);
        m_strStatusNote.clear();
        m_strGroupName.clear();
        m_strCameraName.clear();
        // These keys go into the events that Update builds. With -1 an event sent after this point
        // no longer names the camera that was removed.
        m_nStreamKey = -1;
        m_nGroupKey = -1;
        SetControl(ButtonTag, ActionTag, false);
        if (m_pContext->m_pTagToolBar != nullptr)
            m_pContext->m_pTagToolBar->hide();
        m_pVideoArea->update();
    } else {
        SetToolBarEnabled(true);
        SetControl(ButtonDownload, ActionDownload, true);
        m_actions[ActionPlay]->setEnabled(true);
        if (const std::shared_ptr<CStream> pStream = hStream.Lock()) {
            const tagStreamData stream = pStream->GetStreamInfo();
            const std::shared_ptr<CGroup> pGroup = GetStreamGroup(m_pContext->Ui(), hStream).Lock();
            m_strGroupName = pGroup == nullptr ? QString() : ToQString(pGroup->GetGroupInfo()->Name);
            m_strCameraName = ToQString(stream.Name);
            m_nStreamKey = stream.LSH;
            m_nGroupKey = stream.GroupLSH;
        }
        // Whether tags and sound apply depends on the camera, so this runs after the controller
        // has the new stream.
        UpdateToolState();
    }
    UpdateTitle();
}

// Returns the window to its empty state. The stream is removed last, so a running download is
// stopped and its dialog cleared while the controller still has its camera.
void CPlaybackWnd::ResetWindow()
{
    if (m_pContext != nullptr)
        m_pContext->SetToolBarMode(m_nIndex, 0);
    OnLeaveFrame();
    if (m_pDownload != nullptr) {
        m_pDownload->OnStopDonload();
        m_pDownload->hide();
        m_pDownload->Reset();
    }
    if (m_pTagList != nullptr) {
        m_pTagList->hide();
        m_pTagList->deleteLater();
    }
    SetStream(CHandle<CStream>());
}

// Makes this the page's selected window. It returns early when it already is, so repeated clicks
// do not emit SignalSelected again. The context is changed before the signal, so receivers that
// ask it see the new selection.
void CPlaybackWnd::OnSelectedThis()
{
    if (m_pContext == nullptr || m_pContext->GetSelectedIndex() == m_nIndex)
        return;
    m_pContext->SelectWindow(m_nIndex);
    emit SignalSelected(m_nIndex);
    UpdateToolState();
}

// Refreshes what the page shows about this window: sound, connection mode and whether a tag can be
// added. The tag button is set for each window, but SignalEnableAddTag is sent just for the
// selected one, because another window would otherwise overwrite its state.
void CPlaybackWnd::UpdateToolState()
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr) {
        if (m_pContext != nullptr && m_pContext->m_pConnectLabel != nullptr)
            m_pContext->m_pConnectLabel->hide();
        return;
    }
    m_pContext->SetSoundState(m_nIndex, pRemote->IsSoundOn());
    m_pContext->SetConnectMode(
        m_nIndex, pRemote->GetRelayState() == CPlaybackRemote::RELAY_STATE_DIRECT ? 1 : 2);
    const bool tags = m_pContext->SupportsTag(m_nIndex);
    SetControl(ButtonTag, ActionTag, tags);
    if (m_pContext->GetSelectedIndex() != m_nIndex || !tags)
        return;
    // Adding a tag needs a file that is playing now. The three DVR kinds allow it; a continuous
    // NAS recording allows it just while the controller is not reading from the NAS. Other kinds,
    // and a stopped player, leave it false.
    bool enable = false;
    const std::shared_ptr<CPlaybackFile> pFile =
        pRemote->IsPlaying() ? pRemote->GetCurrentFile() : nullptr;
    if (pFile != nullptr) {
        const int kind = pFile->GetFileKind();
        if (kind == PLAYBACK_FILE_DVR_CONTINUOUS || kind == PLAYBACK_FILE_DVR_EVENT
            || kind == PLAYBACK_FILE_DVR_LABEL)
            enable = true;
        else if (kind == PLAYBACK_FILE_NAS_CONTINUOUS)
            enable = !pRemote->IsReadingNAS();
    }
    emit SignalEnableAddTag(enable);
}

// Starts playback or, when the player is already running (paused or at another speed, for
// example), returns it to normal play. The privilege is checked first, so neither path runs
// without it. The Play and Pause buttons are left alone here; they change when the player's event
// arrives.
void CPlaybackWnd::OnPlay()
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    tagStreamData stream;
    if (const std::shared_ptr<CStream> pStream = pRemote->GetStream().Lock())
        stream = pStream->GetStreamInfo();
    else
        return;
    if (!m_pContext->Ui().Module<CUserMgr>()->HasPermission(kRemotePlaybackRight, stream.LSH)) {
        m_pContext->Ui().Business()->ShowInformation(
            ToQString(stream.Name) + QLatin1Char(' ') + tr("No remote playback privilege."), this);
        return;
    }
    // The player answers on the page's player control; the window follows then.
    CPlaybackContext* pContext = m_pContext;
    if (pRemote->IsPlaying()) {
        // The mode is read now and captured by value. The work then uses the mode that held at the
        // click, even if the user switches it before the call runs.
        const bool synchronous = IsSynchronous();
        m_pContext->Run(
            [pContext, pRemote, synchronous] {
                return synchronous ? pContext->SyncPlayNormal() : pRemote->PlayNormal();
            },
            [this](bool ok) {
                if (!ok)
                    m_pContext->ShowPlaybackError(m_nIndex);
            });
        return;
    }
    // The window id is taken here, on the widget's thread, because the work passed to Run should
    // not touch widgets.
    const WId window = GetVideoWinId();
    m_pContext->Run([pRemote, window] { return pRemote->PlayByTime(window, 0); },
                    [this](bool ok) {
                        if (!ok) {
                            m_pContext->ShowPlaybackError(m_nIndex);
                            return;
                        }
                        // With synchronous play on, windows 0 to 3 run at a common speed. One that
                        // joins late has to take over the speed of the others.
                        if (IsSynchronous() && m_nIndex < 4)
                            TakeSynchronousSpeed();
                    });
}

// Copies the speed of another window among indexes 0 to 3 that has a camera. If several qualify,
// the last one listed decides; if none does, the speed stays 0, which SpeedText shows as "1x".
void CPlaybackWnd::TakeSynchronousSpeed()
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    int speed = 0;
    for (int index : m_pContext->GetRemoteIndexes()) {
        CPlaybackRemote* pOther = m_pContext->GetRemote(index);
        if (index >= 4 || index == m_nIndex || pOther->GetStream().Empty())
            continue;
        speed = pOther->GetSpeed();
    }
    m_pContext->Run([pRemote, speed] { pRemote->SetSpeed(speed); });
}

// Pauses the whole group in synchronous mode, otherwise this controller alone. The button changes
// when the StatePaused event arrives.
void CPlaybackWnd::OnPause()
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    // Set before the call is queued, so it is in place when StatePaused arrives. That branch uses
    // it to tell the user's own pause from one made to synchronize, and then clears it.
    m_bUserPause = true;
    SynPlaybackRemote* pGroup = IsSynchronous() ? m_pContext->m_pSynPlayback : nullptr;
    m_pContext->Run(
        [pGroup, pRemote] { return pGroup != nullptr ? pGroup->Pause(true) : pRemote->Pause(true); },
        [this](bool ok) {
            if (!ok)
                m_pContext->ShowPlaybackError(m_nIndex);
        });
}

void CPlaybackWnd::OnStop()
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    CPlaybackContext* pContext = m_pContext;
    const bool synchronous = IsSynchronous();
    // Both calls sit in one function to keep their order: this player has stopped before the group
    // is set back to normal play.
    m_pContext->Run([pContext, pRemote, synchronous] {
        pRemote->StopPlayback();
        if (synchronous)
            pContext->SyncPlayNormal();
    });
}

void CPlaybackWnd::OnFastPlay()
{
    ChangeSpeed(true);
}

void CPlaybackWnd::OnSlowPlay()
{
    ChangeSpeed(false);
}

// Shared by Fast and Slow. A call that changes nothing, for instance at the end of the range, is
// no error here: the label is simply left as it is.
void CPlaybackWnd::ChangeSpeed(bool faster)
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    SynPlaybackRemote* pGroup = IsSynchronous() ? m_pContext->m_pSynPlayback : nullptr;
    m_pContext->Run(
        [pGroup, pRemote, faster] {
            if (pGroup != nullptr)
                return faster ? pGroup->Fast() : pGroup->Slow();
            return faster ? pRemote->Fast() : pRemote->Slow();
        },
        [this](bool changed) {
            if (changed)
                UpdateSpeedLabel();
        });
}

void CPlaybackWnd::OnSingleFrame()
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    SynPlaybackRemote* pGroup = IsSynchronous() ? m_pContext->m_pSynPlayback : nullptr;
    m_pContext->Run(
        [pGroup, pRemote] {
            if (pGroup != nullptr) {
                // The group call gives no result to pass on, so this path reports success and
                // shows no error. A single controller does report whether the step worked.
                pGroup->OneByOne();
                return true;
            }
            return pRemote->OneByOne();
        },
        [this](bool ok) {
            if (!ok)
                m_pContext->ShowPlaybackError(m_nIndex);
        });
}

// Shows the speed while the pointer is in the frame and something is playing. Called at other
// times it does nothing, so event branches may call it freely; hiding is left to OnLeaveFrame and
// OnPlayStopped. The label lies over the video area, hence the raise.
void CPlaybackWnd::UpdateSpeedLabel()
{
    CPlaybackRemote* pRemote = Remote();
    if (!m_bPointerInFrame || pRemote == nullptr || !pRemote->IsPlaying())
        return;
    m_pSpeedLabel->setText(SpeedText(pRemote->GetSpeed()));
    m_pSpeedLabel->show();
    m_pSpeedLabel->raise();
}

void CPlaybackWnd::OnEnterFrame()
{
    m_bPointerInFrame = true;
    UpdateSpeedLabel();
}

void CPlaybackWnd::OnLeaveFrame()
{
    m_bPointerInFrame = false;
    m_pSpeedLabel->hide();
    unsetCursor();
}

// Runs on each tick of m_pTimeTimer, which OnPlayStarted starts and OnPlayStopped stops. It
// updates the clock and, for the selected window, the shared time line and the smart search
// buttons.
void CPlaybackWnd::OnUpdateOSDTime()
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    if (pRemote->IsClipping()) {
        // A clip grows while it records, so the space is checked on each tick and not just at the
        // start. The code is kept in a member because the user is told later, once the
        // StateClipSaved event has reported the file.
        m_nDiskSpaceCode = CheckVideoDiskSpace(m_pContext->Ui());
        if (m_nDiskSpaceCode != 0)
            m_pContext->Run([pRemote] { pRemote->StopClip(); });
    }
    const int64_t time = pRemote->GetPlayingTime();
    if (m_pContext->GetSelectedIndex() == m_nIndex) {
        // The two buttons serve the whole page, so the selected window alone may set them. This
        // also enables them again after JumpToHit has switched them off.
        if (m_pContext->m_pPreviousButton != nullptr)
            m_pContext->m_pPreviousButton->setEnabled(pRemote->HasPrevSmartFile(time));
        if (m_pContext->m_pNextButton != nullptr)
            m_pContext->m_pNextButton->setEnabled(pRemote->HasNextSmartFile(time));
    }
    // A negative time means the player has no position to give. The label and the time line then
    // keep the last one.
    if (time >= 0) {
        m_pTimeLabel->setText(
            QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        if (m_pContext->m_pTimeSlider != nullptr && m_pContext->GetSelectedIndex() == m_nIndex)
            m_pContext->m_pTimeSlider->SetCurrentTime(QDateTime::fromSecsSinceEpoch(time));
    }
}

// The controller's notification. It packs the state into an event object and emits it, leaving the
// widgets alone, since this may be a controller's thread. The camera's keys travel inside the
// event, so a late stop still names the camera it was about.
void CPlaybackWnd::Update()
{
    if (m_pContext == nullptr)
        return;
    const qVantic::CPlaybackRemoteEvent event =
        m_pContext->MakeRemoteEvent(m_nIndex, m_nGroupKey, m_nStreamKey);
    emit SignalPlaybackRemoteEvent(event);
    emit SignalPlaybackDownLoadEvent(event);
}

// Switches the tool button and the menu action of one command together, so bar and menu agree.
// ButtonCount or ActionCount stands for "no such control" and skips that half.
void CPlaybackWnd::SetControl(ButtonIndex button, ActionIndex action, bool enabled)
{
    if (button != ButtonCount)
        m_buttons[button]->setEnabled(enabled);
    if (action != ActionCount)
        m_actions[action]->setEnabled(enabled);
}

void CPlaybackWnd::EnablePlayControls(bool on)
{
    SetControl(ButtonPlay, ActionPlay, on);
    SetControl(ButtonPause, ActionPause, on);
    SetControl(ButtonSingleFrame, ActionSingleFrame, on);
    SetControl(ButtonFast, ActionFast, on);
    SetControl(ButtonSlow, ActionSlow, on);
}

// Swaps the two buttons and sets the Pause action to match. It does not touch the enabled state of
// either button or of the Play action, so callers set those themselves.
void CPlaybackWnd::ShowPlayButton(bool play)
{
    m_buttons[ButtonPlay]->setVisible(play);
    m_buttons[ButtonPause]->setVisible(!play);
    m_actions[ActionPause]->setEnabled(!play);
}

void CPlaybackWnd::ClearStatusNote()
{
    m_strStatusNote.clear();
    UpdateTitle();
    UpdateSpeedLabel();
}

// Puts the controls into the playing state. It runs at the first start and again for each
// following file, so everything in it must bear repeating.
void CPlaybackWnd::OnPlayStarted()
{
    ClearStatusNote();
    // A tick of 300 ms moves the clock about three times a second, so a change of second shows
    // without much delay. Starting a timer that is already running just restarts its interval.
    m_pTimeTimer->start(300);
    for (auto [button, action] : {std::pair{ButtonSingleFrame, ActionSingleFrame},
                                  {ButtonFast, ActionFast}, {ButtonSlow, ActionSlow},
                                  {ButtonStop, ActionStop}, {ButtonCapture, ActionSnapshot},
                                  {ButtonRecord, ActionRecord}, {ButtonSound, ActionSound}})
        SetControl(button, action, true);
    m_pContext->EnableSoundButton(m_nIndex, true);
    ShowPlayButton(false);
    m_actions[ActionPlay]->setEnabled(false);
    // ShowPlayButton makes the Pause button visible but does not enable it, and an earlier
    // StateControlsOff may have left it disabled.
    m_buttons[ButtonPause]->setEnabled(true);
    UpdateToolState();
    SetControl(ButtonDigitalZoom, ActionDigitalZoom, true);
    SetControl(ButtonSmartSearch, ActionSmartSearch, m_pContext->SupportsSmartSearch(m_nIndex));
}

// Returns the window to its state before playback: controls, looks, overlay, preview list, clock
// and log. The keys come from the event and not from the members, which SetStream may have changed
// already.
void CPlaybackWnd::OnPlayStopped(int groupKey, int streamKey)
{
    ClearStatusNote();
    ShowPlayButton(true);
    SetControl(ButtonPlay, ActionPlay, true);
    for (auto [button, action] : {std::pair{ButtonStop, ActionStop},
                                  {ButtonSingleFrame, ActionSingleFrame}, {ButtonFast, ActionFast},
                                  {ButtonSlow, ActionSlow}, {ButtonCapture, ActionSnapshot},
                                  {ButtonRecord, ActionRecord}, {ButtonSound, ActionSound}})
        SetControl(button, action, false);
    UpdateSoundLook(false);
    UpdateRecordLook(false);
    m_pContext->EnableSoundButton(m_nIndex, false);
    SetDrawAreaButtonPressed(false);
    // This comes before the block that takes m_overlayLock. Both calls lock it themselves, and a
    // std::mutex must not be locked twice by one thread.
    if (IsDigitalZoomOn())
        StopDigitalZoom();
    UpdateToolState();
    SetControl(ButtonDigitalZoom, ActionDigitalZoom, false);
    SetControl(ButtonSmartSearch, ActionSmartSearch, false);
    {
        std::lock_guard<std::mutex> guard(m_overlayLock);
        m_bDrawArea = false;
        m_bWholePicture = false;
        // StopDigitalZoom clears its flag but leaves the rectangle. It is removed here, or the
        // next playback would start with an old area drawn on it.
        m_areaStart = m_areaEnd = QPointF(-1, -1);
    }
    if (m_pContext->m_pDynamicFrame != nullptr)
        m_pContext->m_pDynamicFrame->hide();
    m_pVideoArea->update();
    m_pContext->Ui().Module<CPreviewMgr>()->RemovePlaybackStream(streamKey);
    // Stopped before the clock is reset, so no later tick can write a time over the zeros.
    m_pTimeTimer->stop();
    m_pTimeLabel->setText(QString::fromLatin1(kNoTime));
    m_pSpeedLabel->hide();
    // The camera that stopped, as the event names it: the window may show another by now.
    WriteCameraOperationLog(m_pContext->Ui(), OPLOG_STOP_REMOTE_PLAYBACK, groupKey, streamKey);
}

void CPlaybackWnd::UpdateSoundLook(bool on)
{
    const QString icon = on ? QStringLiteral(":/images/public/Volume/OpenSound.png")
                            : QStringLiteral(":/images/public/Volume/CloseSound.png");
    const QString text = on ? tr("Close Sound") : tr("Open Sound");
    m_buttons[ButtonSound]->setIcon(QIcon(icon));
    m_buttons[ButtonSound]->setToolTip(text);
    m_actions[ActionSound]->setIcon(QIcon(icon));
    m_actions[ActionSound]->setText(text);
}

void CPlaybackWnd::UpdateRecordLook(bool recording)
{
    const QIcon icon(recording ? QStringLiteral(":/images/MainView/Preview/Recording.png")
                               : QStringLiteral(":/images/MainView/Preview/record.png"));
    const QString text = recording ? tr("Stop Recording") : tr("Start Recording");
    m_buttons[ButtonRecord]->setIcon(icon);
    m_buttons[ButtonRecord]->setToolTip(text);
    m_actions[ActionRecord]->setIcon(icon);
    m_actions[ActionRecord]->setText(text);
}

// Turns player states into the look of the window, on the widget's thread. Most commands take
// effect on screen here and not in their slots, so a command that fails leaves the buttons as they
// were.
void CPlaybackWnd::OnPlaybackRemoteEvent(const qVantic::CPlaybackRemoteEvent& event)
{
    const int state = event.GetState();
    switch (state) {
    case StatePlayStart: {
        emit SignalPlay(m_nIndex);
        OnPlayStarted();
        if (CPlaybackRemote* pRemote = Remote()) {
            // The callback gets this window as its user pointer and may run on another thread. The
            // destructor takes it back, so the controller does not draw through a deleted window.
            pRemote->SetDrawCallback(&CPlaybackWnd::DrawCallback, this);
            WriteCameraOperationLog(m_pContext->Ui(), OPLOG_START_REMOTE_PLAYBACK, pRemote->GetStream());
            m_pContext->Ui().Module<CPreviewMgr>()->AddPlaybackStream(pRemote->GetStream());
        }
        break;
    }
    case StateNextFile:
        // The next file continues the same playback. The controls are refreshed, but the start is
        // not logged again and the stream is not added to the preview list a second time.
        OnPlayStarted();
        break;
    case StateControlsOff:
        EnablePlayControls(false);
        break;
    case StateControlsOn:
        EnablePlayControls(true);
        // The speed may have been changed in the other windows while this one was locked, so it is
        // taken over again.
        if (IsSynchronous() && m_nIndex < 4)
            TakeSynchronousSpeed();
        break;
    case StateStop:
        OnPlayStopped(event.GetGroupKey(), event.GetStreamKey());
        break;
    case StateAllEnded:
    case StateException:
        // The stop handling runs before the notice, so the window already shows its stopped state
        // when the message appears.
        OnPlayStopped(event.GetGroupKey(), event.GetStreamKey());
        m_pContext->Ui().Business()->ShowInformation(
            m_strWindowLabel
                + (state == StateAllEnded
                       ? tr("Playback complete.")
                       : tr("Network exception occurs during VOD, VOD is terminated.")),
            this);
        break;
    case StatePaused:
        ShowPlayButton(true);
        for (auto [button, action] :
             {std::pair{ButtonSingleFrame, ActionSingleFrame}, {ButtonFast, ActionFast},
              {ButtonSlow, ActionSlow}, {ButtonCapture, ActionSnapshot}})
            SetControl(button, action, false);
        // In synchronous mode a pause that the user did not ask for here is a wait for the other
        // windows. The title says so and Play is disabled, because the window goes on when
        // StateResumed arrives.
        if (IsSynchronous() && !m_bUserPause) {
            m_strStatusNote = tr("Synchronizing");
            UpdateTitle();
            SetControl(ButtonPlay, ActionPlay, false);
        } else {
            SetControl(ButtonPlay, ActionPlay, true);
        }
        // The flag covers one pause. Left set, it would make the next synchronizing pause look
        // like the user's own.
        m_bUserPause = false;
        break;
    case StateResumed:
        ShowPlayButton(false);
        for (auto [button, action] :
             {std::pair{ButtonSingleFrame, ActionSingleFrame}, {ButtonFast, ActionFast},
              {ButtonSlow, ActionSlow}, {ButtonCapture, ActionSnapshot}})
            SetControl(button, action, true);
        // Removes the "Synchronizing" note that StatePaused may have set.
        ClearStatusNote();
        SetControl(ButtonPlay, ActionPlay, false);
        break;
    case StateFaster:
    case StateSlower:
        ClearStatusNote();
        break;
    case StateSingleFrame:
        ClearStatusNote();
        SetControl(ButtonCapture, ActionSnapshot, false);
        // After a single frame the picture stands still, so Play is offered to go on. Fast and
        // Slow are disabled until StateNormal enables them again.
        ShowPlayButton(true);
        SetControl(ButtonPlay, ActionPlay, true);
        SetControl(ButtonFast, ActionFast, false);
        SetControl(ButtonSlow, ActionSlow, false);
        SetControl(ButtonStop, ActionStop, true);
        break;
    case StateNormal:
        ShowPlayButton(false);
        SetControl(ButtonPlay, ActionPlay, false);
        for (auto [button, action] :
             {std::pair{ButtonStop, ActionStop}, {ButtonSingleFrame, ActionSingleFrame},
              {ButtonFast, ActionFast}, {ButtonSlow, ActionSlow},
              {ButtonCapture, ActionSnapshot}})
            SetControl(button, action, true);
        ClearStatusNote();
        break;
    case StateClipStart:
        UpdateRecordLook(true);
        // Start and stop use the same function: without clip data it writes the start row, with
        // clip data the stop row.
        if (CPlaybackRemote* pRemote = Remote())
            WriteClipLog(pRemote->GetStream(), OPLOG_START_PLAYBACK, nullptr);
        break;
    case StateClipStop:
        UpdateRecordLook(false);
        break;
    case StateClipSaved: {
        const Vantic::tagClipFileData& clip = event.GetClipFile();
        if (CPlaybackRemote* pRemote = Remote())
            WriteClipLog(pRemote->GetStream(), OPLOG_STOP_PLAYBACK, &clip);
        // The notice links the file's folder: the whole path, not the bare name.
        if (clip.FilePath[0] != '\0')
            m_pContext->Ui().Business()->ShowInformation(ToQString(clip.FilePath), this, true);
        // A code is waiting here when OnUpdateOSDTime ended the clip for lack of space. It is
        // shown after the path of the saved file and then cleared, so the next clip does not
        // repeat it.
        if (m_nDiskSpaceCode != 0) {
            m_pContext->Ui().Business()->ShowEventInformation(
                m_pContext->Ui().ErrorTexts()->GetUIErrorText(
                    static_cast<uint32_t>(m_nDiskSpaceCode)),
                this);
            m_nDiskSpaceCode = 0;
        }
        break;
    }
    case StateClipFailed:
        // What fitted was saved (and said) before: the disk being full is said now, as for
        // recordings and downloads.
        if (event.IsDiskFull()) {
            m_pContext->Ui().Business()->ShowEventInformation(
                m_pContext->Ui().ErrorTexts()->GetUIErrorText(DISK_SPACE_NOT_ENOUGH), this);
            m_nDiskSpaceCode = 0;
        }
        break;
    case StateSoundOpened:
    case StateSoundClosed:
        // The icon follows the player's report and not the click, so a failed request does not
        // show sound that is not there.
        UpdateSoundLook(state == StateSoundOpened);
        m_pContext->SetSoundState(m_nIndex, state == StateSoundOpened);
        break;
    default:
        break;
    }
}

void CPlaybackWnd::OnSnapshot()
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    // The picture may be ready after this window has gone. The callback therefore tests the
    // QPointer and takes the UI context through its own pointer instead of through the window.
    const QPointer<CPlaybackWnd> pThis(this);
    CapturePlaybackSnapshot(m_pContext->Ui(), m_pContext->m_pControl, pRemote, this,
                            [pThis, pContext = &m_pContext->Ui()](const QString& picturePath) {
                                if (pThis && pContext->Business() != nullptr)
                                    pContext->Business()->ShowSnapshotInformation(picturePath,
                                                                                  pThis);
                            });
}

// A clip's start and stop rows; the stop row carries the clip so the log leads to the file.
void CPlaybackWnd::WriteClipLog(const CHandle<CStream>& hStream, int type,
                                const Vantic::tagClipFileData* pClip)
{
    // The handle is weak: if the camera has been removed meanwhile there is nothing to name in the
    // log, and no row is written.
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return;
    const tagStreamData stream = pStream->GetStreamInfo();
    // The text is marked here and translated in the insert call below, so the log stores it in the
    // language in use at that moment.
    const char* pText = pClip != nullptr ? QT_TRANSLATE_NOOP("QObject", "Remote Stop Recording")
                                         : QT_TRANSLATE_NOOP("QObject", "Remote Start Recording");
    CUiContext& ui = m_pContext->Ui();
    ui.Module<CLocalLogMgr>()->InsertOperationLog(
        -1, stream.GroupLSH, stream.LSH, QDateTime::currentSecsSinceEpoch(), type,
        QCoreApplication::translate("QObject", pText).toStdString(), GetCurrentUserLSH(ui), false,
        -1, pClip != nullptr, pClip != nullptr ? pClip->LSH : -1);
}

// Starts a clip or stops the running one. The right is checked before both, the disk space just
// before a start. A code other than 0 from the space check is the number of the error text to
// show.
void CPlaybackWnd::OnRecord()
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    if (pRemote->GetStream().Empty())
        return;
    if (!HasCameraRight(m_pContext->Ui(), PERMISSION_REMOTE_RECORD, pRemote->GetStream())) {
        m_pContext->Ui().Business()->ShowInformation(
            m_strCameraName + QLatin1Char(' ') + tr("No remote record privilege."), this);
        return;
    }
    // A running clip can always be stopped, whatever the free space.
    if (pRemote->IsClipping()) {
        m_pContext->Run([pRemote] { pRemote->StopClip(); });
        return;
    }
    const int space = CheckVideoDiskSpace(m_pContext->Ui());
    if (space != 0) {
        m_pContext->Ui().Business()->ShowEventInformation(
            m_pContext->Ui().ErrorTexts()->GetUIErrorText(static_cast<uint32_t>(space)), this);
        return;
    }
    m_pContext->Run([pRemote] { return pRemote->StartClip(); },
                    [this](bool ok) {
                        if (!ok)
                            m_pContext->ShowPlaybackError(m_nIndex);
                    });
}

void CPlaybackWnd::OnOpenVoice()
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    // The present state picks the call, so one button both opens and closes the sound. Its look
    // changes with the StateSoundOpened or StateSoundClosed event.
    const bool soundOn = pRemote->IsSoundOn();
    m_pContext->Run([pRemote, soundOn] { return soundOn ? pRemote->StopSound() : pRemote->PlaySound(); },
                    [this](bool ok) {
                        if (!ok)
                            m_pContext->ShowPlaybackError(m_nIndex);
                    });
}

void CPlaybackWnd::OnDownLoad()
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr || pRemote->GetStream().Empty())
        return;
    if (!CheckCameraRight(m_pContext->Ui(), PERMISSION_DOWNLOAD, pRemote->GetStream(), this, RIGHT_NOTIFY))
        return;
    // The dialog is made at the first download and kept afterwards, which also keeps its signal
    // from being connected twice. Caption and files are set each time, because the window may show
    // another camera by now.
    if (m_pDownload == nullptr) {
        m_pDownload = new CPlaybackDownLoad(m_pContext, m_nIndex, this);
        connect(m_pDownload, &CPlaybackDownLoad::SignalBeginDownLoad, this,
                &CPlaybackWnd::OnSetDownState);
    }
    m_pDownload->SetCaption(m_strWindowLabel + m_strGroupName + QLatin1Char(' ')
                            + m_strCameraName);
    m_pDownload->LoadFiles();
    m_pDownload->show();
}

void CPlaybackWnd::OnSetDownState()
{
    // Drops the earlier connections of this signal first. Without that, each further download
    // would add one more, and the dialog would get every event several times.
    disconnect(this, &CPlaybackWnd::SignalPlaybackDownLoadEvent, nullptr, nullptr);
    connect(this, &CPlaybackWnd::SignalPlaybackDownLoadEvent, m_pDownload,
            &CPlaybackDownLoad::OnPlaybackRemoteEvent, Qt::QueuedConnection);
}

// Gives the menu in display order, with nullptr where a separator belongs. The full screen text is
// chosen at each call: a parent with the frameless flag is taken to be in full screen, so the
// entry offers to leave it.
QList<QAction*> CPlaybackWnd::MenuActions()
{
    QWidget* pParent = parentWidget();
    m_actions[ActionFullScreen]->setText(
        pParent != nullptr && (pParent->windowFlags() & Qt::FramelessWindowHint)
            ? tr("Exit Full Screen")
            : tr("Full Screen"));
    return {m_actions[ActionPlay],        m_actions[ActionPause],
            m_actions[ActionStop],        m_actions[ActionSlow],
            m_actions[ActionFast],        m_actions[ActionSingleFrame],
            nullptr,                      m_actions[ActionDigitalZoom],
            nullptr,                      m_actions[ActionTag],
            m_actions[ActionSmartSearch], nullptr,
            m_actions[ActionSnapshot],    m_actions[ActionRecord],
            m_actions[ActionDownload],    m_actions[ActionSound],
            nullptr,                      m_actions[ActionFullScreen]};
}

void CPlaybackWnd::OnRightMouseResponse(const QPoint&)
{
    // The menu lives on the stack while exec runs its own event loop. The actions belong to the
    // window and not to the menu, so they outlast it.
    QMenu menu(this);
    for (QAction* pAction : MenuActions()) {
        if (pAction == nullptr)
            menu.addSeparator();
        else
            menu.addAction(pAction);
    }
    menu.exec(QCursor::pos());
}

// Sees the mouse events that go to the video area and not to the frame. A press with any button
// selects the window first, so a right click has selected it before its menu opens. The result of
// HandleVideoMouse is not used: the base filter decides whether the event goes on.
bool CPlaybackWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pVideoArea) {
        if (event->type() == QEvent::MouseButtonPress)
            OnSelectedThis();
        HandleVideoMouse(event);
    }
    return CPlayerFrame::eventFilter(watched, event);
}

void CPlaybackWnd::mousePressEvent(QMouseEvent* event)
{
    OnSelectedThis();
    CPlayerFrame::mousePressEvent(event);
}

// Switches between the split view and this window alone. A window that plays nothing cannot be
// enlarged, but one that is already alone can go back; otherwise a playback that ended while
// enlarged would leave the page stuck there.
void CPlaybackWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    CPlaybackRemote* pRemote = Remote();
    CPlayWndLayout* pLayout = m_pContext != nullptr ? m_pContext->m_pLayout : nullptr;
    if (pRemote == nullptr || pLayout == nullptr) {
        CPlayerFrame::mouseDoubleClickEvent(event);
        return;
    }
    const bool alone = pLayout->IsSingleWindowShown(this);
    if (!pRemote->IsPlaying() && !alone)
        return;
    if (alone)
        pLayout->RestoreSplit();
    else
        pLayout->ShowSingleWindow(this);
}


// Places title, clock and speed label by hand and gives the rest to the video. A frame of 402 by
// 300 leaves a box of 400 by 280: two pixels of border each way and 18 for the title line.
void CPlaybackWnd::resizeEvent(QResizeEvent* event)
{
    const int w = width();
    const int h = height();
    m_pTitleLabel->setGeometry(1, 1, w - 2 - kTimeWidth, kTitleHeight);
    m_pTimeLabel->setGeometry(w - 2 - kTimeWidth, 1, kTimeWidth, kTitleHeight);
    m_pSpeedLabel->setGeometry(w - 2 - 44, 1 + kTitleHeight, 44, 28);
    FitVideoArea(w - 2, h - 2 - kTitleHeight);
    CPlayerFrame::resizeEvent(event);
}

// Fits the video into the box at the chosen ratio and centres it; 1 is 4:3, 2 is 16:9, and other
// values fill the box. An empty box, as in a window shrunk to its title, leaves the old geometry.
void CPlaybackWnd::FitVideoArea(int boxWidth, int boxHeight)
{
    if (boxWidth <= 0 || boxHeight <= 0)
        return;
    int width = boxWidth;
    int height = boxHeight;
    if (m_nDisplayRatio == 1 || m_nDisplayRatio == 2) {
        const int rw = m_nDisplayRatio == 1 ? 4 : 16;
        const int rh = m_nDisplayRatio == 1 ? 3 : 9;
        // Multiplying crosswise compares the two ratios without fractions. A box of 800 by 600 at
        // 16:9 gives 7200 against 9600, so the width stays 800 and the height becomes 450. A box
        // of 800 by 500 at 4:3 gives 2400 against 2000, so the height stays and the width becomes
        // 666.
        if (boxWidth * rh > boxHeight * rw)
            width = boxHeight * rw / rh;
        else
            height = boxWidth * rh / rw;
    }
    // Half of the unused space goes on each side, plus one pixel of border, and the title line at
    // the top. For 800 by 450 in a box of 800 by 600 this is x = 1 and y = 75 + 1 + 18 = 94.
    m_pVideoArea->setGeometry((boxWidth - width) / 2 + 1,
                              (boxHeight - height) / 2 + 1 + kTitleHeight, width, height);
}

void CPlaybackWnd::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() != this && event->mimeData()->hasFormat(QLatin1String(kStreamMimeType))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void CPlaybackWnd::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() != this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void CPlaybackWnd::dropEvent(QDropEvent* event)
{
    if (event->source() == this || !event->mimeData()->hasFormat(QLatin1String(kStreamMimeType))) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    emit SignalSearchSelected(m_nIndex);
}

CPlaybackEditTag* CPlaybackWnd::TagListDialog() const
{
    return m_pTagList;
}

// Shows or hides the tag bar for this window; tool bar mode 2 means the tag bar, 0 means none.
void CPlaybackWnd::OnOpenTag()
{
    if (m_pContext == nullptr)
        return;
    // The selection is tested before OnSelectedThis changes it. In a window that has mode 2 but is
    // not selected, the click selects the window and shows the bar; a second click hides it.
    if (m_pContext->GetToolBarMode(m_nIndex) == 2 && m_pContext->GetSelectedIndex() == m_nIndex) {
        if (m_pContext->m_pTagToolBar != nullptr)
            m_pContext->m_pTagToolBar->hide();
        m_pContext->SetToolBarMode(m_nIndex, 0);
        OnSelectedThis();
        return;
    }
    // The mode is set before the selection, so whoever reacts to SignalSelected already finds the
    // tag bar as this window's mode.
    m_pContext->SetToolBarMode(m_nIndex, 2);
    OnSelectedThis();
    emit SignalShowTagToolBar(m_nIndex);
}

// Gives the controller for a new tag, or null after telling the user to stop the download. Both
// ways of adding a tag pass through it.
CPlaybackRemote* CPlaybackWnd::RemoteForNewTag()
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote != nullptr && pRemote->IsDownloading()) {
        m_pContext->Ui().Business()->ShowInformation(tr("Please stop download first."),
                                                              this);
        return nullptr;
    }
    return pRemote;
}

void CPlaybackWnd::OnAddDefaultTag()
{
    if (RemoteForNewTag() != nullptr)
        OnAddTag(QString());
}

// Pauses playback while the user types a name and then restores the earlier state. OnAddTag runs
// when the dialog emits the input, so the tag is requested before the player goes on.
void CPlaybackWnd::OnAddCustomTag()
{
    CPlaybackRemote* pRemote = RemoteForNewTag();
    if (pRemote == nullptr)
        return;
    // Remembered so that a player paused by the user stays paused. Pause(paused) at the end
    // resumes just the one that was running.
    const bool paused = pRemote->IsPaused();
    m_pContext->Run([pRemote] { pRemote->Pause(true); });
    CLineEditDialog dialog(this);
    dialog.SetTitle(tr("Add Custom Tag"));
    const int64_t time = pRemote->GetPlayingTime();
    if (time >= 0)
        dialog.SetTimeText(
            QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CPlaybackWnd::OnAddTag);
    dialog.exec();
    // Looked up again: the dialog ran the event loop.
    if (CPlaybackRemote* pNow = Remote())
        m_pContext->Run([pNow, paused] { pNow->Pause(paused); });
}

void CPlaybackWnd::OnAddTag(const QString& name)
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    // The tag is written on the device: on the player control; the lists follow then.
    // The tag, and whether a failed insert was one the device did not answer.
    m_pContext->Run([pRemote, tagName = ToStdString(name)] {
                        // The fate of an earlier write must not be taken for this one's. Clearing,
                        // inserting and reading the fate stay together in one function, so no
                        // other call queued through Run comes between them.
                        CDeviceWriteGate::ClearLastFate();
                        CDVRLabelFile* pTag = pRemote->InsertRecordLabel(tagName);
                        return std::make_pair(pTag, pTag == nullptr
                                                        && CDeviceWriteGate::LastFate()
                                                               == DeviceWriteFate::Held);
                    },
                    [this, pRemote](std::pair<CDVRLabelFile*, bool> inserted) {
                        CDVRLabelFile* pTag = inserted.first;
                        if (pTag == nullptr && inserted.second) {
                            // No failure: the device may still keep the tag, and the list
                            // shows what it holds.
                            m_pContext->Ui().Business()->ShowEventInformation(
                                CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut),
                                this);
                            // The window's controller may have changed while the device was busy.
                            // Reloading then would show the tags of a different camera.
                            if (Remote() == pRemote)
                                OnReLoadTag();
                            return;
                        }
                        if (pTag == nullptr) {
                            m_pContext->ShowPlaybackError(m_nIndex);
                            return;
                        }
                        // The controller keeps the tag while it is this window's.
                        if (Remote() != pRemote)
                            return;
                        // Reloading first puts the new tag into the context's results and on the
                        // time line. The tag list and the download dialog, if they were opened,
                        // get it after that.
                        OnReLoadTag();
                        if (m_pTagList != nullptr)
                            m_pTagList->InsertTagFile(pTag);
                        if (m_pDownload != nullptr)
                            m_pDownload->AddTag(pTag);
                    });
}

void CPlaybackWnd::OnReLoadTag()
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    // The controller keeps its tags in time order, the new one among them.
    tagPlaybackResults tags;
    for (CPlaybackFile* pFile : pRemote->GetLabelFiles()) {
        // File and segment are added in the same step, so row i names the same tag in both lists.
        // OnDeleteTag relies on this when it removes one row from each.
        tags.files.push_back(pFile);
        tags.segments << CPlaybackSearchThread::MakeSegment(*pFile);
    }
    m_pContext->SetResults(CPlaybackContext::TagResults, m_nIndex, tags);
    OnSearchTagFinished();
}

// Draws the window's tags on the time line again. The old tag segments (type 101) are removed
// first, since adding alone would show each tag twice. Smart search hits use type 100 and stay.
void CPlaybackWnd::OnSearchTagFinished()
{
    CMultiTimeSlider* pLine = m_pContext->m_pTimeSlider;
    if (pLine == nullptr)
        return;
    pLine->RemoveRecordType(101, m_nIndex);
    pLine->AddRecordSegments(
        m_pContext->GetResults(CPlaybackContext::TagResults, m_nIndex).segments, m_nIndex);
}

void CPlaybackWnd::OnEditTag()
{
    if (m_pContext == nullptr)
        return;
    if (m_pTagList == nullptr) {
        m_pTagList = new CPlaybackEditTag(m_pContext, m_nIndex, this);
        connect(m_pTagList, &CPlaybackEditTag::SignalDeleteTag, this, &CPlaybackWnd::OnDeleteTag);
        connect(m_pTagList, &CPlaybackEditTag::SignalSetPlaybackTime, this,
                &CPlaybackWnd::SignalSetPlaybackTime);
    }
    m_pTagList->SetTitle(tr("Tag files edit") + QStringLiteral("(") + m_strWindowLabel
                         + m_strGroupName + QLatin1Char(' ') + m_strCameraName
                         + QStringLiteral(")"));
    m_pTagList->show();
}

// Removes one tag from the stored results, the time line and the download dialog. It works on a
// local list and stores that back, so the context does not hold files and segments of different
// lengths. A row outside the list is ignored.
void CPlaybackWnd::OnDeleteTag(int row)
{
    tagPlaybackResults tags = m_pContext->GetResults(CPlaybackContext::TagResults, m_nIndex);
    if (row < 0 || row >= static_cast<int>(tags.files.size()))
        return;
    tags.files.erase(tags.files.begin() + row);
    tags.segments.removeAt(row);
    m_pContext->SetResults(CPlaybackContext::TagResults, m_nIndex, tags);
    OnSearchTagFinished();
    if (m_pDownload != nullptr)
        m_pDownload->RemoveTagRow(row);
}

CPlaybackDownLoad* CPlaybackWnd::DownloadDialog() const
{
    return m_pDownload;
}

// ---- Smart search and digital zoom ----

void CPlaybackWnd::DrawCallback(int, QPainter* pPainter, void* pUser)
{
    // The user pointer is the window that StatePlayStart registered. Just the const DrawOverlay is
    // called, because this may run on a controller's thread, beside the widget's own.
    if (pPainter != nullptr && pUser != nullptr)
        static_cast<const CPlaybackWnd*>(pUser)->DrawOverlay(pPainter);
}

CPlaybackRemote* CPlaybackWnd::PlayingRemote() const
{
    CPlaybackRemote* pRemote = Remote();
    return pRemote != nullptr && pRemote->IsPlaying() ? pRemote : nullptr;
}

// Copies both corners under one lock. Read one at a time, they could come from two different
// moments of a drag.
void CPlaybackWnd::GetArea(QPointF& start, QPointF& end) const
{
    std::lock_guard<std::mutex> guard(m_overlayLock);
    start = m_areaStart;
    end = m_areaEnd;
}

bool CPlaybackWnd::IsDrawAreaOn() const
{
    std::lock_guard<std::mutex> guard(m_overlayLock);
    return m_bDrawArea;
}

bool CPlaybackWnd::IsWholePicture() const
{
    std::lock_guard<std::mutex> guard(m_overlayLock);
    return m_bWholePicture;
}

bool CPlaybackWnd::IsDigitalZoomOn() const
{
    std::lock_guard<std::mutex> guard(m_overlayLock);
    return m_bDigitalZoom;
}

void CPlaybackWnd::ClearArea()
{
    std::lock_guard<std::mutex> guard(m_overlayLock);
    m_areaStart = m_areaEnd = kNoPoint;
}

// Shows a changed overlay at once, even when the picture stands still. Callers release
// m_overlayLock first, because DrawOverlay needs it to paint.
void CPlaybackWnd::RepaintVideo()
{
    if (CPlaybackRemote* pRemote = Remote(); pRemote != nullptr && pRemote->IsPlaying())
        pRemote->RefreshPlay();
    m_pVideoArea->update();
}

void CPlaybackWnd::SetDrawAreaButtonPressed(bool pressed)
{
    if (m_pContext != nullptr && m_pContext->m_pDrawAreaButton != nullptr)
        SetButtonOn(m_pContext->m_pDrawAreaButton, pressed);
}

// The lock covers the flag alone and is released before the button is restyled, so drawing does
// not wait for style work.
void CPlaybackWnd::SetDrawAreaMode(bool on)
{
    {
        std::lock_guard<std::mutex> guard(m_overlayLock);
        m_bDrawArea = on;
    }
    SetDrawAreaButtonPressed(on);
}

CPlaybackWnd::SmartGrid CPlaybackWnd::BuildSearchGrid(const QSize& videoSize,
                                                      const QPointF& areaStart,
                                                      const QPointF& areaEnd, bool wholePicture)
{
    // The grid starts as zeros, and a 1 marks a cell to search. Each row takes kGridRowBytes
    // entries, of which the first kGridColumns are used; the rest stay 0 even for the whole
    // picture.
    SmartGrid grid{};
    if (wholePicture) {
        for (int row = 0; row < kGridRows; ++row)
            std::fill_n(grid.begin() + row * kGridRowBytes, kGridColumns, uint8_t(1));
        return grid;
    }
    const int width = videoSize.width();
    const int height = videoSize.height();
    // The grid's rows run along the picture's width and its columns along the height, so width is
    // divided by kGridRows. A picture too small for one pixel per cell gives an empty grid.
    const int cellWidth = width / kGridRows;
    const int cellHeight = height / kGridColumns;
    if (cellWidth <= 0 || cellHeight <= 0)
        return grid;
    // Drawn either way round, the same rectangle (QRect::normalized would shrink a
    // reversed one by a pixel).
    const int x1 = int(areaStart.x() * width);
    const int y1 = int(areaStart.y() * height);
    const int x2 = int(areaEnd.x() * width);
    const int y2 = int(areaEnd.y() * height);
    const QRect area(QPoint(std::min(x1, x2), std::min(y1, y2)),
                     QPoint(std::max(x1, x2), std::max(y1, y2)));
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const QRect cell(row * cellWidth, column * cellHeight, cellWidth, cellHeight);
            // A cell counts when it lies completely inside the area. Cells that the border cuts
            // are left out, so a rectangle smaller than a cell marks nothing.
            if (area.contains(cell))
                grid[row * kGridRowBytes + column] = 1;
        }
    }
    return grid;
}

// Paints the zoom rectangle, the chosen search area or a grid for the whole picture over the
// video. It copies the shared state under the lock and paints without it, so mouse handling does
// not wait for the painter. Sizes come from the paint device, as the corners are fractions.
void CPlaybackWnd::DrawOverlay(QPainter* pPainter) const
{
    QPointF start;
    QPointF end;
    bool zoom = false;
    bool whole = false;
    {
        std::lock_guard<std::mutex> guard(m_overlayLock);
        start = m_areaStart;
        end = m_areaEnd;
        zoom = m_bDigitalZoom;
        whole = m_bWholePicture;
    }
    const QPaintDevice* pDevice = pPainter->device();
    if (pDevice == nullptr)
        return;
    const int w = pDevice->width();
    const int h = pDevice->height();
    pPainter->save();
    if (zoom) {
        if (start != kNoPoint && end != kNoPoint) {
            pPainter->setPen(QPen(kZoomColour, 1));
            const int x1 = int(start.x() * w);
            const int y1 = int(start.y() * h);
            // A corner at 1.0 would fall just outside the picture: on a width of 640 it gives 640,
            // while the last column is 639. The limit keeps the right and bottom lines visible.
            const int x2 = int(std::min(end.x() * w, double(w - 1)));
            const int y2 = int(std::min(end.y() * h, double(h - 1)));
            pPainter->drawLine(x1, y1, x1, y2);
            pPainter->drawLine(x1, y1, x2, y1);
            pPainter->drawLine(x2, y2, x2, y1);
            pPainter->drawLine(x2, y2, x1, y2);
        }
    } else {
        pPainter->setPen(QPen(kAreaColour, 2));
        pPainter->setBrush(Qt::NoBrush);
        if (whole) {
            // Aims at cells of about 30 pixels and spreads the remainder over them. A width of 640
            // gives 21 columns of about 30.5 pixels, so the grid reaches the edge without a narrow
            // last column.
            const int columns = w / 30;
            const int rows = h / 30;
            if (columns > 0 && rows > 0) {
                const double cellWidth = double(w) / columns;
                const double cellHeight = double(h) / rows;
                for (int i = 0; i < columns; ++i) {
                    for (int j = 0; j < rows; ++j)
                        pPainter->drawRect(QRect(
                            QPoint(int(i * cellWidth), int(j * cellHeight)),
                            QPoint(int((i + 1) * cellWidth), int((j + 1) * cellHeight))));
                }
            }
        } else if (!(start.x() < 0 && start.y() < 0) && !(end.x() < 0 && end.y() < 0)) {
            pPainter->drawRect(QRect(QPoint(int(start.x() * w), int(start.y() * h)),
                                     QPoint(int(end.x() * w), int(end.y() * h))));
        }
    }
    pPainter->restore();
}

// Turns a drag on the video into a rectangle, for the search area or for digital zoom. The press
// stores a pixel position, each move stores both corners as fractions, and the release applies a
// zoom.
bool CPlaybackWnd::HandleVideoMouse(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* pMouse = static_cast<QMouseEvent*>(event);
        if (pMouse->buttons() == Qt::LeftButton) {
            m_pressPoint = pMouse->position().toPoint();
            m_bButtonHeld = true;
        }
        return true;
    }
    case QEvent::MouseMove: {
        const auto* pMouse = static_cast<QMouseEvent*>(event);
        const double w = m_pVideoArea->width();
        const double h = m_pVideoArea->height();
        // A drag counts when it began with a press here and something is playing. The sizes are
        // checked because they are divided by below.
        if (PlayingRemote() == nullptr || !m_bButtonHeld || w <= 0 || h <= 0)
            return false;
        {
            std::lock_guard<std::mutex> guard(m_overlayLock);
            // With neither mode on, a drag means nothing. While the whole picture is chosen, drags
            // are ignored too, until that choice is cleared.
            if (!(m_bDrawArea || m_bDigitalZoom) || m_bWholePicture)
                return false;
            const QPointF at = pMouse->position();
            // The fractions stay valid when the window is resized, and clamping holds a drag that
            // leaves the video. On a width of 400, a press at x = 100 gives 0.25 and a move to x =
            // 450 gives 1.0.
            m_areaStart = QPointF(std::clamp(m_pressPoint.x() / w, 0.0, 1.0),
                                  std::clamp(m_pressPoint.y() / h, 0.0, 1.0));
            m_areaEnd = QPointF(std::clamp(at.x() / w, 0.0, 1.0), std::clamp(at.y() / h, 0.0, 1.0));
        }
        RepaintVideo();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        CPlaybackRemote* pRemote = PlayingRemote();
        if (pRemote == nullptr || !m_bButtonHeld)
            return false;
        m_bButtonHeld = false;
        QPointF start;
        QPointF end;
        GetArea(start, end);
        // A click without a drag has no rectangle to show; one drawn from the right or
        // from below is the same rectangle.
        if (IsDigitalZoomOn() && start != kNoPoint && start.x() != end.x()
            && start.y() != end.y()) {
            // Puts the corners in order for the player. A drag from (0.6, 0.7) to (0.2, 0.3)
            // becomes left 0.2, top 0.3, right 0.6, bottom 0.7.
            const float left = float(std::min(start.x(), end.x()));
            const float top = float(std::min(start.y(), end.y()));
            const float right = float(std::max(start.x(), end.x()));
            const float bottom = float(std::max(start.y(), end.y()));
            m_pContext->Run(
                [pRemote, left, top, right, bottom] {
                    return pRemote->SetDisplayRegion(left, top, right, bottom);
                },
                [this](bool ok) {
                    if (!ok)
                        m_pContext->ShowPlaybackError(m_nIndex);
                });
        }
        // The zoom rectangle is just a guide during the drag and goes away on release. A search
        // area stays, because OnAnalysis reads it later.
        if (IsDigitalZoomOn())
            ClearArea();
        RepaintVideo();
        return true;
    }
    case QEvent::Enter:
        if (IsDigitalZoomOn()) {
            m_bPointerOverVideo = true;
            setCursor(QCursor(QPixmap(QStringLiteral(":/images/cursor/EZoom.png")), 11, 11));
        }
        return false;
    case QEvent::Leave:
        setCursor(Qt::ArrowCursor);
        m_bPointerOverVideo = false;
        return false;
    default:
        return false;
    }
}

// Shows or hides the smart search panel, where mode 1 stands for it. As in OnOpenTag, the
// selection is tested before it is changed, so the first click in another window opens the panel.
void CPlaybackWnd::OnOpenDynamic()
{
    if (m_pContext == nullptr)
        return;
    if (m_pContext->GetToolBarMode(m_nIndex) == 1 && m_pContext->GetSelectedIndex() == m_nIndex) {
        if (m_pContext->m_pDynamicFrame != nullptr)
            m_pContext->m_pDynamicFrame->hide();
        m_pContext->SetToolBarMode(m_nIndex, 0);
        OnSelectedThis();
        return;
    }
    m_pContext->SetToolBarMode(m_nIndex, 1);
    OnSelectedThis();
    emit SignalShowDynamicFrame(m_nIndex);
}

// Turns drawing of a search area on or off. Turning it on discards the old area; turning it off
// keeps the drawn one for OnAnalysis. Digital zoom uses the same drag and the same corners, so it
// is ended here.
void CPlaybackWnd::OnDrawArea()
{
    OnSelectedThis();
    if (PlayingRemote() == nullptr)
        return;
    const bool on = !IsDrawAreaOn();
    SetDrawAreaMode(on);
    if (on)
        ClearArea();
    if (IsDigitalZoomOn())
        StopDigitalZoom();
    RepaintVideo();
}

// Chooses the whole picture as the search area. The drawn corners are dropped, because the flag
// alone now describes the area for both DrawOverlay and BuildSearchGrid.
void CPlaybackWnd::OnDrawFullScreen()
{
    OnSelectedThis();
    if (PlayingRemote() == nullptr)
        return;
    if (IsDigitalZoomOn())
        StopDigitalZoom();
    {
        std::lock_guard<std::mutex> guard(m_overlayLock);
        m_bWholePicture = true;
        m_areaStart = m_areaEnd = kNoPoint;
    }
    RepaintVideo();
}

void CPlaybackWnd::OnClearScreen()
{
    OnSelectedThis();
    {
        std::lock_guard<std::mutex> guard(m_overlayLock);
        m_bWholePicture = false;
        m_areaStart = m_areaEnd = kNoPoint;
    }
    RepaintVideo();
}

void CPlaybackWnd::OnCloseDynamic()
{
    if (m_pContext == nullptr || m_pContext->GetSelectedIndex() != m_nIndex)
        return;
    OnClearScreen();
    SetDrawAreaMode(false);
}

// Starts a smart search over the drawn area or the whole picture and shows a busy view meanwhile.
// Results are drawn when the thread reports; the area is cleared after a finished search and kept
// after a cancelled one.
void CPlaybackWnd::OnAnalysis()
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr || m_pContext == nullptr)
        return;
    QPointF start;
    QPointF end;
    GetArea(start, end);
    const bool whole = IsWholePicture();
    // An area that was not drawn still has -1 in its corners. The whole-picture choice also leaves
    // them at -1, so it has to be tested first.
    if (!whole && (start.x() < 0 || start.y() < 0 || end.x() < 0 || end.y() < 0)) {
        m_pContext->Ui().Business()->ShowInformation(tr("Draw the search area first."),
                                                              this);
        return;
    }
    m_grid = BuildSearchGrid(m_pVideoArea->size(), start, end, whole);
    // The thread is given the context and the kind of search but no window, so the window to
    // search is noted in the context before the thread starts.
    m_pContext->SetSearchStart(m_nIndex);
    // The search runs on its thread behind the busy view; a cancel never waits for it.
    auto* pThread = new CPlaybackSearchThread(m_pContext, CPlaybackSearchThread::SmartSearch);
    pThread->setParent(this);
    pThread->SetSmartGrid(m_grid);
    connect(pThread, &CPlaybackSearchThread::SendWriteOver, this,
            &CPlaybackWnd::OnSearchAnalysisFinished);
    ChaseDialog* pBusy = OpenBusyView(this, tr("Search..."), true);
    // The busy view may be deleted before the thread ends. The functions below hold a QPointer,
    // which turns null then, instead of the bare pointer.
    const QPointer<ChaseDialog> busy(pBusy);
    auto closeBusy = [this, busy] {
        if (busy == nullptr)
            return;
        // Cut off first, so that nothing the view emits while it closes can come back to this
        // window as a cancel.
        busy->disconnect(this);
        busy->hide();
        busy->deleteLater();
    };
    connect(pThread, &CPlaybackSearchThread::SendWriteOver, this, [this, busy, closeBusy] {
        if (busy == nullptr)
            return;
        closeBusy();
        OnClearScreen();
        m_grid.fill(0);
    });
    // A cancelled search keeps the area for another try.
    connect(pBusy, &QDialog::rejected, this, [pThread, closeBusy] {
        pThread->OnStopThread();
        closeBusy();
    });
    // The thread object removes itself once it has run out. After a cancel this may be some time
    // later, and nothing waits for it.
    connect(pThread, &QThread::finished, pThread, &QObject::deleteLater);
    pThread->Start();
}

void CPlaybackWnd::OnSearchAnalysisFinished()
{
    CMultiTimeSlider* pLine = m_pContext != nullptr ? m_pContext->m_pTimeSlider : nullptr;
    if (pLine == nullptr)
        return;
    // Smart search hits have type 100 on the time line. Just this window's hits are replaced; its
    // tags, of type 101, and the rows of other windows stay.
    pLine->RemoveRecordType(100, m_nIndex);
    pLine->AddRecordSegments(
        m_pContext->GetResults(CPlaybackContext::SmartResults, m_nIndex).segments, m_nIndex);
}

// Moves playback to the next or previous smart search hit. In synchronous mode the group then
// follows to the time the player reports; a negative time means there was no jump, so the group is
// left where it is and an error is shown.
void CPlaybackWnd::JumpToHit(bool next)
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    SynPlaybackRemote* pGroup = IsSynchronous() ? m_pContext->m_pSynPlayback : nullptr;
    m_pContext->Run(
        [pRemote, pGroup, next] {
            const int64_t time = next ? pRemote->PlayNextSmartFile() : pRemote->PlayPrevSmartFile();
            if (time >= 0 && pGroup != nullptr)
                pGroup->SetPlaybackTime(time);
            return time;
        },
        [this](int64_t time) {
            if (time < 0)
                m_pContext->ShowPlaybackError(m_nIndex);
        });
    QWidget* pButton = next ? static_cast<QWidget*>(m_pContext->m_pNextButton)
                            : static_cast<QWidget*>(m_pContext->m_pPreviousButton);
    // Disabled at once, so that quick clicks do not queue several jumps. The next timer tick
    // enables it again if there is a further hit in that direction.
    if (pButton != nullptr)
        pButton->setEnabled(false);
}

void CPlaybackWnd::OnDynamicPrevious()
{
    JumpToHit(false);
}

void CPlaybackWnd::OnDynamicNext()
{
    JumpToHit(true);
}

// Turns digital zoom on or off while something plays. Zoom and area drawing share the mouse and
// the corners, so turning zoom either way also ends drawing and the whole-picture choice.
void CPlaybackWnd::OnDigitalZoom()
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = PlayingRemote();
    if (pRemote == nullptr)
        return;
    const bool on = !IsDigitalZoomOn();
    {
        std::lock_guard<std::mutex> guard(m_overlayLock);
        m_bDigitalZoom = on;
        m_bWholePicture = false;
        // An area drawn for the search would otherwise show up as the zoom rectangle, because both
        // use the same two corners.
        if (on)
            m_areaStart = m_areaEnd = kNoPoint;
    }
    if (on) {
        SetButtonOn(m_buttons[ButtonDigitalZoom], true);
        if (m_bPointerOverVideo)
            setCursor(QCursor(QPixmap(QStringLiteral(":/images/cursor/EZoom.png")), 11, 11));
    } else {
        setCursor(Qt::ArrowCursor);
        // An empty region takes the place of the one set by a drag, so the zoom ends on the player
        // too and not just on the button.
        m_pContext->Run([pRemote] { return pRemote->SetDisplayRegion(0, 0, 0, 0); },
                        [this](bool ok) {
                            if (!ok)
                                m_pContext->ShowPlaybackError(m_nIndex);
                        });
        SetButtonOn(m_buttons[ButtonDigitalZoom], false);
    }
    if (IsDrawAreaOn())
        SetDrawAreaMode(false);
    RepaintVideo();
}

// Ends zoom for other methods, such as OnPlayStopped and OnDrawArea. It uses Remote and not
// PlayingRemote, so the player's region is reset even after playback has ended. No error is shown,
// since the user did not ask for this step. Callers must not hold m_overlayLock.
void CPlaybackWnd::StopDigitalZoom()
{
    {
        std::lock_guard<std::mutex> guard(m_overlayLock);
        m_bDigitalZoom = false;
    }
    setCursor(Qt::ArrowCursor);
    SetButtonOn(m_buttons[ButtonDigitalZoom], false);
    if (CPlaybackRemote* pRemote = Remote())
        m_pContext->Run([pRemote] { pRemote->SetDisplayRegion(0, 0, 0, 0); });
}
