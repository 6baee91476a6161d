/*
 * Declares the template record and its static access methods; No identifies a template, and a
 * rename changes only Name.
 */
#pragma once

#include <vector>

namespace Vantic {

struct tagRecordScheduleTemplateData
{
    int No = 0;
    char Name[65] = {};
};

// TCfg_RecordScheduleTemplate: the 66 shipped schedule templates.
class CRecordScheduleTemplateDataProcess
{
public:
    static void Select(std::vector<tagRecordScheduleTemplateData>& result);
    static bool UpdateName(const char* name, int templateNo);
};

} // namespace Vantic
