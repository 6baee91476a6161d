// Instant playback of a live play window: the camera's recent recordings replayed in the
// window's second picture frame, with play control, clips, snapshots, sound and tags.
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/BusinessRelated/Starters.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/LiveDialogs/RemoteSearchDownLoad.h"
#include "ui/Playback/LineEditDialog.h"
#include "ui/PlayFrame/MainviewPreviewWndTop.h"
#include "ui/PlayFrame/PreviewPlayBottom.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/IconCache.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Log/Log.h"
#include "module/Playback/PlaybackFile/PlaybackFile.h"
#include "module/Public/DeviceWriteGate.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>

using namespace Vantic;

namespace {

// The controller's states (see CPlaybackRemote::StateType for the named ones).
enum PlaybackState {
    // The values match what the controller reports as int, so the order and the gaps (3, 4, 17 and
    // 20 have no name here) must stay; a number without a case ends in the default branch of
    // UpdatePlaybackState. m_nPlaybackState starts in the header as a bare 5, which is
    // StateStopped.
    StateStarted = 1, StatePositionChanged = 2, StateStopped = 5, StateFinished = 6,
    StateErrorStop = 7, StatePaused = 8, StateResumed = 9, StateFaster = 10, StateSlower = 11,
    StateSingleFrame = 12, StateNormalSpeed = 13, StateClipStarted = 14, StateClipStopped = 15,
    StateClipFile = 16, StateSoundOn = 18, StateSoundOff = 19, StateDownloadStarted = 21,
    StateDownloadStopped = 22, StateDownloadCompleted = 23, StateDownloadFailed = 24,
    StateDownloadNextFile = 25, StateFileDownloaded = 26, StateFileFailed = 27,
};

// The time line is fed twice a second while a playback plays.
constexpr int kTimeTimerMs = 500;
// Disk space is looked at every three seconds while a clip is written, so a clip can run on for up
// to that long after space got short.
constexpr int kSpaceTimerMs = 3000;

// The play and pause pictures show what the next press does; the record and sound pictures below
// show the present state instead.
const char* const kPlayIcon = ":/images/MainView/PlayBack/play.png";
const char* const kPauseIcon = ":/images/MainView/PlayBack/pause.png";
const char* const kRecordIcon = ":/images/MainView/Preview/record.png";
const char* const kRecordingIcon = ":/images/MainView/Preview/Recording.png";
const char* const kSoundOnIcon = ":/images/public/Volume/OpenSound.png";
const char* const kSoundOffIcon = ":/images/public/Volume/CloseSound.png";

// Empty when the handle no longer leads to a camera, so a message built from it then begins with
// its fixed text.
QString CameraName(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    return pStream == nullptr ? QString() : ToQString(pStream->GetStreamInfo().Name);
}

// A negative type is refused before the cast: -1 would turn into 65535 as uint16_t and be looked
// up as a real type.
bool SupportsTags(CUiContext& context, int deviceType)
{
    return deviceType >= 0
           && context.Module<CDeviceTypeAbility>()->SupportsRecordLabel(
               static_cast<uint16_t>(deviceType));
}

} // namespace

