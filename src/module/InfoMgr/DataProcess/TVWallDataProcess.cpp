/*
 * Reads and writes the wall's settings row, keyed by LSH, through the shared NetSys query helpers.
 */
#include "module/InfoMgr/DataProcess/TVWallDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

bool CTVWallDataProcess::Select(tagTVWallData& data)
{
    CSQLite3Recordset recordset;
    // If the table holds several rows, the one with the lowest LSH is taken.
    if (QueryNetSysSQL("SELECT * FROM TInfo_TVWall ORDER BY LSH;", recordset)
        && !recordset.IsEOF()) {
        // Columns are read by position, so LSH and CurOutputCfg must stay the table's first two.
        data.LSH = recordset.GetInt(0);
        data.CurOutputCfg = recordset.GetInt(1);
        return true;
    }
    // A failed query or an empty table resets the caller's record to LSH -1, so no old key
    // survives.
    data = tagTVWallData();
    return false;
}

bool CTVWallDataProcess::Insert(tagTVWallData& data)
{
    return InsertNetSysRow("INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (?);",
                           {data.CurOutputCfg}, "TInfo_TVWall", data.LSH);
}

bool CTVWallDataProcess::Update(const tagTVWallData& data)
{
    return ExecNetSysSQL("UPDATE TInfo_TVWall SET CurOutputCfg = ? WHERE LSH = ?;",
                         {data.CurOutputCfg, data.LSH});
}

bool CTVWallDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_TVWall WHERE (LSH = ?);", {lsh});
}

} // namespace Vantic
