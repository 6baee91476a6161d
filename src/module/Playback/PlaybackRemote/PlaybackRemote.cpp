#include "module/Playback/PlaybackRemote/PlaybackRemote.h"

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/Public/HandleException.h"
#include "module/MediaCore/PreviewInformation.h"

#include <devlink/Devlink.h>
#include <relaylink/Relaylink.h>
#include <zrt/ZRT_Thread.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include <pthread.h>

namespace Vantic {

namespace {

// The relay the device's login went through: 0 direct, 1 relayed, 2 relayed with a limit.
int ConnectionMode(const tagDeviceData& device)
{
    RELAYLINK_TUNNEL tunnel = {};
    std::memcpy(&tunnel, device.DeviceTunnel, sizeof(tunnel));
    if (device.LocalRtspPort == 0 || tunnel.tunnelId == 0)
        return CPlaybackRemote::RELAY_STATE_DIRECT;
    return static_cast<int>(tunnel.status);
}

uint32_t ReadU32(const uint8_t* p)
{
    uint32_t value = 0;
    std::memcpy(&value, p, sizeof(value));
    return value;
}

uint16_t ReadU16(const uint8_t* p)
{
    uint16_t value = 0;
    std::memcpy(&value, p, sizeof(value));
    return value;
}

// A text field of the block, cut at its width when it has no terminator.
std::string ReadText(const uint8_t* p, size_t width)
{
    const auto* text = reinterpret_cast<const char*>(p);
    return std::string(text, strnlen(text, width));
}

bool SameText(const char* deviceText, const uint8_t* field, size_t width)
{
    return std::string(deviceText, strnlen(deviceText, width)) == ReadText(field, width);
}

constexpr size_t kDigitalCountOffset = 12;
constexpr size_t kFirstDigitalOffset = 16;
constexpr size_t kIpDeviceOffset = 84;
constexpr size_t kIpDeviceBytes = 296;
constexpr size_t kSourceOffset = 19028;
constexpr size_t kSourceBytes = 496;
constexpr size_t kAddressWidth = 64;
constexpr size_t kSerialWidth = 256;

bool MatchesDevice(const uint8_t* block, const uint8_t* source, const tagDeviceData& device,
                   int channelNo)
{
    auto addressIs = [&](const uint8_t* field) {
        return SameText(device.Address, field, kAddressWidth);
    };
    switch (source[0]) {
    case 0: {
        const uint8_t deviceIndex = source[5];
        if (deviceIndex == 0 || deviceIndex > CPlaybackRemote::kMaxIpChannels)
            return false;
        const uint8_t* entry = block + kIpDeviceOffset + (deviceIndex - 1) * kIpDeviceBytes;
        return entry[0] == 1 && ReadU16(entry + 260) == device.Port && source[6] == channelNo
               && (addressIs(entry + 116) || addressIs(entry + 132) || addressIs(entry + 52));
    }
    case 1:
        return ReadU16(source + 372) == device.Port && source[374] == channelNo
               && (addressIs(source + 228) || addressIs(source + 244) || addressIs(source + 384));
    case 2:
        return SameText(device.Identifier, source + 194, kSerialWidth) && source[290] == channelNo;
    case 5:
        return SameText(device.Identifier, source + 112, kSerialWidth) && source[208] == channelNo;
    default:
        return false;
    }
}

} // namespace

void CObservablePlaybackRemote::Notify(int state, uint32_t threadId)
{
    NotifyValue(state, -1, threadId);
}

void CObservablePlaybackRemote::NotifyValue(int state, int value, uint32_t threadId)
{
    const CNotifiedValues<Values>::CScope scope(m_notified, Values{state, value, threadId});
    CObservable::Notify();
}

CPlaybackRemote::CPlaybackRemote()
    : m_player(true)
{
    Attach(&m_player);
    Attach(&m_downloader);
}

CPlaybackRemote::~CPlaybackRemote()
{
    StopRelayTimer();
    Reset();
    Detach(&m_player);
    Detach(&m_downloader);
    ZRT_Guard guard(m_streamLock);
    if (m_pObservedLink != nullptr)
        Detach(m_pObservedLink);
    m_pObservedLink = nullptr;
}

void CPlaybackRemote::SetStream(const CHandle<CStream>& hStream)
{
    if (GetStream() == hStream)
        return;
    Reset();
    CHandle<CStream> hKept;
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    const std::shared_ptr<CChannel> pChannel =
        pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
    if (pChannel != nullptr && pChannel->GetChannelInfo()->ChannelType != CHANNEL_TYPE_ZERO)
        hKept = hStream;
    ZRT_Guard guard(m_streamLock);
    if (m_pObservedLink != nullptr)
        Detach(m_pObservedLink);
    m_pObservedLink = nullptr;
    m_hStream = hKept;
    if (!hKept.Empty()) {
        m_pObservedLink = hKept.GetLink();
        Attach(m_pObservedLink);
    }
}

CHandle<CStream> CPlaybackRemote::GetStream()
{
    ZRT_Guard guard(m_streamLock);
    return m_hStream;
}

std::shared_ptr<CChannel> CPlaybackRemote::PinnedChannel()
{
    const std::shared_ptr<CStream> pStream = GetStream().Lock();
    return pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
}

bool CPlaybackRemote::IsStreamReady()
{
    const std::shared_ptr<CStream> pStream = GetStream().Lock();
    return pStream != nullptr && pStream->IsOnline();
}

void CPlaybackRemote::Reset()
{
    ZRT_Guard guard(m_searchLock);
    m_player.ResetPlayer();
    m_downloader.Release();
    m_nNVRUserID = -1;
    m_nNVRChannel = -1;
    if (m_deviceFiles.empty() && m_nvrFiles.empty())
        return;
    m_deviceFiles.clear();
    m_nvrFiles.clear();
    m_allFiles.clear();
    guard.Release();
    Notify(StateReset, ZRT_Thread_GetSelfId());
}

// ---- Playback ----

bool CPlaybackRemote::CopyPlayerError()
{
    CopyError(m_player);
    return false;
}

bool CPlaybackRemote::PlayByTime(WId window, int64_t time)
{
    CHandle<CStream> hStream = GetStream();
    if (hStream.Empty()) {
        SetOwnError(PLAYBACK_ERROR_NO_CAMERA);
        return false;
    }
    PlaybackFileList deviceFiles;
    PlaybackFileList nvrFiles;
    {
        ZRT_Guard guard(m_searchLock);
        deviceFiles = m_deviceFiles;
        nvrFiles = m_nvrFiles;
    }
    if (deviceFiles.empty() && nvrFiles.empty()) {
        SetOwnError(PLAYBACK_ERROR_NO_FILES);
        return false;
    }
    StopRelayTimer();
    m_player.StopPlayback(false);

    // Pinned while the parameters are read: the camera may be deleted meanwhile.
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    const std::shared_ptr<CChannel> pChannel =
        pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
    const std::shared_ptr<CDevice> pOwner = pChannel == nullptr ? nullptr : pChannel->GetDevice();
    if (pOwner == nullptr) {
        SetOwnError(PLAYBACK_ERROR_BAD_INPUT);
        return false;
    }
    std::unique_ptr<CMixStreamPlayerParam> param;
    const tagDeviceData* pDevice = pOwner->GetDeviceInfo();
    const tagStreamData stream = pStream->GetStreamInfo();
    FindNVRChannel(m_nNVRUserID, m_nNVRChannel, m_bPCNVR, hStream);
    if (m_bPCNVR) {
        auto paramEx = std::make_unique<CMixStreamPlayerParamEx>();
        paramEx->DevicePort = pDevice->Port;
        paramEx->DeviceAddress = pDevice->Address;
        paramEx->DeviceSerial = pDevice->Identifier;
        param = std::move(paramEx);
    } else {
        param = std::make_unique<CMixStreamPlayerParam>();
    }
    param->Window = window;
    param->UserID = pChannel->GetUserID();
    param->ChannelNo = pChannel->GetChannelInfo()->ChannelNo;
    param->StreamLSH = stream.LSH;
    param->ChannelLSH = pChannel->GetChannelInfo()->LSH;
    param->GroupName = pStream->GetGroupInfo().Name;
    param->StreamName = stream.Name;
    param->NVRUserID = m_nNVRUserID;
    param->NVRChannelNo = m_nNVRChannel;
    param->IsPCNVR = m_bPCNVR;
    if (!m_player.SetParam(std::move(param)) || !m_player.SetFileLists(deviceFiles, nvrFiles)
        || !m_player.StartPlayback(time))
        return CopyPlayerError();
    StartRelayTimer();
    return true;
}

bool CPlaybackRemote::SetPlaybackTime(int64_t time)
{
    StopRelayTimer();
    if (!m_player.SetPlaybackTime(time))
        return CopyPlayerError();
    StartRelayTimer();
    return true;
}

void CPlaybackRemote::StopPlayback() { m_player.StopPlayback(false); }
bool CPlaybackRemote::Pause(bool pause) { return m_player.Pause(pause) || CopyPlayerError(); }
bool CPlaybackRemote::Fast() { return m_player.Fast() || CopyPlayerError(); }
bool CPlaybackRemote::Slow() { return m_player.Slow() || CopyPlayerError(); }
bool CPlaybackRemote::OneByOne() { return m_player.OneByOne() || CopyPlayerError(); }
bool CPlaybackRemote::PlayNormal() { return m_player.PlayNormal() || CopyPlayerError(); }
bool CPlaybackRemote::RefreshPlay() { return m_player.RefreshPlay() || CopyPlayerError(); }
int CPlaybackRemote::SetSpeed(int step) { return m_player.SetSpeed(step); }

bool CPlaybackRemote::SetDisplayRegion(float left, float top, float right, float bottom)
{
    return m_player.SetDisplayRegion(left, top, right, bottom) || CopyPlayerError();
}

bool CPlaybackRemote::Snapshot() { return m_player.Snapshot() || CopyPlayerError(); }
bool CPlaybackRemote::StartClip() { return m_player.StartClip() || CopyPlayerError(); }
void CPlaybackRemote::StopClip() { m_player.StopClip(); }
bool CPlaybackRemote::PlaySound() { return m_player.PlaySound() || CopyPlayerError(); }
bool CPlaybackRemote::StopSound() { return m_player.StopSound(); }
bool CPlaybackRemote::SetVolume(uint16_t volume)
{
    return m_player.SetVolume(volume) || CopyPlayerError();
}
bool CPlaybackRemote::IsPlaying() const { return m_player.IsPlaying(); }
int64_t CPlaybackRemote::GetPlayingTime() { return m_player.GetPlayingTime(); }
int CPlaybackRemote::GetSpeed() const { return m_player.GetSpeed(); }
bool CPlaybackRemote::IsPaused() { return m_player.IsPaused(); }
bool CPlaybackRemote::IsClipping() const { return m_player.IsClipping(); }
bool CPlaybackRemote::IsSoundOn() { return m_player.IsSoundOn(); }
uint16_t CPlaybackRemote::GetVolume() { return m_player.GetVolume(); }
std::shared_ptr<CPlaybackFile> CPlaybackRemote::GetCurrentFile()
{
    return m_player.GetCurrentFile();
}

bool CPlaybackRemote::IsReadingNAS() { return m_player.IsReadingNAS(); }

void CPlaybackRemote::SetDrawCallback(RNDR_DrawCallback callback, void* user)
{
    m_player.SetDrawCallback(callback, user);
}

std::vector<CStreamPlayer*> CPlaybackRemote::GetPlaybackStreams() { return {&m_player}; }
tagClipFileData CPlaybackRemote::GetLastClip() { return m_player.GetLastClip(); }
tagSnapshotFileData CPlaybackRemote::GetLastSnapshot() { return m_player.GetLastSnapshot(); }
std::string CPlaybackRemote::GetCapturePicName() { return m_player.GetCapturePicName(); }

// ---- Relay timer ----

void CPlaybackRemote::StopRelayTimer()
{
    {
        std::lock_guard<std::mutex> guard(m_stopMutex);
        m_bStop = true;
    }
    m_stopSignal.notify_all();
    if (m_relayThread.joinable())
        m_relayThread.join();
}

void CPlaybackRemote::StartRelayTimer()
{
    if (m_relayThread.joinable())
        StopRelayTimer();
    {
        std::lock_guard<std::mutex> guard(m_stopMutex);
        m_bStop = false;
    }
    m_relayThread = std::thread([this] {
        pthread_setname_np(pthread_self(), "PlaybackRelay");
        Run();
    });
}

void CPlaybackRemote::Run()
{
    CHandle<CStream> hStream = GetStream();
    // The device is pinned while its record is read.
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    const std::shared_ptr<CChannel> pChannel =
        pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
    const std::shared_ptr<CDevice> pOwner = pChannel == nullptr ? nullptr : pChannel->GetDevice();
    if (pOwner == nullptr)
        return;
    const tagDeviceData* pDevice = pOwner->GetDeviceInfo();
    const int mode = ConnectionMode(*pDevice);
    if (mode != RELAY_STATE_RELAYED_LIMITED) {
        m_nRelayState = mode == RELAY_STATE_RELAYED ? RELAY_STATE_RELAYED : RELAY_STATE_DIRECT;
        return;
    }
    m_nRelayState = RELAY_STATE_RELAYED_LIMITED;
    ShowPreviewInformation(kRelayNotice);
    {
        // A monotonic wait: a change of the wall clock neither shortens nor extends it.
        std::unique_lock<std::mutex> lock(m_stopMutex);
        m_stopSignal.wait_for(lock, std::chrono::seconds(kRelayLimitSeconds),
                              [this] { return m_bStop; });
    }
    m_player.StopPlayback(false);
}

// ---- Notifications ----

void CPlaybackRemote::Update()
{
    const uint32_t self = ZRT_Thread_GetSelfId();
    const int playerState = m_player.GetState();
    if (playerState != 0 && m_player.GetNotifiedThreadId() == self) {
        if (playerState >= CStreamPlayer::STATE_STARTED
            && playerState <= CStreamPlayer::STATE_CLIP_FAILED)
            Notify(playerState, self);
        else if (playerState >= CStreamPlayer::STATE_SOUND_OPENED
                 && playerState <= CStreamPlayer::STATE_VOLUME)
            Notify(playerState - 1, self);
        return;
    }
    const int downloaderState = m_downloader.GetState();
    if (downloaderState != 0 && m_downloader.GetNotifiedThreadId() == self) {
        switch (downloaderState) {
        case CStreamDownloader::StateDownloadStart: Notify(StateDownloadStart, self); break;
        case CStreamDownloader::StateDownloadStop: Notify(StateDownloadStop, self); break;
        case CStreamDownloader::StateDownloadEnd: Notify(StateDownloadEnd, self); break;
        case CStreamDownloader::StateDownloadException:
            NotifyValue(StateDownloadException, m_downloader.GetStateValue(), self);
            break;
        case CStreamDownloader::StateFileStart: Notify(StateFileStart, self); break;
        case CStreamDownloader::StateFileEnd: Notify(StateFileEnd, self); break;
        case CStreamDownloader::StateFileException:
            NotifyValue(StateFileException, m_downloader.GetStateValue(), self);
            break;
        default: break;
        }
        return;
    }
    CHandle<CStream> hStream = GetStream();
    if (hStream.Empty()) {
        Reset();
        return;
    }
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream != nullptr && pStream->GetState() == STREAM_STATE_OFFLINE) {
        m_player.StopPlayback(true);
        m_downloader.StopDownload(true);
    }
}

