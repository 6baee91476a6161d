#include "module/Playback/PlaybackEvent/PlaybackEvent.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/Log/Log.h"
#include "module/Playback/PlaybackFile/PlaybackTime.h"
#include "module/Playback/Private/RemoteFind/RemoteFindRun.h"
#include "module/Public/ErrorCode.h"

#include <zrt/ZRT_Debug.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

namespace Vantic {

namespace {

constexpr int64_t kNoTime = std::numeric_limits<int64_t>::max();
constexpr size_t kReserveBlock = 128;

} // namespace

CPlaybackEvent::CPlaybackEvent()
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Snapshots and clips of event playback get their rows like any other.
        m_players[static_cast<size_t>(slot)] = std::make_unique<CStreamPlayer>(true);
        m_downloaders[static_cast<size_t>(slot)] = std::make_unique<CStreamDownloader>();
    }
}

CPlaybackEvent::~CPlaybackEvent()
{
    ReleaseAll();
    ZRT_Guard guard(m_lock);
    if (m_pObservedLink != nullptr)
        Detach(m_pObservedLink);
    m_pObservedLink = nullptr;
    ReleaseFiles();
}

void CPlaybackEvent::SetOwnError(int number)
{
    SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, number);
}

// ---- Search ----

bool CPlaybackEvent::FindEventFiles(const CHandle<CChannel>& hChannel, int64_t start,
                                    int64_t end)
{
    ZRT_Guard guard(m_lock);
    const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
    // A zero channel records nothing of its own.
    if (pChannel != nullptr && pChannel->GetChannelInfo()->ChannelType == CHANNEL_TYPE_ZERO)
        return false;
    if (IsPlaying()) {
        SetOwnError(EVENT_ERROR_INVALID);
        return false;
    }
    if (pChannel == nullptr || !pChannel->IsOnline()) {
        SetOwnError(EVENT_ERROR_CAMERA);
        return false;
    }
    const tagChannelData channel = *pChannel->GetChannelInfo();
    const CHandle<CDevice> hDevice = CDeviceMgr::GetInstance()->GetDeviceByLsh(channel.DeviceLSH);
    ObserveDevice(hDevice);
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr || !pDevice->IsLogin()) {
        SetOwnError(EVENT_ERROR_CAMERA);
        return false;
    }
    return SearchEvents(hDevice, Source::Motion, channel.ChannelNo - pDevice->GetStartChannel(),
                        start, end, EVENT_ERROR_CAMERA);
}

bool CPlaybackEvent::FindEventFiles(const CHandle<CAlarmIn>& hAlarmIn, int64_t start,
                                    int64_t end)
{
    ZRT_Guard guard(m_lock);
    if (IsPlaying()) {
        SetOwnError(EVENT_ERROR_INVALID);
        return false;
    }
    const std::shared_ptr<CAlarmIn> pAlarmIn = hAlarmIn.Lock();
    if (pAlarmIn == nullptr) {
        SetOwnError(EVENT_ERROR_ALARM_IN);
        return false;
    }
    const CHandle<CDevice> hDevice =
        CDeviceMgr::GetInstance()->GetDeviceByLsh(pAlarmIn->GetDeviceInfo()->LSH);
    ObserveDevice(hDevice);
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr || !pDevice->IsLogin()) {
        SetOwnError(EVENT_ERROR_ALARM_IN);
        return false;
    }
    return SearchEvents(hDevice, Source::AlarmIn, pAlarmIn->GetAlarmInNo(), start, end,
                        EVENT_ERROR_ALARM_IN);
}

void CPlaybackEvent::ObserveDevice(const CHandle<CDevice>& hDevice)
{
    if (m_pObservedLink != nullptr)
        Detach(m_pObservedLink);
    m_pObservedLink = nullptr;
    m_hDevice = hDevice;
    if (!hDevice.Empty()) {
        m_pObservedLink = hDevice.GetLink();
        Attach(m_pObservedLink);
    }
}

void CPlaybackEvent::ReleaseFiles()
{
    // Players and downloaders point into the files: they let go first.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        m_players[static_cast<size_t>(slot)]->StopPlayback(false);
        m_players[static_cast<size_t>(slot)]->ResetPlayer();
        m_downloaders[static_cast<size_t>(slot)]->StopDownload(false);
        m_downloaders[static_cast<size_t>(slot)]->Release();
    }
    m_channelMap.clear();
    m_eventFiles.clear();
    m_fileStore.clear();
}

