#include "ui/AlarmEvent/AlarmEventWiring.h"

#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmPreview.h"
#include "ui/AlarmEvent/DeviceSetalarm.h"
#include "ui/AlarmEvent/EventSearch.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Shell/ShellDialogs.h"

void RegisterAlarmEventUi(CPageMgr& pages)
{
    pages.RegisterPageFactory(PAGE_ALARM_EVENT, [] { return new CAlarmEvent(nullptr); });
    pages.RegisterPageFactory(PAGE_EVENT_SEARCH, [] { return new CEventSearch(nullptr); });
    GetShellDialogs().runDeviceSetalarm = [](QWidget* pParent) {
        CDeviceSetalarm dialog(pParent);
        dialog.exec();
    };
}
