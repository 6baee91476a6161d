#include "module/InfoMgr/DataProcess/HotZoneDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

void CHotZoneDataProcess::SelectByLocation(std::vector<tagHotZoneData>& result, int emapLSH)
{
    result.clear();
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TInfo_HotZone WHERE LocationEMapLSH = ?;", {emapLSH},
                        recordset)) {
        return;
    }
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        tagHotZoneData data;
        data.LSH = recordset.GetInt(0);
        CopyTextToBuffer(data.Name, recordset.GetString(1));
        data.XPos = recordset.GetInt(2);
        data.YPos = recordset.GetInt(3);
        data.Color = recordset.GetInt(4);
        data.PicIndex = recordset.GetInt(5);
        data.LocationEMapLSH = recordset.GetInt(6);
        data.AssociatedEMapLSH = recordset.GetInt(7);
        result.push_back(data);
    }
}

bool CHotZoneDataProcess::Insert(tagHotZoneData& data)
{
    return InsertNetSysRow(
        "INSERT INTO TInfo_HotZone (Name, XPos, YPos, Color, PicIndex, LocationEMapLSH, "
        "AssociatedEMapLSH) VALUES (?, ?, ?, ?, ?, ?, ?);",
        {StoredFieldText(data.Name), data.XPos, data.YPos, data.Color, data.PicIndex,
         data.LocationEMapLSH, data.AssociatedEMapLSH},
        "TInfo_HotZone", data.LSH);
}

bool CHotZoneDataProcess::Update(const tagHotZoneData& data)
{
    return ExecNetSysSQL(
        "UPDATE TInfo_HotZone SET Name = ?, XPos = ?, YPos = ?, Color = ?, PicIndex = ?, "
        "LocationEMapLSH = ?, AssociatedEMapLSH = ? WHERE (LSH = ?);",
        {StoredFieldText(data.Name), data.XPos, data.YPos, data.Color, data.PicIndex,
         data.LocationEMapLSH, data.AssociatedEMapLSH, data.LSH});
}

bool CHotZoneDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_HotZone WHERE (LSH = ?);", {lsh});
}

bool CHotZoneDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_HotZone;");
}

} // namespace Vantic
