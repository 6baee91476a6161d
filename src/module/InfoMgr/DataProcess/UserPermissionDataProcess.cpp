/*
 * Stores each user's permissions as rows of TInfo_UserPermission and groups them by type when they
 * are read. A grant names a type alone, a type with a stream, or a type with a device, and the
 * methods for each form fill or match just the columns it uses. SelectByUser picks the target
 * column by type number through IsStreamType and IsDeviceType, so a grant must be inserted with
 * the method that suits its type.
 */
#include "module/InfoMgr/DataProcess/UserPermissionDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

namespace {

// A failed query counts as zero, so the Exists methods answer false when the database cannot be
// read.
bool CountNonZero(const std::string& sql, const SqlParams& params)
{
    CSQLite3Recordset recordset;
    return QueryNetSysSQL(sql, params, recordset) && !recordset.IsEOF()
           && recordset.GetInt(0) != 0;
}

// The gaps matter: 0, 6, 11 and everything above 14 are no stream types, and unless IsDeviceType
// takes them (100 and 101) they are read back without a target.
bool IsStreamType(int type)
{
    return (type >= 1 && type <= 5) || (type >= 7 && type <= 10) || (type >= 12 && type <= 14);
}

bool IsDeviceType(int type)
{
    return type == 100 || type == 101;
}

} // namespace

void CUserPermissionDataProcess::SelectByUser(std::vector<tagPermissionItem>& result,
                                              int userLSH)
{
    result.clear();
    CSQLite3Recordset recordset;
    // The grouping below compares a row with the last item only, so it relies on PermissionType
    // being the first sort key.
    if (!QueryNetSysSQL("SELECT UserLSH, DeviceLSH, StreamLSH, PermissionType FROM "
                        "TInfo_UserPermission WHERE (UserLSH = ?) ORDER BY PermissionType, "
                        "DeviceLSH, StreamLSH;",
                        {userLSH}, recordset)) {
        return;
    }
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        const int type = recordset.GetInt(3);
        // A change of type opens a new item. Rows of type 1 with streams 7 and 9, then one of type
        // 6, give {1, [7, 9]} and {6, []}.
        if (result.empty() || result.back().PermissionType != type) {
            tagPermissionItem item;
            item.PermissionType = type;
            result.push_back(item);
        }
        if (IsStreamType(type))
            result.back().Targets.push_back(recordset.GetInt(2));
        else if (IsDeviceType(type))
            result.back().Targets.push_back(recordset.GetInt(1));
    }
}

bool CUserPermissionDataProcess::Exists(int userLSH, int type)
{
    return CountNonZero("SELECT COUNT(*) FROM TInfo_UserPermission WHERE (UserLSH = ? AND "
                        "PermissionType = ?);",
                        {userLSH, type});
}

bool CUserPermissionDataProcess::ExistsForStream(int userLSH, int type, int streamLSH)
{
    return CountNonZero("SELECT COUNT(*) FROM TInfo_UserPermission WHERE (UserLSH = ? AND "
                        "PermissionType = ? AND StreamLSH = ?);",
                        {userLSH, type, streamLSH});
}

bool CUserPermissionDataProcess::ExistsForDevice(int userLSH, int type, int deviceLSH)
{
    return CountNonZero("SELECT COUNT(*) FROM TInfo_UserPermission WHERE (UserLSH = ? AND "
                        "PermissionType = ? AND DeviceLSH = ?);",
                        {userLSH, type, deviceLSH});
}

// Exists matches on user and type alone, so a row of this type that names a stream or device also
// makes this return false.
bool CUserPermissionDataProcess::Insert(int userLSH, int type)
{
    if (Exists(userLSH, type))
        return false;
    ExecNetSysSQL("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType) VALUES (?, ?)",
                  {userLSH, type});
    return true;
}

bool CUserPermissionDataProcess::InsertForStream(int userLSH, int type, int streamLSH)
{
    ExecNetSysSQL("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, StreamLSH) VALUES "
                  "(?, ?, ?)",
                  {userLSH, type, streamLSH});
    return true;
}

// False means that this very user, type and device are already stored; the same type for another
// device does not stand in the way.
bool CUserPermissionDataProcess::InsertForDevice(int userLSH, int type, int deviceLSH)
{
    if (ExistsForDevice(userLSH, type, deviceLSH))
        return false;
    ExecNetSysSQL("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, DeviceLSH) VALUES "
                  "(?, ?, ?)",
                  {userLSH, type, deviceLSH});
    return true;
}

// Takes away every row of the type, including those that name a stream or device.
bool CUserPermissionDataProcess::Delete(int userLSH, int type)
{
    return ExecNetSysSQL("DELETE FROM TInfo_UserPermission WHERE (UserLSH = ? AND "
                         "PermissionType = ?);",
                         {userLSH, type});
}

bool CUserPermissionDataProcess::DeleteForStream(int userLSH, int type, int streamLSH)
{
    return ExecNetSysSQL("DELETE FROM TInfo_UserPermission WHERE (UserLSH = ? AND "
                         "PermissionType = ? AND StreamLSH = ?);",
                         {userLSH, type, streamLSH});
}

bool CUserPermissionDataProcess::DeleteForDevice(int userLSH, int type, int deviceLSH)
{
    return ExecNetSysSQL("DELETE FROM TInfo_UserPermission WHERE (UserLSH = ? AND "
                         "PermissionType = ? AND DeviceLSH = ?);",
                         {userLSH, type, deviceLSH});
}

bool CUserPermissionDataProcess::DeleteByUser(int userLSH)
{
    return ExecNetSysSQL("DELETE FROM TInfo_UserPermission WHERE (UserLSH = ?);", {userLSH});
}

bool CUserPermissionDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_UserPermission;");
}

} // namespace Vantic
