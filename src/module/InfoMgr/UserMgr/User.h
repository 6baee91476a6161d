#pragma once

#include "module/InfoMgr/DataProcess/UserDataProcess.h"
#include "module/InfoMgr/DataProcess/UserPermissionDataProcess.h"
#include "module/Public/BaseErrorCode.h"

#include <boost/thread/shared_mutex.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// Permission numbers of the client's users.
enum PermissionType
{
    PERMISSION_NONE = 0,
    PERMISSION_PREVIEW = 1,
    PERMISSION_PTZ = 2,
    PERMISSION_SNAPSHOT = 3,
    PERMISSION_RECORD = 4,
    PERMISSION_CAMERA_CONFIG = 5,
    PERMISSION_PLAYBACK = 7,
    PERMISSION_DOWNLOAD = 8,
    PERMISSION_REMOTE_RECORD = 9,
    PERMISSION_VOICE_TALK = 10,
    PERMISSION_SYNC_TIME = 12,
    PERMISSION_BACKUP_SNAPSHOT = 13,
    PERMISSION_BACKUP_RECORD = 14,
    PERMISSION_DEVICE_CONFIG = 100,
    PERMISSION_BROADCAST = 101,
    PERMISSION_SEND_EMAIL = 200,
    PERMISSION_OPERATE_TVWALL = 201,
    PERMISSION_202 = 202,
    PERMISSION_RECORD_SCHEDULE = 203,
    PERMISSION_DEVICE_MANAGEMENT = 300,
    PERMISSION_GROUP_MANAGEMENT = 301,
    PERMISSION_SMS_MANAGEMENT = 302,
    PERMISSION_NVR_MANAGEMENT = 303,
    PERMISSION_DECODER_MANAGEMENT = 304,
    PERMISSION_CLOSE_SOFTWARE = 400,
    PERMISSION_LOCAL_SETTINGS = 401,
    PERMISSION_EMAP_CONFIG = 402,
    PERMISSION_TVWALL_CONFIG = 403,
    PERMISSION_IMPORT_EXPORT = 404,
    PERMISSION_ALL_LOGS = 500,
    PERMISSION_ALL_USERS = 501,
};

// What a permission is held for.
enum PermissionKind
{
    PERMISSION_KIND_NONE,
    PERMISSION_KIND_CAMERA,
    PERMISSION_KIND_DEVICE,
    PERMISSION_KIND_GENERAL,
};

enum LoginCount
{
    LOGIN_NOT_COUNTED,
    LOGIN_COUNTED,
};

// One of the client's own users.
class CUser : public CBaseErrorCode
{
public:
    explicit CUser(const USER_DATA& data);

    const USER_DATA* GetUserInfo() const { return &m_userData; }
    bool SetName(const std::string& name);
    bool SetPassword(const std::string& password);
    bool SetType(int type);
    void SetLastLoginTime(int64_t timeSeconds, LoginCount count);

    // Reads the permission table at each call.
    bool HasPermission(int permission, int target) const;
    void GetPermissions(std::vector<tagPermissionItem>& permissions) const;
    // Replaces the stored permissions in one transaction; false when it was rolled back.
    bool SetPermissions(const std::vector<tagPermissionItem>& permissions);
    bool Grant(int permission, int target);
    void ClearPermissions();

    // The type's permission list; CError (level 2) for an unknown type.
    static std::vector<int> GetDefaultPermissions(int type);
    static PermissionKind GetPermissionKind(int permission);

private:
    friend class CUserMgr;
    bool IsInTypeList(int permission) const;
    // With the user manager's lock held exclusively.
    void SetLastLoginTimeLocked(int64_t timeSeconds, LoginCount count);
    // The user manager's lock, over the records of all users.
    static boost::shared_mutex& ManagerLock();

    USER_DATA m_userData;
};

} // namespace Vantic
