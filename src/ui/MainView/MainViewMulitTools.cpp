// The live-view page's tool bar, its local snapshot and clip browsers and the camera
// actions of its tree menu.
#include "ui/MainView/MainViewMulit.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/InfoMgr/VoiceTalk/StreamVoiceIntercom.h"
#include "module/InfoMgr/VoiceTalk/VoiceIntercom.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/BusinessRelated/TalkCalls.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/LiveDialogs/StreamStateWnd.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainviewStartButton.h"
#include "ui/MainViewBusiness/MainViewBusiness.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/Playback/DisplayPicture.h"
#include "ui/Playback/DisplayPlayBackVideo.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/Public/MessageBox.h"
#include "ui/Tree/MainviewGroupModel.h"
#include "ui/Tree/MainviewGroupView.h"
#include "ui/Public/VolumeButton.h"
#include "ui/Shell/DragFrameMgr.h"
#include "ui/Shell/PageMgr.h"

#include <QDialog>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

using namespace Vantic;

namespace {

constexpr int kConfigureRight = 5;
constexpr int kVoiceTalkRight = 10;
constexpr int kSystemEmailEntry = 3;
constexpr int kItemGroup = 0;
constexpr int kItemClips = 2;
constexpr int kItemSnapshots = 3;

bool IsDefaultEmail(const tagEmailData& data)
{
    return data.SMTPAddr[0] == 0 && data.SMTPPort == 25 && data.SMTPUserName[0] == 0
           && data.SMTPPwd[0] == 0 && data.EmailFrom[0] == 0 && data.EmailTo[0] == 0
           && !data.IsSSL;
}

} // namespace

int CMainViewMulit::ToolBarMode(const CPreviewPlayWnd* pWnd)
{
    if (pWnd == nullptr || !pWnd->IsPreviewing())
        return 0;
    return pWnd->IsPlaybackMode() ? 2 : 1;
}

QString CMainViewMulit::ConnectModeText(const CPreviewPlayWnd* pWnd)
{
    if (pWnd == nullptr || !pWnd->IsPreviewing() || pWnd->GetPreviewStream() == nullptr)
        return QString();
    // The preview knows only direct and relayed links; P2P does not occur here.
    return pWnd->GetPreviewStream()->GetRelayState() != CPreviewStream::RELAY_STATE_DIRECT
               ? tr("Relay")
               : QString();
}

void CMainViewMulit::UpdateToolBar()
{
    CPreviewPlayWnd* pWnd = m_pCurWnd;
    if (pWnd != nullptr) {
        // The pages are built by the container: it is asked only once windows are lent.
        const bool cycling =
            m_context.MainViews()->IsPoolWndCycling(pWnd->GetWndIndex());
        m_pBtnCycle->setToolTip(cycling ? tr("Stop Cycling") : tr("Start Cycling"));
        if (m_pBtnCycle->icon().isNull())
            m_pBtnCycle->setText(m_pBtnCycle->toolTip()); // a button without a picture names itself
    }
    m_pBtnStartPreview->SetState(HasActivePreview() ? CMainviewStartButton::StopState
                                                    : CMainviewStartButton::StartState);
    const bool anyCycling = IsAnyCycling();
    m_pBtnCyclePre->setEnabled(anyCycling);
    m_pBtnCycleNext->setEnabled(anyCycling);
    // The page cycle holds the shown windows: the split stays while it runs.
    m_pBtnCutMore->setEnabled(!anyCycling || !IsPageCycling());

    const bool active = pWnd != nullptr && (IsWindowCycling(pWnd) || pWnd->IsPreviewing());
    m_pBtnSnapshot->setEnabled(active && pWnd->IsSnapshotEnabled());
    m_pBtnLocalRecord->setEnabled(active && pWnd->IsRecordEnabled());
    SetBottomBarMode(ToolBarMode(pWnd));
    if (pWnd == nullptr)
        return;

    const CHandle<CStream> hStream = pWnd->GetCurrentStream();
    const bool silent = pWnd->IsPlaybackMode() ? !pWnd->IsPlaybackPlaying()
                                               : !pWnd->IsPreviewing();
    m_pVolumeBtn->setEnabled(!silent && !hStream.Empty() && !IsZeroChannelStream(hStream));
    const bool soundOpen = pWnd->IsSoundOpen();
    m_pVolumeBtn->SetEnabled(soundOpen);
    m_pVolumeBtn->SetIcon(QIcon(soundOpen ? QStringLiteral(":/images/public/Volume/BigOpenSound.png")
                                          : QStringLiteral(":/images/public/Volume/BigCloseSound.png")));
    const QString connectMode = ConnectModeText(pWnd);
    m_pLabelConnectMode->setText(connectMode);
    m_pLabelConnectMode->setVisible(!connectMode.isEmpty());
}

