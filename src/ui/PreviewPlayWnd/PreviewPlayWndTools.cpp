// The live play window's tool actions: its bottom-bar buttons, its two context menus and
// the operations the page calls for the same actions.
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/BusinessRelated/Starters.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/MainViewBusiness/MainViewBusiness.h"
#include "ui/MainViewBusiness/PlayBackSearch.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/PlayFrame/MainviewPreviewWndTop.h"
#include "ui/PlayFrame/PreviewPlayBottom.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Slider.h"
#include "ui/Public/IconCache.h"

#include <QCursor>
#include <QDateTime>
#include <QDebug>
#include <QDialog>
#include <QMenu>
#include <QToolButton>

using namespace Vantic;

namespace {

constexpr int kRecordRight = 4;
constexpr int kConfigureRight = 5;
constexpr int kRemotePlaybackRight = 7;
constexpr int kVoiceTalkRight = 10;
constexpr unsigned int kNoStream = static_cast<unsigned int>(-1);

const char kRecordIcon[] = ":/images/MainView/Preview/record.png";
const char kRecordingIcon[] = ":/images/MainView/Preview/Recording.png";
const char kTalkIcon[] = ":/images/MainView/Preview/speech.png";
const char kTalkingIcon[] = ":/images/MainView/Preview/Talking.png";

unsigned int StreamLsh(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    return pStream == nullptr ? kNoStream
                              : static_cast<unsigned int>(pStream->GetStreamInfo().LSH);
}

} // namespace

QAction* CPreviewPlayWnd::AddMenuEntry(QMenu* pMenu, const char* text, const char* icon,
                                       bool enabled)
{
    QAction* pAction = pMenu->addAction(tr(text));
    if (icon != nullptr)
        pAction->setIcon(CachedIcon(QString::fromLatin1(icon)));
    pAction->setEnabled(enabled);
    return pAction;
}

