#pragma once

#include <cstdint>
#include <vector>

namespace Vantic {

struct tagOperationLogData
{
    int LSH = -1;
    int DeviceLSH = -1;
    int GroupLSH = -1;
    int StreamLSH = -1;
    std::int64_t HappenTime = 0;
    int LogType = 0;
    char Content[257] = {};
    int CurrentUserLSH = -1;
    bool IsSnapshot = false;
    int SnapShotFileLSH = -1;
    bool IsClip = false;
    int ClipFileLSH = -1;
};

// TLog_Operation: what the operator did.
class COperationLogDataProcess
{
public:
    static bool Insert(const tagOperationLogData& data);
    // Throws CError (level 2) for a category that does not exist.
    static void Select(std::vector<tagOperationLogData>& result, int category,
                       int currentUserLSH, int groupLSH, int streamLSH, std::int64_t begin,
                       std::int64_t end);
    static void SelectWithoutGroup(std::vector<tagOperationLogData>& result, int category,
                                   int currentUserLSH, std::int64_t begin, std::int64_t end);
    static bool DeleteBefore(std::int64_t time);
    static bool DeleteAll();
};

} // namespace Vantic
