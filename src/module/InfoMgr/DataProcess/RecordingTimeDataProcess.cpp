/*
 * Stores the recording periods that belong to one day row, linked by RecordScheduleLSH. Times are
 * held in memory as 64-bit time values but pass through TimeOfDayToString on writing and GetTime
 * on reading, so the date part does not survive a round trip. Failed reads leave an empty list.
 */
#include "module/InfoMgr/DataProcess/RecordingTimeDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

void CRecordingTimeDataProcess::SelectByScheduleLSH(std::vector<tagRecordingTimeData>& result,
                                                    int scheduleLSH)
{
    result.clear();
    CSQLite3Recordset recordset;
    // For eight-character "hh:mm:ss" text the order by BeginTime is also the order in time.
    if (!QueryNetSysSQL("SELECT * FROM TCfg_RecordingTime WHERE RecordScheduleLSH = ? ORDER BY "
                        "BeginTime;",
                        {scheduleLSH}, recordset)) {
        return;
    }
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        tagRecordingTimeData data;
        data.LSH = recordset.GetInt(0);
        // GetTime places the time on 4 January 1970, local time: "08:30:00" read in UTC gives 3 *
        // 86400 + 30600 = 289800. Text that is not eight characters long gives 0.
        data.BeginTime = recordset.GetTime(1);
        data.EndTime = recordset.GetTime(2);
        data.RecordType = recordset.GetInt(3);
        data.RecordScheduleLSH = recordset.GetInt(4);
        result.push_back(data);
    }
}

bool CRecordingTimeDataProcess::Insert(tagRecordingTimeData& data)
{
    return InsertNetSysRow("INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, "
                           "RecordScheduleLSH) VALUES(?, ?, ?, ?);",
                           {TimeOfDayToString(data.BeginTime), TimeOfDayToString(data.EndTime),
                            data.RecordType, data.RecordScheduleLSH},
                           "TCfg_RecordingTime", data.LSH);
}

bool CRecordingTimeDataProcess::Update(const tagRecordingTimeData& data)
{
    return ExecNetSysSQL("UPDATE TCfg_RecordingTime SET BeginTime = ?, EndTime = ?, "
                         "RecordType = ?, RecordScheduleLSH = ? WHERE LSH = ?;",
                         {TimeOfDayToString(data.BeginTime), TimeOfDayToString(data.EndTime),
                          data.RecordType, data.RecordScheduleLSH, data.LSH});
}

bool CRecordingTimeDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TCfg_RecordingTime WHERE (LSH = ?);", {lsh});
}

bool CRecordingTimeDataProcess::DeleteBySchedule(int scheduleLSH)
{
    // Clears the whole day row's periods, whereas Delete removes a single period by its own LSH.
    return ExecNetSysSQL("DELETE FROM TCfg_RecordingTime WHERE (RecordScheduleLSH = ?);",
                         {scheduleLSH});
}

} // namespace Vantic
