#pragma once

#include "module/InfoMgr/DataProcess/RecordScheduleDataProcess.h"
#include "module/InfoMgr/DataProcess/RecordingTimeDataProcess.h"
#include "module/InfoMgr/RecordScheduleMgr/ScheduleTimeSpan.h"

#include <string>
#include <vector>

namespace Vantic {

// Per-day span lists: Monday to Sunday, and the holiday as the eighth.
using ScheduleDays = std::vector<std::vector<ScheduleTimeSpan>>;

// One of the 66 weekly schedule templates: eight day rows, each with its
// periods in begin-time order. Copies are deep.
class CScheduleTemplate
{
public:
    static constexpr int kDayCount = 8;

    // Reads the template's day rows and their periods; throws CError (level 4)
    // when the database does not hold exactly eight day rows.
    CScheduleTemplate(int number, const std::string& name);

    int GetNo() const { return m_nNo; }
    const std::string& GetName() const { return m_strName; }
    // Stores a changed name; always true.
    bool SetName(const std::string& name);
    // dayIndex 0 (Monday) to 7 (holiday); nothing for another index.
    void GetDaySpans(std::vector<ScheduleTimeSpan>& spans, int dayIndex) const;
    // Replaces the day's periods in memory and in the database.
    void SetDaySpans(const std::vector<ScheduleTimeSpan>& spans, int dayIndex);

    // The given days match when each day's first maxSpans template spans are
    // the given day's first ones and the given day has no span the template
    // lacks below the limit.
    bool Matches(const ScheduleDays& days, int maxSpans) const;
    bool MatchesExactly(const ScheduleDays& days) const;

private:
    int m_nNo = 0;
    std::string m_strName;
    std::vector<tagRecordScheduleData> m_days;
    std::vector<std::vector<tagRecordingTimeData>> m_periods;
};

} // namespace Vantic
