/*
 * Downloads recordings one after another into clip files and registers what was kept. Both
 * Download methods start the first file on the caller's thread, wait for its stream header and
 * then start the worker, whose Run polls the stream position and moves on through DownloadInThread
 * or DownloadByTimeInThread. Data arrives in InputData without m_lock and reaches the other code
 * through atomics and the first-data mutex. m_lock guards the list, the current file and the clip,
 * and is released before observers are told. StopDownload has to stop the worker before it takes
 * that lock.
 */
#include "module/Playback/StreamDownloader/StreamDownloader.h"

#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/DataProcess/StreamDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Public/Utilities/DeviceTime.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/Log/Log.h"
#include "module/MediaCore/MediaFolders.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/MediaCore/PlaybackLocal/PlaybackLocal.h"
#include "module/Public/Error.h"
#include "module/Public/Utilities/TextUtil.h"

#include <streamformat/ContainerReader.h>
#include <streamformat/Mp4Writer.h>
#include <zrt/ZRT_File.h>
#include <zrt/ZRT_Time.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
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
    // The deleter does nothing, so dropping this pointer leaves the entry alone; it must not be
    // used once the finder has released the entry. Clones put into m_pCurrentFile are owned and
    // deleted in the ordinary way.
    return std::shared_ptr<CPlaybackFile>(file, [](CPlaybackFile*) {});
}

// Puts the times ahead of the tick that ends a stem: "Hall_Door_5512" with "_A_B" becomes
// "Hall_Door_A_B_5512". Text without an underscore gets the insert at its end. RenameResumedClip
// relies on this place, since it looks for the end time between two underscores.
std::string InsertBeforeLastUnderscore(const std::string& text, const std::string& insert)
{
    const size_t at = text.rfind('_');
    return at == std::string::npos ? text + insert : text.substr(0, at) + insert + text.substr(at);
}

// A file being downloaded is written under a temporary name that says whose it is, so a
// file left by a client that was killed can still be finished as that camera's clip.
constexpr char kPartMark[] = ".part-";

// For channel key 7 and stream key -1 the stem "Hall_Door_5512" gives "Hall_Door_5512.part-7--1",
// the form ReadPartName takes apart again.
std::string PartPath(const std::string& stem, int channelLSH, int streamLSH)
{
    return stem + kPartMark + std::to_string(channelLSH) + "-" + std::to_string(streamLSH);
}

// Whether name is one a download writes (group_camera_tick, the mark, the channel key and
// the stream key, -1 for a camera outside the groups), with its keys.
bool ReadPartName(const QString& name, int& channelLSH, int& streamLSH)
{
    // Nine digits at most keep both keys inside an int, so toInt cannot overflow.
    // "Hall_Door_5512.part-7-12" yields 7 and 12; a name without the tick before the mark does not
    // match.
    static const QRegularExpression s_form(
        QStringLiteral("^.*_.*_[0-9]+\\.part-([0-9]{1,9})-(-1|[0-9]{1,9})$"));
    const QRegularExpressionMatch match = s_form.match(name);
    if (!match.hasMatch())
        return false;
    channelLSH = match.captured(1).toInt();
    streamLSH = match.captured(2).toInt();
    return true;
}

// Whether the keys name a camera channel of this client and, unless -1, its entry.
bool IsKnownCamera(int channelLSH, int streamLSH)
{
    tagChannelData channel;
    if (!CChannelDataProcess::SelectByLSH(channelLSH, channel))
        return false;
    if (streamLSH == -1)
        return true;
    // The entry must belong to that very channel: a stream key found under another channel is
    // refused.
    tagStreamData stream;
    return CStreamDataProcess::SelectByLSH(streamLSH, stream) && stream.ChannelLSH == channelLSH;
}

// Whether path is the continuation file of a registered clip ("<clip file>.resume").
bool IsResumeOfAClip(const QString& path)
{
    // "a.mp4.resume" is cut to "a.mp4" and looked up by file name. The absolute paths are compared
    // afterwards, so a clip of the same name in another folder does not claim the file.
    const QString clipPath = path.chopped(static_cast<int>(std::strlen(".resume")));
    std::vector<tagClipFileData> rows;
    CClipFileDataProcess::SelectByFileName(rows, QFileInfo(clipPath).fileName().toStdString());
    const QString wanted = QFileInfo(clipPath).absoluteFilePath();
    return std::any_of(rows.begin(), rows.end(), [&](const tagClipFileData& row) {
        return QFileInfo(QString::fromUtf8(row.FilePath)).absoluteFilePath() == wanted;
    });
}

