// The client-log query page and its backup, each beside a bare counterpart over the same
// rows, both sides timed the same way (wall time, steady state), in one run:
//   first batch: from Search on the page until its first 500 rows are in the table and
//     painted, over a million operation-log rows of one day, against the search's keyset
//     statement (the first page of 500, every column read) prepared, bound and stepped by
//     hand on the same database;
//   backup: 100,000 result rows written to the client-log XML file (rows copied from the
//     table, written by the writer thread through a save file) against a bare
//     QXmlStreamWriter writing the same elements from rows already in memory to a file;
//   viewer memory: a 200 MB client-log file opened in the log-file viewer, the growth of
//     the process (resident, at its peak and once every row is in the table) against the
//     file's size.
// Prints one "RESULT" line per measure for bench/run-all.

#include "../support/BenchSupport.h"
#include "../support/ScratchAppFolder.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/LocalLog/LoadLogFile.h"
#include "ui/LocalLog/LocalLogServices.h"
#include "ui/LocalLog/LocalLogWidget.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/LocalLog/LogSearchThread.h"
#include "ui/LocalLog/LogWriteThread.h"
#include "ui/Public/Calendar/DateTimeEdit.h"
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/Table/TreeViewItem.h"
#include "ui/Public/Table/TreeViewModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui_LocalLogWidget.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"
#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>

using namespace Vantic;
using namespace VanticBench;

namespace {

constexpr int kSearchRows = 1000000;
constexpr int kBatchRows = 500;
constexpr int kBackupRows = 100000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

std::int64_t DayStart()
{
    return QDateTime(QDate(2024, 3, 1), QTime(0, 0)).toSecsSinceEpoch();
}

// The application folder with a million operation rows over one day, the users loaded.
struct CLogSite
{
    QTemporaryDir folder;
    bool ready = false;

