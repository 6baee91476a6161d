#pragma once

#include "ui/UserManagement/UserServices.h"

#include "module/InfoMgr/DataProcess/UserDataProcess.h"

#include <QString>
#include <QStringList>

class CUserPerModel;
namespace Vantic {
class CUser;
}

// What the user editing dialog decides and does, without widgets: who may change what,
// the checks before a save, adding a user and the steps of a modify save.
class CUserConfigLogic
{
public:
    enum CheckResult
    {
        CHECK_OK,
        CHECK_EMPTY_NAME,
        CHECK_NAME_TAKEN,
        CHECK_PASSWORD_MISMATCH,
    };

    // What one modify save tried and what failed.
    struct tagModifyOutcome
    {
        bool typeTried = false;
        bool typeFailed = false;
        bool nameTried = false;
        bool nameFailed = false;
        bool passwordTried = false;
        bool passwordFailed = false;
        bool permissionsTried = false;
        bool permissionsFailed = false;
        bool refused = false; // the current user may not change this user

        bool AnyChangeSaved() const
        {
            return (typeTried && !typeFailed) || (nameTried && !nameFailed)
                   || (passwordTried && !passwordFailed);
        }
        bool AllSucceeded() const
        {
            return !refused && !typeFailed && !nameFailed && !passwordFailed
                   && !permissionsFailed;
        }
    };

    // pUser null: a new user. The current user is read now.
    CUserConfigLogic(const tagUserServices& services, Vantic::CUser* pUser);

    bool IsAddMode() const { return m_pUser == nullptr; }
    Vantic::CUser* EditedUser() const { return m_pUser; }
    const Vantic::USER_DATA& CurrentUser() const { return m_current; }
    bool EditsItself() const;
    // Whether the current user may change this user at all (the users page asks too).
    bool MayEdit() const;
    bool PermissionsEditable() const;
    // The type names the type choice offers, the one chosen at first and whether the
    // choice is locked.
    QStringList TypeChoices() const;
    QString InitialType() const;
    bool TypeLocked() const;
    bool NameLocked() const;
    bool DefaultLocked() const;

    // The name trimmed, the password as typed.
    CheckResult Check(const QString& name, const QString& password,
                      const QString& verify) const;
    // Whether the fields still show the stored user (nothing to save).
    bool IsUnchanged(const QString& typeText, const QString& name, const QString& password,
                     const QString& verify, bool permissionsChanged) const;
    // Creates the user with the working permissions; null when the user manager refused.
    Vantic::CUser* Add(const QString& name, const QString& password, const QString& typeText,
                       const CUserPerModel& permissions);
    // Writes what differs from the stored user, each step whatever the others did.
    tagModifyOutcome Modify(const QString& typeText, const QString& name,
                            const QString& password, bool permissionsChanged,
                            const CUserPerModel& permissions);
    // The operation-log entry of a modify save (1902 "Modify User").
    void WriteModifyLog(const QString& text);

    // The stream and device keys that "all cameras" and "all devices" stand for.
    std::vector<int> AllStreams() const;
    std::vector<int> AllDevices() const;

    static std::string NameBytes(const QString& name);
    static std::string PasswordBytes(const QString& password);

private:
    tagUserServices m_services;
    Vantic::CUser* m_pUser = nullptr; // not owned; the user manager's
    Vantic::USER_DATA m_current;
    bool m_bLoggedIn = false;
};
