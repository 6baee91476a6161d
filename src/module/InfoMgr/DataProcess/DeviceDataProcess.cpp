/*
 * Maps rows of TInfo_Device to tagDeviceData and back, and answers lookups by key, address, name
 * and identifier. Both Select methods share ReadRow, and Insert and Update share RowValues, so the
 * column order lives in few places that must change together. Passwords are converted in those two
 * helpers, so the public methods do not handle them separately. The lookups return a plain bool,
 * in which a failed query and a missing row look the same.
 */
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"
#include "module/Security/SecretWipe.h"

#include <cstring>

namespace Vantic {

namespace {

// Expects the recordset to stand on a row of SELECT * from TInfo_Device, since the indexes 0 to 19
// are positions in the table. Fields without a column, such as the tunnel state, are left as they
// were, so callers pass a fresh record.
void ReadRow(const CSQLite3Recordset& recordset, tagDeviceData& data)
{
    data.LSH = recordset.GetInt(0);
    CopyTextToBuffer(data.Name, recordset.GetString(1));
    CopyTextToBuffer(data.Address, recordset.GetString(2));
    CopyTextToBuffer(data.UserName, recordset.GetString(3));
    ReadPassword(data.UserPwd, recordset.GetString(4), "CDeviceDataProcess::Select");
    // The cast keeps the low 16 bits, so a stored 70000 would be read as 4464.
    data.Port = static_cast<unsigned short>(recordset.GetInt(5));
    CopyTextToBuffer(data.Identifier, recordset.GetString(6));
    CopyTextToBuffer(data.IPServerAddr, recordset.GetString(7));
    CopyTextToBuffer(data.MulticastAddr, recordset.GetString(8));
    data.LoginType = recordset.GetInt(9);
    data.InputChanNum = recordset.GetInt(10);
    data.InputIpChanNum = recordset.GetInt(11);
    data.RealChanNum = recordset.GetInt(12);
    data.RealIpChanNum = recordset.GetInt(13);
    data.ZeroChanNum = recordset.GetInt(14);
    data.StarChanNo = recordset.GetInt(15);
    data.DVRType = recordset.GetInt(16);
    CopyTextToBuffer(data.IDForLoginIPServer, recordset.GetString(17));
    data.ServerPort = static_cast<unsigned short>(recordset.GetInt(18));
    data.CompanyType = recordset.GetInt(19);
}

// rowExists: an update, which keeps a password sealed under another account until a new
// one is entered.
bool RowValues(const tagDeviceData& data, SqlParams& params, const char* origin,
               bool rowExists = false)
{
    const CWipedText plain(StoredFieldText(data.UserPwd));
    std::string password;
    // An update needs data.LSH to be set already, because the stored password is looked up by that
    // key. An insert has no row to look at and protects the given text directly.
    const bool protectedOk =
        rowExists ? ProtectPasswordOfRow(plain.Get(),
                                         "SELECT UserPwd FROM TInfo_Device WHERE (LSH = ?);",
                                         {data.LSH}, password, origin)
                  : ProtectPassword(plain.Get(), password, origin);
    // Returning before params are filled keeps a record without a protected password away from the
    // SQL statement.
    if (!protectedOk)
        return false;
    // These 19 values stand in the order of the column lists in Insert and Update. Binding is by
    // position, so swapping two integers here would store them in each other's columns without an
    // SQL error.
    params = {StoredFieldText(data.Name),
              StoredFieldText(data.Address),
              StoredFieldText(data.UserName),
              password,
              data.Port,
              StoredFieldText(data.Identifier),
              StoredFieldText(data.IPServerAddr),
              StoredFieldText(data.MulticastAddr),
              data.LoginType,
              data.InputChanNum,
              data.InputIpChanNum,
              data.RealChanNum,
              data.RealIpChanNum,
              data.ZeroChanNum,
              data.StarChanNo,
              data.DVRType,
              StoredFieldText(data.IDForLoginIPServer),
              data.ServerPort,
              data.CompanyType};
    return true;
}

// True when the query's first row holds a key other than 0.
bool FirstKeyNonZero(const std::string& sql, const SqlParams& params)
{
    // The three Exists checks rest on this. A failed query, no row and a key of 0 all give false,
    // so false does not prove that the value is free.
    CSQLite3Recordset recordset;
    return QueryNetSysSQL(sql, params, recordset) && !recordset.IsEOF()
           && recordset.GetInt(0) != 0;
}

} // namespace

void CDeviceDataProcess::Select(std::vector<tagDeviceData>& result)
{
    // Emptied before the query, so a failure yields an empty list instead of the previous devices.
    result.clear();
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TInfo_Device;", recordset))
        return;
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        tagDeviceData data;
        ReadRow(recordset, data);
        result.push_back(data);
    }
}

