#pragma once

#include "ui/UserManagement/UserServices.h"

#include <QString>
#include <QStringList>

namespace Vantic {
class CUser;
}

// Who the users page shows and lets the current user change, without widgets: an
// operator sees and changes itself only, an administrator itself and the operators, the
// super user everybody (itself never removed).
class CUserManagementLogic
{
public:
    static constexpr int kMaxUsers = 51;

    explicit CUserManagementLogic(const tagUserServices& services);

    // Whether a row of the shared user list stays hidden from the current user.
    bool IsRowHidden(const QString& typeText, const QString& name) const;
    bool MayAdd() const;
    bool MayModify(const QString& name) const;
    bool MayRemove(const QString& name) const;
    bool IsFull() const;
    bool IsCurrentUser(const QString& name) const;
    int CurrentUserType() const;
    // Deletes the users of those names the current user may remove, last name first;
    // the names deleted, each logged as "Delete User".
    QStringList Remove(const QStringList& names, const QString& logText);
    void WriteLog(int code, const QString& text);

private:
    Vantic::CUser* Find(const QString& name) const;

    tagUserServices m_services;
};
