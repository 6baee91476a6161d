/*
 * Reads and writes the regions of decoder outputs in TInfo_DecoderOutputRegion. A region has no
 * key of its own here: Update and Delete find it by the pair of DecoderOutputLSH and RegionNo, so
 * callers must keep both.
 */
#include "module/InfoMgr/DataProcess/DecoderOutputRegionDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

void CDecoderOutputRegionDataProcess::SelectByOutputLSH(
    std::vector<tagDecoderOutputRegionData>& result, int outputLSH)
{
    result.clear();
    CSQLite3Recordset recordset;
    // The query has no ORDER BY, so callers must not rely on regions arriving by RegionNo.
    if (!QueryNetSysSQL("SELECT * FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = ?;",
                        {outputLSH}, recordset)) {
        return;
    }
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        tagDecoderOutputRegionData data;
        data.DecoderOutputLSH = recordset.GetInt(0);
        data.RegionNo = recordset.GetInt(1);
        CopyTextToBuffer(data.RegionIndex, recordset.GetString(2));
        data.Usage = recordset.GetInt(3);
        result.push_back(data);
    }
}

bool CDecoderOutputRegionDataProcess::Insert(const tagDecoderOutputRegionData& data)
{
    return ExecNetSysSQL("INSERT INTO TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo, "
                         "RegionIndex, Usage) VALUES (?, ?, ?, ?);",
                         {data.DecoderOutputLSH, data.RegionNo, StoredFieldText(data.RegionIndex),
                          data.Usage});
}

// Changes only RegionIndex and Usage; the last two arguments pick the row. To SQLite an UPDATE
// that matches no row is not an error, so a missing region is not created.
bool CDecoderOutputRegionDataProcess::Update(const char* regionIndex, int usage, int outputLSH,
                                             int regionNo)
{
    return ExecNetSysSQL("UPDATE TInfo_DecoderOutputRegion SET RegionIndex = ?, Usage = ? WHERE "
                         "(DecoderOutputLSH = ? AND RegionNo = ?);",
                         {regionIndex, usage, outputLSH, regionNo});
}

bool CDecoderOutputRegionDataProcess::Delete(int outputLSH, int regionNo)
{
    return ExecNetSysSQL("DELETE FROM TInfo_DecoderOutputRegion WHERE (DecoderOutputLSH = ? AND "
                         "RegionNo = ?);",
                         {outputLSH, regionNo});
}

// Clears the regions of all outputs, not of a single one.
bool CDecoderOutputRegionDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_DecoderOutputRegion;");
}

} // namespace Vantic