void CPreviewPlayWnd::BuildMenus()
{
    if (m_pPreviewMenu == nullptr) {
        QMenu* pMenu = new QMenu(this);
        m_pPreviewMenu = pMenu;
        m_pActSnapshot = AddMenuEntry(pMenu, QT_TR_NOOP("Snapshot"),
                                      ":/images/MainView/Preview/snapshot.png", false);
        m_pActRecord = AddMenuEntry(pMenu, QT_TR_NOOP("Start Recording"), kRecordIcon, false);
        pMenu->addSeparator();
        m_pActTalk = AddMenuEntry(pMenu, QT_TR_NOOP("Start Talking"), kTalkIcon, false);
        m_pActPTZ = AddMenuEntry(pMenu, QT_TR_NOOP("PTZ Control"),
                                 ":/images/MainView/Preview/PTZ.png", false);
        m_pActZoom = AddMenuEntry(pMenu, QT_TR_NOOP("Zoom"),
                                  ":/images/MainView/Preview/eZoom.png", false);
        m_pActStreamState = AddMenuEntry(pMenu, QT_TR_NOOP("Camera State"),
                                         ":/images/MainView/Preview/StreamState.png", false);
        m_pActStreamConfig = AddMenuEntry(pMenu, QT_TR_NOOP("Camera Configure"),
                                          ":/images/MainView/Preview/stream_configure.png", false);
        m_pActSyncTime = AddMenuEntry(pMenu, QT_TR_NOOP("Synchronize Time"),
                                      ":/images/MainView/Preview/Synchronization.png", false);
        m_pActSound = AddMenuEntry(pMenu, QT_TR_NOOP("Open Sound"),
                                   ":/images/public/Volume/CloseSound.png", false);
        pMenu->addSeparator();
        m_pActStopPreview = AddMenuEntry(pMenu, QT_TR_NOOP("Stop Preview"),
                                         ":/images/MainView/ButtonIcon/StopViewing.png", false);
        m_pActPlayback = AddMenuEntry(pMenu, QT_TR_NOOP("Playback"),
                                      ":/images/MainView/Preview/playback.png", false);
        pMenu->addSeparator();
        m_pActFullScreen = AddMenuEntry(pMenu, QT_TR_NOOP("Exit Full Screen"),
                                        ":/images/MenuBar/FullScreen.png", true);
        m_pActIntelligent =
            AddMenuEntry(pMenu, QT_TR_NOOP("Start intelligent analysis"), nullptr, false);

        connect(m_pActSnapshot, &QAction::triggered, this, &CPreviewPlayWnd::Snapshot);
        connect(m_pActRecord, &QAction::triggered, this, &CPreviewPlayWnd::LocalRecord);
        connect(m_pActTalk, &QAction::triggered, this, &CPreviewPlayWnd::VoiceTalk);
        connect(m_pActPTZ, &QAction::triggered, this, &CPreviewPlayWnd::ShowPTZ);
        connect(m_pActZoom, &QAction::triggered, this, &CPreviewPlayWnd::EZoom);
        connect(m_pActStreamState, &QAction::triggered, this, &CPreviewPlayWnd::ShowStreamState);
        connect(m_pActStreamConfig, &QAction::triggered, this,
                &CPreviewPlayWnd::ShowStreamConfig);
        connect(m_pActSyncTime, &QAction::triggered, this, &CPreviewPlayWnd::CheckTime);
        connect(m_pActSound, &QAction::triggered, this, &CPreviewPlayWnd::VoiceCtrl);
        connect(m_pActStopPreview, &QAction::triggered, this, &CPreviewPlayWnd::StopPreviewSlot);
        connect(m_pActPlayback, &QAction::triggered, this, &CPreviewPlayWnd::SwitchState);
        connect(m_pActFullScreen, &QAction::triggered, this, &CPreviewPlayWnd::FullScreenCtrl);
        connect(m_pActIntelligent, &QAction::triggered, this,
                &CPreviewPlayWnd::IntelligentSwitch);
    }
    if (m_pPlaybackMenu == nullptr) {
        QMenu* pMenu = new QMenu(this);
        m_pPlaybackMenu = pMenu;
        m_pActPlaybackStart = AddMenuEntry(pMenu, QT_TR_NOOP("Start"),
                                           ":/images/MainView/PlayBack/play.png", true);
        m_pActPlaybackStop = AddMenuEntry(pMenu, QT_TR_NOOP("Stop"),
                                          ":/images/MainView/PlayBack/stop.png", false);
        m_pActPlaybackFast = AddMenuEntry(pMenu, QT_TR_NOOP("Fast"),
                                          ":/images/MainView/PlayBack/playfastly.png", false);
        m_pActPlaybackSlow = AddMenuEntry(pMenu, QT_TR_NOOP("Slow"),
                                          ":/images/MainView/PlayBack/playslowly.png", false);
        m_pActPlaybackFrame = AddMenuEntry(pMenu, QT_TR_NOOP("Play Single Frame"),
                                           ":/images/MainView/PlayBack/forwardplay.png", false);
        pMenu->addSeparator();
        m_pActQuickAddTag = AddMenuEntry(pMenu, QT_TR_NOOP("Quick Add Tag"),
                                         ":/images/MainView/Preview/QuickAddTag.png", false);
        m_pActCustomAddTag = AddMenuEntry(pMenu, QT_TR_NOOP("Custom Add Tag"),
                                          ":/images/MainView/Preview/CustomAddTag.png", false);
        m_pActDownloadTag = AddMenuEntry(pMenu, QT_TR_NOOP("Download Tag"),
                                         ":/images/MainView/Preview/DownLoadTag.png", true);
        m_pActPlaybackSnapshot = AddMenuEntry(pMenu, QT_TR_NOOP("Snapshot"),
                                              ":/images/MainView/Preview/snapshot.png", false);
        m_pActPlaybackRecord =
            AddMenuEntry(pMenu, QT_TR_NOOP("Start Recording"), kRecordIcon, false);
        m_pActPlaybackSound = AddMenuEntry(pMenu, QT_TR_NOOP("Open Sound"),
                                           ":/images/public/Volume/CloseSound.png", false);
        pMenu->addSeparator();
        m_pActPreview = AddMenuEntry(pMenu, QT_TR_NOOP("Preview"),
                                     ":/images/MainView/Preview/playback.png", true);
        pMenu->addSeparator();
        pMenu->addAction(m_pActFullScreen);

        // An entry does what its button on the playback bar does.
        const std::pair<QAction*, QToolButton*> entries[] = {
            {m_pActPlaybackStart, m_pBottomBar->m_pBtnPlaybackStartPlay},
            {m_pActPlaybackStop, m_pBottomBar->m_pBtnPlaybackStopPlay},
            {m_pActPlaybackFast, m_pBottomBar->m_pBtnPlaybackFast},
            {m_pActPlaybackSlow, m_pBottomBar->m_pBtnPlaybackSlow},
            {m_pActPlaybackFrame, m_pBottomBar->m_pBtnPlaybackFrame},
            {m_pActQuickAddTag, m_pBottomBar->m_pBtnQuickAddTag},
            {m_pActCustomAddTag, m_pBottomBar->m_pBtnCustomAddTag},
            {m_pActDownloadTag, m_pBottomBar->m_pBtnDownLoadTag},
            {m_pActPlaybackSnapshot, m_pBottomBar->m_pBtnPlaybackSnapshot},
            {m_pActPlaybackRecord, m_pBottomBar->m_pBtnPlaybackRecord},
            {m_pActPlaybackSound, m_pBottomBar->m_pBtnPlaybackVoiceCtrl},
        };
        for (const auto& [pAction, pButton] : entries) {
            QToolButton* pTarget = pButton;
            connect(pAction, &QAction::triggered, pTarget, [pTarget] { emit pTarget->clicked(); });
        }
        connect(m_pActPreview, &QAction::triggered, this, &CPreviewPlayWnd::SwitchState);
    }
}

