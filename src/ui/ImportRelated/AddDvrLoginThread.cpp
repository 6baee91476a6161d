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

CDeviceCall* CAddDvrLoginThread::LoginBehindBusyDialog(
    QObject* receiver, const Vantic::CHandle<Vantic::CDevice>& hDevice,
    std::function<void(bool loggedIn)> then, QWidget* parent)
{
    return RunBehindBusyDialog(
        receiver, [hDevice] { return LoginAndCheckUpgrade(hDevice); },
        [then = std::move(then)](bool loggedIn) {
            if (then)
                then(loggedIn);
        },
        parent);
}
