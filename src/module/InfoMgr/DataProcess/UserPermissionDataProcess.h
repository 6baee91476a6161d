/*
 * Declares the grouped form in which a user's permissions are read, and the calls that test, add
 * and remove grants.
 */
#pragma once

#include <vector>

namespace Vantic {

struct tagPermissionItem
{
    int PermissionType = 0;
    // Stream LSHs for stream types and device LSHs for device types. It stays empty for other
    // types, where having the item at all is the grant.
    std::vector<int> Targets;
};

// TInfo_UserPermission: the permissions granted to each user.
class CUserPermissionDataProcess
{
public:
    static void SelectByUser(std::vector<tagPermissionItem>& result, int userLSH);
    static bool Exists(int userLSH, int type);
    static bool ExistsForStream(int userLSH, int type, int streamLSH);
    static bool ExistsForDevice(int userLSH, int type, int deviceLSH);
    static bool Insert(int userLSH, int type);
    static bool InsertForStream(int userLSH, int type, int streamLSH);
    static bool InsertForDevice(int userLSH, int type, int deviceLSH);
    static bool Delete(int userLSH, int type);
    static bool DeleteForStream(int userLSH, int type, int streamLSH);
    static bool DeleteForDevice(int userLSH, int type, int deviceLSH);
    static bool DeleteByUser(int userLSH);
    static bool DeleteAll();
};

} // namespace Vantic