// ---- Download ----

std::unique_ptr<CStreamDownloaderParam> CPlaybackRemote::MakeDownloadParam(
    const CHandle<CStream>& hStream)
{
    // nullptr when the camera or its channel is gone.
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    const std::shared_ptr<CChannel> pChannel =
        pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
    const std::shared_ptr<CDevice> pOwner = pChannel == nullptr ? nullptr : pChannel->GetDevice();
    if (pOwner == nullptr)
        return nullptr;
    const tagDeviceData* pDevice = pOwner->GetDeviceInfo();
    const tagStreamData stream = pStream->GetStreamInfo();
    int32_t nvrUserId = -1;
    int32_t nvrChannel = -1;
    bool pcNvr = false;
    FindNVRChannel(nvrUserId, nvrChannel, pcNvr, hStream);
    std::unique_ptr<CStreamDownloaderParam> param;
    if (pcNvr) {
        auto paramEx = std::make_unique<CStreamDownloaderParamEx>();
        paramEx->DevicePort = pDevice->Port;
        paramEx->DeviceAddress = pDevice->Address;
        paramEx->DeviceSerial = pDevice->Identifier;
        param = std::move(paramEx);
    } else {
        param = std::make_unique<CStreamDownloaderParam>();
    }
    param->LoginHandles[CStreamDownloaderParam::kSourceDevice] = pChannel->GetUserID();
    param->ChannelNos[CStreamDownloaderParam::kSourceDevice]
        = pChannel->GetChannelInfo()->ChannelNo;
    if (nvrUserId != -1) {
        param->LoginHandles[CStreamDownloaderParam::kSourceNvr] = nvrUserId;
        param->ChannelNos[CStreamDownloaderParam::kSourceNvr] = nvrChannel;
    }
    param->StreamLSH = stream.LSH;
    param->ChannelLSH = pChannel->GetChannelInfo()->LSH;
    param->GroupName = pStream->GetGroupInfo().Name;
    param->StreamName = stream.Name;
    return param;
}

