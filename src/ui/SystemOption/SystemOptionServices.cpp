#include "ui/SystemOption/SystemOptionServices.h"

#include "ui/Keyboard/KeyboardMgr.h"
#include "ui/Shell/BaseFrame.h"
#include "ui/Shell/PageMgr.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/SyncTimeMgr/SyncTimeMgr.h"

using namespace Vantic;

tagSystemOptionServices tagSystemOptionServices::FromSingletons()
{
    tagSystemOptionServices services;
    services.pParams = CSystemParamMgr::GetInstance();
    services.pUsers = CUserMgr::GetInstance();
    services.pLog = CLocalLogMgr::GetInstance();
    services.pSyncTime = CSyncTimeMgr::GetInstance();
    services.openKeyboard = [](int port) {
        return CKeyboardMgr::GetInstance()->OpenComKeyboard(port);
    };
    services.displayScalePages = [] {
        QList<QPointer<QObject>> pages;
        for (int pageType : {PAGE_EVENT_SEARCH, PAGE_PLAYBACK}) {
            if (CBaseFrame* pPage = CPageMgr::GetInstance()->FindPage(pageType))
                pages.append(pPage);
        }
        return pages;
    };
    return services;
}
