/*
 * Lists the schedule templates in order of their number and renames them; rows are neither added
 * nor removed here.
 */
#include "module/InfoMgr/DataProcess/RecordScheduleTemplateDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

void CRecordScheduleTemplateDataProcess::Select(std::vector<tagRecordScheduleTemplateData>& result)
{
    result.clear();
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TCfg_RecordScheduleTemplate ORDER BY No;", recordset))
        return;
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        tagRecordScheduleTemplateData data;
        data.No = recordset.GetInt(0);
        CopyTextToBuffer(data.Name, recordset.GetString(1));
        result.push_back(data);
    }
}

bool CRecordScheduleTemplateDataProcess::UpdateName(const char* name, int templateNo)
{
    // The number selects the row and is not itself changed, so schedule rows that refer to it by
    // TemplateNo keep their template.
    return ExecNetSysSQL("UPDATE TCfg_RecordScheduleTemplate SET Name = ? WHERE No = ?;",
                         {name, templateNo});
}

} // namespace Vantic