template <class StartFunction>
bool CPlaybackRemote::StartDownloadWith(const CHandle<CStream>& hStream, StartFunction start)
{
    m_downloader.StopDownload(false);
    std::unique_ptr<CStreamDownloaderParam> param = MakeDownloadParam(hStream);
    if (param == nullptr) {
        SetOwnError(PLAYBACK_ERROR_DVR_SEARCH);
        return false;
    }
    if (!m_downloader.SetParam(std::move(param)) || !start()) {
        CopyError(m_downloader);
        return false;
    }
    return true;
}

bool CPlaybackRemote::StartDownload(const PlaybackFileList& files,
                                    const std::vector<int32_t>& resumeIndexes,
                                    const std::vector<int32_t>& resumeClipLSHs)
{
    CHandle<CStream> hStream = GetStream();
    if (hStream.Empty()) {
        SetOwnError(PLAYBACK_ERROR_NO_CAMERA);
        return false;
    }
    {
        ZRT_Guard guard(m_searchLock);
        if (m_deviceFiles.empty() && m_nvrFiles.empty()) {
            SetOwnError(PLAYBACK_ERROR_BUSY);
            return false;
        }
    }
    return StartDownloadWith(hStream, [&] {
        return m_downloader.Download(files, resumeIndexes, resumeClipLSHs);
    });
}

