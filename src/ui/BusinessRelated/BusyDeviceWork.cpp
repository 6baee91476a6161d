/*
 * Runs a device login through the receiver's call queue and settles what the operator is told when
 * device calls are refused or time out. LoginHandleBehindBusyDialog queues LoginHandleNow and
 * folds each failure into one value, -1, so its callback needs a single test.
 */
#include "ui/BusinessRelated/BusyDeviceWork.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"

#include <QPointer>
#include <QWidget>

using namespace Vantic;

int LoginHandleNow(const CHandle<CDevice>& hDevice)
{
    // The shared pointer keeps the device object alive through the login even if the device is
    // removed meanwhile. A valid pDevice therefore proves nothing afterwards, and the handle is
    // asked again.
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return -1;
    if (!pDevice->IsLogin())
        pDevice->Login();
    // Removed during the login: there is no device to hand a login of.
    if (hDevice.Empty())
        return -1;
    return pDevice->GetUserID();
}

void LoginHandleBehindBusyDialog(QObject* receiver, const CHandle<CDevice>& hDevice,
                                 std::function<void(int userId)> then, QWidget* parent)
{
    RunBehindBusyDialog(receiver, [hDevice] { return LoginHandleNow(hDevice); }, parent)
        .OnResult([hDevice, then](int userId) {
            // The device may have gone between the login's end and this answer.
            if (then)
                then(hDevice.Empty() ? -1 : userId);
        })
        .OnEnd([then](DeviceCallEnd) {
            if (then)
                then(-1);
        })
        .Start();
}

void RefuseCallsWhileAbandoned(QWidget* dialog, CBusinessInterfaceMgr* pMessages)
{
    // The queue keeps the callback, so the dialog is held guarded; pMessages is a bare pointer and
    // must outlive that queue.
    QPointer<QWidget> owner(dialog);
    CDeviceCallQueue::Of(dialog).SetAfterAbandoned(
        CDeviceCallQueue::AfterAbandoned::Refuse, [owner, pMessages] {
            if (pMessages != nullptr)
                pMessages->ShowInformation(CDeviceCallQueue::StillBusyText(), owner.data());
        });
}

void ReportUnanswered(CBusinessInterfaceMgr* pMessages, const QString& name, DeviceCallEnd end,
                      QWidget* parent)
{
    if (end == DeviceCallEnd::TimedOut && pMessages != nullptr)
        pMessages->ShowEventInformation(name + " " + CDeviceCallQueue::NoAnswerText(), parent);
}
