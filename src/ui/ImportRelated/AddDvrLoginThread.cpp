#include "AddDvrLoginThread.h"

#include "ui/Public/ChaseDialog.h"

#include <memory>

CAddDvrLoginThread::CAddDvrLoginThread(const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                       QObject* parent)
    : QThread(parent)
    , m_hDevice(hDevice)
{
    setObjectName("AddDvrLogin");
}

CAddDvrLoginThread::~CAddDvrLoginThread()
{
    wait();
}

void CAddDvrLoginThread::run()
{
    m_loginResult = false;
    const std::shared_ptr<Vantic::CDevice> pDevice = m_hDevice.Lock();
    if (pDevice != nullptr && pDevice->Login()) {
        m_loginResult = true;
        // A failed query is silent: the mark just stays as it was.
        pDevice->CheckOnlineUpgrade();
    }
    emit SignalStopThread();
}

bool CAddDvrLoginThread::LoginBehindBusyDialog(const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                               QWidget* parent)
{
    CAddDvrLoginThread thread(hDevice);
    ChaseDialog chase(parent, ":/images/Loading.gif", tr("Please wait..."), false);
    chase.setWindowFlags(chase.windowFlags() | Qt::SplashScreen);
    connect(&thread, &CAddDvrLoginThread::SignalStopThread, &chase,
            &ChaseDialog::OnImmediatelyStopChase, Qt::QueuedConnection);
    thread.start(QThread::InheritPriority);
    chase.exec();
    thread.wait();
    return thread.GetLoginResult();
}

void RunBehindBusyDialog(const std::function<void()>& work, QWidget* parent)
{
    std::unique_ptr<QThread> pThread(QThread::create(work));
    pThread->setObjectName("BusyWork");
    RunThreadWithBusyDialog(*pThread, CAddDvrLoginThread::tr("Please wait..."), parent);
}

int LoginHandleBehindBusyDialog(const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                QWidget* parent)
{
    if (hDevice.Empty())
        return -1;
    int userId = -1;
    RunBehindBusyDialog(
        [&] {
            const std::shared_ptr<Vantic::CDevice> pDevice = hDevice.Lock();
            if (pDevice == nullptr)
                return;
            if (!pDevice->IsLogin())
                pDevice->Login();
            // Removed during the login: there is no device to hand a login of.
            if (hDevice.Empty())
                return;
            userId = pDevice->GetUserID();
        },
        parent);
    // The busy dialog ran the event loop: the device may have gone after its login ended.
    if (hDevice.Empty())
        return -1;
    return userId;
}
