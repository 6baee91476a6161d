#include "module/InfoMgr/DataProcess/StreamOnWallDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

void CStreamOnWallDataProcess::SelectByRegion(std::vector<tagStreamOnWallData>& result,
                                              int outputLSH, int regionNo)
{
    result.clear();
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TInfo_StreamOnWall WHERE (DecoderOutputLSH = ? AND "
                        "RegionNo = ?);",
                        {outputLSH, regionNo}, recordset)) {
        return;
    }
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        tagStreamOnWallData data;
        data.LSH = recordset.GetInt(0);
        data.DecoderOutputLSH = recordset.GetInt(1);
        data.RegionNo = recordset.GetInt(2);
        data.GroupLSH = recordset.GetInt(3);
        data.StreamLSH = recordset.GetInt(4);
        data.StreamEnable = recordset.GetInt(5) != 0;
        result.push_back(data);
    }
}

bool CStreamOnWallDataProcess::Insert(tagStreamOnWallData& data)
{
    return InsertNetSysRow("INSERT INTO TInfo_StreamOnWall (DecoderOutputLSH, RegionNo, "
                           "GroupLSH, StreamLSH, StreamEnable) VALUES (?, ?, ?, ?, ?);",
                           {data.DecoderOutputLSH, data.RegionNo, data.GroupLSH, data.StreamLSH,
                            data.StreamEnable},
                           "TInfo_StreamOnWall", data.LSH);
}

bool CStreamOnWallDataProcess::DeleteByRegion(int outputLSH, int regionNo)
{
    return ExecNetSysSQL("DELETE FROM TInfo_StreamOnWall WHERE (DecoderOutputLSH = ? AND "
                         "RegionNo = ?);",
                         {outputLSH, regionNo});
}

bool CStreamOnWallDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_StreamOnWall WHERE (LSH = ?);", {lsh});
}

bool CStreamOnWallDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_StreamOnWall;");
}

} // namespace Vantic
