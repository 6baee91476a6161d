#pragma once

#include "ui/Public/Schedule/ScheduleTemplateStore.h"

#include <memory>
#include <vector>

namespace Vantic {
class CRecordScheduleMgr;
class CScheduleTemplate;
} // namespace Vantic

// One stored template as the schedule editor sees it. A write that fails
// leaves the template as it was, in memory and in the database.
class CRecordScheduleTemplate : public IScheduleTemplate
{
public:
    explicit CRecordScheduleTemplate(Vantic::CScheduleTemplate* pTemplate);

    std::string GetName() const override;
    bool SetName(const std::string& name) override;
    void GetDay(std::vector<tagScheduleTimeSpan>& spans, int day) const override;
    bool SetDay(const std::vector<tagScheduleTimeSpan>& spans, int day) override;

private:
    // Brings the template in memory back to what the database holds.
    void Reload(const std::string& storedName);

    Vantic::CScheduleTemplate* m_pTemplate = nullptr;
};

// The editor's template store over the client's record-schedule manager;
// registered at start-up with SetScheduleTemplateStore.
class CRecordScheduleStore : public IScheduleTemplateStore
{
public:
    CRecordScheduleStore();
    ~CRecordScheduleStore() override;

    IScheduleTemplate* GetTemplate(int index) override;
    int FindTemplate(const std::vector<std::vector<tagScheduleTimeSpan>>& days, unsigned first,
                     int count, int maxSegments) override;

private:
    Vantic::CRecordScheduleMgr* m_pMgr = nullptr;
    // Wrappers made on first use, one per template index.
    std::vector<std::unique_ptr<CRecordScheduleTemplate>> m_wrappers;
};
