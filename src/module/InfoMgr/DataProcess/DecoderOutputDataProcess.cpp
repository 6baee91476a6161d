/*
 * Stores the outputs of a decoder in TInfo_DecoderOutput, each row tied to its decoder by
 * DecoderLSH. Reading turns rows into tagDecoderOutputData by column position, and writing binds
 * the fields in the order the statement names them. Each method runs one statement through the
 * NetSys helpers and keeps nothing afterwards.
 */
#include "module/InfoMgr/DataProcess/DecoderOutputDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

void CDecoderOutputDataProcess::SelectByDecoderLSH(std::vector<tagDecoderOutputData>& result,
                                                   int decoderLSH)
{
    // The old content goes even when the query then fails, so outputs of a previously read decoder
    // cannot remain in the list.
    result.clear();
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TInfo_DecoderOutput WHERE DecoderLSH = ? ORDER BY "
                        "OutputNo;",
                        {decoderLSH}, recordset)) {
        return;
    }
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        // RuntimeA and RuntimeB have no column and keep their defaults of 0 and -1.
        tagDecoderOutputData data;
        data.LSH = recordset.GetInt(0);
        CopyTextToBuffer(data.Name, recordset.GetString(1));
        data.DecoderLSH = recordset.GetInt(2);
        data.OutputNo = recordset.GetInt(3);
        data.OutputType = recordset.GetInt(4);
        // Any stored number other than 0 counts as enabled.
        data.IsEnable = recordset.GetInt(5) != 0;
        data.DivideType = recordset.GetInt(6);
        data.XPos = recordset.GetInt(7);
        data.YPos = recordset.GetInt(8);
        data.Width = recordset.GetInt(9);
        data.Height = recordset.GetInt(10);
        result.push_back(data);
    }
}

bool CDecoderOutputDataProcess::Insert(tagDecoderOutputData& data)
{
    return InsertNetSysRow(
        "INSERT INTO TInfo_DecoderOutput (Name, DecoderLSH, OutputNo, OutputType, IsEnable, "
        "DivideType, XPos, YPos, Width, Height) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        {StoredFieldText(data.Name), data.DecoderLSH, data.OutputNo, data.OutputType, data.IsEnable,
         data.DivideType, data.XPos, data.YPos, data.Width, data.Height},
        "TInfo_DecoderOutput", data.LSH);
}

// LSH selects the row and is bound last. DecoderLSH is among the values set, so a changed
// DecoderLSH moves the output to another decoder.
bool CDecoderOutputDataProcess::Update(const tagDecoderOutputData& data)
{
    return ExecNetSysSQL(
        "UPDATE TInfo_DecoderOutput SET Name = ?, DecoderLSH = ?, OutputNo = ?, OutputType = ?, "
        "IsEnable = ?, DivideType = ?, XPos = ?, YPos = ?, Width = ?, Height = ? WHERE LSH = ?;",
        {StoredFieldText(data.Name), data.DecoderLSH, data.OutputNo, data.OutputType, data.IsEnable,
         data.DivideType, data.XPos, data.YPos, data.Width, data.Height, data.LSH});
}

bool CDecoderOutputDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_DecoderOutput WHERE (LSH = ?);", {lsh});
}

// Takes the key of the decoder, not of an output, and one call can remove several rows.
bool CDecoderOutputDataProcess::DeleteByDecoderLSH(int decoderLSH)
{
    return ExecNetSysSQL("DELETE FROM TInfo_DecoderOutput WHERE (DecoderLSH = ?);",
                         {decoderLSH});
}

} // namespace Vantic
