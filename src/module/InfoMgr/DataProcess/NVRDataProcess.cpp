#include "module/InfoMgr/DataProcess/NVRDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"
#include "module/Security/SecretWipe.h"

namespace Vantic {

namespace {

// rowExists: an update, which keeps a password sealed under another account until a new
// one is entered.
bool RowValues(const tagNVRData& data, SqlParams& params, const char* origin,
               bool rowExists = false)
{
    const CWipedText plain(StoredFieldText(data.UserPwd));
    std::string password;
    const bool protectedOk =
        rowExists ? ProtectPasswordOfRow(plain.Get(),
                                         "SELECT UserPwd FROM TInfo_NVR WHERE (LSH = ?);",
                                         {data.LSH}, password, origin)
                  : ProtectPassword(plain.Get(), password, origin);
    if (!protectedOk)
        return false;
    params = {StoredFieldText(data.Name),         StoredFieldText(data.Address),
              StoredFieldText(data.UserName),     password,
              data.Port,                    StoredFieldText(data.Identifier),
              StoredFieldText(data.IPServerAddr), data.LoginType,
              StoredFieldText(data.IDForLoginIPServer)};
    return true;
}

} // namespace

void CNVRDataProcess::Select(std::vector<tagNVRData>& result)
{
    result.clear();
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TInfo_NVR;", recordset))
        return;
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        tagNVRData data;
        data.LSH = recordset.GetInt(0);
        CopyTextToBuffer(data.Name, recordset.GetString(1));
        CopyTextToBuffer(data.Address, recordset.GetString(2));
        CopyTextToBuffer(data.UserName, recordset.GetString(3));
        ReadPassword(data.UserPwd, recordset.GetString(4), "CNVRDataProcess::Select");
        data.Port = static_cast<unsigned short>(recordset.GetInt(5));
        CopyTextToBuffer(data.Identifier, recordset.GetString(6));
        CopyTextToBuffer(data.IPServerAddr, recordset.GetString(7));
        data.LoginType = recordset.GetInt(8);
        CopyTextToBuffer(data.IDForLoginIPServer, recordset.GetString(9));
        result.push_back(data);
    }
}

bool CNVRDataProcess::IsIdentifierUsed(const char* identifier, int lsh)
{
    CSQLite3Recordset recordset;
    return QueryNetSysSQL("SELECT LSH FROM TInfo_NVR WHERE (Identifier = ? AND LSH != ?);",
                          {identifier, lsh}, recordset)
           && !recordset.IsEOF();
}

bool CNVRDataProcess::Insert(tagNVRData& data)
{
    SqlParams params;
    if (!RowValues(data, params, "CNVRDataProcess::Insert"))
        return false;
    return InsertNetSysRow(
        "INSERT INTO TInfo_NVR (Name, Address, UserName, UserPwd, Port, Identifier, "
        "IPServerAddr, LoginType, IDForLoginIPServer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);",
        params, "TInfo_NVR", data.LSH);
}

bool CNVRDataProcess::Update(const tagNVRData& data)
{
    SqlParams params;
    if (!RowValues(data, params, "CNVRDataProcess::Update", true))
        return false;
    params.emplace_back(data.LSH);
    return ExecNetSysSQL(
        "UPDATE TInfo_NVR SET Name = ?, Address = ?, UserName = ?, UserPwd = ?, Port = ?, "
        "Identifier = ?, IPServerAddr = ?, LoginType = ?, IDForLoginIPServer = ? "
        "WHERE (LSH = ?);",
        params);
}

bool CNVRDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_NVR WHERE (LSH = ?);", {lsh});
}

bool CNVRDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_NVR;");
}

} // namespace Vantic
