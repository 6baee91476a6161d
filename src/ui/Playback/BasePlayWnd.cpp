/*
 * Plays one local video file in a dialog. The pause, speed and frame slots just call the player;
 * the window is attached to it as an observer, and the states it reports come back through Update
 * to ApplyState, which sets the buttons, labels, slider and timer. Reports from other threads are
 * moved to the GUI thread on the way. While a file is open, a one-second timer moves the slider
 * and the time label. Sound, zoom and picture size go through m_controls, and starting, stopping
 * and snapshots are also logged or filed in the information modules.
 */
#include "ui/Playback/BasePlayWnd.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/PlayFrame/PlayWndFrame.h"
#include "ui/Playback/PlaySlider.h"
#include "ui/Public/FileDialog.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/VolumeButton.h"

#include <framedeck/Framedeck.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <QToolButton>

using namespace Vantic;

namespace {

constexpr int kOperationStartLocalPlayback = 1000;
constexpr int kOperationStopLocalPlayback = 1001;
constexpr int kTimerMs = 1000;
constexpr size_t kMaxFileNameLength = 256;

int PlayPerformance(CUiContext& context)
{
    const CSystemParam* pParam = context.Module<CSystemParamMgr>()->GetSystemParam();
    const int value = pParam != nullptr ? pParam->GetParamInfo()->PlayPerformance : 0;
    // Missing parameters and values outside 0 to 2 both fall back to 0.
    return value >= 0 && value <= 2 ? value : 0;
}

QString ClipFolder(CUiContext& context)
{
    const CSystemParam* pParam = context.Module<CSystemParamMgr>()->GetSystemParam();
    return pParam != nullptr ? CharArrayToQString(pParam->GetParamInfo()->VideoFile) : QString();
}

} // namespace

CBasePlayWnd::CBasePlayWnd(CUiContext& context, QWidget* parent, bool showOpenButton)
    : CBaseDialog(parent, false, false, false, false, true)
    , m_context(context)
{
    m_form.SetupUi(GetContentFrame());
    SetTitle(tr("Player"));
    m_controls.Connect(*this, &CBasePlayWnd::SliderChanged);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CBasePlayWnd::OnTimer);
    connect(this, &CBasePlayWnd::StateStopPlaySignal, this, &CBasePlayWnd::OnStateStopPlayEvent);
    // Queued: the end of the file is told on the decoder's thread.
    connect(this, &CBasePlayWnd::SignalFilePlayEnd, this, &CBasePlayWnd::OnStopPlay,
            Qt::QueuedConnection);
    if (showOpenButton)
        connect(m_form.m_pBtnPath, &QAbstractButton::clicked, this, &CBasePlayWnd::OpenFile);
    else
        m_form.m_pBtnPath->hide();
    m_form.SetUpControls();
    setAcceptDrops(true);

    SetLook(Look::Initial);
    m_form.m_pBtnToOpenSound->show();
    m_form.m_pBtnToCloseSound->hide();
    {
        // Blocks the button's signals, so setting the start volume isn't taken for a change by the
        // user.
        const QSignalBlocker blocker(m_form.m_pBtnToOpenSound);
        m_form.m_pBtnToOpenSound->SetVolume(m_player.GetVolume());
    }
    m_form.m_pLabelState->setText("00:00:00/00:00:00");
    // Attached last, so that a report from the player finds the controls already set up.
    Attach(&m_player);
}

CBasePlayWnd::~CBasePlayWnd()
{
    // Detached first: a state reported by CloseFile would otherwise reach a window that is being
    // destroyed.
    Detach(&m_player);
    m_player.CloseFile();
}

void CBasePlayWnd::SetFileName(const std::string& fileName)
{
    // A refused name leaves the stored one unchanged. The limit counts UTF-16 units, so 255 is the
    // longest that passes.
    if (fileName.empty() || ToQString(fileName.c_str()).size() >= int(kMaxFileNameLength))
        return;
    m_strFileName = fileName;
}

