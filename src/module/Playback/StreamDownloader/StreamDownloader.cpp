#include "module/Playback/StreamDownloader/StreamDownloader.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Public/Utilities/DeviceTime.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/Log/Log.h"
#include "module/MediaCore/MediaFolders.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/MediaCore/PlaybackLocal/PlaybackLocal.h"
#include "module/Public/Error.h"

#include <zrt/ZRT_File.h>
#include <zrt/ZRT_Time.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>

namespace Vantic {

namespace {

// The storage library's "The disk is full."
constexpr int kStorageErrorDiskFull = -10;

// A list entry held without ownership: the finder's pool owns it.
std::shared_ptr<CPlaybackFile> Borrowed(CPlaybackFile* file)
{
    return std::shared_ptr<CPlaybackFile>(file, [](CPlaybackFile*) {});
}

std::string InsertBeforeLastUnderscore(const std::string& text, const std::string& insert)
{
    const size_t at = text.rfind('_');
    return at == std::string::npos ? text + insert : text.substr(0, at) + insert + text.substr(at);
}

} // namespace

CStreamDownloader::CStreamDownloader()
{
    m_stream.SetDataCallBack(&CStreamDownloader::OnStreamData, this);
}

CStreamDownloader::~CStreamDownloader()
{
    Release();
}

bool CStreamDownloader::SetParam(std::unique_ptr<CStreamDownloaderParam> param)
{
    ZRT_Guard guard(m_lock);
    if (IsDownloading() || param == nullptr) {
        SetOwnError(DOWNLOADER_ERROR_INVALID);
        return false;
    }
    m_pParam = std::move(param);
    m_bParamSet = true;
    return true;
}

void CStreamDownloader::Release()
{
    StopDownload(true);
    m_bParamSet = false;
}

int64_t CStreamDownloader::ExpectedRangeBytes(const PlaybackFileList& files, int64_t rangeStart,
                                              int64_t rangeEnd)
{
    double total = 0;
    for (const CPlaybackFile* file : files) {
        const int64_t start = file->GetStartTime();
        const int64_t end = file->GetEndTime();
        if (end <= rangeStart)
            continue;
        if (start >= rangeEnd)
            break;
        if (start >= rangeStart && end <= rangeEnd) {
            total += file->GetFileSize();
            continue;
        }
        const double share = static_cast<double>(std::min(end, rangeEnd)
                                                 - std::max(start, rangeStart) + 1)
                             / static_cast<double>(end - start + 1);
        total += std::round(file->GetFileSize() * share);
    }
    return static_cast<int64_t>(total);
}

int32_t CStreamDownloader::GetDownloadPercent() const
{
    const int64_t done = m_llDownloadedBytes.load();
    const int64_t total = m_llTotalBytes.load();
    if (done == total && done != 0)
        return 100;
    if (total == 0)
        return 0;
    const auto percent = static_cast<int32_t>(std::llround(done * 100.0 / total));
    return std::min(percent, 99);
}

bool CStreamDownloader::SetDownloadSpeed(int32_t rateKiB)
{
    ZRT_Guard guard(m_lock);
    if (!m_stream.SetDownloadSpeed(static_cast<uint32_t>(rateKiB))) {
        CopyError(m_stream);
        return false;
    }
    // The next files of the download keep the operator's rate.
    m_u32RateKiB = static_cast<uint32_t>(rateKiB);
    return true;
}

tagClipFileData CStreamDownloader::GetClipData()
{
    ZRT_Guard guard(m_lock);
    return m_clip;
}

bool CStreamDownloader::BeginFirstData()
{
    std::lock_guard<std::mutex> lock(m_firstDataMutex);
    m_bWaitingFirstData = true;
    m_bFirstDataCame = false;
    return true;
}

bool CStreamDownloader::WaitForFirstData()
{
    std::unique_lock<std::mutex> lock(m_firstDataMutex);
    const bool came = m_firstDataArrived.wait_for(
        lock, std::chrono::milliseconds(kFirstDataTimeoutMs), [this]() { return m_bFirstDataCame; });
    m_bWaitingFirstData = false;
    return came;
}

// Called with the lock held; false when the first file could not be started.
bool CStreamDownloader::StartFirstFile()
{
    BeginFirstData();
    if (StartDownloadFile())
        return true;
    {
        std::lock_guard<std::mutex> lock(m_firstDataMutex);
        m_bWaitingFirstData = false;
    }
    m_files.clear();
    m_nCurrentIndex = -1;
    return false;
}

// Called without the lock, after StartFirstFile.
bool CStreamDownloader::AwaitFirstData()
{
    if (WaitForFirstData())
        return true;
    ZRT_Guard guard(m_lock);
    AbortDownloadFile();
    VANTIC_LOG(LOG_LEVEL_ERR,
               "[kd][CStreamDownloader::Download]get stream timeout, max resonse time: %d.",
               kFirstDataTimeoutMs);
    SetOwnError(DOWNLOADER_ERROR_NO_DATA);
    return false;
}

bool CStreamDownloader::Download(const PlaybackFileList& files,
                                 const std::vector<int32_t>& resumeIndexes,
                                 const std::vector<int32_t>& resumeClipLSHs)
{
    StopDownload(false);
    {
        ZRT_Guard guard(m_lock);
        if (!m_bParamSet || m_pParam == nullptr || files.empty()
            || resumeIndexes.size() != resumeClipLSHs.size())
            return false;
        m_files = files;
        m_resumeIndexes = resumeIndexes;
        m_resumeClipLSHs = resumeClipLSHs;
        m_nFinishedIndex = -1;
        m_nCurrentIndex = 0;
        m_llDownloadedBytes = 0;
        m_bWriteFailed = false;
        m_nWriteErrno = 0;
        m_bDiskFull = false;
        m_u32RateKiB = kUnpacedRateKiB;
        int64_t total = 0;
        for (const CPlaybackFile* file : files)
            total += file->GetFileSize();
        m_llTotalBytes = total;
        m_bByTime = false;
        m_pCurrentFile = Borrowed(m_files[0]);
        if (!StartFirstFile())
            return false;
    }
    if (!AwaitFirstData())
        return false;
    // Told before the worker runs: a short file may end on it at once, and its end must not
    // reach the observers ahead of its start.
    NotifyState(StateFileStart);
    NotifyState(StateDownloadStart);
    Start();
    return true;
}

bool CStreamDownloader::Download(const PlaybackFileList& files, int64_t rangeStart,
                                 int64_t rangeEnd)
{
    StopDownload(false);
    {
        ZRT_Guard guard(m_lock);
        if (!m_bParamSet || m_pParam == nullptr || files.empty() || rangeStart < 0
            || rangeStart > rangeEnd) {
            SetOwnError(DOWNLOADER_ERROR_INVALID);
            return false;
        }
        m_bNvrPreferred = false;
        if (CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam())
            m_bNvrPreferred = pParam->GetParamInfo()->PlaybackPriority == 1;
        m_files = files;
        m_resumeIndexes.clear();
        m_resumeClipLSHs.clear();
        m_llRangeStart = rangeStart;
        m_llRangeEnd = rangeEnd;
        m_nFinishedIndex = -1;
        m_nCurrentIndex = 0;
        m_llDownloadedBytes = 0;
        m_bWriteFailed = false;
        m_nWriteErrno = 0;
        m_bDiskFull = false;
        m_u32RateKiB = kUnpacedRateKiB;
        m_llTotalBytes = ExpectedRangeBytes(files, rangeStart, rangeEnd);
        m_bByTime = true;
        if (!SelectNextFile(rangeStart)) {
            m_nCurrentIndex = -1;
            m_files.clear();
            return false;
        }
        if (!StartFirstFile())
            return false;
    }
    if (!AwaitFirstData())
        return false;
    NotifyState(StateDownloadStart);
    Start();
    return true;
}

bool CStreamDownloader::SelectNextFile(int64_t time)
{
    std::vector<size_t> candidates;
    for (size_t i = 0; i < m_files.size(); ++i) {
        const CPlaybackFile* file = m_files[i];
        if (file->GetStartTime() <= time && time < file->GetEndTime()) {
            candidates.push_back(i);
        } else if (file->GetStartTime() > time) {
            if (candidates.empty()) {
                for (size_t j = i; j < m_files.size()
                                   && m_files[j]->GetStartTime() == file->GetStartTime();
                     ++j)
                    candidates.push_back(j);
            }
            break;
        }
    }
    if (candidates.empty())
        return false;
    size_t chosen = candidates.back();
    for (size_t index : candidates) {
        const bool nvrFile = m_files[index]->GetFileKind() == PLAYBACK_FILE_NVR_CONTINUOUS;
        if (nvrFile == m_bNvrPreferred) {
            chosen = index;
            break;
        }
    }
    m_nCurrentIndex = static_cast<int32_t>(chosen);
    CPlaybackFile* file = m_files[chosen];
    const int64_t start = file->GetStartTime();
    const int64_t end = file->GetEndTime();
    if (start >= m_llRangeEnd)
        return false;
    if (time <= start && end <= m_llRangeEnd)
        m_pCurrentFile = Borrowed(file);
    else if (time <= start)
        m_pCurrentFile.reset(file->Clone(time, m_llRangeEnd));
    else if (end <= m_llRangeEnd)
        m_pCurrentFile.reset(file->Clone(time, end));
    else
        m_pCurrentFile.reset(file->Clone(time, m_llRangeEnd));
    return true;
}

bool CStreamDownloader::StartDownloadFile()
{
    m_bClipKept = false;
    const int kind = m_pCurrentFile->GetFileKind();
    const int32_t login = m_pParam->GetLoginHandle(kind);
    if (login == -1) {
        SetOwnError(kind == PLAYBACK_FILE_NVR_CONTINUOUS ? DOWNLOADER_ERROR_NVR_LOGIN
                                                         : DOWNLOADER_ERROR_DEVICE_LOGIN);
        return false;
    }
    const int32_t channel = m_pParam->GetChannelNo(kind);
    const auto* server = dynamic_cast<const CStreamDownloaderParamEx*>(m_pParam.get());
    const bool pcNvr = kind == PLAYBACK_FILE_NVR_CONTINUOUS
                       && static_cast<const CNVRContinuousFile*>(m_pCurrentFile.get())->IsPCNVR()
                       && server != nullptr;

    m_nResumedClipLSH = -1;
    const int32_t index = m_nCurrentIndex.load();
    for (size_t k = 0; k < m_resumeIndexes.size(); ++k) {
        if (m_resumeIndexes[k] != index || m_resumeClipLSHs[k] == -1)
            continue;
        tagClipFileData row;
        if (!CFileMgr::GetInstance()->GetClipFile(m_resumeClipLSHs[k], row))
            break;
        m_nResumedClipLSH = m_resumeClipLSHs[k];
        m_strFilePath = row.FilePath;
        m_strFileName = QFileInfo(QString::fromStdString(m_strFilePath)).fileName().toStdString();
        CPlaybackLocal local;
        if (local.OpenFile(m_strFilePath, 0)) {
            // Only what the earlier part lacks is fetched again.
            m_pCurrentFile.reset(m_pCurrentFile->Clone(local.GetFileEndTime(), -1));
            m_llDownloadedBytes += QFileInfo(QString::fromStdString(m_strFilePath)).size();
            local.CloseFile();
        }
        break;
    }
    if (m_nResumedClipLSH == -1) {
        m_strFileName = SafeName(m_pParam->GroupName) + "_" + SafeName(m_pParam->StreamName) + "_"
                        + std::to_string(ZRT_GetTickCount());
        const std::string folder = VideoFolder()
                                   + TimeToTimeString(m_pCurrentFile->GetStartTime()).substr(0, 8)
                                   + "/";
        QDir().mkpath(QString::fromStdString(folder));
        m_strFilePath = folder + m_strFileName;
        m_llCreateTime = QDateTime::currentSecsSinceEpoch();
    }
    if (!m_storage.StartStorage(m_strFilePath, m_nResumedClipLSH != -1)) {
        CopyError(m_storage);
        return false;
    }
    bool started = false;
    if (pcNvr) {
        tagPCNVRPlayInfo info;
        info.DevicePort = server->DevicePort;
        info.DeviceAddress = server->DeviceAddress;
        info.DeviceSerial = server->DeviceSerial;
        started = m_stream.StartPCNVR(m_pCurrentFile, login,
                                      m_pParam->GetChannelNo(PLAYBACK_FILE_DVR_CONTINUOUS), info);
    } else {
        started = m_stream.StartByTime(m_pCurrentFile, login, channel);
    }
    if (started) {
        // A download is not watched: it goes as fast as the device sends.
        if (!m_stream.SetDownloadSpeed(m_u32RateKiB))
            VANTIC_LOG(LOG_LEVEL_INF, "[kd][CStreamDownloader::StartDownloadFile]the device "
                                      "keeps its own pace");
        return true;
    }
    CopyError(m_stream);
    try {
        m_storage.StopStorage();
    } catch (const CStorageException&) {
    }
    // An earlier part being continued stays; only a file this attempt made goes.
    if (m_nResumedClipLSH == -1)
        ZRT_DeleteFile(m_strFilePath.c_str());
    return false;
}

void CStreamDownloader::OnStreamData(int32_t handle, uint32_t type, uint8_t* pBuffer,
                                     uint32_t lengthBytes, void* pUser)
{
    (void)handle;
    if (pUser == nullptr || (type != DLK_SYSHEAD && type != DLK_STREAMDATA))
        return;
    static_cast<CStreamDownloader*>(pUser)->InputData(type, pBuffer, lengthBytes);
}

void CStreamDownloader::InputData(uint32_t type, const uint8_t* pBuffer, uint32_t lengthBytes)
{
    m_llDownloadedBytes += m_storage.InputData(type == DLK_SYSHEAD, pBuffer, lengthBytes);
    if (m_storage.HasFailed() && !m_bWriteFailed.load()) {
        m_nWriteErrno = m_storage.SystemError();
        m_bWriteFailed = true;
    }
    if (type != DLK_SYSHEAD)
        return;
    std::lock_guard<std::mutex> lock(m_firstDataMutex);
    if (m_bWaitingFirstData) {
        m_bFirstDataCame = true;
        m_firstDataArrived.notify_all();
    }
}

void CStreamDownloader::SetWriteError()
{
    const int error = m_nWriteErrno.load();
    m_bDiskFull = error == ENOSPC || error == EDQUOT || error == EFBIG;
    if (m_bDiskFull.load())
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_CACHESTORE, kStorageErrorDiskFull);
    else
        SetOwnError(DOWNLOADER_ERROR_CLOSE);
}

