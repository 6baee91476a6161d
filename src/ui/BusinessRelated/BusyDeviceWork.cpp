#include "ui/BusinessRelated/BusyDeviceWork.h"

using namespace Vantic;

int LoginHandleNow(const CHandle<CDevice>& hDevice)
{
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

CDeviceCall* LoginHandleBehindBusyDialog(QObject* receiver, const CHandle<CDevice>& hDevice,
                                         std::function<void(int userId)> then, QWidget* parent)
{
    return RunBehindBusyDialog(
        receiver, [hDevice] { return LoginHandleNow(hDevice); },
        [hDevice, then = std::move(then)](int userId) {
            // The device may have gone between the login's end and this answer.
            if (then)
                then(hDevice.Empty() ? -1 : userId);
        },
        parent);
}