int CMainViewMulit::CurrentItemType() const
{
    int type = -1;
    const QModelIndex index = m_pGroupTree->currentIndex();
    if (!m_pModel || !index.isValid() || !m_pModel->GetItemType(index, type))
        return -1;
    return type;
}

void CMainViewMulit::SetBottomBarMode(int mode)
{
    const int itemType = CurrentItemType();
    const bool localFiles = itemType == kItemClips || itemType == kItemSnapshots;
    CPreviewPlayWnd* pWnd = m_pCurWnd;
    if (mode == 1 && pWnd != nullptr) {
        if (m_pBtnSnapshot->isEnabled() && IsZeroChannelStream(pWnd->GetCurrentStream()))
            m_pBtnSnapshot->setEnabled(false);
        m_pBtnLocalRecord->setToolTip(pWnd->IsPreviewRecording() ? tr("Stop Recording")
                                                                 : tr("Start Recording"));
    } else if (mode == 2 && pWnd != nullptr) {
        m_pBtnLocalRecord->setToolTip(pWnd->IsRecording() ? tr("Stop Recording")
                                                          : tr("Start Recording"));
    }
    m_pFrameSnapshot->setVisible(localFiles);
    m_pFramePreViewCtrl->setVisible(!localFiles);
    UpdateTimeLine(localFiles ? 0 : mode);
}

void CMainViewMulit::OnGroupSelectionChanged(const QModelIndex& index)
{
    int type = -1;
    if (!index.isValid() || !m_pModel || !m_pModel->GetItemType(index, type))
        return;
    const QModelIndex groupIndex = index.parent().isValid() ? index.parent() : index;
    if (type == kItemClips || type == kItemSnapshots) {
        ShowLocalFiles(groupIndex, type == kItemClips);
        return;
    }
    m_pStackedWidget->setCurrentWidget(m_pPagePlayArea);
    m_pFramePreViewCtrl->show();
    m_pFrameSnapshot->hide();
    UpdateToolBar();
}

void CMainViewMulit::ShowLocalFiles(const QModelIndex& groupIndex, bool clips)
{
    CDisplayPicture* pShown = clips ? static_cast<CDisplayPicture*>(m_pDisplayVideo) : m_pDisplayPic;
    CDisplayPicture* pHidden = clips ? m_pDisplayPic : static_cast<CDisplayPicture*>(m_pDisplayVideo);
    pShown->SetCameraList(groupIndex);
    m_pStackedWidget->setCurrentWidget(m_pPagePicture);
    pHidden->hide();
    pShown->show();
    m_pFramePreViewCtrl->hide();
    m_pFrameSnapshot->show();
    pShown->resize(m_pStackedWidget->size());
    pShown->SetStream(m_pModel ? m_pModel->GetGroupByIndex(groupIndex) : CHandle<CGroup>());
    pShown->setFocus();
}

CDisplayPicture* CMainViewMulit::VisibleBrowser() const
{
    return m_pDisplayPic->isHidden() ? static_cast<CDisplayPicture*>(m_pDisplayVideo)
                                     : m_pDisplayPic;
}