// A JPEG file is whole when it ends with its end marker; a full disk cuts it before.
bool IsWholeJpeg(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    // Four bytes are the least that hold both two-byte markers without overlap. The start marker
    // is checked as well, so a file of another kind does not pass.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4)
        return false;
    const QByteArray start = file.read(2);
    file.seek(file.size() - 2);
    const QByteArray end = file.read(2);
    return start == QByteArray("\xFF\xD8", 2) && end == QByteArray("\xFF\xD9", 2);
}

// The clip's picture, written whole or not at all.
bool TakePicture(CPlaybackLocal& local, const std::string& path)
{
    // A picture that was not completed is deleted, and the false keeps its name out of the clip's
    // row.
    if (local.Snapshot(path) && IsWholeJpeg(path))
        return true;
    ZRT_DeleteFile(path.c_str());
    VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader]no picture %s", path.c_str());
    return false;
}

std::string FileNameOf(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

// A file written whole at written, named after what it holds (stem with its first and
// last frame's times, ".mp4"), with its picture, registered as the camera's clip. The
// asked times stand when the file cannot be read or was not cut. Throws CError when the
// row cannot be written; returns the row.
struct tagNewClip
{
    std::string written;
    std::string stem;
    int channelLSH = -1;
    int streamLSH = -1;
    int64_t createTime = 0;
    int64_t askedStart = 0;
    int64_t askedEnd = 0;
    bool cut = false;
    int replacedLSH = -1; // the row of an earlier part that was gone: the file takes it
};

// Works in a fixed order: read the times, take the picture, rename the file, then write the row,
// so that the row names the place where the file really lies. StopDownloadFile uses it for a fresh
// download and FinishInterruptedDownloads for a recovered one.
tagClipFileData RegisterNewClip(const tagNewClip& clip)
{
    int64_t startTime = clip.askedStart;
    int64_t endTime = clip.askedEnd;
    std::string stem = clip.stem;
    std::string pictureName;
    CPlaybackLocal local;
    if (local.OpenFile(clip.written, 0)) {
        // Cut short or stopped early: the clip holds what the file holds, not what was asked
        // for (a whole file ends within a second of the asked end).
        if (clip.cut || local.GetFileEndTime() + 1 < clip.askedEnd) {
            // With an asked end of 100, a file ending at 99 counts as whole and keeps the asked
            // times; one ending at 98 takes its own.
            startTime = local.GetFileStartTime();
            endTime = local.GetFileEndTime();
        }
        stem = InsertBeforeLastUnderscore(stem, "_" + TimeToTimeString(local.GetFileStartTime())
                                                    + "_"
                                                    + TimeToTimeString(local.GetFileEndTime()));
        if (TakePicture(local, stem + ".jpg"))
            pictureName = FileNameOf(stem) + ".jpg";
        local.CloseFile();
    } else {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CStreamDownloader::StopDownloadFile]打开下载的文件失败：%s",
                   clip.written.c_str());
    }
    std::string path = stem + ".mp4";
    // A taken name is not overwritten: the second file becomes stem_2.mp4, the third stem_3.mp4.
    for (int part = 2; ZRT_FileExists(path.c_str()); ++part)
        path = stem + "_" + std::to_string(part) + ".mp4";
    if (ZRT_RenameFile(clip.written.c_str(), path.c_str()) != 0) {
        // Kept under the name it was written with, rather than lost.
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::StopDownloadFile]cannot rename %s",
                   clip.written.c_str());
        path = clip.written;
    }
    const int64_t sizeBytes = QFileInfo(QString::fromStdString(path)).size();
    tagClipFileData row;
    // The row is loaded first and then overwritten field by field, so it keeps its key and
    // whatever is not set here. If it can no longer be found, a new row is added instead.
    if (clip.replacedLSH != -1 && CClipFileDataProcess::SelectByLSH(row, clip.replacedLSH)) {
        row.ChannelLSH = clip.channelLSH;
        row.StreamLSH = clip.streamLSH;
        row.FileType = 1;
        row.CreateTime = clip.createTime;
        CopyTextToBuffer(row.FileName, FileNameOf(path));
        CopyTextToBuffer(row.Picture, pictureName);
        CopyTextToBuffer(row.FilePath, path);
        row.FileStartTime = startTime;
        row.FileStopTime = endTime;
        row.FileSize = sizeBytes;
        CClipFileDataProcess::Update(row);
        return row;
    }
    return CFileMgr::GetInstance()->AddClipFile(clip.channelLSH, clip.streamLSH, 1,
                                                clip.createTime, FileNameOf(path), pictureName,
                                                path, startTime, endTime, sizeBytes);
}

