#pragma once

namespace Vantic {
class CDeviceMgr;
class CGroupMgr;
class CLocalLogMgr;
class CUserMgr;
} // namespace Vantic
class CModelMgr;

// What the user screens work with; none of it is owned. FromSingletons() gives the
// process's own.
struct tagUserServices
{
    Vantic::CUserMgr* pUsers = nullptr;
    Vantic::CGroupMgr* pGroups = nullptr;
    Vantic::CDeviceMgr* pDevices = nullptr;
    Vantic::CLocalLogMgr* pLog = nullptr;
    CModelMgr* pModels = nullptr;

    static tagUserServices FromSingletons();
};
