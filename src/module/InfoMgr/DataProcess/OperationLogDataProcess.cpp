#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"
#include "module/Public/Error.h"

#include <new>

namespace Vantic {

namespace {

struct CategoryRange
{
    int category;
    int first;
    int last;
};

const CategoryRange g_categories[] = {
    {0, 0, 34},       {1, 100, 105},    {2, 200, 206},    {3, 300, 300},
    {4, 400, 401},    {5, 500, 500},    {6, 600, 609},    {8, 800, 806},
    {9, 900, 900},    {10, 1000, 1001}, {11, 1100, 1103}, {12, 1200, 1217},
    {13, 1300, 1300}, {14, 1400, 1400}, {15, 1500, 1508}, {16, 1600, 1601},
    {17, 1700, 1718}, {18, 1800, 1800}, {19, 1900, 1902}, {20, 2000, 2000},
    {21, 2100, 2107},
};

// The start of a search with its category and user conditions.
std::string SearchStart(SqlParams& params, int category, int currentUserLSH,
                        std::int64_t begin, std::int64_t end)
{
    std::string sql = "SELECT * FROM TLog_Operation WHERE (HappenTime >= ? AND HappenTime <= ?";
    params.emplace_back(TimeToString(begin));
    params.emplace_back(TimeToString(end));
    if (category != -1) {
        const CategoryRange* pRange = nullptr;
        for (const CategoryRange& range : g_categories) {
            if (range.category == category)
                pRange = &range;
        }
        if (pRange == nullptr)
            throw CError(ERROR_LEVEL1_VALUE, "未知的操作日志分类类型", 0);
        // A category's types are consecutive: one range on the type index.
        sql += " AND LogType BETWEEN ? AND ?";
        params.emplace_back(pRange->first);
        params.emplace_back(pRange->last);
    }
    if (currentUserLSH != -1) {
        sql += " AND CurrentUserLSH = ?";
        params.emplace_back(currentUserLSH);
    }
    return sql;
}

void ReadRows(CSQLite3Recordset& recordset, std::vector<tagOperationLogData>& result,
              const char* method)
{
    try {
        while (!recordset.IsEOF()) {
            tagOperationLogData data;
            data.LSH = recordset.GetInt(0);
            data.DeviceLSH = recordset.GetInt(1);
            data.GroupLSH = recordset.GetInt(2);
            data.StreamLSH = recordset.GetInt(3);
            data.HappenTime = recordset.GetDateTime(4);
            data.LogType = recordset.GetInt(5);
            CopyTextToBuffer(data.Content, recordset.GetString(6));
            data.CurrentUserLSH = recordset.GetInt(7);
            data.IsSnapshot = recordset.GetInt(8) != 0;
            data.SnapShotFileLSH = recordset.GetInt(9);
            data.IsClip = recordset.GetInt(10) != 0;
            data.ClipFileLSH = recordset.GetInt(11);
            result.push_back(data);
            recordset.MoveNext();
        }
    } catch (const std::bad_alloc&) {
        LogDataError("[kd]COperationLogDataProcess::%s, vector exceeds the maximum limit, "
                     "max size: %d, real size: %d",
                     method, static_cast<int>(std::min<size_t>(result.max_size(), 0x7fffffff)),
                     static_cast<int>(result.size()));
    }
}

const CategoryRange& FindCategory(int category)
{
    for (const CategoryRange& range : g_categories) {
        if (range.category == category)
            return range;
    }
    throw CError(ERROR_LEVEL1_VALUE, "未知的操作日志分类类型", 0);
}

// The search's conditions after "WHERE (": the span (from the key on, when given), the
// category, the user and the group with the rows of no group. Closes the clause.
std::string SearchConditions(SqlParams& params, int category, int currentUserLSH,
                             int groupLSH, int streamLSH, std::int64_t begin, std::int64_t end,
                             const tagLogPageKey* pAfter)
{
    std::string sql;
    if (pAfter != nullptr && pAfter->LSH != -1 && pAfter->HappenTime >= begin) {
        // Starts the time index at the key's second; the rows of that second up to the
        // key are filtered out.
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
    if (category != -1) {
        const CategoryRange& range = FindCategory(category);
        sql += " AND LogType >= ? AND LogType <= ?";
        params.emplace_back(range.first);
        params.emplace_back(range.last);
    }
    if (currentUserLSH != -1) {
        sql += " AND CurrentUserLSH = ?";
        params.emplace_back(currentUserLSH);
    }
    if (groupLSH != -1) {
        sql += " AND ((GroupLSH = ?";
        params.emplace_back(groupLSH);
        if (streamLSH != -1) {
            sql += " AND StreamLSH = ?";
            params.emplace_back(streamLSH);
        }
        sql += ") OR GroupLSH = -1)";
    }
    return sql + ")";
}

} // namespace

bool COperationLogDataProcess::Insert(const tagOperationLogData& data)
{
    return ExecNetSysSQL(
        "INSERT INTO TLog_Operation (DeviceLSH, GroupLSH, StreamLSH, HappenTime, LogType, "
        "Content, CurrentUserLSH, IsSnapshot, SnapShotFileLSH, IsClip, ClipFileLSH) VALUES "
        "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        {data.DeviceLSH, data.GroupLSH, data.StreamLSH, TimeToString(data.HappenTime),
         data.LogType, StoredFieldText(data.Content), data.CurrentUserLSH, data.IsSnapshot ? 1 : 0,
         data.SnapShotFileLSH, data.IsClip ? 1 : 0, data.ClipFileLSH});
}

void COperationLogDataProcess::Select(std::vector<tagOperationLogData>& result, int category,
                                      int currentUserLSH, int groupLSH, int streamLSH,
                                      std::int64_t begin, std::int64_t end)
{
    result.clear();
    SqlParams params;
    std::string sql = SearchStart(params, category, currentUserLSH, begin, end);
    if (groupLSH != -1) {
        sql += " AND GroupLSH = ?";
        params.emplace_back(groupLSH);
        if (streamLSH != -1) {
            sql += " AND StreamLSH = ?";
            params.emplace_back(streamLSH);
        }
    }
    sql += "); ";
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL(sql, params, recordset))
        ReadRows(recordset, result, "Select");
}

