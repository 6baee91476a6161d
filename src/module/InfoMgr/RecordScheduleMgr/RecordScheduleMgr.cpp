#include "module/InfoMgr/RecordScheduleMgr/RecordScheduleMgr.h"

#include "module/InfoMgr/DataProcess/RecordScheduleTemplateDataProcess.h"
#include "module/Log/Log.h"

#include <algorithm>

namespace Vantic {

CRecordScheduleMgr::~CRecordScheduleMgr() = default;

void CRecordScheduleMgr::LoadWhenEmpty()
{
    {
        ZRT_Guard guard(m_loadLock);
        if (!m_templates.empty())
            return;
    }
    // The rows are read with no lock held (the database's lock is never taken inside an
    // object's); a load that finished meanwhile is kept.
    std::vector<tagRecordScheduleTemplateData> rows;
    CRecordScheduleTemplateDataProcess::Select(rows);
    ZRT_Guard guard(m_loadLock);
    if (!m_templates.empty())
        return;
    // A database with fewer rows gives fewer templates; none is made up.
    if (rows.size() < static_cast<size_t>(kTemplateCount)) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRecordScheduleMgr::LoadWhenEmpty]Only %d schedule "
                   "templates in the database", static_cast<int>(rows.size()));
    }
    const size_t count = std::min(rows.size(), static_cast<size_t>(kTemplateCount));
    m_templates.reserve(kTemplateCount);
    for (size_t i = 0; i < count; ++i) {
        m_templates.push_back(
            std::make_unique<CScheduleTemplate>(static_cast<int>(i) + 1, rows[i].Name));
    }
}

CScheduleTemplate* CRecordScheduleMgr::GetTemplate(int index)
{
    LoadWhenEmpty();
    ZRT_Guard guard(m_loadLock);
    if (index < 0 || index >= static_cast<int>(m_templates.size()))
        return nullptr;
    return m_templates[static_cast<size_t>(index)].get();
}

void CRecordScheduleMgr::GetAllTemplates(std::vector<CScheduleTemplate*>& templates)
{
    LoadWhenEmpty();
    ZRT_Guard guard(m_loadLock);
    templates.clear();
    for (const std::unique_ptr<CScheduleTemplate>& pTemplate : m_templates)
        templates.push_back(pTemplate.get());
}

int CRecordScheduleMgr::FindTemplate(const ScheduleDays& days, int start, int count,
                                     int maxSpans)
{
    LoadWhenEmpty();
    ZRT_Guard guard(m_loadLock);
    const int first = std::max(start, 0);
    const int last = std::min({start + std::max(count, 0), kTemplateCount,
                               static_cast<int>(m_templates.size())});
    for (int i = first; i < last; ++i) {
        const CScheduleTemplate& candidate = *m_templates[static_cast<size_t>(i)];
        const bool matches =
            maxSpans > 0 ? candidate.Matches(days, maxSpans) : candidate.MatchesExactly(days);
        if (matches)
            return i;
    }
    return -1;
}

} // namespace Vantic
