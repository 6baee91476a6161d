/*
 * Runs one live-stream connection that many subscribers share. Adding, removing and key-frame
 * requests change the shared lists, count and flags and wake the watchdog thread, whose rounds in
 * Run connect, reconnect and disconnect. Data returns through the library callbacks into OnData,
 * which hands it out and stamps the time by which Run measures silence. A relayed stream gets its
 * handle later, through OnPreviewResponse. Where locks nest, m_countLock or m_connectLock comes
 * before m_subscriberLock, and m_countLock before m_watchdogLock.
 */
#include "module/PreviewEx/Private/RealStream/RealStream.h"

#include "module/Log/Log.h"
#include "module/PreviewEx/Private/RealStream/RelayStreamMap.h"
#include "module/Public/DeviceWriteGate.h"

#include <devlink/Devlink.h>
#include <flowrecv/Flowrecv.h>
#include <zrt/ZRT_Time.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>

namespace Vantic {

namespace {

// The source tells whose numbering an error number follows: 1 the device library, 3 the
// stream-media client. Source 0 with 1 or 25 is an error raised by this class itself.
constexpr int kErrorSourceNone = 0;
constexpr int kErrorSourceDevice = 1;
constexpr int kErrorSourceSMS = 3;

void CALLBACK_DeviceData(int32_t, uint32_t dataType, uint8_t* pBuffer, uint32_t sizeBytes,
                         void* pUser)
{
    if (pUser != nullptr && pBuffer != nullptr)
        static_cast<CRealStream*>(pUser)->OnData(pBuffer, sizeBytes, dataType);
}

// The stream-media client's header (type 0) goes on as the header type, the rest as data.
void CALLBACK_SMSData(int, int dataType, uint8_t* pBuffer, uint32_t sizeBytes, void* pUser)
{
    if (pUser == nullptr || pBuffer == nullptr)
        return;
    // Nothing a subscriber throws may unwind into the client library's thread.
    try {
        static_cast<CRealStream*>(pUser)->OnData(pBuffer, sizeBytes,
                                                 dataType == QOVS_DATA_HEADER ? DLK_SYSHEAD
                                                                              : DLK_STREAMDATA);
    } catch (...) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRealStream]a subscriber failed on stream-media data");
    }
}

int CALLBACK_SMSMessage(int, int, void*)
{
    return 0;
}

// The answer names only the user and the new handle, not the stream that asked, so the relay map
// has to find the stream.
int CALLBACK_PreviewResponse(int32_t userId, int32_t realHandle, void*)
{
    return CRelayStreamMap::GetInstance()->Dispatch(userId, realHandle) ? 0 : -1;
}

std::once_flag g_previewResponseOnce;

// Signed, so a time before the tick count began still works: at tick 5000 the first subscriber
// stores 5000 - 21000 = -16000, and the difference of 21000 is still over the limit of 19000.
int64_t NowMs()
{
    return static_cast<int64_t>(ZRT_GetTickCount());
}

} // namespace

CRealStream::CRealStream(const tagRealStreamParam& param)
    : m_struParam(param)
{
    std::call_once(g_previewResponseOnce, [] {
        DLK_SetPreviewResponseCallBack(CALLBACK_PreviewResponse, nullptr);
    });
}

CRealStream::~CRealStream()
{
    // The thread ends first; a round still running could connect again after Disconnect and leave
    // the library with a callback into a destroyed object.
    StopWatchdog();
    Disconnect();
}

void CRealStream::StartWatchdog()
{
    if (CBaseThread::IsRunning())
        return;
    {
        std::lock_guard<std::mutex> guard(m_watchdogLock);
        m_bWatchdogEnd = false;
    }
    CBaseThread::Start();
}

void CRealStream::StopWatchdog()
{
    {
        // Under the lock the flag cannot change between the thread's check and its sleep;
        // otherwise the notification could be lost and the thread would sleep out its 500 ms.
        std::lock_guard<std::mutex> guard(m_watchdogLock);
        m_bWatchdogEnd = true;
    }
    m_watchdogWake.notify_all();
    CBaseThread::Stop();
}