// Needs the bottom bar, the playback frame and the playback menu's actions to exist already: it
// stores the action pointers, connects the bar's buttons and ends by putting all of them into the
// stopped look.
void CPreviewPlayWnd::InitInstantPlayback()
{
    m_pPlayBackSearch = std::make_unique<CPlayBackSearch>(m_context, m_nWndIndex);
    // Queued, so the handler runs later from this window's event loop, whichever thread reports
    // the state, and never inside the controller's own call.
    connect(m_pPlayBackSearch.get(), &CPlayBackSearch::UpdatePlayStateSig, this,
            &CPreviewPlayWnd::UpdatePlaybackState, Qt::QueuedConnection);
    connect(m_pPlayBackSearch.get(), &CPlayBackSearch::SignalUpdateSwitchFile, this,
            &CPreviewPlayWnd::OnSlotUpdateSwitchFile);
    // A dialog opened once follows every new tag list while it does not download.
    connect(m_pPlayBackSearch.get(), &CPlayBackSearch::SearchFinish, this,
            &CPreviewPlayWnd::OnUpdateDownLoadTag, Qt::QueuedConnection);
    // Both timers are only made here. The time timer starts with a reported playback start, the
    // space timer with a successful clip start.
    m_pTimeTimer = new QTimer(this);
    m_pSpaceTimer = new QTimer(this);
    connect(m_pTimeTimer, &QTimer::timeout, this, &CPreviewPlayWnd::UpdatePlaybackTime);
    connect(m_pSpaceTimer, &QTimer::timeout, this, &CPreviewPlayWnd::CheckPlaybackVedioSpace);

    // The entries of the playback menu press the bar's buttons, which reach the slots below.
    const std::pair<PlaybackEntry, QAction*> entries[] = {
        {EntryStart, m_pActPlaybackStart},       {EntryStop, m_pActPlaybackStop},
        {EntryFast, m_pActPlaybackFast},         {EntrySlow, m_pActPlaybackSlow},
        {EntryFrame, m_pActPlaybackFrame},       {EntryQuickTag, m_pActQuickAddTag},
        {EntryCustomTag, m_pActCustomAddTag},    {EntryDownloadTag, m_pActDownloadTag},
        {EntrySnapshot, m_pActPlaybackSnapshot}, {EntryRecord, m_pActPlaybackRecord},
        {EntrySound, m_pActPlaybackSound},       {EntryPreview, m_pActPreview},
    };
    // Filled by enum value, so the order of the table does not matter, but each value below
    // EntryCount needs its row: a missing one would leave a null action for EnablePlaybackControls
    // to call.
    for (const auto& [which, pAction] : entries)
        m_playbackEntries[which] = pAction;

    CPreviewPlayBottom* pBar = m_pBottomBar;
    const std::pair<QToolButton*, void (CPreviewPlayWnd::*)()> buttons[] = {
        {pBar->m_pBtnPlaybackStartPlay, &CPreviewPlayWnd::PlaybackStartPlay},
        {pBar->m_pBtnPlaybackStopPlay, &CPreviewPlayWnd::PlaybackStopPlay},
        {pBar->m_pBtnPlaybackFast, &CPreviewPlayWnd::PlaybackFast},
        {pBar->m_pBtnPlaybackSlow, &CPreviewPlayWnd::PlaybackSlow},
        {pBar->m_pBtnPlaybackFrame, &CPreviewPlayWnd::PlaybackFrame},
        {pBar->m_pBtnQuickAddTag, &CPreviewPlayWnd::OnSlotQuickAddTag},
        {pBar->m_pBtnCustomAddTag, &CPreviewPlayWnd::OnSlotCustomAddTag},
        {pBar->m_pBtnDownLoadTag, &CPreviewPlayWnd::OnSlotDownLoadTag},
        {pBar->m_pBtnPlaybackRecord, &CPreviewPlayWnd::PlaybackRecord},
        {pBar->m_pBtnPlaybackVoiceCtrl, &CPreviewPlayWnd::PlaybackVoiceCtrl},
        {pBar->m_pBtnPlaybackSnapshot, &CPreviewPlayWnd::PlaybackSnapshot},
    };
    // One loop connects them all, so a further playback button needs just its row in the table and
    // a slot without parameters.
    for (const auto& [pButton, slot] : buttons)
        connect(pButton, &QToolButton::clicked, this, slot);
    // Has to come last: it uses the entry table and the time timer set up above.
    InitPlaybackToolState();
}

// The stopped look, used at set-up and again after each end of a playback. It also resets
// m_nPlaybackState, so the look and what the play button does change together.
void CPreviewPlayWnd::InitPlaybackToolState()
{
    CPreviewPlayBottom* pBar = m_pBottomBar;
    pBar->m_pBtnPlaybackStartPlay->setIcon(CachedIcon(QLatin1String(kPlayIcon)));
    pBar->m_pBtnPlaybackStartPlay->setToolTip(tr("Play"));
    m_playbackEntries[EntryStart]->setIcon(CachedIcon(QLatin1String(kPlayIcon)));
    m_playbackEntries[EntryStart]->setText(tr("Play"));
    // The play button is left out because it is the way to start; tag download is left out too, as
    // it does not depend on a running playback.
    EnablePlaybackControls({pBar->m_pBtnPlaybackStopPlay, pBar->m_pBtnPlaybackFast,
                            pBar->m_pBtnPlaybackSlow, pBar->m_pBtnPlaybackFrame,
                            pBar->m_pBtnPlaybackVoiceCtrl, pBar->m_pBtnPlaybackRecord,
                            pBar->m_pBtnPlaybackSnapshot, pBar->m_pBtnQuickAddTag,
                            pBar->m_pBtnCustomAddTag},
                           {EntryStop, EntryFast, EntrySlow, EntryFrame, EntrySound, EntryRecord,
                            EntrySnapshot, EntryQuickTag, EntryCustomTag},
                           false);
    // No picture covers the frame any more, so it has to paint its own background again.
    SetBackgroundPainting(m_pPlaybackFrame, true);
    // With this state the next press of play goes to PlayFromInstantTime and not to pause or
    // resume.
    m_nPlaybackState = StateStopped;
    m_pTimeTimer->stop();
}

// The bar's buttons and the menu entries are two separate lists that nothing compares: a caller
// that names a button has to name its entry as well, or bar and menu disagree.
void CPreviewPlayWnd::EnablePlaybackControls(std::initializer_list<QWidget*> buttons,
                                             std::initializer_list<PlaybackEntry> entries,
                                             bool enable)
{
    for (QWidget* pButton : buttons)
        pButton->setEnabled(enable);
    for (PlaybackEntry which : entries)
        m_playbackEntries[which]->setEnabled(enable);
}

// The face tells what the next press does. A held playback offers "Normal Play", since the press
// then runs PlayNormal, while the stopped look of InitPlaybackToolState says "Play".
void CPreviewPlayWnd::SetPlaybackFace(bool playing)
{
    const QIcon icon(QLatin1String(playing ? kPauseIcon : kPlayIcon));
    const QString text = playing ? tr("Pause") : tr("Normal Play");
    m_pBottomBar->m_pBtnPlaybackStartPlay->setIcon(icon);
    m_pBottomBar->m_pBtnPlaybackStartPlay->setToolTip(text);
    m_playbackEntries[EntryStart]->setIcon(icon);
    m_playbackEntries[EntryStart]->setText(text);
}

