// The database's schedule templates handed to the UI context for one test and taken back at
// its end: the context outlives the test, the store does not.
#pragma once

#include "ui/Public/Context/UiContext.h"
#include "ui/ScheduleStore/RecordScheduleStore.h"

namespace VanticTest {

class CTemplatesInUse
{
public:
    CTemplatesInUse(CUiContext& ui, Vantic::CModuleContext& module) : m_ui(ui), m_store(module)
    {
        m_ui.SetScheduleTemplates(&m_store);
    }
    ~CTemplatesInUse() { m_ui.SetScheduleTemplates(nullptr); }
    CTemplatesInUse(const CTemplatesInUse&) = delete;
    CTemplatesInUse& operator=(const CTemplatesInUse&) = delete;

    CRecordScheduleStore& Store() { return m_store; }

private:
    CUiContext& m_ui;
    CRecordScheduleStore m_store;
};

} // namespace VanticTest
