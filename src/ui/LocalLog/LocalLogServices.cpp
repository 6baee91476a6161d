#include "ui/LocalLog/LocalLogServices.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "ui/Tree/ModelMgr.h"

using namespace Vantic;

tagLocalLogServices tagLocalLogServices::FromSingletons()
{
    tagLocalLogServices services;
    services.pLog = CLocalLogMgr::GetInstance();
    services.pUsers = CUserMgr::GetInstance();
    services.pDevices = CDeviceMgr::GetInstance();
    services.pGroups = CGroupMgr::GetInstance();
    services.pFiles = CFileMgr::GetInstance();
    services.pScreenhub = CScreenhubPlugin::GetInstance();
    services.pModels = CModelMgr::GetInstance();
    return services;
}
