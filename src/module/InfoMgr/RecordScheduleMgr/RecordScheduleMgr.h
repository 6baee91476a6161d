#pragma once

#include "module/InfoMgr/RecordScheduleMgr/ScheduleTemplate.h"
#include "module/Public/Singleton.h"

#include <zrt/ZRT_Mutex.h>

#include <memory>
#include <vector>

namespace Vantic {

// The client's 66 weekly schedule templates, loaded from the database on first
// use. The schedule editor uses them from the GUI thread in blocks of eleven.
class CRecordScheduleMgr : public CSingleton<CRecordScheduleMgr>
{
public:
    static constexpr int kTemplateCount = 66;

    virtual ~CRecordScheduleMgr();

    // Null for an index outside the loaded templates.
    CScheduleTemplate* GetTemplate(int index);
    void GetAllTemplates(std::vector<CScheduleTemplate*>& templates);
    // The first index from start, below min(start + count, 66), whose template
    // matches (by Matches with a positive maxSpans, else MatchesExactly); -1.
    int FindTemplate(const ScheduleDays& days, int start, int count, int maxSpans);

private:
    friend class CSingleton<CRecordScheduleMgr>;
    CRecordScheduleMgr() = default;

    void LoadWhenEmpty();

    ZRT_Mutex m_loadLock;
    std::vector<std::unique_ptr<CScheduleTemplate>> m_templates;
};

} // namespace Vantic