void CPreviewPlayWnd::EnableLiveEntries(bool enabled)
{
    for (QAction* pAction : {m_pActTalk, m_pActRecord, m_pActSnapshot, m_pActPTZ, m_pActZoom,
                             m_pActStreamState, m_pActStreamConfig, m_pActSyncTime,
                             m_pActPlayback, m_pActSound, m_pActStopPreview})
        pAction->setEnabled(enabled);
    m_pBottomBar->m_pBtnStopPreview->setEnabled(enabled);
}

void CPreviewPlayWnd::UpdateToolButtons(const CHandle<CStream>& hStream)
{
    // A zero channel is a mosaic of the device's cameras: no picture, PTZ, state, playback
    // or sound of its own.
    const bool enabled = !IsZeroChannelStream(hStream);
    for (QToolButton* pButton : {m_pBottomBar->m_pBtnPreviewSnapshot, m_pBottomBar->m_pBtnShowPTZ,
                                 m_pBottomBar->m_pBtnShowStreamState,
                                 m_pBottomBar->m_pBtnSwitchState, m_pBottomBar->m_pBtnVoiceCtrl})
        pButton->setEnabled(enabled);
    for (QAction* pAction : {m_pActSnapshot, m_pActPTZ, m_pActStreamState, m_pActPlayback,
                             m_pActSound})
        pAction->setEnabled(enabled);
}

QString CPreviewPlayWnd::CurrentStreamName() const
{
    const std::shared_ptr<CStream> pStream = GetCurrentStream().Lock();
    return pStream == nullptr ? QString() : QString::fromUtf8(pStream->GetStreamInfo().Name);
}

void CPreviewPlayWnd::ShowInformationText(const QString& text)
{
    if (CBusinessInterfaceMgr* pMgr = m_context.Business())
        pMgr->ShowInformation(text, this);
}

void CPreviewPlayWnd::SetTalkLook(bool talking)
{
    const QIcon icon(QString::fromLatin1(talking ? kTalkingIcon : kTalkIcon));
    const QString text = talking ? tr("Stop Talking") : tr("Start Talking");
    m_pActTalk->setText(text);
    m_pActTalk->setIcon(icon);
    m_pBottomBar->m_pBtnVoiceTalk->setIcon(icon);
    m_pBottomBar->m_pBtnVoiceTalk->setToolTip(text);
}

