#pragma once

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/DataProcess/SnapshotFileDataProcess.h"
#include "module/MediaCore/PlayStream/PlayStream.h"
#include "module/PreviewEx/Preview/ObservablePreview.h"
#include "module/PreviewEx/Private/RealStream/RealStreamImpl.h"
#include "module/PreviewEx/Private/RealStream/RealStreamParam.h"
#include "module/PreviewEx/Private/RealStream/RealStreamWrapper.h"
#include "module/PreviewEx/Private/Record/Record.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Observer.h"

#include <framedeck/Framedeck.h>
#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Vantic {

// What a snapshot is named and registered with.
struct tagPreviewSnapshotInfo
{
    int32_t iUserID = -1;
    int32_t iChannelNo = -1;
    int iChannelLSH = -1;
    int iStreamLSH = -1;
    std::string strStreamName;
    std::string strGroupName;
    // The camera's device login when asked (the work takes the login it has by then); -1
    // when the camera is gone.
    std::function<int()> currentLogin;
};

// A snapshot as it was asked: the camera shown then with its names and keys, the time of the
// press and the frame shown then, kept for when the device gives no picture.
struct tagPreviewSnapshotRequest
{
    bool bValid = false; // false: refused (not previewing, no camera entry)
    tagPreviewSnapshotInfo info;
    int64_t pressedMs = 0; // ms since 1970
    std::shared_ptr<CKeptFrame> pFrame; // null when none will be shown (paused)
};

