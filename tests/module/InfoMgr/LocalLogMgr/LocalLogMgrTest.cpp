/*
 * Tests the log manager, whose log calls queue commands in memory until the worker begun by Start,
 * or a direct Flush or Stop, writes them to the tables. The fixture replaces the manager's clock
 * with g_now, so a test decides when a day ends, and gives each test its own application
 * directory. The manager is a singleton: what one test leaves in it, the next would meet. Tests
 * that never call Start rely on Stop to write the queue. The later tests check the alarm and
 * operation queries: paging by key, filters over many channels, and selection by group or stream.
 */
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DiskSpace.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/ErrorImpl.h"
#include "module/Public/ErrorMgr.h"
#include "support/TestEnvironment.h"
#include "support/appdir/TempAppDir.h"
#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>

#include <gtest/gtest.h>

#include <zrt/ZRT_Time.h>

#include <algorithm>
#include <mutex>
#include <vector>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <set>
#include <string>
#include <thread>

using namespace Vantic;

namespace {

// The time the manager sees. Atomic, because a test sets it while the worker thread may be reading
// it through the clock.
std::atomic<std::int64_t> g_now{0};

// Builds a time stamp from local calendar values. std::tm counts years from 1900 and months from
// 0, so 15 March 2024 becomes 124, 2 and 15.
std::int64_t LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm local = {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Lets mktime work out whether daylight saving applies on that day; a fixed 0 would shift
    // summer times by an hour in zones that have it.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

void SetRetentionDays(int days)
{
    CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam()->SetLogRetentionTime(days);
}

// Writes straight to the table, past the manager's queue, so a row of any age exists at once,
// whether or not the worker runs.
void InsertSystemRow(std::int64_t happenTime, const char* content)
{
    tagSystemLogData row;
    row.HappenTime = happenTime;
    std::snprintf(row.Content, sizeof(row.Content), "%s", content);
    ASSERT_TRUE(CSystemLogDataProcess::Insert(row));
}

// Passes -1 for the filters that should not apply and a range up to the year 2100, so rows of any
// type and of the times used here are returned.
std::vector<tagSystemLogData> AllSystemRows()
{
    std::vector<tagSystemLogData> rows;
    CSystemLogDataProcess::Select(rows, -1, -1, 0, LocalTime(2100, 1, 1, 0, 0, 0));
    return rows;
}

// Writes through the connection like a log command, but the table does not exist.
class CFailingCmd : public CLocalLogCmd
{
public:
    bool Execute() override
    {
        // Fails on each try, unlike CFlakyCmd, so repeating it does not help.
        return ExecNetSysSQL("INSERT INTO TLog_Missing (Content) VALUES (?);", {"x"});
    }
};

// Fails its first write, as a write meeting a locked database would, then writes a system
// row.
class CFlakyCmd : public CLocalLogCmd
{
public:
    explicit CFlakyCmd(std::int64_t when) : m_when(when) {}
    bool Execute() override
    {
        // Starting from 1, the first call sees 1, returns false and leaves 0; the second sees 0
        // and goes on to write the row.
        if (m_failuresLeft-- > 0)
            return false;
        tagSystemLogData row;
        row.HappenTime = m_when;
        std::snprintf(row.Content, sizeof(row.Content), "flaky");
        return CSystemLogDataProcess::Insert(row);
    }

private:
    std::int64_t m_when;
    int m_failuresLeft = 1;
};

class LocalLogMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        // 10:00 on 15 March 2024, well away from midnight, so a clean-up day does not change
        // unless a test moves the clock.
        g_now = LocalTime(2024, 3, 15, 10, 0, 0);
        m_pMgr->SetClock([] { return g_now.load(); });
        CSingleton<CSystemParamMgr>::GetInstance()->Init();
        // Set after Init, as it changes the system parameters which Init prepares.
        SetRetentionDays(30);
    }
    void TearDown() override
    {
        // The worker has to end before its clock is taken away and the system parameters are
        // closed.
        m_pMgr->Stop();
        m_pMgr->SetClock(nullptr);
        CSingleton<CSystemParamMgr>::GetInstance()->Fini();
    }

    // Built with the fixture, so the directory exists before SetUp runs, and removed with it after
    // TearDown has stopped the manager.
    VanticTest::CTempAppDir m_appDir;
    CLocalLogMgr* m_pMgr = CSingleton<CLocalLogMgr>::GetInstance();
};

