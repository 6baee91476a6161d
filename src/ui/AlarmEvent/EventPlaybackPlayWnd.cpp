/*
 * Runs one window of event playback: it shows picture, title and play time, offers download,
 * snapshot, recording, sound and channel switching, and turns player states into the look of its
 * controls. SetPlaybackEvent picks the player by window index and attaches to it. Update queues
 * each state under m_lock, and OnPlayerState handles it later on the window's own thread. Player
 * calls that may block go to m_pControl, whose second function reports the outcome. Buttons mostly
 * change when the player confirms a state, not when they are clicked.
 */
#include "ui/Public/Async/PlayerControl.h"
#include "ui/AlarmEvent/EventPlaybackPlayWnd.h"

#include "ui/AlarmEvent/EventSearchDownLoad.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/CustomEventTypes.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/ClientConfig/StreamPlayerEvent.h"
#include "ui/PlayFrame/PlayWndBottom.h"
#include "ui/PlayFrame/PlayWndGroup.h"
#include "ui/Public/UiCommon.h"

#include "module/Public/Singleton.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Playback/PlaybackEvent/PlaybackEvent.h"
#include "module/Playback/StreamPlayer/StreamPlayer.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

using namespace Vantic;

namespace {

// A snapshot as the player took it.
struct Taken
{
    bool ok = false;
    // Two 32-bit error numbers packed into one value; they are split again before they are shown.
    uint64_t errorCode = 0;
    Vantic::tagSnapshotFileData picture;
    std::string path;
};


// Height of the strip above the picture that holds the title and the time; resizeEvent and
// FitVideoArea both have to count with it.
constexpr int kTitleHeight = 18;
constexpr int kTimeWidth = 115;
// Permission numbers for CUserMgr::HasPermission, checked against the stream key of the camera
// shown.
constexpr int kRightRemoteDownload = 8;
constexpr int kRightSnapshot = 3;
constexpr int kRightPlaybackFile = 9;
const char kNoTime[] = "0000-00-00 00:00:00";
const char kRecordIcon[] = ":/images/MainView/Preview/record.png";
const char kRecordingIcon[] = ":/images/MainView/Preview/Recording.png";
const char kSoundOffIcon[] = ":/images/public/Volume/CloseSound.png";
const char kSoundOnIcon[] = ":/images/public/Volume/OpenSound.png";

// Without a user manager the right counts as missing, so the action is refused.
bool HasRight(CUiContext& context, int right, int target)
{
    CUserMgr* pUsers = context.Module<CUserMgr>();
    return pUsers != nullptr && pUsers->HasPermission(right, target);
}

} // namespace