void CRealStream::WakeWatchdog(bool keyFrame)
{
    {
        std::lock_guard<std::mutex> guard(m_watchdogLock);
        m_bWatchdogWoken = true;
        // Joined with the earlier wish: a plain wake must not cancel a key frame not yet asked
        // for. Several wishes before a round become one request.
        m_bKeyFrameWanted = m_bKeyFrameWanted || keyFrame;
    }
    m_watchdogWake.notify_all();
}

void CRealStream::SetLastDataNow()
{
    m_i64LastDataMs = NowMs();
}

// m_countLock is held throughout, so count and list stay in step when callers add and remove at
// once. Adding a known pointer returns true with bAdded false and leaves the count alone, so one
// RemoveSubscriber still undoes it.
bool CRealStream::AddSubscriber(bool& bAdded, CRealStreamImpl* pSubscriber)
{
    ZRT_Guard countGuard(m_countLock);
    bAdded = false;
    if (m_nSubscriberCount.load() >= kMaxSubscribers) {
        SetErrorCode(0, 1);
        return false;
    }
    {
        ZRT_Guard guard(m_subscriberLock);
        if (std::find(m_subscribers.begin(), m_subscribers.end(), pSubscriber)
            != m_subscribers.end())
            return true;
        m_subscribers.push_back(pSubscriber);
        bAdded = true;
        // All zeros mean that no header is stored. A stored one is not delivered here but queued,
        // so OnData passes it on ahead of the newcomer's first block.
        const uint8_t zero[kHeaderSizeBytes] = {};
        if (std::memcmp(m_header, zero, kHeaderSizeBytes) != 0)
            m_headerWaiters.push_back(pSubscriber);
    }
    if (m_nSubscriberCount.load() > 0) {
        // The newcomer wants a picture soon; the device is asked on the stream's thread.
        WakeWatchdog(true);
    } else if (m_struParam.iLinkMode < REAL_STREAM_LINK_DEVICE
               || m_struParam.iLinkMode > REAL_STREAM_LINK_RELAY) {
        // An unknown link mode can never connect, so the entry is taken back; the count was not
        // raised yet.
        ZRT_Guard guard(m_subscriberLock);
        m_subscribers.remove(pSubscriber);
        m_headerWaiters.remove(pSubscriber);
        bAdded = false;
        SetErrorCode(0, 1);
        return false;
    } else {
        // Connect at the thread's first round.
        m_i64LastDataMs = NowMs() - kReconnectAfterMs - 1000;
    }
    // The time stamp above is set before the count rises, because a watchdog left running from
    // earlier subscribers may look at once. The wake cuts that thread's wait short.
    if (++m_nSubscriberCount == 1) {
        StartWatchdog();
        WakeWatchdog(false);
    }
    return true;
}

// Takes m_subscriberLock, which OnData holds while it delivers: once this returns, no InputData
// call for the removed subscriber is running or will start.
void CRealStream::RemoveSubscriber(CRealStreamImpl* pSubscriber)
{
    ZRT_Guard countGuard(m_countLock);
    bool bFound = false;
    {
        ZRT_Guard guard(m_subscriberLock);
        auto it = std::find(m_subscribers.begin(), m_subscribers.end(), pSubscriber);
        if (it != m_subscribers.end()) {
            m_subscribers.erase(it);
            bFound = true;
        }
        m_headerWaiters.remove(pSubscriber);
    }
    // Only a known subscriber lowers the count, so a stray call cannot stop the others.
    if (!bFound)
        return;
    // The last one gone: the stream's thread disconnects; a stalled device holds up no
    // caller here.
    if (--m_nSubscriberCount <= 0) {
        m_nSubscriberCount = 0;
        WakeWatchdog(false);
    }
}

