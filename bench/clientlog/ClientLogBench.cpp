// The client-log query page and its backup, each beside a bare counterpart over the same
// rows, both sides timed the same way (wall time, steady state), in one run, under the
// client's style and style sheet on the X server run-all gives:
//   first batch: from the click on Search until the first of the page's 500 rows is on the
//     X server, over a million operation-log rows of one day, against a bare QTableView
//     showing the same 500 rows of the search's keyset statement (the first page, every
//     column read, prepared, bound and stepped by hand on the same database), from the
//     statement until its first row is on the X server. Either side ends the same way: the
//     event loop runs until the view has painted with its new rows, and a grab of the
//     first row's pixels from the server answers (the server takes the requests of one
//     connection in order, so the grab's answer comes after the painted picture's) with
//     the row drawn. Wall time and the GUI thread's CPU time of each side; the first search
//     of a fresh page (the process's first) against the first query of a fresh bare table
//     on a connection of its own, with the longest gap of the GUI thread's event loop;
//   the rest of the result: after the first batch, the GUI thread's CPU time over the wall
//     time until the search has handed over the whole million;
//   backup: 100,000 result rows written to the client-log XML file (rows copied from the
//     table, written by the writer thread through a save file) against a bare
//     QXmlStreamWriter writing the same elements from rows already in memory to a file;
//   viewer memory: a 200 MB client-log file opened in the log-file viewer, the growth of
//     the process (resident, at its peak and once every row is in the table) against the
//     file's size.
// Prints one "RESULT" line per measure for bench/run-all.

#include "../support/BenchSupport.h"
#include "../support/ScratchAppFolder.h"
#include "../support/ScreenOpening.h"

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
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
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

// The time each first batch took to be in the table, before it was painted.
std::vector<double> g_inTableSeconds;
// The GUI thread's CPU time of each first batch on the page and in the bare table.
std::vector<double> g_pageGuiMs;
std::vector<double> g_bareGuiMs;
// The first search of the process, on a fresh page, and the first query of a fresh bare
// table.
tagOpening g_firstSearch;
tagOpening g_firstBare;
// The GUI thread's share of a processor while the rest of the million arrived; -1 unmeasured.
double g_restGuiShare = -1.0;
double g_restSeconds = 0.0;
// The page's table size, for the bare table.
QSize g_tableSize(900, 600);

// When the first row a view was given is on the X server: the view's viewport has painted
// with rows (a paint that began after rows went into the model), and the server's pixels of
// the first row, grabbed after that paint, show it drawn. Both sides of the first batch end
// on this, so they are timed the same way.
class CFirstRowOnServer : public QObject
{
public:
    explicit CFirstRowOnServer(QAbstractItemView* pView) : m_pView(pView)
    {
        m_inserted = QObject::connect(pView->model(), &QAbstractItemModel::rowsInserted,
                                      [this] { m_bRows = true; });
        pView->viewport()->installEventFilter(this);
    }
    ~CFirstRowOnServer() override
    {
        QObject::disconnect(m_inserted);
        m_pView->viewport()->removeEventFilter(this);
    }
    bool RowsIn() const { return m_bRows; }
    // Called from the event loop's checks: a paint seen there has ended, and the grab is a
    // round trip behind its picture.
    bool OnServer()
    {
        if (!m_bPainted)
            return false;
        const QModelIndex first = m_pView->model()->index(0, 0);
        QRect row = m_pView->visualRect(first);
        if (!row.isValid())
            return false;
        row.setLeft(0);
        row.setWidth(m_pView->viewport()->width());
        QWidget* pWindow = m_pView->window();
        const QPoint at = m_pView->viewport()->mapTo(pWindow, row.topLeft());
        const QImage pixels = m_pView->screen()
                                  ->grabWindow(pWindow->winId(), at.x(), at.y(), row.width(),
                                               row.height())
                                  .toImage();
        // Text drawn: more than one colour in the row.
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                if (pixels.pixel(x, y) != pixels.pixel(0, 0))
                    return true;
            }
        }
        m_bPainted = false;
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_bRows && m_pView->model()->rowCount() > 0)
            m_bPainted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView* m_pView;
    QMetaObject::Connection m_inserted;
    bool m_bRows = false;
    bool m_bPainted = false;
};