CEventPlaybackPlayWnd::CEventPlaybackPlayWnd(CUiContext& context, QWidget* parent)
    : CPlayerFrame(context, parent)
    , m_context(context)
    , m_pSwitchCtrl(new tagChannelSwitchCtrl)
{
    // The download dialog is given this same structure, which is why it is allocated separately
    // and must outlive that dialog.
    m_pSwitchCtrl->pWnd = this;
    SetToolBarEnabled(false);
    SetToolBarVisible(false);

    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setObjectName(QStringLiteral("m_pTitlelabel"));
    // The title names the camera as its device or the operator calls it.
    m_pTitleLabel->setTextFormat(Qt::PlainText);
    m_pTimeLabel = new QLabel(QString::fromLatin1(kNoTime), this);
    m_pTimeLabel->setObjectName(QStringLiteral("m_pTimeLabel"));
    m_pVideoArea->setObjectName(QStringLiteral("m_pframePlay"));
    m_pVideoArea->setContextMenuPolicy(Qt::CustomContextMenu);

    // The tips arrive as plain literals marked with QT_TR_NOOP, so that they can be collected for
    // translation; tr() looks them up here.
    auto makeButton = [this](const char* tip, const char* icon, void (CEventPlaybackPlayWnd::*slot)(),
                             bool enabled) {
        auto* pButton = new QToolButton(this);
        pButton->setFixedSize(22, 22);
        // The bar's look is that of the playback windows' tool group (style sheet).
        pButton->setProperty("playbackBar", "right");
        pButton->setToolTip(tr(tip));
        pButton->setIcon(QIcon(QString::fromLatin1(icon)));
        pButton->setEnabled(enabled);
        connect(pButton, &QToolButton::clicked, this, slot);
        return pButton;
    };
    m_pDownloadBtn = makeButton(QT_TR_NOOP("Download"), ":/images/MainView/Preview/DownLoad.png",
                                &CEventPlaybackPlayWnd::OnDownLoad, true);
    // Capture, record and sound start disabled and wait for OnStarted. Download and channel
    // switching depend on a stream instead, which SetStreamControls handles.
    m_pCaptureBtn = makeButton(QT_TR_NOOP("Capture"), ":/images/MainView/Preview/snapshot.png",
                               &CEventPlaybackPlayWnd::OnSnapshot, false);
    m_pRecordBtn = makeButton(QT_TR_NOOP("Start Recording"), kRecordIcon,
                              &CEventPlaybackPlayWnd::OnRecord, false);
    m_pSoundBtn = makeButton(QT_TR_NOOP("Open Sound"), kSoundOffIcon,
                             &CEventPlaybackPlayWnd::OnOpenVoice, false);
    QToolButton* pSwitchBtn =
        makeButton(QT_TR_NOOP("Switch a channel"), ":/images/MainView/Preview/Switchcamera.png",
                   &CEventPlaybackPlayWnd::OnSelectChannel, true);
    m_pToolBar->SetButtons(QList<QToolButton*>(),
                           QList<QToolButton*>{m_pCaptureBtn, m_pRecordBtn, pSwitchBtn,
                                               m_pDownloadBtn, m_pSoundBtn});
    m_pToolBar->RelayoutButtons();

    connect(m_pVideoArea, &QWidget::customContextMenuRequested, this,
            &CEventPlaybackPlayWnd::RightMouseResponse);

    // The actions belong to the window and not to a menu, so they keep their text and enabled
    // state between the context menus that show them.
    auto makeAction = [this](const char* icon, const char* text, bool enabled) {
        auto* pAction = new QAction(QIcon(QString::fromLatin1(icon)), tr(text), this);
        pAction->setEnabled(enabled);
        return pAction;
    };
    m_pDownloadAct = makeAction(":/images/MainView/Preview/DownLoad.png", QT_TR_NOOP("DownLoad"), true);
    connect(m_pDownloadAct, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnDownLoad);
    m_pSnapshotAct = makeAction(":/images/MainView/Preview/snapshot.png", QT_TR_NOOP("Snapshot"), false);
    connect(m_pSnapshotAct, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnSnapshot);
    m_pRecordAct = makeAction(kRecordIcon, QT_TR_NOOP("Start Recording"), false);
    connect(m_pRecordAct, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnRecord);
    m_pSoundAct = makeAction(kSoundOffIcon, QT_TR_NOOP("Open Sound"), false);
    connect(m_pSoundAct, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnOpenVoice);
    auto* pMenu = new QMenu(tr("Select a channel"), this);
    pMenu->setIcon(QIcon(QStringLiteral(":/images/MainView/Preview/Switchcamera.png")));
    connect(pMenu, &QMenu::triggered, this, &CEventPlaybackPlayWnd::OnSelectAct);
    m_pFullScreenAct = makeAction(":/images/MenuBar/FullScreen.png", QT_TR_NOOP("Full Screen"), true);
    connect(m_pFullScreenAct, &QAction::triggered, this, &CEventPlaybackPlayWnd::FullScreenCtrl);
    // The switch button and the channel menu are shared through the structure, so code that holds
    // it can reach both.
    m_pSwitchCtrl->pSwitchButton = pSwitchBtn;
    m_pSwitchCtrl->pChannelMenu = pMenu;
    // Comes last because it uses the channel menu and the download action, which do not exist
    // before this point.
    SetStreamControls(false);
}

CEventPlaybackPlayWnd::~CEventPlaybackPlayWnd()
{
    {
        // Update takes the same lock, so it finds either the attached player or null, never one
        // that is halfway through being detached.
        QMutexLocker locker(&m_lock);
        if (m_pPlayer != nullptr)
            Detach(m_pPlayer);
        m_pPlayer = nullptr;
    }
    // The dialog unlocks the switch controls as it goes; they must still be there.
    delete m_pDownloadDlg;
    m_pGroup = nullptr;
    delete m_pSwitchCtrl;
}

CEventSearchDownLoad* CEventPlaybackPlayWnd::DownloadDialog() const
{
    return m_pDownloadDlg;
}

void CEventPlaybackPlayWnd::setObjectName(const QString& name)
{
    QObject::setObjectName(name);
    SetSelected(0);
}

// The index counts from 0 and the title from 1: index 0 adds " Window01:" to the prefix.
void CEventPlaybackPlayWnd::SetWndIndex(int index)
{
    CPlayerFrame::SetWndIndex(index);
    m_strTitlePrefix += QStringLiteral(" ") + tr("Window") + QStringLiteral("0")
                        + QString::number(index + 1) + QStringLiteral(":");
    m_pTitleLabel->setText(m_strTitlePrefix);
}

// The player is looked up by window index, so SetWndIndex has to come first. Passing null for
// pEvents detaches the old player and leaves the window without one.
void CEventPlaybackPlayWnd::SetPlaybackEvent(CPlaybackEvent* pEvents, CPlayerControl* pControl)
{
    m_pEvents = pEvents;
    m_pControl = pControl;
    CStreamPlayer* pPlayer = pEvents != nullptr ? pEvents->GetPlayer(GetWndIndex()) : nullptr;
    QMutexLocker locker(&m_lock);
    // Detached before the pointer is replaced; otherwise the old player would go on reporting its
    // states to this window.
    if (m_pPlayer != nullptr)
        Detach(m_pPlayer);
    m_pPlayer = pPlayer;
    if (m_pPlayer != nullptr)
        Attach(m_pPlayer);
}

