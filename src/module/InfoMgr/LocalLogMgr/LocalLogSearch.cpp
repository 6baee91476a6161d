// The paged client-log search of CLocalLogMgr: the query page reads a page at a time
// instead of the whole range, so its first rows come without waiting for the rest.

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"

#include "module/Public/HandleException.h"

namespace Vantic {

void CLocalLogMgr::SearchAlarmLogPage(std::vector<tagAlarmLogData>& result, int logType,
                                      int userLSH, int groupLSH, int streamLSH,
                                      std::int64_t begin, std::int64_t end,
                                      const tagAlarmLogPageKey& after, int pageSize)
{
    std::vector<int> devices;
    std::vector<int> channels;
    try {
        if (!AlarmLogScope(groupLSH, streamLSH, devices, channels)) {
            devices.clear();
            channels.clear();
        }
    } catch (const CHandleException&) {
        devices.clear();
        channels.clear();
    }
    CAlarmLogDataProcess::SelectSearchPage(result, logType, userLSH, devices, channels, true,
                                           begin, end, after, pageSize);
}

int CLocalLogMgr::CountAlarmLog(int logType, int userLSH, int groupLSH, int streamLSH,
                                std::int64_t begin, std::int64_t end)
{
    std::vector<int> devices;
    std::vector<int> channels;
    try {
        if (!AlarmLogScope(groupLSH, streamLSH, devices, channels)) {
            devices.clear();
            channels.clear();
        }
    } catch (const CHandleException&) {
        devices.clear();
        channels.clear();
    }
    return CAlarmLogDataProcess::CountSearch(logType, userLSH, devices, channels, true, begin,
                                             end);
}

void CLocalLogMgr::SearchOperationLogPage(std::vector<tagOperationLogData>& result,
                                          int category, int userLSH, int groupLSH,
                                          int streamLSH, std::int64_t begin, std::int64_t end,
                                          const tagLogPageKey& after, int pageSize)
{
    COperationLogDataProcess::SelectPage(result, category, userLSH, groupLSH, streamLSH, begin,
                                         end, after, pageSize);
}

int CLocalLogMgr::CountOperationLog(int category, int userLSH, int groupLSH, int streamLSH,
                                    std::int64_t begin, std::int64_t end)
{
    return COperationLogDataProcess::Count(category, userLSH, groupLSH, streamLSH, begin, end);
}

void CLocalLogMgr::SearchSystemLogPage(std::vector<tagSystemLogData>& result, int logType,
                                       int userLSH, std::int64_t begin, std::int64_t end,
                                       const tagLogPageKey& after, int pageSize)
{
    CSystemLogDataProcess::SelectPage(result, logType, userLSH, begin, end, after, pageSize);
}

int CLocalLogMgr::CountSystemLog(int logType, int userLSH, std::int64_t begin,
                                 std::int64_t end)
{
    return CSystemLogDataProcess::Count(logType, userLSH, begin, end);
}

} // namespace Vantic
