#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

struct USER_DATA
{
    enum enumLevel { SuperAdmin = 0, Admin = 1, Operator = 2 };

    int LSH = -1;
    char Name[65] = {};
    // The stored form: an Argon2id hash text, or a plain legacy value not yet
    // converted. Wide enough for the hash text.
    char Password[129] = {};
    int Type = 0;
    int LoginTimes = 0;
    std::int64_t LastLoginTime = 0;
};

// TInfo_User: the client's own users.
class CUserDataProcess
{
public:
    static void Select(std::vector<USER_DATA>& result);
    // Insert and Update store a hash: a Password that is not one yet is
    // hashed first and the record keeps the hash.
    static bool Insert(USER_DATA& data);
    static bool Update(USER_DATA& data);
    static bool Delete(int lsh);
    static bool DeleteAll();

    // Sets the record's password (hashed, with a new salt).
    static bool SetPassword(USER_DATA& data, const std::string& password);
    // Checks a password against the record; a legacy plain value is compared
    // as text (the next Update stores its hash).
    static bool VerifyPassword(const USER_DATA& data, const std::string& password);
};

} // namespace Vantic
