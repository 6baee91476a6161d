// The schedule editor's templates over the shipped database.
#include "ui/ScheduleStore/RecordScheduleStore.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/RecordScheduleTemplateDataProcess.h"
#include "module/InfoMgr/RecordScheduleMgr/ScheduleTemplate.h"
#include "module/Public/ErrorImpl.h"
#include "module/Public/ErrorMgr.h"
#include "support/appdir/TempAppDir.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <memory>
#include <string>
#include <vector>

using namespace Vantic;

namespace {

// The date is arbitrary because Texts prints the time of day alone. The times are local, as
// fromSecsSinceEpoch formats them again in local time. Hours must lie in 0 to 23, since QTime(24,
// 0) is invalid.
tagScheduleTimeSpan Span(int fromHour, int toHour, int type)
{
    const QDate day(2024, 5, 6);
    tagScheduleTimeSpan span;
    span.BeginTime = QDateTime(day, QTime(fromHour, 0), Qt::LocalTime).toSecsSinceEpoch();
    span.EndTime = QDateTime(day, QTime(toHour, 0), Qt::LocalTime).toSecsSinceEpoch();
    span.RecordType = type;
    return span;
}

// "08:00-12:00/1": only the time of day and the type are stored.
std::vector<std::string> Texts(const std::vector<tagScheduleTimeSpan>& spans)
{
    std::vector<std::string> texts;
    for (const tagScheduleTimeSpan& span : spans) {
        texts.push_back(QString("%1-%2/%3")
                            .arg(QDateTime::fromSecsSinceEpoch(span.BeginTime).toString("HH:mm"),
                                 QDateTime::fromSecsSinceEpoch(span.EndTime).toString("HH:mm"))
                            .arg(span.RecordType)
                            .toStdString());
    }
    return texts;
}

// The day as the database holds it, read by a template of its own.
std::vector<std::string> StoredDay(int index, int day)
{
    // The store counts templates from 0 and the database from 1, so index 14 is read as template
    // 15. A new object cannot answer from the memory of the template under test.
    CScheduleTemplate reread(index + 1, "");
    std::vector<ScheduleTimeSpan> spans;
    reread.GetDaySpans(spans, day);
    std::vector<tagScheduleTimeSpan> converted;
    // The manager and the editor have span types of their own; converting lets both sides be
    // compared through Texts.
    for (const ScheduleTimeSpan& span : spans)
        converted.push_back({span.StartTime, span.EndTime, span.RecordType});
    return Texts(converted);
}

// The index is the position among the selected rows. An index past the end gives a marker text, so
// the comparison fails readably instead of reading outside the vector.
std::string StoredName(int index)
{
    std::vector<tagRecordScheduleTemplateData> rows;
    CRecordScheduleTemplateDataProcess::Select(rows);
    return index < static_cast<int>(rows.size()) ? rows[size_t(index)].Name : "<missing>";
}

// Asks the template object itself, the counterpart of StoredDay, so a test can tell a change in
// memory from one in the database.
std::vector<std::string> MemoryDay(IScheduleTemplate& stored, int day)
{
    std::vector<tagScheduleTimeSpan> spans;
    stored.GetDay(spans, day);
    return Texts(spans);
}

// Takes database errors the way the application does, so statements fail quietly.
class CAcceptingHandler : public CErrorImpl
{
public:
    bool HandleError(CError*) override
    {
        // The count lets a test prove that the errors really came through the handler, and how
        // many there were.
        ++m_nErrors;
        return true;
    }
    int m_nErrors = 0;
};

// The record-schedule manager loads its templates once per process, so the
// suite shares one application folder with the memory that mirrors it.
class RecordScheduleStoreTest : public ::testing::Test
{
protected:
    // The folder must exist before the first store is used and outlast the last test. What one
    // test writes is still there for the next, so the tests work on different templates, 14 and
    // 20.
    static void SetUpTestSuite() { s_pAppDir = new VanticTest::CTempAppDir; }
    static void TearDownTestSuite()
    {
        delete s_pAppDir;
        s_pAppDir = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_pAppDir->IsValid()); }

    static VanticTest::CTempAppDir* s_pAppDir;
    CRecordScheduleStore m_store;
};

VanticTest::CTempAppDir* RecordScheduleStoreTest::s_pAppDir = nullptr;