struct CLogPage
{
    CLocalLogWidget page{CUiContext::Current(), tagLocalLogServices::FromContext(CUiContext::Current())};
    Ui::CLocalLogWidgetClass* pForm = nullptr;
    QAbstractItemModel* pTable = nullptr;

    CLogPage()
    {
        page.resize(1047, 728);
        page.show();
        page.UpdateRight();
        pForm = page.Form();
        pForm->pLogTypeCbox->setCurrentIndex(1);
        pForm->pStartTime->setDateTime(QDateTime::fromSecsSinceEpoch(DayStart()));
        pForm->pEndTime->setDateTime(QDateTime::fromSecsSinceEpoch(DayStart() + 86399));
        ShowPainted(page);
        pTable = pForm->pLocalLogTreeView->model();
        g_tableSize = pForm->pLocalLogTreeView->viewport()->size();
    }
    // From the click on Search until the first batch's first row is on the X server; the
    // seconds until the batch was in the table go to *pInTable, the GUI thread's CPU time
    // and the loop's longest gap to *pGui.
    double FirstBatch(double* pInTable, tagOpening* pGui = nullptr)
    {
        CFirstRowOnServer probe(pForm->pLocalLogTreeView);
        Clock::time_point start;
        bool inTable = false;
        const QMetaObject::Connection connection =
            QObject::connect(pTable, &QAbstractItemModel::rowsInserted, [&] {
                if (!inTable)
                    *pInTable = Seconds(start);
                inTable = true;
            });
        CLoopGapWatch gaps;
        const double cpuStart = ThreadCpuSeconds();
        start = Clock::now();
        gaps.Start();
        QTest::mouseClick(pForm->pSearchBtn, Qt::LeftButton);
        const bool ok = WaitInLoop([&] { return probe.OnServer(); }, 60000);
        const double seconds = Seconds(start);
        gaps.Stop();
        if (pGui != nullptr) {
            pGui->ok = ok;
            pGui->wallMs = seconds * 1e3;
            pGui->guiMs = (ThreadCpuSeconds() - cpuStart) * 1e3;
            pGui->longestGapMs = gaps.LongestMs();
            pGui->longestRawGapMs = gaps.LongestRawMs();
        }
        QObject::disconnect(connection);
        return seconds;
    }
    void Cancel()
    {
        // The rest of the million is not wanted: cancel as the progress window would.
        page.OnCancelFindLog();
        QCoreApplication::processEvents();
    }
};

void BM_FirstBatch_Page(benchmark::State& state)
{
    if (!Site().ready) {
        state.SkipWithError("no log site");
        return;
    }
    CLogPage log;
    double inTable = 0.0;
    // Steady state: one search before the timed ones, the process's first.
    log.FirstBatch(&inTable, &g_firstSearch);
    log.Cancel();
    for (auto _ : state) {
        tagOpening batch;
        const double seconds = log.FirstBatch(&inTable, &batch);
        state.SetIterationTime(seconds);
        g_inTableSeconds.push_back(inTable);
        g_pageGuiMs.push_back(batch.guiMs);
        if (log.pTable->rowCount() != kBatchRows)
            state.SkipWithError("short first batch");
        log.Cancel();
    }
}

// After the first batch, the search goes on to the end of the million: the GUI thread's
// CPU over the wall time until every row has reached the page.
void BM_RestOfResult_Page(benchmark::State& state)
{
    if (!Site().ready) {
        state.SkipWithError("no log site");
        return;
    }
    CLogPage log;
    for (auto _ : state) {
        double inTable = 0.0;
        log.FirstBatch(&inTable);
        const Clock::time_point start = Clock::now();
        const double cpuStart = ThreadCpuSeconds();
        const bool ended = WaitInLoop([&] {
            return !log.page.SearchThread()->isRunning()
                   && log.pTable->rowCount() + log.page.PendingRowCount() == kSearchRows;
        }, 600000);
        g_restSeconds = Seconds(start);
        state.SetIterationTime(g_restSeconds);
        if (!ended) {
            state.SkipWithError("the search did not hand over the whole result");
            return;
        }
        g_restGuiShare = (ThreadCpuSeconds() - cpuStart) / g_restSeconds;
    }
    log.page.CanClose();
}