bool CStreamDownloader::StopDownloadFile()
{
    m_stream.Stop();
    bool bWriteFailed = false;
    try {
        m_storage.StopStorage();
    } catch (const CStorageException&) {
        // Stopped with data still coming: the failure may be the stop's own.
        if (!m_bWriteFailed.load()) {
            m_nWriteErrno = m_storage.SystemError();
            m_bWriteFailed = true;
        }
        bWriteFailed = true;
        // A new file keeps its whole fragments, playable and registered with the length
        // they hold (the next download of the file goes on from there); without one there
        // is no file. A continued file stays as it was.
        if (m_nResumedClipLSH != -1 || !m_storage.KeptPart()) {
            SetWriteError();
            return false;
        }
    }
    if (m_nResumedClipLSH == -1 && !m_storage.HasNewFrames()) {
        // Not one whole frame came: there is no file to keep.
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::StopDownloadFile]no frame for %s",
                   m_strFilePath.c_str());
        SetOwnError(DOWNLOADER_ERROR_NO_DATA);
        return false;
    }
    if (m_nResumedClipLSH != -1) {
        m_strFinalPath = m_strFilePath;
        const int64_t sizeBytes = QFileInfo(QString::fromStdString(m_strFilePath)).size();
        try {
            CClipFileDataProcess::UpdateFileSize(sizeBytes, m_nResumedClipLSH);
            CClipFileDataProcess::SelectByLSH(m_clip, m_nResumedClipLSH);
        } catch (const CError& error) {
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::StopDownloadFile]%s",
                       error.GetErrorMessage());
        }
        m_bClipKept = true;
        return true;
    }
    if (bWriteFailed)
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::StopDownloadFile]%s cut short, error "
                                  "code: %d; its whole part is kept",
                   m_strFilePath.c_str(), m_nWriteErrno.load());
    // Without the local player's reading (no free decoder port, say) the file keeps the
    // times it was asked for and no picture: what was downloaded is sound.
    int64_t startTime = m_pCurrentFile->GetPlayStartTime();
    int64_t endTime = m_pCurrentFile->GetPlayEndTime();
    std::string pictureName;
    CPlaybackLocal local;
    if (local.OpenFile(m_strFilePath, 0)) {
        if (bWriteFailed) {
            // Cut short: the clip holds what the file holds, not what was asked for.
            startTime = local.GetFileStartTime();
            endTime = local.GetFileEndTime();
        }
        const std::string suffix = "_" + TimeToTimeString(local.GetFileStartTime()) + "_"
                                   + TimeToTimeString(local.GetFileEndTime());
        const std::string written = m_strFilePath;
        m_strFileName = InsertBeforeLastUnderscore(m_strFileName, suffix);
        m_strFilePath = InsertBeforeLastUnderscore(m_strFilePath, suffix);
        if (local.Snapshot(m_strFilePath + ".jpg"))
            pictureName = m_strFileName + ".jpg";
        else
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::StopDownloadFile]抓图失败：%s",
                       m_strFilePath.c_str());
        local.CloseFile();
        // Keep the recorded name for the rename below.
        m_strFinalPath = written;
    } else {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CStreamDownloader::StopDownloadFile]打开下载的文件失败：%s",
                   m_strFilePath.c_str());
        m_strFinalPath = m_strFilePath;
    }
    const std::string written = m_strFinalPath;
    std::string name = m_strFileName + ".mp4";
    std::string path = m_strFilePath + ".mp4";
    for (int part = 2; ZRT_FileExists(path.c_str()); ++part) {
        name = m_strFileName + "_" + std::to_string(part) + ".mp4";
        path = m_strFilePath + "_" + std::to_string(part) + ".mp4";
    }
    if (ZRT_RenameFile(written.c_str(), path.c_str()) != 0) {
        // Kept under the name it was written with, rather than lost.
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::StopDownloadFile]cannot rename %s",
                   written.c_str());
        path = written;
        name = QFileInfo(QString::fromStdString(written)).fileName().toStdString();
    }
    m_strFinalPath = path;
    const int64_t sizeBytes = QFileInfo(QString::fromStdString(path)).size();
    try {
        m_clip = CFileMgr::GetInstance()->AddClipFile(
            m_pParam->ChannelLSH, m_pParam->StreamLSH, 1, m_llCreateTime, name, pictureName, path,
            startTime, endTime, sizeBytes);
    } catch (const CError& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::StopDownloadFile]cannot register %s: %s",
                   path.c_str(), error.GetErrorMessage());
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DATABASE, error.GetLevel2());
        return false;
    }
    m_bClipKept = true;
    if (bWriteFailed) {
        SetWriteError();
        return false;
    }
    return true;
}