TEST_F(LocalLogMgrTest, QueuedWritesReachTheTablesInCallOrder)
{
    // Queued before the worker runs: the first batch writes them all.
    const std::int64_t when = g_now.load();
    m_pMgr->InsertSystemLog(when, 1, "first", 3);
    m_pMgr->InsertOperationLog(-1, 5, 6, when, 1800, "operation", 3, false, -1, true, 9);
    m_pMgr->InsertAlarmLog(1, 2, -1, -1, when, 4, "alarm", "details", 3, true, 8);
    m_pMgr->InsertSystemLog(when, 2, "second", 3);
    // Finds its alarm by device, channel, time and the other values given, not by LSH, so it has
    // an effect only if the alarm's insert was written before it. The comment checked below thus
    // proves the order across command types.
    m_pMgr->UpdateAlarmLogComment("seen", 1, 2, -1, -1, when, 4, 3);
    EXPECT_EQ(m_pMgr->GetQueuedCount(), 5u);

    m_pMgr->Start();
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_pMgr->GetQueuedCount() == 0; }));
    // Stopped before reading, so the worker is no longer writing while the tables are checked.
    m_pMgr->Stop();

    const std::vector<tagSystemLogData> system = AllSystemRows();
    ASSERT_EQ(system.size(), 2u);
    EXPECT_STREQ(system[0].Content, "first");
    EXPECT_STREQ(system[1].Content, "second");
    // The LSH grows with each insert, so it shows the order of writing even for rows with the same
    // time.
    EXPECT_LT(system[0].LSH, system[1].LSH);
    EXPECT_EQ(system[0].HappenTime, when);

    std::vector<tagOperationLogData> operations;
    m_pMgr->QueryOperationLog(operations, 18, 3, 5, 6, when - 1, when + 1);
    ASSERT_EQ(operations.size(), 1u);
    EXPECT_EQ(operations[0].ClipFileLSH, 9);
    EXPECT_TRUE(operations[0].IsClip);

    std::vector<tagAlarmLogData> alarms;
    CAlarmLogDataProcess::Select(alarms, -1, -1, {1}, {2}, when - 1, when + 1);
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_STREQ(alarms[0].Details, "details");
    EXPECT_STREQ(alarms[0].Comment, "seen");
    EXPECT_EQ(alarms[0].SnapShotFileLSH, 8);
}

// A stored text holds at most 256 bytes. The cases go one past the other around that limit, in
// single bytes and with a character of three bytes.
TEST_F(LocalLogMgrTest, LongTextsAreCutWithoutSplittingACharacter)
{
    struct Case
    {
        std::string text;
        std::string stored;
    };
    const std::string utf8Char = "\xE6\x97\xA5"; // three bytes
    // In the third case the character would take bytes 256 to 258, so it is left out whole and 255
    // bytes remain. In the fourth it ends exactly at byte 256 and stays, while the "e" after it is
    // cut.
    const Case cases[] = {
        {std::string(300, 'a'), std::string(256, 'a')},
        {std::string(256, 'b'), std::string(256, 'b')},
        // 255 bytes, then a character that would end at byte 258.
        {std::string(255, 'c') + utf8Char, std::string(255, 'c')},
        {std::string(253, 'd') + utf8Char + "e", std::string(253, 'd') + utf8Char},
    };
    for (const Case& c : cases)
        m_pMgr->InsertSystemLog(g_now.load(), 1, c.text, -1);
    m_pMgr->Stop();

    const std::vector<tagSystemLogData> rows = AllSystemRows();
    ASSERT_EQ(rows.size(), std::size(cases));
    // The rows come back in the order of the calls, so row i belongs to case i.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(std::string(rows[i].Content), cases[i].stored) << "case " << i;
}

