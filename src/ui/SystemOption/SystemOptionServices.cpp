#include "ui/SystemOption/SystemOptionServices.h"

#include "ui/SystemOption/OrderedApply.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Keyboard/KeyboardMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Shell/BaseFrame.h"
#include "ui/Shell/PageMgr.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/SyncTimeMgr/SyncTimeMgr.h"

using namespace Vantic;

tagSystemOptionServices tagSystemOptionServices::FromContext(CUiContext& context)
{
    tagSystemOptionServices services;
    services.pParams = context.Module<CSystemParamMgr>();
    services.pUsers = context.Module<CUserMgr>();
    services.pLog = context.Module<CLocalLogMgr>();
    services.pSyncTime = context.Module<CSyncTimeMgr>();
    services.pMessages = context.Business();
    services.pErrorTexts = context.ErrorTexts();
    const tagSystemOptionApplyOrder* pOrder = context.Get<tagSystemOptionApplyOrder>();
    services.pConnectTimeOrder = pOrder->pConnectTime;
    services.pTimeSyncOrder = pOrder->pTimeSync;
    services.openKeyboard = [&context](int port) {
        return context.Keyboard()->OpenComKeyboard(port);
    };
    services.displayScalePages = [&context] {
        QList<QPointer<QObject>> pages;
        for (int pageType : {PAGE_EVENT_SEARCH, PAGE_PLAYBACK}) {
            if (CBaseFrame* pPage = context.Pages()->FindPage(pageType))
                pages.append(pPage);
        }
        return pages;
    };
    return services;
}