// Mode 1 fits the picture to 4:3 and mode 2 to 16:9; with other values it fills the whole area.
void CEventPlaybackPlayWnd::SetDisplayScale(int mode)
{
    m_nDisplayScale = mode;
    FitVideoArea();
}

// For a stream given from outside. A channel switch goes through TakeStream alone, as the controls
// are already on by then.
void CEventPlaybackPlayWnd::SetStream(const CHandle<CStream>& hStream)
{
    TakeStream(hStream);
    SetStreamControls(true);
}

// If the stream is already gone, the previous keys stay. They are written under the lock because
// Update reads the stream key when the player reports a state.
void CEventPlaybackPlayWnd::TakeStream(const CHandle<CStream>& hStream)
{
    m_hStream = hStream;
    if (const std::shared_ptr<CStream> pStream = hStream.Lock()) {
        const tagStreamData data = pStream->GetStreamInfo();
        QMutexLocker locker(&m_lock);
        m_nStreamKey = data.LSH;
        m_nGroupKey = data.GroupLSH;
    }
}

// Covers what needs just a stream. Snapshot, record and sound also need a running picture and
// follow SetPlayControls.
void CEventPlaybackPlayWnd::SetStreamControls(bool ready)
{
    SetToolBarEnabled(ready);
    m_pSwitchCtrl->pChannelMenu->setEnabled(ready);
    m_pDownloadAct->setEnabled(ready);
}

void CEventPlaybackPlayWnd::SetTitleNames(const QString& firstName, const QString& cameraName)
{
    m_strFirstName = firstName;
    m_strCameraName = cameraName;
    RefreshTitle();
}

// With prefix " Window01:", names "Gate" and "Cam 2" and the remark "Synchronizing" this gives "
// Window01:Gate Cam 2(Synchronizing)". When both names are empty, the space between them is left
// out too.
QString CEventPlaybackPlayWnd::GetTitle() const
{
    QString title = m_strTitlePrefix + m_strFirstName + QStringLiteral(" ") + m_strCameraName;
    if (m_strFirstName.isEmpty() && m_strCameraName.isEmpty())
        title = m_strTitlePrefix;
    if (!m_strStateRemark.isEmpty())
        title += QStringLiteral("(") + m_strStateRemark + QStringLiteral(")");
    return title;
}

void CEventPlaybackPlayWnd::RefreshTitle()
{
    m_pTitleLabel->setText(GetTitle());
}

void CEventPlaybackPlayWnd::ClearRemark()
{
    m_strStateRemark.clear();
    RefreshTitle();
}

// Returns the window to its state without a camera. The player stays attached and the window
// prefix is kept, so the title falls back to the prefix.
void CEventPlaybackPlayWnd::Reset()
{
    SetStreamControls(false);
    m_pToolBar->hide();
    m_strFirstName.clear();
    m_strCameraName.clear();
    // The dialog lists files of the camera being dropped, so it must not stay open past this
    // point.
    delete m_pDownloadDlg;
    m_hStream = CHandle<CStream>();
    m_strStateRemark.clear();
    RefreshTitle();
}

