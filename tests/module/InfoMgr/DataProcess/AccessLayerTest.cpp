/*
 * Exercises the database access layer from bottom to top: recordsets and connections on in-memory
 * databases, then the shared NetSys connection, its error handlers and its batches. A failing
 * NetSys statement throws CError unless a registered handler accepts the error, in which case the
 * call returns false. The tests use both ways, since a batch has to roll back in either. Those on
 * NetSys create a temporary application folder first, because the database is opened from there.
 */
#include "support/appdir/TempAppDir.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataBaseTransaction.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"
#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorImpl.h"
#include "module/Public/ErrorMgr.h"

#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <ctime>

#include <stdexcept>

using namespace Vantic;

namespace {

// Returning true marks the error as handled, which turns the throw into a false result. The
// handler is registered by address while it lives on the test's stack, so it has to be removed
// before the test returns.
class CAcceptingHandler : public CErrorImpl
{
public:
    bool HandleError(CError* pError) override
    {
        ++m_iCalls;
        m_iLastCode = pError->GetLevel2();
        return true;
    }
    int m_iCalls = 0;
    int m_iLastCode = 0;
};

// Gives -1 when the query fails or has no row, to tell that apart from a table with 0 rows.
int CountRows(const char* sql)
{
    CSQLite3Recordset recordset;
    return QueryNetSysSQL(sql, recordset) && !recordset.IsEOF() ? recordset.GetInt(0) : -1;
}

} // namespace

TEST(Recordset, EmptyAndUnattachedAccess)
{
    VanticTest::CTempAppDir appDir;
    CSQLite3Recordset empty;
    EXPECT_TRUE(empty.IsEOF());
    EXPECT_THROW(empty.GetInt(0), std::out_of_range);

    CSQLite3Recordset recordset;
    // A query without rows still succeeds and knows its columns. Their names are matched by exact
    // case, so "lsh" gives -1 and "LSH" gives 0.
    ASSERT_TRUE(QueryNetSysSQL("SELECT LSH FROM TInfo_Device WHERE LSH = -7", recordset));
    EXPECT_TRUE(recordset.IsEOF());
    EXPECT_EQ(recordset.GetFieldIndex("lsh"), -1);
    EXPECT_EQ(recordset.GetFieldIndex("LSH"), 0);
    try {
        recordset.GetInt("lsh");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid filed name");
    }
    // The only column is 0, so index 1 is out of range.
    EXPECT_THROW(recordset.GetString(1), std::out_of_range);
}

TEST(Recordset, DateAndTimeTexts)
{
    struct Case
    {
        const char* text;
        bool timeOfDay;
        std::int64_t expected;
    };
    // The expected values come from mktime because the texts are read as local time. A tm_isdst of
    // -1 lets it work out daylight saving, so the test holds in any time zone.
    std::tm morning {};
    morning.tm_year = 113;
    morning.tm_mon = 0;
    morning.tm_mday = 5;
    morning.tm_hour = 8;
    morning.tm_isdst = -1;
    // A time without a date is placed on 4 January 1970.
    std::tm halfPastEight {};
    halfPastEight.tm_year = 70;
    halfPastEight.tm_mday = 4;
    halfPastEight.tm_hour = 8;
    halfPastEight.tm_min = 30;
    halfPastEight.tm_isdst = -1;
    // The digits have to be complete: "2013-1-5 8:00:00" gives 0 and not the same moment as the
    // padded text. An all-zero date gives -1.
    const Case cases[] = {
        {"2013-01-05 08:00:00", false, static_cast<std::int64_t>(std::mktime(&morning))},
        {"2013-1-5 8:00:00", false, 0},
        {"0000-00-00 00:00:00", false, -1},
        {"08:30:00", true, static_cast<std::int64_t>(std::mktime(&halfPastEight))},
        {"8:30:00", true, 0},
    };
    CSQLite3Database database;
    database.Open(":memory:", CSQLite3Database::OpenCreate);
    for (const Case& item : cases) {
        CSQLite3Recordset recordset;
        // Selecting the bound text itself brings each case into a recordset without a table.
        ASSERT_TRUE(database.Query("SELECT ?", {item.text}, recordset));
        EXPECT_EQ(item.timeOfDay ? recordset.GetTime(0) : recordset.GetDateTime(0), item.expected)
            << item.text;
    }
}

