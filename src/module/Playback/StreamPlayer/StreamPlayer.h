#pragma once

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/DataProcess/SnapshotFileDataProcess.h"
#include "module/MediaCore/PlayStream/PlayStream.h"
#include "module/Playback/PlaybackFile/PlaybackFile.h"
#include "module/Playback/Private/RemoteStream/RemoteStream.h"
#include "module/Playback/StreamPlayer/ObservableStreamPlayer.h"
#include "module/Playback/StreamPlayer/StreamPlayerParam.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/BaseThread.h"
#include "module/Public/Observer.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace Vantic {

// Plays found recordings one after another in one window: a remote stream fetches each
// file, a play stream decodes it, and the player's thread notices the end of a file by
// polling the stream position every 40 ms and moves on. Every change goes to the
// observers as a state number.
//
// Threads: the caller's, the player's own (Run) and the device library's delivery thread
// (the data callback, which takes no player lock). The player mutex guards the current
// index, the current file and the play controls; it is released before every notification.
// A file change holds it for as long as the device takes to start the file, so the
// position and the file playing are answered from what the player last published (every
// tick of its thread, every start, jump and stop), never by waiting for that lock.
class CStreamPlayer : public CObservableStreamPlayer,
                      public CObserver,
                      public CBaseThread,
                      public CBaseErrorCode
{
public:
    enum State
    {
        STATE_STARTED = 1,
        STATE_NEXT_FILE = 2,
        STATE_STOPPED = 5,
        STATE_ALL_ENDED = 6,
        StatePlayException = 7,
        STATE_PAUSED = 8,
        STATE_RESUMED = 9,
        STATE_FASTER = 10,
        STATE_SLOWER = 11,
        STATE_ONE_FRAME = 12,
        STATE_NORMAL = 13,
        STATE_CLIP_STARTED = 14,
        STATE_CLIP_ENDED = 15,
        STATE_CLIP_SAVED = 16,
        STATE_CLIP_FAILED = 17,
        STATE_HEADER_TIMEOUT = 18,
        STATE_SOUND_OPENED = 19,
        STATE_SOUND_CLOSED = 20,
        STATE_VOLUME = 21,
    };
    enum Error
    {
        STREAM_PLAYER_ERROR_BUSY = 1,
        STREAM_PLAYER_ERROR_BAD_ARGUMENT = 8,
        STREAM_PLAYER_ERROR_NO_PARAM = 9,
        STREAM_PLAYER_ERROR_HEADER_TIMEOUT = 14,
        STREAM_PLAYER_ERROR_NO_FILE = 16,
        STREAM_PLAYER_ERROR_DEVICE_LOGIN = 48,
        STREAM_PLAYER_ERROR_NVR_LOGIN = 49,
    };
    static constexpr int kHeaderTimeoutMs = 5000;
    static constexpr int kPollMs = 40;

    // registerFiles: snapshots and clips get their rows through the file manager.
    explicit CStreamPlayer(bool registerFiles);
    ~CStreamPlayer() override;
    CStreamPlayer(const CStreamPlayer&) = delete;
    CStreamPlayer& operator=(const CStreamPlayer&) = delete;

    // The player takes the object when it accepts it.
    bool SetParam(std::unique_ptr<CStreamPlayerParam> param);
    // Pointers into the finder's pools, which must outlive the playback; sorted by start.
    bool SetFileList(const PlaybackFileList& files);
    void RegisterDrawCallback(RNDR_DrawCallback callback, void* user);
    void SetDrawCallback(RNDR_DrawCallback callback, void* user) { RegisterDrawCallback(callback, user); }

    virtual bool StartPlayback(int64_t time);
    virtual void StopPlayback(bool exception);
    virtual bool IsPlaying() const;
    virtual bool SetPlaybackTime(int64_t time);
    virtual std::shared_ptr<CPlaybackFile> GetCurrentFile();
    bool PlayFileAt(int index, int64_t playStartTime);
    void ResetPlayer();

    // The time of the frame shown (seconds since the epoch), -1 when not playing; as the
    // player last published it (at most one poll old).
    int64_t GetPlayingTime();
    uint32_t GetPlayedTime();

    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    int SetSpeed(int step);
    bool OneByOne();
    bool PlayNormal();
    bool RefreshPlay();
    bool IsPaused();
    int GetSpeed() const { return m_nSpeedStep.load(); }
    // The device playback handle of the file playing; -1 when none plays.
    int32_t GetRemoteStreamHandle() const { return m_stream.GetHandle(); }
    // The file playing is read from a NAS share, not from its device.
    bool IsReadingNAS();

    bool Snapshot();
    std::string GetCapturePicName();
    tagSnapshotFileData GetLastSnapshot();
    bool StartClip();
    void StopClip();
    bool IsClipping() const { return m_bClipping.load(); }
    // The last failed clip ended because its disk was full.
    bool IsClipDiskFull() const { return m_player.IsClipDiskFull(); }
    bool IsSnapshotDiskFull() const { return m_player.IsSnapshotDiskFull(); }
    tagClipFileData GetLastClip();

    bool PlaySound();
    bool StopSound();
    bool SetVolume(uint16_t volume);
    uint16_t GetVolume();
    bool IsSoundOn();
    bool SetDisplayRegion(float left, float top, float right, float bottom);

    void Update() override;

protected:
    virtual bool LocateFileAndPlay(int64_t time);
    virtual bool GetStreamAndPlayFile(const std::shared_ptr<CPlaybackFile>& file);
    // Starts m_stream for the file; false with the error set.
    virtual bool StartSource(const std::shared_ptr<CPlaybackFile>& file);
    // Stops clip, decoder and source, and forgets the position in the lists.
    void StopEverything();
    virtual void ClearIndexes() { m_nIndex = -1; }
    // Before a start (starting) or a jump locates its file.
    virtual void BeforeLocate(bool starting) { (void)starting; }
    // What the thread does when the current file has ended; false ends the thread.
    virtual bool MoveToNextFile();
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;
    void LoadBFrameSkip();
    // Tells the device the player's speed; on a refusal puts the player back to previous.
    bool ApplyDeviceSpeed(int previousStep);
    bool HasParam() const { return m_bParamSet && m_pParam != nullptr; }
    int64_t CurrentFileStart() const;
    // An error of the player's own table.
    void SetOwnError(int number);
    // Publishes the position and the file playing; called with the player lock held.
    void Publish();
    // The file playing now, for Publish; called with the player lock held.
    virtual std::shared_ptr<CPlaybackFile> CurrentFileNow();
    // What Publish stored: the file playing and whether it is read from a NAS share.
    std::shared_ptr<CPlaybackFile> PublishedFile() const;
    bool PublishedNvrFile() const;
    // Set by a mixed player on each file it starts (under the player lock).
    std::atomic<bool> m_bNvrFilePlaying{false};

    CRemoteStream m_stream;
    CPlayStream m_player;
    bool m_bRegisterFiles = false;
    std::atomic<bool> m_bParamSet{false};
    std::unique_ptr<CStreamPlayerParam> m_pParam; // owned
    tagPlayStreamDescription m_description;
    uint32_t m_u32BFrameSkip = 0;
    PlaybackFileList m_files; // not owned
    std::atomic<int> m_nIndex{-1};
    std::shared_ptr<CPlaybackFile> m_pCurrentFile;
    std::atomic<int> m_nSpeedStep{0};
    std::atomic<bool> m_bClipping{false};
    float m_region[4] = {0, 0, 0, 0};
    ZRT_Mutex m_playerLock;

private:
    static void StreamDataCallback(int32_t handle, uint32_t type, uint8_t* pBuffer,
                                   uint32_t lengthBytes, void* pUser);
    void OnStreamData(uint32_t type, const uint8_t* pBuffer, uint32_t lengthBytes);
    void OpenAndRestore(const uint8_t* pHeader, uint32_t lengthBytes);

    std::mutex m_infoLock;
    tagClipFileData m_lastClip;
    tagSnapshotFileData m_lastSnapshot;
    RNDR_DrawCallback m_drawCallback = nullptr;
    void* m_pDrawUser = nullptr;
    std::atomic<int64_t> m_llCurrentFileStart{-1};

    // What the player last published, for callers that must not wait for the player lock.
    struct Published
    {
        int64_t playingTime = -1;
        uint32_t playedTime = 0;
        std::shared_ptr<CPlaybackFile> file;
        bool readingNAS = false;
        bool nvrFile = false;
    };
    mutable std::mutex m_publishedLock;
    Published m_published;

    // The first header of a file start: the starter waits for the data callback.
    std::mutex m_headerMutex;
    std::condition_variable m_headerArrived;
    bool m_bWaitingHeader = false;
    bool m_bHeaderHandled = false;
};

} // namespace Vantic
