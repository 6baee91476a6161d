#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

#include <new>

namespace Vantic {

namespace {

void ReadRows(CSQLite3Recordset& recordset, std::vector<tagAlarmLogData>& result)
{
    try {
        while (!recordset.IsEOF()) {
            tagAlarmLogData data;
            data.LSH = recordset.GetInt(0);
            data.DeviceLSH = recordset.GetInt(1);
            data.ChannelLSH = recordset.GetInt(2);
            data.NVRLSH = recordset.GetInt(3);
            data.DecoderLSH = recordset.GetInt(4);
            data.HappenTime = recordset.GetDateTime(5);
            data.LogType = recordset.GetInt(6);
            CopyTextToBuffer(data.Content, recordset.GetString(7));
            CopyTextToBuffer(data.Details, recordset.GetString(8));
            data.CurrentUserLSH = recordset.GetInt(9);
            CopyTextToBuffer(data.Comment, recordset.GetString(10));
            data.IsSnapshot = recordset.GetInt(11) != 0;
            data.SnapShotFileLSH = recordset.GetInt(12);
            result.push_back(data);
            recordset.MoveNext();
        }
    } catch (const std::bad_alloc&) {
        LogDataError("[kd]CAlarmLogDataProcess::Select, vector exceeds the maximum limit, "
                     "max size: %d, real size: %d",
                     static_cast<int>(std::min<size_t>(result.max_size(), 0x7fffffff)),
                     static_cast<int>(result.size()));
    }
}

std::string RangeStart(SqlParams& params, std::int64_t begin, std::int64_t end)
{
    params.emplace_back(TimeToString(begin));
    params.emplace_back(TimeToString(end));
    return "SELECT * FROM TLog_Alarm WHERE (HappenTime >= ? AND HappenTime <= ?";
}

// The type, user, device and channel conditions of a search, closing the WHERE clause.
void AppendScope(std::string& sql, SqlParams& params, int logType, int currentUserLSH,
                 const std::vector<int>& devices, const std::vector<int>& channels)
{
    if (logType != -1) {
        sql += " AND LogType = ?";
        params.emplace_back(logType);
    }
    if (currentUserLSH != -1) {
        sql += " AND CurrentUserLSH = ?";
        params.emplace_back(currentUserLSH);
    }
    sql += " AND (1 = 0";
    for (int device : devices) {
        sql += " OR DeviceLSH = ?";
        params.emplace_back(device);
    }
    sql += ") AND (ChannelLSH = -1";
    for (int channel : channels) {
        sql += " OR ChannelLSH = ?";
        params.emplace_back(channel);
    }
    sql += "))";
}

// The client-log search's conditions after "WHERE (": the span (from the key on, when
// given), the user, and the device scope or the decoders. Closes the clause; false when
// the search can find nothing.
bool SearchConditions(std::string& sql, SqlParams& params, int logType, int currentUserLSH,
                      const std::vector<int>& devices, const std::vector<int>& channels,
                      bool withDecoders, std::int64_t begin, std::int64_t end,
                      const tagAlarmLogPageKey* pAfter)
{
    const bool withDevices = !devices.empty() && !channels.empty();
    withDecoders = withDecoders && (logType == -1 || logType == 8);
    if (!withDevices && !withDecoders)
        return false;
    if (pAfter != nullptr && pAfter->LSH != -1 && pAfter->HappenTime >= begin) {
        sql += "(HappenTime, LSH) > (?, ?) AND HappenTime <= ?";
        params.emplace_back(TimeToString(pAfter->HappenTime));
        params.emplace_back(pAfter->LSH);
    } else {
        sql += "HappenTime >= ? AND HappenTime <= ?";
        params.emplace_back(TimeToString(begin));
    }
    params.emplace_back(TimeToString(end));
    if (currentUserLSH != -1) {
        sql += " AND CurrentUserLSH = ?";
        params.emplace_back(currentUserLSH);
    }
    sql += " AND (1 = 0";
    if (withDevices) {
        sql += " OR ((1 = 1";
        if (logType != -1) {
            sql += " AND LogType = ?";
            params.emplace_back(logType);
        }
        sql += ") AND (1 = 0";
        for (int device : devices) {
            sql += " OR DeviceLSH = ?";
            params.emplace_back(device);
        }
        sql += ") AND (ChannelLSH = -1";
        for (int channel : channels) {
            sql += " OR ChannelLSH = ?";
            params.emplace_back(channel);
        }
        sql += "))";
    }
    if (withDecoders)
        sql += " OR DecoderLSH <> -1";
    sql += "))";
    return true;
}

} // namespace

bool CAlarmLogDataProcess::Insert(const tagAlarmLogData& data)
{
    return ExecNetSysSQL(
        "INSERT INTO TLog_Alarm (DeviceLSH, ChannelLSH, NVRLSH, DecoderLSH, HappenTime, LogType, "
        "Content, Details, CurrentUserLSH, Comment, IsSnapshot, SnapShotFileLSH) VALUES "
        "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        {data.DeviceLSH, data.ChannelLSH, data.NVRLSH, data.DecoderLSH,
         TimeToString(data.HappenTime), data.LogType, StoredFieldText(data.Content),
         StoredFieldText(data.Details), data.CurrentUserLSH, StoredFieldText(data.Comment),
         data.IsSnapshot ? 1 : 0, data.SnapShotFileLSH});
}

