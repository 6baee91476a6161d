#pragma once

#include "module/InfoMgr/DeviceMgr/AlarmIn.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Playback/PlaybackFile/PlaybackFile.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/Playback/StreamDownloader/StreamDownloader.h"
#include "module/Playback/StreamPlayer/StreamPlayer.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/BaseThread.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <devlink/Devlink.h>
#include <zrt/ZRT_Mutex.h>

#include <QtGui/qwindowdefs.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantic {

// The event search page's engine: finds on a device the recordings that a camera's motion
// or an alarm input caused, files them per channel, and plays up to four channels side by
// side in four players that its own thread keeps at one moment. Each slot also has a
// downloader for the page's download dialog.
//
// Threads: the page's search thread and GUI thread, and the sync thread (Run). The lock
// serialises them; StartPlay, StopPlay, SetPlaybackTime, ReleaseAll and the accessors of
// players, downloaders and files take it only briefly, since stopping waits for the sync
// thread, which takes it.
class CPlaybackEvent : public CObserver, public CBaseThread, public CBaseErrorCode
{
public:
    enum Error
    {
        EVENT_ERROR_INVALID = 0,
        EVENT_ERROR_NO_PLAY_TIME = 8,
        EVENT_ERROR_CAMERA = 19,
        EVENT_ERROR_ALARM_IN = 21,
    };
    // What one sync pass does to a slot.
    enum class SlotAction
    {
        None,
        Pause,
        Resume,
    };
    static constexpr int kSlotCount = 4;
    // A run that delivers this many events was cut short by the device.
    static constexpr size_t kMaxRunEntries = 4000;
    static constexpr int kSyncStepMs = 500;
    static constexpr int kHoldSleepMs = 40;
    // Slots this many seconds ahead of the slowest wait for it.
    static constexpr int64_t kAheadSeconds = 3;
    static constexpr int kFlagOffset = 184;
    static constexpr int kSourceFlags = 256;
    static constexpr int kChannelFlags = 64;

    using ChannelMap = std::map<int32_t, PlaybackFileList>;

    CPlaybackEvent();
    ~CPlaybackEvent() override;
    CPlaybackEvent(const CPlaybackEvent&) = delete;
    CPlaybackEvent& operator=(const CPlaybackEvent&) = delete;

    // Times in seconds since the epoch.
    bool FindEventFiles(const CHandle<CChannel>& hChannel, int64_t start, int64_t end);
    bool FindEventFiles(const CHandle<CAlarmIn>& hAlarmIn, int64_t start, int64_t end);
    // The event files of the last search in the device's order; they stay valid until the
    // next search or ClearEventFiles.
    PlaybackFileList GetResultFiles();
    // Channel number to the files that name it, ascending channel numbers.
    ChannelMap GetEventFiles();
    // The device of the last search; empty when none.
    CHandle<CDevice> GetDevice();
    // The channel numbers bound to slots 0 to 3.
    std::vector<int32_t> GetPlayChannels();
    bool ClearEventFiles();

    bool SetPlayChannels(const std::vector<int32_t>& channels, const std::vector<WId>& windows,
                         const std::vector<std::string>& cameraNames,
                         const std::string& groupName);
    bool SwitchChannel(int slot, int32_t channel, const std::string& cameraName);

    bool StartPlay(int64_t time);
    void StopPlay();
    bool SetPlaybackTime(int64_t time);
    // The earliest time a slot shows; -1 when none plays.
    int64_t GetPlayingTime();
    bool IsPlaying() const { return m_bRunning.load(); }
    bool Pause(bool pause);
    bool OneByOne();
    bool SetSpeed(int step);
    bool PlayNormal();

    bool Snapshot(int slot);
    bool StartClip(int slot);
    void StopClip(int slot);
    bool IsClipping(int slot);

    CStreamPlayer* GetPlayer(int slot);
    CStreamDownloader* GetDownloader(int slot);
    bool IsDownloading();

    void ReleaseAll();

    // The searched device notified.
    void Update() override;

    // One sync pass's action for each slot, from the start of its current file (-1 none)
    // and its playing time (-1 none).
    static std::vector<SlotAction> SyncActions(const std::vector<int64_t>& fileStarts,
                                               const std::vector<int64_t>& playingTimes);

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    enum class Source
    {
        Motion,
        AlarmIn,
    };
    // Binds the device, searches in runs and keeps the files. The lock is held.
    bool SearchEvents(const CHandle<CDevice>& hDevice, Source source, int sourceIndex,
                      int64_t start, int64_t end, int errorNumber);
    // One find run from the condition's start; false when it failed. delivered: the
    // entries the device sent, kept or not.
    bool FindEventsOnce(int32_t userId, int32_t firstChannel, const DLK_EVENT_COND& condition,
                        int64_t requestedStart, PlaybackFileList& batch, size_t& delivered);
    void ObserveDevice(const CHandle<CDevice>& hDevice);
    void ReleaseFiles();
    bool IsDeviceReady();
    // Read without the lock, so that the page is not held up by a running search.
    size_t BoundCount();
    void SetOwnError(int number);
    // Sleeps up to ms, ending early when the thread is asked to stop.
    void SleepStep(int ms);

    CHandle<CDevice> m_hDevice;
    CObservable* m_pObservedLink = nullptr; // not owned: the device handle's link
    std::vector<std::unique_ptr<CDVREventFile>> m_fileStore; // owns the files
    PlaybackFileList m_eventFiles;                           // the same, in found order
    ChannelMap m_channelMap;
    std::array<std::unique_ptr<CStreamPlayer>, kSlotCount> m_players;
    std::array<std::unique_ptr<CStreamDownloader>, kSlotCount> m_downloaders;
    std::string m_strGroupName;
    std::vector<int32_t> m_channels;
    std::atomic<size_t> m_nBound{0}; // m_channels.size(), read without the lock
    std::vector<WId> m_windows;
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bPaused{false};
    std::atomic<bool> m_bStepping{false};
    ZRT_Mutex m_lock;
};

} // namespace Vantic
