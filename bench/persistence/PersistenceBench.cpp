// Client-log writing and alarm-log searching through the data-access classes,
// each measured beside raw SQLite doing the same work on the same schema.

#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataBaseTransaction.h"
#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace Vantic;

namespace {

constexpr int g_batchRows = 1000;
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

void BM_AlarmLogBatch_DataAccess(benchmark::State& state)
{
    ScratchDataBase scratch;
    SetDataBaseDir(QFile::encodeName(scratch.dir.path()).toStdString());
    CloseDataBases();
    int next = 0;
    for (auto _ : state) {
        CDataBaseTransaction transaction;
        for (int i = 0; i < g_batchRows; ++i)
            CAlarmLogDataProcess::Insert(AlarmRow(next++));
        transaction.Commit();
    }
    state.SetItemsProcessed(state.iterations() * g_batchRows);
    CloseDataBases();
}

void BM_AlarmLogBatch_RawSQLite(benchmark::State& state)
{
    ScratchDataBase scratch;
    sqlite3* pHandle = OpenRaw(scratch.path);
    sqlite3_stmt* pStatement = nullptr;
    sqlite3_prepare_v2(pHandle, g_insertSql, -1, &pStatement, nullptr);
    int next = 0;
    for (auto _ : state) {
        sqlite3_exec(pHandle, "begin immediate;", nullptr, nullptr, nullptr);
        for (int i = 0; i < g_batchRows; ++i) {
            const tagAlarmLogData row = AlarmRow(next++);
            BindRow(pStatement, row, DateTimeText(row.HappenTime));
            sqlite3_step(pStatement);
            sqlite3_reset(pStatement);
        }
        sqlite3_exec(pHandle, "commit", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(pStatement);
    sqlite3_close(pHandle);
    state.SetItemsProcessed(state.iterations() * g_batchRows);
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
            BindRow(pStatement, row, DateTimeText(row.HappenTime));
            sqlite3_step(pStatement);
            sqlite3_reset(pStatement);
        }
        sqlite3_exec(pHandle, "commit", nullptr, nullptr, nullptr);
        sqlite3_finalize(pStatement);
        sqlite3_close(pHandle);
    }
    return *s_scratch;
}

// The statement the alarm search builds for two devices and two channels over
// the middle of the range.
const char* const g_searchSql =
    "SELECT * FROM TLog_Alarm WHERE (HappenTime >= ? AND HappenTime <= ? AND (1 = 0 OR "
    "DeviceLSH = ? OR DeviceLSH = ?) AND (ChannelLSH = -1 OR ChannelLSH = ? OR ChannelLSH = ?))";

void BM_AlarmSearchFirstPage_DataAccess(benchmark::State& state)
{
    ScratchDataBase& scratch = SearchDataBase();
    SetDataBaseDir(QFile::encodeName(scratch.dir.path()).toStdString());
    CloseDataBases();
    const std::string begin = DateTimeText(g_firstTime + g_searchRows / 4);
    const std::string end = DateTimeText(g_firstTime + g_searchRows / 2);
    for (auto _ : state) {
        CSQLite3Recordset recordset;
        QueryNetSysSQL(g_searchSql, {begin, end, 3, 5, 3, 5}, recordset);
        std::vector<tagAlarmLogData> page;
        for (; !recordset.IsEOF() && page.size() < g_pageRows; recordset.MoveNext()) {
            tagAlarmLogData row;
            row.LSH = recordset.GetInt(0);
            row.HappenTime = recordset.GetDateTime(5);
            CopyText(row.Content, recordset.GetString(7));
            page.push_back(row);
        }
        benchmark::DoNotOptimize(page.data());
    }
    CloseDataBases();
}

void BM_AlarmSearchFirstPage_RawSQLite(benchmark::State& state)
{
    ScratchDataBase& scratch = SearchDataBase();
    sqlite3* pHandle = OpenRaw(scratch.path);
    const std::string begin = DateTimeText(g_firstTime + g_searchRows / 4);
    const std::string end = DateTimeText(g_firstTime + g_searchRows / 2);
    for (auto _ : state) {
        sqlite3_stmt* pStatement = nullptr;
        sqlite3_prepare_v2(pHandle, g_searchSql, -1, &pStatement, nullptr);
        sqlite3_bind_text(pStatement, 1, begin.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(pStatement, 2, end.c_str(), -1, SQLITE_TRANSIENT);
        const int values[] = {3, 5, 3, 5};
        for (int i = 0; i < 4; ++i)
            sqlite3_bind_int(pStatement, i + 3, values[i]);
        std::vector<std::int64_t> page;
        while (page.size() < g_pageRows && sqlite3_step(pStatement) == SQLITE_ROW)
            page.push_back(sqlite3_column_int64(pStatement, 0));
        sqlite3_finalize(pStatement);
        benchmark::DoNotOptimize(page.data());
    }
    sqlite3_close(pHandle);
}

} // namespace

BENCHMARK(BM_AlarmLogBatch_DataAccess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlarmLogBatch_RawSQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlarmSearchFirstPage_DataAccess)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlarmSearchFirstPage_RawSQLite)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