QMenu* CPreviewPlayWnd::PrepareMenu()
{
    if (m_pPage != nullptr)
        m_pActFullScreen->setText(m_pPage->IsFullScreen() ? tr("Exit Full Screen")
                                                              : tr("Full Screen"));
    if (IsPlaybackMode())
        return m_pPlaybackMenu;
    if (IsPreviewing()) {
        const bool recording = IsPreviewRecording();
        m_pActRecord->setEnabled(true);
        m_pActRecord->setText(recording ? tr("Stop Recording") : tr("Start Recording"));
        m_pActRecord->setIcon(
            CachedIcon(QString::fromLatin1(recording ? kRecordingIcon : kRecordIcon)));
    } else {
        m_pActRecord->setEnabled(false);
    }
    // The analysis entry waits for the device's answer, which comes on the pool: the menu
    // opens at once and the entry follows (OnIntelligentRead).
    m_pActIntelligent->setEnabled(false);
    if (GetDeviceType() == TrackingZoomDeviceType) {
        m_pTileTarget->SetStream(GetCurrentStream());
        if (!m_pTileTarget->ReadIntelligent()) {
            ShowInformationText(tr("Get Intelligent State failed."));
            return nullptr;
        }
    }
    return m_pPreviewMenu;
}

void CPreviewPlayWnd::ShowMenu(const QPoint&)
{
    if (QMenu* pMenu = PrepareMenu())
        pMenu->exec(QCursor::pos());
}

bool CPreviewPlayWnd::Snapshot()
{
    ActivateWnd();
    if (!IsPreviewing())
        return false;
    if (IsPlaybackMode()) {
        // The picture waits for the player: on the player control; the notice follows.
        return CapturePlaybackSnapshot(m_context, m_pPlaybackControl, m_pPlayBackSearch->GetPlaybackRemote(),
                                       this, [this](const QString& path) {
                                           if (m_pPage != nullptr)
                                               m_pPage->ShowSnapshotNotice(path);
                                       });
    }
    // The device's picture, or the frame shown now, waits: on the snapshots' own control.
    return g_PreviewSnapshot(m_context, m_pSnapshotControl, m_pStreamMgr->SharePreviewStream(),
                             this, [this](const QString& path) {
                                 if (m_pPage != nullptr)
                                     m_pPage->ShowSnapshotNotice(path);
                             });
}

void CPreviewPlayWnd::LocalRecord()
{
    ActivateWnd();
    if (IsPreviewRecording())
        StopLocalRecord();
    else
        StartLocalRecord(GetCurrentStream());
}

bool CPreviewPlayWnd::StartLocalRecord(const CHandle<CStream>& hStream)
{
    if (!IsPreviewing())
        return false;
    if (!CheckCameraRight(m_context, kRecordRight, GetCurrentStream(), this, RIGHT_NOTIFY))
        return false;
    CPlayWndContainer* pContainer = GetContainer();
    if (pContainer != nullptr && pContainer->IsStreamRecording(hStream)) {
        if (ShowQuestionBox(tr("Start Record"),
                            tr("This camera is recording, continue will stop recording first. "
                               "Are you sure you want to continue?"),
                            this)
            != QDialog::Accepted)
            return false;
        pContainer->StopStreamRecord(hStream);
    }
    if (StartRecord()) {
        emit LocalRecordSignal();
        return true;
    }
    if (CBusinessInterfaceMgr* pMgr = m_context.Business())
        pMgr->ShowObjectError(*static_cast<CBasePreview*>(m_pPreview), CurrentStreamName(),
                              tr("start recording failed."), this);
    return false;
}

bool CPreviewPlayWnd::StopLocalRecord()
{
    if (!IsPreviewing())
        return false;
    m_pPreview->StopRecord();
    emit LocalRecordSignal();
    return true;
}

