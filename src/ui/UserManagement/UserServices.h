#pragma once

namespace Vantic {
class CDeviceMgr;
class CGroupMgr;
class CLocalLogMgr;
class CUserMgr;
} // namespace Vantic
class CBusinessInterfaceMgr;
class CModelMgr;
class CUiContext;

// What the user screens work with; none of it is owned. FromContext() gives a UI
// context's own, which outlive the screens.
struct tagUserServices
{
    Vantic::CUserMgr* pUsers = nullptr;
    Vantic::CGroupMgr* pGroups = nullptr;
    Vantic::CDeviceMgr* pDevices = nullptr;
    Vantic::CLocalLogMgr* pLog = nullptr;
    CModelMgr* pModels = nullptr;
    CBusinessInterfaceMgr* pMessages = nullptr; // may be null: no notices then

    static tagUserServices FromContext(CUiContext& context);
};