TEST_F(LocalLogMgrTest, CleanUpKeepsTheRetentionPeriodFromItsFirstDay)
{
    // Fifteen days back from 15 March 2024 is 29 February, as it is a leap year, and fifteen more
    // is 14 February. The limit is the start of that day, not 10:00, so a row one second earlier
    // goes and a row at the limit stays.
    const std::int64_t limit = LocalTime(2024, 2, 14, 0, 0, 0); // 30 days before 15 March
    InsertSystemRow(limit - 1, "older");
    InsertSystemRow(limit, "kept");
    tagOperationLogData operation;
    operation.HappenTime = limit - 1;
    ASSERT_TRUE(COperationLogDataProcess::Insert(operation));

    // Starting is enough to clean up, with nothing queued; Stop waits for the worker, so the
    // result can be read.
    m_pMgr->Start();
    m_pMgr->Stop();

    const std::vector<tagSystemLogData> rows = AllSystemRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_STREQ(rows[0].Content, "kept");
    std::vector<tagOperationLogData> operations;
    COperationLogDataProcess::Select(operations, -1, -1, -1, -1, 0, g_now.load());
    EXPECT_TRUE(operations.empty());
    // The next clean-up is due at the first midnight after g_now.
    EXPECT_EQ(m_pMgr->GetNextCleanUpTime(), LocalTime(2024, 3, 16, 0, 0, 0));
}

// Zero and negative values switch the clean-up off instead of setting the limit to today or later,
// which would delete the whole log.
TEST_F(LocalLogMgrTest, RetentionOfZeroOrLessKeepsEveryRow)
{
    for (int days : {0, -1}) {
        SetRetentionDays(days);
        InsertSystemRow(LocalTime(2001, 1, 1, 0, 0, 0), "ancient");
        m_pMgr->Start();
        m_pMgr->Stop();
        // Both rounds insert a row and neither is deleted, so the second round finds two.
        EXPECT_EQ(AllSystemRows().size(), days == 0 ? 1u : 2u) << days;
    }
}

TEST_F(LocalLogMgrTest, CleanUpAfterMidnightWaitsForTheNextWrite)
{
    m_pMgr->Start();
    // After midnight a row of day D-30 becomes old, but no batch runs yet.
    InsertSystemRow(LocalTime(2024, 2, 14, 12, 0, 0), "old tomorrow");
    // One second into 16 March the limit moves to 15 February, 00:00, which makes the row of 14
    // February too old.
    g_now = LocalTime(2024, 3, 16, 0, 0, 1);
    // Real time has to pass here: moving g_now does not make the worker run. The row is still
    // there afterwards, since an idle pass deletes nothing.
    ZRT_Sleep(350); // a few idle passes of the worker
    EXPECT_EQ(AllSystemRows().size(), 1u);

    m_pMgr->InsertSystemLog(g_now.load(), 1, "new", -1);
    // Waits for the next clean-up time to move to 17 March and not for an empty queue, since the
    // queue tells about the write but not about the clean-up.
    ASSERT_TRUE(VanticTest::WaitUntil([&] {
        return m_pMgr->GetNextCleanUpTime() == LocalTime(2024, 3, 17, 0, 0, 0);
    }));
    m_pMgr->Stop();
    const std::vector<tagSystemLogData> rows = AllSystemRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_STREQ(rows[0].Content, "new");
}

TEST_F(LocalLogMgrTest, AFailingRowDoesNotLoseTheRestOfItsBatch)
{
    m_pMgr->InsertSystemLog(g_now.load(), 1, "before", -1);
    // The middle command can never succeed. The rows on both sides of it must still be stored, and
    // Stop must return instead of trying it without end.
    m_pMgr->QueueCommand(std::make_unique<CFailingCmd>());
    m_pMgr->InsertSystemLog(g_now.load(), 1, "after", -1);
    m_pMgr->Stop();

    const std::vector<tagSystemLogData> rows = AllSystemRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_STREQ(rows[0].Content, "before");
    EXPECT_STREQ(rows[1].Content, "after");
}

TEST_F(LocalLogMgrTest, AWriteThatFailsOnceIsWrittenOnTheNextPass)
{
    m_pMgr->InsertSystemLog(g_now.load(), 1, "before", -1);
    m_pMgr->QueueCommand(std::make_unique<CFlakyCmd>(g_now.load()));
    m_pMgr->InsertSystemLog(g_now.load(), 1, "after", -1);
    m_pMgr->Stop();

    EXPECT_EQ(m_pMgr->GetQueuedCount(), 0u);
    std::vector<std::string> contents;
    for (const tagSystemLogData& row : AllSystemRows())
        contents.push_back(row.Content);
    // The command that failed is tried again after the batch it was in, so its row comes last. The
    // two others are there once: the repeat does not write them again.
    EXPECT_EQ(contents, std::vector<std::string>({"before", "after", "flaky"}));
}