QString CBasePlayWnd::SpeedText(int speedLevel)
{
    // Each level doubles or halves the speed: 2 gives "X4", -2 gives "X1/4" and 0 gives "X1".
    return speedLevel >= 0 ? QString("X%1").arg(1 << speedLevel)
                           : QString("X1/%1").arg(1 << -speedLevel);
}

void CBasePlayWnd::Update()
{
    // Read here, on the reporting thread, and passed by value, so a queued call still carries the
    // state it was told about when a later one has followed.
    const int state = m_player.GetNotifiedState();
    // Widgets are touched on the GUI thread only.
    if (QThread::currentThread() == thread())
        ApplyState(state);
    else
        QMetaObject::invokeMethod(this, "ApplyState", Qt::QueuedConnection, Q_ARG(int, state));
}

void CBasePlayWnd::ApplyState(int state)
{
    switch (state) {
    case CPlaybackLocal::PLAYBACK_LOCAL_STATE_OPENED:
        SetLook(Look::Playing);
        m_form.m_pBtnToOpenSound->setEnabled(true);
        m_form.m_pBtnToCloseSound->setEnabled(true);
        m_form.m_pBtnZoom->setEnabled(true);
        m_form.m_pBtnToCloseSound->SetVolume(m_player.GetVolume());
        // The frame keeps painting: the decoder's picture is a child widget of it.
        m_pTimer->start(kTimerMs);
        m_form.m_pSlider->setValue(0);
        m_form.m_pSlider->setEnabled(true);
        m_form.m_pLabelSpeed->setText("X1");
        // Kept for the label, which RefreshTimeLabel rewrites on each tick; a length of 3725
        // seconds shows as 01:02:05.
        m_totalTime = QTime(0, 0, 0).addSecs(m_player.GetFileLength());
        m_form.m_pLabelState->setText("00:00:00/" + m_totalTime.toString("hh:mm:ss"));
        WriteOperationLog(kOperationStartLocalPlayback, tr("Start Local Playback"));
        m_form.m_pLabelSpeed->show();
        break;
    case CPlaybackLocal::PLAYBACK_LOCAL_STATE_CLOSED:
        m_form.m_pLabelState->setText("00:00:00/00:00:00");
        // The connected OnStateStopPlayEvent runs at once on this thread, so the controls are back
        // in their initial look before the log entry is written.
        emit StateStopPlaySignal();
        WriteOperationLog(kOperationStopLocalPlayback, tr("Stop Local Playback"));
        break;
    case CPlaybackLocal::PLAYBACK_LOCAL_STATE_PAUSED:
        SetLook(Look::Paused);
        break;
    case CPlaybackLocal::PLAYBACK_LOCAL_STATE_STEPPED:
        SetLook(Look::Stepping);
        // OnTimer leaves the slider alone while stepping, so each step has to move it here.
        m_form.m_pSlider->setValue(m_player.GetPlayPos());
        break;
    case CPlaybackLocal::PLAYBACK_LOCAL_STATE_FASTER:
    case CPlaybackLocal::PLAYBACK_LOCAL_STATE_SLOWER:
        SetLook(Look::Playing);
        m_form.m_pLabelSpeed->setText(SpeedText(m_player.GetSpeedLevel()));
        break;
    case CPlaybackLocal::PLAYBACK_LOCAL_STATE_NORMAL:
        SetLook(Look::Playing);
        m_form.m_pLabelSpeed->setText("X1");
        break;
    case CPlaybackLocal::PLAYBACK_LOCAL_STATE_SOUND_ON:
        // The two sound buttons are a pair that swap places: the one to open sound shows while
        // sound is off, the one to close it while sound is on.
        m_form.m_pBtnToOpenSound->hide();
        m_form.m_pBtnToCloseSound->show();
        m_form.m_pBtnToCloseSound->SetVolume(m_player.GetVolume());
        break;
    case CPlaybackLocal::PLAYBACK_LOCAL_STATE_SOUND_OFF:
        m_form.m_pBtnToCloseSound->hide();
        m_form.m_pBtnToOpenSound->show();
        m_form.m_pBtnToCloseSound->SetVolume(m_player.GetVolume());
        break;
    case CPlaybackLocal::PLAYBACK_LOCAL_STATE_FILE_END:
        // The queued signal lets the player's notification return before OnStopPlay closes the
        // file; a direct call could close it from inside its own report.
        emit SignalFilePlayEnd();
        break;
    default:
        break;
    }
}