// True means that the wish is noted; a refusal by the device shows later, in the error code
// StartTakeStream sets.
bool CRealStream::RequestKeyFrame()
{
    ZRT_Guard countGuard(m_countLock);
    if (m_nSubscriberCount.load() <= 0) {
        SetErrorCode(0, 1);
        return false;
    }
    WakeWatchdog(true);
    return true;
}

bool CRealStream::StartTakeStream()
{
    const char* call = "DLK_MakeKeyFrame";
    int result = 0;
    if (m_struParam.bZeroChannel) {
        call = "DLK_ZeroMakeKeyFrame";
        result = DLK_ZeroMakeKeyFrame(m_struParam.iUserID, m_struParam.iChannel);
    } else if (m_struParam.iStreamType == 1) {
        call = "DLK_MakeKeyFrameSub";
        result = DLK_MakeKeyFrameSub(m_struParam.iUserID, m_struParam.iChannel);
    } else {
        result = DLK_MakeKeyFrame(m_struParam.iUserID, m_struParam.iChannel);
    }
    // These device calls return 0 on failure, while the stream-media client's create, open and
    // play calls return -1.
    if (result == 0) {
        const int number = static_cast<int>(DLK_GetLastError());
        VANTIC_LOG(LOG_LEVEL_DBG, "CRealStream::StartTakeStream, %s failed, error code: %d.",
                   call, number);
        SetErrorCode(kErrorSourceDevice, number);
        return false;
    }
    return true;
}

