/*
 * Holds one user's row and answers what that user may do. A permission needs two things: a place
 * in the fixed list of the user's type and a stored permission row; a super user needs neither.
 * Changes to name, password, type and login time work on a copy of the row, write it to the
 * database, and take it over in memory only when the write succeeded, inside ChangeInBatch with
 * the manager's lock. Permission rows live only in the database and are read anew for each
 * question.
 */
#include "module/InfoMgr/UserMgr/User.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataBaseTransaction.h"
#include "module/Public/Utilities/ResourceText.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"

#include <algorithm>
#include <mutex>

namespace Vantic {

namespace {

const std::vector<int>& SuperUserPermissions()
{
    static const std::vector<int> kList = {1,   2,   3,   4,   5,   7,   8,   9,   10,
                                           12,  13,  14,  100, 101, 200, 202, 203, 300,
                                           301, 400, 401, 402, 404, 500, 501};
    return kList;
}

const std::vector<int>& AdministratorPermissions()
{
    static const std::vector<int> kList = {1,   2,   3,   4,   5,   7,   8,   9,
                                           10,  12,  13,  14,  100, 101, 200, 202,
                                           203, 300, 301, 400, 401, 402, 404};
    return kList;
}

const std::vector<int>& OperatorPermissions()
{
    static const std::vector<int> kList = {1,  2,  3,   4,   5,   7,   8,  9,
                                           10, 12, 13, 14, 100, 101, 200, 202, 203};
    return kList;
}

const std::vector<int>& PermissionsOfType(int type)
{
    switch (type) {
    case USER_DATA::SuperAdmin:
        return SuperUserPermissions();
    case USER_DATA::Admin:
        return AdministratorPermissions();
    case USER_DATA::Operator:
        return OperatorPermissions();
    default:
        // A row with an unknown type makes this throw, and the exception passes through
        // HasPermission, Grant and GetDefaultPermissions to their callers.
        throw CError(ERROR_LEVEL1_VALUE, "未知的用户类型", 0);
    }
}

// General permissions an operator cannot hold; dropped when a user becomes one.
const int kAdministratorOnly[] = {300, 301, 400, 401, 402, 404};

using WriteLock = std::unique_lock<boost::shared_mutex>;

} // namespace

boost::shared_mutex& CUser::ManagerLock()
{
    // One lock, owned by the manager, serves all users, so changes to different users also exclude
    // each other.
    return CSingleton<CUserMgr>::GetInstance()->m_lock;
}

CUser::CUser(const USER_DATA& data)
    : m_userData(data)
{
}

PermissionKind CUser::GetPermissionKind(int permission)
{
    // The gaps matter: 6 and 11 fall through to no kind. The ranges are wider than the type lists:
    // 201 is general here but in no list, so Grant and HasPermission refuse it for administrators
    // and operators.
    if ((permission >= 1 && permission <= 5) || (permission >= 7 && permission <= 10)
        || (permission >= 12 && permission <= 14)) {
        return PERMISSION_KIND_CAMERA;
    }
    if (permission == 100 || permission == 101)
        return PERMISSION_KIND_DEVICE;
    if ((permission >= 200 && permission <= 203) || (permission >= 300 && permission <= 304)
        || (permission >= 400 && permission <= 404) || permission == 500 || permission == 501) {
        return PERMISSION_KIND_GENERAL;
    }
    return PERMISSION_KIND_NONE;
}

std::vector<int> CUser::GetDefaultPermissions(int type)
{
    return PermissionsOfType(type);
}

bool CUser::IsInTypeList(int permission) const
{
    const std::vector<int>& list = PermissionsOfType(m_userData.Type);
    return std::find(list.begin(), list.end(), permission) != list.end();
}

bool CUser::SetName(const std::string& name)
{
    if (name.empty() || name == m_userData.Name)
        return false;
    CUser* pOther = CSingleton<CUserMgr>::GetInstance()->GetUserByName(name);
    // The lookup may return this same user, which does not block the change; only another holder
    // of the name does.
    if (pOther != nullptr && pOther != this)
        return false;
    return ChangeInBatch<WriteLock>(ManagerLock(), [&] {
        USER_DATA data = m_userData;
        CopyTextToBuffer(data.Name, name, 64);
        if (!CUserDataProcess::Update(data))
            return false;
        m_userData = data;
        return true;
    });
}

bool CUser::SetPassword(const std::string& password)
{
    // Setting the password the user already has counts as a refusal, not as a success without
    // work.
    if (password.empty() || CUserDataProcess::VerifyPassword(m_userData, password))
        return false;
    return ChangeInBatch<WriteLock>(ManagerLock(), [&] {
        USER_DATA data = m_userData;
        // The first call changes only the copy and the second writes it. If either fails the copy
        // is dropped, and the user in memory keeps the old password.
        if (!CUserDataProcess::SetPassword(data, password) || !CUserDataProcess::Update(data))
            return false;
        m_userData = data;
        return true;
    });
}

bool CUser::SetType(int type)
{
    // The super user type can be neither left nor given. This comes before the equality test, so
    // setting a super user to its own type returns false, while an operator set to operator
    // returns true without a write.
    if (m_userData.Type == USER_DATA::SuperAdmin || type == USER_DATA::SuperAdmin)
        return false;
    if (type == m_userData.Type)
        return true;
    if (type != USER_DATA::Admin && type != USER_DATA::Operator)
        return false;
    const bool stored = ChangeInBatch<WriteLock>(ManagerLock(), [&] {
        USER_DATA data = m_userData;
        data.Type = type;
        if (!CUserDataProcess::Update(data))
            return false;
        m_userData = data;
        return true;
    });
    if (!stored)
        return false;
    if (type == USER_DATA::Operator) {
        // An operator is refused these by the type list anyway, but rows left behind would count
        // again once the user became an administrator. The numbers are those of the administrator
        // list that the operator list lacks, so the three must be changed together.
        for (int permission : kAdministratorOnly)
            CUserPermissionDataProcess::Delete(m_userData.LSH, permission);
    }
    return true;
}

void CUser::SetLastLoginTime(int64_t timeSeconds, LoginCount count)
{
    ChangeInBatch<WriteLock>(ManagerLock(), [&] {
        SetLastLoginTimeLocked(timeSeconds, count);
        return true;
    });
}

// Takes no lock itself; SetLastLoginTime wraps it in ChangeInBatch with the manager's lock.
void CUser::SetLastLoginTimeLocked(int64_t timeSeconds, LoginCount count)
{
    // An earlier time drops the whole update, the login count included; an equal time is accepted.
    if (timeSeconds < m_userData.LastLoginTime) {
        // The time is logged as two 32-bit halves, low half first: 4294967297 appears as [1] [1].
        const auto value = static_cast<uint64_t>(timeSeconds);
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CUser::SetLastLoginTime]Login time error, current time is earlier than "
                   "the last login time! [%d] [%d]",
                   static_cast<int>(value & 0xFFFFFFFFu), static_cast<int>(value >> 32));
        return;
    }
    USER_DATA data = m_userData;
    data.LastLoginTime = timeSeconds;
    if (count == LOGIN_COUNTED)
        ++data.LoginTimes;
    if (CUserDataProcess::Update(data))
        m_userData = data;
}

