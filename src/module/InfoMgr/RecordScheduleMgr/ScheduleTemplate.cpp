#include "module/InfoMgr/RecordScheduleMgr/ScheduleTemplate.h"

#include "module/InfoMgr/DataProcess/RecordScheduleTemplateDataProcess.h"
#include "module/Public/Error.h"

namespace Vantic {

namespace {

ScheduleTimeSpan ToSpan(const tagRecordingTimeData& period)
{
    return ScheduleTimeSpan(period.BeginTime, period.EndTime, period.RecordType);
}

bool IsDayCountValid(const ScheduleDays& days)
{
    return days.size() == 7 || days.size() == 8;
}

} // namespace

CScheduleTemplate::CScheduleTemplate(int number, const std::string& name)
    : m_nNo(number)
    , m_strName(name)
{
    CRecordScheduleDataProcess::SelectByTemplateNo(m_days, number);
    if (m_days.size() != static_cast<size_t>(kDayCount))
        throw CError(ERROR_LEVEL1_DATA, "数据库数据异常，m_vsSchduleDays.size() == DaysOfWeek", 0);
    m_periods.resize(m_days.size());
    for (size_t day = 0; day < m_days.size(); ++day)
        CRecordingTimeDataProcess::SelectByScheduleLSH(m_periods[day], m_days[day].LSH);
}

bool CScheduleTemplate::SetName(const std::string& name)
{
    if (name != m_strName) {
        m_strName = name;
        CRecordScheduleTemplateDataProcess::UpdateName(name.c_str(), m_nNo);
    }
    return true;
}

void CScheduleTemplate::GetDaySpans(std::vector<ScheduleTimeSpan>& spans, int dayIndex) const
{
    spans.clear();
    if (dayIndex < 0 || dayIndex >= static_cast<int>(m_periods.size()))
        return;
    for (const tagRecordingTimeData& period : m_periods[static_cast<size_t>(dayIndex)])
        spans.push_back(ToSpan(period));
}

void CScheduleTemplate::SetDaySpans(const std::vector<ScheduleTimeSpan>& spans, int dayIndex)
{
    if (dayIndex < 0 || dayIndex >= static_cast<int>(m_periods.size()))
        return;
    const tagRecordScheduleData& day = m_days[static_cast<size_t>(dayIndex)];
    std::vector<tagRecordingTimeData>& periods = m_periods[static_cast<size_t>(dayIndex)];
    CRecordingTimeDataProcess::DeleteBySchedule(day.LSH);
    periods.clear();
    for (const ScheduleTimeSpan& span : spans) {
        tagRecordingTimeData period;
        period.BeginTime = span.StartTime;
        period.EndTime = span.EndTime;
        period.RecordType = span.RecordType;
        period.RecordScheduleLSH = day.LSH;
        if (CRecordingTimeDataProcess::Insert(period))
            periods.push_back(period);
    }
}

bool CScheduleTemplate::Matches(const ScheduleDays& days, int maxSpans) const
{
    if (!IsDayCountValid(days))
        return false;
    for (size_t day = 0; day < days.size(); ++day) {
        const std::vector<tagRecordingTimeData>& stored = m_periods[day];
        const std::vector<ScheduleTimeSpan>& given = days[day];
        const size_t limit = maxSpans > 0 ? static_cast<size_t>(maxSpans) : 0;
        for (size_t j = 0; j < stored.size() && j < limit; ++j) {
            if (j >= given.size() || ToSpan(stored[j]) != given[j])
                return false;
        }
        if (stored.size() < limit && stored.size() < given.size())
            return false;
    }
    return true;
}

bool CScheduleTemplate::MatchesExactly(const ScheduleDays& days) const
{
    if (!IsDayCountValid(days))
        return false;
    for (size_t day = 0; day < days.size(); ++day) {
        const std::vector<tagRecordingTimeData>& stored = m_periods[day];
        const std::vector<ScheduleTimeSpan>& given = days[day];
        if (stored.size() != given.size())
            return false;
        for (size_t j = 0; j < stored.size(); ++j) {
            if (ToSpan(stored[j]) != given[j])
                return false;
        }
    }
    return true;
}

} // namespace Vantic
