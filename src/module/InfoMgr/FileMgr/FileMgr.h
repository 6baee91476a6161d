#pragma once

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/DataProcess/SnapshotFileDataProcess.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

class CGroup;

// Error numbers of the local files (module 2, the module's own table).
enum FileMgrError
{
    FILEMGR_ERROR_DELETE_SNAPSHOT = 0x90101,
    FILEMGR_ERROR_DELETE_CLIP = 0x90102,
};

// Whether a delete also removes the file on disk.
enum FileDeleteMode
{
    FILE_DELETE_ROW_ONLY = 0,
    FILE_DELETE_WITH_FILE = 1,
};

// The snapshots and clips the client wrote, each a file with its row in
// TInfo_SnapshotFile or TInfo_ClipFile. Takes no lock: every call is a
// self-contained sequence of statements and file operations.
class CFileMgr : public CSingleton<CFileMgr>, public CBaseErrorCode
{
public:
    tagSnapshotFileData AddSnapshotFile(int channelLSH, int streamLSH, std::int64_t createTime,
                                        const std::string& fileName,
                                        const std::string& filePath, int fileSizeBytes);
    tagClipFileData AddClipFile(int channelLSH, int streamLSH, int fileType,
                                std::int64_t createTime, const std::string& fileName,
                                const std::string& picturePath, const std::string& filePath,
                                std::int64_t startTime, std::int64_t stopTime,
                                std::int64_t fileSizeBytes);
    bool GetSnapshotFile(int lsh, tagSnapshotFileData& data);
    bool GetClipFile(int lsh, tagClipFileData& data);

    void QuerySnapshots(std::vector<tagSnapshotFileData>& result, std::int64_t begin,
                        std::int64_t end, int streamLSH);
    void QuerySnapshotsOfGroup(std::vector<tagSnapshotFileData>& result, std::int64_t begin,
                               std::int64_t end, const CHandle<CGroup>& group);
    void QueryClipFiles(std::vector<tagClipFileData>& result, std::int64_t begin,
                        std::int64_t end, int streamLSH);
    void QueryClipFilesOfGroup(std::vector<tagClipFileData>& result, std::int64_t begin,
                               std::int64_t end, const CHandle<CGroup>& group);

    bool DelSnapshotFile(int lsh, FileDeleteMode mode);
    bool DelClipFile(int lsh, FileDeleteMode mode);
    bool DelClipFileByPath(const std::string& path, FileDeleteMode mode);

private:
    friend class CSingleton<CFileMgr>;
    CFileMgr() = default;
    ~CFileMgr() = default;
};

} // namespace Vantic