bool CUser::HasPermission(int permission, int target) const
{
    if (m_userData.Type == USER_DATA::SuperAdmin)
        return true;
    // The type list is checked before the database, so a stored row cannot give a user more than
    // the type allows.
    if (!IsInTypeList(permission))
        return false;
    switch (GetPermissionKind(permission)) {
    case PERMISSION_KIND_CAMERA:
        return CUserPermissionDataProcess::ExistsForStream(m_userData.LSH, permission, target);
    case PERMISSION_KIND_DEVICE:
        return CUserPermissionDataProcess::ExistsForDevice(m_userData.LSH, permission, target);
    case PERMISSION_KIND_GENERAL:
        // A general permission has no target, so the one passed in is ignored.
        return CUserPermissionDataProcess::Exists(m_userData.LSH, permission);
    default:
        return false;
    }
}

void CUser::GetPermissions(std::vector<tagPermissionItem>& permissions) const
{
    permissions.clear();
    // An empty list here does not mean no rights: HasPermission grants a super user everything
    // without rows.
    if (m_userData.Type == USER_DATA::SuperAdmin)
        return;
    CUserPermissionDataProcess::SelectByUser(permissions, m_userData.LSH);
}

bool CUser::Grant(int permission, int target)
{
    if (m_userData.Type == USER_DATA::SuperAdmin || !IsInTypeList(permission))
        return false;
    switch (GetPermissionKind(permission)) {
    case PERMISSION_KIND_CAMERA:
        CUserPermissionDataProcess::InsertForStream(m_userData.LSH, permission, target);
        break;
    case PERMISSION_KIND_DEVICE:
        CUserPermissionDataProcess::InsertForDevice(m_userData.LSH, permission, target);
        break;
    case PERMISSION_KIND_GENERAL:
        CUserPermissionDataProcess::Insert(m_userData.LSH, permission);
        break;
    default:
        break;
    }
    return true;
}

bool CUser::SetPermissions(const std::vector<tagPermissionItem>& permissions)
{
    // Deletion and inserts share one transaction, so the new set replaces the old as a unit.
    BeginTransaction();
    CUserPermissionDataProcess::DeleteByUser(m_userData.LSH);
    for (const tagPermissionItem& item : permissions) {
        if (item.Targets.empty()) {
            // An item without targets still gets one Grant call. The -1 is only a filler, as Grant
            // does not use the target for a general permission.
            Grant(item.PermissionType, -1);
            continue;
        }
        for (int target : item.Targets)
            Grant(item.PermissionType, target);
    }
    return CommitTransaction();
}

void CUser::ClearPermissions()
{
    CUserPermissionDataProcess::DeleteByUser(m_userData.LSH);
}

} // namespace Vantic
