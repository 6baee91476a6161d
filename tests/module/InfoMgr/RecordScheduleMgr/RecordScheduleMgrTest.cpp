#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/RecordScheduleTemplateDataProcess.h"
#include "module/InfoMgr/RecordScheduleMgr/RecordScheduleMgr.h"
#include "module/Public/Error.h"
#include "support/appdir/TempAppDir.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

using namespace Vantic;

namespace {

// A span on a given day of 2024 (the day does not matter, only the time of day).
ScheduleTimeSpan Span(int fromHour, int toHour, int type = 0, int day = 6)
{
    auto at = [day](int hour) {
        std::tm local = {};
        local.tm_year = 124;
        local.tm_mon = 4;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_isdst = -1;
        return static_cast<std::int64_t>(std::mktime(&local));
    };
    return ScheduleTimeSpan(at(fromHour), at(toHour), type);
}

ScheduleDays Week(const std::vector<ScheduleTimeSpan>& day, size_t dayCount = 7)
{
    return ScheduleDays(dayCount, day);
}

class RecordScheduleTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_appDir.IsValid()); }

    VanticTest::CTempAppDir m_appDir;
    CRecordScheduleMgr* m_pMgr = CSingleton<CRecordScheduleMgr>::GetInstance();
};

TEST_F(RecordScheduleTest, TemplatesAreNumberedInRowOrder)
{
    std::vector<CScheduleTemplate*> all;
    m_pMgr->GetAllTemplates(all);
    ASSERT_EQ(all.size(), 66u);
    ASSERT_NE(m_pMgr->GetTemplate(0), nullptr);
    EXPECT_EQ(m_pMgr->GetTemplate(0)->GetNo(), 1);
    EXPECT_EQ(m_pMgr->GetTemplate(0)->GetName(), "Template 1");
    EXPECT_EQ(m_pMgr->GetTemplate(65)->GetNo(), 66);
    EXPECT_EQ(m_pMgr->GetTemplate(66), nullptr);
    EXPECT_EQ(m_pMgr->GetTemplate(-1), nullptr);
}

TEST_F(RecordScheduleTest, SpansCompareByTimeOfDayAndType)
{
    EXPECT_EQ(Span(8, 12, 1, 6), Span(8, 12, 1, 9));
    EXPECT_NE(Span(8, 12, 1), Span(8, 12, 2));
    EXPECT_NE(Span(8, 12, 1), Span(8, 13, 1));
}

TEST_F(RecordScheduleTest, MatchingWithAndWithoutASpanLimit)
{
    CScheduleTemplate stored(12, "Template 1");
    const std::vector<ScheduleTimeSpan> six = {Span(0, 1), Span(2, 3), Span(4, 5),
                                               Span(6, 7), Span(8, 9), Span(10, 11)};
    const std::vector<ScheduleTimeSpan> two = {Span(0, 1), Span(2, 3)};
    struct Case
    {
        const char* what;
        std::vector<ScheduleTimeSpan> templateDay;
        ScheduleDays given;
        int limit;
        bool matches;
    };
    const Case cases[] = {
        {"first four of six", six, Week({Span(0, 1), Span(2, 3), Span(4, 5), Span(6, 7)}), 4,
         true},
        {"one of the four differs", six,
         Week({Span(0, 1), Span(2, 3), Span(4, 5), Span(6, 8)}), 4, false},
        {"given lacks a span", six, Week({Span(0, 1), Span(2, 3), Span(4, 5)}), 4, false},
        {"given has a span the template lacks", two,
         Week({Span(0, 1), Span(2, 3), Span(4, 5)}), 4, false},
        {"two of two", two, Week(two), 4, true},
        {"exact", two, Week(two), 0, true},
        {"exact with the holiday", two, Week(two, 8), 0, true},
        {"exact, one more span", two, Week({Span(0, 1), Span(2, 3), Span(4, 5)}), 0, false},
        {"exact, other type", two, Week({Span(0, 1), Span(2, 3, 1)}), 0, false},
        {"six days", two, Week(two, 6), 0, false},
        {"six days with a limit", two, Week(two, 6), 4, false},
    };
    for (const Case& c : cases) {
        for (int day = 0; day < CScheduleTemplate::kDayCount; ++day)
            stored.SetDaySpans(c.templateDay, day);
        const bool matches =
            c.limit > 0 ? stored.Matches(c.given, c.limit) : stored.MatchesExactly(c.given);
        EXPECT_EQ(matches, c.matches) << c.what;
    }
}

TEST_F(RecordScheduleTest, FindTemplateSearchesItsBlock)
{
    const std::vector<ScheduleTimeSpan> day = {Span(7, 9, 2), Span(17, 19, 2)};
    CScheduleTemplate* pTwelfth = m_pMgr->GetTemplate(11);
    ASSERT_NE(pTwelfth, nullptr);
    for (int i = 0; i < CScheduleTemplate::kDayCount; ++i)
        pTwelfth->SetDaySpans(day, i);

    EXPECT_EQ(m_pMgr->FindTemplate(Week(day), 11, 11, 0), 11);
    EXPECT_EQ(m_pMgr->FindTemplate(Week(day), 11, 11, 4), 11);
    EXPECT_EQ(m_pMgr->FindTemplate(Week(day), 0, 11, 0), -1);
    EXPECT_EQ(m_pMgr->FindTemplate(Week(day), 60, 11, 0), -1);
}

TEST_F(RecordScheduleTest, DaySpansAndNamesAreStored)
{
    CScheduleTemplate first(3, "Template 3");
    first.SetDaySpans({Span(20, 22, 1), Span(6, 8, 0)}, 7);
    first.SetName("Night");

    CScheduleTemplate reread(3, "Template 3");
    std::vector<ScheduleTimeSpan> spans;
    reread.GetDaySpans(spans, 7);
    // Back in begin-time order.
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0], Span(6, 8, 0));
    EXPECT_EQ(spans[1], Span(20, 22, 1));
    reread.GetDaySpans(spans, 8);
    EXPECT_TRUE(spans.empty());

    std::vector<tagRecordScheduleTemplateData> rows;
    CRecordScheduleTemplateDataProcess::Select(rows);
    EXPECT_STREQ(rows[2].Name, "Night");

    // The current name is not written again.
    ASSERT_TRUE(CRecordScheduleTemplateDataProcess::UpdateName("Changed elsewhere", 3));
    EXPECT_TRUE(first.SetName("Night"));
    CRecordScheduleTemplateDataProcess::Select(rows);
    EXPECT_STREQ(rows[2].Name, "Changed elsewhere");
}

TEST_F(RecordScheduleTest, TemplateWithoutItsEightDaysIsADataError)
{
    ASSERT_TRUE(ExecNetSysSQL("DELETE FROM TCfg_RecordSchedule WHERE TemplateNo = ? AND "
                              "DayOfWeek = 7;", {5}));
    try {
        CScheduleTemplate broken(5, "Template 5");
        FAIL() << "no error";
    } catch (const CError& error) {
        EXPECT_EQ(error.GetLevel1(), ERROR_LEVEL1_DATA);
        EXPECT_EQ(error.GetLevel2(), 0);
    }
}

} // namespace