    CLogSite()
    {
        UseScratchAppFolder(folder);
        sqlite3* pDb = nullptr;
        if (sqlite3_open(QFile::encodeName(folder.filePath("NetSys.db")).constData(), &pDb)
            != SQLITE_OK)
            return;
        sqlite3_exec(pDb, "PRAGMA journal_mode = WAL; PRAGMA synchronous = OFF;", nullptr,
                     nullptr, nullptr);
        sqlite3_stmt* pInsert = nullptr;
        sqlite3_prepare_v2(pDb,
                           "INSERT INTO TLog_Operation (DeviceLSH, GroupLSH, StreamLSH, "
                           "HappenTime, LogType, Content, CurrentUserLSH) VALUES (-1, -1, -1, "
                           "?, ?, ?, 1)",
                           -1, &pInsert, nullptr);
        sqlite3_exec(pDb, "begin immediate;", nullptr, nullptr, nullptr);
        const std::int64_t day = DayStart();
        char content[64] = {};
        for (int i = 0; i < kSearchRows; ++i) {
            const std::string time = TimeToString(day + std::int64_t(i) * 86400 / kSearchRows);
            std::snprintf(content, sizeof(content), "Start preview of camera %d", i % 64);
            sqlite3_bind_text(pInsert, 1, time.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(pInsert, 2, 200 + i % 7);
            sqlite3_bind_text(pInsert, 3, content, -1, SQLITE_TRANSIENT);
            sqlite3_step(pInsert);
            sqlite3_reset(pInsert);
        }
        sqlite3_exec(pDb, "commit", nullptr, nullptr, nullptr);
        sqlite3_finalize(pInsert);
        sqlite3_close(pDb);
        CSystemParamMgr::GetInstance()->Init();
        CUserMgr::GetInstance()->Load();
        ready = CUserMgr::GetInstance()->RegisterSuperUser("root", "rootpw") != nullptr;
    }
};

CLogSite& Site()
{
    static CLogSite s_site;
    return s_site;
}

// The time each first batch took to be in the table, before its repaint.
std::vector<double> g_inTableSeconds;

void BM_FirstBatch_Page(benchmark::State& state)
{
    if (!Site().ready) {
        state.SkipWithError("no log site");
        return;
    }
    CUiContext& ui = CUiContext::Current();
    CLocalLogWidget page(ui, tagLocalLogServices::FromContext(ui));
    page.resize(1047, 728);
    page.show();
    page.UpdateRight();
    Ui::CLocalLogWidgetClass* pForm = page.Form();
    pForm->pLogTypeCbox->setCurrentIndex(1);
    pForm->pStartTime->setDateTime(QDateTime::fromSecsSinceEpoch(DayStart()));
    pForm->pEndTime->setDateTime(QDateTime::fromSecsSinceEpoch(DayStart() + 86399));
    QCoreApplication::processEvents();
    QAbstractItemModel* pTable = pForm->pLocalLogTreeView->model();
    // Steady state: one search before the timed ones.
    page.on_pSearchBtn_clicked();
    while (pTable->rowCount() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    page.OnCancelFindLog();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        bool shown = false;
        double inTableSeconds = 0.0;
        Clock::time_point start;
        const QMetaObject::Connection connection =
            QObject::connect(pTable, &QAbstractItemModel::rowsInserted, [&] {
                shown = true;
                inTableSeconds = Seconds(start);
            });
        start = Clock::now();
        page.on_pSearchBtn_clicked();
        while (!shown)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        // On screen: the table repaints with the rows.
        pForm->pLocalLogTreeView->viewport()->repaint();
        state.SetIterationTime(Seconds(start));
        g_inTableSeconds.push_back(inTableSeconds);
        QObject::disconnect(connection);
        if (pTable->rowCount() != kBatchRows)
            state.SkipWithError("short first batch");
        // The rest of the million is not wanted: cancel as the progress window would.
        page.OnCancelFindLog();
        QCoreApplication::processEvents();
    }
}

void BM_FirstBatch_RawKeyset(benchmark::State& state)
{
    if (!Site().ready) {
        state.SkipWithError("no log site");
        return;
    }
    sqlite3* pDb = nullptr;
    sqlite3_open(QFile::encodeName(Site().folder.filePath("NetSys.db")).constData(), &pDb);
    const std::string begin = TimeToString(DayStart());
    const std::string end = TimeToString(DayStart() + 86399);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        sqlite3_stmt* pStatement = nullptr;
        sqlite3_prepare_v2(pDb,
                           "SELECT * FROM TLog_Operation WHERE (HappenTime >= ? AND "
                           "HappenTime <= ?) ORDER BY HappenTime, LSH LIMIT ?",
                           -1, &pStatement, nullptr);
        sqlite3_bind_text(pStatement, 1, begin.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(pStatement, 2, end.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(pStatement, 3, kBatchRows);
        std::vector<tagOperationLogData> rows;
        rows.reserve(kBatchRows);
        while (sqlite3_step(pStatement) == SQLITE_ROW) {
            tagOperationLogData row;
            row.LSH = sqlite3_column_int(pStatement, 0);
            row.DeviceLSH = sqlite3_column_int(pStatement, 1);
            row.GroupLSH = sqlite3_column_int(pStatement, 2);
            row.StreamLSH = sqlite3_column_int(pStatement, 3);
            row.HappenTime = std::atoll(
                reinterpret_cast<const char*>(sqlite3_column_text(pStatement, 4)));
            row.LogType = sqlite3_column_int(pStatement, 5);
            std::snprintf(row.Content, sizeof(row.Content), "%s",
                          reinterpret_cast<const char*>(sqlite3_column_text(pStatement, 6)));
            row.CurrentUserLSH = sqlite3_column_int(pStatement, 7);
            row.IsSnapshot = sqlite3_column_int(pStatement, 8) != 0;
            row.SnapShotFileLSH = sqlite3_column_int(pStatement, 9);
            row.IsClip = sqlite3_column_int(pStatement, 10) != 0;
            row.ClipFileLSH = sqlite3_column_int(pStatement, 11);
            rows.push_back(row);
        }
        sqlite3_finalize(pStatement);
        state.SetIterationTime(Seconds(start));
        if (rows.size() != size_t(kBatchRows))
            state.SkipWithError("short page");
    }
    sqlite3_close(pDb);
}

// A result table of the size a long search leaves, as the search fills it.
CTreeViewModel& BackupTable()
{
    static CTreeViewModel s_model;
    if (s_model.rowCount() == 0) {
        s_model.insertColumns(0, LOG_COLUMN_COUNT);
        QList<CTreeViewItem*> rows;
        for (int i = 0; i < kBackupRows; ++i) {
            auto* pItem = new CTreeViewItem(nullptr);
            pItem->InsertColumns(0, LOG_COLUMN_COUNT);
            pItem->SetData(0, Qt::DisplayRole, QString::number(i + 1));
            pItem->SetData(1, Qt::DisplayRole, QStringLiteral("2024-03-01 10:11:12"));
            pItem->SetData(2, Qt::DisplayRole, QString("Start preview of camera %1").arg(i % 64));
            pItem->SetData(3, Qt::DisplayRole, QStringLiteral("root"));
            pItem->SetData(4, Qt::DisplayRole, QStringLiteral("DVR-Lobby"));
            pItem->SetData(5, Qt::DisplayRole, QStringLiteral("Camera01"));
            pItem->SetData(7, Qt::DisplayRole, QString());
            if (i % 10 == 0) {
                pItem->SetData(6, LOG_ROLE_BUTTON, true);
                pItem->SetData(6, LOG_ROLE_ICON_PATH, QString::fromLatin1(kSnapshotIconPath));
                pItem->SetData(6, LOG_ROLE_CLIP, -1);
                pItem->SetData(6, LOG_ROLE_SNAPSHOT, i);
            }
            rows.append(pItem);
        }
        s_model.InsertItems(0, rows);
    }
    return s_model;
}

void BM_Backup_Writer(benchmark::State& state)
{
    CTreeViewModel& table = BackupTable();
    QTemporaryDir folder;
    // Steady state: the rows and the file's pages have been touched once.
    CLogWriteThread::WriteFile(folder.filePath("backup.xml"), 1, CopyLogRows(table));
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        CLogWriteThread writer;
        int result = -1;
        QObject::connect(&writer, &CLogWriteThread::SendWriteOver, [&](int value) { result = value; });
        writer.SetParam(folder.filePath("backup.xml"), 1, &table);
        writer.start();
        writer.wait();
        state.SetIterationTime(Seconds(start));
        if (result != CLogWriteThread::WRITE_DONE)
            state.SkipWithError("backup failed");
    }
    state.SetItemsProcessed(state.iterations() * kBackupRows);
}

void BM_Backup_BareWriter(benchmark::State& state)
{
    // The same rows, already in memory.
    const std::vector<tagLogFileRow> rows = CopyLogRows(BackupTable());
    const char* const columns[] = {"ID",         "OperationTime", "Contents", "UserName",
                                   "ServerName", "ChannelName",   "Action",   "Notation"};
    QTemporaryDir folder;
    CLogWriteThread::WriteFile(folder.filePath("bare.xml"), 1, rows);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        QFile file(folder.filePath("bare.xml"));
        file.open(QIODevice::WriteOnly | QIODevice::Text);
        QXmlStreamWriter writer(&file);
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        writer.writeStartElement("LogTypes");
        writer.writeEmptyElement("AlarmLog");
        writer.writeStartElement("OperationLog");
        writer.writeStartElement("Logs");
        for (const tagLogFileRow& row : rows) {
            writer.writeStartElement("Log");
            for (int column = 0; column < 8; ++column) {
                if (column == 6) {
                    writer.writeEmptyElement(columns[column]);
                    writer.writeAttribute("ClipFileLsh", row.clipKey);
                    writer.writeAttribute("CaptureLsh", row.snapshotKey);
                    writer.writeAttribute("Pixmap", row.pixmap);
                } else {
                    writer.writeTextElement(columns[column], row.texts[column]);
                }
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
        writer.writeEndElement();
        writer.writeEmptyElement("SystemLog");
        writer.writeEndElement();
        writer.writeEndDocument();
        file.close();
        state.SetIterationTime(Seconds(start));
    }
    state.SetItemsProcessed(state.iterations() * kBackupRows);
}

// A value of /proc/self/status in kB ("VmRSS:", "VmHWM:"); -1 when unread.
long StatusKb(const char* key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The viewer over a 200 MB operation-log file; false when it could not be measured.
bool ViewerMemory(double& peakGrowthMb, double& shownGrowthMb, double& fileMb)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.xml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("<?xml version=\"1.0\"?>\n<LogTypes><AlarmLog/><OperationLog><Logs>\n");
        for (qint64 id = 1; file.size() < 200LL * 1024 * 1024; ++id) {
            const QDateTime time = QDateTime::fromSecsSinceEpoch(1709287872 + id / 3);
            file.write("<Log><ID>" + QByteArray::number(id) + "</ID><OperationTime>"
                       + time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1()
                       + "</OperationTime><Contents>Start preview of camera "
                       + QByteArray::number(id % 64) + " on entry " + QByteArray::number(id)
                       + "</Contents><UserName>root</UserName><ServerName>DVR-Lobby"
                         "</ServerName><ChannelName>Camera01</ChannelName><Action "
                         "ClipFileLsh=\"-1\" CaptureLsh=\"-1\" Pixmap=\"\"/><Notation>"
                         "</Notation></Log>\n");
        }
        file.write("</Logs></OperationLog><SystemLog/></LogTypes>\n");
        fileMb = double(file.size()) / (1024.0 * 1024.0);
    }
    auto* pViewer = new LoadLogFile(tagLocalLogServices::FromContext(CUiContext::Current()));
    pViewer->show();
    QCoreApplication::processEvents();
    // The peak is counted from here on.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    const bool peakReset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    clear.close();
    const long before = StatusKb("VmRSS:");
    pViewer->LoadFile(path);
    while (pViewer->IsLoading())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const long shown = StatusKb("VmRSS:");
    const long peak = peakReset ? StatusKb("VmHWM:") : shown;
    delete pViewer;
    if (before < 0 || shown < 0 || peak < 0)
        return false;
    peakGrowthMb = double(peak - before) / 1024.0;
    shownGrowthMb = double(shown - before) / 1024.0;
    return true;
}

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

BENCHMARK(BM_FirstBatch_Page)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstBatch_RawKeyset)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_Backup_Writer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Backup_BareWriter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    CUiContext::Current().Get<CBusinessInterfaceMgr>();
    benchmark::Initialize(&argc, argv);
    CFigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto figure = [&reporter](const std::string& name) {
        const auto it = reporter.seconds.find(name);
        return it == reporter.seconds.end() ? 0.0 : it->second;
    };
    const double page = figure("BM_FirstBatch_Page/iterations:20/manual_time");
    const double raw = figure("BM_FirstBatch_RawKeyset/iterations:200/manual_time");
    if (page > 0 && raw > 0) {
        const double ratio = page / raw;
        Result("log query over 1M operation rows: first batch on screen / raw keyset page",
               ratio, "x", "<= 2.0", ratio <= 2.0);
        Result("  first batch on the page (in the table and painted)", page * 1e3, "ms", "-",
               true);
        if (!g_inTableSeconds.empty()) {
            std::vector<double> sorted = g_inTableSeconds;
            std::sort(sorted.begin(), sorted.end());
            const double median = sorted[sorted.size() / 2];
            Result("  first batch in the table, before painting / raw keyset page",
                   median / raw, "x", "-", true);
        }
        Result("  raw keyset page of 500", raw * 1e3, "ms", "-", true);
    }
    const double backup = figure("BM_Backup_Writer/iterations:5/manual_time");
    const double bare = figure("BM_Backup_BareWriter/iterations:5/manual_time");
    if (backup > 0 && bare > 0) {
        const double ratio = bare / backup; // rates: rows / time
        Result("backup of 100k rows: writer / bare QXmlStreamWriter, rows per second", ratio,
               "x", ">= 0.5", ratio >= 0.5);
        Result("  backup writer", kBackupRows / backup, "rows/s", "-", true);
        Result("  bare QXmlStreamWriter", kBackupRows / bare, "rows/s", "-", true);
    }
    double peakMb = 0;
    double shownMb = 0;
    double fileMb = 0;
    if (ViewerMemory(peakMb, shownMb, fileMb)) {
        Result("log viewer over a 200 MB file: peak growth / file size", peakMb / fileMb, "x",
               "<= 3.0", peakMb / fileMb <= 3.0);
        Result("  growth at the peak / growth with every row shown", peakMb / shownMb, "x",
               "<= 1.2", peakMb / shownMb <= 1.2);
        Result("  growth with every row shown", shownMb, "MB", "-", true);
    }
    return 0;
}
