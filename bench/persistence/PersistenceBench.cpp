// Client-log writing and alarm-log searching, each measured beside raw SQLite on the same
// schema, in one run, both sides timed the same way (wall time):
//   writing: rows handed to the client-log manager (CLocalLogMgr::InsertAlarmLog) until its
//     worker has committed them all, against the same rows inserted by a prepared statement
//     in one transaction; rows per second, fresh database copy for every round;
//   searching, the all-groups scope: the first 100-row page of a million alarms of a site of
//     64 devices with 16 cameras each, with every group selected (64 devices, 1,024 channels)
//     through the data access (CAlarmLogDataProcess::SelectPage, what
//     CLocalLogMgr::QueryAlarmLogPage runs once the group selection is resolved), against a
//     pure keyset page of one camera on the same rows: a statement prepared, bound and
//     stepped by hand that seeks the camera's (device, channel) on the source index and reads
//     its first 100 rows, every column read as the data access reads it. Both read a page of
//     rows that all match; the difference is the scope.
//   searching, two devices and two channels of 50 x 16 (a row in 200 matches), three places
//     in the range: the client's page beside the conditions written out by hand (figures
//     only: the hand-written statement is no cheaper way to the same rows).
// Prints one "RESULT" line per measure for bench/run-all.

#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataBaseTransaction.h"
#include "module/InfoMgr/DataProcess/DataProcessUtil.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <thread>
#include <vector>
#include <cstdlib>

using namespace Vantic;

namespace {

constexpr int g_writeRows = 50000;
constexpr int g_searchRows = 1000000;
constexpr int g_pageRows = 100;
constexpr std::int64_t g_firstTime = 1700000000;

const char* const g_insertSql =
    "INSERT INTO TLog_Alarm (DeviceLSH, ChannelLSH, NVRLSH, DecoderLSH, HappenTime, LogType, "
    "Content, Details, CurrentUserLSH, Comment, IsSnapshot, SnapShotFileLSH) VALUES "
    "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);";

// A fresh copy of the shipped "NetSys.db" in a folder of its own.
struct ScratchDataBase
{
    QTemporaryDir dir;
    QString path;