void COperationLogDataProcess::SelectWithoutGroup(std::vector<tagOperationLogData>& result,
                                                  int category, int currentUserLSH,
                                                  std::int64_t begin, std::int64_t end)
{
    result.clear();
    SqlParams params;
    std::string sql = SearchStart(params, category, currentUserLSH, begin, end);
    sql += " AND GroupLSH = -1); ";
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL(sql, params, recordset))
        ReadRows(recordset, result, "SelectWithoutGroup");
}

void COperationLogDataProcess::SelectPage(std::vector<tagOperationLogData>& result,
                                          int category, int currentUserLSH, int groupLSH,
                                          int streamLSH, std::int64_t begin, std::int64_t end,
                                          const tagLogPageKey& after, int pageSize)
{
    result.clear();
    if (pageSize <= 0)
        return;
    SqlParams params;
    std::string sql = "SELECT * FROM TLog_Operation WHERE (";
    sql += SearchConditions(params, category, currentUserLSH, groupLSH, streamLSH, begin, end,
                            &after);
    sql += " ORDER BY HappenTime, LSH LIMIT ?";
    params.emplace_back(pageSize);
    result.reserve(static_cast<size_t>(pageSize));
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL(sql, params, recordset))
        ReadRows(recordset, result, "SelectPage");
}

int COperationLogDataProcess::Count(int category, int currentUserLSH, int groupLSH,
                                    int streamLSH, std::int64_t begin, std::int64_t end)
{
    SqlParams params;
    std::string sql = "SELECT COUNT(*) FROM TLog_Operation WHERE (";
    sql += SearchConditions(params, category, currentUserLSH, groupLSH, streamLSH, begin, end,
                            nullptr);
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL(sql, params, recordset) || recordset.IsEOF())
        return -1;
    return recordset.GetInt(0);
}

tagLogPageKey COperationLogDataProcess::KeyAfter(const std::vector<tagOperationLogData>& result)
{
    tagLogPageKey key;
    if (!result.empty()) {
        key.HappenTime = result.back().HappenTime;
        key.LSH = result.back().LSH;
    }
    return key;
}

bool COperationLogDataProcess::DeleteBefore(std::int64_t time)
{
    return ExecNetSysSQL("DELETE FROM TLog_Operation WHERE (HappenTime < ?);",
                         {TimeToString(time)});
}

bool COperationLogDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TLog_Operation;");
}

} // namespace Vantic