bool CPlaybackEvent::SearchEvents(const CHandle<CDevice>& hDevice, Source source,
                                  int sourceIndex, int64_t start, int64_t end, int errorNumber)
{
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr) {
        SetOwnError(errorNumber);
        return false;
    }
    // The flag lies inside the condition's source table or nowhere.
    if (sourceIndex < 0 || sourceIndex >= kSourceFlags || start < 0 || end < start) {
        SetOwnError(errorNumber);
        return false;
    }
    DLK_EVENT_COND condition{};
    condition.majorType = source == Source::Motion ? DLK_EVENT_MOTION : DLK_EVENT_ALARMIN;
    condition.minorType = 0xFFFF;
    condition.startTime = ToDlkTime(start);
    condition.stopTime = ToDlkTime(end);
    condition.sources[sourceIndex] = 1;

    ReleaseFiles();
    m_eventFiles.reserve(kReserveBlock);
    const int32_t userId = pDevice->GetUserID();
    const int32_t firstChannel = pDevice->GetStartChannel();
    bool anyRun = false;
    int64_t runStart = start;
    for (;;) {
        PlaybackFileList batch;
        size_t delivered = 0;
        if (!FindEventsOnce(userId, firstChannel, condition, start, batch, delivered))
            break;
        anyRun = true;
        if (delivered < kMaxRunEntries || m_eventFiles.empty())
            break;
        const int64_t nextStart = m_eventFiles.back()->GetEndTime();
        // A device that keeps sending full runs without moving on would never end.
        if (nextStart <= runStart)
            break;
        runStart = nextStart;
        condition.startTime = ToDlkTime(nextStart);
    }
    return anyRun;
}

bool CPlaybackEvent::FindEventsOnce(int32_t userId, int32_t firstChannel,
                                    const DLK_EVENT_COND& condition, int64_t requestedStart,
                                    PlaybackFileList& batch, size_t& delivered)
{
    const CDVREventFile* pLastKept =
        m_fileStore.empty() ? nullptr : m_fileStore.back().get();
    std::vector<std::unique_ptr<CDVREventFile>> found;
    std::vector<std::vector<int32_t>> foundChannels;
    const bool ok = RunFind<DLK_EVENT_FINDDATA>(
        *this, [&] { return DLK_FindFileByEvent(userId, &condition); }, DLK_FindNextEvent,
        DLK_FindClose_V30, [&](const DLK_EVENT_FINDDATA& data) {
            // Every delivered entry counts towards the run's length, so that a run the
            // device cut short is noticed whatever was kept of it.
            ++delivered;
            int64_t eventStart = FromDlkTime(data.startTime);
            const int64_t eventEnd = FromDlkTime(data.stopTime);
            if (eventStart < 0 || eventEnd < 0)
                return;
            if (eventStart < requestedStart) {
                if (eventEnd <= requestedStart)
                    return;
                eventStart = requestedStart;
            }
            if (eventStart >= eventEnd)
                return;
            // A further run repeats the event the last one ended with; a device that
            // ignores the new start repeats more. Events come in order of their start.
            if (pLastKept != nullptr
                && (eventStart < pLastKept->GetStartTime()
                    || (eventStart == pLastKept->GetStartTime()
                        && eventEnd == pLastKept->GetEndTime())))
                return;
            std::vector<int32_t> channels;
            for (int j = 0; j < kChannelFlags; ++j) {
                if (data.channels[j] == 1)
                    channels.push_back(firstChannel + j);
            }
            found.push_back(std::make_unique<CDVREventFile>(eventStart, eventEnd));
            foundChannels.push_back(std::move(channels));
        });
    if (!ok)
        return false;
    for (size_t k = 0; k < found.size(); ++k) {
        CDVREventFile* pFile = found[k].get();
        m_fileStore.push_back(std::move(found[k]));
        m_eventFiles.push_back(pFile);
        batch.push_back(pFile);
        for (int32_t channel : foundChannels[k]) {
            PlaybackFileList& files = m_channelMap[channel];
            if (files.empty())
                files.reserve(kReserveBlock);
            files.push_back(pFile);
        }
    }
    return true;
}

PlaybackFileList CPlaybackEvent::GetResultFiles()
{
    ZRT_Guard guard(m_lock);
    return m_eventFiles;
}

CPlaybackEvent::ChannelMap CPlaybackEvent::GetEventFiles()
{
    ZRT_Guard guard(m_lock);
    return m_channelMap;
}

