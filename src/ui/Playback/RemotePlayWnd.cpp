#include "ui/Playback/RemotePlayWnd.h"

#include "module/Public/Utilities/DeviceTime.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/PlayFrame/PlayWndFrame.h"
#include "ui/Playback/BasePlayWnd.h"
#include "ui/Playback/PlaySlider.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/VolumeButton.h"

#include <framedeck/Framedeck.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QLabel>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstring>

using namespace Vantic;

namespace {

constexpr int kTimerMs = 1000;

} // namespace

CRemotePlayWnd::CRemotePlayWnd(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true)
    , m_context(context)
{
    m_form.SetupUi(GetContentFrame());
    SetTitle(tr("Player"));
    m_controls.Connect(*this, &CRemotePlayWnd::OnSliderChanged);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CRemotePlayWnd::OnTimer);
    connect(this, &CRemotePlayWnd::SignalStateStopPlay, this,
            &CRemotePlayWnd::OnStateStopPlayEvent, Qt::QueuedConnection);
    connect(this, &CRemotePlayWnd::SignalStateOpenSound, this, &CRemotePlayWnd::OnStateOpenSound,
            Qt::QueuedConnection);
    connect(this, &CRemotePlayWnd::SignalStateCloseSound, this,
            &CRemotePlayWnd::OnStateCloseSound, Qt::QueuedConnection);
    m_form.SetUpControls();

    SetLook(Look::Initial);
    m_form.m_pBtnToOpenSound->show();
    m_form.m_pBtnToCloseSound->hide();
    {
        const QSignalBlocker blocker(m_form.m_pBtnToOpenSound);
        m_form.m_pBtnToOpenSound->SetVolume(m_player.GetVolume());
    }
    // Snapshots of a found file are not offered.
    m_form.m_pBtnSnapshot->hide();
    m_form.m_pLabelState->setText("00:00:00/00:00:00");
    Attach(&m_player);
}

CRemotePlayWnd::~CRemotePlayWnd()
{
    // No state reaches a window that is going; the player's thread is joined here.
    Detach(&m_player);
    m_player.StopPlayback(false);
}

bool CRemotePlayWnd::SetStreamParam(int32_t loginHandle, const std::string& deviceName,
                                    int32_t deviceKey, int32_t channelKey, int32_t channelNo)
{
    if (m_player.IsPlaying())
        return false;
    m_strDeviceName = deviceName;
    m_nDeviceKey = deviceKey;
    m_nChannelKey = channelKey;
    m_nChannelNo = channelNo;
    auto param = std::make_unique<CStreamPlayerParam>();
    param->Window = m_form.m_pFramePlayWnd->winId();
    param->UserID = loginHandle;
    param->ChannelNo = channelNo;
    param->StreamLSH = -1;
    param->ChannelLSH = channelKey;
    return m_player.SetParam(std::move(param));
}

bool CRemotePlayWnd::PlayRemoteFile(const tagFoundRecordFile& found)
{
    if (m_player.IsPlaying())
        return false;
    const int64_t start = found.startTime;
    const int64_t end = found.stopTime;
    if (start < 0 || start >= end)
        return false;
    auto file = std::make_shared<CSimplePlaybackFile>(found.name, found.sizeBytes, start, end);
    // The player keeps pointers into its list: the file it has stays until it takes the new one.
    if (!m_player.SetFileList(PlaybackFileList{file.get()}))
        return false;
    m_pCurrentFile = std::move(file);
    m_nDuration = static_cast<int32_t>(std::min<int64_t>(end - start, INT32_MAX));
    return true;
}

bool CRemotePlayWnd::PlayRemoteFile(const std::uint8_t* record, std::size_t sizeBytes)
{
    const std::optional<tagFoundRecordFile> found = FoundRecordFileOfBytes(record, sizeBytes);
    return found.has_value() && PlayRemoteFile(*found);
}

void CRemotePlayWnd::Update()
{
    const int state = m_player.GetState();
    // Widgets are touched and log rows written on the GUI thread only.
    if (QThread::currentThread() == thread())
        ApplyState(state);
    else
        QMetaObject::invokeMethod(this, "ApplyState", Qt::QueuedConnection, Q_ARG(int, state));
}