void CStreamDownloader::AbortDownloadFile()
{
    m_stream.Stop();
    try {
        m_storage.StopStorage();
    } catch (const CStorageException&) {
    }
    if (m_nCurrentIndex.load() != m_nFinishedIndex.load() && m_nResumedClipLSH == -1)
        ZRT_DeleteFile(m_strFilePath.c_str());
    m_nFinishedIndex = m_nCurrentIndex.load();
    EndDownload();
}

bool CStreamDownloader::EndOnWriteFailure()
{
    m_nFinishedIndex = m_nCurrentIndex.load();
    const int32_t keptLSH = KeptClipLSH();
    EndDownload();
    m_lock.Unlock();
    NotifyState(StateDownloadException, keptLSH);
    return false;
}

void CStreamDownloader::EndDownload()
{
    m_nCurrentIndex = -1;
    m_files.clear();
}

bool CStreamDownloader::FinishCurrentFile()
{
    const bool kept = StopDownloadFile();
    m_nFinishedIndex = m_nCurrentIndex.load();
    EndDownload();
    return kept;
}

void CStreamDownloader::StopDownload(bool exception)
{
    Stop();
    int32_t keptLSH = -1;
    {
        ZRT_Guard guard(m_lock);
        if (!IsDownloading())
            return;
        FinishCurrentFile();
        keptLSH = KeptClipLSH();
    }
    if (exception) {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CStreamDownloader::StopDownload] StatePlayException after bException = "
                   "true");
        NotifyState(StateDownloadException, keptLSH);
    } else {
        NotifyState(StateDownloadStop);
    }
}