// Null until InitInstantPlayback has made the search object, so callers test the result before
// they use it.
CPlaybackRemote* CPreviewPlayWnd::GetPlaybackRemote() const
{
    return m_pPlayBackSearch ? m_pPlayBackSearch->GetPlaybackRemote() : nullptr;
}

bool CPreviewPlayWnd::IsPlaybackPlaying() const
{
    CPlaybackRemote* pRemote = GetPlaybackRemote();
    return pRemote != nullptr && pRemote->IsPlaying();
}

bool CPreviewPlayWnd::IsPlaybackRecording() const
{
    CPlaybackRemote* pRemote = GetPlaybackRemote();
    return pRemote != nullptr && pRemote->IsClipping();
}

// The flag says that the dialog got its list from this window, which happens before a download
// runs, so the controller has to confirm that one is under way.
bool CPreviewPlayWnd::IsTagDownloading() const
{
    CPlaybackRemote* pRemote = GetPlaybackRemote();
    return m_bDownloadFromWnd && pRemote != nullptr && pRemote->IsDownloading();
}

bool CPreviewPlayWnd::IsPageCurrentWnd() const
{
    // The page selects exactly its current window.
    return m_pMainView != nullptr && IsSelected();
}

// ---- Modes and times ----

void CPreviewPlayWnd::SwitchPlayMode(int mode)
{
    CPlaybackRemote* pRemote = GetPlaybackRemote();
    // Back to the live picture: the playback and a running download end here, as neither may go on
    // behind the hidden frame.
    if (mode == 0) {
        if (IsPreviewing())
            m_pPreview->SetPlaying(true);
        // Both stops are handed to the same player control, the playback's first and the
        // download's after it.
        StopInstantPlayback();
        if (pRemote != nullptr)
            m_pPlaybackControl->Run([pRemote] { pRemote->StopDownload(); });
        m_pPlaybackFrame->hide();
        m_pVideoFrame->show();
        // IsPlaybackMode compares m_pCurFrame, so the mode changes its answer with this
        // assignment.
        m_pCurFrame = m_pVideoFrame;
    } else {
        // The preview is not ended through StopPreview, only told that it is not playing, so the
        // way back can set it playing again without a new start.
        if (IsPreviewing())
            m_pPreview->SetPlaying(false);
        m_pVideoFrame->hide();
        m_pPlaybackFrame->show();
        // Set before the signals below go out, so a slot that asks IsPlaybackMode already gets
        // true.
        m_pCurFrame = m_pPlaybackFrame;
        // Play in the stopped state starts this far before now, never at 0 (1970).
        ResetInstantTime();
        // The page's search binds the camera too; without a page this binding is the only one.
        if (pRemote != nullptr && !m_pPlayBackSearch->IsSearching() && !pRemote->IsPlaying()
            && !pRemote->IsDownloading())
            pRemote->SetStream(GetCurrentStream());
        emit SwitchToPlayBack();
    }
    // A window that is not the page's current one changes its mode without touching the page's
    // controls.
    if (IsPageCurrentWnd())
        emit SignalRefreshCurrentWnd();
}

// Only asks for the stop. The buttons and m_nPlaybackState follow when the stop is reported to
// UpdatePlaybackState.
void CPreviewPlayWnd::StopInstantPlayback()
{
    if (CPlaybackRemote* pRemote = GetPlaybackRemote())
        g_StopRemotePlayback(m_pPlaybackControl, pRemote);
}

// Now less the configured number of seconds. With 300 configured and a present time of 1700000000
// the result is 1699999700.
int64_t CPreviewPlayWnd::CalcInstantStartTime() const
{
    int seconds = 0;
    // A negative setting counts as 0, so the start never lies in the future; without system
    // parameters it is the present second.
    if (const CSystemParam* pParam = m_context.Module<CSystemParamMgr>()->GetSystemParam())
        seconds = std::max(0, pParam->GetParamInfo()->InstantPlaybackTime);
    return QDateTime::currentSecsSinceEpoch() - seconds;
}

// Fixes the start once, so it does not move on with the clock. Entered at 10:00:00 with 300
// seconds, play pressed at 10:02:00 still begins at 09:55:00 unless the time was reset in between.
void CPreviewPlayWnd::ResetInstantTime()
{
    m_nInstantStartTime = CalcInstantStartTime();
}

void CPreviewPlayWnd::PlayFromInstantTime()
{
    if (m_pPlayBackSearch)
        PlayRemoteFrom(m_nInstantStartTime);
}

// Time is in seconds since 1970. A running playback jumps to it; otherwise a new one is started in
// the playback frame.
void CPreviewPlayWnd::PlayRemoteFrom(int64_t time)
{
    CPlaybackRemote* pRemote = GetPlaybackRemote();
    if (pRemote == nullptr)
        return;
    // This path sends no time signal of its own: the time timer reports the new position while the
    // playback runs.
    if (pRemote->IsPlaying()) {
        g_RemotePlaybackByTime(m_context, m_pPlaybackControl, pRemote, time, this);
        return;
    }
    // UpdatePlaybackTime is silent until the playback plays, so the page's time line is moved to
    // the wanted start at once.
    if (m_pMainView != nullptr)
        emit SignalPlaybackTimeChanged(time);
    // winId makes the frame's native window if there is none yet, which belongs on the GUI thread,
    // so it is called here and its result is passed on.
    g_StartRemotePlayback(m_context, m_pPlaybackControl, pRemote, m_pPlaybackFrame->winId(), time, this);
}