// Sets the buttons for one of four looks. Of Play, Pause and Normal exactly one is visible in
// each: Play initially, Pause while playing, Normal when paused or stepping.
void CBasePlayWnd::SetLook(Look look)
{
    const bool initial = look == Look::Initial;
    const bool playing = look == Look::Playing;
    const bool stepping = look == Look::Stepping;
    m_form.m_pBtnPlay->setVisible(initial);
    m_form.m_pBtnPause->setVisible(playing);
    m_form.m_pBtnNormal->setVisible(look == Look::Paused || stepping);
    m_form.m_pBtnPlay->setEnabled(true);
    m_form.m_pBtnStop->setEnabled(!initial);
    m_form.m_pBtnFast->setEnabled(playing);
    m_form.m_pBtnSlow->setEnabled(playing);
    m_form.m_pBtnFrame->setEnabled(playing || stepping);
    // Matches OnSnapshot, which also refuses while paused or stepping.
    m_form.m_pBtnSnapshot->setEnabled(playing);
    // The sound and zoom buttons are switched off here and on again when a file is opened; changes
    // between playing, paused and stepping leave them alone.
    if (initial) {
        m_form.m_pBtnToCloseSound->hide();
        m_form.m_pLabelSpeed->hide();
        m_form.m_pBtnToOpenSound->setEnabled(false);
        m_form.m_pBtnToCloseSound->setEnabled(false);
        m_form.m_pBtnZoom->setEnabled(false);
    }
}

void CBasePlayWnd::OnStateStopPlayEvent()
{
    SetLook(Look::Initial);
    // SetLook has just hidden the button to close sound, so its counterpart must be shown or
    // neither would be visible.
    m_form.m_pBtnToOpenSound->show();
    m_form.m_pBtnToOpenSound->SetVolume(m_player.GetVolume());
    m_pTimer->stop();
    m_form.m_pSlider->setValue(0);
    m_form.m_pSlider->setEnabled(false);
}

// Opens the stored file. The controls are not touched here: they change when the player reports
// the opened state to ApplyState.
void CBasePlayWnd::OnStartPlay()
{
    if (m_strFileName.empty())
        return;
    const int bFrames = PlayPerformance(m_context);
    // winId makes Qt create a native window for the frame if it has none yet, and the player gets
    // that handle to show the picture in.
    if (!m_player.OpenFile(m_strFileName, m_form.m_pFramePlayWnd->winId())) {
        if (m_context.Business() != nullptr)
            m_context.Business()->ShowObjectError(m_player, QString(), tr("Start playback failed!"), this);
        return;
    }
    m_player.SetThrowBFrame(bFrames);
    // The window travels as the user pointer, which OnDraw casts back, so it must outlive the
    // callback.
    m_player.RegisterDrawFun(
        [](int port, RNDR_DC dc, void* pUser) {
            OnDraw(port, dc, pUser);
        },
        this);
}

void CBasePlayWnd::OnDraw(int /*port*/, void* dc, void* pUser)
{
    auto* pThis = static_cast<CBasePlayWnd*>(pUser);
    // Nothing is drawn unless zoom is on.
    if (pThis == nullptr || dc == nullptr || !pThis->m_controls.IsZoomOn())
        return;
    // The untyped handle is taken for a QPainter, so the caller must pass exactly that.
    pThis->m_form.m_pFramePlayWnd->DrawZoomRect(*static_cast<QPainter*>(dc));
}

