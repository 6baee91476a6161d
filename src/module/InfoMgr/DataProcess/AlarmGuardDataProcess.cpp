#include "module/InfoMgr/DataProcess/AlarmGuardDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

void CAlarmGuardDataProcess::Select(std::vector<tagAlarmGuardData>& result)
{
    result.clear();
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TInfo_AlarmGuard", recordset))
        return;
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        tagAlarmGuardData data;
        data.DeviceLSH = recordset.GetInt(0);
        data.NVRLSH = recordset.GetInt(1);
        data.DecoderLSH = recordset.GetInt(2);
        result.push_back(data);
    }
}

bool CAlarmGuardDataProcess::Insert(const tagAlarmGuardData& data)
{
    return ExecNetSysSQL("INSERT INTO TInfo_AlarmGuard VALUES(?, ?, ?)",
                         {data.DeviceLSH, data.NVRLSH, data.DecoderLSH});
}

bool CAlarmGuardDataProcess::Delete(const tagAlarmGuardData& data)
{
    return ExecNetSysSQL("DELETE FROM TInfo_AlarmGuard WHERE (DeviceLSH = ? AND NVRLSH = ? AND "
                         "DecoderLSH = ?)",
                         {data.DeviceLSH, data.NVRLSH, data.DecoderLSH});
}

} // namespace Vantic