CHandle<CDevice> CPlaybackEvent::GetDevice()
{
    ZRT_Guard guard(m_lock);
    return m_hDevice;
}

std::vector<int32_t> CPlaybackEvent::GetPlayChannels()
{
    ZRT_Guard guard(m_lock);
    return m_channels;
}

bool CPlaybackEvent::ClearEventFiles()
{
    ZRT_Guard guard(m_lock);
    if (IsPlaying()) {
        SetOwnError(EVENT_ERROR_INVALID);
        return false;
    }
    if (m_pObservedLink != nullptr)
        Detach(m_pObservedLink);
    m_pObservedLink = nullptr;
    m_hDevice = CHandle<CDevice>();
    ReleaseFiles();
    m_channels.clear();
    m_nBound = 0;
    m_windows.clear();
    m_strGroupName.clear();
    return true;
}

// ---- Slots ----

bool CPlaybackEvent::IsDeviceReady()
{
    const std::shared_ptr<CDevice> pDevice = m_hDevice.Lock();
    return pDevice != nullptr && pDevice->IsLogin();
}

size_t CPlaybackEvent::BoundCount()
{
    return m_nBound.load();
}

bool CPlaybackEvent::SetPlayChannels(const std::vector<int32_t>& channels,
                                     const std::vector<WId>& windows,
                                     const std::vector<std::string>& cameraNames,
                                     const std::string& groupName)
{
    {
        ZRT_Guard guard(m_lock);
        bool valid = IsDeviceReady() && channels.size() <= kSlotCount
                     && windows.size() == channels.size()
                     && cameraNames.size() == channels.size();
        for (size_t i = 0; valid && i < channels.size(); ++i)
            valid = m_channelMap.count(channels[i]) != 0;
        if (!valid) {
            SetOwnError(EVENT_ERROR_INVALID);
            return false;
        }
    }
    // Without the lock: stopping waits for the sync thread, which takes it.
    StopPlay();
    ZRT_Guard guard(m_lock);
    m_channels = channels;
    m_nBound = channels.size();
    m_windows = windows;
    m_strGroupName = groupName;
    const std::shared_ptr<CDevice> pDevice = m_hDevice.Lock();
    if (pDevice == nullptr) {
        SetOwnError(EVENT_ERROR_INVALID);
        return false;
    }
    std::vector<CHandle<CChannel>> deviceChannels;
    pDevice->GetChannels(deviceChannels);
    const int32_t userId = pDevice->GetUserID();
    for (size_t i = 0; i < channels.size(); ++i) {
        std::shared_ptr<CChannel> pChannel;
        for (const CHandle<CChannel>& hChannel : deviceChannels) {
            std::shared_ptr<CChannel> pCandidate = hChannel.Lock();
            if (pCandidate != nullptr && pCandidate->GetChannelInfo()->ChannelNo == channels[i]) {
                pChannel = std::move(pCandidate);
                break;
            }
        }
        if (pChannel == nullptr)
            continue;
        CStreamPlayer& player = *m_players[i];
        CStreamDownloader& downloader = *m_downloaders[i];
        player.StopPlayback(false);
        downloader.StopDownload(false);
        auto param = std::make_unique<CStreamPlayerParam>();
        param->Window = windows[i];
        param->UserID = userId;
        param->ChannelNo = channels[i];
        param->StreamLSH = -1;
        param->ChannelLSH = pChannel->GetChannelInfo()->LSH;
        param->GroupName = groupName;
        param->StreamName = cameraNames[i];
        player.SetParam(std::move(param));
        player.SetFileList(m_channelMap[channels[i]]);
        auto downloadParam = std::make_unique<CStreamDownloaderParam>();
        downloadParam->LoginHandles = {{CStreamDownloaderParam::kSourceDevice, userId}};
        downloadParam->ChannelNos = {{CStreamDownloaderParam::kSourceDevice, channels[i]}};
        downloadParam->StreamLSH = -1;
        downloadParam->ChannelLSH = pChannel->GetChannelInfo()->LSH;
        downloadParam->GroupName = groupName;
        downloadParam->StreamName = cameraNames[i];
        downloader.SetParam(std::move(downloadParam));
    }
    return true;
}