void CRemotePlayWnd::ApplyState(int state)
{
    switch (state) {
    case CStreamPlayer::STATE_STARTED:
        m_bStepping = false;
        SetLook(Look::Playing);
        m_form.m_pBtnToOpenSound->setEnabled(true);
        m_form.m_pBtnToCloseSound->setEnabled(true);
        m_form.m_pBtnZoom->setEnabled(true);
        m_form.m_pBtnToCloseSound->SetVolume(m_player.GetVolume());
        m_llBaseTime = -1;
        // The frame keeps painting: the decoder's picture is a child widget of it.
        m_pTimer->start(kTimerMs);
        m_form.m_pSlider->setValue(0);
        m_form.m_pSlider->setEnabled(true);
        m_form.m_pLabelSpeed->setText("X1");
        m_totalTime = QTime(0, 0, 0).addSecs(m_nDuration);
        m_form.m_pLabelState->setText("00:00:00/" + m_totalTime.toString("hh:mm:ss"));
        WriteOperationLog(OPLOG_START_REMOTE_PLAYBACK, tr("Start Remote Playback"));
        m_form.m_pLabelSpeed->show();
        break;
    case CStreamPlayer::STATE_NEXT_FILE:
        m_bStepping = false;
        SetLook(Look::Playing);
        break;
    case CStreamPlayer::STATE_STOPPED:
    case CStreamPlayer::STATE_ALL_ENDED:
    case CStreamPlayer::StatePlayException:
        m_bStepping = false;
        m_form.m_pLabelState->setText("00:00:00/00:00:00");
        emit SignalStateStopPlay();
        WriteOperationLog(OPLOG_STOP_REMOTE_PLAYBACK, tr("Stop Remote Playback"));
        break;
    case CStreamPlayer::STATE_PAUSED:
        m_bStepping = false;
        SetLook(Look::Paused);
        break;
    case CStreamPlayer::STATE_FASTER:
    case CStreamPlayer::STATE_SLOWER:
        m_bStepping = false;
        SetLook(Look::Playing);
        m_form.m_pLabelSpeed->setText(CBasePlayWnd::SpeedText(m_player.GetSpeed()));
        break;
    case CStreamPlayer::STATE_ONE_FRAME:
        m_bStepping = true;
        SetLook(Look::Stepping);
        UpdatePlayTime(true, true);
        break;
    case CStreamPlayer::STATE_NORMAL:
        m_bStepping = false;
        SetLook(Look::Playing);
        m_form.m_pLabelSpeed->setText("X1");
        break;
    case CStreamPlayer::STATE_SOUND_OPENED:
        emit SignalStateOpenSound();
        break;
    case CStreamPlayer::STATE_SOUND_CLOSED:
        emit SignalStateCloseSound();
        break;
    default:
        break;
    }
}

void CRemotePlayWnd::SetLook(Look look)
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
    if (initial) {
        m_form.m_pBtnToCloseSound->hide();
        m_form.m_pLabelSpeed->hide();
        m_form.m_pBtnToOpenSound->setEnabled(false);
        m_form.m_pBtnToCloseSound->setEnabled(false);
        m_form.m_pBtnZoom->setEnabled(false);
    }
}

void CRemotePlayWnd::OnStateStopPlayEvent()
{
    SetLook(Look::Initial);
    m_form.m_pBtnToOpenSound->show();
    m_pTimer->stop();
    m_form.m_pSlider->setValue(0);
    m_form.m_pSlider->setEnabled(false);
}

void CRemotePlayWnd::OnStateOpenSound()
{
    m_form.m_pBtnToOpenSound->hide();
    m_form.m_pBtnToCloseSound->show();
    m_form.m_pBtnToCloseSound->SetVolume(m_player.GetVolume());
}

void CRemotePlayWnd::OnStateCloseSound()
{
    m_form.m_pBtnToCloseSound->hide();
    m_form.m_pBtnToOpenSound->show();
    m_form.m_pBtnToOpenSound->SetVolume(m_player.GetVolume());
}

void CRemotePlayWnd::OnStartPlay()
{
    if (!m_player.StartPlayback(0)) {
        if (m_context.Business() != nullptr)
            m_context.Business()->ShowObjectError(m_player, QString(), tr("Start remote playback failed!"),
                                        this);
        return;
    }
    m_player.SetDrawCallback(
        [](int port, RNDR_DC dc, void* pUser) {
            OnDraw(port, dc, pUser);
        },
        this);
}

void CRemotePlayWnd::OnDraw(int /*port*/, void* dc, void* pUser)
{
    auto* pThis = static_cast<CRemotePlayWnd*>(pUser);
    if (pThis == nullptr || dc == nullptr || !pThis->m_controls.IsZoomOn())
        return;
    pThis->m_form.m_pFramePlayWnd->DrawZoomRect(*static_cast<QPainter*>(dc));
}

void CRemotePlayWnd::OnStopPlay()
{
    m_player.StopPlayback(false);
    if (m_controls.IsZoomOn())
        m_controls.ZoomOff();
}

void CRemotePlayWnd::OnPause()
{
    m_player.Pause(true);
}

void CRemotePlayWnd::OnNormal()
{
    m_player.PlayNormal();
}

void CRemotePlayWnd::OnFast()
{
    m_player.Fast();
}