void CMainViewMulit::OnSnapshotBtnClicked()
{
    if (m_pCurWnd)
        m_pCurWnd->Snapshot();
}

void CMainViewMulit::OnLocalRecordBtnClicked()
{
    if (m_pCurWnd)
        m_pCurWnd->SwitchRecord();
}

void CMainViewMulit::OnReceiveLocalRecord()
{
    UpdateToolBar();
}

void CMainViewMulit::OnVolumeChanged(int volume)
{
    if (m_pCurWnd && volume != m_pCurWnd->GetVolume())
        m_pCurWnd->SetVolume(static_cast<uint16_t>(volume));
}

void CMainViewMulit::OnOpenVoice(bool open)
{
    if (!m_pCurWnd)
        return;
    if (open)
        m_pCurWnd->OpenSound();
    else
        m_pCurWnd->CloseSound();
}

void CMainViewMulit::OnOpen3DPos()
{
    if (!m_pCurWnd)
        return;
    m_pCurWnd->ResetEZoom();
    m_pCurWnd->ResetPTZBtnStyle();
}

void CMainViewMulit::OnOpenEZoom()
{
    if (m_pPTZWnd && m_pPTZWnd->isVisible())
        m_pPTZWnd->ClearPTZStates(false, false, true);
}

void CMainViewMulit::OnSaveBtnClicked()
{
    VisibleBrowser()->SaveAs();
}

void CMainViewMulit::OnRemoveBtnClicked()
{
    VisibleBrowser()->DeleteSelected();
}

void CMainViewMulit::OnSendEmailBtnClicked()
{
    CBusinessInterfaceMgr* pMgr = m_context.Business();
    if (!m_context.Module<CUserMgr>()->HasPermission(PERMISSION_SEND_EMAIL, -1)) {
        if (pMgr)
            pMgr->ShowEventInformation(tr("No email privilege."), this);
        return;
    }
    CEmailParam* pEmail = m_context.Module<CSystemParamMgr>()->GetEmailParam();
    if (pEmail == nullptr || IsDefaultEmail(*pEmail->GetEmailInfo())) {
        if (ShowQuestionBox(tr("Information"), tr("Do you want to configure email?"), this)
            == QDialog::Accepted)
            m_context.Pages()->OpenSystem(kSystemEmailEntry);
        return;
    }
    VisibleBrowser()->SendByEmail();
}

CHandle<CStream> CMainViewMulit::MenuStream(unsigned int streamLsh) const
{
    CHandle<CGroup> hGroup;
    CHandle<CStream> hStream;
    m_context.Module<CGroupMgr>()->FindStream(hGroup, hStream, static_cast<int>(streamLsh));
    if (hGroup.Empty())
        return CHandle<CStream>();
    return hStream;
}

void CMainViewMulit::OnGroupMenuSnapshot(unsigned int streamLsh)
{
    const CHandle<CStream> hStream = MenuStream(streamLsh);
    if (!hStream.Empty())
        m_context.MainViews()->SnapshotStream(hStream);
}

void CMainViewMulit::OnGroupMenuRecord(unsigned int streamLsh)
{
    const CHandle<CStream> hStream = MenuStream(streamLsh);
    if (hStream.Empty())
        return;
    CMainViewContainer* pContainer = m_context.MainViews();
    if (pContainer->IsStreamRecording(hStream))
        pContainer->StopStreamRecord(hStream);
    else
        pContainer->StartStreamRecord(hStream);
}

void CMainViewMulit::OnGroupMenuVoiceTalk(unsigned int streamLsh)
{
    ToggleVoiceTalk(MenuStream(streamLsh));
}

void CMainViewMulit::OnGroupMenuShowState(unsigned int streamLsh)
{
    ShowStreamState(MenuStream(streamLsh));
}