bool CPlaybackEvent::SwitchChannel(int slot, int32_t channel, const std::string& cameraName)
{
    ZRT_Guard guard(m_lock);
    const std::shared_ptr<CDevice> pDevice = m_hDevice.Lock();
    if (m_channels.empty() || slot < 0 || slot >= static_cast<int>(m_channels.size())
        || pDevice == nullptr) {
        SetOwnError(EVENT_ERROR_INVALID);
        return false;
    }
    std::vector<CHandle<CChannel>> deviceChannels;
    pDevice->GetChannels(deviceChannels);
    std::shared_ptr<CChannel> pChannel;
    for (const CHandle<CChannel>& hChannel : deviceChannels) {
        std::shared_ptr<CChannel> pCandidate = hChannel.Lock();
        if (pCandidate != nullptr && pCandidate->GetChannelInfo()->ChannelNo == channel) {
            pChannel = std::move(pCandidate);
            break;
        }
    }
    // Only channels of the search result have files to play.
    const auto files = m_channelMap.find(channel);
    if (pChannel == nullptr || files == m_channelMap.end()) {
        SetOwnError(EVENT_ERROR_INVALID);
        return false;
    }
    const size_t index = static_cast<size_t>(slot);
    CStreamPlayer& player = *m_players[index];
    CStreamDownloader& downloader = *m_downloaders[index];
    const int speedStep = player.GetSpeed();
    m_channels[index] = channel;
    player.StopPlayback(false);
    downloader.StopDownload(false);
    const int32_t userId = pDevice->GetUserID();
    const int32_t channelLSH = pChannel->GetChannelInfo()->LSH;
    auto param = std::make_unique<CStreamPlayerParam>();
    param->Window = index < m_windows.size() ? m_windows[index] : 0;
    param->UserID = userId;
    param->ChannelNo = channel;
    param->StreamLSH = -1;
    param->ChannelLSH = channelLSH;
    param->StreamName = cameraName;
    player.SetParam(std::move(param));
    player.SetFileList(files->second);

    if (IsPlaying()) {
        int64_t earliestStart = kNoTime;
        int64_t earliestTime = kNoTime;
        for (size_t i = 0; i < m_channels.size(); ++i) {
            if (i == index)
                continue;
            if (const std::shared_ptr<CPlaybackFile> pFile = m_players[i]->GetCurrentFile())
                earliestStart = std::min(earliestStart, pFile->GetStartTime());
            const int64_t time = m_players[i]->GetPlayingTime();
            if (time != -1)
                earliestTime = std::min(earliestTime, time);
        }
        const PlaybackFileList& list = files->second;
        const auto match = std::find_if(list.begin(), list.end(), [&](const CPlaybackFile* p) {
            return p->GetStartTime() == earliestStart;
        });
        if (match == list.end()) {
            VANTIC_LOG(LOG_LEVEL_INF,
                       "[mrv][CPlaybackEvent::SwitchChannel] There is not existing files of "
                       "channel %d!",
                       channel);
            return true;
        }
        if (earliestTime == kNoTime) {
            SetOwnError(EVENT_ERROR_NO_PLAY_TIME);
            return false;
        }
        player.PlayFileAt(static_cast<int>(match - list.begin()), earliestTime);
        if (m_bPaused.load())
            player.Pause(true);
        else if (m_bStepping.load())
            player.OneByOne();
        else if (speedStep != 0)
            player.SetSpeed(speedStep);
    }
    auto downloadParam = std::make_unique<CStreamDownloaderParam>();
    downloadParam->LoginHandles = {{CStreamDownloaderParam::kSourceDevice, userId}};
    downloadParam->ChannelNos = {{CStreamDownloaderParam::kSourceDevice, channel}};
    downloadParam->StreamLSH = -1;
    downloadParam->ChannelLSH = channelLSH;
    downloadParam->StreamName = cameraName;
    downloader.SetParam(std::move(downloadParam));
    return true;
}

// ---- Playback ----

bool CPlaybackEvent::StartPlay(int64_t time)
{
    const size_t bound = BoundCount();
    if (bound == 0) {
        SetOwnError(EVENT_ERROR_INVALID);
        return false;
    }
    int started = 0;
    for (size_t i = 0; i < bound; ++i) {
        if (m_players[i]->StartPlayback(time))
            ++started;
        else
            CopyError(*m_players[i]);
    }
    m_bPaused = false;
    m_bStepping = false;
    if (started == 0) {
        StopPlay();
        return false;
    }
    if (!m_bRunning.load()) {
        m_bRunning = true;
        if (!CBaseThread::Start()) {
            m_bRunning = false;
            StopPlay();
            for (size_t i = 0; i < bound; ++i)
                m_players[i]->StopPlayback(false);
            SetOwnError(EVENT_ERROR_INVALID);
            return false;
        }
    }
    return true;
}

