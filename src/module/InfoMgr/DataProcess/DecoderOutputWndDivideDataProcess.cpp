/*
 * Keeps the list of division types of an output as one table row per type, and reads it back in
 * the order it was written.
 */
#include "module/InfoMgr/DataProcess/DecoderOutputWndDivideDataProcess.h"

#include "module/InfoMgr/DataProcess/DataBaseTransaction.h"
#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

void CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(std::vector<int>& result,
                                                           int outputLSH)
{
    result.clear();
    CSQLite3Recordset recordset;
    // Table order is the order the divisions were written.
    if (!QueryNetSysSQL("SELECT WndDivideType FROM TInfo_DecoderOutputWndDivide WHERE "
                        "DecoderOutputLSH = ? ORDER BY DecoderOutputLSH, rowid;",
                        {outputLSH}, recordset)) {
        return;
    }
    for (; !recordset.IsEOF(); recordset.MoveNext())
        result.push_back(recordset.GetInt(0));
}

// Adds rows without removing those the output already has, so replacing a list needs a delete
// beforehand.
bool CDecoderOutputWndDivideDataProcess::InsertAll(const std::vector<int>& divisions,
                                                   int outputLSH)
{
    const char* const sql = "INSERT INTO TInfo_DecoderOutputWndDivide (WndDivideType, "
                            "DecoderOutputLSH) VALUES(?, ?)";
    // A single INSERT is atomic in SQLite by itself and needs no explicit transaction.
    if (divisions.size() == 1)
        return ExecNetSysSQL(sql, {divisions.front(), outputLSH});
    // Must be created before the loop so the inserts share one commit: divisions {1, 4, 9} give
    // three inserts and one Commit.
    CDataBaseTransaction transaction;
    for (int division : divisions)
        ExecNetSysSQL(sql, {division, outputLSH});
    return transaction.Commit();
}

} // namespace Vantic