bool CStreamDownloader::InitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CStreamDownloader::InitInstance]开始线程");
    return true;
}

void CStreamDownloader::ExitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CStreamDownloader::ExitInstance]结束线程");
}

bool CStreamDownloader::Run()
{
    m_lock.Lock();
    if (!IsDownloading()) {
        m_lock.Unlock();
        return false;
    }
    if (m_bWriteFailed.load()) {
        // The disk took no more: the download ends now, not when the device has sent all.
        FinishCurrentFile();
        const int32_t keptLSH = KeptClipLSH();
        m_lock.Unlock();
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::Run] StatePlayException after the "
                                  "file could not be written, error code: %d",
                   m_nWriteErrno.load());
        NotifyState(StateDownloadException, keptLSH);
        return false;
    }
    const int32_t position = m_stream.GetStreamPos();
    if (position == CRemoteStream::kPositionEnd)
        return m_bByTime ? DownloadByTimeInThread() : DownloadInThread();
    if (position == CRemoteStream::kPositionError) {
        FinishCurrentFile();
        const int32_t keptLSH = KeptClipLSH();
        m_lock.Unlock();
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CStreamDownloader::Run] StatePlayException after m_stream.GetStreamPos() "
                   "== 200.");
        NotifyState(StateDownloadException, keptLSH);
        return false;
    }
    m_lock.Unlock();
    ZRT_Sleep(kPollMs);
    return true;
}