void CPlaybackEvent::StopPlay()
{
    if (!m_bRunning.load() && !IsRunning())
        return;
    CBaseThread::Stop();
    m_bRunning = false;
    const size_t bound = BoundCount();
    for (size_t i = 0; i < bound; ++i)
        m_players[i]->StopPlayback(false);
    m_bPaused = false;
    m_bStepping = false;
}

bool CPlaybackEvent::SetPlaybackTime(int64_t time)
{
    const size_t bound = BoundCount();
    for (size_t i = 0; i < bound; ++i)
        m_players[i]->SetPlaybackTime(time);
    m_bPaused = false;
    return true;
}

int64_t CPlaybackEvent::GetPlayingTime()
{
    // Without the lock: a control call holds it while its players change files, and the
    // window's timer asks every 100 ms. The players answer from what they published.
    int64_t earliest = kNoTime;
    const size_t bound = BoundCount();
    for (size_t i = 0; i < bound; ++i) {
        const int64_t time = m_players[i]->GetPlayingTime();
        if (time != -1)
            earliest = std::min(earliest, time);
    }
    return earliest == kNoTime ? -1 : earliest;
}

bool CPlaybackEvent::Pause(bool pause)
{
    ZRT_Guard guard(m_lock);
    if (!IsPlaying()) {
        SetOwnError(EVENT_ERROR_INVALID);
        return false;
    }
    for (size_t i = 0; i < m_channels.size(); ++i)
        m_players[i]->Pause(pause);
    m_bPaused = pause;
    return true;
}

bool CPlaybackEvent::OneByOne()
{
    ZRT_Guard guard(m_lock);
    if (!IsPlaying()) {
        SetOwnError(EVENT_ERROR_INVALID);
        return false;
    }
    for (size_t i = 0; i < m_channels.size(); ++i)
        m_players[i]->OneByOne();
    m_bStepping = true;
    return true;
}

bool CPlaybackEvent::SetSpeed(int step)
{
    ZRT_Guard guard(m_lock);
    for (size_t i = 0; i < m_channels.size(); ++i) {
        CStreamPlayer& player = *m_players[i];
        if (player.SetSpeed(step) == 0 && player.GetSpeed() != step)
            SetOwnError(EVENT_ERROR_INVALID);
    }
    return true;
}

bool CPlaybackEvent::PlayNormal()
{
    ZRT_Guard guard(m_lock);
    if (!IsPlaying())
        return false;
    for (size_t i = 0; i < m_channels.size(); ++i)
        m_players[i]->PlayNormal();
    m_bPaused = false;
    m_bStepping = false;
    return true;
}

bool CPlaybackEvent::Snapshot(int slot)
{
    ZRT_Guard guard(m_lock);
    if (slot < 0 || slot >= static_cast<int>(m_channels.size())) {
        SetOwnError(EVENT_ERROR_INVALID);
        return false;
    }
    CStreamPlayer& player = *m_players[static_cast<size_t>(slot)];
    if (!player.Snapshot()) {
        CopyError(player);
        return false;
    }
    return true;
}

bool CPlaybackEvent::StartClip(int slot)
{
    ZRT_Guard guard(m_lock);
    if (slot < 0 || slot >= static_cast<int>(m_channels.size())) {
        SetOwnError(EVENT_ERROR_INVALID);
        return false;
    }
    CStreamPlayer& player = *m_players[static_cast<size_t>(slot)];
    if (!player.StartClip()) {
        CopyError(player);
        return false;
    }
    return true;
}

void CPlaybackEvent::StopClip(int slot)
{
    ZRT_Guard guard(m_lock);
    if (slot >= 0 && slot < kSlotCount)
        m_players[static_cast<size_t>(slot)]->StopClip();
}

bool CPlaybackEvent::IsClipping(int slot)
{
    // The players' flags are atomic: no lock, as for the position.
    return slot >= 0 && slot < kSlotCount && m_players[static_cast<size_t>(slot)]->IsClipping();
}

CStreamPlayer* CPlaybackEvent::GetPlayer(int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return nullptr;
    return m_players[static_cast<size_t>(slot)].get();
}

CStreamDownloader* CPlaybackEvent::GetDownloader(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(BoundCount()))
        return nullptr;
    return m_downloaders[static_cast<size_t>(slot)].get();
}

