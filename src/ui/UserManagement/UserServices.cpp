/*
 * Collects the process-wide managers into one bundle of borrowed pointers for the user screens.
 * pMessages is not assigned here and keeps its null default, which means no notices are given.
 */
#include "ui/UserManagement/UserServices.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "ui/Tree/ModelMgr.h"

using namespace Vantic;

tagUserServices tagUserServices::FromSingletons()
{
    tagUserServices services;
    services.pUsers = CUserMgr::GetInstance();
    services.pGroups = CGroupMgr::GetInstance();
    services.pDevices = CDeviceMgr::GetInstance();
    services.pLog = CLocalLogMgr::GetInstance();
    services.pModels = CModelMgr::GetInstance();
    return services;
}
