#include "module/InfoMgr/DataProcess/EmapDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

#include <cmath>

namespace Vantic {

namespace {

// The scale keeps six decimals, as its stored text always had.
double SixDecimals(double value)
{
    return std::round(value * 1e6) / 1e6;
}

} // namespace

void CEmapDataProcess::Select(std::vector<tagEmapData>& result)
{
    result.clear();
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TInfo_Emap;", recordset))
        return;
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        tagEmapData data;
        data.LSH = recordset.GetInt(0);
        CopyTextToBuffer(data.Name, recordset.GetString(1));
        data.GroupLSH = recordset.GetInt(2);
        CopyTextToBuffer(data.MapFilePath, recordset.GetString(3));
        data.ViewXPos = recordset.GetInt(4);
        data.ViewYPos = recordset.GetInt(5);
        data.IsLockScale = recordset.GetInt(6) != 0;
        data.Scale = recordset.GetDouble(7);
        result.push_back(data);
    }
}

bool CEmapDataProcess::Insert(tagEmapData& data)
{
    return InsertNetSysRow(
        "INSERT INTO TInfo_Emap (Name, GroupLSH, MapFilePath, ViewXPos, ViewYPos, IsLockScale, "
        "Scale) VALUES (?, ?, ?, ?, ?, ?, ?);",
        {StoredFieldText(data.Name), data.GroupLSH, StoredFieldText(data.MapFilePath), data.ViewXPos,
         data.ViewYPos, data.IsLockScale, SixDecimals(data.Scale)},
        "TInfo_Emap", data.LSH);
}

bool CEmapDataProcess::Update(const tagEmapData& data)
{
    return ExecNetSysSQL(
        "UPDATE TInfo_Emap SET Name = ?, GroupLSH = ?, MapFilePath = ?, ViewXPos = ?, "
        "ViewYPos = ?, IsLockScale = ?, Scale = ? WHERE (LSH = ?);",
        {StoredFieldText(data.Name), data.GroupLSH, StoredFieldText(data.MapFilePath), data.ViewXPos,
         data.ViewYPos, data.IsLockScale, SixDecimals(data.Scale), data.LSH});
}

bool CEmapDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_Emap WHERE (LSH = ?);", {lsh});
}

bool CEmapDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_Emap;");
}

} // namespace Vantic
