/*
 * Decides from the current user's type which user rows show and who may be added, changed or
 * deleted, and carries out deletions with their log entries. The current user is read afresh from
 * the user manager for each question, so the answers follow a change of log-in. Apart from the
 * borrowed service pointers no state is kept; pUsers and pLog are used without a null check and
 * must be set.
 */
#include "ui/UserManagement/UserManagementLogic.h"

#include "ui/Tree/UserModel.h"
#include "ui/UserManagement/UserConfigLogic.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QDateTime>

#include <vector>

using namespace Vantic;

namespace {

constexpr int kOperationLogDeleteUser = 1901;

} // namespace

CUserManagementLogic::CUserManagementLogic(const tagUserServices& services)
    : m_services(services)
{
}

// Gives -1 when the user manager reports no current user, which lies outside the named types 0 to
// 2.
int CUserManagementLogic::CurrentUserType() const
{
    USER_DATA current;
    return m_services.pUsers->GetCurrentUser(current) ? current.Type : -1;
}

bool CUserManagementLogic::IsCurrentUser(const QString& name) const
{
    USER_DATA current;
    return m_services.pUsers->GetCurrentUser(current)
           && CUserConfigLogic::NameBytes(name) == FieldText(current.Name);
}

bool CUserManagementLogic::IsRowHidden(const QString& typeText, const QString& name) const
{
    switch (CurrentUserType()) {
    case USER_DATA::SuperAdmin:
        return typeText.isEmpty();
    case USER_DATA::Admin:
        // An administrator sees neither super users nor other administrators, but keeps its own
        // row.
        return typeText.isEmpty() || typeText == UserTypeToText(USER_DATA::SuperAdmin)
               || (typeText == UserTypeToText(USER_DATA::Admin) && !IsCurrentUser(name));
    default:
        return false;
    }
}

CUser* CUserManagementLogic::Find(const QString& name) const
{
    return m_services.pUsers->GetUserByName(CUserConfigLogic::NameBytes(name));
}

bool CUserManagementLogic::MayAdd() const
{
    const int type = CurrentUserType();
    return (type == USER_DATA::SuperAdmin || type == USER_DATA::Admin) && !IsFull();
}

bool CUserManagementLogic::MayModify(const QString& name) const
{
    const CUser* pTarget = Find(name);
    if (pTarget == nullptr)
        return false;
    // Asked before the type, so that an operator may modify its own entry although the switch
    // below would refuse it.
    if (IsCurrentUser(name))
        return true;
    switch (CurrentUserType()) {
    case USER_DATA::SuperAdmin:
        return true;
    case USER_DATA::Admin:
        return pTarget->GetUserInfo()->Type == USER_DATA::Operator;
    default:
        return false;
    }
}

bool CUserManagementLogic::MayRemove(const QString& name) const
{
    const CUser* pTarget = Find(name);
    if (pTarget == nullptr || IsCurrentUser(name))
        return false;
    switch (CurrentUserType()) {
    case USER_DATA::SuperAdmin:
        // A super user cannot delete another super user either; its own entry was already refused
        // above.
        return pTarget->GetUserInfo()->Type != USER_DATA::SuperAdmin;
    case USER_DATA::Admin:
        return pTarget->GetUserInfo()->Type == USER_DATA::Operator;
    default:
        return false;
    }
}

bool CUserManagementLogic::IsFull() const
{
    std::vector<CUser*> users;
    m_services.pUsers->GetAllUsers(users);
    // With 50 users there is room for one more, with 51 the list is full.
    return int(users.size()) >= kMaxUsers;
}

QStringList CUserManagementLogic::Remove(const QStringList& names, const QString& logText)
{
    QStringList removed;
    // The right is checked again for each name, and a refused or failed deletion leaves no log
    // entry. For {a, b, c} with b refused the result is {c, a}.
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        if (!MayRemove(*it))
            continue;
        if (!m_services.pUsers->DeleteUser(CUserConfigLogic::NameBytes(*it)))
            continue;
        removed << *it;
        WriteLog(kOperationLogDeleteUser, logText);
    }
    return removed;
}

void CUserManagementLogic::WriteLog(int code, const QString& text)
{
    USER_DATA current;
    // Without a current user the entry is still written, with -1 in place of the user's LSH.
    const int lsh = m_services.pUsers->GetCurrentUser(current) ? current.LSH : -1;
    m_services.pLog->InsertOperationLog(-1, -1, -1, QDateTime::currentSecsSinceEpoch(), code,
                                        ToStdString(text), lsh, false, -1, false, -1);
}
