// Logs one device in off the GUI thread while a busy dialog is shown, then asks it
// whether new firmware is offered, so the device list shows its upgrade mark.
#pragma once

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QThread>

#include <atomic>
#include <functional>

class QWidget;

class CAddDvrLoginThread : public QThread
{
    Q_OBJECT
public:
    explicit CAddDvrLoginThread(const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                QObject* parent = nullptr);
    ~CAddDvrLoginThread() override;

    // Read after the busy dialog has returned on SignalStopThread().
    bool GetLoginResult() const { return m_loginResult; }

    // Runs the login behind a busy dialog (parent, "Please wait...") and waits for the
    // thread; the dialog keeps the event loop, so the window never freezes.
    static bool LoginBehindBusyDialog(const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                      QWidget* parent);

signals:
    void SignalStopThread();

protected:
    void run() override;

private:
    std::atomic<bool> m_loginResult{false};
    Vantic::CHandle<Vantic::CDevice> m_hDevice;  // shares the caller's device
};

// Runs work on a worker while the busy dialog ("Please wait...") is up, so a device that
// does not answer never freezes the window; returns once the work has ended. The work
// must leave widgets and item models alone.
void RunBehindBusyDialog(const std::function<void()>& work, QWidget* parent);

// Logs the device in behind the busy dialog unless it is logged in already; its login
// handle (below 0 when the login failed) comes back.
int LoginHandleBehindBusyDialog(const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                QWidget* parent);
