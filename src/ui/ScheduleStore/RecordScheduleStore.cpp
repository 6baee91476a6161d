/*
 * Adapts the schedule templates of CRecordScheduleMgr to the editor's interface, converting spans
 * between the two types. The store creates a wrapper for a template on first request, and the
 * wrapper works through the pointer the manager gave. SetName and SetDay write inside a database
 * transaction and report success only if it commits; otherwise Reload rebuilds the object. Errors
 * while fetching, finding or reloading a template are logged and handed to CErrorMgr, whereas one
 * thrown by a write is logged and shows as a false result.
 */
#include "ui/ScheduleStore/RecordScheduleStore.h"

#include "module/InfoMgr/DataProcess/DataBaseTransaction.h"
#include "module/InfoMgr/RecordScheduleMgr/RecordScheduleMgr.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorMgr.h"

using namespace Vantic;

namespace {

ScheduleTimeSpan ToModuleSpan(const tagScheduleTimeSpan& span)
{
    return ScheduleTimeSpan(span.BeginTime, span.EndTime, span.RecordType);
}

tagScheduleTimeSpan ToEditorSpan(const ScheduleTimeSpan& span)
{
    tagScheduleTimeSpan converted;
    converted.BeginTime = span.StartTime;
    converted.EndTime = span.EndTime;
    converted.RecordType = span.RecordType;
    return converted;
}

// A damaged template table is the application's to report, as every data error.
void OfferError(CError& error, const char* where)
{
    VANTIC_LOG(LOG_LEVEL_ERR, "[kd][%s]%s", where, error.GetErrorMessage());
    CErrorMgr::GetInstance()->HandleError(&error);
}

} // namespace

CRecordScheduleTemplate::CRecordScheduleTemplate(CScheduleTemplate* pTemplate)
    : m_pTemplate(pTemplate)
{
}

std::string CRecordScheduleTemplate::GetName() const
{
    return m_pTemplate->GetName();
}

bool CRecordScheduleTemplate::SetName(const std::string& name)
{
    // Taken before the change, since after a failure the object may already carry the new name and
    // Reload needs the old one.
    const std::string storedName = m_pTemplate->GetName();
    bool written = false;
    try {
        // The transaction tells whether the update ran, also when an error
        // handler took the failure.
        CDataBaseTransaction transaction;
        m_pTemplate->SetName(name);
        written = transaction.Commit();
    } catch (const CError& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRecordScheduleTemplate::SetName]%s",
                   error.GetErrorMessage());
    }
    if (!written)
        Reload(storedName);
    return written;
}

void CRecordScheduleTemplate::GetDay(std::vector<tagScheduleTimeSpan>& spans, int day) const
{
    std::vector<ScheduleTimeSpan> stored;
    m_pTemplate->GetDaySpans(stored, day);
    spans.clear();
    spans.reserve(stored.size());
    for (const ScheduleTimeSpan& span : stored)
        spans.push_back(ToEditorSpan(span));
}

bool CRecordScheduleTemplate::SetDay(const std::vector<tagScheduleTimeSpan>& spans, int day)
{
    if (day < 0 || day >= CScheduleTemplate::kDayCount)
        return false;
    std::vector<ScheduleTimeSpan> converted;
    converted.reserve(spans.size());
    for (const tagScheduleTimeSpan& span : spans)
        converted.push_back(ToModuleSpan(span));

    const std::string storedName = m_pTemplate->GetName();
    bool written = false;
    try {
        // The old spans go and the new ones come in one transaction, so a
        // failed insert cannot leave the day half written.
        CDataBaseTransaction transaction;
        m_pTemplate->SetDaySpans(converted, day);
        std::vector<ScheduleTimeSpan> kept;
        m_pTemplate->GetDaySpans(kept, day);
        // The day is read back and the commit runs only if the number of spans agrees: with 3
        // given and 2 kept, && skips Commit, written stays false and the template is reloaded.
        written = kept.size() == converted.size() && transaction.Commit();
    } catch (const CError& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRecordScheduleTemplate::SetDay]%s",
                   error.GetErrorMessage());
    }
    if (!written)
        Reload(storedName);
    return written;
}

// Assigns a fresh template into the existing object, so pointers to it, such as m_pTemplate, stay
// valid. If building it throws, the assignment does not happen and the object keeps the state it
// had.
void CRecordScheduleTemplate::Reload(const std::string& storedName)
{
    try {
        *m_pTemplate = CScheduleTemplate(m_pTemplate->GetNo(), storedName);
    } catch (CError& error) {
        OfferError(error, "CRecordScheduleTemplate::Reload");
    }
}

CRecordScheduleStore::CRecordScheduleStore()
    : m_pMgr(CRecordScheduleMgr::GetInstance())
{
    // The vector gets its final size here with empty slots, which GetTemplate fills on demand.
    m_wrappers.resize(kTemplateCount);
}

CRecordScheduleStore::~CRecordScheduleStore() = default;

// The wrapper belongs to the store, and later calls with the same index return the same pointer.
// After a failure the slot stays empty, so the next call asks the manager again.
IScheduleTemplate* CRecordScheduleStore::GetTemplate(int index)
{
    if (index < 0 || index >= kTemplateCount)
        return nullptr;
    std::unique_ptr<CRecordScheduleTemplate>& wrapper = m_wrappers[static_cast<size_t>(index)];
    if (wrapper)
        return wrapper.get();
    CScheduleTemplate* pTemplate = nullptr;
    try {
        pTemplate = m_pMgr->GetTemplate(index);
    } catch (CError& error) {
        OfferError(error, "CRecordScheduleStore::GetTemplate");
    }
    if (pTemplate == nullptr)
        return nullptr;
    wrapper = std::make_unique<CRecordScheduleTemplate>(pTemplate);
    return wrapper.get();
}

int CRecordScheduleStore::FindTemplate(const std::vector<std::vector<tagScheduleTimeSpan>>& days,
                                       unsigned first, int count, int maxSegments)
{
    ScheduleDays converted;
    converted.reserve(days.size());
    for (const std::vector<tagScheduleTimeSpan>& day : days) {
        std::vector<ScheduleTimeSpan> spans;
        spans.reserve(day.size());
        for (const tagScheduleTimeSpan& span : day)
            spans.push_back(ToModuleSpan(span));
        converted.push_back(std::move(spans));
    }
    // Clamped before the cast: a huge unsigned value, such as 4294967295 from a converted -1,
    // would otherwise turn negative. It becomes kTemplateCount instead.
    const int start = first > unsigned(kTemplateCount) ? kTemplateCount : static_cast<int>(first);
    try {
        return m_pMgr->FindTemplate(converted, start, count, maxSegments);
    } catch (CError& error) {
        OfferError(error, "CRecordScheduleStore::FindTemplate");
    }
    // Reached only after an error; otherwise the manager's own result has been returned.
    return -1;
}