void CPreviewPlayWnd::SwitchRecord()
{
    if (IsPlaybackMode()) {
        // The clip of the instant playback is recorded through its own button.
        emit m_pBottomBar->m_pBtnPlaybackRecord->clicked();
        return;
    }
    LocalRecord();
}

bool CPreviewPlayWnd::IsPreviewRecording() const
{
    return IsPreviewing() && m_pPreview->IsRecording();
}

bool CPreviewPlayWnd::IsRecording() const
{
    return IsPlaybackMode() ? IsPlaybackRecording() : IsPreviewRecording();
}

void CPreviewPlayWnd::SetVolume(uint16_t volume)
{
    CPlaybackRemote* pRemote = m_pPlayBackSearch->GetPlaybackRemote();
    if (IsPlaybackMode()) {
        if (pRemote != nullptr)
            m_pPlaybackControl->Run([pRemote, volume] { pRemote->SetVolume(volume); });
        return;
    }
    m_pPreview->SetVolume(volume);
}

int CPreviewPlayWnd::GetVolume() const
{
    CPlaybackRemote* pRemote = m_pPlayBackSearch->GetPlaybackRemote();
    if (IsPlaybackMode())
        return pRemote != nullptr ? pRemote->GetVolume() : 0;
    return m_pPreview->GetVolume();
}

bool CPreviewPlayWnd::IsSoundOpen() const
{
    if (!IsPreviewing())
        return false;
    CPlaybackRemote* pRemote = m_pPlayBackSearch->GetPlaybackRemote();
    if (IsPlaybackMode())
        return pRemote != nullptr && pRemote->IsSoundOn();
    return m_pPreview->IsSoundOn();
}

void CPreviewPlayWnd::OpenSound()
{
    CPlaybackRemote* pRemote = m_pPlayBackSearch->GetPlaybackRemote();
    if (IsPlaybackMode()) {
        if (pRemote != nullptr)
            m_pPlaybackControl->Run([pRemote] { pRemote->PlaySound(); });
        return;
    }
    m_pPreview->PlaySound();
}

void CPreviewPlayWnd::CloseSound()
{
    CPlaybackRemote* pRemote = m_pPlayBackSearch->GetPlaybackRemote();
    if (IsPlaybackMode()) {
        if (pRemote != nullptr)
            m_pPlaybackControl->Run([pRemote] { pRemote->StopSound(); });
        return;
    }
    m_pPreview->StopSound();
}

bool CPreviewPlayWnd::IsSnapshotEnabled() const
{
    return IsPlaybackMode() ? m_pBottomBar->m_pBtnPlaybackSnapshot->isEnabled()
                            : m_pBottomBar->m_pBtnPreviewSnapshot->isEnabled();
}

bool CPreviewPlayWnd::IsRecordEnabled() const
{
    return IsPlaybackMode() ? m_pBottomBar->m_pBtnPlaybackRecord->isEnabled()
                            : m_pBottomBar->m_pBtnPreviewRecord->isEnabled();
}

void CPreviewPlayWnd::ResetPTZBtnStyle()
{
    CPreviewPlayBottom::SetHighlighted(m_pBottomBar->m_pBtnShowPTZ, false);
}

void CPreviewPlayWnd::VoiceTalk()
{
    ActivateWnd();
    const CHandle<CStream> hStream = GetCurrentStream();
    if (hStream.Empty() || !CheckCameraRight(m_context, kVoiceTalkRight, hStream, this, RIGHT_NOTIFY))
        return;
    if (m_pTalkMgr->IsTalking(hStream)) {
        m_pTalkMgr->StopTalk(hStream);
        WriteCameraOperationLog(m_context, OPLOG_STOP_VOICE_TALK, hStream);
        return;
    }
    // A refused start shows its own popup; the attempt is logged all the same.
    m_pTalkMgr->StartTalk(hStream);
    WriteCameraOperationLog(m_context, OPLOG_START_VOICE_TALK, hStream);
}

