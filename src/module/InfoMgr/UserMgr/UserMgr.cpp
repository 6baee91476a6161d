#include "module/InfoMgr/UserMgr/UserMgr.h"

#include "module/InfoMgr/DataProcess/DataBaseTransaction.h"

#include "module/Public/Utilities/ResourceText.h"
#include "module/Public/Error.h"

#include <ctime>
#include <memory>
#include <mutex>
#include <shared_mutex>

namespace Vantic {

namespace {

int64_t Now()
{
    return static_cast<int64_t>(std::time(nullptr));
}

using WriteLock = std::unique_lock<boost::shared_mutex>;

} // namespace

void CUserMgr::Load()
{
    std::vector<USER_DATA> rows;
    CUserDataProcess::Select(rows);
    std::unique_lock<boost::shared_mutex> lock(m_lock);
    m_users.clear();
    m_pCurrentUser = nullptr;
    if (!rows.empty() && rows.front().Type != USER_DATA::SuperAdmin)
        throw CError(ERROR_LEVEL1_DATA, "数据库数据异常，enumLevel == USER_DATA::SuperAdmin",
                     0);
    for (const USER_DATA& row : rows)
        m_users.emplace_back(row);
}

void CUserMgr::Unload()
{
    std::unique_lock<boost::shared_mutex> lock(m_lock);
    m_pCurrentUser = nullptr;
    m_users.clear();
}

CUser* CUserMgr::FindByName(const std::string& name)
{
    if (name.empty())
        return nullptr;
    for (CUser& user : m_users) {
        if (EqualText(user.m_userData.Name, name, 64))
            return &user;
    }
    return nullptr;
}

void CUserMgr::MakeCurrent(CUser* pUser)
{
    m_pCurrentUser = pUser;
    pUser->SetLastLoginTimeLocked(Now(), LOGIN_COUNTED);
}

bool CUserMgr::Login(const std::string& name, const std::string& password)
{
    // The users' rows change under the list's lock inside a batch taken first.
    return ChangeInBatch<WriteLock>(m_lock, [&] {
        CUser* pUser = FindByName(name);
        if (pUser == nullptr || !CUserDataProcess::VerifyPassword(pUser->m_userData, password))
            return false;
        MakeCurrent(pUser);
        return true;
    });
}

bool CUserMgr::LoginLastUser(CUser* pUser)
{
    if (pUser == nullptr)
        return false;
    return ChangeInBatch<WriteLock>(m_lock, [&] {
        MakeCurrent(pUser);
        return true;
    });
}

bool CUserMgr::HasPermission(int permission, int target)
{
    // The permission rows are read with no lock held, for a copy of the current user.
    std::unique_ptr<const CUser> pCurrent;
    {
        std::shared_lock<boost::shared_mutex> lock(m_lock);
        if (m_pCurrentUser == nullptr)
            return false;
        pCurrent = std::make_unique<const CUser>(m_pCurrentUser->m_userData);
    }
    return pCurrent->HasPermission(permission, target);
}

bool CUserMgr::GetCurrentUser(USER_DATA& user)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    if (m_pCurrentUser == nullptr)
        return false;
    user = m_pCurrentUser->m_userData;
    return true;
}

bool CUserMgr::IsLoggedIn()
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    return m_pCurrentUser != nullptr;
}

CUser* CUserMgr::CreateUser(const std::string& name, const std::string& password, int type)
{
    if (name.empty() || FindByName(name) != nullptr)
        return nullptr;
    USER_DATA data;
    CopyTextToBuffer(data.Name, name, 64);
    data.Type = type;
    if (!CUserDataProcess::SetPassword(data, password) || !CUserDataProcess::Insert(data))
        return nullptr;
    m_users.emplace_back(data);
    return &m_users.back();
}

CUser* CUserMgr::RegisterSuperUser(const std::string& name, const std::string& password)
{
    return ChangeInBatch<WriteLock>(m_lock, [&]() -> CUser* {
        if (!m_users.empty() || name.empty())
            return nullptr;
        CUser* pUser = CreateUser(name, password, USER_DATA::SuperAdmin);
        if (pUser != nullptr)
            MakeCurrent(pUser);
        return pUser;
    });
}

CUser* CUserMgr::AddUser(const std::string& name, const std::string& password, int type)
{
    return ChangeInBatch<WriteLock>(m_lock, [&]() -> CUser* {
        if ((type != USER_DATA::Admin && type != USER_DATA::Operator)
            || m_pCurrentUser == nullptr)
            return nullptr;
        return CreateUser(name, password, type);
    });
}

bool CUserMgr::DeleteUser(const std::string& name)
{
    return ChangeInBatch<WriteLock>(m_lock, [&] {
        if (m_pCurrentUser == nullptr || EqualText(m_pCurrentUser->m_userData.Name, name, 64))
            return false;
        for (auto it = m_users.begin(); it != m_users.end(); ++it) {
            if (!EqualText(it->m_userData.Name, name, 64))
                continue;
            if (it->m_userData.Type == USER_DATA::SuperAdmin)
                return false;
            CUserDataProcess::Delete(it->m_userData.LSH);
            m_users.erase(it);
            return true;
        }
        return false;
    });
}

void CUserMgr::GetAllUsers(std::vector<CUser*>& users)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    users.clear();
    for (CUser& user : m_users)
        users.push_back(&user);
}

CUser* CUserMgr::GetUserByName(const std::string& name)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    return FindByName(name);
}

CUser* CUserMgr::GetUserByLSH(int lsh)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    for (CUser& user : m_users) {
        if (user.m_userData.LSH == lsh)
            return &user;
    }
    return nullptr;
}

CUser* CUserMgr::GetLastLoginUser()
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    CUser* pLast = nullptr;
    for (CUser& user : m_users) {
        if (pLast == nullptr || user.m_userData.LastLoginTime > pLast->m_userData.LastLoginTime)
            pLast = &user;
    }
    return pLast;
}

} // namespace Vantic
