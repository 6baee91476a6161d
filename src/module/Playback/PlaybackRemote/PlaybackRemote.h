#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Playback/Private/RemoteFind/RemoteFindFileDatas.h"
#include "module/Playback/Private/RemoteFind/RemoteFindLabelDatas.h"
#include "module/Playback/Private/RemoteFind/RemoteSmartSearchDatas.h"
#include "module/Playback/StreamDownloader/StreamDownloader.h"
#include "module/Playback/StreamPlayer/MixStreamPlayerEx.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Observable.h"
#include "module/Public/ObservableState.h"
#include "module/Public/Observer.h"

#include <zrt/ZRT_Mutex.h>

#include <QtGui/qwindowdefs.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Vantic {

// The state, its value and the notifying thread, read by observers while they are told
// (held per notifying thread, no lock across the calls).
class CObservablePlaybackRemote : public CObservable
{
public:
    ~CObservablePlaybackRemote() override = default;

    virtual void Notify(int state, uint32_t threadId);
    void NotifyValue(int state, int value, uint32_t threadId);
    int GetState() const { return m_notified.Current().nState; }
    int GetStateValue() const { return m_notified.Current().nValue; }
    uint32_t GetNotifiedThreadId() const { return m_notified.Current().u32ThreadId; }

private:
    using CObservable::Notify;

    struct Values
    {
        int nState = 0;
        int nValue = -1;
        uint32_t u32ThreadId = 0;
    };
    CNotifiedValues<Values> m_notified;
};