void CPreviewPlayWnd::SetVoiceTalkState(CSoundTalkMgr::StateType state, unsigned int streamLsh)
{
    if (streamLsh == kNoStream)
        return;
    const CHandle<CStream> hStream = GetCurrentStream();
    if (hStream.Empty() || StreamLsh(hStream) != streamLsh)
        return;
    qDebug("[tno][CPreviewPlayWnd::SetVoiceTalkState]StateType:%d", static_cast<int>(state));
    switch (state) {
    case VOICE_TALK_STATE_STARTED:
        SetTalkLook(true);
        break;
    case VOICE_TALK_STATE_ENDED:
        SetTalkLook(false);
        break;
    case VOICE_TALK_STATE_BROKEN:
        SetTalkLook(false);
        if (m_pPage != nullptr) {
            if (CBusinessInterfaceMgr* pMgr = m_context.Business())
                pMgr->ShowEventInformation(
                    CurrentStreamName() + QStringLiteral(" ") + tr("Voice talk exception."), this);
        }
        break;
    default:
        break;
    }
    if (CPlayWndContainer* pContainer = GetContainer())
        pContainer->OnStreamTalkStateChanged(state == VOICE_TALK_STATE_STARTED, streamLsh);
}

void CPreviewPlayWnd::VoiceCtrl()
{
    if (m_pPreview->IsSoundOn()) {
        m_pPreview->StopSound();
    } else if (!m_pPreview->PlaySound()) {
        if (CBusinessInterfaceMgr* pMgr = m_context.Business())
            pMgr->ShowObjectError(*static_cast<CBasePreview*>(m_pPreview), CurrentStreamName(),
                                  tr("Open sound failed."), this);
    }
    ActivateWnd();
}

void CPreviewPlayWnd::ShowPTZ()
{
    if (m_pPTZWnd != nullptr && GetContainer() != nullptr) {
        m_pPTZWnd->move(GetContainer()->GetPTZWndPos(m_pMainView));
        if (m_pPTZWnd->isHidden())
            m_pPTZWnd->show();
        // Shown already, it may stand behind another window: it comes to the front.
        m_pPTZWnd->raise();
    }
    SetEZoom(false);
    ActivateWnd();
}

void CPreviewPlayWnd::ShowStreamState()
{
    ActivateWnd();
    if (m_pPage != nullptr)
        m_pPage->ShowStreamState(GetCurrentStream());
}

void CPreviewPlayWnd::ShowStreamConfig()
{
    ActivateWnd();
    const CHandle<CStream> hStream = GetCurrentStream();
    if (hStream.Empty() || !CheckCameraRight(m_context, kConfigureRight, hStream, this, RIGHT_NOTIFY))
        return;
    if (!IsPreviewing())
        return;
    if (CPlayWndContainer* pContainer = GetContainer())
        pContainer->OpenCameraSettings(hStream);
    if (m_pPage != nullptr && m_pPage->IsCameraSettingsInSameWindow()
        && m_pPage->IsFullScreen())
        FullScreenCtrl();
}

void CPreviewPlayWnd::CheckTime()
{
    ActivateWnd();
    if (!IsPreviewing())
        return;
    g_SyncDeviceTime(m_context, this, GetCurrentStream(), this, [this](bool synced) {
        if (synced && m_pPage != nullptr)
            ShowInformationText(tr("Synchronize time successful."));
    });
}

void CPreviewPlayWnd::FullScreenCtrl()
{
    if (m_pPage != nullptr)
        m_pPage->ToggleFullScreen();
}

