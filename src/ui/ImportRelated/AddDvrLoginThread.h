// Logs one device in on the device-call pool behind the busy view, then asks it whether
// new firmware is offered, so the device list shows its upgrade mark.
#pragma once

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QCoreApplication>

#include <functional>

class QObject;
class QWidget;

class CAddDvrLoginThread
{
    Q_DECLARE_TR_FUNCTIONS(CAddDvrLoginThread)
public:
    // The work itself, on the caller's thread: true when the device is logged in.
    static bool LoginAndCheckUpgrade(const Vantic::CHandle<Vantic::CDevice>& hDevice);

    // Runs the login behind the busy view ("Please wait...", no Cancel) over parent's
    // window; then(loggedIn) runs on the GUI thread once it has ended (false at the
    // time-out), while receiver lives.
    static void LoginBehindBusyDialog(QObject* receiver,
                                      const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                      std::function<void(bool loggedIn)> then,
                                      QWidget* parent = nullptr);
};