bool CAlarmLogDataProcess::UpdateComment(const char* comment, int deviceLSH, int channelLSH,
                                         int nvrLSH, int decoderLSH, std::int64_t happenTime,
                                         int logType, int /*currentUserLSH*/)
{
    // The alarm is the same whoever was logged in when it was written (or nobody),
    // so the user is not part of the match.
    return ExecNetSysSQL(
        "UPDATE TLog_Alarm SET Comment = ? WHERE (DeviceLSH = ? AND ChannelLSH = ? AND "
        "NVRLSH = ? AND DecoderLSH = ? AND HappenTime = ? AND LogType = ?)",
        {comment, deviceLSH, channelLSH, nvrLSH, decoderLSH, TimeToString(happenTime), logType});
}

void CAlarmLogDataProcess::Select(std::vector<tagAlarmLogData>& result, int logType,
                                  int currentUserLSH, const std::vector<int>& devices,
                                  const std::vector<int>& channels, std::int64_t begin,
                                  std::int64_t end)
{
    result.clear();
    if (devices.empty() || channels.empty())
        return;
    SqlParams params;
    std::string sql = RangeStart(params, begin, end);
    AppendScope(sql, params, logType, currentUserLSH, devices, channels);
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL(sql, params, recordset))
        ReadRows(recordset, result);
}

void CAlarmLogDataProcess::SelectPage(std::vector<tagAlarmLogData>& result, int logType,
                                      int currentUserLSH, const std::vector<int>& devices,
                                      const std::vector<int>& channels, std::int64_t begin,
                                      std::int64_t end, const tagAlarmLogPageKey& after,
                                      int pageSize)
{
    result.clear();
    if (devices.empty() || channels.empty() || pageSize <= 0)
        return;
    SqlParams params;
    std::string sql;
    if (after.LSH != -1 && after.HappenTime >= begin) {
        // The key is the range's start; a second lower bound would let SQLite start the
        // index scan at the range's beginning instead.
        sql = "SELECT * FROM TLog_Alarm WHERE ((HappenTime, LSH) > (?, ?) AND HappenTime <= ?";
        params.emplace_back(TimeToString(after.HappenTime));
        params.emplace_back(after.LSH);
        params.emplace_back(TimeToString(end));
    } else {
        sql = RangeStart(params, begin, end);
    }
    AppendScope(sql, params, logType, currentUserLSH, devices, channels);
    sql += " ORDER BY HappenTime, LSH LIMIT ?";
    params.emplace_back(pageSize);
    result.reserve(static_cast<size_t>(pageSize));
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL(sql, params, recordset))
        ReadRows(recordset, result);
}

void CAlarmLogDataProcess::SelectSearchPage(std::vector<tagAlarmLogData>& result, int logType,
                                            int currentUserLSH, const std::vector<int>& devices,
                                            const std::vector<int>& channels,
                                            bool withDecoders, std::int64_t begin,
                                            std::int64_t end, const tagAlarmLogPageKey& after,
                                            int pageSize)
{
    result.clear();
    SqlParams params;
    std::string sql = "SELECT * FROM TLog_Alarm WHERE (";
    if (pageSize <= 0
        || !SearchConditions(sql, params, logType, currentUserLSH, devices, channels,
                             withDecoders, begin, end, &after))
        return;
    sql += " ORDER BY HappenTime, LSH LIMIT ?";
    params.emplace_back(pageSize);
    result.reserve(static_cast<size_t>(pageSize));
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL(sql, params, recordset))
        ReadRows(recordset, result);
}

int CAlarmLogDataProcess::CountSearch(int logType, int currentUserLSH,
                                      const std::vector<int>& devices,
                                      const std::vector<int>& channels, bool withDecoders,
                                      std::int64_t begin, std::int64_t end)
{
    SqlParams params;
    std::string sql = "SELECT COUNT(*) FROM TLog_Alarm WHERE (";
    if (!SearchConditions(sql, params, logType, currentUserLSH, devices, channels, withDecoders,
                          begin, end, nullptr))
        return 0;
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL(sql, params, recordset) || recordset.IsEOF())
        return -1;
    return recordset.GetInt(0);
}

tagAlarmLogPageKey CAlarmLogDataProcess::KeyAfter(const std::vector<tagAlarmLogData>& result)
{
    tagAlarmLogPageKey key;
    if (!result.empty()) {
        key.HappenTime = result.back().HappenTime;
        key.LSH = result.back().LSH;
    }
    return key;
}

void CAlarmLogDataProcess::Select(std::vector<tagAlarmLogData>& result, int logType,
                                  int currentUserLSH, std::int64_t begin, std::int64_t end)
{
    if (logType != -1 && logType != 8)
        return;
    SqlParams params;
    std::string sql = RangeStart(params, begin, end);
    sql += " AND DecoderLSH <> ?";
    params.emplace_back(-1);
    if (currentUserLSH != -1) {
        sql += " AND CurrentUserLSH = ?";
        params.emplace_back(currentUserLSH);
    }
    sql += ")";
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL(sql, params, recordset))
        ReadRows(recordset, result);
}

bool CAlarmLogDataProcess::DeleteBefore(std::int64_t time)
{
    return ExecNetSysSQL("DELETE FROM TLog_Alarm WHERE (HappenTime < ?);", {TimeToString(time)});
}

bool CAlarmLogDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TLog_Alarm;");
}

} // namespace Vantic
