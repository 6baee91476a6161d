#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

#include <new>

namespace Vantic {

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
