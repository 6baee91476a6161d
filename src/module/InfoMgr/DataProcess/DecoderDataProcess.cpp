/*
 * Maps rows of TInfo_Decoder to tagDecoderData and back through the shared NetSys SQL helpers.
 * Reading takes columns by position, while Insert and Update both build their values in RowValues,
 * so one ordered list serves two statements. A password passes through a protect call on its way
 * into the table and through ReadPassword on its way out. The class keeps no state between calls.
 */
#include "module/InfoMgr/DataProcess/DecoderDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"
#include "module/Security/SecretWipe.h"

namespace Vantic {

namespace {

// rowExists: an update, which keeps a password sealed under another account until a new
// one is entered.
bool RowValues(const tagDecoderData& data, SqlParams& params, const char* origin,
               bool rowExists = false)
{
    // The plain text stays in this local; params receive the string filled by the protect call
    // instead.
    const CWipedText plain(StoredFieldText(data.UserPwd));
    std::string password;
    const bool protectedOk =
        rowExists ? ProtectPasswordOfRow(plain.Get(),
                                         "SELECT UserPwd FROM TInfo_Decoder WHERE (LSH = ?);",
                                         {data.LSH}, password, origin)
                  : ProtectPassword(plain.Get(), password, origin);
    // params are still untouched at this point, so the caller can stop without running any SQL.
    if (!protectedOk)
        return false;
    // The order must match the column lists of both INSERT and UPDATE: 13 values for 13
    // placeholders. A new column has to be added at the same place in all three.
    params = {StoredFieldText(data.Name),
              StoredFieldText(data.Address),
              StoredFieldText(data.UserName),
              password,
              data.Port,
              StoredFieldText(data.Identifier),
              StoredFieldText(data.IPServerAddr),
              data.LoginType,
              data.BNCOutputNum,
              data.VGAOutputNum,
              data.HDMIOutputNum,
              data.DVIOutputNum,
              data.DecodingResolution};
    return true;
}

} // namespace

void CDecoderDataProcess::Select(std::vector<tagDecoderData>& result)
{
    // Clearing first means a failed query leaves an empty list, which the caller cannot tell from
    // an empty table.
    result.clear();
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TInfo_Decoder;", recordset))
        return;
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        // A fresh record per row gives the fields that are not stored their defaults, such as
        // VGAStartNo 1 and BNCStartNo 9.
        tagDecoderData data;
        // Indexes follow the column order of the table because of SELECT *, so a column inserted
        // in the middle would shift the ones after it.
        data.LSH = recordset.GetInt(0);
        CopyTextToBuffer(data.Name, recordset.GetString(1));
        CopyTextToBuffer(data.Address, recordset.GetString(2));
        CopyTextToBuffer(data.UserName, recordset.GetString(3));
        ReadPassword(data.UserPwd, recordset.GetString(4), "CDecoderDataProcess::Select");
        data.Port = static_cast<unsigned short>(recordset.GetInt(5));
        CopyTextToBuffer(data.Identifier, recordset.GetString(6));
        CopyTextToBuffer(data.IPServerAddr, recordset.GetString(7));
        data.LoginType = recordset.GetInt(8);
        data.BNCOutputNum = recordset.GetInt(9);
        data.VGAOutputNum = recordset.GetInt(10);
        data.HDMIOutputNum = recordset.GetInt(11);
        data.DVIOutputNum = recordset.GetInt(12);
        data.DecodingResolution = recordset.GetInt(13);
        result.push_back(data);
    }
}

// The row with ownLSH is left out, so a decoder being edited does not clash with itself. A failed
// query also gives false, the same answer as no duplicate.
bool CDecoderDataProcess::ExistsIdentifier(const char* identifier, int ownLSH)
{
    CSQLite3Recordset recordset;
    return QueryNetSysSQL("SELECT LSH FROM TInfo_Decoder WHERE (Identifier = ? AND LSH != ?);",
                          {identifier, ownLSH}, recordset)
           && !recordset.IsEOF() && recordset.GetInt(0) != 0;
}

bool CDecoderDataProcess::Insert(tagDecoderData& data)
{
    SqlParams params;
    if (!RowValues(data, params, "CDecoderDataProcess::Insert"))
        return false;
    return InsertNetSysRow(
        "INSERT INTO TInfo_Decoder (Name, Address, UserName, UserPwd, Port, Identifier, "
        "IPServerAddr, LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, "
        "DecodingResolution) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        params, "TInfo_Decoder", data.LSH);
}

bool CDecoderDataProcess::Update(const tagDecoderData& data)
{
    SqlParams params;
    if (!RowValues(data, params, "CDecoderDataProcess::Update", true))
        return false;
    // The key fills the 14th placeholder, the one in the WHERE clause, so it must be appended
    // after the 13 column values.
    params.emplace_back(data.LSH);
    return ExecNetSysSQL(
        "UPDATE TInfo_Decoder SET Name = ?, Address = ?, UserName = ?, UserPwd = ?, Port = ?, "
        "Identifier = ?, IPServerAddr = ?, LoginType = ?, BNCOutputNum = ?, VGAOutputNum = ?, "
        "HDMIOutputNum = ?, DVIOutputNum = ?, DecodingResolution = ? WHERE (LSH = ?);",
        params);
}

bool CDecoderDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_Decoder WHERE (LSH = ?);", {lsh});
}

bool CDecoderDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_Decoder;");
}

} // namespace Vantic
