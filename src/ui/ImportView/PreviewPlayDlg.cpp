#include "PreviewPlayDlg.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/BusinessRelated/Starters.h"
#include "ui/MainViewBusiness/MainViewBusiness.h"
#include "ui/PlayFrame/PreviewPlayFrame.h"

#include "module/PreviewEx/Preview/PreviewChannel.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCloseEvent>
#include <QGridLayout>

using namespace Vantic;

namespace {
constexpr int kPreviewRight = 1;
constexpr int kZeroChannelType = 2;
} // namespace

CPreviewPlayDlg::CPreviewPlayDlg(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true)
    , m_context(context)
{
    m_pPlayFrame = new CPreviewPlayFrame(m_context, this);
    m_pVideoArea = m_pPlayFrame->GetVideoArea();
    m_pLayout = new QGridLayout(GetContentFrame());
    m_pLayout->setContentsMargins(2, 0, 2, 4);
    m_pLayout->addWidget(m_pPlayFrame, 0, 0);
    m_hVideoWnd = m_pVideoArea->winId();
    m_pStreamPreview = m_pPlayFrame->GetStreamMgr()->GetPreviewStream();
    m_pChannelPreview = std::make_unique<CPreviewChannel>();
    setMinimumSize(300, 275);
    setMaximumSize(300, 275);
    SetTitle(tr("Preview"));
    ShowCloseBtn(true);
}

CPreviewPlayDlg::~CPreviewPlayDlg()
{
    StopPreview();
}

void CPreviewPlayDlg::StopPreview()
{
    // A start still waiting for its device's login is no longer wanted.
    ++m_nStartSerial;
    if (m_pStreamPreview != nullptr && m_pStreamPreview->IsPreviewing())
        m_pStreamPreview->StopPreview();
    if (m_pChannelPreview->IsPreviewing())
        m_pChannelPreview->StopPreview();
}

bool CPreviewPlayDlg::StartChannelPreview(const CHandle<CChannel>& hChannel)
{
    StopPreview();
    QString channelName;
    {
        const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
        if (pChannel == nullptr)
            return false;
        const tagChannelData channel = *pChannel->GetChannelInfo();
        const std::shared_ptr<const tagDeviceData> pDevice = pChannel->GetDeviceInfo();
        const uint16_t tunnelPort = pDevice != nullptr ? pDevice->LocalRtspPort : 0;
        // A refused parameter makes the start below fail with the object's error.
        m_pChannelPreview->SetChannel(pChannel->GetUserID(), channel.ChannelNo, tunnelPort,
                                      channel.ChannelType == kZeroChannelType);
        channelName = CharArrayToQString(channel.Name, TEXT_ENCODING_LANGUAGE);
    }
    if (m_pChannelPreview->StartPreview(m_hVideoWnd)) {
        m_pVideoArea->setUpdatesEnabled(true);
        return true;
    }
    m_pVideoArea->setUpdatesEnabled(false);
    m_context.Business()->ShowObjectError(*m_pChannelPreview, channelName, tr("Preview failed!"),
                                          this);
    return false;
}

bool CPreviewPlayDlg::StartStreamPreview(const CHandle<CStream>& hStream)
{
    StopPreview();
    const std::uint64_t serial = ++m_nStartSerial;
    // A device that is not logged in is logged in on the pool; the start follows.
    const DeviceLoginStart login = g_StartDeviceLogin(
        m_context, this, hStream,
        [this, hStream, serial](bool loggedIn) {
            if (loggedIn && serial == m_nStartSerial)
                StartLoggedIn(hStream);
        },
        this);
    if (login == DeviceLoginStart::NoDevice)
        return false;
    if (login == DeviceLoginStart::Pending)
        return true;
    return StartLoggedIn(hStream);
}

bool CPreviewPlayDlg::StartLoggedIn(const CHandle<CStream>& hStream)
{
    const bool started = CheckCameraRight(m_context, kPreviewRight, hStream, this, RIGHT_NOTIFY)
                         && g_StartPreview(m_context, m_pStreamPreview, hStream, m_hVideoWnd, this);
    m_pVideoArea->setUpdatesEnabled(started);
    return started;
}

void CPreviewPlayDlg::ShowDialog()
{
    show();
}

void CPreviewPlayDlg::closeEvent(QCloseEvent* event)
{
    StopPreview();
    emit ClosedSignal();
    CBaseDialog::closeEvent(event);
}
