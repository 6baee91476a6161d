#pragma once

#include "module/InfoMgr/DataProcess/LogPageKey.h"

#include <cstdint>
#include <vector>

namespace Vantic {

struct tagSystemLogData
{
    int LSH = -1;
    std::int64_t HappenTime = 0;
    int LogType = -1;
    char Content[257] = {};
    int CurrentUserLSH = -1;
};

// TLog_System: client events such as log-in and log-out.
class CSystemLogDataProcess
{
public:
    static bool Insert(const tagSystemLogData& data);
    static void Select(std::vector<tagSystemLogData>& result, int logType, int currentUserLSH,
                       std::int64_t begin, std::int64_t end);
    // One page of the same in (HappenTime, LSH) order after the key.
    static void SelectPage(std::vector<tagSystemLogData>& result, int logType,
                           int currentUserLSH, std::int64_t begin, std::int64_t end,
                           const tagLogPageKey& after, int pageSize);
    // The number of rows Select finds; -1 when the query failed.
    static int Count(int logType, int currentUserLSH, std::int64_t begin, std::int64_t end);
    static tagLogPageKey KeyAfter(const std::vector<tagSystemLogData>& result);
    static bool DeleteBefore(std::int64_t time);
    static bool DeleteAll();
};

} // namespace Vantic