namespace {

// Stands in for the application's handler, which ends the client on a database error.
class CFatalErrors : public CErrorImpl
{
public:
    // Registers itself by pointer, so the destructor has to take it out again before the object is
    // gone.
    CFatalErrors() { CErrorMgr::GetInstance()->AddHandler(this); }
    ~CFatalErrors() override { CErrorMgr::GetInstance()->RemoveHandler(this); }
    bool HandleError(CError*) override
    {
        ++m_count;
        return true;
    }
    // Counts the errors that reached the handler; the disk test expects none.
    std::atomic<int> m_count{0};
};

// Limits "NetSys.db" to the pages it has, so a write that needs another page meets a full disk.
void SetDiskFull(bool full)
{
    // The page count is read on each call, as the file grows between the two times the test fills
    // the disk. Free pages inside the file can still be used, so some rows may fit even at the
    // limit.
    CSQLite3Recordset pages;
    ASSERT_TRUE(QueryNetSysSQL("PRAGMA page_count;", pages));
    const int limit = full ? pages.GetInt(0) : 1073741823;
    // Closed before the limit is changed, so no query is left open on the database.
    pages.Close();
    GetNetSysDatabase()->Exec("PRAGMA max_page_count = " + std::to_string(limit) + ";");
}

} // namespace

// A full disk ends nothing: the alarms wait in memory, however many passes fail, and are
// written when there is room; the client hears once that the disk is full and once that it
// has room again.
TEST_F(LocalLogMgrTest, AFullDiskHoldsTheRowsAndWritesThemWhenThereIsRoom)
{
    CFatalErrors fatal;
    std::mutex lock;
    std::vector<bool> told;
    // The listener uses lock and told of this test by reference, so it has to be taken out before
    // the test ends.
    CDiskSpace::SetListener([&](bool full) {
        std::lock_guard<std::mutex> guard(lock);
        told.push_back(full);
    });
    SetDiskFull(true);
    const std::int64_t when = g_now.load();
    constexpr int kAlarms = 300;
    const std::string details(200, 'd');
    // 300 alarms with 200 bytes of details need far more than the pages left. Each has its own
    // number, so a lost or a doubled one can be told apart.
    for (int i = 0; i < kAlarms; ++i)
        m_pMgr->InsertAlarmLog(1, 2, -1, -1, when, 4, "alarm " + std::to_string(i), details, 3,
                               false, -1);
    const auto writtenAlarms = [&](const char* prefix) {
        std::vector<tagAlarmLogData> rows;
        CAlarmLogDataProcess::Select(rows, -1, -1, {1}, {2}, when - 1, when + 1);
        // A multiset keeps equal texts apart, so a row written twice raises the count; a set would
        // hide it.
        std::multiset<std::string> contents;
        for (const tagAlarmLogData& row : rows) {
            // Searching backwards from position 0 can match at the start alone, so this asks
            // whether the content begins with prefix.
            if (std::string(row.Content).rfind(prefix, 0) == 0)
                contents.insert(row.Content);
        }
        return contents;
    };
    // Several passes against the full disk, as a held row must neither be written twice nor be
    // given up when its write fails again.
    for (int pass = 0; pass < 5; ++pass)
        m_pMgr->Flush();
    EXPECT_TRUE(CDiskSpace::IsFull());
    EXPECT_EQ(fatal.m_count, 0);
    // What fitted is written once, the rest waits: nothing lost, nothing twice.
    EXPECT_GT(m_pMgr->GetQueuedCount(), 0u);
    // Each alarm is either still queued or in the table, so the two counts must add up to 300.
    EXPECT_EQ(m_pMgr->GetQueuedCount() + writtenAlarms("alarm ").size(),
              static_cast<size_t>(kAlarms));

    SetDiskFull(false);
    m_pMgr->Flush();
    EXPECT_EQ(m_pMgr->GetQueuedCount(), 0u);
    EXPECT_FALSE(CDiskSpace::IsFull());
    const std::multiset<std::string> written = writtenAlarms("alarm ");
    EXPECT_EQ(written.size(), static_cast<size_t>(kAlarms));
    // As many different texts as rows: together with the count above, each of the 300 alarms is
    // stored exactly once.
    EXPECT_EQ(std::set<std::string>(written.begin(), written.end()).size(),
              static_cast<size_t>(kAlarms));
    {
        std::lock_guard<std::mutex> guard(lock);
        // One call for full and one for room again, although several passes failed in between.
        EXPECT_EQ(told, (std::vector<bool>{true, false}));
    }

    // Held rows have a bound: past it the oldest go, and are counted.
    SetDiskFull(true);
    // The count runs on in the singleton, so the test looks at the difference.
    const size_t droppedBefore = m_pMgr->GetDroppedCount();
    // The queue is empty here, so ten more than the bound makes exactly ten old commands drop out.
    for (size_t i = 0; i < CLocalLogMgr::kMaxHeldCommands + 10; ++i)
        m_pMgr->InsertAlarmLog(1, 2, -1, -1, when, 4, "flood", details, 3, false, -1);
    EXPECT_EQ(m_pMgr->GetQueuedCount(), CLocalLogMgr::kMaxHeldCommands);
    EXPECT_EQ(m_pMgr->GetDroppedCount() - droppedBefore, 10u);
    m_pMgr->Flush();
    // Less or equal, because the pass may still have fitted some rows into free pages.
    EXPECT_LE(m_pMgr->GetQueuedCount(), CLocalLogMgr::kMaxHeldCommands);
    SetDiskFull(false);
    m_pMgr->Flush();
    EXPECT_EQ(m_pMgr->GetQueuedCount(), 0u);
    // Rows written by the pass on the full disk and those written now add up to the bound, so
    // nothing but the ten counted above was lost.
    EXPECT_EQ(writtenAlarms("flood").size(), CLocalLogMgr::kMaxHeldCommands);
    CDiskSpace::SetListener(nullptr);
    EXPECT_EQ(fatal.m_count, 0);
}