TEST(Connection, CloseRefusedWhileStatementOpen)
{
    CSQLite3Database database;
    database.Open(":memory:", CSQLite3Database::OpenCreate);
    {
        CSQLite3Recordset recordset;
        ASSERT_TRUE(database.Query("SELECT 1", recordset));
        // The recordset keeps its statement open, and SQLite does not close a connection that has
        // one. Leaving the scope ends the statement, so the second Close succeeds.
        EXPECT_FALSE(database.Close());
        EXPECT_TRUE(database.IsOpen());
    }
    EXPECT_TRUE(database.Close());
    // On a closed connection Exec returns false and does not throw.
    EXPECT_FALSE(database.Exec("SELECT 1"));
}

TEST(Connection, ExecErrorCarriesSQLiteCodeAndMessage)
{
    CSQLite3Database database;
    database.Open(":memory:", CSQLite3Database::OpenCreate);
    try {
        database.Exec("SELECT Value FROM Nowhere");
        FAIL();
    } catch (const CSQlite3Error& error) {
        // 1 is SQLITE_ERROR, the general code for a statement that cannot be prepared.
        EXPECT_EQ(error.GetCode(), 1);
        EXPECT_NE(std::string(error.what()).find("Nowhere"), std::string::npos);
    }
}

TEST(NetSysStatements, UnknownColumnThrowsOrIsHandled)
{
    VanticTest::CTempAppDir appDir;
    CSQLite3Recordset recordset;
    try {
        QueryNetSysSQL("SELECT NoSuchColumn FROM TInfo_Device", recordset);
        FAIL();
    } catch (const CError& error) {
        EXPECT_EQ(error.GetLevel1(), 3);
        // The second level carries SQLite's code, the first names the kind of error.
        EXPECT_EQ(error.GetLevel2(), 1);
    }
    CAcceptingHandler handler;
    CErrorMgr::GetInstance()->AddHandler(&handler);
    EXPECT_FALSE(QueryNetSysSQL("SELECT NoSuchColumn FROM TInfo_Device", recordset));
    EXPECT_TRUE(recordset.IsEOF());
    EXPECT_FALSE(ExecNetSysSQL("UPDATE TInfo_Device SET NoSuchColumn = 1"));
    // One call for the query and one for the update: each failure reaches the handler once.
    EXPECT_EQ(handler.m_iCalls, 2);
    CErrorMgr::GetInstance()->RemoveHandler(&handler);
}

TEST(NetSysStatements, MissingDatabaseFailsOnceThenReturnsFalse)
{
    VanticTest::CTempAppDir appDir(VanticTest::CTempAppDir::Empty);
    // Only the first access reports the missing file by throwing. The statement after it returns
    // false although no handler is registered.
    EXPECT_THROW(GetNetSysDatabase(), CError);
    EXPECT_FALSE(IsNetSysDatabaseOpen());
    EXPECT_FALSE(ExecNetSysSQL("DELETE FROM TLog_System"));
    // The open never creates a file: the start-up check restores the database.
    EXPECT_FALSE(QFile::exists(appDir.FilePath("NetSys.db")));
}

TEST(NetSysStatements, QuotesAndLongStatementsAreValues)
{
    VanticTest::CTempAppDir appDir;
    tagSystemLogData data;
    // The quote and the closing bracket would end the value if the text were pasted into the
    // statement. Both rows must come back with the text unchanged.
    const std::string content = "Front desk's door'); DELETE FROM TLog_System; --";
    std::snprintf(data.Content, sizeof(data.Content), "%s", content.c_str());
    data.HappenTime = 1000000000;
    ASSERT_TRUE(CSystemLogDataProcess::Insert(data));
    ASSERT_TRUE(CSystemLogDataProcess::Insert(data));
    std::vector<tagSystemLogData> rows;
    CSystemLogDataProcess::Select(rows, -1, -1, 0, 2000000000);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::string(rows[0].Content), content);

    // A filter far longer than 1000 characters still runs whole.
    std::vector<int> streams(500);
    for (size_t i = 0; i < streams.size(); ++i)
        streams[i] = static_cast<int>(i);
    SqlParams params;
    // The 1 = 0 lets each term start with OR. The 500 terms of 22 characters make about 11000
    // characters, with one bound value each.
    std::string sql = "SELECT COUNT(*) FROM TLog_System WHERE (1 = 0";
    for (int stream : streams) {
        sql += " OR CurrentUserLSH = ?";
        params.emplace_back(stream - 1);
    }
    sql += ")";
    CSQLite3Recordset recordset;
    ASSERT_TRUE(QueryNetSysSQL(sql, params, recordset));
    // The bound values run from -1 to 498, which includes the default user of the two rows
    // inserted above.
    EXPECT_EQ(recordset.GetInt(0), 2);
}

