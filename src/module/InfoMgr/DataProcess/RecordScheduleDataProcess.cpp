/*
 * Reads and writes the day rows of a schedule template in TCfg_RecordSchedule. A row's LSH is the
 * key that recording periods refer to as RecordScheduleLSH, so it links this table to the one
 * below it.
 */
#include "module/InfoMgr/DataProcess/RecordScheduleDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

void CRecordScheduleDataProcess::SelectByTemplateNo(std::vector<tagRecordScheduleData>& result,
                                                    int templateNo)
{
    result.clear();
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TCfg_RecordSchedule WHERE TemplateNo = ? ORDER BY "
                        "DayOfWeek;",
                        {templateNo}, recordset)) {
        return;
    }
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        tagRecordScheduleData data;
        // Column order here is LSH, DayOfWeek, TemplateNo; a change in the table's order would
        // silently swap fields.
        data.LSH = recordset.GetInt(0);
        data.DayOfWeek = recordset.GetInt(1);
        data.TemplateNo = recordset.GetInt(2);
        result.push_back(data);
    }
}

bool CRecordScheduleDataProcess::Insert(tagRecordScheduleData& data)
{
    return InsertNetSysRow("INSERT INTO TCfg_RecordSchedule (DayOfWeek, TemplateNo) VALUES(?, ?);",
                           {data.DayOfWeek, data.TemplateNo}, "TCfg_RecordSchedule", data.LSH);
}

bool CRecordScheduleDataProcess::Update(const tagRecordScheduleData& data)
{
    return ExecNetSysSQL(
        "UPDATE TCfg_RecordSchedule SET DayOfWeek = ?, TemplateNo = ? WHERE LSH = ?;",
        {data.DayOfWeek, data.TemplateNo, data.LSH});
}

bool CRecordScheduleDataProcess::DeleteByTemplateNo(int templateNo)
{
    // Removes the rows of all days at once. The statement names only this table; recording periods
    // are removed by CRecordingTimeDataProcess::DeleteBySchedule, which needs the LSH values held
    // in these rows.
    return ExecNetSysSQL("DELETE FROM TCfg_RecordSchedule WHERE (TemplateNo = ?);",
                         {templateNo});
}

} // namespace Vantic