TEST_F(RecordScheduleStoreTest, DaysAndNamesReachTheDatabase)
{
    // Valid indexes run from 0 to 65, one for each of the 66 rows counted at the end; both
    // neighbours outside give null.
    EXPECT_EQ(m_store.GetTemplate(-1), nullptr);
    EXPECT_EQ(m_store.GetTemplate(66), nullptr);
    IScheduleTemplate* pStored = m_store.GetTemplate(14);
    ASSERT_NE(pStored, nullptr);
    // Index 14 is the fourth of the block that starts at 11: 14 - 11 + 1 = 4.
    EXPECT_EQ(pStored->GetName(), "Template 4");  // names count within each block
    // A template has eight day slots, 0 to 7, so 8 is the first index refused.
    EXPECT_FALSE(pStored->SetDay({Span(1, 2, 0)}, 8));

    const std::vector<tagScheduleTimeSpan> day = {Span(6, 8, 0), Span(20, 22, 1)};
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(pStored->SetDay(day, i));
    EXPECT_EQ(MemoryDay(*pStored, 7), Texts(day));
    EXPECT_EQ(StoredDay(14, 7), Texts(day));
    // Found in its own block only.
    const std::vector<std::vector<tagScheduleTimeSpan>> week(7, day);
    // Eleven templates from 11 on cover 11 to 21 and include 14; eleven from 0 on stop at 10, so
    // the same week is not found.
    EXPECT_EQ(m_store.FindTemplate(week, 11, 11, 0), 14);
    EXPECT_EQ(m_store.FindTemplate(week, 0, 11, 0), -1);

    // Names typed by the operator are data, never part of the statement.
    const char* const names[] = {"Night's watch", "\"Weekend\"",
                                 "x'); DROP TABLE TCfg_RecordScheduleTemplate; --"};
    // Each name must come back unchanged from memory and from the table. The third would end the
    // statement and drop the table if it were pasted into the SQL text.
    for (const char* name : names) {
        EXPECT_TRUE(pStored->SetName(name));
        EXPECT_EQ(pStored->GetName(), name);
        EXPECT_EQ(StoredName(14), name);
    }
    std::vector<tagRecordScheduleTemplateData> rows;
    CRecordScheduleTemplateDataProcess::Select(rows);
    // The table still exists and has its 66 rows, so renaming changed a row and added none.
    EXPECT_EQ(rows.size(), 66u);
}

TEST_F(RecordScheduleStoreTest, FailedWriteLeavesTheDayAndTheNameAsTheyWere)
{
    // The database refuses recording type 9 and the name "refused".
    ASSERT_TRUE(ExecNetSysSQL("CREATE TRIGGER RefuseType9 BEFORE INSERT ON TCfg_RecordingTime "
                              "WHEN NEW.RecordType = 9 BEGIN SELECT RAISE(ABORT, 'refused'); "
                              "END;"));
    // RAISE(ABORT) makes SQLite back out the refused statement alone. Rows that earlier statements
    // of the same save wrote are not undone by it.
    ASSERT_TRUE(ExecNetSysSQL("CREATE TRIGGER RefuseName BEFORE UPDATE ON "
                              "TCfg_RecordScheduleTemplate WHEN NEW.Name = 'refused' BEGIN "
                              "SELECT RAISE(ABORT, 'refused'); END;"));
    struct Case
    {
        const char* what;
        bool handled;
    };
    const Case cases[] = {{"error thrown", false}, {"error taken by a handler", true}};
    // Both rounds take the same steps. Without a handler the error is thrown, with one it is
    // reported and accepted, and in either case the store must answer false and let no exception
    // reach the test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager gets the address of this local object, so it has to be removed again before
        // the round ends.
        CAcceptingHandler handler;
        if (c.handled)
            CErrorMgr::GetInstance()->AddHandler(&handler);
        IScheduleTemplate* pStored = m_store.GetTemplate(20);
        ASSERT_NE(pStored, nullptr);
        const std::vector<tagScheduleTimeSpan> before = {Span(8, 12, 1)};
        // The previous round leaves 09:00-10:00 in this day, so the starting state is written
        // anew.
        ASSERT_TRUE(pStored->SetDay(before, 3));
        const std::string name = pStored->GetName();

        // The first span is written before the second is refused.
        EXPECT_FALSE(pStored->SetDay({Span(13, 14, 1), Span(15, 16, 9)}, 3));
        EXPECT_EQ(MemoryDay(*pStored, 3), Texts(before));
        // The 13:00-14:00 span was already accepted when 15:00-16:00 was refused; the old
        // 08:00-12:00 must be back in the table, not half of the new day.
        EXPECT_EQ(StoredDay(20, 3), Texts(before));

        EXPECT_FALSE(pStored->SetName("refused"));
        EXPECT_EQ(pStored->GetName(), name);
        EXPECT_EQ(StoredName(20), name);

        // Later writes go through again.
        EXPECT_TRUE(pStored->SetDay({Span(9, 10, 2)}, 3));
        EXPECT_EQ(StoredDay(20, 3), Texts({Span(9, 10, 2)}));
        if (c.handled) {
            // One error for the refused span and one for the refused name; the accepted writes
            // report none.
            EXPECT_EQ(handler.m_nErrors, 2);
            CErrorMgr::GetInstance()->RemoveHandler(&handler);
        }
    }
    // The database is shared by the suite, so triggers left behind would also act on tests that
    // run later.
    ASSERT_TRUE(ExecNetSysSQL("DROP TRIGGER RefuseType9;"));
    ASSERT_TRUE(ExecNetSysSQL("DROP TRIGGER RefuseName;"));
}

} // namespace
