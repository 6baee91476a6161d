#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

#include <new>
#include <set>
#include <string>
#include <utility>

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

// A scope of this many (device, channel) pairs or fewer, each device's own alarms (channel
// -1) counted as a pair, is read pair by pair on the source index, a page at most from
// each; a larger one walks the time index and checks each entry's device and channel there.
constexpr std::size_t kPairByPairLimit = 24;
// Keys that fall into this many runs of consecutive numbers or fewer are checked as ranges
// (a site's channels usually are a few such runs); more as a list SQLite makes an index of.
constexpr std::size_t kMaxKeyRuns = 16;

// The keys as runs of consecutive numbers, in order.
std::vector<std::pair<int, int>> KeyRuns(const std::vector<int>& keys)
{
    const std::set<int> sorted(keys.begin(), keys.end());
    std::vector<std::pair<int, int>> runs;
    for (int key : sorted) {
        if (!runs.empty() && runs.back().second + 1 == key)
            runs.back().second = key;
        else
            runs.emplace_back(key, key);
    }
    return runs;
}

// Whether column holds one of keys, checked on the index entry: as ranges, or in a list
// bound as one JSON array (the statement text stays the same whatever its length, and no
// condition depth limit applies).
void AppendMembership(std::string& sql, SqlParams& params, const char* column,
                      const std::vector<int>& keys)
{
    const std::vector<std::pair<int, int>> runs = KeyRuns(keys);
    if (runs.size() <= kMaxKeyRuns) {
        sql += "(";
        for (size_t i = 0; i < runs.size(); ++i) {
            sql += i > 0 ? " OR " : "";
            sql += std::string(column) + " BETWEEN ? AND ?";
            params.emplace_back(runs[i].first);
            params.emplace_back(runs[i].second);
        }
        sql += ")";
        return;
    }
    std::string list = "[";
    for (size_t i = 0; i < keys.size(); ++i)
        list += (i > 0 ? "," : "") + std::to_string(keys[i]);
    sql += std::string(column) + " IN (SELECT value FROM json_each(?))";
    params.emplace_back(list + "]");
}

// Where a search or page starts: at the key when there is one in the range, else at begin.
// The key is the range's start then; a second lower bound would let SQLite start the index
// scan at the range's beginning instead.
void AppendRange(std::string& sql, SqlParams& params, std::int64_t begin, std::int64_t end,
                 const tagAlarmLogPageKey* after)
{
    if (after != nullptr && after->LSH != -1 && after->HappenTime >= begin) {
        sql += "(HappenTime, LSH) > (?, ?) AND HappenTime <= ?";
        params.emplace_back(TimeToString(after->HappenTime));
        params.emplace_back(after->LSH);
    } else {
        sql += "HappenTime >= ? AND HappenTime <= ?";
        params.emplace_back(TimeToString(begin));
    }
    params.emplace_back(TimeToString(end));
}

// The type and user conditions of a search.
void AppendFilters(std::string& sql, SqlParams& params, int logType, int currentUserLSH)
{
    if (logType != -1) {
        sql += " AND LogType = ?";
        params.emplace_back(logType);
    }
    if (currentUserLSH != -1) {
        sql += " AND CurrentUserLSH = ?";
        params.emplace_back(currentUserLSH);
    }
}

// Alarms of the listed devices, device-level ones (channel -1) and those of the listed
// channels, in (HappenTime, LSH) order, at most limit rows (none: limit 0).
std::pair<std::string, SqlParams> ScopeQuery(int logType, int currentUserLSH,
                                             const std::vector<int>& devices,
                                             const std::vector<int>& channels,
                                             std::int64_t begin, std::int64_t end,
                                             const tagAlarmLogPageKey* after, int limit)
{
    SqlParams params;
    std::string sql;
    const std::string order
        = limit > 0 ? " ORDER BY HappenTime, LSH LIMIT ?" : " ORDER BY HappenTime, LSH";
    std::set<int> channelKeys(channels.begin(), channels.end());
    channelKeys.insert(-1);
    const std::set<int> deviceKeys(devices.begin(), devices.end());
    if (deviceKeys.size() * channelKeys.size() <= kPairByPairLimit) {
        // Each pair's entries in time order on the source index, a page at most from each,
        // merged; then the rows of the page only are read.
        sql = "SELECT * FROM TLog_Alarm WHERE LSH IN (SELECT LSH FROM (";
        bool first = true;
        for (int device : deviceKeys) {
            for (int channel : channelKeys) {
                sql += first ? "" : " UNION ALL ";
                first = false;
                sql += "SELECT * FROM (SELECT HappenTime, LSH FROM TLog_Alarm WHERE "
                       "DeviceLSH = ? AND ChannelLSH = ? AND ";
                params.emplace_back(device);
                params.emplace_back(channel);
                AppendRange(sql, params, begin, end, after);
                AppendFilters(sql, params, logType, currentUserLSH);
                sql += order + ")";
                if (limit > 0)
                    params.emplace_back(limit);
            }
        }
        sql += ")" + order + ")";
        if (limit > 0)
            params.emplace_back(limit);
    } else {
        // Many pairs: the time index gives the order and holds each entry's device and
        // channel, checked there without reading the row. The columns are kept off the
        // source index, which would read every row of the scope.
        sql = "SELECT * FROM TLog_Alarm WHERE (";
        AppendRange(sql, params, begin, end, after);
        AppendFilters(sql, params, logType, currentUserLSH);
        sql += " AND ";
        AppendMembership(sql, params, "+DeviceLSH", devices);
        sql += " AND (+ChannelLSH = -1 OR ";
        AppendMembership(sql, params, "+ChannelLSH", channels);
        sql += "))";
    }
    sql += order;
    if (limit > 0)
        params.emplace_back(limit);
    return {sql, params};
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
    const auto [sql, params]
        = ScopeQuery(logType, currentUserLSH, devices, channels, begin, end, nullptr, 0);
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
    const auto [sql, params] = ScopeQuery(logType, currentUserLSH, devices, channels, begin,
                                          end, &after, pageSize);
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
    std::string sql = "SELECT * FROM TLog_Alarm WHERE (";
    AppendRange(sql, params, begin, end, nullptr);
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
