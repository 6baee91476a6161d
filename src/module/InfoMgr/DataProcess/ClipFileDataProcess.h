#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

struct tagClipFileData
{
    int LSH = -1;
    int ChannelLSH = -1;
    int StreamLSH = -1;
    int FileType = 0;
    std::int64_t CreateTime = 0;
    char FileName[257] = {};
    char Picture[257] = {};
    char FilePath[257] = {};
    std::int64_t FileStartTime = 0;
    std::int64_t FileStopTime = 0;
    std::int64_t FileSize = 0;
};

// TInfo_ClipFile: clips recorded and recordings downloaded by the client.
class CClipFileDataProcess
{
public:
    static bool SelectByLSH(tagClipFileData& data, int lsh);
    // Every clip of the stream whose recorded span touches [begin, end].
    static void SelectOverlapping(std::vector<tagClipFileData>& result, std::int64_t begin,
                                  std::int64_t end, int streamLSH);
    static void SelectByStreams(std::vector<tagClipFileData>& result, std::int64_t begin,
                                std::int64_t end, const std::vector<int>& streams);
    // Every clip whose file has that name, in any folder.
    static void SelectByFileName(std::vector<tagClipFileData>& result, const std::string& name);
    static bool Insert(tagClipFileData& data);
    static bool Update(const tagClipFileData& data);
    static bool UpdateFileSize(std::int64_t fileSizeBytes, int lsh);
    static bool DeleteByLSH(int lsh);
    static bool DeleteByPath(const std::string& path);
    static bool DeleteAll();
};

} // namespace Vantic
