#pragma once

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/Playback/PlaybackFile/PlaybackFile.h"
#include "module/Playback/Private/RemoteStream/RemoteStream.h"
#include "module/MediaCore/StorageStream/Mp4StorageStream.h"
#include "module/Playback/StreamDownloader/ObservableStreamDownloader.h"
#include "module/Playback/StreamDownloader/StreamDownloaderParam.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/BaseThread.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vantic {

// Copies recordings into local MP4 files, each registered as a clip file with a picture:
// a list of files one after another (a file may continue an earlier, interrupted clip), or
// a time range segment by segment over the files that cover it.
//
// Threads: the caller's (Download, StopDownload, accessors), the worker (Run, polling the
// stream position every 40 ms) and the device library's delivery thread, which writes the
// data straight into the file without the downloader lock.
class CStreamDownloader : public CObservableStreamDownloader,
                          public CBaseThread,
                          public CBaseErrorCode
{
public:
    // A send rate no link reaches: the device sends as fast as it can, not at play speed.
    static constexpr uint32_t kUnpacedRateKiB = 1024 * 1024;
    enum State
    {
        StateDownloadStart = 1,
        StateDownloadStop = 2,
        StateDownloadEnd = 3,
        StateDownloadException = 4,
        StateFileStart = 5,
        StateFileEnd = 6,
        // One file of the list failed (its index is the finished one; the state's value is
        // its kept part, -1 without); the download goes on with the next file.
        StateFileException = 7,
    };
    enum Error
    {
        DOWNLOADER_ERROR_INVALID = 0,
        DOWNLOADER_ERROR_NO_DATA = 14,    // "Get stream failure."
        DOWNLOADER_ERROR_CLOSE = 15,      // "Download failure."
        DOWNLOADER_ERROR_DEVICE_LOGIN = 48,
        DOWNLOADER_ERROR_NVR_LOGIN = 49,
    };
    static constexpr int kFirstDataTimeoutMs = 5000;
    static constexpr int kPollMs = 40;

    CStreamDownloader();
    ~CStreamDownloader() override;
    CStreamDownloader(const CStreamDownloader&) = delete;
    CStreamDownloader& operator=(const CStreamDownloader&) = delete;

    bool SetParam(std::unique_ptr<CStreamDownloaderParam> param);
    // By file: resumeIndexes[k] continues the clip file resumeClipLSHs[k].
    bool Download(const PlaybackFileList& files, const std::vector<int32_t>& resumeIndexes,
                  const std::vector<int32_t>& resumeClipLSHs);
    // By time over files sorted by start.
    bool Download(const PlaybackFileList& files, int64_t rangeStart, int64_t rangeEnd);
    void StopDownload(bool exception);
    void Release();
    bool IsDownloading() const { return m_nCurrentIndex.load() != -1; }
    int32_t GetDownloadPercent() const;
    bool SetDownloadSpeed(int32_t rateKiB);
    tagClipFileData GetClipData();
    int32_t GetCurrentIndex() const { return m_nCurrentIndex.load(); }
    int32_t GetFinishedIndex() const { return m_nFinishedIndex.load(); }
    int64_t GetDownloadedBytes() const { return m_llDownloadedBytes.load(); }
    int64_t GetTotalBytes() const { return m_llTotalBytes.load(); }
    // Whether the last download ended because the disk holding its file is full.
    bool IsDiskFull() const { return m_bDiskFull.load(); }

    // Files a download left when the client ended without closing them (killed, a crash):
    // each is finished as a clip of what it holds whole, named and registered as a
    // download's would be, or removed when nothing of it is whole. For the start-up, before
    // any download runs. Returns how many were registered.
    static int FinishInterruptedDownloads();

    // Expected bytes of [rangeStart, rangeEnd] over the files, by their share of each file.
    static int64_t ExpectedRangeBytes(const PlaybackFileList& files, int64_t rangeStart,
                                      int64_t rangeEnd);

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    static void OnStreamData(int32_t handle, uint32_t type, uint8_t* pBuffer, uint32_t lengthBytes,
                             void* pUser);
    void InputData(uint32_t type, const uint8_t* pBuffer, uint32_t lengthBytes);
    bool WaitForFirstData();
    bool BeginFirstData();
    bool StartFirstFile();
    bool AwaitFirstData();
    bool SelectNextFile(int64_t time);
    bool StartDownloadFile();
    bool StopDownloadFile();
    void AbortDownloadFile();
    void DropReplacedRow();
    bool FinishCurrentFile();
    void EndDownload();
    // Called with the lock held after a file was stopped: a write failure ends the whole
    // download (the disk will not take the next file either); releases the lock then.
    bool EndOnWriteFailure();
    void SetWriteError();
    bool DownloadInThread();
    // After a continued file is whole: its name, picture and row follow what it holds.
    void RenameResumedClip();
    bool DownloadByTimeInThread();
    int32_t KeptClipLSH() const { return m_bClipKept ? m_clip.LSH : -1; }
    void SetOwnError(int number) { SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, number); }

    CRemoteStream m_stream;
    CMp4StorageStream m_storage;
    std::unique_ptr<CStreamDownloaderParam> m_pParam; // owned
    bool m_bParamSet = false;
    PlaybackFileList m_files; // not owned
    std::vector<int32_t> m_resumeIndexes;
    std::vector<int32_t> m_resumeClipLSHs;
    std::shared_ptr<CPlaybackFile> m_pCurrentFile;
    std::atomic<int32_t> m_nCurrentIndex{-1};
    std::atomic<int32_t> m_nFinishedIndex{-1};
    int32_t m_nResumedClipLSH = -1;
    int32_t m_nReplacedClipLSH = -1;
    // The send rate asked of the device for each file: unpaced unless the operator set one.
    uint32_t m_u32RateKiB = kUnpacedRateKiB;
    std::atomic<int64_t> m_llDownloadedBytes{0};
    std::atomic<int64_t> m_llTotalBytes{0};
    std::string m_strFileName;
    // The file's folder and name without times or extension; a new file is written at
    // m_strPartPath beside it until it is named after what it holds.
    std::string m_strFilePath;
    std::string m_strPartPath;
    // Where the continued file ended before this download.
    int64_t m_llResumedEndTime = -1;
    int32_t m_nFailedFiles = 0;
    int64_t m_llCreateTime = -1;
    std::string m_strFinalPath;
    tagClipFileData m_clip;
    bool m_bClipKept = false;
    bool m_bByTime = false;
    int64_t m_llRangeStart = -1;
    int64_t m_llRangeEnd = -1;
    bool m_bNvrPreferred = false;
    ZRT_Mutex m_lock;

    // Set on the delivery thread when the file could not be written; read by the worker.
    std::atomic<bool> m_bWriteFailed{false};
    std::atomic<int> m_nWriteErrno{0};
    std::atomic<bool> m_bDiskFull{false};

    std::mutex m_firstDataMutex;
    std::condition_variable m_firstDataArrived;
    bool m_bWaitingFirstData = false;
    bool m_bFirstDataCame = false;
};

} // namespace Vantic
