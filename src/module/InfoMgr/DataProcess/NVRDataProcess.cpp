#include "module/InfoMgr/DataProcess/NVRDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

namespace {

bool RowValues(const tagNVRData& data, SqlParams& params, const char* origin)
{
    std::string password;
    if (!ProtectPassword(StoredFieldText(data.UserPwd), password, origin))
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
    if (!RowValues(data, params, "CNVRDataProcess::Update"))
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
