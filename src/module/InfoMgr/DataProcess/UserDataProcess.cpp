/*
 * Maps USER_DATA records to TInfo_User rows and sees to it that passwords are hashed on the way
 * in. Insert and Update both send the record through EnsureHashed first, so a hashing failure
 * stops them before any SQL runs. Select copies the stored text unchanged, and VerifyPassword
 * checks a candidate against that text.
 */
#include "module/InfoMgr/DataProcess/UserDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"
#include "module/Security/PasswordHasher.h"

namespace Vantic {

namespace {

// Testing for the stored form makes this repeatable: a record read by Select and written back by
// Update keeps its hash, where hashing it again would make the user's password stop matching.
bool EnsureHashed(USER_DATA& data)
{
    const std::string stored = StoredFieldText(data.Password);
    if (CPasswordHasher::IsHash(stored))
        return true;
    return CUserDataProcess::SetPassword(data, stored);
}

} // namespace

void CUserDataProcess::Select(std::vector<USER_DATA>& result)
{
    result.clear();
    CSQLite3Recordset recordset;
    // The list is already empty here, so a caller sees a failed query and an empty table alike.
    if (!QueryNetSysSQL("SELECT * FROM TInfo_User;", recordset))
        return;
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        USER_DATA data;
        data.LSH = recordset.GetInt(0);
        CopyTextToBuffer(data.Name, recordset.GetString(1));
        CopyTextToBuffer(data.Password, recordset.GetString(2));
        data.Type = recordset.GetInt(3);
        data.LoginTimes = recordset.GetInt(4);
        data.LastLoginTime = recordset.GetDateTime(5);
        result.push_back(data);
    }
}

bool CUserDataProcess::Insert(USER_DATA& data)
{
    if (!EnsureHashed(data))
        return false;
    return InsertNetSysRow("INSERT INTO TInfo_User (Name, Password, Type, LoginTimes, "
                           "LastLoginTime) VALUES (?, ?, ?, ?, ?);",
                           {StoredFieldText(data.Name), StoredFieldText(data.Password), data.Type,
                            data.LoginTimes, TimeToString(data.LastLoginTime)},
                           "TInfo_User", data.LSH);
}

bool CUserDataProcess::Update(USER_DATA& data)
{
    if (!EnsureHashed(data))
        return false;
    return ExecNetSysSQL("UPDATE TInfo_User Set Name = ?, Password = ?, Type = ?, "
                         "LoginTimes = ?, LastLoginTime = ? WHERE (LSH = ?)",
                         {StoredFieldText(data.Name), StoredFieldText(data.Password), data.Type,
                          data.LoginTimes, TimeToString(data.LastLoginTime), data.LSH});
}

bool CUserDataProcess::Delete(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_User WHERE (LSH = ?);", {lsh});
}

bool CUserDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_User;");
}

bool CUserDataProcess::SetPassword(USER_DATA& data, const std::string& password)
{
    const std::string hash = CPasswordHasher::Hash(password);
    // Password has 129 bytes, so a hash of up to 128 characters fits with its terminating zero. A
    // longer one is refused, since a cut hash could not be matched later, and the record keeps its
    // old password.
    if (hash.empty() || hash.size() >= sizeof(data.Password)) {
        LogDataError("[kd][CUserDataProcess::SetPassword]Password hashing failed");
        return false;
    }
    CopyTextToBuffer(data.Password, hash);
    return true;
}

bool CUserDataProcess::VerifyPassword(const USER_DATA& data, const std::string& password)
{
    return CPasswordHasher::Verify(StoredFieldText(data.Password), password) == CPasswordHasher::Match;
}

} // namespace Vantic