// Writes what from holds whole, from its first key frame, as a closed MP4 file at to.
bool RewriteWhole(const std::string& from, const std::string& to)
{
    streamformat::ContainerReader reader;
    if (!reader.Open(from))
        return false;
    streamformat::Mp4Writer writer;
    streamformat::Mp4Writer::Options options;
    options.bFragmentAtKeyFrame = true;
    streamformat::AccessUnit unit;
    while (reader.Next(&unit)) {
        // Units before the first video key frame are passed over, since video cannot be decoded
        // from the middle of a group. That key frame goes in through Open together with the
        // header; the units after it are written by kind.
        if (!writer.IsOpen()) {
            if (unit.kind != streamformat::AccessUnit::Video || !unit.keyFrame)
                continue;
            if (!writer.Open(to, reader.Header(), unit, options))
                return false;
            continue;
        }
        const bool written = unit.kind == streamformat::AccessUnit::Video
                                 ? writer.WriteVideo(unit)
                                 : writer.WriteAudio(unit);
        // A failed write ends the copy but does not settle the result: Close and FileKept decide
        // whether what was written so far stands.
        if (!written)
            break;
    }
    return writer.IsOpen() && writer.Close() && writer.FileKept();
}

} // namespace

CStreamDownloader::CStreamDownloader()
{
    // Registered before a start is possible, because CRemoteStream hands the callback on when it
    // opens a playback.
    m_stream.SetDataCallBack(&CStreamDownloader::OnStreamData, this);
}

CStreamDownloader::~CStreamDownloader()
{
    // An open stream has to be stopped before m_stream is destroyed, and Release does that while
    // the members the worker uses still exist.
    Release();
}

bool CStreamDownloader::SetParam(std::unique_ptr<CStreamDownloaderParam> param)
{
    ZRT_Guard guard(m_lock);
    // Refused during a download, because StartDownloadFile reads the parameters again for the
    // files that follow.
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
    // A download cut off here is reported as an exception, not as an ordinary stop. The call comes
    // before the guard because StopDownload takes m_lock itself and then calls observers.
    StopDownload(true);
    ZRT_Guard guard(m_lock);
    m_bParamSet = false;
}

// Estimates the bytes of a time range, for the percentage. A file wholly inside counts in full,
// one cut by the range by its share of seconds, both ends included: 1000 bytes from 100 to 199
// with a range from 150 to 300 give 50 of 100 seconds, so 500 bytes. The break relies on the files
// being in start order.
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
    // 100 is kept for an exact match: 995 of 1000 bytes would round to 100 but shows 99, and so
    // does a count that has run past an estimated total. Testing the total for zero keeps the
    // division below valid.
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

// Armed before the stream is started, since the header may arrive on another thread before anyone
// waits. m_bFirstDataCame remembers it, and the wait then returns at once.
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
    // The predicate keeps a spurious wakeup from passing for data. The wait is given up after
    // kFirstDataTimeoutMs, and clearing m_bWaitingFirstData afterwards makes InputData pass over
    // the headers of later files.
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
    // Nothing runs after a failed start, so the list is emptied. That is why the list form of
    // Download sets m_files again for the next attempt.
    m_files.clear();
    m_nCurrentIndex = -1;
    return false;
}