void CRemotePlayWnd::OnSlow()
{
    m_player.Slow();
}

void CRemotePlayWnd::OnFrame()
{
    m_player.OneByOne();
}

void CRemotePlayWnd::OnSnapshot()
{
    if (!m_player.IsPlaying() || m_player.IsPaused() || m_bStepping || !m_player.Snapshot())
        return;
    if (m_context.Business() != nullptr)
        m_context.Business()->ShowSnapshotInformation(ToQString(m_player.GetCapturePicName().c_str()), this);
}

void CRemotePlayWnd::OnTimer()
{
    if (!m_player.IsPaused() && !m_bStepping)
        UpdatePlayTime(!m_bSliderDragged, true);
}

void CRemotePlayWnd::UpdatePlayTime(bool sliderPart, bool labelPart)
{
    if (!m_player.IsPlaying())
        return;
    const int64_t shown = m_player.GetPlayingTime();
    if (m_llBaseTime == -1)
        m_llBaseTime = shown;
    const int64_t elapsed = shown - m_llBaseTime;
    if (shown < 0 || elapsed <= 0)
        return;
    if (labelPart) {
        const QTime played = QTime(0, 0, 0).addSecs(static_cast<int>(elapsed));
        m_form.m_pLabelState->setText(played.toString("hh:mm:ss") + "/"
                                      + m_totalTime.toString("hh:mm:ss"));
    }
    if (sliderPart && m_nDuration > 0)
        m_form.m_pSlider->setValue(
            static_cast<int>(double(elapsed) * 100.0 / double(m_nDuration) + 0.5));
}

void CRemotePlayWnd::OnMousePressSlider(int /*value*/)
{
    m_bSliderDragged = true;
}

int64_t CRemotePlayWnd::SliderTime(int value) const
{
    if (m_pCurrentFile == nullptr)
        return -1;
    // Past either end of the slider the position is its end.
    const int position = std::clamp(value, 0, 99);
    return m_pCurrentFile->GetPlayStartTime()
           + static_cast<int64_t>(double(position) * double(m_nDuration) * 0.01 + 0.5);
}

void CRemotePlayWnd::OnSliderChanged(int value)
{
    m_bSliderDragged = false;
    if (m_player.IsPlaying() && m_pCurrentFile != nullptr)
        m_player.SetPlaybackTime(SliderTime(value));
}

void CRemotePlayWnd::OnCifBtnClicked()
{
    m_controls.OnCifBtnClicked();
}

void CRemotePlayWnd::On4CifBtnClicked()
{
    m_controls.On4CifBtnClicked();
}

void CRemotePlayWnd::OnVolumeChanged(int value)
{
    m_controls.OnVolumeChanged(value);
}

void CRemotePlayWnd::OnOpenVoiceClicked(bool open)
{
    if (open && !m_controls.OpenSound() && m_context.Business() != nullptr)
        m_context.Business()->ShowInformation(tr("The video file does not support voice."), this);
}

void CRemotePlayWnd::OnCloseVoiceClicked(bool close)
{
    m_controls.OnCloseVoiceClicked(close);
}

void CRemotePlayWnd::OnEnableZoom()
{
    m_controls.ToggleZoom();
}

void CRemotePlayWnd::WriteOperationLog(int type, const QString& content)
{
    USER_DATA user;
    if (m_nDeviceKey == -1 || !m_context.Module<CUserMgr>()->GetCurrentUser(user))
        return;
    m_context.Module<CLocalLogMgr>()->InsertOperationLog(
        m_nDeviceKey, -1, -1, QDateTime::currentSecsSinceEpoch(), type, ToStdString(content),
        user.LSH, false, -1, false, -1);
}

bool CRemotePlayWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form.m_pFramePlayWnd) {
        if (event->type() == QEvent::MouseButtonRelease) {
            m_controls.ApplyZoomRegion();
        } else if (event->type() == QEvent::Resize) {
            const auto* pResize = static_cast<QResizeEvent*>(event);
            m_form.m_pLabelSpeed->move(pResize->size().width() - m_form.m_pLabelSpeed->width(), 0);
        }
        return false;
    }
    if (watched == this) {
        if (event->type() == QEvent::Enter && m_player.IsPlaying())
            m_form.m_pLabelSpeed->show();
        else if (event->type() == QEvent::Leave)
            m_form.m_pLabelSpeed->hide();
    }
    return CBaseDialog::eventFilter(watched, event);
}


void CRemotePlayWnd::closeEvent(QCloseEvent* event)
{
    m_player.StopPlayback(false);
    if (m_controls.IsZoomOn())
        m_controls.ZoomOff();
    OnCifBtnClicked();
    CBaseDialog::closeEvent(event);
}