// Also runs at the end of a file, through SignalFilePlayEnd. Zoom is turned off so that it doesn't
// carry over to the next file.
void CBasePlayWnd::OnStopPlay()
{
    m_player.CloseFile();
    if (m_controls.IsZoomOn())
        m_controls.ZoomOff();
}

void CBasePlayWnd::OnPause()
{
    // The buttons follow once the player reports the new state, not on the click; the same goes
    // for the slots below.
    m_player.Pause(true);
}

void CBasePlayWnd::OnNormal()
{
    m_player.PlayNormal();
}

void CBasePlayWnd::OnFast()
{
    m_player.Fast();
}

void CBasePlayWnd::OnSlow()
{
    m_player.Slow();
}

void CBasePlayWnd::OnFrame()
{
    m_player.OneByOne();
}

void CBasePlayWnd::RefreshTimeLabel()
{
    if (!m_player.IsOpen())
        return;
    const QTime played = QTime(0, 0, 0).addSecs(int(m_player.GetPlayedTime()));
    m_form.m_pLabelState->setText(played.toString("hh:mm:ss") + "/"
                                  + m_totalTime.toString("hh:mm:ss"));
}

void CBasePlayWnd::OnTimer()
{
    // While the user holds the slider, a tick must not pull it away or change the time label.
    if (m_bSliderDragged)
        return;
    // Paused, the slider stays where it is; when stepping, ApplyState moves it.
    if (!m_player.IsPaused() && !m_player.IsStepping())
        m_form.m_pSlider->setValue(m_player.GetPlayPos());
    RefreshTimeLabel();
}

void CBasePlayWnd::OnMousePressSlider(int /*value*/)
{
    m_bSliderDragged = true;
}

void CBasePlayWnd::SliderChanged(int value)
{
    // Cleared even if no file is open, since OnTimer does nothing while the flag is set.
    m_bSliderDragged = false;
    // Past either end of the slider the position is its end.
    if (m_player.IsOpen() && m_player.SetPlayPos(std::clamp(value, 0, 99)))
        RefreshTimeLabel();
}

void CBasePlayWnd::OpenFile()
{
    // The dialog starts at the last file, or in the configured clip folder if there is none.
    const QString start = m_strFileName.empty() ? ClipFolder(m_context) : ToQString(m_strFileName.c_str());
    const QString path = CFileDialog::GetOpenFileName(
        this, tr("Select Video File"), start, tr("Video Files") + " (*.mp4)", nullptr,
        QFileDialog::DontUseNativeDialog);
    // An empty path means the dialog was cancelled; the present file plays on.
    if (path.isEmpty())
        return;
    SetFileName(ToStdString(path));
    OnStartPlay();
}

void CBasePlayWnd::OnCifBtnClicked()
{
    m_controls.OnCifBtnClicked();
}

void CBasePlayWnd::On4CifBtnClicked()
{
    m_controls.On4CifBtnClicked();
}

void CBasePlayWnd::OnVolumeChanged(int value)
{
    m_controls.OnVolumeChanged(value);
}

void CBasePlayWnd::OnOpenVoiceClicked(bool open)
{
    // OpenSound is called inside the condition: it is skipped when open is false, and the message
    // appears just when it fails.
    if (open && !m_controls.OpenSound() && m_context.Business() != nullptr)
        m_context.Business()->ShowInformation(tr("The video file does not support voice."), this);
}

void CBasePlayWnd::OnCloseVoiceClicked(bool close)
{
    m_controls.OnCloseVoiceClicked(close);
}

void CBasePlayWnd::OnEnableZoom()
{
    m_controls.ToggleZoom();
}