TEST_F(LocalLogMgrTest, WritersRacingTheWorkerKeepTheirOrderAndLoseNothing)
{
    m_pMgr->Start();
    constexpr int kWriters = 4;
    constexpr int kRowsEach = 500;
    std::vector<std::thread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.emplace_back([this, writer] {
            for (int i = 0; i < kRowsEach; ++i) {
                // The writer's number goes in as the device and the running number as the content,
                // so each row tells who wrote it and when in that writer's order.
                m_pMgr->InsertAlarmLog(writer, -1, -1, -1, g_now.load(), 1, std::to_string(i),
                                       "", -1, false, -1);
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    // The writers have ended, so the count can only fall now, and zero means that no command is
    // waiting.
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_pMgr->GetQueuedCount() == 0; }));
    m_pMgr->Stop();

    std::vector<tagAlarmLogData> rows;
    CAlarmLogDataProcess::Select(rows, -1, -1, {0, 1, 2, 3}, {-1}, g_now.load() - 1,
                                 g_now.load() + 1);
    ASSERT_EQ(rows.size(), static_cast<size_t>(kWriters * kRowsEach));
    // All rows have the same time, so they are sorted by LSH, the order in which they were
    // written.
    std::sort(rows.begin(), rows.end(),
              [](const tagAlarmLogData& a, const tagAlarmLogData& b) { return a.LSH < b.LSH; });
    // Holds the number expected next from each writer. Rows of different writers may mix freely,
    // but those of one writer must run 0, 1, 2 up to 499; a gap, a repeat or a swap fails at once.
    std::vector<int> next(kWriters, 0);
    for (const tagAlarmLogData& row : rows) {
        ASSERT_EQ(std::stoi(row.Content), next[row.DeviceLSH]) << "writer " << row.DeviceLSH;
        ++next[row.DeviceLSH];
    }
}