// Called without the lock, after StartFirstFile.
bool CStreamDownloader::AwaitFirstData()
{
    // The lock is not held during the wait, so other calls are not blocked for its whole length;
    // it is taken again for the abort.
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

// Downloads whole list entries. resumeIndexes and resumeClipLSHs are parallel: {0, 2} with {41,
// -1} continues clip 41 for the first file and fetches the third anew. False means that no file
// could be started; after a true, the rest is told through notifications.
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
        m_nFailedFiles = 0;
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
    }
    // The first file that starts begins the download; one before it that cannot start is
    // told as failed, and the next one is tried.
    for (size_t first = 0;; ++first) {
        bool started = false;
        {
            ZRT_Guard guard(m_lock);
            m_files = files;
            m_nCurrentIndex = static_cast<int32_t>(first);
            m_pCurrentFile = Borrowed(m_files[first]);
            started = StartFirstFile();
        }
        if (started && AwaitFirstData())
            break;
        // With the last file failed too there is nothing left to try. The caller learns of this
        // one from the return value, while the earlier failures were notified.
        if (first + 1 == files.size())
            return false;
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::Download]file %d did not start; the "
                                  "next one goes",
                   static_cast<int>(first));
        m_nFinishedIndex = static_cast<int32_t>(first);
        ++m_nFailedFiles;
        NotifyState(StateFileException, -1);
    }
    // Told before the worker runs: a short file may end on it at once, and its end must not
    // reach the observers ahead of its start.
    NotifyState(StateFileStart);
    NotifyState(StateDownloadStart);
    Start();
    return true;
}

// Downloads a time range across files that may overlap or leave gaps. No resume keys are kept, so
// every piece becomes a new file. The first piece must start: unlike the list form, this one does
// not go on to another.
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
        // The preference stays false when there are no system parameters. SelectNextFile uses it
        // to choose between recordings of the same moment.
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

// Chooses the piece to fetch from time on and cuts it to the range. With files 100 to 200 and 200
// to 300 and a range of 150 to 260, the call with 150 takes the first file and asks Clone for 150
// to 200; the call with 200 takes the second and asks for 200 to 260. A file's end is exclusive
// here, so 200 does not match the first file again. False means that no recording is left before
// the range ends.
bool CStreamDownloader::SelectNextFile(int64_t time)
{
    std::vector<size_t> candidates;
    for (size_t i = 0; i < m_files.size(); ++i) {
        const CPlaybackFile* file = m_files[i];
        if (file->GetStartTime() <= time && time < file->GetEndTime()) {
            candidates.push_back(i);
        } else if (file->GetStartTime() > time) {
            // In a gap the next start is taken, with the files right behind it that share it, so
            // the NVR preference has its choice there too. The list has to be in start order for
            // this and for the break.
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
    // Without a file of the preferred source the last candidate stands.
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
    // A file that fits whole is borrowed from the list; a cut one is a clone that m_pCurrentFile
    // owns.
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

// Starts the current file with the lock held: login, a look for an earlier part to continue, the
// storage, and last the stream, so that the first data already finds an open file. On failure it
// closes what it opened and returns false with the error set; the list and the index are left to
// the caller.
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
    // The server route needs both a PC NVR file and parameters that carry the encoding device's
    // address; otherwise the file is asked for by time.
    const bool pcNvr = kind == PLAYBACK_FILE_NVR_CONTINUOUS
                       && static_cast<const CNVRContinuousFile*>(m_pCurrentFile.get())->IsPCNVR()
                       && server != nullptr;

    // Cleared for each file, because the code that stops or drops a file decides by these what to
    // keep: a key left from the file before would pass for this one's.
    m_nResumedClipLSH = -1;
    m_nReplacedClipLSH = -1;
    m_llResumedEndTime = -1;
    const int32_t index = m_nCurrentIndex.load();
    for (size_t k = 0; k < m_resumeIndexes.size(); ++k) {
        if (m_resumeIndexes[k] != index || m_resumeClipLSHs[k] == -1)
            continue;
        tagClipFileData row;
        if (!CFileMgr::GetInstance()->GetClipFile(m_resumeClipLSHs[k], row))
            break;
        if (!ZRT_FileExists(row.FilePath)) {
            // The earlier part is gone (removed to make room, say): the file starts over,
            // and the new file takes the row of what is no longer there.
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::StartDownloadFile]the earlier "
                                      "part %s is gone; the file starts over",
                       row.FilePath);
            m_nReplacedClipLSH = row.LSH;
            break;
        }
        // The storage is handed the clip's own path, so a continued file gets no temporary name
        // and no new creation time.
        m_nResumedClipLSH = m_resumeClipLSHs[k];
        m_strFilePath = row.FilePath;
        m_strPartPath = m_strFilePath;
        m_strFileName = FileNameOf(m_strFilePath);
        CPlaybackLocal local;
        if (local.OpenFile(m_strFilePath, 0)) {
            // Only what the earlier part lacks is fetched again.
            m_llResumedEndTime = local.GetFileEndTime();
            m_pCurrentFile.reset(m_pCurrentFile->Clone(local.GetFileEndTime(), -1));
            // The bytes already there count as downloaded, because the total was summed from whole
            // files.
            m_llDownloadedBytes += QFileInfo(QString::fromStdString(m_strFilePath)).size();
            local.CloseFile();
        }
        break;
    }
    // The tick count sets downloads of one camera apart, and the first eight characters of the
    // start time name the day folder.
    if (m_nResumedClipLSH == -1) {
        m_strFileName = SafeName(m_pParam->GroupName) + "_" + SafeName(m_pParam->StreamName) + "_"
                        + std::to_string(ZRT_GetTickCount());
        const std::string folder = VideoFolder()
                                   + TimeToTimeString(m_pCurrentFile->GetStartTime()).substr(0, 8)
                                   + "/";
        QDir().mkpath(QString::fromStdString(folder));
        m_strFilePath = folder + m_strFileName;
        m_strPartPath = PartPath(m_strFilePath, m_pParam->ChannelLSH, m_pParam->StreamLSH);
        m_llCreateTime = QDateTime::currentSecsSinceEpoch();
    }
    if (!m_storage.StartStorage(m_strPartPath, m_nResumedClipLSH != -1)) {
        CopyError(m_storage);
        DropReplacedRow();
        return false;
    }
    bool started = false;
    if (pcNvr) {
        tagPCNVRPlayInfo info;
        info.DevicePort = server->DevicePort;
        info.DeviceAddress = server->DeviceAddress;
        info.DeviceSerial = server->DeviceSerial;
        // The channel number is the one for PLAYBACK_FILE_DVR_CONTINUOUS, not for this file's
        // kind, because the condition names the encoding device and its channel.
        started = m_stream.StartPCNVR(m_pCurrentFile, login,
                                      m_pParam->GetChannelNo(PLAYBACK_FILE_DVR_CONTINUOUS), info);
    } else {
        started = m_stream.StartByTime(m_pCurrentFile, login, channel);
    }
    // A refused rate is logged and does not fail the start: a share read, for one, refuses any
    // rate.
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
        ZRT_DeleteFile(m_strPartPath.c_str());
    DropReplacedRow();
    return false;
}