// The day of the search in local time; an invalid date while there is no search object, so callers
// can test it with isValid.
QDate CPreviewPlayWnd::GetInstantPlaybackDate() const
{
    if (!m_pPlayBackSearch)
        return QDate();
    return QDateTime::fromSecsSinceEpoch(m_pPlayBackSearch->GetSearchDayStart()).date();
}

// The step is a power of two: 0 gives "1x", 2 gives "4x", and -3 gives "1/" and then factor 8, so
// "1/8x". A step beyond 3 either way adds no number, so 4 gives just "x".
QString CPreviewPlayWnd::SpeedText(int speed)
{
    QString text;
    if (speed < 0) {
        text = QStringLiteral("1/");
        speed = std::abs(speed);
    }
    static const char* const kFactors[] = {"1", "2", "4", "8"};
    if (speed >= 0 && speed <= 3)
        text += QLatin1String(kFactors[speed]);
    return text + QLatin1Char('x');
}

void CPreviewPlayWnd::UpdateSpeedLabel()
{
    CPlaybackRemote* pRemote = GetPlaybackRemote();
    if (pRemote == nullptr)
        return;
    m_pTopBar->m_pBtnSpeed->setText(SpeedText(pRemote->GetSpeed()));
    // In live mode, or while the bottom bar is hidden, the top bar is left as it is; otherwise it
    // shows exactly while a playback plays.
    if (m_pBottomBar->isVisible() && IsPlaybackMode())
        m_pTopBar->setVisible(pRemote->IsPlaying());
}

// ---- Play control ----

void CPreviewPlayWnd::PlaybackStartPlay()
{
    ActivateWnd();
    CPlaybackRemote* pRemote = GetPlaybackRemote();
    if (pRemote == nullptr)
        return;
    // One button pauses, starts or resumes, by the last state recorded in m_nPlaybackState. That
    // value is not changed here: it follows once the controller has reported what it did.
    switch (m_nPlaybackState) {
    case StateStarted:
    case StateResumed:
    case StateFaster:
    case StateSlower:
    case StateNormalSpeed:
        m_pPlaybackControl->Run([pRemote] { pRemote->Pause(true); });
        break;
    // Finished and failed playbacks come here too, since SetPlaybackStopState records them as
    // stopped.
    case StateStopped:
        PlayFromInstantTime();
        break;
    // Stepping by single frames holds the picture like a pause, so both go back to running
    // playback the same way.
    case StatePaused:
    case StateSingleFrame:
        m_pPlaybackControl->Run([pRemote] { pRemote->PlayNormal(); });
        break;
    default:
        break;
    }
}

void CPreviewPlayWnd::PlaybackStopPlay()
{
    ActivateWnd();
    StopInstantPlayback();
}

void CPreviewPlayWnd::PlaybackFast()
{
    ActivateWnd();
    if (CPlaybackRemote* pRemote = GetPlaybackRemote())
        m_pPlaybackControl->Run([pRemote] { pRemote->Fast(); });
}

void CPreviewPlayWnd::PlaybackSlow()
{
    ActivateWnd();
    if (CPlaybackRemote* pRemote = GetPlaybackRemote())
        m_pPlaybackControl->Run([pRemote] { pRemote->Slow(); });
}

void CPreviewPlayWnd::PlaybackFrame()
{
    ActivateWnd();
    if (CPlaybackRemote* pRemote = GetPlaybackRemote())
        m_pPlaybackControl->Run([pRemote] { pRemote->OneByOne(); });
}

// Sound on or off is read at the press and carried into the task, so the task does the opposite of
// what the operator saw. Icon and text change later, with the reported sound state.
void CPreviewPlayWnd::PlaybackVoiceCtrl()
{
    if (CPlaybackRemote* pRemote = GetPlaybackRemote()) {
        const bool soundOn = pRemote->IsSoundOn();
        m_pPlaybackControl->Run([pRemote, soundOn] {
            if (soundOn)
                pRemote->StopSound();
            else
                pRemote->PlaySound();
        });
    }
    ActivateWnd();
}

void CPreviewPlayWnd::PlaybackSnapshot()
{
    ActivateWnd();
    // The page is tested inside the callback and not before the capture, because the window can
    // lose its page by the time the picture's path arrives.
    CapturePlaybackSnapshot(m_context, m_pPlaybackControl, GetPlaybackRemote(), this,
                            [this](const QString& path) {
                                if (m_pMainView == nullptr)
                                    return;
                                if (CBusinessInterfaceMgr* pMgr =
                                        m_context.Business())
                                    pMgr->ShowSnapshotInformation(path, parentWidget());
                            });
}