bool CPlaybackEvent::IsDownloading()
{
    ZRT_Guard guard(m_lock);
    for (size_t i = 0; i < m_channels.size(); ++i) {
        if (m_downloaders[i]->IsDownloading())
            return true;
    }
    return false;
}

void CPlaybackEvent::ReleaseAll()
{
    CBaseThread::Stop();
    m_bRunning = false;
    m_bPaused = false;
    m_bStepping = false;
    const size_t bound = BoundCount();
    for (size_t i = 0; i < bound; ++i) {
        m_players[i]->ResetPlayer();
        m_downloaders[i]->Release();
    }
}

void CPlaybackEvent::Update()
{
    // Without the lock: a search holds it while it attaches to a device that may be
    // notifying right now. Copying a handle is safe on its own.
    const CHandle<CDevice> hDevice = m_hDevice;
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    const int state = pDevice == nullptr ? DEVICE_STATE_NONE : pDevice->GetState();
    if (pDevice == nullptr || state == DEVICE_STATE_LOGOUT_BEGIN || state == DEVICE_STATE_LOGOUT)
        ReleaseAll();
}

// ---- Sync thread ----

std::vector<CPlaybackEvent::SlotAction> CPlaybackEvent::SyncActions(
    const std::vector<int64_t>& fileStarts, const std::vector<int64_t>& playingTimes)
{
    std::vector<SlotAction> actions(fileStarts.size(), SlotAction::None);
    int64_t earliestStart = kNoTime;
    for (int64_t start : fileStarts) {
        if (start != -1)
            earliestStart = std::min(earliestStart, start);
    }
    if (earliestStart == kNoTime)
        return actions;
    int64_t earliestTime = kNoTime;
    for (size_t i = 0; i < fileStarts.size() && i < playingTimes.size(); ++i) {
        if (fileStarts[i] == earliestStart && playingTimes[i] != -1)
            earliestTime = std::min(earliestTime, playingTimes[i]);
    }
    for (size_t i = 0; i < fileStarts.size(); ++i) {
        if (fileStarts[i] == -1)
            continue;
        if (fileStarts[i] > earliestStart) {
            actions[i] = SlotAction::Pause;
            continue;
        }
        const int64_t time = i < playingTimes.size() ? playingTimes[i] : -1;
        if (time == -1) {
            actions[i] = SlotAction::Resume;
            continue;
        }
        const int64_t ahead = time - earliestTime;
        if (ahead >= kAheadSeconds)
            actions[i] = SlotAction::Pause;
        else if (ahead <= 0)
            actions[i] = SlotAction::Resume;
    }
    return actions;
}

bool CPlaybackEvent::InitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CPlaybackEvent::InitInstance]开始线程");
    return true;
}

void CPlaybackEvent::ExitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CPlaybackEvent::ExitInstance]结束线程");
}

void CPlaybackEvent::SleepStep(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!IsQuitRequested() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

bool CPlaybackEvent::Run()
{
    if (m_bPaused.load() || m_bStepping.load()) {
        SleepStep(kHoldSleepMs);
        return true;
    }
    {
        ZRT_Guard guard(m_lock);
        if (!m_bPaused.load() && !m_bStepping.load()) {
            std::vector<int64_t> fileStarts;
            std::vector<int64_t> playingTimes;
            bool anyFile = false;
            for (size_t i = 0; i < m_channels.size(); ++i) {
                const std::shared_ptr<CPlaybackFile> pFile = m_players[i]->GetCurrentFile();
                fileStarts.push_back(pFile != nullptr ? pFile->GetStartTime() : -1);
                playingTimes.push_back(m_players[i]->GetPlayingTime());
                anyFile = anyFile || pFile != nullptr;
            }
            if (!anyFile) {
                m_bRunning = false;
                m_bPaused = false;
                m_bStepping = false;
                return false;
            }
            const std::vector<SlotAction> actions = SyncActions(fileStarts, playingTimes);
            for (size_t i = 0; i < actions.size(); ++i) {
                CStreamPlayer& player = *m_players[i];
                if (actions[i] == SlotAction::Pause && !player.IsPaused())
                    player.Pause(true);
                else if (actions[i] == SlotAction::Resume && player.IsPaused())
                    player.Pause(false);
            }
        }
    }
    SleepStep(kSyncStepMs);
    return true;
}

} // namespace Vantic