void CEventPlaybackPlayWnd::SetPlayTime(int64_t timeSec)
{
    // A negative time means there is none to show, and the label keeps its last value. Other
    // values are shown in local time.
    if (timeSec < 0)
        return;
    m_pTimeLabel->setText(
        QDateTime::fromSecsSinceEpoch(timeSec).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

// ---- Actions ----

void CEventPlaybackPlayWnd::SelectThis()
{
    if (m_pGroup != nullptr)
        m_pGroup->SelectWnd(this);
}

// Empty once the stream is gone, so messages then appear without a camera name.
QString CEventPlaybackPlayWnd::CameraName() const
{
    const std::shared_ptr<CStream> pStream = m_hStream.Lock();
    return pStream != nullptr ? QString::fromUtf8(pStream->GetStreamInfo().Name) : QString();
}

// Windows and played channels share one index, so a window whose index reaches this count has no
// channel.
int CEventPlaybackPlayWnd::PlayedChannelCount() const
{
    return m_pEvents != nullptr ? static_cast<int>(m_pEvents->GetPlayChannels().size()) : 0;
}

void CEventPlaybackPlayWnd::OnDownLoad()
{
    SelectThis();
    if (m_hStream.Lock() == nullptr)
        return;
    // Checked on each click rather than by disabling the button, so the operator is told why
    // nothing happens.
    if (!HasRight(m_context, kRightRemoteDownload, m_nStreamKey)) {
        m_context.Business()->ShowInformation(
            CameraName() + QStringLiteral(" ") + tr("No remote download privilege."), this);
        return;
    }
    // Leads from the window to its files: with played channels 3 and 7, the window with index 1
    // looks up the files of channel 7. A channel without files opens no dialog.
    const int index = GetWndIndex();
    if (m_pEvents == nullptr || index < 0)
        return;
    const std::vector<int32_t> channels = m_pEvents->GetPlayChannels();
    if (index >= static_cast<int>(channels.size()))
        return;
    const CPlaybackEvent::ChannelMap map = m_pEvents->GetEventFiles();
    const auto files = map.find(channels[static_cast<size_t>(index)]);
    if (files == map.end())
        return;
    const QString title = m_strTitlePrefix + m_strFirstName + QStringLiteral(" ") + m_strCameraName;
    // The file list is read just when the dialog is created. Reset and a channel switch therefore
    // delete the dialog, and the next click here builds one with the new files.
    if (m_pDownloadDlg == nullptr) {
        QList<CPlaybackFile*> list(files->second.begin(), files->second.end());
        m_pDownloadDlg =
            new CEventSearchDownLoad(m_context, m_pSwitchCtrl, list,
                                     m_pEvents->GetDownloader(index), title, this, m_pControl);
    }
    // Set on each opening, because the title and keys may have changed while the dialog was kept.
    m_pDownloadDlg->SetCameraTitle(title);
    m_pDownloadDlg->SetStreamKeys(m_nGroupKey, m_nStreamKey);
    m_pDownloadDlg->show();
}

// The text must be marked in the "QObject" context, where it is looked up. A key of -1 goes with a
// false flag: a snapshot entry has no clip key, and a start entry has neither key.
void CEventPlaybackPlayWnd::WriteLog(int type, const char* text, bool isClip, int clipKey,
                                     int snapshotKey, bool isSnapshot, int64_t happenTime)
{
    CLocalLogMgr* pLog = m_context.Module<CLocalLogMgr>();
    if (pLog == nullptr)
        return;
    pLog->InsertOperationLog(-1, m_nGroupKey, m_nStreamKey, happenTime, type,
                             UiToolkit::ToStdString(QCoreApplication::translate("QObject", text)),
                             GetCurrentUserLSH(m_context), isSnapshot, snapshotKey, isClip, clipKey);
}

void CEventPlaybackPlayWnd::OnSnapshot()
{
    SelectThis();
    // A local copy, because the job below runs later and must not read the window's members.
    CStreamPlayer* pPlayer = m_pPlayer;
    if (pPlayer == nullptr || m_hStream.Lock() == nullptr)
        return;
    if (!HasRight(m_context, kRightSnapshot, m_nStreamKey)) {
        m_context.Business()->ShowInformation(
            CameraName() + QStringLiteral(" ") + tr("No remote snapshot privilege."), this);
        return;
    }
    // A code other than 0 means the disk check refused; the code itself selects the message text.
    if (const int code = CheckCaptureDiskSpace(m_context); code != 0) {
        m_context.Business()->ShowEventInformation(
            m_context.ErrorTexts()->GetUIErrorText(static_cast<uint32_t>(code)), this);
        return;
    }
    // Checked right before the job is queued: the window needs a played channel and the player
    // must be playing, otherwise the click has no effect.
    const int index = GetWndIndex();
    if (m_pEvents == nullptr || m_pControl == nullptr || index >= PlayedChannelCount()
        || !pPlayer->IsPlaying())
        return;
    // The picture waits for the player: on the page's player control.
    CPlaybackEvent* pEvents = m_pEvents;
    // The first function holds plain copies instead of this; the second receives its result and is
    // the one that touches the window.
    m_pControl->Run(
        [pEvents, pPlayer, index] {
            // The error code, picture and path are read in the same job as the snapshot, so that
            // they belong to it and not to a later one.
            Taken taken;
            taken.ok = pEvents->Snapshot(index);
            taken.errorCode = pPlayer->GetErrorCode();
            taken.picture = pPlayer->GetLastSnapshot();
            taken.path = pPlayer->GetCapturePicName();
            return taken;
        },
        [this](const Taken& taken) {
            // The upper and lower 32 bits are passed on separately: 0x0000000500000007 is shown as
            // the codes 5 and 7.
            if (!taken.ok) {
                m_context.Business()->ShowErrorCode(
                    static_cast<int>(static_cast<uint32_t>(taken.errorCode >> 32)),
                    static_cast<int>(static_cast<uint32_t>(taken.errorCode & 0xFFFFFFFFu)),
                    CameraName(), tr("Snapshot failed."), this);
                return;
            }
            // The entry carries the creation time of the picture, not the moment when the result
            // arrives here.
            WriteLog(OPLOG_PLAYBACK_SNAPSHOT, QT_TRANSLATE_NOOP("QObject", "Remote Capture"),
                     false, -1, taken.picture.LSH, true, taken.picture.CreateTime);
            m_context.Business()->ShowSnapshotInformation(QString::fromStdString(taken.path), this);
        });
}

// One button both starts and stops, and the player's clipping state decides which. The look is not
// changed here: it follows STATE_CLIP_STARTED and STATE_CLIP_ENDED.
void CEventPlaybackPlayWnd::OnRecord()
{
    SelectThis();
    CStreamPlayer* pPlayer = m_pPlayer;
    if (pPlayer == nullptr || m_hStream.Lock() == nullptr)
        return;
    if (!HasRight(m_context, kRightPlaybackFile, m_nStreamKey)) {
        m_context.Business()->ShowEventInformation(
            CameraName() + QStringLiteral(" ") + tr("No remote record privilege."), this);
        return;
    }
    if (const int code = CheckVideoDiskSpace(m_context); code != 0) {
        m_context.Business()->ShowEventInformation(
            m_context.ErrorTexts()->GetUIErrorText(static_cast<uint32_t>(code)), this);
        return;
    }
    const int index = GetWndIndex();
    if (m_pEvents == nullptr || m_pControl == nullptr || index >= PlayedChannelCount()
        || !pPlayer->IsPlaying())
        return;
    CPlaybackEvent* pEvents = m_pEvents;
    // Stopping has no result function; the saved file is announced later through STATE_CLIP_SAVED.
    if (pEvents->IsClipping(index)) {
        m_pControl->Run([pEvents, index] { pEvents->StopClip(index); });
        return;
    }
    // 0 stands for success, so one number carries both the outcome and the error code to the
    // second function.
    m_pControl->Run(
        [pEvents, pPlayer, index] {
            return pEvents->StartClip(index) ? uint64_t{0} : pPlayer->GetErrorCode();
        },
        [this](uint64_t failure) {
            if (failure == 0)
                return;
            m_context.Business()->ShowErrorCode(
                static_cast<int>(static_cast<uint32_t>(failure >> 32)),
                static_cast<int>(static_cast<uint32_t>(failure & 0xFFFFFFFFu)), CameraName(),
                tr("start recording failed."), this);
        });
}

// Toggles by what the player says, not by the icon. The icon and text change when
// STATE_SOUND_OPENED or STATE_SOUND_CLOSED comes back.
void CEventPlaybackPlayWnd::OnOpenVoice()
{
    SelectThis();
    CStreamPlayer* pPlayer = m_pPlayer;
    if (pPlayer == nullptr)
        return;
    if (m_pControl == nullptr)
        return;
    if (pPlayer->IsSoundOn()) {
        m_pControl->Run([pPlayer] { pPlayer->StopSound(); });
        return;
    }
    m_pControl->Run(
        [pPlayer] { return pPlayer->PlaySound() ? uint64_t{0} : pPlayer->GetErrorCode(); },
        [this](uint64_t failure) {
            if (failure == 0)
                return;
            m_context.Business()->ShowErrorCode(
                static_cast<int>(static_cast<uint32_t>(failure >> 32)),
                static_cast<int>(static_cast<uint32_t>(failure & 0xFFFFFFFFu)), QString(),
                tr("Open sound failed."), this);
        });
}

// Offers the group's channels that no window is playing: with channels 1, 2 and 3 in the group and
// 2 playing, the menu gets 1 and 3. Without a group or events it stays empty.
void CEventPlaybackPlayWnd::FillChannelMenu(QMenu* pMenu) const
{
    if (m_pGroup == nullptr || m_pEvents == nullptr)
        return;
    const std::vector<int32_t> playing = m_pEvents->GetPlayChannels();
    for (int channel : m_pGroup->GetChannelList()) {
        if (std::find(playing.begin(), playing.end(), channel) != playing.end())
            continue;
        QAction* pAction = pMenu->addAction(QIcon(QStringLiteral(":/images/public/TreeView/camera.png")),
                                            tr("Channel_") + QString::number(channel));
        // OnSelectAct reads the channel number from here, not from the translated text.
        pAction->setData(channel);
    }
}

void CEventPlaybackPlayWnd::OnSelectChannel()
{
    SelectThis();
    // A window beyond the played channels has nothing to switch from.
    if (GetWndIndex() >= PlayedChannelCount())
        return;
    QMenu menu(this);
    FillChannelMenu(&menu);
    connect(&menu, &QMenu::triggered, this, &CEventPlaybackPlayWnd::OnSelectAct);
    menu.exec(QCursor::pos());
}

void CEventPlaybackPlayWnd::RightMouseResponse(const QPoint& point)
{
    Q_UNUSED(point);
    SelectThis();
    QMenu menu(this);
    menu.addAction(m_pSnapshotAct);
    menu.addAction(m_pRecordAct);
    menu.addAction(m_pDownloadAct);
    menu.addAction(m_pSoundAct);
    QMenu* pChannels = m_pSwitchCtrl->pChannelMenu;
    // This submenu lives as long as the window, so the old entries are removed before it is filled
    // with the channels that are free now.
    pChannels->clear();
    FillChannelMenu(pChannels);
    menu.addMenu(pChannels);
    menu.addSeparator();
    // Full screen is recognised by the frameless flag of the parent window; it decides just the
    // wording of the action.
    const bool fullScreen = parentWidget() != nullptr
                            && parentWidget()->windowFlags().testFlag(Qt::FramelessWindowHint);
    m_pFullScreenAct->setText(fullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
    menu.addAction(m_pFullScreenAct);
    menu.exec(QCursor::pos());
}

void CEventPlaybackPlayWnd::OnSelectAct(QAction* pAction)
{
    SelectThis();
    if (pAction == nullptr || m_pGroup == nullptr || m_pEvents == nullptr)
        return;
    const int channel = pAction->data().toInt();
    const std::shared_ptr<CDevice> pDevice = m_pEvents->GetDevice().Lock();
    if (pDevice == nullptr)
        return;
    // Channel numbers repeat from device to device, so the device key has to match as well.
    const int deviceKey = pDevice->GetDeviceInfo()->LSH;
    // The camera of the searched device's channel, as the page matches its windows.
    CHandle<CStream> hChosen;
    std::shared_ptr<CChannel> pChosenChannel;
    for (const CHandle<CStream>& hStream : m_pGroup->GetStreamList()) {
        const std::shared_ptr<CStream> pStream = hStream.Lock();
        const std::shared_ptr<CChannel> pChannel =
            pStream != nullptr ? pStream->GetChannel().Lock() : nullptr;
        if (pChannel == nullptr)
            continue;
        const tagChannelData* pData = pChannel->GetChannelInfo();
        // Zero channels are skipped even if their number matches, because the entry stands for a
        // single camera.
        if (pData->ChannelNo == channel && pData->ChannelType != CHANNEL_TYPE_ZERO
            && pData->DeviceLSH == deviceKey) {
            hChosen = hStream;
            pChosenChannel = pChannel;
            break;
        }
    }
    // Without a matching camera in the group no switch is asked for, and the current channel plays
    // on.
    if (pChosenChannel == nullptr)
        return;
    const std::string name = hChosen.Lock() != nullptr ? hChosen.Lock()->GetStreamInfo().Name
                                                       : std::string();
    if (m_pControl == nullptr)
        return;
    // The switch starts the channel's file on the device: on the page's player control.
    CPlaybackEvent* pEvents = m_pEvents;
    // The index and names are taken now, so the job works with the values at the time of the
    // click.
    const int index = GetWndIndex();
    const QString cameraName = QString::fromUtf8(pChosenChannel->GetChannelInfo()->Name);
    m_pControl->Run([pEvents, index, channel, name] {
        return pEvents->SwitchChannel(index, channel, name);
    },
                    [this, hChosen, cameraName](bool switched) {
                        if (!switched)
                            return;
                        // The title changes at once, but the stream waits for STATE_STARTED. Until
                        // then states are queued with the old stream key, so a stop of the old
                        // file still removes the old stream.
                        m_hPendingStream = hChosen;
                        m_strCameraName = cameraName;
                        RefreshTitle();
                        // Its list holds the files of the previous channel.
                        delete m_pDownloadDlg;
                    });
}

// Notes that the coming pause was asked for, so STATE_PAUSED does not show the "Synchronizing"
// remark. That state clears the flag again.
void CEventPlaybackPlayWnd::OnPause()
{
    m_bUserPause = true;
}

// ---- Mouse, paint, layout ----

void CEventPlaybackPlayWnd::mousePressEvent(QMouseEvent* event)
{
    SelectThis();
    // The selection has just moved here, so listeners are told this window's sound state.
    if (CStreamPlayer* pPlayer = m_pPlayer)
        emit SignalVoiceStateChanged(GetWndIndex(), pPlayer->IsSoundOn());
    CPlayerFrame::mousePressEvent(event);
}

void CEventPlaybackPlayWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Listeners hear of a double click just when the window has a camera; the base class gets the
    // event in both cases.
    if (m_hStream.Lock() != nullptr)
        emit DoubleClicked(GetWndIndex());
    CPlayerFrame::mouseDoubleClickEvent(event);
}


void CEventPlaybackPlayWnd::resizeEvent(QResizeEvent* event)
{
    const int w = width();
    // The time label has a fixed width, and the title gets what remains between the borders.
    m_pTitleLabel->setGeometry(m_nBorderX, m_nBorderY, w - 2 * m_nBorderX - kTimeWidth,
                               kTitleHeight);
    m_pTimeLabel->setGeometry(w - 2 * m_nBorderX - kTimeWidth, m_nBorderY, kTimeWidth,
                              kTitleHeight);
    FitVideoArea();
    CPlayerFrame::resizeEvent(event);
}

void CEventPlaybackPlayWnd::FitVideoArea()
{
    const int boxWidth = width() - 2 * m_nBorderX;
    const int boxHeight = height() - 2 * m_nBorderY - kTitleHeight;
    // With no room left the old geometry stays, rather than the area being given a negative size.
    if (boxWidth <= 0 || boxHeight <= 0)
        return;
    int videoWidth = boxWidth;
    int videoHeight = boxHeight;
    if (m_nDisplayScale == 1 || m_nDisplayScale == 2) {
        const int rw = m_nDisplayScale == 1 ? 4 : 16;
        const int rh = m_nDisplayScale == 1 ? 3 : 9;
        // Compares the two ratios by cross-multiplying, without rounding. A box of 800 by 450 in
        // mode 1 has 2400 > 1800, so it is too wide and the picture becomes 600 by 450. A box of
        // 400 by 450 in mode 2 has 3600 against 7200, so the height shrinks to 225.
        if (boxWidth * rh > boxHeight * rw)
            videoWidth = boxHeight * rw / rh;
        else
            videoHeight = boxWidth * rh / rw;
    }
    // Centres the picture in the box; for the 600 pixels in 800 above that leaves 100 on each
    // side. The title height moves it below the labels.
    m_pVideoArea->setGeometry((boxWidth - videoWidth) / 2 + m_nBorderX,
                              (boxHeight - videoHeight) / 2 + m_nBorderY + kTitleHeight,
                              videoWidth, videoHeight);
}

// ---- Player states ----

void CEventPlaybackPlayWnd::Update()
{
    QMutexLocker locker(&m_lock);
    if (m_pPlayer == nullptr)
        return;
    // The state waits in a list under the lock; the call that wakes the GUI thread is asked
    // by name, so its event is made inside Qt and nothing built on the player's thread is
    // read there outside the lock.
    m_playerStates.push_back({m_pPlayer->GetState(), m_nStreamKey});
    QMetaObject::invokeMethod(this, "TakePlayerStates", Qt::QueuedConnection);
}

void CEventPlaybackPlayWnd::TakePlayerStates()
{
    std::vector<tagPlayerState> states;
    {
        // The lock covers just the swap. Handling the states under it would hold up the player in
        // Update, and TakeStream takes the same lock. The first call may take several states; the
        // calls queued after it then find an empty list.
        QMutexLocker locker(&m_lock);
        states.swap(m_playerStates);
    }
    for (const tagPlayerState& state : states)
        OnPlayerState(state.state, state.streamKey);
}

// A second way in for player states, sent as events. The event type is checked first and the cast
// then sorts out other classes; the stream key comes with the event.
void CEventPlaybackPlayWnd::customEvent(QEvent* event)
{
    if (event->type() != QEvent::Type(qVantic::EVENT_TYPE_DEFAULT))
        return;
    const auto* pEvent = dynamic_cast<const qVantic::CStreamPlayerEvent*>(event);
    if (pEvent == nullptr)
        return;
    OnPlayerState(pEvent->GetState(), pEvent->GetValue());
}

// A button and its menu action are changed as a pair, so the tool bar and the context menu never
// disagree.
void CEventPlaybackPlayWnd::SetControl(QToolButton* pButton, QAction* pAction, bool enabled)
{
    pButton->setEnabled(enabled);
    pAction->setEnabled(enabled);
}

void CEventPlaybackPlayWnd::SetControlLook(QToolButton* pButton, QAction* pAction,
                                           const char* icon, const QString& text)
{
    const QIcon look(QString::fromLatin1(icon));
    pButton->setIcon(look);
    pButton->setText(text);
    pButton->setToolTip(text);
    pAction->setIcon(look);
    pAction->setText(text);
    pAction->setToolTip(text);
}

void CEventPlaybackPlayWnd::SetSnapshotEnabled(bool enabled)
{
    SetControl(m_pCaptureBtn, m_pSnapshotAct, enabled);
}

// Turns on or off together what needs a running picture; pausing and single steps change the
// snapshot alone.
void CEventPlaybackPlayWnd::SetPlayControls(bool enabled)
{
    SetSnapshotEnabled(enabled);
    SetControl(m_pRecordBtn, m_pRecordAct, enabled);
    SetControl(m_pSoundBtn, m_pSoundAct, enabled);
}

void CEventPlaybackPlayWnd::SetRecordLook(bool recording)
{
    SetControlLook(m_pRecordBtn, m_pRecordAct, recording ? kRecordingIcon : kRecordIcon,
                   recording ? tr("Stop Recording") : tr("Start Recording"));
}

void CEventPlaybackPlayWnd::SetSoundLook(bool on)
{
    SetControlLook(m_pSoundBtn, m_pSoundAct, on ? kSoundOnIcon : kSoundOffIcon,
                   on ? tr("Close Sound") : tr("Open Sound"));
}

// Used for the first file and for each following one, so repeated calls must do no harm.
void CEventPlaybackPlayWnd::OnStarted()
{
    ClearRemark();
    SetPlayControls(true);
    emit SignalVoiceEnableChanded(GetWndIndex(), true);
    // The player draws through a render widget inside the video area: switching the area's
    // updates off would blank that child too, so only its own background stops painting.
    m_pVideoArea->setAttribute(Qt::WA_NoSystemBackground, true);
    m_pVideoArea->setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void CEventPlaybackPlayWnd::OnStopped(int streamKey)
{
    m_pTimeLabel->setText(QString::fromLatin1(kNoTime));
    SetPlayControls(false);
    emit SignalVoiceEnableChanded(GetWndIndex(), false);
    // Gives the area its own background back, and the update then paints it over the last picture.
    m_pVideoArea->setAttribute(Qt::WA_NoSystemBackground, false);
    m_pVideoArea->setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_pVideoArea->update();
    // Uses the key that came with the state, so the stream that really stopped is removed even if
    // the window has moved on.
    if (CPreviewMgr* pPreviews = m_context.Module<CPreviewMgr>())
        pPreviews->RemovePlaybackStream(streamKey);
}

void CEventPlaybackPlayWnd::OnPlayerState(int state, int streamKey)
{
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    switch (state) {
    case CStreamPlayer::STATE_STARTED: {
        OnStarted();
        // The stream of a channel switch takes effect here, before it is registered below; in the
        // other order the old camera would be added again.
        if (!m_hPendingStream.Empty()) {
            TakeStream(m_hPendingStream);
            m_hPendingStream = CHandle<CStream>();
        }
        if (CPreviewMgr* pPreviews = m_context.Module<CPreviewMgr>();
            pPreviews != nullptr && !m_hStream.Empty())
            pPreviews->AddPlaybackStream(m_hStream);
        break;
    }
    // The same stream goes on with another file, so it is not registered a second time.
    case CStreamPlayer::STATE_NEXT_FILE:
        OnStarted();
        break;
    case CStreamPlayer::STATE_STOPPED:
        ClearRemark();
        OnStopped(streamKey);
        break;
    // Differs from a plain stop by its message: the operator did not ask for this end and is told
    // about it.
    case CStreamPlayer::STATE_ALL_ENDED:
        ClearRemark();
        OnStopped(streamKey);
        if (pBusiness != nullptr)
            pBusiness->ShowInformation(m_strTitlePrefix + tr("Play complete."), this);
        break;
    case CStreamPlayer::StatePlayException:
        ClearRemark();
        OnStopped(streamKey);
        if (pBusiness != nullptr)
            pBusiness->ShowEventInformation(
                m_strTitlePrefix + tr("Network exception occurs during VOD, VOD is terminated."),
                this);
        break;
    case CStreamPlayer::STATE_PAUSED:
        // A pause that the operator did not ask for is marked in the title. The flag covers one
        // pause and is cleared below, so the next one is judged afresh.
        if (!m_bUserPause)
            m_strStateRemark = tr("Synchronizing");
        RefreshTitle();
        m_bUserPause = false;
        // Snapshots are off while the picture stands still; record and sound keep their state.
        // STATE_RESUMED and STATE_NORMAL turn snapshots on again.
        SetSnapshotEnabled(false);
        break;
    case CStreamPlayer::STATE_RESUMED:
        SetSnapshotEnabled(true);
        ClearRemark();
        break;
    case CStreamPlayer::STATE_FASTER:
    case CStreamPlayer::STATE_SLOWER:
        ClearRemark();
        break;
    case CStreamPlayer::STATE_ONE_FRAME:
        ClearRemark();
        SetSnapshotEnabled(false);
        break;
    case CStreamPlayer::STATE_NORMAL:
        ClearRemark();
        SetSnapshotEnabled(true);
        break;
    // Logged here rather than in OnRecord, so an entry means that the recording really began.
    case CStreamPlayer::STATE_CLIP_STARTED:
        SetRecordLook(true);
        WriteLog(OPLOG_START_PLAYBACK, QT_TRANSLATE_NOOP("QObject", "Remote Start Recording"), false,
                 -1, -1, false, QDateTime::currentSecsSinceEpoch());
        break;
    // Just resets the look. The log entry and the path follow with STATE_CLIP_SAVED, when the file
    // is known.
    case CStreamPlayer::STATE_CLIP_ENDED:
        SetRecordLook(false);
        break;
    case CStreamPlayer::STATE_CLIP_SAVED: {
        CStreamPlayer* pPlayer = m_pPlayer;
        // Without a player the clip data is default-made, so it does not come from a recording.
        const tagClipFileData clip = pPlayer != nullptr ? pPlayer->GetLastClip() : tagClipFileData();
        CLocalLogMgr* pLog = m_context.Module<CLocalLogMgr>();
        // Writes the entry directly instead of through WriteLog, because it has to carry the
        // stream key of this state and not the window's present one.
        if (pLog != nullptr)
            pLog->InsertOperationLog(
                -1, m_nGroupKey, streamKey, QDateTime::currentSecsSinceEpoch(), OPLOG_STOP_PLAYBACK,
                UiToolkit::ToStdString(QCoreApplication::translate("QObject", "Remote Stop Recording")),
                GetCurrentUserLSH(m_context), false, -1, true, clip.LSH);
        const QString path = QString::fromUtf8(clip.FilePath);
        if (!path.isEmpty() && pBusiness != nullptr)
            pBusiness->ShowInformation(path, this, true);
        break;
    }
    // Reports the timeout but leaves the controls as they are; a stop arrives as a state of its
    // own.
    case CStreamPlayer::STATE_HEADER_TIMEOUT:
        if (pBusiness != nullptr)
            pBusiness->ShowEventInformation(m_strTitlePrefix + tr("get stream timeout."), this);
        break;
    // The signal goes out together with the new look, so listeners see the sound state that the
    // player confirmed.
    case CStreamPlayer::STATE_SOUND_OPENED:
        SetSoundLook(true);
        emit SignalVoiceStateChanged(GetWndIndex(), true);
        break;
    case CStreamPlayer::STATE_SOUND_CLOSED:
        SetSoundLook(false);
        emit SignalVoiceStateChanged(GetWndIndex(), false);
        break;
    default:
        break;
    }
}