// Toggles the clip. The camera's remote record right is asked before either direction, so it is
// needed for stopping as well as for starting.
void CPreviewPlayWnd::PlaybackRecord()
{
    const CHandle<CStream> hStream = GetCurrentStream();
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    CPlaybackRemote* pRemote = GetPlaybackRemote();
    if (pStream == nullptr || pRemote == nullptr)
        return;
    CBusinessInterfaceMgr* pMgr = m_context.Business();
    if (!m_context.Module<CUserMgr>()->HasPermission(PERMISSION_REMOTE_RECORD,
                                                pStream->GetStreamInfo().LSH)) {
        if (pMgr != nullptr)
            pMgr->ShowInformation(CameraName(hStream) + tr(" No remote record privilege."), this);
        return;
    }
    ActivateWnd();
    // Comes before the disk check, so a running clip can be ended when the disk is full.
    if (pRemote->IsClipping()) {
        pRemote->StopClip();
        return;
    }
    // A result above 0 is also the number of the error text to show, which is why it goes straight
    // into GetUIErrorText.
    const int space = CheckVideoDiskSpace(m_context);
    if (space > 0) {
        if (pMgr != nullptr)
            pMgr->ShowEventInformation(m_context.ErrorTexts()->GetUIErrorText(
                                           static_cast<uint32_t>(space)),
                                       this);
        return;
    }
    // The space watch starts only with a clip that really runs; a failed start leaves the timer
    // alone and shows the controller's error.
    if (pRemote->StartClip())
        m_pSpaceTimer->start(kSpaceTimerMs);
    else if (pMgr != nullptr)
        pMgr->ShowObjectError(*pRemote, CameraName(hStream), tr("start recording failed."), this);
}

// The timer ends itself here once no clip runs, whoever ended the clip.
void CPreviewPlayWnd::CheckPlaybackVedioSpace()
{
    CPlaybackRemote* pRemote = GetPlaybackRemote();
    if (pRemote == nullptr || !pRemote->IsClipping()) {
        m_pSpaceTimer->stop();
        return;
    }
    // The reason is kept and not shown at once: the StateClipFile message about the written file
    // comes first, then this text, and the value is cleared there.
    m_nSpaceError = static_cast<unsigned int>(CheckVideoDiskSpace(m_context));
    if (m_nSpaceError > 0)
        pRemote->StopClip();
}

// Runs on each tick, also for a window that is not current, and then just does nothing. So a
// window made current again feeds the time line with the next tick, without a timer restart.
void CPreviewPlayWnd::UpdatePlaybackTime()
{
    CPlaybackRemote* pRemote = GetPlaybackRemote();
    if (!IsPlaybackMode() || !IsPageCurrentWnd() || pRemote == nullptr || !pRemote->IsPlaying())
        return;
    const int64_t time = pRemote->GetPlayingTime();
    // A negative time is no position and is not passed on, so the time line keeps its last place.
    if (time >= 0)
        emit SignalPlaybackTimeChanged(time);
}

// ---- Tags ----

void CPreviewPlayWnd::OnSlotUpdateSwitchFile()
{
    // Decides whether a tag can be put on the file being played; run on each file switch and again
    // when a playback starts or changes position. Without a controller the tag controls go off.
    CPlaybackRemote* pRemote = GetPlaybackRemote();
    bool allowed = false;
    if (pRemote != nullptr) {
        const std::shared_ptr<CPlaybackFile> pFile = pRemote->GetCurrentFile();
        const int kind = pFile != nullptr ? pFile->GetFileKind() : -1;
        // The three recorder kinds allow tags as they are; a continuous NAS file does so only
        // while the controller is not reading from the NAS. No current file is given as kind -1.
        allowed = kind == PLAYBACK_FILE_DVR_CONTINUOUS || kind == PLAYBACK_FILE_DVR_EVENT
                  || kind == PLAYBACK_FILE_DVR_LABEL
                  || (kind == PLAYBACK_FILE_NAS_CONTINUOUS && !pRemote->IsReadingNAS());
    }
    EnablePlaybackControls({m_pBottomBar->m_pBtnQuickAddTag, m_pBottomBar->m_pBtnCustomAddTag},
                           {EntryQuickTag, EntryCustomTag}, allowed);
}

namespace {
// A tag insert the device did not answer (no error code is all ones).
constexpr uint64_t kTagUnanswered = ~uint64_t{0};
} // namespace

// True only means that the insert was asked for. Its outcome arrives in the second function below,
// which shows the error or refreshes the lists.
bool CPreviewPlayWnd::AddPlaybackTag(const std::string& name)
{
    CPlaybackRemote* pRemote = GetPlaybackRemote();
    if (pRemote == nullptr)
        return false;
    // The tag is written on the device: on the player control; the lists follow then.
    m_pPlaybackControl->Run(
        [pRemote, name] {
            // Cleared first, so LastFate speaks about this insert and not about an earlier write.
            CDeviceWriteGate::ClearLastFate();
            // The 0 is spelled as uint64_t because both returns of the lambda must have the same
            // type for it to be deduced.
            if (pRemote->InsertRecordLabel(name) != nullptr)
                return uint64_t{0};
            // A held write becomes the all-ones value, which the answer function can tell from an
            // error code; any other failure carries the controller's own code.
            return CDeviceWriteGate::LastFate() == DeviceWriteFate::Held ? kTagUnanswered
                                                                         : pRemote->GetErrorCode();
        },
        [this](uint64_t failure) {
            // No failure: the device may still keep the tag, and the lists show what it holds.
            if (failure == kTagUnanswered) {
                if (CBusinessInterfaceMgr* pMgr = m_context.Business())
                    pMgr->ShowEventInformation(
                        CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut),
                        parentWidget());
                // Turned into success so that the error branch is skipped and the refresh below
                // still runs.
                failure = 0;
            }
            if (failure != 0) {
                // The 64-bit code is split into two numbers, upper half first: 0x0000000200000007
                // is shown as 2 and 7.
                if (CBusinessInterfaceMgr* pMgr = m_context.Business())
                    pMgr->ShowErrorCode(
                        static_cast<int>(static_cast<uint32_t>(failure >> 32)),
                        static_cast<int>(static_cast<uint32_t>(failure & 0xFFFFFFFFu)),
                        QString(), tr("Add tag failed!"), parentWidget());
                return;
            }
            // Reached after a success or an unanswered insert. The new list also goes to an open
            // download dialog, through the SearchFinish connection.
            m_pPlayBackSearch->RefreshSearch();
            if (IsPageCurrentWnd())
                emit SignalUpdateToolBar();
        });
    return true;
}

