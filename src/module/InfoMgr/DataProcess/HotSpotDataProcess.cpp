#include "module/InfoMgr/DataProcess/HotSpotDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

void CHotSpotDataProcess::SelectByEmapLSH(std::vector<tagHotSpotData>& result, int emapLSH)
{
    result.clear();
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TInfo_HotSpot WHERE EmapLSH = ?;", {emapLSH}, recordset))
        return;
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        tagHotSpotData data;
        data.LSH = recordset.GetInt(0);
        CopyTextToBuffer(data.Name, recordset.GetString(1));
        data.EmapLSH = recordset.GetInt(2);
        data.StreamLSH = recordset.GetInt(3);
        data.XPos = recordset.GetInt(4);
        data.YPos = recordset.GetInt(5);
        data.Color = recordset.GetInt(6);
        data.PicIndex = recordset.GetInt(7);
        result.push_back(data);
    }
}

bool CHotSpotDataProcess::Insert(tagHotSpotData& data)
{
    return InsertNetSysRow(
        "INSERT INTO TInfo_HotSpot (Name, EmapLSH, StreamLSH, XPos, YPos, Color, PicIndex) "
        "VALUES (?, ?, ?, ?, ?, ?, ?);",
        {StoredFieldText(data.Name), data.EmapLSH, data.StreamLSH, data.XPos, data.YPos, data.Color,
         data.PicIndex},
        "TInfo_HotSpot", data.LSH);
}

bool CHotSpotDataProcess::Update(const tagHotSpotData& data)
{
    return ExecNetSysSQL(
        "UPDATE TInfo_HotSpot SET Name = ?, EmapLSH = ?, StreamLSH = ?, XPos = ?, YPos = ?, "
        "Color = ?, PicIndex = ? WHERE (LSH = ?);",
        {StoredFieldText(data.Name), data.EmapLSH, data.StreamLSH, data.XPos, data.YPos, data.Color,
         data.PicIndex, data.LSH});
}

bool CHotSpotDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_HotSpot WHERE (LSH = ?);", {lsh});
}

bool CHotSpotDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_HotSpot;");
}

} // namespace Vantic