TEST(Batches, FailedStatementRollsBackTheWholeBatch)
{
    VanticTest::CTempAppDir appDir;
    CAcceptingHandler handler;
    CErrorMgr::GetInstance()->AddHandler(&handler);
    {
        CDataBaseTransaction transaction;
        ExecNetSysSQL("INSERT INTO TInfo_Group (Name, GroupIndex) VALUES ('a', '')");
        ExecNetSysSQL("INSERT INTO TInfo_Group (NoSuchColumn) VALUES ('b')");
        // The first insert was valid and the handler swallowed the second one's error, but the
        // batch remembers the failure: Commit refuses and the valid row goes as well.
        EXPECT_FALSE(transaction.Commit());
    }
    EXPECT_EQ(CountRows("SELECT COUNT(*) FROM TInfo_Group"), 0);
    {
        // A new batch on the same connection commits, so the failed one left no transaction open.
        CDataBaseTransaction transaction;
        ExecNetSysSQL("INSERT INTO TInfo_Group (Name, GroupIndex) VALUES ('a', '')");
        EXPECT_TRUE(transaction.Commit());
    }
    EXPECT_EQ(CountRows("SELECT COUNT(*) FROM TInfo_Group"), 1);
    CErrorMgr::GetInstance()->RemoveHandler(&handler);
}

TEST(Batches, AnEscapingErrorLeavesNoOpenBatch)
{
    VanticTest::CTempAppDir appDir;
    try {
        // No handler is registered here, so the second insert throws past the transaction object,
        // and its destructor has to roll back.
        CDataBaseTransaction transaction;
        ExecNetSysSQL("INSERT INTO TInfo_Group (Name, GroupIndex) VALUES ('a', '')");
        ExecNetSysSQL("INSERT INTO TInfo_Group (NoSuchColumn) VALUES ('b')");
        FAIL();
    } catch (const CError&) {
    }
    EXPECT_EQ(CountRows("SELECT COUNT(*) FROM TInfo_Group"), 0);
    EXPECT_TRUE(ExecNetSysSQL("INSERT INTO TInfo_Group (Name, GroupIndex) VALUES ('c', '')"));
}

TEST(Batches, ABatchThatCouldNotBeginWritesNothing)
{
    VanticTest::CTempAppDir appDir;
    // This count also opens the NetSys connection before the other one takes the lock, so the wait
    // below concerns only the start of the batch.
    ASSERT_EQ(CountRows("SELECT COUNT(*) FROM TInfo_Group"), 0);
    // Another process holds the write lock past the busy time-out.
    sqlite3* pOther = nullptr;
    ASSERT_EQ(sqlite3_open((GetDataBaseDir() + "NetSys.db").c_str(), &pOther), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(pOther, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        CDataBaseTransaction transaction;
        // The lock is free again, but the batch never began: its rows must not commit alone.
        sqlite3_exec(pOther, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(pOther);
        // SQLite would accept this row now, as nothing holds the lock. It is refused because the
        // batch object is still in scope, and accepted again below once that has gone.
        EXPECT_FALSE(ExecNetSysSQL("INSERT INTO TInfo_Group (Name, GroupIndex) VALUES ('a', '')"));
        EXPECT_FALSE(transaction.Commit());
    }
    EXPECT_EQ(CountRows("SELECT COUNT(*) FROM TInfo_Group"), 0);
    EXPECT_TRUE(ExecNetSysSQL("INSERT INTO TInfo_Group (Name, GroupIndex) VALUES ('b', '')"));
}

TEST(Helpers, ReplaceAllAndNumbers)
{
    // Text already replaced is not searched again, or doubling a quote would never end: one quote
    // becomes two, and two become four.
    EXPECT_EQ(ReplaceAll("it's Bob''s", "'", "''"), "it''s Bob''''s");
    EXPECT_EQ(IntToString(-12), "-12");
    EXPECT_EQ(DoubleToString(1.5), "1.5");
}