// A handle already held counts as success and is not announced again. Otherwise m_connectLock
// keeps Disconnect and OnPreviewResponse out during the attempt, and is released before Notify so
// that observers run without it.
bool CRealStream::Connect(uint32_t threadId)
{
    ZRT_Guard guard(m_connectLock);
    if (m_iStreamHandle.load() != -1) {
        VANTIC_LOG(LOG_LEVEL_DBG,
                   "[kd][CRealStream::Connect]break connect, m_iStreamHandle != -1");
        return true;
    }
    int errorSource = kErrorSourceDevice;
    int errorNumber = 0;
    int32_t handle = -1;
    switch (m_struParam.iLinkMode) {
    case REAL_STREAM_LINK_DEVICE: {
        if (m_struParam.iUserID == -1) {
            VANTIC_LOG(LOG_LEVEL_DBG, "[kd][CRealStream::Connect]break connect, "
                                      "m_struParam.iUserID == -1");
            // An attempt like any other: the next one comes after the reconnect wait, not at
            // every round, so its error stays what callers read meanwhile.
            SetLastDataNow();
            break;
        }
        if (m_struParam.bZeroChannel) {
            DLK_CLIENTINFO client{};
            client.channel = m_struParam.iChannel;
            // The low bit of the stream type becomes bit 31, above the protocol: protocol 0 with
            // type 1 gives 0x80000000, with type 0 it gives 0. Unsigned arithmetic keeps the shift
            // into the sign bit well defined.
            client.linkMode = static_cast<int32_t>(
                static_cast<uint32_t>(m_struParam.iProtocol)
                + (static_cast<uint32_t>(m_struParam.iStreamType) << 31));
            client.multicastAddress = "";
            handle = DLK_ZeroStartPlay(m_struParam.iUserID, &client, CALLBACK_DeviceData, this,
                                       1);
        } else {
            DLK_PREVIEWINFO preview{};
            preview.channel = m_struParam.iChannel;
            preview.streamType = static_cast<uint32_t>(m_struParam.iStreamType);
            preview.protocol = static_cast<uint32_t>(m_struParam.iProtocol);
            preview.blocked = 1;
            preview.dataFlags = 1;
            preview.tunnelPort = m_struParam.u16TunnelPort;
            handle = DLK_RealPlay_V40(m_struParam.iUserID, &preview, CALLBACK_DeviceData, this);
        }
        // Stamped on failure too, so a failed attempt waits out the same time as a silent stream
        // instead of being repeated every round.
        SetLastDataNow();
        if (handle == -1) {
            errorNumber = static_cast<int>(DLK_GetLastError());
            if (m_struParam.bZeroChannel)
                VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRealStream::Connect]Failed to "
                                          "DLK_ZeroStartPlay error: %d, user id [%d]",
                           errorNumber, m_struParam.iUserID);
            else
                VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRealStream::Connect]Failed to "
                                          "DLK_RealPlay_V40 error: %d, user id [%d]",
                           errorNumber, m_struParam.iUserID);
        }
        break;
    }
    case REAL_STREAM_LINK_SMS: {
        errorSource = kErrorSourceSMS;
        const int32_t player = QOVS_CreatePlayerEx(nullptr, 0, CALLBACK_SMSData,
                                                   CALLBACK_SMSMessage, nullptr);
        const std::string url = FormatSMSUrl(m_struParam);
        if (player == -1) {
            errorNumber = QOVS_GetLastError();
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRealStream::Connect]failed to QOVS_CreatePlayerEx, "
                                      "error: %d", errorNumber);
        } else if (QOVS_OpenURLEx(player, url.c_str(), this) == -1) {
            // The URL holds the device password: the log names the server only.
            errorNumber = 50;
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRealStream::Connect]failed to QOVS_OpenURLEx, "
                                      "server %s:%d, error: %d",
                       m_struParam.struSMS.Address, m_struParam.struSMS.Port, errorNumber);
            QOVS_Destroy(player);
        } else if (QOVS_Play(player) == -1) {
            errorNumber = 0;
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRealStream::Connect]failed to QOVS_Play");
            QOVS_Stop(player);
        } else {
            handle = player;
        }
        SetLastDataNow();
        break;
    }
    case REAL_STREAM_LINK_RELAY: {
        DLK_PREVIEW_REQUEST request{};
        request.streamType = static_cast<uint8_t>(m_struParam.iStreamType);
        request.protocol = static_cast<uint8_t>(m_struParam.iProtocol);
        request.dataPort = 10001;
        request.controlPort = 10002;
        request.flag150 = 1;
        request.flag151 = 0;
        // Entered before the request goes out, because the answer may come before
        // DLK_PreviewRequest returns and the map must know the stream by then.
        CRelayStreamMap::GetInstance()->Insert(m_struParam.iUserID, this);
        const int accepted = DLK_PreviewRequest(m_struParam.iUserID, m_struParam.iChannel,
                                                &request, nullptr);
        SetLastDataNow();
        // The handle comes later through OnPreviewResponse, so this case returns by itself: the
        // shared end would store -1, perhaps over a handle just received. CONNECTED here means
        // only that the request was accepted.
        guard.Release();
        if (accepted != 0) {
            Notify(REAL_STREAM_STATE_CONNECTED, threadId, kErrorSourceNone, 0);
            return true;
        }
        errorNumber = static_cast<int>(DLK_GetLastError());
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRealStream::Connect]DLK_PreviewRequest error: %d",
                   errorNumber);
        SetErrorCode(kErrorSourceDevice, errorNumber);
        Notify(REAL_STREAM_STATE_FAILED, threadId, kErrorSourceDevice, errorNumber);
        return false;
    }
    default:
        errorSource = 0;
        errorNumber = 1;
        break;
    }
    m_iStreamHandle = handle;
    guard.Release();
    if (handle == -1) {
        SetErrorCode(errorSource, errorNumber);
        Notify(REAL_STREAM_STATE_FAILED, threadId, errorSource, errorNumber);
        return false;
    }
    Notify(REAL_STREAM_STATE_CONNECTED, threadId, kErrorSourceNone, 0);
    return true;
}

