/*
 * Moves channel records between TInfo_Channel and tagChannelData. Reads go through QueryNetSysSQL
 * and are unpacked by ReadRow; writes go through ExecNetSysSQL or InsertNetSysRow, with the values
 * bound as parameters. No state is kept here, so the calls depend on each other only through the
 * table.
 */
#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

#include <cstring>

namespace Vantic {

namespace {

// Reads by position, not by column name: the SELECT * queries rely on the table having its columns
// in exactly this order.
void ReadRow(const CSQLite3Recordset& recordset, tagChannelData& data)
{
    data.LSH = recordset.GetInt(0);
    CopyTextToBuffer(data.Name, recordset.GetString(1));
    data.DeviceLSH = recordset.GetInt(2);
    data.ChannelType = recordset.GetInt(3);
    data.ChannelNo = recordset.GetInt(4);
    CopyTextToBuffer(data.PicturePath, recordset.GetString(5));
    data.NVRLSH = recordset.GetInt(6);
}

// A failed query also gives 0, so the caller cannot tell it from a device without such channels.
int CountOfType(int deviceLSH, int channelType)
{
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT COUNT(*) FROM TInfo_Channel WHERE (DeviceLSH = ? AND "
                        "ChannelType = ?);",
                        {deviceLSH, channelType}, recordset)
        || recordset.IsEOF()) {
        return 0;
    }
    return recordset.GetInt(0);
}

} // namespace

void CChannelDataProcess::SelectByDeviceLSH(std::vector<tagChannelData>& result, int deviceLSH)
{
    // Cleared before the query, so a failure leaves an empty list rather than the rows of an
    // earlier call.
    result.clear();
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TInfo_Channel WHERE DeviceLSH = ?;", {deviceLSH},
                        recordset)) {
        return;
    }
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        tagChannelData data;
        ReadRow(recordset, data);
        result.push_back(data);
    }
}

bool CChannelDataProcess::SelectByLSH(int lsh, tagChannelData& data)
{
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL("SELECT * FROM TInfo_Channel WHERE LSH = ?;", {lsh}, recordset)
        && !recordset.IsEOF()) {
        data = tagChannelData();
        ReadRow(recordset, data);
        return true;
    }
    // On a miss every field becomes 0, LSH and ChannelNo included, not the -1 a new tagChannelData
    // starts with; go by the return value.
    std::memset(static_cast<void*>(&data), 0, sizeof(data));
    return false;
}

void CChannelDataProcess::CountByType(int deviceLSH, int& analogCount, int& ipCount,
                                      int& zeroCount)
{
    // Each count is a query of its own. Channels of a type other than 0, 1 or 2 appear in none of
    // them.
    analogCount = CountOfType(deviceLSH, 0);
    ipCount = CountOfType(deviceLSH, 1);
    zeroCount = CountOfType(deviceLSH, 2);
}

bool CChannelDataProcess::Insert(tagChannelData& data)
{
    // The LSH passed in is not stored. InsertNetSysRow reads the new key back as MAX(LSH) under
    // the same statement lock and leaves data.LSH alone on failure.
    return InsertNetSysRow("INSERT INTO TInfo_Channel (Name, DeviceLSH, ChannelType, ChannelNo, "
                           "PicturePath, NVRLSH) VALUES (?, ?, ?, ?, ?, ?);",
                           {StoredFieldText(data.Name), data.DeviceLSH, data.ChannelType,
                            data.ChannelNo, StoredFieldText(data.PicturePath), data.NVRLSH},
                           "TInfo_Channel", data.LSH);
}

bool CChannelDataProcess::Update(const tagChannelData& data)
{
    // An LSH that matches no row changes nothing and still counts as success.
    return ExecNetSysSQL("UPDATE TInfo_Channel SET Name = ?, DeviceLSH = ?, ChannelType = ?, "
                         "ChannelNo = ?, PicturePath = ?, NVRLSH = ? WHERE LSH = ?;",
                         {StoredFieldText(data.Name), data.DeviceLSH, data.ChannelType, data.ChannelNo,
                          StoredFieldText(data.PicturePath), data.NVRLSH, data.LSH});
}

bool CChannelDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_Channel WHERE (LSH = ?);", {lsh});
}

bool CChannelDataProcess::DeleteByDeviceLSH(int deviceLSH)
{
    return ExecNetSysSQL("DELETE FROM TInfo_Channel WHERE (DeviceLSH = ?);", {deviceLSH});
}

bool CChannelDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_Channel;");
}

} // namespace Vantic