TEST_F(LocalLogMgrTest, AlarmPagesReturnEveryRowOnceWhileRowsAreInserted)
{
    // 900 rows over 30 seconds, 30 to a second, so pages end inside runs of one time.
    const std::int64_t start = g_now.load();
    // One transaction for the 900 inserts; without it SQLite would commit each row by itself,
    // which is much slower.
    BeginTransaction();
    for (int i = 0; i < 900; ++i) {
        tagAlarmLogData row;
        row.DeviceLSH = 1;
        // Every third row belongs to the device and not to a channel. The query for channel 2 must
        // return these rows as well, or fewer than 900 old rows would be seen.
        row.ChannelLSH = i % 3 == 0 ? -1 : 2;
        row.HappenTime = start + i / 30;
        std::snprintf(row.Content, sizeof(row.Content), "old %d", i);
        ASSERT_TRUE(CAlarmLogDataProcess::Insert(row));
    }
    ASSERT_TRUE(CommitTransaction());
    // Meanwhile new rows arrive all over the range. A bounded number: an inserter that
    // never ends keeps putting rows ahead of the pages, which then never reach the end.
    constexpr int kNewRows = 600;
    std::atomic<bool> stop{false};
    std::atomic<int> inserted{0};
    std::thread inserter([&] {
        for (int i = 0; !stop && i < kNewRows; ++i) {
            tagAlarmLogData row;
            row.DeviceLSH = 1;
            row.ChannelLSH = 2;
            // 7 and 30 have no common factor, so thirty rows in a row hit each second once: 0, 7,
            // 14, 21, 28, 5 and so on. New rows thus land both behind and ahead of the page being
            // read.
            row.HappenTime = start + (i * 7) % 30;
            std::snprintf(row.Content, sizeof(row.Content), "new %d", i);
            CAlarmLogDataProcess::Insert(row);
            ++inserted;
        }
    });

    std::vector<tagAlarmLogData> page;
    tagAlarmLogPageKey after;
    std::set<int> seen;
    std::set<std::string> oldSeen;
    // Time and LSH together form the order of the pages. The LSH separates rows of one second; by
    // time alone, a page ending inside a second would repeat or lose the rest of it.
    std::pair<std::int64_t, int> last{0, -1};
    int pages = 0;
    do {
        CAlarmLogDataProcess::SelectPage(page, -1, -1, {1}, {2}, start, start + 29, after, 37);
        ASSERT_LE(page.size(), 37u);
        for (const tagAlarmLogData& row : page) {
            const std::pair<std::int64_t, int> key{row.HappenTime, row.LSH};
            // Strictly greater than the row before, across page ends too, so a row returned out of
            // order or again is noticed.
            EXPECT_LT(last, key);
            last = key;
            EXPECT_TRUE(seen.insert(row.LSH).second) << "row " << row.LSH << " twice";
            if (std::string(row.Content).rfind("old", 0) == 0)
                oldSeen.insert(row.Content);
        }
        // The next page starts behind the last row of this one. A row inserted meanwhile does not
        // shift it, as it would shift a page found by counting rows.
        after = CAlarmLogDataProcess::KeyAfter(page);
        ++pages;
        if (pages == 5) {
            // Makes sure that more than 50 new rows exist before the sixth page is read, so paging
            // and inserting really overlap.
            ASSERT_TRUE(VanticTest::WaitUntil([&] { return inserted.load() > 50; }));
        }
    } while (!page.empty() && pages < 10000);
    stop = true;
    inserter.join();
    // Just the old rows are counted: a new row that lands behind the key is rightly not returned.
    EXPECT_EQ(oldSeen.size(), 900u);
    // 900 / 37 is 24 in whole numbers, and 24 pages hold 888 rows, so at least a 25th is needed.
    EXPECT_GT(pages, 900 / 37);
}