void CStreamDownloader::DropReplacedRow()
{
    // No new file took the row of the part that was gone: the row goes.
    if (m_nReplacedClipLSH == -1)
        return;
    CFileMgr::GetInstance()->DelClipFile(m_nReplacedClipLSH, FILE_DELETE_ROW_ONLY);
    m_nReplacedClipLSH = -1;
}

// Static entry for the library's callback; pUser is the downloader given in the constructor. Data
// other than the header and the stream itself is ignored.
void CStreamDownloader::OnStreamData(int32_t handle, uint32_t type, uint8_t* pBuffer,
                                     uint32_t lengthBytes, void* pUser)
{
    (void)handle;
    if (pUser == nullptr || (type != DLK_SYSHEAD && type != DLK_STREAMDATA))
        return;
    static_cast<CStreamDownloader*>(pUser)->InputData(type, pBuffer, lengthBytes);
}

// Runs where the stream delivers its data and does not take m_lock, which the callers of
// StopDownloadFile hold while they stop the stream. What the storage returns, not the length
// received, is added to the progress.
void CStreamDownloader::InputData(uint32_t type, const uint8_t* pBuffer, uint32_t lengthBytes)
{
    m_llDownloadedBytes += m_storage.InputData(type == DLK_SYSHEAD, pBuffer, lengthBytes);
    if (m_storage.HasFailed() && !m_bWriteFailed.load()) {
        // The error number is stored before the flag, so a thread that sees the flag finds the
        // number that goes with it. A later failure does not replace the first.
        m_nWriteErrno = m_storage.SystemError();
        m_bWriteFailed = true;
    }
    if (type != DLK_SYSHEAD)
        return;
    // Stream data alone does not end the wait for the first data; the header does, and it is noted
    // only while somebody waits for it.
    std::lock_guard<std::mutex> lock(m_firstDataMutex);
    if (m_bWaitingFirstData) {
        m_bFirstDataCame = true;
        m_firstDataArrived.notify_all();
    }
}