namespace {

// The playback a tag can be added to: one that plays and does not download, which the
// operator is told to stop first.
CPlaybackRemote* TaggablePlayback(CUiContext& context, CPreviewPlayWnd& wnd)
{
    // Without a running playback the result is null with no message, as there is no position to
    // tag; a download gives null with the message.
    CPlaybackRemote* pRemote = wnd.GetPlaybackRemote();
    if (pRemote == nullptr || !pRemote->IsPlaying())
        return nullptr;
    if (pRemote->IsDownloading()) {
        if (CBusinessInterfaceMgr* pMgr = context.Business())
            pMgr->ShowInformation(
                QCoreApplication::translate("CPreviewPlayWnd", "Please stop download first."),
                &wnd);
        return nullptr;
    }
    return pRemote;
}

} // namespace

void CPreviewPlayWnd::OnSlotQuickAddTag()
{
    // The quick tag goes in with an empty name and asks the operator nothing.
    if (TaggablePlayback(m_context, *this) != nullptr)
        AddPlaybackTag(std::string());
}

void CPreviewPlayWnd::OnSlotCustomAddTag()
{
    CPlaybackRemote* pRemote = TaggablePlayback(m_context, *this);
    if (pRemote == nullptr)
        return;
    CLineEditDialog dialog(parentWidget());
    dialog.SetTitle(tr("Add Custom Tag"));
    // The playing time is read before the pause is asked for, so the text shows the moment the
    // operator chose.
    dialog.SetTimeText(QDateTime::fromSecsSinceEpoch(pRemote->GetPlayingTime())
                           .toString("yyyy-MM-dd hh:mm:ss"));
    // Saving inserts the tag while exec is still running, thus before the pause is lifted again;
    // closing without saving inserts nothing.
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CPreviewPlayWnd::OnSlotSaveTag);
    // Remembered so that the old condition comes back afterwards: a playback that ran gets
    // Pause(false), one that was already paused gets Pause(true) and stays held.
    const bool paused = pRemote->IsPaused();
    // Held while the operator types, so the playback does not run on from the time shown in the
    // dialog.
    m_pPlaybackControl->Run([pRemote] { pRemote->Pause(true); });
    dialog.exec();
    // Looked up again: the dialog ran the event loop.
    if (CPlaybackRemote* pNow = GetPlaybackRemote())
        m_pPlaybackControl->Run([pNow, paused] { pNow->Pause(paused); });
}

void CPreviewPlayWnd::OnSlotSaveTag(const QString& name)
{
    AddPlaybackTag(ToStdString(name));
}

void CPreviewPlayWnd::OnSlotDownLoadTag()
{
    ActivateWnd();
    CPlaybackRemote* pRemote = GetPlaybackRemote();
    if (pRemote == nullptr)
        return;
    CPlayBackSearch::FileList tags;
    m_pPlayBackSearch->GetLabelFiles(tags);
    // Made once and kept until OnCloseDownload, so its parent and its answer on tag support stay
    // those of the first opening.
    if (!m_pDownloadDlg) {
        m_pDownloadDlg =
            std::make_unique<CRemoteSearchDownLoad>(m_context,
                                                    m_pMainView != nullptr ? parentWidget() : nullptr,
                                                    SupportsTags(m_context, GetDeviceType()));
    }
    // While a download runs, its file list and title must not be replaced; the dialog is then only
    // brought to the front.
    if (!pRemote->IsDownloading()) {
        // From now on OnUpdateDownLoadTag may refill the dialog, and IsTagDownloading can answer
        // true.
        m_bDownloadFromWnd = true;
        m_pDownloadDlg->SetTitle(tr("Files download") + QStringLiteral("(")
                                 + GetGroupStreamName(m_context, GetCurrentStream(), QStringLiteral(" "))
                                 + QStringLiteral(")"));
        m_pDownloadDlg->SetFiles(tags, pRemote, m_pPlaybackControl);
    }
    // Shown and raised each time, because the dialog may already be open behind another window.
    m_pDownloadDlg->show();
    m_pDownloadDlg->raise();
}

// Refills the dialog when a search ends. During a download the list stays as it is, since the
// dialog still follows the files of that list.
void CPreviewPlayWnd::OnUpdateDownLoadTag()
{
    CPlaybackRemote* pRemote = GetPlaybackRemote();
    if (!m_bDownloadFromWnd || !m_pDownloadDlg || pRemote == nullptr || pRemote->IsDownloading())
        return;
    CPlayBackSearch::FileList tags;
    m_pPlayBackSearch->GetLabelFiles(tags);
    m_pDownloadDlg->SetFiles(tags, pRemote, m_pPlaybackControl);
}