bool CStreamDownloader::DownloadInThread()
{
    // Called with the lock held; releases it.
    const bool kept = StopDownloadFile();
    if (m_bWriteFailed.load())
        return EndOnWriteFailure();
    if (kept) {
        m_nFinishedIndex = m_nCurrentIndex.load();
        m_lock.Unlock();
        NotifyState(StateFileEnd);
        m_lock.Lock();
    }
    const int32_t next = m_nCurrentIndex.load() + 1;
    if (next < static_cast<int32_t>(m_files.size())) {
        m_nCurrentIndex = next;
        m_pCurrentFile = Borrowed(m_files[static_cast<size_t>(next)]);
        if (StartDownloadFile()) {
            m_lock.Unlock();
            NotifyState(StateFileStart);
            return true;
        }
        EndDownload();
        m_lock.Unlock();
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::DownloadInThread] StatePlayException "
                                  "after failed to StartDownloadFile");
        NotifyState(StateDownloadException, -1);
        return false;
    }
    EndDownload();
    m_lock.Unlock();
    if (kept) {
        NotifyState(StateDownloadEnd);
    } else {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::DownloadInThread] StatePlayException "
                                  "after failed to StopDownloadFile");
        NotifyState(StateDownloadException, -1);
    }
    return false;
}

bool CStreamDownloader::DownloadByTimeInThread()
{
    // Called with the lock held; releases it.
    const bool kept = StopDownloadFile();
    if (m_bWriteFailed.load())
        return EndOnWriteFailure();
    if (kept) {
        m_nFinishedIndex = m_nCurrentIndex.load();
        m_lock.Unlock();
        NotifyState(StateFileEnd);
        m_lock.Lock();
    }
    const int64_t time = m_pCurrentFile->GetEndTime();
    if (time >= m_llRangeEnd || !SelectNextFile(time)) {
        EndDownload();
        m_llDownloadedBytes = m_llTotalBytes.load();
        m_lock.Unlock();
        NotifyState(StateDownloadEnd);
        return false;
    }
    if (StartDownloadFile()) {
        m_lock.Unlock();
        return true;
    }
    EndDownload();
    m_lock.Unlock();
    VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::DownloadByTimeInThread] "
                              "StatePlayException after failed to StartDownloadFile");
    NotifyState(StateDownloadException, -1);
    return false;
}

} // namespace Vantic
