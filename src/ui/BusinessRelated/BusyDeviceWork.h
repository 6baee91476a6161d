// Device work behind the busy view ("Please wait..."), continuation style: the work runs
// on the device-call pool, the window keeps painting behind a window-modal busy view, and
// the caller goes on in the callback once the work has returned. Nothing runs a nested
// event loop, so nobody has to look its objects up again after the wait; the callback
// runs only while its receiver lives.
#pragma once

#include "ui/Public/Async/DeviceCall.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QCoreApplication>

#include <functional>
#include <utility>

class QWidget;

namespace BusyDeviceWork {
// The text of the busy view.
inline QString WaitText()
{
    return QCoreApplication::translate("CAddDvrLoginThread", "Please wait...");
}
} // namespace BusyDeviceWork

// work() runs on the pool; then(result), or then() for work that returns nothing, on the
// GUI thread. The busy view stands over parent's window (receiver's when null); it has no
// Cancel: the wait ends when the device answers or the library gives up.
template <class Work, class Then>
CDeviceCall* RunBehindBusyDialog(QObject* receiver, Work work, Then then,
                                 QWidget* parent = nullptr)
{
    return RunDeviceCall(receiver, std::move(work))
        .OnResult(std::move(then))
        .Busy(BusyDeviceWork::WaitText(), parent, false)
        .Start();
}

// Logs the device in behind the busy view unless it is logged in already; then gets its
// login handle (below 0 when the login failed or the device went meanwhile).
CDeviceCall* LoginHandleBehindBusyDialog(QObject* receiver,
                                         const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                         std::function<void(int userId)> then,
                                         QWidget* parent = nullptr);

// The login of LoginHandleBehindBusyDialog, for work that already runs on a worker.
int LoginHandleNow(const Vantic::CHandle<Vantic::CDevice>& hDevice);