bool CPlaybackRemote::StartDownloadByTime(int64_t startTime, int64_t endTime)
{
    CHandle<CStream> hStream = GetStream();
    PlaybackFileList allFiles;
    {
        ZRT_Guard guard(m_searchLock);
        if (!m_deviceFiles.empty() || !m_nvrFiles.empty())
            allFiles = m_allFiles;
    }
    if (hStream.Empty() || endTime <= startTime || startTime < 0 || allFiles.empty()) {
        SetOwnError(PLAYBACK_ERROR_BUSY);
        return false;
    }
    return StartDownloadWith(hStream, [&] {
        return m_downloader.Download(allFiles, startTime, endTime);
    });
}

void CPlaybackRemote::StopDownload() { m_downloader.StopDownload(false); }
bool CPlaybackRemote::IsDownloading() const { return m_downloader.IsDownloading(); }
bool CPlaybackRemote::SetDownloadSpeed(int32_t rateKiB)
{
    return m_downloader.SetDownloadSpeed(rateKiB);
}
int32_t CPlaybackRemote::GetDownloadPercent() const { return m_downloader.GetDownloadPercent(); }
int32_t CPlaybackRemote::GetDownloadIndex() const { return m_downloader.GetCurrentIndex(); }
int32_t CPlaybackRemote::GetDownloadFinishedIndex() const
{
    return m_downloader.GetFinishedIndex();
}
bool CPlaybackRemote::IsDownloadDiskFull() const
{
    return m_downloader.IsDiskFull();
}
int64_t CPlaybackRemote::GetDownloadedBytes() const { return m_downloader.GetDownloadedBytes(); }
int64_t CPlaybackRemote::GetDownloadTotalBytes() const { return m_downloader.GetTotalBytes(); }
tagClipFileData CPlaybackRemote::GetDownloadClip() { return m_downloader.GetClipData(); }

