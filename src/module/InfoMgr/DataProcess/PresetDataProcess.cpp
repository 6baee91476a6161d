/*
 * Moves channel presets between TInfo_Preset and tagPresetData, running each statement through the
 * shared DataProcessUtil helpers. Reads take columns by position, while writes name their columns
 * and bind values. Update and Delete find their row by LSH, so they need one that came from a
 * stored row.
 */
#include "module/InfoMgr/DataProcess/PresetDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

void CPresetDataProcess::SelectByChannelLSH(std::vector<tagPresetData>& result, int channelLSH)
{
    result.clear();
    CSQLite3Recordset recordset;
    // A failed query returns with the list already cleared, so the caller sees the same as for a
    // channel without presets.
    if (!QueryNetSysSQL("SELECT * FROM TInfo_Preset WHERE ChannelLSH = ? ORDER BY PresetNo;",
                        {channelLSH}, recordset)) {
        return;
    }
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        tagPresetData data;
        // The indexes follow the column order of the table because of SELECT *.
        data.LSH = recordset.GetInt(0);
        CopyTextToBuffer(data.Name, recordset.GetString(1));
        data.ChannelLSH = recordset.GetInt(2);
        data.PresetNo = recordset.GetInt(3);
        result.push_back(data);
    }
}

bool CPresetDataProcess::Insert(tagPresetData& data)
{
    return InsertNetSysRow(
        "INSERT INTO TInfo_Preset (Name, ChannelLSH, PresetNo) VALUES (?, ?, ?);",
        {StoredFieldText(data.Name), data.ChannelLSH, data.PresetNo}, "TInfo_Preset", data.LSH);
}

bool CPresetDataProcess::Update(const tagPresetData& data)
{
    return ExecNetSysSQL(
        "UPDATE TInfo_Preset SET Name = ?, ChannelLSH = ?, PresetNo = ? WHERE LSH = ?;",
        {StoredFieldText(data.Name), data.ChannelLSH, data.PresetNo, data.LSH});
}

bool CPresetDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_Preset WHERE (LSH = ?);", {lsh});
}

bool CPresetDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_Preset;");
}

} // namespace Vantic
