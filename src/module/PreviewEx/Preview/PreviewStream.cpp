/*
 * Turns a camera entry into stream, snapshot and recording parameters and follows the entry's
 * state. Queries copy the handle under m_streamLock and then pin what it points to while they
 * read, because the entry can vanish between two calls. SetStream attaches to the entry, whose
 * notifications reach Update and reconnect, drop or reset the preview. Play adds the relay limit
 * to the base's start: a timer job that calls back into this object and must therefore be
 * cancelled before the object goes.
 */
#include "module/PreviewEx/Preview/PreviewStream.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Log/Log.h"
#include "module/MediaCore/PreviewInformation.h"
#include "module/PreviewEx/Preview/TimerWorker.h"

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
    // Copied out instead of cast, so the alignment of the source does not matter; the source must
    // hold at least sizeof(tunnel) bytes.
    std::memcpy(&tunnel, device.DeviceTunnel, sizeof(tunnel));
    tunnelPort = device.LocalRtspPort;
    // A tunnelId of 0 overrides the status: id 0 with status 2 still gives kind 0.
    tunnelKind = tunnel.tunnelId != 0 ? static_cast<int>(tunnel.status) : 0;
}

// A camera with its channel, both pinned for the caller's use; both null when
// either has gone.
struct PinnedCamera
{
    std::shared_ptr<CStream> pStream;
    std::shared_ptr<CChannel> pChannel;
    std::shared_ptr<CDevice> pDevice; // nullptr once the channel's device is gone
    explicit operator bool() const { return pStream != nullptr && pChannel != nullptr; }
};

// Resolves the whole chain once, so a caller's later reads concern the same objects. A camera that
// tests true can still have a null pDevice, which callers needing the device check separately.
PinnedCamera PinCamera(const CHandle<CStream>& hStream)
{
    PinnedCamera camera;
    camera.pStream = hStream.Lock();
    if (camera.pStream != nullptr)
        camera.pChannel = camera.pStream->GetChannel().Lock();
    if (camera.pChannel == nullptr)
        camera.pStream = nullptr;
    else
        camera.pDevice = camera.pChannel->GetDevice();
    return camera;
}

} // namespace

CPreviewStream::CPreviewStream() = default;

CPreviewStream::~CPreviewStream()
{
    // The job holds a bare this, so it has to be gone before the members it uses are torn down.
    CancelRelayLimit();
    // Stopped here, while the subclass still answers the base's calls.
    Reset();
    std::lock_guard<std::mutex> guard(m_streamLock);
    if (m_pObservedLink != nullptr)
        Detach(m_pObservedLink);
    m_pObservedLink = nullptr;
}

// The id is swapped out under m_relayLock, but Cancel runs after the release because it may wait
// for a whole StopPreview. A second call finds 0 and does nothing. On the timer thread itself
// Cancel does not wait.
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
    // Runs without m_streamLock: the reset tells observers, and one that calls GetStream would
    // block on a std::mutex this thread already holds. An equal handle has returned above, so it
    // leaves a running preview alone.
    Reset();
    std::lock_guard<std::mutex> guard(m_streamLock);
    if (m_pObservedLink != nullptr)
        Detach(m_pObservedLink);
    m_pObservedLink = nullptr;
    m_hStream = hStream;
    if (!m_hStream.Empty()) {
        // The link is remembered so that the later Detach goes to the very object attached here,
        // even after m_hStream has changed.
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
    // A limit left from the previous start would otherwise end the new preview early.
    CancelRelayLimit();
    if (!StartPreview(window))
        return false;
    ApplyRelayLimit();
    return true;
}

int CPreviewStream::GetUserID()
{
    CHandle<CStream> hStream = GetStream();
    const PinnedCamera camera = PinCamera(hStream);
    return camera ? camera.pChannel->GetUserID() : -1;
}

int CPreviewStream::GetChannelNo()
{
    CHandle<CStream> hStream = GetStream();
    const PinnedCamera camera = PinCamera(hStream);
    return camera ? int(camera.pChannel->GetChannelInfo()->ChannelNo) : -1;
}

bool CPreviewStream::CanStart()
{
    CHandle<CStream> hStream = GetStream();
    // A stream that has gone counts as offline.
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream != nullptr && pStream->IsOnline())
        return true;
    SetPreviewError(ERROR_LIBRARY_MODULE, PREVIEW_ERROR_CAMERA_OFFLINE);
    return false;
}

