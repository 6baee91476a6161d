#pragma once

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/DataProcess/SnapshotFileDataProcess.h"
#include "module/MediaCore/StorageStream/Mp4StorageStream.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Observable.h"
#include "module/Public/ObservableState.h"
#include "module/Public/Observer.h"

#include <framedeck/Framedeck.h>
#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vantic {

// Names and keys that clips and snapshots carry.
struct tagPlayStreamDescription
{
    int32_t iChannelLSH = -1;
    int32_t iStreamLSH = -1;
    std::string strFirstName;
    std::string strSecondName;
};

// A copy of one shown frame, kept for a picture taken later (CPlayStream::KeepShownFrame).
class CKeptFrame
{
public:
    // Waits up to timeoutMs for the frame; false when none came (the stream stopped
    // first, or nothing was shown in time).
    bool Wait(int timeoutMs);
    // Writes the frame as JPEG; false without a frame or when it cannot be written.
    bool SaveJpeg(const std::string& path) const;

private:
    friend class CPlayStream;
    // From the display callback, or with no frame when the stream stops.
    void Fill(const std::shared_ptr<const std::vector<char>>& pFrame, int width, int height,
              int frameType);

    mutable std::mutex m_lock;
    std::condition_variable m_done;
    bool m_bPending = true;
    std::shared_ptr<const std::vector<char>> m_pFrame; // YV12
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nFrameType = 0;
};

// Decodes a stream that arrives in blocks into one window, on its own decoder port.
class CPlayStream : public CObservable, public CObserver, public CBaseErrorCode
{
public:
    enum State
    {
        PLAY_STREAM_STATE_CLIP_DONE = 1,
        PLAY_STREAM_STATE_CLIP_FAILED = 2,
        PLAY_STREAM_STATE_SOUND_OPENED = 3,
        PLAY_STREAM_STATE_SOUND_CLOSED = 4,
        PLAY_STREAM_STATE_VOLUME = 5,
    };
    enum OpenMode
    {
        OPEN_MODE_FILE = 0,
        OPEN_MODE_REAL_TIME = 1,
    };
    enum FullMode
    {
        FULL_MODE_WAIT = 0,
        FULL_MODE_DROP = 1,
    };
    enum InputResult
    {
        INPUT_TAKEN = 0,
        INPUT_NOT_OPEN = 1,
        INPUT_DROPPED = 2,
    };
    static constexpr uint32_t kHeaderSizeBytes = 40;
    static constexpr uint32_t kHistorySizeBytes = 2 * 1024 * 1024;
    static constexpr int kSnapshotTimeoutMs = 1000;
    // A clip file is finished at the first key frame beyond this size and the next begins.
    static constexpr uint64_t kClipSplitBytes = 1024ULL * 1024 * 1024;

    CPlayStream();
    ~CPlayStream() override;

    bool Open(const uint8_t* pHeader, uint32_t headerLengthBytes, WId window, FullMode fullMode,
              OpenMode openMode);
    void Stop();
    int InputData(const uint8_t* pData, uint32_t lengthBytes);
    // Lets an input waiting for room in the decoder give up (a new file is starting); the
    // next Open sets the mode again.
    void SetDropWhenFull() { m_fullMode = FULL_MODE_DROP; }
    bool IsHeaderEqual(const uint8_t* pHeader);
    bool Pause(bool bPause);
    bool Fast();
    bool Slow();
    int SetSpeed(int targetStep);
    bool OneByOne();
    bool Resume();
    bool RefreshPlay();
    int64_t GetFrameTime();
    uint32_t GetPlayedTime();
    uint32_t GetSourceBufferRemain();
    void ResetSourceBuffer();
    bool SetBFrameSkip(uint32_t count);
    bool SetDisplayBuffers(uint32_t count);
    bool RegisterDrawCallback(RNDR_DrawCallback callback, void* pUser);
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool GetPictureSize(int& width, int& height);
    // Saves the next shown frame as JPEG at the explicit path (or under the capture folder).
    bool Snapshot(const tagPlayStreamDescription& description, const std::string& explicitPath);
    // Whether the last snapshot that failed could not be written for want of room.
    bool IsSnapshotDiskFull() const { return m_bSnapshotDiskFull.load(); }
    // Keeps a copy of the next frame shown, without waiting for it, for a picture taken
    // later of what shows now; null when no frame will come (not open, paused, single
    // frame). A stop of the stream ends it without a frame, so a frame it holds is always
    // one of what was playing when it was asked.
    std::shared_ptr<CKeptFrame> KeepShownFrame();
    // The frame is no longer awaited: the decoder stops handing out frames unless another
    // picture waits for one.
    void ReleaseKeptFrame(const std::shared_ptr<CKeptFrame>& pFrame);
    // Clips (file mode only): from the last key frame in the history ring on, into the
    // video folder as MP4 files; each finished file is told as state 1 (last clip filled),
    // a failed one as state 2 (a full disk leaves no file). fileStartTime: local time (seconds) of the file being played, -1 unknown.
    bool StartClips(const tagPlayStreamDescription& description, int64_t fileStartTime);
    void StopClips();
    bool IsClipping() const { return m_bClipping.load(); }
    // Whether the last clip that failed (state 2) ended because its disk was full.
    bool IsClipDiskFull() const { return m_bClipDiskFull.load(); }
    // The size past which a clip file is split (kClipSplitBytes); smaller in tests.
    void SetClipSplitBytes(uint64_t sizeBytes) { m_u64ClipSplitBytes = sizeBytes; }
    tagClipFileData GetLastClip();
    std::string GetLastClipPath();

