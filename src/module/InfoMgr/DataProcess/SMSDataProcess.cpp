/*
 * Keeps the list of stream-media servers in TInfo_SMS, converting between table rows and
 * tagSMSData through the shared database helpers. Reads depend on column positions; Update and
 * Delete address a row by its LSH.
 */
#include "module/InfoMgr/DataProcess/SMSDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

void CSMSDataProcess::Select(std::vector<tagSMSData>& result)
{
    result.clear();
    CSQLite3Recordset recordset;
    // Without an ORDER BY the order of the rows is left to SQLite, so callers should not depend on
    // it.
    if (!QueryNetSysSQL("SELECT * FROM TInfo_SMS;", recordset))
        return;
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        tagSMSData data;
        data.LSH = recordset.GetInt(0);
        CopyTextToBuffer(data.Name, recordset.GetString(1));
        CopyTextToBuffer(data.Address, recordset.GetString(2));
        // The column is read as an int and narrowed to 16 bits, so values from 0 to 65535 come
        // back unchanged.
        data.Port = static_cast<unsigned short>(recordset.GetInt(3));
        data.Protocol = recordset.GetInt(4);
        result.push_back(data);
    }
}

bool CSMSDataProcess::Insert(tagSMSData& data)
{
    return InsertNetSysRow(
        "INSERT INTO TInfo_SMS (Name, Address, Port, Protocol) VALUES (?, ?, ?, ?);",
        {StoredFieldText(data.Name), StoredFieldText(data.Address), data.Port, data.Protocol}, "TInfo_SMS",
        data.LSH);
}

bool CSMSDataProcess::Update(const tagSMSData& data)
{
    return ExecNetSysSQL(
        "UPDATE TInfo_SMS SET Name = ?, Address = ?, Port = ?, Protocol = ? WHERE (LSH = ?);",
        {StoredFieldText(data.Name), StoredFieldText(data.Address), data.Port, data.Protocol, data.LSH});
}

bool CSMSDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_SMS WHERE (LSH = ?);", {lsh});
}

bool CSMSDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_SMS;");
}

} // namespace Vantic
