#pragma once

#include "module/MediaCore/PlaybackLocal/ObservablePlaybackLocal.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Observer.h"

#include <framedeck/Framedeck.h>
#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace Vantic {

// Plays one recording file from the PC's disk (a clip, a download, a local recording) in a
// window, on a decoder port it holds for its whole life. Every change of state goes to the
// observers as a state number (PLAYBACK_LOCAL_STATE_*).
//
// The GUI thread calls the operations; the end of the file is notified on the decoder's
// thread, so an observer of it only queues work (closing the file from that notification
// would wait for the notification itself).
class CPlaybackLocal : public CObservablePlaybackLocal, public CObserver, public CBaseErrorCode
{
public:
    enum State
    {
        PLAYBACK_LOCAL_STATE_OPENED = 1,
        PLAYBACK_LOCAL_STATE_CLOSED = 2,
        PLAYBACK_LOCAL_STATE_PAUSED = 3,
        PLAYBACK_LOCAL_STATE_RESUMED = 4,
        PLAYBACK_LOCAL_STATE_STEPPED = 5,
        PLAYBACK_LOCAL_STATE_FASTER = 6,
        PLAYBACK_LOCAL_STATE_SLOWER = 7,
        PLAYBACK_LOCAL_STATE_NORMAL = 8,
        PLAYBACK_LOCAL_STATE_VOLUME = 9,
        PLAYBACK_LOCAL_STATE_SOUND_ON = 10,
        PLAYBACK_LOCAL_STATE_SOUND_OFF = 11,
        PLAYBACK_LOCAL_STATE_FILE_END = 12,
    };
    // Own error numbers (playback module, own table).
    enum Error
    {
        PLAYBACK_LOCAL_ERROR_REFUSED = 0,  // closed player or out of range
        PLAYBACK_LOCAL_ERROR_SNAPSHOT = 12, // "Snapshot failure."
    };
    static constexpr int kMaxSpeedLevel = 3;
    static constexpr int kMinSpeedLevel = -3;
    static constexpr int kSnapshotTimeoutMs = 1000;

    CPlaybackLocal();
    ~CPlaybackLocal() override;
    CPlaybackLocal(const CPlaybackLocal&) = delete;
    CPlaybackLocal& operator=(const CPlaybackLocal&) = delete;

    // Opens the file and plays it into the window (0: decoded, not shown, e.g. only to read
    // the file's times). A file already open is closed first.
    bool OpenFile(const std::string& path, WId window);
    void CloseFile();
    bool IsOpen() const { return m_bOpen.load(); }
    // Local times of the file's first and last frame (seconds since 1970); -1 until a file
    // with times has been opened.
    int64_t GetFileStartTime() const { return m_llFileStartTime; }
    int64_t GetFileEndTime() const { return m_llFileEndTime; }
    // The file's length in seconds as the decoder reports it.
    int32_t GetFileLength() const { return m_nFileLength; }
    bool IsSoundOn() const { return m_bSoundOn.load(); }
    bool IsPaused() const { return m_bPaused; }
    bool IsStepping() const { return m_bStepping; }
    int GetSpeedLevel() const { return m_nSpeedLevel; }
    int GetBFrameCount() const { return m_nBFrameCount; }
    int GetPort() const { return m_nPort; }
    const std::string& GetFileName() const { return m_strFileName; }

    // Seconds played.
    uint32_t GetPlayedTime();
    // The position in whole percent (0 to 100).
    int GetPlayPos();
    // Goes to the position (percent of the file); a paused or stepping player shows the
    // frame there.
    bool SetPlayPos(int percent);
    bool RefreshPlay();

    bool Pause(bool bPause);
    bool OneByOne();
    // One of seven speed levels (-3 to +3); B-frames are dropped at the fast levels unless
    // the user chose a count.
    bool Fast();
    bool Slow();
    // Normal speed, not paused, not stepping.
    bool PlayNormal();

    // The shared sound output (one port at a time).
    bool PlaySound();
    void StopSound();
    bool SetVolume(uint16_t volume);
    uint16_t GetVolume();
    // The sound controller's notices: losing the sound is told as state 11.
    void Update() override;

    // Local time of the shown frame (seconds since 1970); -1 when closed or without time.
    int64_t GetCurrentFrameTime();
    bool SetThrowBFrame(int count);
    bool RegisterDrawFun(RNDR_DrawCallback callback, void* pUser);
    // Shows the part of the picture given as fractions (0 to 1); an empty rectangle shows
    // the whole picture again.
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    // Saves the next shown frame. An empty path names a JPEG in the day's folder of the
    // capture folder; a given path ending in ".bmp" gets a BMP, any other a JPEG.
    bool Snapshot(const std::string& path);
    std::string GetSnapshotPath() const;

    // Decoder callbacks (decoder threads).
    static void OnFileEnd(int port, void* pUser);
    static void OnDisplay(int port, const char* pBuffer, int sizeBytes, int width, int height,
                          int timeStampMs, int frameType, int reserved);

    // The packed date-time of the decoder as local time in seconds since 1970; -1 for the
    // all-ones value or a date that does not exist.
    static int64_t PackedTimeToTime(uint32_t packed);

private:
    struct SnapshotWaiter;

    void ConvertSnapshot(const char* pBuffer, int sizeBytes, int width, int height,
                         int frameType);
    bool Refuse();
    bool RenderFailure();

    int m_nPort = -1;
    std::string m_strFileName;
    WId m_window = 0;
    std::atomic<bool> m_bOpen{false};
    bool m_bPaused = false;
    bool m_bStepping = false;
    int m_nSpeedLevel = 0;
    std::atomic<bool> m_bSoundOn{false};
    int64_t m_llFileStartTime = -1;
    int64_t m_llFileEndTime = -1;
    int32_t m_nFileLength = 0;
    // Shared with the display callback, which may still fire after the waiter gave up.
    std::shared_ptr<SnapshotWaiter> m_pSnapshot;
    std::string m_strSnapshotPath;
    mutable std::mutex m_snapshotLock;
    int m_nBFrameCount = 0;
    ZRT_Mutex m_lock;
};

} // namespace Vantic
