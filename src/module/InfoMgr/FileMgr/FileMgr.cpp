#include "module/InfoMgr/FileMgr/FileMgr.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Log/Log.h"
#include "module/Public/HandleException.h"
#include "module/Public/ErrorCode.h"

#include <cerrno>
#include <unistd.h>

namespace Vantic {

namespace {

// Gone, or removed now.
bool RemoveFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool IsReadable(const std::string& path)
{
    return ::access(path.c_str(), R_OK) == 0;
}

// A clip's picture lies beside it under the same name with "jpg" at the end.
std::string ClipPicturePath(const std::string& clipPath)
{
    if (clipPath.size() < 3)
        return std::string();
    return clipPath.substr(0, clipPath.size() - 3) + "jpg";
}

} // namespace

tagSnapshotFileData CFileMgr::AddSnapshotFile(int channelLSH, int streamLSH,
                                              std::int64_t createTime,
                                              const std::string& fileName,
                                              const std::string& filePath, int fileSizeBytes)
{
    tagSnapshotFileData data;
    data.ChannelLSH = channelLSH;
    data.StreamLSH = streamLSH;
    data.CreateTime = createTime;
    CopyTextToBuffer(data.FileName, fileName);
    CopyTextToBuffer(data.FilePath, filePath);
    data.FileSize = fileSizeBytes;
    CSnapshotFileDataProcess::Insert(data);
    return data;
}

tagClipFileData CFileMgr::AddClipFile(int channelLSH, int streamLSH, int fileType,
                                      std::int64_t createTime, const std::string& fileName,
                                      const std::string& picturePath,
                                      const std::string& filePath, std::int64_t startTime,
                                      std::int64_t stopTime, std::int64_t fileSizeBytes)
{
    tagClipFileData data;
    data.ChannelLSH = channelLSH;
    data.StreamLSH = streamLSH;
    data.FileType = fileType;
    data.CreateTime = createTime;
    CopyTextToBuffer(data.FileName, fileName);
    CopyTextToBuffer(data.Picture, picturePath);
    CopyTextToBuffer(data.FilePath, filePath);
    data.FileStartTime = startTime;
    data.FileStopTime = stopTime;
    data.FileSize = fileSizeBytes;
    CClipFileDataProcess::Insert(data);
    return data;
}

bool CFileMgr::GetSnapshotFile(int lsh, tagSnapshotFileData& data)
{
    return CSnapshotFileDataProcess::SelectByLSH(data, lsh);
}

bool CFileMgr::GetClipFile(int lsh, tagClipFileData& data)
{
    return CClipFileDataProcess::SelectByLSH(data, lsh);
}

void CFileMgr::QuerySnapshots(std::vector<tagSnapshotFileData>& result, std::int64_t begin,
                              std::int64_t end, int streamLSH)
{
    result.clear();
    CSnapshotFileDataProcess::SelectByStream(result, begin, end, streamLSH);
}

void CFileMgr::QueryClipFiles(std::vector<tagClipFileData>& result, std::int64_t begin,
                              std::int64_t end, int streamLSH)
{
    result.clear();
    CClipFileDataProcess::SelectOverlapping(result, begin, end, streamLSH);
}

namespace {

// The keys of the group's cameras in the group's order; false for no group.
bool GroupStreamKeys(const CHandle<CGroup>& hGroup, std::vector<int>& keys)
{
    keys.clear();
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    if (pGroup == nullptr)
        return false;
    std::vector<CHandle<CStream>> streams;
    pGroup->GetStreams(streams);
    for (const CHandle<CStream>& hStream : streams) {
        if (const std::shared_ptr<CStream> pStream = hStream.Lock())
            keys.push_back(pStream->GetStreamInfo().LSH);
    }
    return true;
}

} // namespace

void CFileMgr::QuerySnapshotsOfGroup(std::vector<tagSnapshotFileData>& result,
                                     std::int64_t begin, std::int64_t end,
                                     const CHandle<CGroup>& group)
{
    result.clear();
    std::vector<int> streams;
    if (GroupStreamKeys(group, streams))
        CSnapshotFileDataProcess::SelectByStreams(result, begin, end, streams);
}

void CFileMgr::QueryClipFilesOfGroup(std::vector<tagClipFileData>& result, std::int64_t begin,
                                     std::int64_t end, const CHandle<CGroup>& group)
{
    result.clear();
    std::vector<int> streams;
    if (GroupStreamKeys(group, streams))
        CClipFileDataProcess::SelectByStreams(result, begin, end, streams);
}

bool CFileMgr::DelSnapshotFile(int lsh, FileDeleteMode mode)
{
    if (mode == FILE_DELETE_ROW_ONLY) {
        CSnapshotFileDataProcess::DeleteByLSH(lsh);
        return true;
    }
    tagSnapshotFileData data;
    if (!CSnapshotFileDataProcess::SelectByLSH(data, lsh))
        return true;
    CSnapshotFileDataProcess::DeleteByLSH(lsh);
    const std::string path = FieldText(data.FilePath);
    if (!RemoveFile(path)) {
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, FILEMGR_ERROR_DELETE_SNAPSHOT);
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CFileMgr::DelSnapshotFile]Failed to delete snapshot "
                   "file: %s.", path.c_str());
        return false;
    }
    return true;
}

bool CFileMgr::DelClipFile(int lsh, FileDeleteMode mode)
{
    if (mode == FILE_DELETE_ROW_ONLY) {
        CClipFileDataProcess::DeleteByLSH(lsh);
        return true;
    }
    tagClipFileData data;
    if (!CClipFileDataProcess::SelectByLSH(data, lsh))
        return true;
    const std::string path = FieldText(data.FilePath);
    if (!RemoveFile(path) && IsReadable(path)) {
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, FILEMGR_ERROR_DELETE_CLIP);
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CFileMgr::DelClipFile]Failed to delete clip file: %s.",
                   path.c_str());
        return false;
    }
    const std::string picture = ClipPicturePath(path);
    if (!picture.empty())
        RemoveFile(picture);
    CClipFileDataProcess::DeleteByLSH(lsh);
    return true;
}

bool CFileMgr::DelClipFileByPath(const std::string& path, FileDeleteMode mode)
{
    if (path.empty())
        return false;
    CClipFileDataProcess::DeleteByPath(path);
    if (mode == FILE_DELETE_ROW_ONLY)
        return true;
    bool deleted = true;
    if (!RemoveFile(path)) {
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, FILEMGR_ERROR_DELETE_CLIP);
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CFileMgr::DelClipFileByPath]Failed to delete clip "
                   "file: %s.", path.c_str());
        deleted = false;
    }
    const std::string picture = ClipPicturePath(path);
    if (!picture.empty())
        RemoveFile(picture);
    return deleted;
}

} // namespace Vantic
