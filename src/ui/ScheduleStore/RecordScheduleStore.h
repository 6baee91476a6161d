#pragma once

#include "ui/Public/Schedule/ScheduleTemplateStore.h"

#include <memory>
#include <vector>

namespace Vantic {
class CErrorMgr;
class CModuleContext;
class CRecordScheduleMgr;
class CScheduleTemplate;
} // namespace Vantic

// One stored template as the schedule editor sees it. A write that fails
// leaves the template as it was, in memory and in the database.
class CRecordScheduleTemplate : public IScheduleTemplate
{
public:
    CRecordScheduleTemplate(Vantic::CScheduleTemplate* pTemplate, Vantic::CErrorMgr* pErrors);

    std::string GetName() const override;
    bool SetName(const std::string& name) override;
    void GetDay(std::vector<tagScheduleTimeSpan>& spans, int day) const override;
    bool SetDay(const std::vector<tagScheduleTimeSpan>& spans, int day) override;

private:
    // Brings the template in memory back to what the database holds.
    void Reload(const std::string& storedName);

    Vantic::CScheduleTemplate* m_pTemplate = nullptr; // not owned
    Vantic::CErrorMgr* m_pErrors = nullptr;           // not owned
};

// The editor's template store over the record-schedule manager of a module context,
// which outlives it; registered at start-up with the UI context.
class CRecordScheduleStore : public IScheduleTemplateStore
{
public:
    explicit CRecordScheduleStore(Vantic::CModuleContext& module);
    ~CRecordScheduleStore() override;

    IScheduleTemplate* GetTemplate(int index) override;
    int FindTemplate(const std::vector<std::vector<tagScheduleTimeSpan>>& days, unsigned first,
                     int count, int maxSegments) override;

private:
    Vantic::CRecordScheduleMgr* m_pMgr = nullptr; // not owned
    Vantic::CErrorMgr* m_pErrors = nullptr;       // not owned
    // Wrappers made on first use, one per template index.
    std::vector<std::unique_ptr<CRecordScheduleTemplate>> m_wrappers;
};