void CStreamDownloader::SetWriteError()
{
    const int error = m_nWriteErrno.load();
    // A used-up quota and a file grown too large are reported as a full disk too: in all three
    // cases no more can be written.
    m_bDiskFull = error == ENOSPC || error == EDQUOT || error == EFBIG;
    if (m_bDiskFull.load())
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_CACHESTORE, kStorageErrorDiskFull);
    else
        SetOwnError(DOWNLOADER_ERROR_CLOSE);
}

// Ends the current file and decides what remains of it. True means the file closed without a write
// failure and was kept; false with m_bClipKept set means a new file was cut short but registered
// all the same. The caller holds m_lock.
bool CStreamDownloader::StopDownloadFile()
{
    // The stream goes first, so that no more data comes while the storage closes the file.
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
            DropReplacedRow();
            return false;
        }
    }
    // A continued clip is let through without new frames, since its earlier part is a clip
    // already.
    if (m_nResumedClipLSH == -1 && !m_storage.HasNewFrames()) {
        // Not one whole frame came: there is no file to keep.
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::StopDownloadFile]no frame for %s",
                   m_strPartPath.c_str());
        SetOwnError(DOWNLOADER_ERROR_NO_DATA);
        DropReplacedRow();
        return false;
    }
    if (m_nResumedClipLSH != -1) {
        m_strFinalPath = m_strFilePath;
        RenameResumedClip();
        m_bClipKept = true;
        return true;
    }
    if (bWriteFailed)
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::StopDownloadFile]%s cut short, error "
                                  "code: %d; its whole part is kept",
                   m_strPartPath.c_str(), m_nWriteErrno.load());
    // Without the local player's reading (no free decoder port, say) the file keeps the
    // times it was asked for and no picture: what was downloaded is sound.
    tagNewClip clip;
    clip.written = m_strPartPath;
    clip.stem = m_strFilePath;
    clip.channelLSH = m_pParam->ChannelLSH;
    clip.streamLSH = m_pParam->StreamLSH;
    clip.createTime = m_llCreateTime;
    clip.askedStart = m_pCurrentFile->GetPlayStartTime();
    clip.askedEnd = m_pCurrentFile->GetPlayEndTime();
    clip.cut = bWriteFailed;
    clip.replacedLSH = m_nReplacedClipLSH;
    // Cleared before the call, because the new clip now takes that row and a later DropReplacedRow
    // must not delete it.
    m_nReplacedClipLSH = -1;
    try {
        m_clip = RegisterNewClip(clip);
    } catch (const CError& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::StopDownloadFile]cannot register %s: %s",
                   m_strFilePath.c_str(), error.GetErrorMessage());
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DATABASE, error.GetLevel2());
        return false;
    }
    m_strFinalPath = m_clip.FilePath;
    m_strFileName = m_clip.FileName;
    m_bClipKept = true;
    // The kept part is registered by now, yet the write failure is still reported to the caller.
    if (bWriteFailed) {
        SetWriteError();
        return false;
    }
    return true;
}