// The engine side of one playback window: searches one camera's recordings on its device,
// its NVR and the PC NVR server, plays them through a mixed player and downloads them.
// Its own thread ends a playback over a time-limited relay after ten minutes (a standard
// thread, started after every start or jump and joined before the next).
class CPlaybackRemote : public CObservablePlaybackRemote,
                        public CObserver,
                        public CBaseErrorCode
{
public:
    enum StateType
    {
        StatePlayStart = 1,
        StatePlayNextFile = 2,
        StatePlayStop = 5,
        StatePlayAllEnded = 6,
        StatePlayException = 7,
        StateSoundOpened = 18,
        StateSoundClosed = 19,
        StateVolume = 20,
        StateDownloadStart = 21,
        StateDownloadStop = 22,
        StateDownloadEnd = 23,
        StateDownloadException = 24,
        StateFileStart = 25,
        StateFileEnd = 26,
        // One file of a download failed; the next one goes (value: its kept clip, or -1).
        StateFileException = 27,
        StateReset = 28,
    };
    enum Error
    {
        PLAYBACK_ERROR_BUSY = 0,
        PLAYBACK_ERROR_NO_CAMERA = 2,
        PLAYBACK_ERROR_DVR_SEARCH = 3,
        PLAYBACK_ERROR_NVR_SEARCH = 4,
        PLAYBACK_ERROR_NO_FILES = 6,
        PLAYBACK_ERROR_BAD_INPUT = 8,
        PLAYBACK_ERROR_LABEL_INSERT = 24,
        PLAYBACK_ERROR_SMART_SEARCH = 26,
    };
    enum RelayState
    {
        RELAY_STATE_DIRECT = 0,
        RELAY_STATE_RELAYED = 1,
        RELAY_STATE_RELAYED_LIMITED = 2,
    };
    // The NVR's IP-channel parameters.
    static constexpr uint32_t kIpChannelConfigCommand = 1062;
    static constexpr size_t kIpChannelConfigBytes = 50792;
    static constexpr uint32_t kMaxIpChannels = 64;

    CPlaybackRemote();
    ~CPlaybackRemote() override;
    CPlaybackRemote(const CPlaybackRemote&) = delete;
    CPlaybackRemote& operator=(const CPlaybackRemote&) = delete;

    void SetStream(const CHandle<CStream>& hStream);
    CHandle<CStream> GetStream();
    bool IsStreamReady();
    // The current camera's channel, pinned for a call; nullptr when either is gone.
    std::shared_ptr<CChannel> PinnedChannel();
    void Reset();

    // Playback.
    bool PlayByTime(WId window, int64_t time);
    bool SetPlaybackTime(int64_t time);
    void StopPlayback();
    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    bool OneByOne();
    bool PlayNormal();
    bool RefreshPlay();
    int SetSpeed(int step);
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool Snapshot();
    bool StartClip();
    void StopClip();
    bool PlaySound();
    bool StopSound();
    bool SetVolume(uint16_t volume);
    bool IsPlaying() const;
    int64_t GetPlayingTime();
    int GetSpeed() const;
    bool IsPaused();
    bool IsClipping() const;
    bool IsClipDiskFull() const { return m_player.IsClipDiskFull(); }
    bool IsSnapshotDiskFull() const { return m_player.IsSnapshotDiskFull(); }
    bool IsSoundOn();
    uint16_t GetVolume();
    std::shared_ptr<CPlaybackFile> GetCurrentFile();
    bool IsReadingNAS();
    int GetRelayState() const { return m_nRelayState.load(); }
    void SetDrawCallback(RNDR_DrawCallback callback, void* user);
    std::vector<CStreamPlayer*> GetPlaybackStreams();
    tagClipFileData GetLastClip();
    tagSnapshotFileData GetLastSnapshot();
    std::string GetCapturePicName();

    // Download.
    bool StartDownload(const PlaybackFileList& files, const std::vector<int32_t>& resumeIndexes,
                       const std::vector<int32_t>& resumeClipLSHs);
    bool StartDownloadByTime(int64_t startTime, int64_t endTime);
    void StopDownload();
    bool IsDownloading() const;
    bool SetDownloadSpeed(int32_t rateKiB);
    int32_t GetDownloadPercent() const;
    int32_t GetDownloadIndex() const;
    int32_t GetDownloadFinishedIndex() const;
    // Whether the last download ended because the disk is full.
    bool IsDownloadDiskFull() const;
    int64_t GetDownloadedBytes() const;
    int64_t GetDownloadTotalBytes() const;
    tagClipFileData GetDownloadClip();

    // Searches.
    bool SearchFiles(PlaybackFileList& files, int64_t startTime, int64_t endTime,
                     int32_t recordType, int32_t lockFilter, const std::string& cardNumber);
    void GetSearchParam(int64_t& startTime, int64_t& endTime, int32_t& recordType,
                        int32_t& lockFilter, std::string& cardNumber);
    bool SearchLabelFiles(std::vector<CDVRLabelFile*>& labels, int64_t startTime,
                          int64_t endTime, const std::string& name);
    // The tags of the last tag search with those added since, ascending by time; they
    // belong to the controller and stay valid until its next tag search.
    std::vector<CPlaybackFile*> GetLabelFiles();
    CDVRLabelFile* InsertRecordLabel(const std::string& name);
    bool ModifyRecordLabel(const std::string& name, int64_t time);
    bool DeleteRecordLabel(int64_t time);
    bool SmartSearch(std::vector<CDVRSmartFile*>& hits, int64_t startTime, int64_t endTime,
                     const uint8_t* motionMap, int32_t sensitivity);
    int64_t PlayNextSmartFile();
    int64_t PlayPrevSmartFile();
    bool HasNextSmartFile(int64_t time);
    bool HasPrevSmartFile(int64_t time);
    void GetRecordDays(std::vector<int64_t>& days, int64_t startTime, int64_t endTime,
                       int32_t recordType, int32_t lockFilter, const std::string& cardNumber);
    bool IsFilesExisted(int64_t time, int32_t recordType, int32_t lockFilter,
                        const std::string& cardNumber);
    uint64_t GetDownloadSize(int64_t startTime, int64_t endTime);

    // Bytes of [startTime, endTime] over files sorted by start, by each file's share.
    static uint64_t DownloadSizeOf(const PlaybackFileList& files, int64_t startTime,
                                   int64_t endTime);
    // The NVR channel that takes its stream from the device's channel, found in an NVR's
    // IP-channel parameters; -1 when none does or the block is malformed.
    static int32_t MatchNVRChannel(const uint8_t* block, size_t sizeBytes,
                                   const tagDeviceData& device, int channelNo);

    void Update() override;

private:
    // The relay timer.
    void Run();
    bool FindNVRChannel(int32_t& nvrUserId, int32_t& nvrChannel, bool& pcNvr,
                        const CHandle<CStream>& hStream);
    void StopRelayTimer();
    void StartRelayTimer();
    void SetOwnError(int number) { SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, number); }
    bool CopyPlayerError();
    std::unique_ptr<CStreamDownloaderParam> MakeDownloadParam(const CHandle<CStream>& hStream);
    // Stops the running download and hands the camera's parameters to the downloader;
    // then the download of either kind starts.
    template <class StartFunction>
    bool StartDownloadWith(const CHandle<CStream>& hStream, StartFunction start);
    // A label operation on the camera's device, refused with error 2 without a camera.
    template <class LabelFunction>
    bool ChangeLabel(LabelFunction change);
    int64_t JumpToSmartTarget(int64_t target);
    // The playing time, or -1 with error 0 when nothing plays.
    int64_t PlayingTimeForJump();

    CMixStreamPlayerEx m_player;
    CStreamDownloader m_downloader;
    CHandle<CStream> m_hStream;
    CObservable* m_pObservedLink = nullptr; // not owned
    ZRT_Mutex m_streamLock;
    int32_t m_nNVRUserID = -1;
    int32_t m_nNVRChannel = -1;
    bool m_bPCNVR = false;
    PlaybackFileList m_deviceFiles; // from the finders below
    PlaybackFileList m_nvrFiles;
    PlaybackFileList m_allFiles;
    CRemoteFindFileDatas m_deviceFinder;
    CRemoteFindFileDatas m_nvrFinder;
    CRemoteFindFileDatas m_pcnvrFinder;
    CRemoteFindLabelDatas m_labelFinder;
    CRemoteSmartSearchDatas m_smartFinder;
    std::vector<CDVRSmartFile*> m_smartHits; // from the smart finder
    CRemoteFindFileDatas m_calendarFinder;
    int64_t m_llSearchStart = 0;
    int64_t m_llSearchEnd = 0;
    int32_t m_nSearchRecordType = 255;
    int32_t m_nSearchLockFilter = 255;
    std::string m_strSearchCard;
    std::atomic<int> m_nRelayState{RELAY_STATE_DIRECT};
    ZRT_Mutex m_searchLock;
    ZRT_Mutex m_labelLock;
    std::mutex m_stopMutex;
    std::condition_variable m_stopSignal;
    bool m_bStop = false;
    std::thread m_relayThread; // only the controlling thread starts and joins it
};

} // namespace Vantic
