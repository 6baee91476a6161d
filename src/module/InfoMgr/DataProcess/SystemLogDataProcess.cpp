#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

#include <new>

namespace Vantic {

namespace {

void ReadRows(CSQLite3Recordset& recordset, std::vector<tagSystemLogData>& result,
              const char* method)
{
    try {
        while (!recordset.IsEOF()) {
            tagSystemLogData data;
            data.LSH = recordset.GetInt(0);
            data.HappenTime = recordset.GetDateTime(1);
            data.LogType = recordset.GetInt(2);
            CopyTextToBuffer(data.Content, recordset.GetString(3));
            data.CurrentUserLSH = recordset.GetInt(4);
            result.push_back(data);
            recordset.MoveNext();
        }
    } catch (const std::bad_alloc&) {
        LogDataError("[kd]CSystemLogDataProcess::%s, vector exceeds the maximum limit, "
                     "max size: %d, real size: %d",
                     method, static_cast<int>(std::min<size_t>(result.max_size(), 0x7fffffff)),
                     static_cast<int>(result.size()));
    }
}

// The span (from the key on, when given), type and user conditions; closes the clause.
std::string SearchConditions(SqlParams& params, int logType, int currentUserLSH,
                             std::int64_t begin, std::int64_t end, const tagLogPageKey* pAfter)
{
    std::string sql;
    if (pAfter != nullptr && pAfter->LSH != -1 && pAfter->HappenTime >= begin) {
        const std::string keyTime = TimeToString(pAfter->HappenTime);
        sql = "HappenTime >= ? AND (HappenTime > ? OR LSH > ?) AND HappenTime <= ?";
        params.emplace_back(keyTime);
        params.emplace_back(keyTime);
        params.emplace_back(pAfter->LSH);
    } else {
        sql = "HappenTime >= ? AND HappenTime <= ?";
        params.emplace_back(TimeToString(begin));
    }
    params.emplace_back(TimeToString(end));
    if (logType != -1) {
        sql += " AND LogType = ?";
        params.emplace_back(logType);
    }
    if (currentUserLSH != -1) {
        sql += " AND CurrentUserLSH = ?";
        params.emplace_back(currentUserLSH);
    }
    return sql + ")";
}

} // namespace

bool CSystemLogDataProcess::Insert(const tagSystemLogData& data)
{
    return ExecNetSysSQL("INSERT INTO TLog_System (HappenTime, LogType, Content, CurrentUserLSH) "
                         "VALUES (?, ?, ?, ?);",
                         {TimeToString(data.HappenTime), data.LogType, StoredFieldText(data.Content),
                          data.CurrentUserLSH});
}

void CSystemLogDataProcess::Select(std::vector<tagSystemLogData>& result, int logType,
                                   int currentUserLSH, std::int64_t begin, std::int64_t end)
{
    result.clear();
    SqlParams params {TimeToString(begin), TimeToString(end)};
    std::string sql = "SELECT * FROM TLog_System WHERE (HappenTime >= ? AND HappenTime <= ? ";
    if (logType != -1) {
        sql += " AND LogType = ?";
        params.emplace_back(logType);
    }
    if (currentUserLSH != -1) {
        sql += " AND CurrentUserLSH = ?";
        params.emplace_back(currentUserLSH);
    }
    sql += "); ";
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL(sql, params, recordset))
        return;
    try {
        while (!recordset.IsEOF()) {
            tagSystemLogData data;
            data.LSH = recordset.GetInt(0);
            data.HappenTime = recordset.GetDateTime(1);
            data.LogType = recordset.GetInt(2);
            CopyTextToBuffer(data.Content, recordset.GetString(3));
            data.CurrentUserLSH = recordset.GetInt(4);
            result.push_back(data);
            recordset.MoveNext();
        }
    } catch (const std::bad_alloc&) {
        LogDataError("[kd]CSystemLogDataProcess::Select, vector exceeds the maximum limit, "
                     "max size: %d, real size: %d",
                     static_cast<int>(std::min<size_t>(result.max_size(), 0x7fffffff)),
                     static_cast<int>(result.size()));
    }
}

void CSystemLogDataProcess::SelectPage(std::vector<tagSystemLogData>& result, int logType,
                                       int currentUserLSH, std::int64_t begin,
                                       std::int64_t end, const tagLogPageKey& after,
                                       int pageSize)
{
    result.clear();
    if (pageSize <= 0)
        return;
    SqlParams params;
    std::string sql = "SELECT * FROM TLog_System WHERE (";
    sql += SearchConditions(params, logType, currentUserLSH, begin, end, &after);
    sql += " ORDER BY HappenTime, LSH LIMIT ?";
    params.emplace_back(pageSize);
    result.reserve(static_cast<size_t>(pageSize));
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL(sql, params, recordset))
        ReadRows(recordset, result, "SelectPage");
}

int CSystemLogDataProcess::Count(int logType, int currentUserLSH, std::int64_t begin,
                                 std::int64_t end)
{
    SqlParams params;
    std::string sql = "SELECT COUNT(*) FROM TLog_System WHERE (";
    sql += SearchConditions(params, logType, currentUserLSH, begin, end, nullptr);
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL(sql, params, recordset) || recordset.IsEOF())
        return -1;
    return recordset.GetInt(0);
}

tagLogPageKey CSystemLogDataProcess::KeyAfter(const std::vector<tagSystemLogData>& result)
{
    tagLogPageKey key;
    if (!result.empty()) {
        key.HappenTime = result.back().HappenTime;
        key.LSH = result.back().LSH;
    }
    return key;
}

bool CSystemLogDataProcess::DeleteBefore(std::int64_t time)
{
    return ExecNetSysSQL("DELETE FROM TLog_System WHERE (HappenTime < ?);",
                         {TimeToString(time)});
}

bool CSystemLogDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TLog_System;");
}

} // namespace Vantic