// Brings the row of a continued clip up to date with the longer file: size and times, a picture if
// it had none, and the end time in the names. If the local player could not read the earlier part,
// or cannot read the file now, the size is all that changes. A database error is logged and does
// not undo the download.
void CStreamDownloader::RenameResumedClip()
{
    tagClipFileData row;
    const int64_t sizeBytes = QFileInfo(QString::fromStdString(m_strFilePath)).size();
    try {
        if (!CClipFileDataProcess::SelectByLSH(row, m_nResumedClipLSH))
            return;
        row.FileSize = sizeBytes;
        CPlaybackLocal local;
        if (m_llResumedEndTime != -1 && local.OpenFile(m_strFilePath, 0)) {
            const int64_t startTime = local.GetFileStartTime();
            const int64_t endTime = local.GetFileEndTime();
            // A part cut by a full disk had no room for its picture: it gets one now.
            std::string pictureName;
            if (row.Picture[0] == '\0') {
                const std::string stem = m_strFilePath.substr(0, m_strFilePath.rfind('.'));
                if (TakePicture(local, stem + ".jpg"))
                    pictureName = FileNameOf(stem) + ".jpg";
            }
            local.CloseFile();
            if (!pictureName.empty())
                CopyTextToBuffer(row.Picture, pictureName);
            // The name says where the file ends: the earlier end gives way to the new one.
            const std::string earlierEnd = "_" + TimeToTimeString(m_llResumedEndTime) + "_";
            const std::string laterEnd = "_" + TimeToTimeString(endTime) + "_";
            const QFileInfo info(QString::fromStdString(m_strFilePath));
            const std::string folder = info.absolutePath().toStdString() + "/";
            std::string name = row.FileName;
            const size_t at = name.rfind(earlierEnd);
            // With the end moved from A to B, "Hall_Door_S_A_5512.mp4" becomes
            // "Hall_Door_S_B_5512.mp4". rfind takes the last match, where the end stands, even if
            // the start time reads the same.
            if (at != std::string::npos && earlierEnd != laterEnd) {
                name.replace(at, earlierEnd.size(), laterEnd);
                const std::string path = folder + name;
                // The row's names change after the rename has succeeded, and a name already in use
                // is left alone, so the row goes on naming the file where it lies.
                if (!ZRT_FileExists(path.c_str())
                    && ZRT_RenameFile(m_strFilePath.c_str(), path.c_str()) == 0) {
                    m_strFilePath = path;
                    CopyTextToBuffer(row.FileName, name);
                    CopyTextToBuffer(row.FilePath, path);
                    std::string picture = row.Picture;
                    const size_t pictureAt = picture.rfind(earlierEnd);
                    if (pictureAt != std::string::npos) {
                        const std::string before = folder + picture;
                        picture.replace(pictureAt, earlierEnd.size(), laterEnd);
                        // If the picture cannot be renamed, the row keeps its earlier name, which
                        // is still the one on disk.
                        if (ZRT_RenameFile(before.c_str(), (folder + picture).c_str()) == 0)
                            CopyTextToBuffer(row.Picture, picture);
                    }
                }
            }
            row.FileStartTime = startTime;
            row.FileStopTime = endTime;
        }
        CClipFileDataProcess::Update(row);
        m_clip = row;
    } catch (const CError& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::StopDownloadFile]%s",
                   error.GetErrorMessage());
    }
    m_strFinalPath = m_strFilePath;
}

// Turns the part files of a run that was cut off into registered clips, one day folder at a time,
// and returns how many were finished. It must not run while a download is writing, since a part in
// use has the same form of name and would be taken for a leftover.
int CStreamDownloader::FinishInterruptedDownloads()
{
    const QString videoFolder = QString::fromStdString(VideoFolder());
    if (videoFolder.isEmpty() || !QFileInfo(videoFolder).isDir())
        return 0;
    int finished = 0;
    // Day folders lie directly under the video folder, so the iterator does not go deeper.
    QDirIterator days(videoFolder, QDir::Dirs | QDir::NoDotAndDotDot);
    while (days.hasNext()) {
        const QDir day(days.next());
        // The operator chooses the video folder and may keep other files in it: only what a
        // download of this client left is finished or removed.
        for (const QString& name : day.entryList({QStringLiteral("*.resume")}, QDir::Files)) {
            const QString path = day.filePath(name);
            if (!IsResumeOfAClip(path))
                continue;
            // A continuation that never finished: the earlier part it was made from stays.
            ZRT_DeleteFile(path.toStdString().c_str());
        }
        for (const QString& name :
             day.entryList({QStringLiteral("*") + kPartMark + "*"}, QDir::Files)) {
            tagNewClip clip;
            if (!ReadPartName(name, clip.channelLSH, clip.streamLSH))
                continue;
            const std::string part = day.filePath(name).toStdString();
            if (!IsKnownCamera(clip.channelLSH, clip.streamLSH)) {
                VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader]%s left by an earlier run names "
                                          "no camera of this client; it is left as it is",
                           part.c_str());
                continue;
            }
            clip.stem = part.substr(0, part.rfind(kPartMark));
            clip.written = clip.stem + ".finished";
            // The asked times are not known after a restart; cut makes RegisterNewClip take the
            // times the file itself holds.
            clip.cut = true;
            clip.createTime = QFileInfo(day.filePath(name)).lastModified().toSecsSinceEpoch();
            // A file of this name left by an earlier attempt would be in the way of the rewrite.
            ZRT_DeleteFile(clip.written.c_str());
            if (!RewriteWhole(part, clip.written)) {
                VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader]%s left by an earlier run holds "
                                          "nothing whole; removed",
                           part.c_str());
                ZRT_DeleteFile(clip.written.c_str());
                ZRT_DeleteFile(part.c_str());
                continue;
            }
            try {
                const tagClipFileData row = RegisterNewClip(clip);
                // The part is deleted after the row has been written; until then it is what
                // another attempt would start from.
                ZRT_DeleteFile(part.c_str());
                ++finished;
                VANTIC_LOG(LOG_LEVEL_INF, "[kd][CStreamDownloader]%s left by an earlier run "
                                          "finished as %s",
                           part.c_str(), row.FilePath);
            } catch (const CError& error) {
                // The part stays for the next start.
                ZRT_DeleteFile(clip.written.c_str());
                VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader]%s not registered: %s",
                           part.c_str(), error.GetErrorMessage());
            }
        }
    }
    return finished;
}