bool CDeviceDataProcess::SelectByLSH(int lsh, tagDeviceData& data)
{
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL("SELECT * FROM TInfo_Device WHERE (LSH = ?);", {lsh}, recordset)
        && !recordset.IsEOF()) {
        // Resets what the caller's record held before, including the tunnel fields that ReadRow
        // does not fill.
        data = tagDeviceData();
        ReadRow(recordset, data);
        return true;
    }
    // Zeroing differs from a default record: LSH becomes 0 instead of -1 and Port 0 instead of
    // 8000. Callers should test the result and not compare LSH with -1.
    std::memset(static_cast<void*>(&data), 0, sizeof(data));
    return false;
}

// Finds a device by address and port together, so two devices behind one address are told apart by
// port. If several rows match, the first one returned is used, and no order is asked for.
bool CDeviceDataProcess::SelectLSHByAddress(const char* address, int port, int& lsh)
{
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL("SELECT LSH FROM TInfo_Device WHERE (Address = ? AND Port = ?);",
                       {address, port}, recordset)
        && !recordset.IsEOF()) {
        lsh = recordset.GetInt(0);
        return true;
    }
    // A miss overwrites the caller's value with -1, the same number a new tagDeviceData has as its
    // LSH.
    lsh = -1;
    return false;
}

// ownLSH leaves the edited device out of the search. For a new device the default -1 excludes no
// row with a positive key.
bool CDeviceDataProcess::ExistsName(const char* name, int ownLSH)
{
    return FirstKeyNonZero("SELECT LSH FROM TInfo_Device WHERE (Name = ? AND LSH != ?);",
                           {name, ownLSH});
}

// Only the pair counts as a duplicate: the same address with ports 8000 and 8001 is accepted as
// two devices.
bool CDeviceDataProcess::ExistsAddress(const char* address, int port, int ownLSH)
{
    return FirstKeyNonZero(
        "SELECT LSH FROM TInfo_Device WHERE (Address = ? AND Port = ? AND LSH != ?);",
        {address, port, ownLSH});
}

bool CDeviceDataProcess::ExistsIdentifier(const char* identifier, int ownLSH)
{
    return FirstKeyNonZero("SELECT LSH FROM TInfo_Device WHERE (Identifier = ? AND LSH != ?);",
                           {identifier, ownLSH});
}

bool CDeviceDataProcess::Insert(tagDeviceData& data)
{
    SqlParams params;
    if (!RowValues(data, params, "CDeviceDataProcess::Insert"))
        return false;
    return InsertNetSysRow(
        "INSERT INTO TInfo_Device (Name, Address, UserName, UserPwd, Port, Identifier, "
        "IPServerAddr, MulticastAddr, LoginType, InputChanNum, InputIpChanNum, RealChanNum, "
        "RealIpChanNum, ZeroChanNum, StarChanNo, DVRType, IDForLoginIPServer, ServerPort, "
        "CompanyType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        params, "TInfo_Device", data.LSH);
}

bool CDeviceDataProcess::Update(const tagDeviceData& data)
{
    SqlParams params;
    if (!RowValues(data, params, "CDeviceDataProcess::Update", true))
        return false;
    // The key belongs to the 20th placeholder, in the WHERE clause, and so has to follow the 19
    // column values.
    params.emplace_back(data.LSH);
    return ExecNetSysSQL(
        "UPDATE TInfo_Device SET Name = ?, Address = ?, UserName = ?, UserPwd = ?, Port = ?, "
        "Identifier = ?, IPServerAddr = ?, MulticastAddr = ?, LoginType = ?, InputChanNum = ?, "
        "InputIpChanNum = ?, RealChanNum = ?, RealIpChanNum = ?, ZeroChanNum = ?, "
        "StarChanNo = ?, DVRType = ?, IDForLoginIPServer = ?, ServerPort = ?, CompanyType = ? "
        "WHERE (LSH = ?);",
        params);
}

// The statement names only TInfo_Device; this method runs no statement of its own for channels,
// presets or permissions.
bool CDeviceDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_Device WHERE (LSH = ?);", {lsh});
}

bool CDeviceDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_Device;");
}

} // namespace Vantic