TEST_F(LocalLogMgrTest, AlarmScopesOfAnySizeFindWhatAPlainFilterFinds)
{
    // 40 devices of 30 channels: a scope of 1200 channels, more than a statement written
    // out condition by condition may hold. Every seventh row is device-level (channel -1);
    // three rows share each second, so pages end between rows of one time. The scopes below
    // are read camera by camera, or along the time with the keys as ranges or as a list.
    constexpr int kDevices = 40;
    constexpr int kChannelsEach = 30;
    constexpr int kRows = 3000;
    struct Row
    {
        int device;
        int channel;
        int logType;
    };
    std::vector<Row> rows;
    const std::int64_t start = g_now.load();
    BeginTransaction();
    for (int i = 0; i < kRows; ++i) {
        const int device = i % kDevices + 1;
        // Row 124, for example, has device 5 (124 % 40 + 1) and channel 503, as 124 / 40 is 3; its
        // type is 1 and its time start + 41. Row 126 divides by 7, so it belongs to device 7
        // without a channel.
        const int channel = i % 7 == 0 ? -1 : device * 100 + (i / kDevices) % kChannelsEach;
        rows.push_back({device, channel, i % 3});
        tagAlarmLogData row;
        row.DeviceLSH = device;
        row.ChannelLSH = channel;
        row.LogType = i % 3;
        row.HappenTime = start + i / 3;
        std::snprintf(row.Content, sizeof(row.Content), "%d", i);
        ASSERT_TRUE(CAlarmLogDataProcess::Insert(row));
    }
    ASSERT_TRUE(CommitTransaction());

    std::vector<int> allDevices;
    std::vector<int> allChannels;
    for (int device = 1; device <= kDevices; ++device) {
        allDevices.push_back(device);
        for (int channel = 0; channel < kChannelsEach; ++channel)
            allChannels.push_back(device * 100 + channel);
    }
    // The cases change the number of devices and channels so that different ways of reading are
    // used; the result must not depend on which one it is.
    const struct
    {
        const char* what;
        std::vector<int> devices;
        std::vector<int> channels;
        int logType;
    } cases[] = {
        {"every channel", allDevices, allChannels, -1},
        {"every channel, one type", allDevices, allChannels, 2},
        {"one channel", {5}, {503}, -1},
        {"eight channels of two devices", {5, 6}, {500, 501, 502, 503, 600, 601, 602, 603}, -1},
        {"nine channels", {5, 6}, {500, 501, 502, 503, 504, 600, 601, 602, 603}, 1},
        {"a channel whose device is not listed", {5}, {503, 603}, -1},
        {"three devices' nine channels each",
         {5, 6, 7},
         {500, 501, 502, 503, 504, 505, 506, 507, 508, 600, 601, 602, 603, 604, 605, 606, 607,
          608, 700, 701, 702, 703, 704, 705, 706, 707, 708},
         -1},
    };
    for (const auto& item : cases) {
        const std::set<int> devices(item.devices.begin(), item.devices.end());
        const std::set<int> channels(item.channels.begin(), item.channels.end());
        std::vector<std::string> expected;
        // The plain filter to compare with: a listed device, then a row without a channel or with
        // a listed one, then the type. In the case {5} with {503, 603}, channel 603 adds nothing
        // because its device 6 is not listed. Going through i in order gives the order of time and
        // insertion, which the queries must return.
        for (int i = 0; i < kRows; ++i) {
            const Row& row = rows[static_cast<size_t>(i)];
            if (devices.count(row.device) != 0
                && (row.channel == -1 || channels.count(row.channel) != 0)
                && (item.logType == -1 || row.logType == item.logType))
                expected.push_back(std::to_string(i));
        }
        // An empty expectation would let a query that finds nothing pass.
        ASSERT_FALSE(expected.empty()) << item.what;
        std::vector<tagAlarmLogData> found;
        CAlarmLogDataProcess::Select(found, item.logType, -1, item.devices, item.channels,
                                     start, start + kRows);
        std::vector<std::string> whole;
        for (const tagAlarmLogData& row : found)
            whole.push_back(row.Content);
        EXPECT_EQ(whole, expected) << item.what;
        // Paged in pieces of 17, from a key into the range.
        std::vector<std::string> paged;
        tagAlarmLogPageKey after;
        // The largest case needs 177 pages of 17 and an empty one. The bound ends the loop if the
        // key ever stopped moving forward, and the comparison then fails.
        for (int pages = 0; pages < kRows; ++pages) {
            CAlarmLogDataProcess::SelectPage(found, item.logType, -1, item.devices,
                                             item.channels, start, start + kRows, after, 17);
            if (found.empty())
                break;
            for (const tagAlarmLogData& row : found)
                paged.push_back(row.Content);
            after = CAlarmLogDataProcess::KeyAfter(found);
        }
        EXPECT_EQ(paged, expected) << item.what;
    }
}

TEST_F(LocalLogMgrTest, WritesAfterStopStayQueued)
{
    m_pMgr->Start();
    m_pMgr->Stop();
    m_pMgr->InsertSystemLog(g_now.load(), 1, "late", -1);
    // Stop has ended the worker, so a later call is kept in memory and not lost.
    EXPECT_EQ(m_pMgr->GetQueuedCount(), 1u);
    EXPECT_TRUE(AllSystemRows().empty());
    // Written by the next module start, as the first batch.
    m_pMgr->Start();
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_pMgr->GetQueuedCount() == 0; }));
}