void CBasePlayWnd::OnSnapshot()
{
    if (!m_player.IsOpen() || m_player.IsPaused() || m_player.IsStepping())
        return;
    if (!m_player.Snapshot(std::string())) {
        if (m_context.Business() != nullptr)
            m_context.Business()->ShowObjectError(m_player, QString(), tr("Snapshot failed!"), this);
        return;
    }
    const QString path = ToQString(m_player.GetSnapshotPath().c_str());
    if (m_context.Business() != nullptr)
        m_context.Business()->ShowSnapshotInformation(path, this);
    // With -1 there is no stream to file the picture under, so it stays on disk without an entry
    // in the file manager.
    if (m_sourceKeys.StreamLSH == -1)
        return;
    // The size is read from disk, and a picture not found there is entered with size 0.
    const QFileInfo info(path);
    m_context.Module<CFileMgr>()->AddSnapshotFile(
        m_sourceKeys.ChannelLSH, m_sourceKeys.StreamLSH, QDateTime::currentSecsSinceEpoch(),
        ToStdString(info.fileName()), ToStdString(path),
        info.exists() ? static_cast<int>(info.size()) : 0);
}

void CBasePlayWnd::WriteOperationLog(int type, const QString& content)
{
    // The entry is stamped with the present time in whole seconds and filed under m_sourceKeys and
    // the current user.
    m_context.Module<CLocalLogMgr>()->InsertOperationLog(
        m_sourceKeys.DeviceLSH, m_sourceKeys.GroupLSH, m_sourceKeys.StreamLSH,
        QDateTime::currentSecsSinceEpoch(), type, ToStdString(content), GetCurrentUserLSH(m_context),
        false, -1, false, -1);
}

bool CBasePlayWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form.m_pFramePlayWnd) {
        if (event->type() == QEvent::MouseButtonRelease) {
            // Releasing the mouse ends the drawing of the zoom rectangle, so the region is applied
            // now.
            m_controls.ApplyZoomRegion();
        } else if (event->type() == QEvent::Resize) {
            const auto* pResize = static_cast<QResizeEvent*>(event);
            // Keeps the speed label in the top right corner: in a frame 640 wide, a label 40 wide
            // moves to x 600.
            m_form.m_pLabelSpeed->move(pResize->size().width() - m_form.m_pLabelSpeed->width(), 0);
        }
        // The event is only watched, so the frame still handles it itself.
        return false;
    }
    if (watched == this) {
        switch (event->type()) {
        case QEvent::DragEnter: {
            auto* pDrag = static_cast<QDragEnterEvent*>(event);
            const QList<QUrl> urls = pDrag->mimeData()->urls();
            // Takes exactly one local file. A remote URL gives an empty path and fails the test,
            // which is also case sensitive.
            if (urls.size() == 1 && urls.first().toLocalFile().endsWith(".mp4"))
                pDrag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* pDrop = static_cast<QDropEvent*>(event);
            const QList<QUrl> urls = pDrop->mimeData()->urls();
            // The extension was tested on entry, and Qt delivers a drop only after an accepted
            // drag. The old file is closed before the new name is stored and played.
            if (urls.size() == 1) {
                m_player.CloseFile();
                if (m_controls.IsZoomOn())
                    m_controls.ZoomOff();
                SetFileName(ToStdString(urls.first().toLocalFile()));
                OnStartPlay();
            }
            pDrop->acceptProposedAction();
            return true;
        }
        case QEvent::Enter:
            if (m_player.IsOpen())
                m_form.m_pLabelSpeed->show();
            // Enter and Leave just toggle the speed label and then go on to the base class, unlike
            // the drag events, which end here.
            break;
        case QEvent::Leave:
            m_form.m_pLabelSpeed->hide();
            break;
        default:
            break;
        }
    }
    return CBaseDialog::eventFilter(watched, event);
}


void CBasePlayWnd::closeEvent(QCloseEvent* event)
{
    m_player.CloseFile();
    if (m_controls.IsZoomOn())
        m_controls.ZoomOff();
    // With the name forgotten, OnStartPlay does nothing until a file is chosen again, and OpenFile
    // starts in the clip folder.
    m_strFileName.clear();
    OnCifBtnClicked();
    CBaseDialog::closeEvent(event);
}