void CMainViewMulit::OnGroupMenuShowConfig(unsigned int streamLsh)
{
    const CHandle<CStream> hStream = MenuStream(streamLsh);
    if (hStream.Empty() || !CheckCameraRight(m_context, kConfigureRight, hStream, this, RIGHT_NOTIFY))
        return;
    m_context.MainViews()->OpenCameraSettings(hStream);
    if (IsCameraSettingsInSameWindow() && IsFullScreen())
        ToggleFullScreen();
}

void CMainViewMulit::OnGroupMenuCheckTime(unsigned int streamLsh)
{
    const CHandle<CStream> hStream = MenuStream(streamLsh);
    if (hStream.Empty())
        return;
    g_SyncDeviceTime(m_context, this, hStream, this, [this](bool synced) {
        if (!synced)
            return;
        if (CBusinessInterfaceMgr* pMgr = m_context.Business())
            pMgr->ShowInformation(tr("Synchronize time successful."), this);
    });
}

bool CMainViewMulit::IsCameraSettingsInSameWindow() const
{
    const CDragFrameMgr* pFrames = m_context.Get<CDragFrameMgr>();
    const int settingsWindow = pFrames->FindFrameWindow(PAGE_CAMERA_CONFIG);
    const int ownWindow = pFrames->FindFrameWindow(m_nPageType);
    if (settingsWindow >= 0)
        return settingsWindow == ownWindow;
    return ownWindow == 0;
}

void CMainViewMulit::ShowStreamState(const CHandle<CStream>& hStream)
{
    if (hStream.Empty() || !m_pStreamStateWnd)
        return;
    const QPoint position = m_context.MainViews()->GetStreamStateWndPos(this);
    m_pStreamStateWnd->SetStream(hStream);
    // The first sample comes from the device on the pool; a refusal is shown then, by the
    // page that asked last.
    disconnect(m_pStreamStateWnd, &CStreamStateWnd::SignalFirstSampleFailed, nullptr, nullptr);
    QPointer<CStreamStateWnd> pWnd(m_pStreamStateWnd);
    connect(m_pStreamStateWnd, &CStreamStateWnd::SignalFirstSampleFailed, this, [this, pWnd] {
        int errorKind = 0;
        int errorNumber = 0;
        if (pWnd != nullptr)
            pWnd->GetDeviceError(errorKind, errorNumber);
        if (CBusinessInterfaceMgr* pMgr = m_context.Business())
            pMgr->ShowErrorCode(errorKind, errorNumber, tr("Get stream state failed."), QString(),
                                this);
    });
    if (!m_pStreamStateWnd->Refresh()) {
        int errorKind = 0;
        int errorNumber = 0;
        m_pStreamStateWnd->GetDeviceError(errorKind, errorNumber);
        if (CBusinessInterfaceMgr* pMgr = m_context.Business())
            pMgr->ShowErrorCode(errorKind, errorNumber, tr("Get stream state failed."), QString(),
                                this);
    }
    m_pStreamStateWnd->move(position);
    m_pStreamStateWnd->raise();
    m_pStreamStateWnd->show();
}

void CMainViewMulit::ToggleVoiceTalk(const CHandle<CStream>& hStream)
{
    if (hStream.Empty() || !CheckCameraRight(m_context, kVoiceTalkRight, hStream, this, RIGHT_NOTIFY))
        return;
    CStreamVoiceIntercom* pTalk = m_context.Module<CStreamVoiceIntercom>();
    if (pTalk->IsTalking(hStream)) {
        TalkCalls::Stop(m_context, hStream);
        WriteCameraOperationLog(m_context, OPLOG_STOP_VOICE_TALK, hStream);
        return;
    }
    // Starting here ends a talk on another camera first; a refusal is shown when the
    // device answers, and the attempt is logged all the same.
    TalkCalls::Start(m_context, this, hStream, this);
    WriteCameraOperationLog(m_context, OPLOG_START_VOICE_TALK, hStream);
}

void CMainViewMulit::ShowSnapshotNotice(const QString& picturePath)
{
    if (CBusinessInterfaceMgr* pMgr = m_context.Business())
        pMgr->ShowSnapshotInformation(picturePath, this);
}