// The source is stopped first, then the header is wiped and the handle given up. A failed stop is
// at most logged, and the handle is dropped all the same so that Connect can open a new one.
// Without a handle there is little to do, so Run can call this on every idle round.
void CRealStream::Disconnect()
{
    ZRT_Guard guard(m_connectLock);
    const int32_t handle = m_iStreamHandle.load();
    if (handle == -1) {
        // The request may still be unanswered; its entry goes so that a late answer does not reach
        // a stream that is being destroyed.
        if (m_struParam.iLinkMode == REAL_STREAM_LINK_RELAY)
            CRelayStreamMap::GetInstance()->Remove(m_struParam.iUserID, this);
        return;
    }
    if (m_struParam.iLinkMode == REAL_STREAM_LINK_SMS) {
        if (QOVS_Stop(handle) == -1)
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRealStream::Disconnect]failed to QOVS_Stop");
    } else if (m_struParam.iLinkMode == REAL_STREAM_LINK_RELAY) {
        DLK_StopRealPlay(handle);
        CRelayStreamMap::GetInstance()->Remove(m_struParam.iUserID, this);
    } else if (m_struParam.bZeroChannel) {
        if (DLK_ZeroStopPlay(handle) == 0)
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[kd][CRealStream::Disconnect]failed to DLK_ZeroStopPlay, error: %d",
                       static_cast<int>(DLK_GetLastError()));
    } else if (DLK_StopRealPlay(handle) == 0) {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CRealStream::Disconnect]failed to DLK_StopRealPlay, error: %d",
                   static_cast<int>(DLK_GetLastError()));
    }
    {
        // Zeros again mean no header, so a subscriber joining before the reconnect is not given
        // that of the ended connection.
        ZRT_Guard headerGuard(m_subscriberLock);
        std::memset(m_header, 0, sizeof(m_header));
    }
    m_iStreamHandle = -1;
}

bool CRealStream::GetVideoEffect(uint32_t& brightness, uint32_t& contrast,
                                 uint32_t& saturation, uint32_t& hue)
{
    const int32_t handle = m_iStreamHandle.load();
    // No handle and the zero channel share number 1 here, while SetVideoEffect reports a missing
    // handle as 25.
    if (handle == -1 || m_struParam.bZeroChannel) {
        SetErrorCode(0, 1);
        return false;
    }
    if (m_struParam.iLinkMode == REAL_STREAM_LINK_DEVICE) {
        if (DLK_ClientGetVideoEffect(handle, &brightness, &contrast, &saturation, &hue) == 0) {
            const int number = static_cast<int>(DLK_GetLastError());
            VANTIC_LOG(LOG_LEVEL_DBG, "[kd]CRealStream::GetVideoEffect, "
                                      "DLK_ClientGetVideoEffect error: %d", number);
            SetErrorCode(kErrorSourceDevice, number);
            return false;
        }
        return true;
    }
    if (m_struParam.iLinkMode == REAL_STREAM_LINK_SMS
        && QOVS_GetVideoParams(handle, &brightness, &contrast, &saturation, &hue) == 0)
        return true;
    SetErrorCode(0, 1);
    return false;
}

bool CRealStream::SetVideoEffect(uint32_t brightness, uint32_t contrast, uint32_t saturation,
                                 uint32_t hue)
{
    const int32_t handle = m_iStreamHandle.load();
    if (handle == -1) {
        SetErrorCode(0, 25);
        return false;
    }
    if (m_struParam.bZeroChannel) {
        SetErrorCode(0, 1);
        return false;
    }
    if (m_struParam.iLinkMode == REAL_STREAM_LINK_DEVICE) {
        if (!GatedSend("DLK_ClientSetVideoEffect", [&] {
                return DLK_ClientSetVideoEffect(handle, brightness, contrast, saturation, hue);
            })) {
            const int number = static_cast<int>(DLK_GetLastError());
            VANTIC_LOG(LOG_LEVEL_DBG, "[kd]CRealStream::SetVideoEffect, "
                                      "DLK_ClientSetVideoEffect error: %d", number);
            SetErrorCode(kErrorSourceDevice, number);
            return false;
        }
        return true;
    }
    if (m_struParam.iLinkMode == REAL_STREAM_LINK_SMS
        && QOVS_SetVideoParams(handle, brightness, contrast, saturation, hue) == 0)
        return true;
    SetErrorCode(0, 1);
    return false;
}

