#include "module/InfoMgr/DataProcess/GroupDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

#include <cstring>

namespace Vantic {

namespace {

void ReadRow(const CSQLite3Recordset& recordset, tagGroupData& data)
{
    data.LSH = recordset.GetInt(0);
    CopyTextToBuffer(data.Name, recordset.GetString(1));
    CopyTextToBuffer(data.GroupIndex, recordset.GetString(2));
}

} // namespace

void CGroupDataProcess::Select(std::vector<tagGroupData>& result)
{
    result.clear();
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TInfo_Group;", recordset))
        return;
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        tagGroupData data;
        ReadRow(recordset, data);
        result.push_back(data);
    }
}

bool CGroupDataProcess::SelectByLSH(int lsh, tagGroupData& data)
{
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL("SELECT * FROM TInfo_Group WHERE LSH = ?; ", {lsh}, recordset)
        && !recordset.IsEOF()) {
        ReadRow(recordset, data);
        return true;
    }
    std::memset(static_cast<void*>(&data), 0, sizeof(data));
    return false;
}

bool CGroupDataProcess::Insert(tagGroupData& data)
{
    return InsertNetSysRow("INSERT INTO TInfo_Group (Name, GroupIndex) VALUES (?, ?);",
                           {StoredFieldText(data.Name), StoredFieldText(data.GroupIndex)}, "TInfo_Group",
                           data.LSH);
}

bool CGroupDataProcess::Update(const tagGroupData& data)
{
    return ExecNetSysSQL("UPDATE TInfo_Group SET Name = ?, GroupIndex = ? WHERE (LSH = ?);",
                         {StoredFieldText(data.Name), StoredFieldText(data.GroupIndex), data.LSH});
}

bool CGroupDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_Group WHERE (LSH = ?);", {lsh});
}

bool CGroupDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_Group;");
}

bool CGroupDataProcess::ExistsGroupIndex(const char* groupIndex)
{
    CSQLite3Recordset recordset;
    return QueryNetSysSQL("SELECT COUNT(*) FROM TInfo_Group WHERE (GroupIndex = ?);",
                          {groupIndex}, recordset)
           && !recordset.IsEOF() && recordset.GetInt(0) != 0;
}

} // namespace Vantic
