#include "ui/UserManagement/UserServices.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/ModelMgr.h"

using namespace Vantic;

tagUserServices tagUserServices::FromContext(CUiContext& context)
{
    tagUserServices services;
    services.pUsers = context.Module<CUserMgr>();
    services.pGroups = context.Module<CGroupMgr>();
    services.pDevices = context.Module<CDeviceMgr>();
    services.pLog = context.Module<CLocalLogMgr>();
    services.pModels = context.Models();
    services.pMessages = context.Business();
    return services;
}
