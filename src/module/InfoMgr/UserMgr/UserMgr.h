#pragma once

#include "module/InfoMgr/UserMgr/User.h"
#include "module/Public/Singleton.h"

#include <boost/thread/shared_mutex.hpp>

#include <list>
#include <string>
#include <vector>

namespace Vantic {

// The client's users, the current user and the permission test. The list and
// the current user change on the GUI thread; worker threads test permissions
// and read the current user, so both are guarded.
class CUserMgr : public CSingleton<CUserMgr>
{
public:
    // Throws CError (level 4) when the first user is not the super user.
    void Load();
    void Unload();

    bool Login(const std::string& name, const std::string& password);
    bool LoginLastUser(CUser* pUser);
    bool HasPermission(int permission, int target);
    bool GetCurrentUser(USER_DATA& user);
    bool IsLoggedIn();

    CUser* RegisterSuperUser(const std::string& name, const std::string& password);
    CUser* AddUser(const std::string& name, const std::string& password, int type);
    bool DeleteUser(const std::string& name);
    void GetAllUsers(std::vector<CUser*>& users);
    CUser* GetUserByName(const std::string& name);
    CUser* GetUserByLSH(int lsh);
    CUser* GetLastLoginUser();

private:
    friend class CSingleton<CUserMgr>;
    friend class CUser;
    CUserMgr() = default;
    ~CUserMgr() = default;

    CUser* CreateUser(const std::string& name, const std::string& password, int type);
    CUser* FindByName(const std::string& name);
    void MakeCurrent(CUser* pUser);

    // A list keeps the objects in place while users are added.
    std::list<CUser> m_users;
    CUser* m_pCurrentUser = nullptr;
    boost::shared_mutex m_lock;
};

} // namespace Vantic