    bool PlaySound();
    bool StopSound();
    bool SetVolume(uint16_t volume);
    uint16_t GetVolume();

    bool IsOpen() const { return m_bOpen.load(); }
    bool IsPaused() const { return m_bPaused; }
    bool IsSoundOn() const { return m_bSoundOn.load(); }
    int GetSpeedStep() const { return m_nSpeedStep; }
    int GetPort() const { return m_nPort; }
    std::string GetSnapshotPath();
    // The record of the last snapshot saved (no LSH: the caller registers it).
    tagSnapshotFileData GetLastSnapshot();

    // The state an observer reads during its Update (held per notifying thread); 0
    // outside a notification.
    int GetNotifiedState() const { return m_notified.Current(); }
    void Update() override;

    // From the decoding library's thread.
    static void OnDisplayFrame(int port, const char* pBuffer, int sizeBytes, int width,
                               int height, int timeStampMs, int frameType, int reserved);

private:
    struct SnapshotWaiter;

    // The display callback is set while a snapshot or a kept frame waits, cleared when
    // neither does.
    void UpdateDisplayCallback();
    void Notify(int state);
    // Clip states are queued under the clip lock and told once it is given back.
    void QueueClipState(int state) { m_pendingClipStates.push_back(state); }
    void NotifyClipStates();
    bool RefuseNotOpen();
    void SetRenderError();
    // Under the clip lock.
    void WriteClip(const uint8_t* pData, uint32_t lengthBytes);
    void WriteClipData(const uint8_t* pData, uint32_t lengthBytes);
    void FinishClipFile();
    // A write failed: keeps what is whole of the clip and ends it.
    void EndClipCutShort();
    void FailClip();
    void NoteClipDiskFull();
    void CloseSplitAnalyser();

    int m_nPort = -1;
    std::atomic<bool> m_bOpen{false};
    WId m_window = 0;
    // Read by a snapshot on another thread than the one that plays.
    std::atomic<bool> m_bPaused{false};
    std::atomic<bool> m_bSingleFrame{false};
    int m_nSpeedStep = 0;
    std::atomic<FullMode> m_fullMode{FULL_MODE_DROP};
    OpenMode m_openMode = OPEN_MODE_REAL_TIME;
    uint32_t m_u32BFrameSkip = 0;
    uint8_t m_header[kHeaderSizeBytes] = {};
    std::vector<uint8_t> m_history;
    std::string m_strSnapshotPath;
    // Shared with the display callback, which may still fire after the waiter gave up.
    std::shared_ptr<SnapshotWaiter> m_pSnapshot;
    tagSnapshotFileData m_lastSnapshot;
    // Frames asked for and not shown yet; the display callback fills and drops them.
    std::vector<std::shared_ptr<CKeptFrame>> m_keptFrames;
    // Guards the four above; held only to copy them, never while waiting.
    std::mutex m_snapshotLock;
    // Serialises setting and clearing the display callback; the callback never takes it.
    std::mutex m_displayCallbackLock;
    std::atomic<bool> m_bSoundOn{false};
    CNotifiedValues<int> m_notified{0};
    int m_nSplitAnalyser = -1;
    CMp4StorageStream m_clipWriter; // clips are MP4 files, as downloads and recordings
    tagPlayStreamDescription m_clipDescription;
    std::atomic<bool> m_bClipping{false};
    std::atomic<bool> m_bClipDiskFull{false};
    std::atomic<bool> m_bSnapshotDiskFull{false};
    uint64_t m_u64ClipBytes = 0;
    uint64_t m_u64ClipSplitBytes = kClipSplitBytes;
    std::string m_strClipBaseName;
    std::string m_strClipBasePath;
    std::string m_strClipName;
    std::string m_strClipPath;
    int64_t m_llClipCreateTime = 0;
    tagClipFileData m_lastClip;
    std::string m_strLastClipPath;
    std::vector<int> m_pendingClipStates; // under m_clipLock
    ZRT_Mutex m_clipLock;
};

} // namespace Vantic