bool CPreviewStream::FillStreamParam(tagRealStreamParam& param)
{
    // Update calls this with m_previewLock held, and GetStream takes m_streamLock inside it. Code
    // holding m_streamLock must therefore not go for m_previewLock, or the two can deadlock.
    CHandle<CStream> hStream = GetStream();
    const PinnedCamera camera = PinCamera(hStream);
    if (!camera)
        return false;
    const tagStreamData stream = camera.pStream->GetStreamInfo();
    const tagChannelData* pChannel = camera.pChannel->GetChannelInfo();
    if (camera.pDevice == nullptr)
        return false;
    const tagDeviceData* pDevice = camera.pDevice->GetDeviceInfo();
    param.iUserID = camera.pChannel->GetUserID();
    param.iChannel = pChannel->ChannelNo;
    param.strDeviceAddress = pDevice->Address;
    param.iDevicePort = pDevice->Port;
    param.bZeroChannel = pChannel->ChannelType == CHANNEL_TYPE_ZERO;
    int tunnelKind = 0;
    ReadTunnel(*pDevice, param.u16TunnelPort, tunnelKind);
    param.iStreamType = stream.StreamType;
    // A stream-media server that went meanwhile leaves the camera without a relay.
    const std::shared_ptr<CSMS> pSMS = camera.pStream->GetSMS().Lock();
    // Without a server the device is reached through its login, with the stream's own protocol.
    // With one, the server's data and the device's user name and password go along as well.
    if (pSMS == nullptr) {
        param.iLinkMode = REAL_STREAM_LINK_DEVICE;
        param.iProtocol = stream.Protocol;
        param.struSMS = tagSMSData();
    } else {
        param.iLinkMode = REAL_STREAM_LINK_SMS;
        param.iProtocol = 0;
        param.struSMS = *pSMS->GetSMSInfo();
        param.strUserName = pDevice->UserName;
        param.strPassword = pDevice->UserPwd;
    }
    return true;
}

bool CPreviewStream::GetSnapshotInfo(tagPreviewSnapshotInfo& info)
{
    info = tagPreviewSnapshotInfo();
    CHandle<CStream> hStream = GetStream();
    const PinnedCamera camera = PinCamera(hStream);
    if (!camera)
        return false;
    const tagStreamData stream = camera.pStream->GetStreamInfo();
    info.iUserID = camera.pChannel->GetUserID();
    info.iChannelNo = camera.pChannel->GetChannelInfo()->ChannelNo;
    info.iChannelLSH = camera.pChannel->GetChannelInfo()->LSH;
    info.iStreamLSH = stream.LSH;
    info.strStreamName = stream.Name;
    info.strGroupName = camera.pStream->GetGroupInfo().Name;
    // Captures the handle, not the pinned pointers, so each call resolves the camera anew and
    // returns the login of that moment, or -1 once stream or channel has gone.
    info.currentLogin = [hStream] {
        const PinnedCamera now = PinCamera(hStream);
        return now ? now.pChannel->GetUserID() : -1;
    };
    return true;
}

bool CPreviewStream::GetRecordInfo(tagRecordInfo& info)
{
    info = tagRecordInfo();
    CHandle<CStream> hStream = GetStream();
    const PinnedCamera camera = PinCamera(hStream);
    // PinCamera sets pDevice only after stream and channel are pinned, so this one null check
    // covers all three.
    const tagDeviceData* pDevice = camera.pDevice ? camera.pDevice->GetDeviceInfo() : nullptr;
    if (pDevice == nullptr)
        return false;
    const tagStreamData stream = camera.pStream->GetStreamInfo();
    info.strDeviceAddress = pDevice->Address;
    info.u16DevicePort = pDevice->Port;
    info.iChannelNo = camera.pChannel->GetChannelInfo()->ChannelNo;
    info.iStreamLSH = stream.LSH;
    info.iSMSLSH = stream.SMSLSH;
    info.iChannelLSH = camera.pChannel->GetChannelInfo()->LSH;
    return true;
}

void CPreviewStream::Update()
{
    if (HandlePartUpdate())
        return;
    CHandle<CStream> hStream = GetStream();
    int state = STREAM_STATE_NONE;
    if (const std::shared_ptr<CStream> pStream = hStream.Lock())
        state = pStream->GetState();
    else
        return;
    switch (state) {
    case STREAM_STATE_ONLINE: {
        bool bReconnected = false;
        {
            ZRT_Guard guard(m_previewLock);
            if (!m_bPreviewing.load())
                return;
            // Stop and Start share one hold of the lock, and the parameters are read afresh in
            // between, so the new connection uses the entry's present login.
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
                // m_bPreviewing is left set here: the online case tests it to decide whether to
                // reconnect.
                m_wrapper.Stop(this);
                bLost = true;
            }
        }
        if (bLost) {
            // Set before Notify, so observers asking for the error find this one.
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
    {
        const PinnedCamera camera = PinCamera(hStream);
        const tagDeviceData* pDevice =
            camera.pDevice ? camera.pDevice->GetDeviceInfo() : nullptr;
        if (pDevice == nullptr)
            return;
        ReadTunnel(*pDevice, tunnelPort, tunnelKind);
    }
    // Both values are needed to count as tunnelled: port 0 with kind 2 is still treated as direct.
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
    // An id that stays here after its job has run does no harm: ids are not handed out twice, so a
    // later Cancel finds neither a waiting nor a running job and returns.
    std::lock_guard<std::mutex> guard(m_relayLock);
    m_relayLimitJob = job;
}

} // namespace Vantic