void CPreviewPlayWnd::OnCloseDownload()
{
    // The next opening makes a new dialog, with the parent and tag support of that time.
    m_pDownloadDlg.reset();
}

// ---- States ----

void CPreviewPlayWnd::SetPlaybackStopState(const CHandle<CStream>& hStream)
{
    // The controls are reset first, also when the camera is gone; only the operation log and the
    // log line need the camera.
    InitPlaybackToolState();
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return;
    WriteCameraOperationLog(m_context, OPLOG_STOP_REMOTE_PLAYBACK, hStream);
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
             "[tno][CPreviewPlayWnd::UpdatePlayState]Stop [State %d] Remote Playback %d",
             StateStopped, pStream->GetStreamInfo().LSH);
}

// The one place where reported states change the playback controls. The slots above only ask the
// controller, so buttons, menu entries and m_nPlaybackState show what it did and not what was
// pressed.
void CPreviewPlayWnd::UpdatePlaybackState(CPlaybackRemote::StateType state,
                                          REMOTE_PLAYBACK_DATA data, unsigned int streamLsh)
{
    CHandle<CStream> hStream;
    // All ones (4294967295) stands for no camera. The handle then stays empty, and so it does when
    // the lookup finds nothing.
    if (streamLsh != static_cast<unsigned int>(-1)) {
        CHandle<CGroup> hGroup;
        // The state carries only a number and waited in the event queue, so the camera is looked
        // up again here; the group is a by-product that is not used.
        m_context.Module<CGroupMgr>()->FindStream(hGroup, hStream, static_cast<int>(streamLsh));
    }
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream != nullptr)
        qDebug() << "==wfe== CPreviewPlayWnd::UpdatePlayState in -- " << CameraName(hStream)
                 << " -- " << int(state);
    else
        qDebug() << "==wfe== CPreviewPlayWnd::UpdatePlayState in hStream is Empty -- "
                 << streamLsh << " -- " << int(state);
    CBusinessInterfaceMgr* pMgr = m_context.Business();
    CPreviewPlayBottom* pBar = m_pBottomBar;
    const QString text = ToQString(data.text);
    const bool hasPage = m_pMainView != nullptr;
    // Passes the state on if a dialog exists; it captures by reference and so must not be kept
    // beyond this call.
    const auto toDialog = [&] {
        if (m_pDownloadDlg)
            m_pDownloadDlg->OnDownloadState(int(state), data.value);
    };
    // Switched as int, because the cases are the constants of this source and not the names of the
    // controller's own enum.
    switch (int(state)) {
    case StateStarted:
    // A changed position brings the controls back as a start does, but the timer, the log rows and
    // the recorded state below belong to a real start.
    case StatePositionChanged:
        SetPlaybackFace(true);
        EnablePlaybackControls({pBar->m_pBtnPlaybackSnapshot, pBar->m_pBtnPlaybackStopPlay,
                                pBar->m_pBtnPlaybackFast, pBar->m_pBtnPlaybackSlow,
                                pBar->m_pBtnPlaybackFrame, pBar->m_pBtnPlaybackVoiceCtrl,
                                pBar->m_pBtnPlaybackRecord},
                               {EntryStop, EntryFast, EntrySlow, EntryFrame, EntrySound,
                                EntryRecord, EntrySnapshot},
                               true);
        // Apart from the list above, because tags depend on the kind of file and not merely on a
        // running playback.
        OnSlotUpdateSwitchFile();
        // As for the live frame: only the background stops, the picture's child stays live.
        SetBackgroundPainting(m_pPlaybackFrame, false);
        if (int(state) == StateStarted) {
            m_pTimeTimer->start(kTimeTimerMs);
            if (pStream != nullptr) {
                WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
                         "[tno][CPreviewPlayWnd::UpdatePlayState]Start Remote Playback %d",
                         pStream->GetStreamInfo().LSH);
                WriteCameraOperationLog(m_context, OPLOG_START_REMOTE_PLAYBACK, hStream);
            }
            m_nPlaybackState = StateStarted;
        }
        break;
    case StateStopped:
        SetPlaybackStopState(hStream);
        break;
    // A normal end tells the operator, while a plain stop above is silent, since it was asked for.
    // Both record the stopped state, so play starts again from the instant time.
    case StateFinished:
        SetPlaybackStopState(hStream);
        if (pMgr != nullptr)
            pMgr->ShowInformation(tr("Playback finished."), this);
        break;
    case StateErrorStop:
        SetPlaybackStopState(hStream);
        if (hasPage)
            ShowStreamException(m_context, hStream, STREAM_EXCEPTION_PLAYBACK, this);
        break;
    // Stop, sound and clip recording stay usable during a pause; speed, single frame and snapshot
    // wait for the resume, which enables the same four again.
    case StatePaused:
        SetPlaybackFace(false);
        EnablePlaybackControls({pBar->m_pBtnPlaybackFast, pBar->m_pBtnPlaybackSlow,
                                pBar->m_pBtnPlaybackFrame, pBar->m_pBtnPlaybackSnapshot},
                               {EntryFast, EntrySlow, EntryFrame, EntrySnapshot}, false);
        m_nPlaybackState = StatePaused;
        break;
    case StateResumed:
        SetPlaybackFace(true);
        EnablePlaybackControls({pBar->m_pBtnPlaybackFast, pBar->m_pBtnPlaybackSlow,
                                pBar->m_pBtnPlaybackFrame, pBar->m_pBtnPlaybackSnapshot},
                               {EntryFast, EntrySlow, EntryFrame, EntrySnapshot}, true);
        m_nPlaybackState = StateResumed;
        break;
    // The picture keeps running, so the pause face stays. The new speed is shown by
    // UpdateSpeedLabel at the end of this method.
    case StateFaster:
    case StateSlower:
        m_nPlaybackState = int(state);
        break;
    // The single-frame button is not in the disabled list, so the operator can step on; the play
    // face leads back to normal speed.
    case StateSingleFrame:
        SetPlaybackFace(false);
        EnablePlaybackControls({pBar->m_pBtnPlaybackFast, pBar->m_pBtnPlaybackSlow,
                                pBar->m_pBtnPlaybackSnapshot},
                               {EntryFast, EntrySlow, EntrySnapshot}, false);
        m_nPlaybackState = StateSingleFrame;
        break;
    // Ends a pause or the stepping, so it enables again what those two states had disabled.
    case StateNormalSpeed:
        SetPlaybackFace(true);
        EnablePlaybackControls({pBar->m_pBtnPlaybackStopPlay, pBar->m_pBtnPlaybackFast,
                                pBar->m_pBtnPlaybackSlow, pBar->m_pBtnPlaybackFrame,
                                pBar->m_pBtnPlaybackSnapshot},
                               {EntryFrame, EntryFast, EntrySlow, EntrySnapshot}, true);
        m_nPlaybackState = StateNormalSpeed;
        break;
    // The record face changes with the report and not at the press, so a clip that failed to start
    // never looks like a running one.
    case StateClipStarted:
        pBar->m_pBtnPlaybackRecord->setIcon(CachedIcon(QLatin1String(kRecordingIcon)));
        pBar->m_pBtnPlaybackRecord->setToolTip(tr("Stop Recording"));
        m_playbackEntries[EntryRecord]->setIcon(CachedIcon(QLatin1String(kRecordingIcon)));
        m_playbackEntries[EntryRecord]->setText(tr("Stop Recording"));
        break;
    case StateClipStopped:
        pBar->m_pBtnPlaybackRecord->setIcon(CachedIcon(QLatin1String(kRecordIcon)));
        pBar->m_pBtnPlaybackRecord->setToolTip(tr("Start Recording"));
        m_playbackEntries[EntryRecord]->setIcon(CachedIcon(QLatin1String(kRecordIcon)));
        m_playbackEntries[EntryRecord]->setText(tr("Start Recording"));
        // Stops the space watch with the clip, whether the operator or the space check ended it.
        m_pSpaceTimer->stop();
        break;
    case StateClipFile:
        if (hasPage && pMgr != nullptr) {
            pMgr->ShowInformation(text, this, true);
            // Set when the space check ended the clip: the operator first sees the file message,
            // then why the recording stopped. Cleared so that the next clip does not repeat it.
            if (m_nSpaceError != 0) {
                pMgr->ShowEventInformation(
                    m_context.ErrorTexts()->GetUIErrorText(m_nSpaceError),
                    this);
                m_nSpaceError = 0;
            }
        }
        break;
    // The icon shows the present state while tip and menu text name the next action: with sound
    // on, the open speaker stands beside "Close Voice".
    case StateSoundOn:
    case StateSoundOff: {
        const bool on = int(state) == StateSoundOn;
        const QIcon icon(QLatin1String(on ? kSoundOnIcon : kSoundOffIcon));
        pBar->m_pBtnPlaybackVoiceCtrl->setIcon(icon);
        pBar->m_pBtnPlaybackVoiceCtrl->setToolTip(on ? tr("Close Voice") : tr("Open Voice"));
        m_playbackEntries[EntrySound]->setIcon(icon);
        m_playbackEntries[EntrySound]->setText(on ? tr("Close Voice") : tr("Open Sound"));
        break;
    }
    // These three concern the dialog alone; the other download states also show the operator a
    // message when the window has a page.
    case StateDownloadStarted:
    case StateDownloadNextFile:
    case StateFileFailed:
        toDialog();
        break;
    case StateDownloadStopped:
        toDialog();
        if (hasPage && pMgr != nullptr)
            pMgr->ShowInformation(text, this, true);
        break;
    case StateDownloadCompleted:
        toDialog();
        if (hasPage && pMgr != nullptr)
            pMgr->ShowInformation(tr("Download complete!"), this);
        break;
    case StateDownloadFailed:
        // The dialog also leaves its download state when the window has lost its page.
        toDialog();
        if (hasPage)
            ShowStreamException(m_context, hStream, STREAM_EXCEPTION_DOWNLOAD, this);
        break;
    case StateFileDownloaded:
        toDialog();
        if (hasPage && pMgr != nullptr)
            pMgr->ShowInformation(text, this, true);
        break;
    default:
        break;
    }
    // Run after each state, because a start, a stop or a speed step can change both the label and
    // whether the top bar shows.
    UpdateSpeedLabel();
    // The page's tool bar mirrors its current window, so states of the other windows must not
    // refresh it.
    if (IsPageCurrentWnd())
        emit SignalUpdateToolBar();
}