TEST_F(LocalLogMgrTest, OperationQueryWithAGroupAppendsTheRowsWithoutGroup)
{
    const std::int64_t when = g_now.load();
    m_pMgr->InsertOperationLog(-1, -1, -1, when, 1800, "no group", -1, false, -1, false, -1);
    m_pMgr->InsertOperationLog(-1, 5, 6, when, 1800, "group 5", -1, false, -1, false, -1);
    m_pMgr->InsertOperationLog(-1, 7, 8, when, 1800, "group 7", -1, false, -1, false, -1);
    m_pMgr->Stop();

    std::vector<tagOperationLogData> rows;
    m_pMgr->QueryOperationLog(rows, -1, -1, 5, -1, when - 1, when + 1);
    // Group 5 is asked for: its row comes first and the row without a group follows, while the row
    // of group 7 is left out.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_STREQ(rows[0].Content, "group 5");
    EXPECT_STREQ(rows[1].Content, "no group");

    m_pMgr->QueryOperationLog(rows, -1, -1, -1, -1, when - 1, when + 1);
    // The vector still held two rows; three and not five shows that the query replaces its
    // contents. Without a group the rows of all groups are returned.
    EXPECT_EQ(rows.size(), 3u);
}

TEST_F(LocalLogMgrTest, AlarmQueryFollowsTheGroupSelection)
{
    DLK_Init();
    VanticTest::CTestSite site;
    ASSERT_TRUE(site.Start());
    CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->AddByAddress(
        "Log DVR", site.Address(), site.Port("DVR-1"), "admin", "12345", "");
    ASSERT_TRUE(hDevice->Login());
    std::vector<CHandle<CChannel>> channels;
    hDevice->GetChannels(channels);
    ASSERT_GE(channels.size(), 3u);
    CGroupMgr* pGroups = CSingleton<CGroupMgr>::GetInstance();
    CHandle<CGroup> hFirst = pGroups->AddGroup("Log group 1");
    CHandle<CGroup> hSecond = pGroups->AddGroup("Log group 2");
    // Both groups hold channel 0; only the second holds channel 1; channel 2 is in none.
    hFirst->AddStream(channels[0], -1);
    hSecond->AddStream(channels[0], -1);
    // The LSH of channel 1's stream in the second group, for asking about a single stream below.
    const int streamLSH = hSecond->AddStream(channels[1], -1)->GetStreamInfo().LSH;

    const int deviceLSH = hDevice->GetDeviceInfoCopy().LSH;
    const std::int64_t when = g_now.load();
    for (int i = 0; i < 3; ++i) {
        m_pMgr->InsertAlarmLog(deviceLSH, channels[i]->GetChannelInfo()->LSH, -1, -1, when, 1,
                               "channel " + std::to_string(i), "", -1, false, -1);
    }
    m_pMgr->Stop();

    // Runs the alarm query for a group and a stream, -1 standing for no choice, and sorts the
    // texts, since the three alarms share one time and their order does not matter here.
    auto contents = [&](int groupLSH, int stream) {
        std::vector<tagAlarmLogData> rows;
        m_pMgr->QueryAlarmLog(rows, -1, -1, groupLSH, stream, when - 1, when + 1);
        std::vector<std::string> texts;
        for (const tagAlarmLogData& row : rows)
            texts.push_back(row.Content);
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    using Texts = std::vector<std::string>;
    // Without a choice the query covers the channels in any group: channel 0 comes once although
    // two groups hold it, and channel 2, which is in none, is left out.
    EXPECT_EQ(contents(-1, -1), Texts({"channel 0", "channel 1"}));
    EXPECT_EQ(contents(hFirst->GetGroupInfo()->LSH, -1), Texts({"channel 0"}));
    EXPECT_EQ(contents(hSecond->GetGroupInfo()->LSH, streamLSH), Texts({"channel 1"}));
    // No stream has this LSH. The result is empty and does not fall back to the whole group.
    EXPECT_TRUE(contents(hSecond->GetGroupInfo()->LSH, streamLSH + 1000).empty());
    // Read before the deletion, which empties hFirst. A group that no longer exists finds nothing,
    // not everything.
    const int missing = hFirst->GetGroupInfo()->LSH;
    pGroups->DeleteGroup(hFirst);
    EXPECT_TRUE(contents(missing, -1).empty());

    // The managers are singletons and outlive the test, so the group and the device are taken out
    // again before DLK_Cleanup.
    pGroups->DeleteGroup(hSecond);
    CSingleton<CDeviceMgr>::GetInstance()->DeleteDevice(hDevice);
    DLK_Cleanup();
}

} // namespace