void CPreviewPlayWnd::SwitchState()
{
    ActivateWnd();
    if (m_pBottomBar->GetMode() != CPreviewPlayBottom::LiveMode) {
        m_pTopBar->hide();
        m_pBottomBar->SetMode(CPreviewPlayBottom::LiveMode, false);
    } else {
        if (!CheckCameraRight(m_context, kRemotePlaybackRight, GetCurrentStream(), this, RIGHT_NOTIFY))
            return;
        const int deviceType = GetDeviceType();
        const bool tags =
            deviceType >= 0
            && m_context.Module<CDeviceTypeAbility>()->SupportsRecordLabel(
                static_cast<uint16_t>(deviceType));
        m_pBottomBar->SetMode(CPreviewPlayBottom::PlaybackMode, tags);
        for (QAction* pAction : {m_pActQuickAddTag, m_pActCustomAddTag, m_pActDownloadTag})
            pAction->setVisible(tags);
        m_pTopBar->SetMode(1);
    }
    SwitchPlayMode(m_pBottomBar->GetMode());
}

void CPreviewPlayWnd::OnIntelligentRead(bool read, bool on)
{
    if (!read) {
        ShowInformationText(tr("Get Intelligent State failed."));
        return;
    }
    m_bIntelligent = on;
    m_pActIntelligent->setText(m_bIntelligent ? tr("Stop intelligent analysis")
                                              : tr("Start intelligent analysis"));
    m_pActIntelligent->setEnabled(true);
}

void CPreviewPlayWnd::IntelligentSwitch()
{
    m_pTileTarget->SetStream(GetCurrentStream());
    // The device's answer comes in OnIntelligentWritten.
    if (!m_pTileTarget->WriteIntelligent(!m_bIntelligent))
        ShowInformationText(tr("Get Intelligent State failed."));
}

void CPreviewPlayWnd::OnIntelligentWritten(bool on, CLiveTileTarget::WriteResult result)
{
    if (result == CLiveTileTarget::WriteResult::ReadFailed) {
        ShowInformationText(tr("Get Intelligent State failed."));
        return;
    }
    if (result == CLiveTileTarget::WriteResult::WriteFailed) {
        ShowInformationText(on ? tr("Failed to start intelligent analysis.")
                               : tr("Failed to stop intelligent analysis"));
        return;
    }
    // Unanswered, the switch may still take effect: the action keeps what the operator chose.
    if (result == CLiveTileTarget::WriteResult::Unanswered)
        ShowInformationText(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut));
    m_bIntelligent = on;
    m_pActIntelligent->setText(on ? tr("Stop intelligent analysis")
                                  : tr("Start intelligent analysis"));
}

void CPreviewPlayWnd::TrackRate()
{
    m_pBottomBar->ToggleTrackMode();
    m_pBottomBar->SetMode(CPreviewPlayBottom::LiveMode, false);
    if (m_pBottomBar->IsTrackMode()) {
        m_pTileTarget->SetStream(GetCurrentStream());
        // The slider shows the device's value once it answered (OnTrackRatioRead).
        if (!m_pTileTarget->ReadTrackRatio()) {
            ShowInformationText(tr("Failed to get the tracking zoom ratio value."));
            return;
        }
    }
    ActivateWnd();
}

void CPreviewPlayWnd::OnTrackRatioRead(bool read, int ratio)
{
    if (!read) {
        ShowInformationText(tr("Failed to get the tracking zoom ratio value."));
        return;
    }
    // The device holds this value already: the change that follows writes nothing.
    m_pBottomBar->m_pSliderTrackRate->setValue(ratio);
}

void CPreviewPlayWnd::OnTrackValueChanged(int value)
{
    if (value < 1 || value > 15)
        return;
    m_pTileTarget->SetStream(GetCurrentStream());
    // Every step of the slider asks; the device gets the latest value once.
    if (!m_pTileTarget->WriteTrackRatio(value))
        ShowInformationText(tr("Failed to get the tracking zoom ratio value "));
}

void CPreviewPlayWnd::OnTrackRatioWritten(int, CLiveTileTarget::WriteResult result)
{
    if (result == CLiveTileTarget::WriteResult::ReadFailed)
        ShowInformationText(tr("Failed to get the tracking zoom ratio value "));
    else if (result == CLiveTileTarget::WriteResult::WriteFailed)
        ShowInformationText(tr("Failed to set the tracking zoom ratio value"));
    else if (result == CLiveTileTarget::WriteResult::Unanswered)
        ShowInformationText(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut));
}
