#include "module/PreviewEx/Preview/PreviewStream.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/Log/Log.h"
#include "module/PreviewEx/Preview/PreviewInformation.h"
#include "module/PreviewEx/Preview/TimerWorker.h"
#include "module/Public/HandleException.h"

#include <relaylink/Relaylink.h>
#include <zrt/ZRT_Thread.h>

#include <chrono>
#include <cstring>

namespace Vantic {

namespace {

// The tunnel the device was logged in through: its stream port and kind (1 relayed,
// 2 relayed with a time limit; 0 when the login is not tunnelled).
void ReadTunnel(const tagDeviceData& device, uint16_t& tunnelPort, int& tunnelKind)
{
    RELAYLINK_TUNNEL tunnel = {};
    std::memcpy(&tunnel, device.DeviceTunnel, sizeof(tunnel));
    tunnelPort = device.LocalRtspPort;
    tunnelKind = tunnel.tunnelId != 0 ? static_cast<int>(tunnel.status) : 0;
}

} // namespace

CPreviewStream::CPreviewStream() = default;

CPreviewStream::~CPreviewStream()
{
    CancelRelayLimit();
    // Stopped here, while the subclass still answers the base's calls.
    Reset();
    std::lock_guard<std::mutex> guard(m_streamLock);
    if (m_pObservedLink != nullptr)
        Detach(m_pObservedLink);
    m_pObservedLink = nullptr;
}

void CPreviewStream::CancelRelayLimit()
{
    CTimerWorker::JobId job = 0;
    {
        std::lock_guard<std::mutex> guard(m_relayLock);
        std::swap(job, m_relayLimitJob);
    }
    // Waits for a limit that is ending the preview right now.
    if (job != 0)
        CTimerWorker::Module().Cancel(job);
}

void CPreviewStream::SetStream(const CHandle<CStream>& hStream)
{
    {
        std::lock_guard<std::mutex> guard(m_streamLock);
        if (hStream == m_hStream)
            return;
    }
    Reset();
    std::lock_guard<std::mutex> guard(m_streamLock);
    if (m_pObservedLink != nullptr)
        Detach(m_pObservedLink);
    m_pObservedLink = nullptr;
    m_hStream = hStream;
    if (!m_hStream.Empty()) {
        m_pObservedLink = m_hStream.GetLink();
        Attach(m_pObservedLink);
    }
    m_bWanted = true;
}

CHandle<CStream> CPreviewStream::GetStream()
{
    std::lock_guard<std::mutex> guard(m_streamLock);
    return m_hStream;
}

bool CPreviewStream::Play(WId window)
{
    CancelRelayLimit();
    if (!StartPreview(window))
        return false;
    ApplyRelayLimit();
    return true;
}

int CPreviewStream::GetUserID()
{
    CHandle<CStream> hStream = GetStream();
    try {
        if (!hStream.Empty())
            return hStream->GetChannel()->GetUserID();
    } catch (const CHandleException&) {
    }
    return -1;
}

int CPreviewStream::GetChannelNo()
{
    CHandle<CStream> hStream = GetStream();
    try {
        if (!hStream.Empty())
            return hStream->GetChannel()->GetChannelInfo()->ChannelNo;
    } catch (const CHandleException&) {
    }
    return -1;
}

bool CPreviewStream::CanStart()
{
    CHandle<CStream> hStream = GetStream();
    try {
        if (!hStream.Empty() && hStream->IsOnline())
            return true;
    } catch (const CHandleException&) {
    }
    SetPreviewError(ERROR_LIBRARY_MODULE, PREVIEW_ERROR_CAMERA_OFFLINE);
    return false;
}

bool CPreviewStream::FillStreamParam(tagRealStreamParam& param)
{
    CHandle<CStream> hStream = GetStream();
    try {
        if (hStream.Empty())
            return false;
        const tagStreamData stream = hStream->GetStreamInfo();
        CHandle<CChannel> hChannel = hStream->GetChannel();
        const tagChannelData* pChannel = hChannel->GetChannelInfo();
        const tagDeviceData* pDevice = hChannel->GetDeviceInfo();
        if (pDevice == nullptr)
            return false;
        param.iUserID = hChannel->GetUserID();
        param.iChannel = pChannel->ChannelNo;
        param.strDeviceAddress = pDevice->Address;
        param.iDevicePort = pDevice->Port;
        param.bZeroChannel = pChannel->ChannelType == CHANNEL_TYPE_ZERO;
        int tunnelKind = 0;
        ReadTunnel(*pDevice, param.u16TunnelPort, tunnelKind);
        CHandle<CSMS> hSMS = hStream->GetSMS();
        if (hSMS.Empty()) {
            param.iLinkMode = REAL_STREAM_LINK_DEVICE;
            param.iStreamType = stream.StreamType;
            param.iProtocol = stream.Protocol;
            param.struSMS = tagSMSData();
        } else {
            param.iLinkMode = REAL_STREAM_LINK_SMS;
            param.iStreamType = stream.StreamType;
            param.iProtocol = 0;
            param.struSMS = *hSMS->GetSMSInfo();
            param.strUserName = pDevice->UserName;
            param.strPassword = pDevice->UserPwd;
        }
        return true;
    } catch (const CHandleException&) {
        return false;
    }
}

bool CPreviewStream::GetSnapshotInfo(tagPreviewSnapshotInfo& info)
{
    info = tagPreviewSnapshotInfo();
    CHandle<CStream> hStream = GetStream();
    try {
        if (hStream.Empty())
            return false;
        const tagStreamData stream = hStream->GetStreamInfo();
        CHandle<CChannel> hChannel = hStream->GetChannel();
        info.iUserID = hChannel->GetUserID();
        info.iChannelNo = hChannel->GetChannelInfo()->ChannelNo;
        info.iChannelLSH = hChannel->GetChannelInfo()->LSH;
        info.iStreamLSH = stream.LSH;
        info.strStreamName = stream.Name;
        info.strGroupName = hStream->GetGroupInfo().Name;
        return true;
    } catch (const CHandleException&) {
        info = tagPreviewSnapshotInfo();
        return false;
    }
}

bool CPreviewStream::GetRecordInfo(tagRecordInfo& info)
{
    info = tagRecordInfo();
    CHandle<CStream> hStream = GetStream();
    try {
        if (hStream.Empty())
            return false;
        const tagStreamData stream = hStream->GetStreamInfo();
        CHandle<CChannel> hChannel = hStream->GetChannel();
        const tagDeviceData* pDevice = hChannel->GetDeviceInfo();
        if (pDevice == nullptr)
            return false;
        info.strDeviceAddress = pDevice->Address;
        info.u16DevicePort = pDevice->Port;
        info.iChannelNo = hChannel->GetChannelInfo()->ChannelNo;
        info.iStreamLSH = stream.LSH;
        info.iSMSLSH = stream.SMSLSH;
        info.iChannelLSH = hChannel->GetChannelInfo()->LSH;
        return true;
    } catch (const CHandleException&) {
        info = tagRecordInfo();
        return false;
    }
}

void CPreviewStream::Update()
{
    if (HandlePartUpdate())
        return;
    CHandle<CStream> hStream = GetStream();
    int state = STREAM_STATE_NONE;
    try {
        if (hStream.Empty())
            return;
        state = hStream->GetState();
    } catch (const CHandleException&) {
        return;
    }
    switch (state) {
    case STREAM_STATE_ONLINE: {
        bool bReconnected = false;
        {
            ZRT_Guard guard(m_previewLock);
            if (!m_bPreviewing.load())
                return;
            m_wrapper.Stop(this);
            tagRealStreamParam param;
            bReconnected = FillStreamParam(param);
            if (bReconnected) {
                bool bAdded = false;
                m_wrapper.Start(bAdded, this, param);
            }
        }
        // The reset tells the observers: not under the lock.
        if (!bReconnected)
            Reset();
        break;
    }
    case STREAM_STATE_OFFLINE: {
        // The window keeps its last picture; coming online reconnects. Without the
        // connection no watchdog reports the loss, so it is reported here: else the frozen
        // picture looks live.
        bool bLost = false;
        {
            ZRT_Guard guard(m_previewLock);
            if (m_bPreviewing.load()) {
                m_wrapper.Stop(this);
                bLost = true;
            }
        }
        if (bLost) {
            SetPreviewError(ERROR_LIBRARY_MODULE, PREVIEW_ERROR_CAMERA_OFFLINE);
            Notify(PREVIEW_STATE_CONNECT_FAILED, ZRT_Thread_GetSelfId());
        }
        break;
    }
    case STREAM_STATE_DELETED:
        Reset();
        break;
    default:
        break;
    }
}

void CPreviewStream::ApplyRelayLimit()
{
    CHandle<CStream> hStream = GetStream();
    uint16_t tunnelPort = 0;
    int tunnelKind = 0;
    try {
        if (hStream.Empty())
            return;
        const tagDeviceData* pDevice = hStream->GetChannel()->GetDeviceInfo();
        if (pDevice == nullptr)
            return;
        ReadTunnel(*pDevice, tunnelPort, tunnelKind);
    } catch (const CHandleException&) {
        return;
    }
    if (tunnelPort == 0 || tunnelKind == 0) {
        m_nRelayState = RELAY_STATE_DIRECT;
        return;
    }
    if (tunnelKind != RELAY_STATE_RELAYED_LIMITED) {
        m_nRelayState = RELAY_STATE_RELAYED;
        return;
    }
    m_nRelayState = RELAY_STATE_RELAYED_LIMITED;
    ShowPreviewInformation(kRelayNotice);
    const CTimerWorker::JobId job = CTimerWorker::Module().Schedule(
        std::chrono::seconds(kRelayLimitSeconds), [this] { StopPreview(); });
    std::lock_guard<std::mutex> guard(m_relayLock);
    m_relayLimitJob = job;
}

} // namespace Vantic
