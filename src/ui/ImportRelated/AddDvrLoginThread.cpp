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
    if (!m_hDevice.Empty() && m_hDevice->Login()) {
        m_loginResult = true;
        // A failed query is silent: the mark just stays as it was.
        m_hDevice->CheckOnlineUpgrade();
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
            try {
                if (!hDevice->IsLogin())
                    hDevice->Login();
                userId = hDevice->GetUserID();
            } catch (const Vantic::CHandleException&) {
            }
        },
        parent);
    return userId;
}
