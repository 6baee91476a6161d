#pragma once

#include <cstdint>
#include <vector>

namespace Vantic {

struct tagAlarmLogData
{
    int LSH = -1;
    int DeviceLSH = -1;
    int ChannelLSH = -1;
    int NVRLSH = -1;
    int DecoderLSH = -1;
    std::int64_t HappenTime = 0;
    int LogType = -1;
    char Content[257] = {};
    char Details[257] = {};
    int CurrentUserLSH = -1;
    char Comment[257] = {};
    bool IsSnapshot = false;
    int SnapShotFileLSH = -1;
};

// Where a page of the alarm log ends: rows come in (HappenTime, LSH) order, and the next
// page starts after this key. The default key starts at the beginning of the range.
struct tagAlarmLogPageKey
{
    std::int64_t HappenTime = 0;
    int LSH = -1;
};

// TLog_Alarm: alarms and exceptions received from devices, NVRs and decoders.
class CAlarmLogDataProcess
{
public:
    static bool Insert(const tagAlarmLogData& data);
    // Matches the alarm by its source, time and type; the user is not matched.
    static bool UpdateComment(const char* comment, int deviceLSH, int channelLSH, int nvrLSH,
                              int decoderLSH, std::int64_t happenTime, int logType,
                              int currentUserLSH);
    // Alarms of the listed devices: device-level ones and those of the listed channels.
    static void Select(std::vector<tagAlarmLogData>& result, int logType, int currentUserLSH,
                       const std::vector<int>& devices, const std::vector<int>& channels,
                       std::int64_t begin, std::int64_t end);
    // One page of the same in (HappenTime, LSH) order: at most pageSize rows after the key
    // (keyset paging, served by the index on (HappenTime, LSH, ...), so a page costs the
    // same wherever it lies and whatever the range holds). Rows inserted meanwhile do not
    // make a later page repeat or skip a row.
    static void SelectPage(std::vector<tagAlarmLogData>& result, int logType,
                           int currentUserLSH, const std::vector<int>& devices,
                           const std::vector<int>& channels, std::int64_t begin,
                           std::int64_t end, const tagAlarmLogPageKey& after, int pageSize);
    // The key to pass for the page after result (result not empty).
    static tagAlarmLogPageKey KeyAfter(const std::vector<tagAlarmLogData>& result);
    // One page of the client-log search: the rows of the list form and, with decoders
    // (type -1 or 8), the decoders' alarms of the decoder form, merged into one list in
    // (HappenTime, LSH) order after the key. Empty device or channel lists drop the first
    // part only.
    static void SelectSearchPage(std::vector<tagAlarmLogData>& result, int logType,
                                 int currentUserLSH, const std::vector<int>& devices,
                                 const std::vector<int>& channels, bool withDecoders,
                                 std::int64_t begin, std::int64_t end,
                                 const tagAlarmLogPageKey& after, int pageSize);
    // The number of rows that search finds in all; -1 when the query failed.
    static int CountSearch(int logType, int currentUserLSH, const std::vector<int>& devices,
                           const std::vector<int>& channels, bool withDecoders,
                           std::int64_t begin, std::int64_t end);
    // Appends the decoders' alarms (logType -1 or 8 only).
    static void Select(std::vector<tagAlarmLogData>& result, int logType, int currentUserLSH,
                       std::int64_t begin, std::int64_t end);
    static bool DeleteBefore(std::int64_t time);
    static bool DeleteAll();
};

} // namespace Vantic