    ScratchDataBase()
    {
        path = dir.filePath(QStringLiteral("NetSys.db"));
        QFile::copy(QStringLiteral(VANTIC_APP_DIR_DEFAULT "/NetSys.db"), path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
};

tagAlarmLogData AlarmRow(int index)
{
    tagAlarmLogData row;
    row.DeviceLSH = index % 50;
    row.ChannelLSH = index % 16;
    row.HappenTime = g_firstTime + index;
    row.LogType = index % 8;
    std::snprintf(row.Content, sizeof(row.Content), "Motion detection on camera %d", index % 16);
    std::snprintf(row.Details, sizeof(row.Details), "device %d channel %d", index % 50,
                  index % 16);
    return row;
}

sqlite3* OpenRaw(const QString& path)
{
    sqlite3* pHandle = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &pHandle);
    sqlite3_exec(pHandle, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;", nullptr,
                 nullptr, nullptr);
    return pHandle;
}

void BindRow(sqlite3_stmt* pStatement, const tagAlarmLogData& row, const std::string& time)
{
    sqlite3_bind_int(pStatement, 1, row.DeviceLSH);
    sqlite3_bind_int(pStatement, 2, row.ChannelLSH);
    sqlite3_bind_int(pStatement, 3, row.NVRLSH);
    sqlite3_bind_int(pStatement, 4, row.DecoderLSH);
    sqlite3_bind_text(pStatement, 5, time.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(pStatement, 6, row.LogType);
    sqlite3_bind_text(pStatement, 7, row.Content, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(pStatement, 8, row.Details, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(pStatement, 9, row.CurrentUserLSH);
    sqlite3_bind_text(pStatement, 10, row.Comment, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(pStatement, 11, row.IsSnapshot ? 1 : 0);
    sqlite3_bind_int(pStatement, 12, row.SnapShotFileLSH);
}

// Every column of a row, as the data access reads it (the time text too, to local seconds).
tagAlarmLogData ReadRawRow(sqlite3_stmt* pStatement)
{
    tagAlarmLogData row;
    row.LSH = sqlite3_column_int(pStatement, 0);
    row.DeviceLSH = sqlite3_column_int(pStatement, 1);
    row.ChannelLSH = sqlite3_column_int(pStatement, 2);
    row.NVRLSH = sqlite3_column_int(pStatement, 3);
    row.DecoderLSH = sqlite3_column_int(pStatement, 4);
    row.HappenTime
        = ParseDateTime(reinterpret_cast<const char*>(sqlite3_column_text(pStatement, 5)));
    row.LogType = sqlite3_column_int(pStatement, 6);
    std::snprintf(row.Content, sizeof(row.Content), "%s",
                  reinterpret_cast<const char*>(sqlite3_column_text(pStatement, 7)));
    std::snprintf(row.Details, sizeof(row.Details), "%s",
                  reinterpret_cast<const char*>(sqlite3_column_text(pStatement, 8)));
    row.CurrentUserLSH = sqlite3_column_int(pStatement, 9);
    std::snprintf(row.Comment, sizeof(row.Comment), "%s",
                  reinterpret_cast<const char*>(sqlite3_column_text(pStatement, 10)));
    row.IsSnapshot = sqlite3_column_int(pStatement, 11) != 0;
    row.SnapShotFileLSH = sqlite3_column_int(pStatement, 12);
    return row;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

void BM_AlarmLogWrite_Manager(benchmark::State& state)
{
    CLocalLogMgr* pManager = CSingleton<CLocalLogMgr>::GetInstance();
    std::vector<tagAlarmLogData> rows;
    for (int i = 0; i < g_writeRows; ++i)
        rows.push_back(AlarmRow(i));
    for (auto _ : state) {
        ScratchDataBase scratch;
        SetDataBaseDir(QFile::encodeName(scratch.dir.path()).toStdString());
        CloseDataBases();
        pManager->Start();
        const Clock::time_point start = Clock::now();
        for (const tagAlarmLogData& row : rows)
            pManager->InsertAlarmLog(row.DeviceLSH, row.ChannelLSH, row.NVRLSH, row.DecoderLSH,
                                     row.HappenTime, row.LogType, row.Content, row.Details,
                                     row.CurrentUserLSH, row.IsSnapshot, row.SnapShotFileLSH);
        while (pManager->GetQueuedCount() > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        state.SetIterationTime(Seconds(start));
        pManager->Stop();
        CloseDataBases();
    }
    state.SetItemsProcessed(state.iterations() * g_writeRows);
}

void BM_AlarmLogWrite_RawSQLite(benchmark::State& state)
{
    std::vector<tagAlarmLogData> rows;
    for (int i = 0; i < g_writeRows; ++i)
        rows.push_back(AlarmRow(i));
    for (auto _ : state) {
        ScratchDataBase scratch;
        sqlite3* pHandle = OpenRaw(scratch.path);
        const Clock::time_point start = Clock::now();
        sqlite3_stmt* pStatement = nullptr;
        sqlite3_prepare_v2(pHandle, g_insertSql, -1, &pStatement, nullptr);
        sqlite3_exec(pHandle, "begin immediate;", nullptr, nullptr, nullptr);
        for (const tagAlarmLogData& row : rows) {
            BindRow(pStatement, row, TimeToString(row.HappenTime));
            sqlite3_step(pStatement);
            sqlite3_reset(pStatement);
        }
        sqlite3_exec(pHandle, "commit", nullptr, nullptr, nullptr);
        sqlite3_finalize(pStatement);
        state.SetIterationTime(Seconds(start));
        sqlite3_close(pHandle);
    }
    state.SetItemsProcessed(state.iterations() * g_writeRows);
}

// One database of a million alarm rows, shared by both search benchmarks.
ScratchDataBase& SearchDataBase()
{
    static std::unique_ptr<ScratchDataBase> s_scratch;
    if (!s_scratch) {
        s_scratch = std::make_unique<ScratchDataBase>();
        sqlite3* pHandle = OpenRaw(s_scratch->path);
        sqlite3_stmt* pStatement = nullptr;
        sqlite3_prepare_v2(pHandle, g_insertSql, -1, &pStatement, nullptr);
        sqlite3_exec(pHandle, "begin immediate;", nullptr, nullptr, nullptr);
        for (int i = 0; i < g_searchRows; ++i) {
            const tagAlarmLogData row = AlarmRow(i);
            BindRow(pStatement, row, TimeToString(row.HappenTime));
            sqlite3_step(pStatement);
            sqlite3_reset(pStatement);
        }
        sqlite3_exec(pHandle, "commit", nullptr, nullptr, nullptr);
        sqlite3_finalize(pStatement);
        sqlite3_close(pHandle);
    }
    return *s_scratch;
}

// The search: two devices and two channels; a row matches one in 200.
const std::vector<int> g_devices = {3, 5};
const std::vector<int> g_channels = {3, 5};

// Ranges: 0 the whole million rows, 1 the second quarter, 2 the whole range after a key
// three quarters in (a page deep into the results).
struct SearchCase
{
    std::int64_t begin;
    std::int64_t end;
    tagAlarmLogPageKey after;
};

SearchCase Case(int which)
{
    SearchCase search{g_firstTime, g_firstTime + g_searchRows, tagAlarmLogPageKey()};
    if (which == 1) {
        search.begin = g_firstTime + g_searchRows / 4;
        search.end = g_firstTime + g_searchRows / 2;
    } else if (which == 2) {
        // Rows are one a second, LSH = index + 1: the key of a matching row.
        const int index = g_searchRows * 3 / 4 + 3;
        search.after.HappenTime = g_firstTime + index;
        search.after.LSH = index + 1;
    }
    return search;
}

// The keyset statement as one would write it by hand: the key, when there is one, is the
// range's start.
const char* const g_firstPageSql =
    "SELECT * FROM TLog_Alarm WHERE (HappenTime >= ? AND HappenTime <= ? AND (1 = 0 OR "
    "DeviceLSH = ? OR DeviceLSH = ?) AND (ChannelLSH = -1 OR ChannelLSH = ? OR ChannelLSH = ?)) "
    "ORDER BY HappenTime, LSH LIMIT ?";
const char* const g_nextPageSql =
    "SELECT * FROM TLog_Alarm WHERE ((HappenTime, LSH) > (?, ?) AND HappenTime <= ? AND (1 = 0 "
    "OR DeviceLSH = ? OR DeviceLSH = ?) AND (ChannelLSH = -1 OR ChannelLSH = ? OR "
    "ChannelLSH = ?)) ORDER BY HappenTime, LSH LIMIT ?";

void BM_AlarmSearchPage_Client(benchmark::State& state)
{
    ScratchDataBase& scratch = SearchDataBase();
    SetDataBaseDir(QFile::encodeName(scratch.dir.path()).toStdString());
    CloseDataBases();
    const SearchCase search = Case(static_cast<int>(state.range(0)));
    std::vector<tagAlarmLogData> page;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        CAlarmLogDataProcess::SelectPage(page, -1, -1, g_devices, g_channels, search.begin,
                                         search.end, search.after, g_pageRows);
        state.SetIterationTime(Seconds(start));
        if (page.size() != static_cast<size_t>(g_pageRows))
            state.SkipWithError("short page");
    }
    CloseDataBases();
}

void BM_AlarmSearchPage_RawSQLite(benchmark::State& state)
{
    ScratchDataBase& scratch = SearchDataBase();
    sqlite3* pHandle = OpenRaw(scratch.path);
    const SearchCase search = Case(static_cast<int>(state.range(0)));
    const std::string begin = TimeToString(search.begin);
    const std::string end = TimeToString(search.end);
    const std::string afterTime = TimeToString(search.after.HappenTime);
    std::vector<tagAlarmLogData> page;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        page.clear();
        sqlite3_stmt* pStatement = nullptr;
        int at = 1;
        if (search.after.LSH == -1) {
            sqlite3_prepare_v2(pHandle, g_firstPageSql, -1, &pStatement, nullptr);
            sqlite3_bind_text(pStatement, at++, begin.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(pStatement, at++, end.c_str(), -1, SQLITE_TRANSIENT);
        } else {
            sqlite3_prepare_v2(pHandle, g_nextPageSql, -1, &pStatement, nullptr);
            sqlite3_bind_text(pStatement, at++, afterTime.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(pStatement, at++, search.after.LSH);
            sqlite3_bind_text(pStatement, at++, end.c_str(), -1, SQLITE_TRANSIENT);
        }
        for (int value : {g_devices[0], g_devices[1], g_channels[0], g_channels[1], g_pageRows})
            sqlite3_bind_int(pStatement, at++, value);
        while (sqlite3_step(pStatement) == SQLITE_ROW)
            page.push_back(ReadRawRow(pStatement));
        sqlite3_finalize(pStatement);
        state.SetIterationTime(Seconds(start));
        if (page.size() != static_cast<size_t>(g_pageRows))
            state.SkipWithError("short page");
    }
    sqlite3_close(pHandle);
}

// A million alarms of a site of 64 devices with 16 cameras each: channel LSHs 1 to 1,024,
// device d holding channels 16 (d - 1) + 1 to 16 d; every 16th alarm is the device's own
// (channel -1). Two rows a second.
constexpr int g_siteDevices = 64;
constexpr int g_siteChannelsEach = 16;

ScratchDataBase& SiteDataBase()
{
    static std::unique_ptr<ScratchDataBase> s_scratch;
    if (!s_scratch) {
        s_scratch = std::make_unique<ScratchDataBase>();
        sqlite3* pHandle = OpenRaw(s_scratch->path);
        sqlite3_stmt* pStatement = nullptr;
        sqlite3_prepare_v2(pHandle, g_insertSql, -1, &pStatement, nullptr);
        sqlite3_exec(pHandle, "begin immediate;", nullptr, nullptr, nullptr);
        const int channels = g_siteDevices * g_siteChannelsEach;
        for (int i = 0; i < g_searchRows; ++i) {
            tagAlarmLogData row = AlarmRow(i);
            const int channel = (i * 7) % channels; // every channel in turn, scattered
            row.DeviceLSH = channel / g_siteChannelsEach + 1;
            row.ChannelLSH = i % 16 == 15 ? -1 : channel + 1;
            row.HappenTime = g_firstTime + i / 2;
            BindRow(pStatement, row, TimeToString(row.HappenTime));
            sqlite3_step(pStatement);
            sqlite3_reset(pStatement);
        }
        sqlite3_exec(pHandle, "commit", nullptr, nullptr, nullptr);
        sqlite3_finalize(pStatement);
        sqlite3_close(pHandle);
    }
    return *s_scratch;
}

// Scopes of the site: 0 every group (64 devices, 1,024 channels), 1 one group of one
// device's 16 cameras, 2 one camera.
void SiteScope(int which, std::vector<int>* devices, std::vector<int>* channels)
{
    devices->clear();
    channels->clear();
    const int deviceCount = which == 0 ? g_siteDevices : 1;
    const int channelsEach = which == 2 ? 1 : g_siteChannelsEach;
    for (int device = 1; device <= deviceCount; ++device) {
        const int at = which == 0 ? device : 40;
        devices->push_back(at);
        for (int channel = 0; channel < channelsEach; ++channel)
            channels->push_back((at - 1) * g_siteChannelsEach + channel + 1);
    }
}

void BM_AlarmSitePage_Client(benchmark::State& state)
{
    ScratchDataBase& scratch = SiteDataBase();
    SetDataBaseDir(QFile::encodeName(scratch.dir.path()).toStdString());
    CloseDataBases();
    std::vector<int> devices;
    std::vector<int> channels;
    SiteScope(static_cast<int>(state.range(0)), &devices, &channels);
    std::vector<tagAlarmLogData> page;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        CAlarmLogDataProcess::SelectPage(page, -1, -1, devices, channels, g_firstTime,
                                         g_firstTime + g_searchRows, tagAlarmLogPageKey(),
                                         g_pageRows);
        state.SetIterationTime(Seconds(start));
        if (page.size() != static_cast<size_t>(g_pageRows))
            state.SkipWithError("short page");
    }
    CloseDataBases();
}

// The pure keyset page of one camera: the source index sought at the camera, its first
// rows read.
void BM_AlarmSitePage_OneChannelKeyset(benchmark::State& state)
{
    ScratchDataBase& scratch = SiteDataBase();
    sqlite3* pHandle = OpenRaw(scratch.path);
    const std::string begin = TimeToString(g_firstTime);
    const std::string end = TimeToString(g_firstTime + g_searchRows);
    std::vector<tagAlarmLogData> page;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        page.clear();
        sqlite3_stmt* pStatement = nullptr;
        sqlite3_prepare_v2(pHandle,
                           "SELECT * FROM TLog_Alarm WHERE DeviceLSH = ? AND ChannelLSH = ? AND "
                           "HappenTime >= ? AND HappenTime <= ? ORDER BY HappenTime, LSH LIMIT ?",
                           -1, &pStatement, nullptr);
        sqlite3_bind_int(pStatement, 1, 40);
        sqlite3_bind_int(pStatement, 2, 639);
        sqlite3_bind_text(pStatement, 3, begin.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(pStatement, 4, end.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(pStatement, 5, g_pageRows);
        while (sqlite3_step(pStatement) == SQLITE_ROW)
            page.push_back(ReadRawRow(pStatement));
        sqlite3_finalize(pStatement);
        state.SetIterationTime(Seconds(start));
        if (page.size() != static_cast<size_t>(g_pageRows))
            state.SkipWithError("short page");
    }
    sqlite3_close(pHandle);
}

// Collects the mean real time of each run for the closing lines.
class CFigureReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports) {
            if (!run.error_occurred && run.iterations > 0)
                seconds[run.benchmark_name()] = run.GetAdjustedRealTime()
                                                / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(reports);
    }
};

} // namespace

BENCHMARK(BM_AlarmLogWrite_Manager)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AlarmLogWrite_RawSQLite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AlarmSearchPage_Client)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlarmSearchPage_RawSQLite)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlarmSitePage_Client)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlarmSitePage_OneChannelKeyset)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    CFigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto figure = [&reporter](const std::string& name) {
        auto it = reporter.seconds.find(name);
        return it == reporter.seconds.end() ? 0.0 : it->second;
    };
    const double manager = figure("BM_AlarmLogWrite_Manager/iterations:3/manual_time");
    const double raw = figure("BM_AlarmLogWrite_RawSQLite/iterations:3/manual_time");
    double loads[1] = {0.0};
    getloadavg(loads, 1);
    if (manager > 0 && raw > 0) {
        const double ratio = raw / manager; // rates: rows / time
        std::printf("RESULT|client-log writes: manager / raw SQLite, rows per second|%.3f|x|"
                    ">= 0.70|%s\n", ratio, ratio >= 0.7 ? "met" : "NOT met");
        std::printf("RESULT|  manager (queue, worker, commit)|%.0f|rows/s|-|met\n",
                    g_writeRows / manager);
        std::printf("RESULT|  raw SQLite, one transaction|%.0f|rows/s|-|met\n", g_writeRows / raw);
    }
    const char* const names[] = {"whole range", "second quarter", "three quarters in"};
    for (int which = 0; which < 3; ++which) {
        const double client
            = figure("BM_AlarmSearchPage_Client/" + std::to_string(which) + "/manual_time");
        const double rawPage
            = figure("BM_AlarmSearchPage_RawSQLite/" + std::to_string(which) + "/manual_time");
        if (client <= 0 || rawPage <= 0)
            continue;
        std::printf("RESULT|alarm search page over 1M rows, 2 of 50 devices and 2 channels "
                    "(%s): client|%.1f|us|-|met\n", names[which], client * 1e6);
        std::printf("RESULT|  the conditions written out by hand (%s)|%.1f|us|-|met\n",
                    names[which], rawPage * 1e6);
    }
    const double allGroups = figure("BM_AlarmSitePage_Client/0/manual_time");
    const double keyset = figure("BM_AlarmSitePage_OneChannelKeyset/manual_time");
    if (allGroups > 0 && keyset > 0) {
        std::printf("RESULT|alarm first page over 1M rows, all-groups scope of 1,024 channels: "
                    "client|%.3f|ms|<= 5|%s\n", allGroups * 1e3,
                    allGroups * 1e3 <= 5.0 ? "met" : "NOT met");
        const double ratio = allGroups / keyset;
        std::printf("RESULT|  all-groups page / pure keyset page of one channel|%.3f|x|<= 2.0|"
                    "%s\n", ratio, ratio <= 2.0 ? "met" : "NOT met");
        std::printf("RESULT|  pure keyset page of one channel|%.1f|us|-|met\n", keyset * 1e6);
        const char* const scopes[] = {"one group of 16 cameras", "one camera"};
        for (int which = 1; which <= 2; ++which) {
            const double page
                = figure("BM_AlarmSitePage_Client/" + std::to_string(which) + "/manual_time");
            if (page > 0)
                std::printf("RESULT|  client first page, %s of 1,024|%.1f|us|-|met\n",
                            scopes[which - 1], page * 1e6);
        }
    }
    std::printf("load average at the end: %.1f\n", loads[0]);
    return 0;
}
