/*
 * Connects the alarm panel, the event search and the arming dialog to the shell. Pages are created
 * on demand without a parent, while the dialog runs modally on the stack. The stored callbacks
 * capture the context by reference, so it must outlive them.
 */
#include "ui/AlarmEvent/AlarmEventWiring.h"

#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmPreview.h"
#include "ui/AlarmEvent/DeviceSetalarm.h"
#include "ui/AlarmEvent/EventSearch.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Shell/ShellDialogs.h"

void RegisterAlarmEventUi(CUiContext& ui)
{
    ui.Pages()->RegisterPageFactory(PAGE_ALARM_EVENT,
                                    [&ui] { return new CAlarmEvent(ui, nullptr); });
    ui.Pages()->RegisterPageFactory(PAGE_EVENT_SEARCH,
                                    [&ui] { return new CEventSearch(ui, nullptr); });
    ui.Get<CShellDialogs>()->runDeviceSetalarm = [&ui](QWidget* pParent) {
        CDeviceSetalarm dialog(ui, pParent);
        dialog.exec();
    };
}
