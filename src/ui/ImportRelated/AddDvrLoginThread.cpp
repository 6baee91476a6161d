#include "AddDvrLoginThread.h"

#include "ui/BusinessRelated/BusyDeviceWork.h"

bool CAddDvrLoginThread::LoginAndCheckUpgrade(const Vantic::CHandle<Vantic::CDevice>& hDevice)
{
    const std::shared_ptr<Vantic::CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr || !pDevice->Login())
        return false;
    // A failed query is silent: the mark just stays as it was.
    pDevice->CheckOnlineUpgrade();
    return true;
}

void CAddDvrLoginThread::LoginBehindBusyDialog(QObject* receiver,
                                               const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                               std::function<void(bool loggedIn)> then,
                                               QWidget* parent)
{
    RunBehindBusyDialog(
        receiver, [hDevice] { return LoginAndCheckUpgrade(hDevice); }, parent,
        BusyCancel::NotOffered)
        .OnResult([then](bool loggedIn) {
            if (then)
                then(loggedIn);
        })
        // A login that outlasts the time-out counts as failed.
        .OnEnd([then](DeviceCallEnd) {
            if (then)
                then(false);
        })
        .Start();
}
