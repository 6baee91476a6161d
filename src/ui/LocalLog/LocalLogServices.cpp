/*
 * Fills the set of pointers the client-log screens work with from one UI context, looking modules
 * up by their type and taking the models and the message interface from their own accessors.
 */
#include "ui/LocalLog/LocalLogServices.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/ModelMgr.h"

using namespace Vantic;

tagLocalLogServices tagLocalLogServices::FromContext(CUiContext& context)
{
    tagLocalLogServices services;
    // The address of the context itself is kept, so the context must outlive every copy of the
    // struct, as must the objects it hands out here.
    services.pContext = &context;
    services.pLog = context.Module<CLocalLogMgr>();
    services.pUsers = context.Module<CUserMgr>();
    services.pDevices = context.Module<CDeviceMgr>();
    services.pGroups = context.Module<CGroupMgr>();
    services.pFiles = context.Module<CFileMgr>();
    services.pScreenhub = context.Module<CScreenhubPlugin>();
    services.pModels = context.Models();
    services.pMessages = context.Business();
    return services;
}
