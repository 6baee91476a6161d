#pragma once

#include "module/InfoMgr/DataProcess/LogPageKey.h"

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
    // One page of the client-log search in (HappenTime, LSH) order after the key: the rows
    // of Select and, with a group, those of SelectWithoutGroup, as one list. The time index
    // serves range and order, so a page does not wait for the whole range to be read.
    static void SelectPage(std::vector<tagOperationLogData>& result, int category,
                           int currentUserLSH, int groupLSH, int streamLSH, std::int64_t begin,
                           std::int64_t end, const tagLogPageKey& after, int pageSize);
    // The number of rows the same search finds in all; -1 when the query failed.
    static int Count(int category, int currentUserLSH, int groupLSH, int streamLSH,
                     std::int64_t begin, std::int64_t end);
    static tagLogPageKey KeyAfter(const std::vector<tagOperationLogData>& result);
    static bool DeleteBefore(std::int64_t time);
    static bool DeleteAll();
};

} // namespace Vantic