// Drops a file whose first data did not come. What was written is deleted, except for the earlier
// part of a continued clip. Nothing is registered and no observer is told here; the caller reports
// the failure.
void CStreamDownloader::AbortDownloadFile()
{
    m_stream.Stop();
    try {
        m_storage.StopStorage();
    } catch (const CStorageException&) {
    }
    if (m_nCurrentIndex.load() != m_nFinishedIndex.load() && m_nResumedClipLSH == -1)
        ZRT_DeleteFile(m_strPartPath.c_str());
    DropReplacedRow();
    m_nFinishedIndex = m_nCurrentIndex.load();
    EndDownload();
}

// Called with the lock held and returns with it released, as the worker's last step. The kept key
// is read under the lock, since another thread may begin a new download once it is free.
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

// Closes the current file and gives up those after it. The index is recorded as finished before
// EndDownload sets it to -1.
bool CStreamDownloader::FinishCurrentFile()
{
    const bool kept = StopDownloadFile();
    m_nFinishedIndex = m_nCurrentIndex.load();
    EndDownload();
    return kept;
}

// Stops the download from outside the worker. Stop comes before the lock because Run takes the
// same lock, and waiting for the worker with it held could block both. Without a running download
// nobody is notified, so the Download methods can call this first as a matter of course. The
// observers are called after the guard's block has ended.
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

// One turn of the worker: true asks for another, false ends it. The lock is given back before a
// notification or the sleep; DownloadByTimeInThread and DownloadInThread take it over locked and
// release it themselves.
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

// Closes the finished file, then tries the following ones until one starts. True leaves the worker
// polling that file; false means the list is through or the disk failed. The lock is dropped
// around the notifications and taken again before the list is touched.
bool CStreamDownloader::DownloadInThread()
{
    // Called with the lock held; releases it.
    const bool kept = StopDownloadFile();
    // A write failure ends the whole list, since the next file would be written to the same place;
    // other failures cost just their own file.
    if (m_bWriteFailed.load())
        return EndOnWriteFailure();
    m_nFinishedIndex = m_nCurrentIndex.load();
    if (kept) {
        m_lock.Unlock();
        NotifyState(StateFileEnd);
        m_lock.Lock();
    } else {
        ++m_nFailedFiles;
        const int32_t keptLSH = KeptClipLSH();
        m_lock.Unlock();
        NotifyState(StateFileException, keptLSH);
        m_lock.Lock();
    }
    // One file that fails does not keep the others from coming.
    for (int32_t next = m_nCurrentIndex.load() + 1; next < static_cast<int32_t>(m_files.size());
         ++next) {
        m_nCurrentIndex = next;
        m_pCurrentFile = Borrowed(m_files[static_cast<size_t>(next)]);
        if (StartDownloadFile()) {
            m_lock.Unlock();
            NotifyState(StateFileStart);
            return true;
        }
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::DownloadInThread]file %d did not "
                                  "start; the next one goes",
                   next);
        m_nFinishedIndex = next;
        ++m_nFailedFiles;
        m_lock.Unlock();
        NotifyState(StateFileException, -1);
        m_lock.Lock();
    }
    // Each failed file was told as it failed; the end says the list is through.
    if (m_nFailedFiles > 0)
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamDownloader::DownloadInThread] %d file(s) of the "
                                  "list failed",
                   m_nFailedFiles);
    EndDownload();
    m_lock.Unlock();
    NotifyState(StateDownloadEnd);
    return false;
}

// Goes on from the end of the piece just closed and not from the next index, so a stretch two
// files share is not fetched twice and gaps are skipped. Unlike the list form, a following piece
// that cannot start ends the download.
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
        // The total was an estimate that the real bytes seldom meet, so the count is set to it;
        // GetDownloadPercent then shows 100 unless the total is 0.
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