// The same statement's first page in a bare table of the page's size, its eight columns as
// the page shows them, until its first row is on the X server.
class CBareTable
{
public:
    CBareTable() : m_model(0, LOG_COLUMN_COUNT)
    {
        sqlite3_open(QFile::encodeName(Site().folder.filePath("NetSys.db")).constData(), &m_pDb);
        m_view.setModel(&m_model);
        m_view.resize(g_tableSize);
    }
    ~CBareTable() { sqlite3_close(m_pDb); }
    CBareTable(const CBareTable&) = delete;
    CBareTable& operator=(const CBareTable&) = delete;

    bool Show() { return ShowPainted(m_view); }
    // Wall seconds from the statement to the first row on the server; the GUI thread's CPU
    // time and the loop's longest gap to *pGui.
    double FirstPage(int* pRows, tagOpening* pGui)
    {
        CFirstRowOnServer probe(&m_view);
        CLoopGapWatch gaps;
        const double cpuStart = ThreadCpuSeconds();
        const Clock::time_point start = Clock::now();
        gaps.Start();
        *pRows = Fill();
        const bool ok = WaitInLoop([&] { return probe.OnServer(); }, 60000);
        const double seconds = Seconds(start);
        gaps.Stop();
        pGui->ok = ok;
        pGui->wallMs = seconds * 1e3;
        pGui->guiMs = (ThreadCpuSeconds() - cpuStart) * 1e3;
        pGui->longestGapMs = gaps.LongestMs();
        pGui->longestRawGapMs = gaps.LongestRawMs();
        return seconds;
    }
    // Empty again, and painted so.
    void Clear()
    {
        m_model.setRowCount(0);
        QCoreApplication::processEvents();
    }

private:
    int Fill()
    {
        const std::string begin = TimeToString(DayStart());
        const std::string end = TimeToString(DayStart() + 86399);
        sqlite3_stmt* pStatement = nullptr;
        sqlite3_prepare_v2(m_pDb,
                           "SELECT * FROM TLog_Operation WHERE (HappenTime >= ? AND "
                           "HappenTime <= ?) ORDER BY HappenTime, LSH LIMIT ?",
                           -1, &pStatement, nullptr);
        sqlite3_bind_text(pStatement, 1, begin.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(pStatement, 2, end.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(pStatement, 3, kBatchRows);
        int rows = 0;
        while (sqlite3_step(pStatement) == SQLITE_ROW) {
            QList<QStandardItem*> cells;
            cells.reserve(LOG_COLUMN_COUNT);
            cells << new QStandardItem(QString::number(rows + 1))
                  << new QStandardItem(QDateTime::fromSecsSinceEpoch(std::atoll(
                             reinterpret_cast<const char*>(sqlite3_column_text(pStatement, 4))))
                                           .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
                  << new QStandardItem(QString::fromUtf8(
                         reinterpret_cast<const char*>(sqlite3_column_text(pStatement, 6))))
                  << new QStandardItem(QString::number(sqlite3_column_int(pStatement, 7)))
                  << new QStandardItem(QString::number(sqlite3_column_int(pStatement, 1)))
                  << new QStandardItem(QString::number(sqlite3_column_int(pStatement, 3)))
                  << new QStandardItem(QString())
                  << new QStandardItem(QString());
            m_model.appendRow(cells);
            ++rows;
        }
        sqlite3_finalize(pStatement);
        return rows;
    }

    sqlite3* m_pDb = nullptr;
    QStandardItemModel m_model;
    QTableView m_view;
};

void BM_FirstBatch_BareTable(benchmark::State& state)
{
    if (!Site().ready) {
        state.SkipWithError("no log site");
        return;
    }
    {
        // The process's first query, on a fresh table and connection, as the page's first.
        CBareTable fresh;
        fresh.Show();
        int rows = 0;
        fresh.FirstPage(&rows, &g_firstBare);
    }
    CBareTable bare;
    bare.Show();
    for (auto _ : state) {
        int rows = 0;
        tagOpening batch;
        state.SetIterationTime(bare.FirstPage(&rows, &batch));
        g_bareGuiMs.push_back(batch.guiMs);
        if (rows != kBatchRows || !batch.ok)
            state.SkipWithError("short page");
        bare.Clear();
    }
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
BENCHMARK(BM_FirstBatch_BareTable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RestOfResult_Page)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Backup_Writer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Backup_BareWriter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!UseClientLook()) {
        std::fprintf(stderr, "bench_clientlog: no application style sheet\n");
        return 1;
    }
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
    const double bare = figure("BM_FirstBatch_BareTable/iterations:20/manual_time");
    if (page > 0 && bare > 0) {
        const double ratio = page / bare;
        Result("log query over 1M operation rows: first batch, click to first row on the X "
               "server / bare QTableView, statement to first row on the X server (wall)",
               ratio, "x", "<= 2.0", ratio <= 2.0);
        Result("  first batch on the page (click to first row on the server)", page * 1e3,
               "ms", "-", true);
        Result("  bare QTableView: the keyset page of 500 queried and on the server",
               bare * 1e3, "ms", "-", true);
        if (!g_inTableSeconds.empty())
            Result("  first batch in the table, before painting (median)",
                   MedianOf(g_inTableSeconds) * 1e3, "ms", "-", true);
    }
    const double pageGui = MedianOf(g_pageGuiMs);
    const double bareGui = MedianOf(g_bareGuiMs);
    if (pageGui > 0 && bareGui > 0) {
        const double ratio = pageGui / bareGui;
        Result("log query over 1M operation rows: first batch on screen / bare QTableView "
               "querying and painting the same rows, GUI-thread time",
               ratio, "x", "<= 2.0", ratio <= 2.0);
        Result("  first batch on the page, GUI thread (median)", pageGui, "ms", "-", true);
        Result("  bare QTableView, GUI thread (median)", bareGui, "ms", "-", true);
    }
    if (g_firstSearch.ok && g_firstBare.ok) {
        const double ratio = g_firstSearch.wallMs / g_firstBare.wallMs;
        Result("log query page, the process's first search: first row on the server / a fresh "
               "bare QTableView's first (wall)",
               ratio, "x", "<= 2.0", ratio <= 2.0);
        Result("  the first search, click to first row on the server", g_firstSearch.wallMs,
               "ms", "-", true);
        Result("  a fresh bare QTableView, statement to first row on the server",
               g_firstBare.wallMs, "ms", "-", true);
        Result("  the first search, GUI thread", g_firstSearch.guiMs, "ms", "-", true);
        Result("  the first search, longest event-loop gap", g_firstSearch.longestGapMs, "ms",
               "<= 100", g_firstSearch.longestGapMs <= 100.0);
    }
    if (g_restGuiShare >= 0) {
        Result("log query over 1M rows: GUI thread while the rest of the result arrives",
               g_restGuiShare, "cores", "< 0.1", g_restGuiShare < 0.1);
        Result("  the rest of the result handed over in", g_restSeconds, "s", "-", true);
    }
    const double backup = figure("BM_Backup_Writer/iterations:5/manual_time");
    const double bareWriter = figure("BM_Backup_BareWriter/iterations:5/manual_time");
    if (backup > 0 && bareWriter > 0) {
        const double ratio = bareWriter / backup; // rates: rows / time
        Result("backup of 100k rows: writer / bare QXmlStreamWriter, rows per second", ratio,
               "x", ">= 0.5", ratio >= 0.5);
        Result("  backup writer", kBackupRows / backup, "rows/s", "-", true);
        Result("  bare QXmlStreamWriter", kBackupRows / bareWriter, "rows/s", "-", true);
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