void CRealStream::GetHeader(uint8_t* pHeader)
{
    ZRT_Guard guard(m_subscriberLock);
    std::memcpy(pHeader, m_header, sizeof(m_header));
}

// The lock is held for the whole delivery, so a slow InputData holds up the other subscribers and
// whoever adds or removes one. Of a longer header block the first 40 bytes are stored; the length
// is checked before the comparison, which therefore never reads past a short block.
void CRealStream::OnData(const uint8_t* pData, uint32_t lengthBytes, uint32_t type)
{
    {
        ZRT_Guard guard(m_subscriberLock);
        const uint8_t zero[kHeaderSizeBytes] = {};
        if (std::memcmp(m_header, zero, kHeaderSizeBytes) != 0) {
            for (CRealStreamImpl* pWaiter : m_headerWaiters)
                pWaiter->InputData(m_header, kHeaderSizeBytes, DLK_SYSHEAD);
        }
        // Cleared even if the stored header was wiped meanwhile: the waiters are in the main list
        // too and get the next header from there.
        m_headerWaiters.clear();
        // A short header block is passed on but never stored.
        if (type == DLK_SYSHEAD && lengthBytes >= kHeaderSizeBytes
            && std::memcmp(pData, m_header, kHeaderSizeBytes) != 0)
            std::memcpy(m_header, pData, kHeaderSizeBytes);
        for (CRealStreamImpl* pSubscriber : m_subscribers)
            pSubscriber->InputData(pData, lengthBytes, type);
    }
    SetLastDataNow();
}

bool CRealStream::OnPreviewResponse(int32_t realHandle)
{
    ZRT_Guard guard(m_connectLock);
    // The first answer wins: a later one is refused and the handle in use stays.
    if (m_iStreamHandle.load() != -1)
        return false;
    m_iStreamHandle = realHandle;
    DLK_SetRealDataCallBack(realHandle, CALLBACK_DeviceData, this);
    return true;
}

bool CRealStream::Run()
{
    bool keyFrame = false;
    {
        // Taken and reset before the slow device calls: a wake during them sets the flags anew, so
        // the wait below ends at once and the next round serves it.
        std::lock_guard<std::mutex> guard(m_watchdogLock);
        keyFrame = m_bKeyFrameWanted;
        m_bKeyFrameWanted = false;
        m_bWatchdogWoken = false;
    }
    if (m_nSubscriberCount.load() <= 0) {
        // Nobody watches: the device stops sending until a subscriber comes again (it
        // makes the last data old, so the next round connects).
        Disconnect();
    } else {
        // The limit is 20000 - 1000 = 19000 ms. The first subscriber puts the last data 21000 ms
        // back, so the next round connects at once. With a look every 500 ms, a silent stream is
        // reopened after 19 to about 19.5 s.
        if (NowMs() - m_i64LastDataMs.load() > kReconnectAfterMs - 1000) {
            // The old handle must go first, as Connect returns early while one is held.
            Disconnect();
            m_bConnectFailed = !Connect(GetThreadId());
        }
        // A stream whose connect failed has nothing to serve a key frame with; asking the
        // device anyway would also put its refusal over the error callers read.
        if (keyFrame && !m_bConnectFailed)
            StartTakeStream();
    }
    // A wait rather than short naps: a thread per live stream waking a hundred times a
    // second costs more than the watchdog is worth.
    std::unique_lock<std::mutex> lock(m_watchdogLock);
    // The flags are tested before sleeping, so a wake sent during the round is not missed.
    m_watchdogWake.wait_for(lock, std::chrono::milliseconds(kWatchdogCheckMs),
                            [this] { return m_bWatchdogEnd || m_bWatchdogWoken; });
    return !m_bWatchdogEnd && !IsQuitRequested();
}

} // namespace Vantic
