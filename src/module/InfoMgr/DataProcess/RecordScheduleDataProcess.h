#pragma once

#include <vector>

namespace Vantic {

struct tagRecordScheduleData
{
    int LSH = -1;
    int DayOfWeek = 0;
    int TemplateNo = -1;
};

// TCfg_RecordSchedule: the eight day rows of each template.
class CRecordScheduleDataProcess
{
public:
    static void SelectByTemplateNo(std::vector<tagRecordScheduleData>& result, int templateNo);
    static bool Insert(tagRecordScheduleData& data);
    static bool Update(const tagRecordScheduleData& data);
    static bool DeleteByTemplateNo(int templateNo);
};

} // namespace Vantic
