// Device work behind the busy view ("Please wait..."), continuation style: the work runs on
// the screen's call queue, the window keeps painting behind a window-modal busy view shown at
// once, and the caller goes on in the callbacks once the work has returned or the wait ended.
// Nothing runs a nested event loop, so nobody has to look its objects up again after the
// wait; the callbacks run only while their receiver lives.
#pragma once

#include "ui/Public/Async/DeviceCallQueue.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QCoreApplication>

#include <functional>
#include <utility>

class CBusinessInterfaceMgr;
class QWidget;

namespace BusyDeviceWork {
// The text of the busy view.
inline QString WaitText()
{
    return QCoreApplication::translate("CAddDvrLoginThread", "Please wait...");
}
} // namespace BusyDeviceWork

// A call of receiver's queue behind the busy view over parent's window (receiver's when
// null), with the screens' time-out; Cancel unless the caller says otherwise. Chain
// OnResult, OnEnd (Cancel, time-out) and Start.
template <class Work>
auto RunBehindBusyDialog(QObject* receiver, Work work, QWidget* parent = nullptr,
                         BusyCancel cancel = BusyCancel::Offered)
{
    auto call = CDeviceCallQueue::Of(receiver).Call(std::move(work));
    call.Busy(BusyDeviceWork::WaitText(), cancel, parent).BusyAtOnce();
    return call;
}

// The calls of an add or modify dialog: one asked for while a cancelled one is still with
// the device is refused with a notice over dialog (a second add could add the device twice).
void RefuseCallsWhileAbandoned(QWidget* dialog, CBusinessInterfaceMgr* pMessages);
// The end of an add or modify whose wait ended unanswered: the time-out is said, a Cancel is
// the operator's own; the dialog stays open either way.
void ReportUnanswered(CBusinessInterfaceMgr* pMessages, const QString& name, DeviceCallEnd end,
                      QWidget* parent);

// Logs the device in behind the busy view unless it is logged in already; then gets its
// login handle (below 0 when the login failed, the device went meanwhile, or the operator
// cancelled the wait or it timed out).
void LoginHandleBehindBusyDialog(QObject* receiver, const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                 std::function<void(int userId)> then, QWidget* parent = nullptr);

// The login of LoginHandleBehindBusyDialog, for work that already runs on a worker.
int LoginHandleNow(const Vantic::CHandle<Vantic::CDevice>& hDevice);