// ---- The camera's NVR ----

int32_t CPlaybackRemote::MatchNVRChannel(const uint8_t* block, size_t sizeBytes,
                                         const tagDeviceData& device, int channelNo)
{
    if (block == nullptr || sizeBytes < kIpChannelConfigBytes)
        return -1;
    // The count comes from the device: more entries than the block holds is malformed.
    const uint32_t count = ReadU32(block + kDigitalCountOffset);
    if (count > kMaxIpChannels)
        return -1;
    const uint32_t first = ReadU32(block + kFirstDigitalOffset);
    for (uint32_t i = 0; i < count; ++i) {
        if (MatchesDevice(block, block + kSourceOffset + i * kSourceBytes, device, channelNo))
            return static_cast<int32_t>(first + i);
    }
    return -1;
}

bool CPlaybackRemote::FindNVRChannel(int32_t& nvrUserId, int32_t& nvrChannel, bool& pcNvr,
                                     const CHandle<CStream>& hStream)
{
    nvrUserId = -1;
    nvrChannel = -1;
    pcNvr = false;
    // A camera or NVR gone meanwhile has no NVR channel.
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    const std::shared_ptr<CChannel> pChannel =
        pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
    const std::shared_ptr<CNVR> pNVR = pChannel == nullptr ? nullptr : pChannel->GetNVR().Lock();
    const std::shared_ptr<CDevice> pDevice = pChannel == nullptr ? nullptr : pChannel->GetDevice();
    if (pNVR == nullptr || pDevice == nullptr || !pNVR->IsLogin())
        return false;
    nvrUserId = pNVR->GetUserID();
    std::vector<uint8_t> block(kIpChannelConfigBytes, 0);
    uint32_t returned = 0;
    if (!DLK_GetDVRConfig(nvrUserId, kIpChannelConfigCommand, 0, block.data(),
                          static_cast<uint32_t>(block.size()), &returned)) {
        nvrUserId = -1;
        return false;
    }
    const int32_t channel = MatchNVRChannel(block.data(), block.size(),
                                            *pDevice->GetDeviceInfo(),
                                            pChannel->GetChannelInfo()->ChannelNo);
    if (channel < 0)
        return false;
    nvrChannel = channel;
    return true;
}

} // namespace Vantic
