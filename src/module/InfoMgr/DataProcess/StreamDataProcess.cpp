#include "module/InfoMgr/DataProcess/StreamDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

#include <cstring>
#include <new>

namespace Vantic {

namespace {

void ReadRow(const CSQLite3Recordset& recordset, tagStreamData& data)
{
    data.LSH = recordset.GetInt(0);
    CopyTextToBuffer(data.Name, recordset.GetString(1));
    data.GroupLSH = recordset.GetInt(2);
    data.ChannelLSH = recordset.GetInt(3);
    data.StreamType = recordset.GetInt(4);
    data.Protocol = recordset.GetInt(5);
    data.SMSLSH = recordset.GetInt(6);
    CopyTextToBuffer(data.StreamIndex, recordset.GetString(7));
    data.IsInAlarm = recordset.GetInt(8) != 0;
    data.Sequence = recordset.GetInt(9);
}

int MaxSize(size_t maxSize)
{
    return static_cast<int>(std::min<size_t>(maxSize, 0x7fffffff));
}

} // namespace

void CStreamDataProcess::SelectByGroupLSH(std::vector<tagStreamData>& result, int groupLSH)
{
    result.clear();
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TInfo_Stream WHERE GroupLSH = ? ORDER BY Sequence, LSH;",
                        {groupLSH}, recordset)) {
        return;
    }
    std::vector<tagStreamData> unplaced;
    try {
        for (; !recordset.IsEOF(); recordset.MoveNext()) {
            tagStreamData data;
            ReadRow(recordset, data);
            if (data.Sequence == -1)
                unplaced.push_back(data);
            else
                result.push_back(data);
        }
        result.insert(result.end(), unplaced.begin(), unplaced.end());
    } catch (const std::bad_alloc&) {
        LogDataError("[kd][CStreamDataProcess::SelectByGroupLSH]Vector exceeds the maximum "
                     "limit, max size: %d, real size: %d",
                     MaxSize(result.max_size()), static_cast<int>(result.size()));
    }
}

void CStreamDataProcess::SelectBySMSLSH(std::vector<int>& result, int smsLSH)
{
    result.clear();
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT LSH FROM TInfo_Stream WHERE SMSLSH = ?;", {smsLSH}, recordset))
        return;
    try {
        result.reserve(128);
        for (; !recordset.IsEOF(); recordset.MoveNext())
            result.push_back(recordset.GetInt(0));
    } catch (const std::bad_alloc&) {
        LogDataError("[kd][CStreamDataProcess::SelectBySMSLSH]Vector exceeds the maximum limit, "
                     "max size: %d, real size: %d",
                     MaxSize(result.max_size()), static_cast<int>(result.size()));
    }
}

bool CStreamDataProcess::SelectByLSH(int lsh, tagStreamData& data)
{
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL("SELECT * FROM TInfo_Stream WHERE LSH = ?;", {lsh}, recordset)
        && !recordset.IsEOF()) {
        ReadRow(recordset, data);
        return true;
    }
    std::memset(static_cast<void*>(&data), 0, sizeof(data));
    return false;
}

bool CStreamDataProcess::Insert(tagStreamData& data)
{
    return InsertNetSysRow(
        "INSERT INTO TInfo_Stream (Name, GroupLSH, ChannelLSH, StreamType, Protocol, SMSLSH, "
        "StreamIndex, IsInAlarm, Sequence) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);",
        {StoredFieldText(data.Name), data.GroupLSH, data.ChannelLSH, data.StreamType, data.Protocol,
         data.SMSLSH, StoredFieldText(data.StreamIndex), data.IsInAlarm, data.Sequence},
        "TInfo_Stream", data.LSH);
}

bool CStreamDataProcess::Update(const tagStreamData& data)
{
    return ExecNetSysSQL(
        "UPDATE TInfo_Stream SET Name = ?, GroupLSH = ?, ChannelLSH = ?, StreamType = ?, "
        "Protocol = ?, SMSLSH = ?, StreamIndex = ?, IsInAlarm = ?, Sequence = ? WHERE LSH = ?;",
        {StoredFieldText(data.Name), data.GroupLSH, data.ChannelLSH, data.StreamType, data.Protocol,
         data.SMSLSH, StoredFieldText(data.StreamIndex), data.IsInAlarm, data.Sequence, data.LSH});
}

bool CStreamDataProcess::UpdateSequence(int sequence, int lsh)
{
    return ExecNetSysSQL("UPDATE TInfo_Stream SET Sequence = ? WHERE LSH = ?;", {sequence, lsh});
}

bool CStreamDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_Stream WHERE (LSH = ?);", {lsh});
}

bool CStreamDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_Stream;");
}

bool CStreamDataProcess::ExistsStreamIndex(const char* streamIndex)
{
    CSQLite3Recordset recordset;
    return QueryNetSysSQL("SELECT COUNT(*) FROM TInfo_Stream WHERE StreamIndex = ?;",
                          {streamIndex}, recordset)
           && !recordset.IsEOF() && recordset.GetInt(0) != 0;
}

} // namespace Vantic