// The live picture of one camera in one window: a pooled connection, a play stream that
// decodes and renders, and the local recorder, whose reports become preview states.
// Finished recording files are registered as clips with a picture of their first frame.
//
// Observers are told on the thread that caused the change (the GUI thread, the
// connection's thread or the data thread), with none of the preview's locks held; they
// should only queue work. Notifications from two threads may run at once.
class CBasePreview : public CObservablePreview,
                     public CObserver,
                     public CRealStreamImpl,
                     public CBaseErrorCode
{
public:
    enum StateType
    {
        PREVIEW_STATE_STARTED = 1,
        PREVIEW_STATE_STOPPED = 2,
        PREVIEW_STATE_RECORD_STARTED = 3,
        PREVIEW_STATE_RECORD_STOPPED = 4,
        PREVIEW_STATE_RECORD_FILE = 5,
        PREVIEW_STATE_RECORD_ERROR = 6,
        PREVIEW_STATE_CONNECTED = 7,
        PREVIEW_STATE_CONNECT_FAILED = 8,
        PREVIEW_STATE_SOUND_OPENED = 9,
        PREVIEW_STATE_SOUND_CLOSED = 10,
        PREVIEW_STATE_VOLUME = 11,
    };
    // Error numbers of the preview's own (module 4, library 0).
    enum ErrorNumber
    {
        PREVIEW_ERROR_REFUSED = 1,
        PREVIEW_ERROR_NOT_LOGGED_IN = 7,
        PREVIEW_ERROR_CAMERA_OFFLINE = 24,
        PREVIEW_ERROR_DRAW_CALLBACK = 25,
    };
    static constexpr uint32_t kHeaderSizeBytes = 40;

    CBasePreview();
    ~CBasePreview() override;
    CBasePreview(const CBasePreview&) = delete;
    CBasePreview& operator=(const CBasePreview&) = delete;

    bool StartPreview(WId window);
    void StopPreview();
    // Stops and forgets what was to be shown.
    virtual void Reset();

    bool ChangeWindow(WId window);
    bool SetPlaying(bool play);
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool RefreshPlay();
    // Kept until the next start and applied at every reopen of the play stream.
    bool SetDrawCallback(RNDR_DrawCallback callback, void* pUser);

    // Takes a picture of what shows now, waiting on the device.
    bool Snapshot();
    // A snapshot in two steps, for a picture taken after the window moved on: the request
    // at the press, which only reads and never waits, then the picture (waiting on the
    // device, then on the kept frame), named, filed and registered under the request's
    // camera and time whatever the preview shows by then.
    tagPreviewSnapshotRequest PrepareSnapshot();
    bool Snapshot(const tagPreviewSnapshotRequest& request);
    bool StartRecord();
    void StopRecord();
    bool IsRecording();

    bool PlaySound();
    bool StopSound();
    bool IsSoundOn();
    bool SetVolume(uint16_t volume);
    uint16_t GetVolume();

    bool IsPreviewing() const { return m_bPreviewing.load(); }
    tagSnapshotFileData GetLastSnapshot();
    // Whether the last snapshot failed for want of room on its disk.
    bool IsSnapshotDiskFull() const;
    tagClipFileData GetLastRecordFile();
    uint64_t GetErrorCode() const;

    // The camera's login handle and channel number; -1 when there is none.
    virtual int GetUserID() = 0;
    virtual int GetChannelNo() = 0;

    void Update() override;
    // From the connection's delivering thread.
    void InputData(const uint8_t* pData, uint32_t lengthBytes, uint32_t type) override;

    // The play stream's decoder port, -1 without one (for tools and benchmarks).
    int GetPlayPort() const { return m_play.GetPort(); }

protected:
    virtual bool FillStreamParam(tagRealStreamParam& param) = 0;
    virtual bool GetSnapshotInfo(tagPreviewSnapshotInfo& info) = 0;
    virtual bool GetRecordInfo(tagRecordInfo& info) = 0;
    virtual bool CanStart() { return true; }
    virtual void OnStopped() {}

    // The base's share of Update; false when the notification came from none of its parts.
    bool HandlePartUpdate();
    void SetPreviewError(int library, int number);

    // Serialises start, stop, stream changes and reconnects; recursive. Never held while
    // observers are told.
    ZRT_Mutex m_previewLock;
    CRealStreamWrapper m_wrapper;
    std::atomic<bool> m_bWanted{false};
    std::atomic<bool> m_bPreviewing{false};
    // Counts starts and stops, so a snapshot request can tell that its camera and frame are
    // of one preview.
    std::atomic<uint64_t> m_u64Session{0};
    // A connection's result that comes in while a start has not yet told its observers
    // "started" waits here, so that they always see "started" first: kNoStart when no start
    // is in progress, 0 while one is and nothing waits, else the waiting state.
    static constexpr int kNoStart = -1;
    std::atomic<int> m_heldConnectState{kNoStart};

private:
    // The stop's share under m_previewLock; true when a preview was running, and
    // ReportStopped is then due once the lock is released.
    bool StopUnderLock();
    void ReportStopped();
    // Under m_previewLock: the play settings of a new start.
    void PrepareStart(WId window);
    // Under m_playLock.
    bool ReopenPlay(const uint8_t* pHeader, uint32_t headerLengthBytes, bool bKeepSound);
    void SetPlayError();
    // A file the recorder finished: pictured, registered as a clip, reported.
    void RegisterRecordFile();

    CPlayStream m_play;
    CRecord m_record;

    // Guards the play stream's opening, input and closing between the data thread and the
    // callers. Never held while the connection is stopped: a stop waits for the data
    // thread, which may be waiting for this lock.
    std::mutex m_playLock;
    WId m_window = 0;
    bool m_bReopenPending = false;
    bool m_bSoundBeforeChange = false;
    uint32_t m_u32BFrameSkip = 0;
    uint32_t m_u32DisplayBuffers = 15;
    RNDR_DrawCallback m_drawCallback = nullptr;
    void* m_pDrawUser = nullptr;
    // The last header the connection delivered: a reopen after a window change needs it,
    // and the data thread must not ask the wrapper, whose stop may be waiting for it.
    uint8_t m_header[kHeaderSizeBytes] = {};
    bool m_bHasHeader = false;
    uint64_t m_u64DroppedBlocks = 0;

    mutable std::mutex m_infoLock;
    tagSnapshotFileData m_lastSnapshot;
    bool m_bSnapshotDiskFull = false;
    tagClipFileData m_lastRecordFile;
    // Taken at the start of a recording: finished files are reported on the storage's
    // thread, possibly while the subclass is already gone.
    tagRecordInfo m_recordInfo;
};

} // namespace Vantic
