#include "ui/Public/ChaseDialogThread.h"

#include "ui/Public/ChaseDialog.h"

ChaseDialogThread::ChaseDialogThread(QWidget* parent, const QString& movieFile,
                                     const QString& text, bool showCancel)
    : QThread(nullptr)
{
    setObjectName(QStringLiteral("ChaseDialog"));
    m_pBusyDialog = new ChaseDialog(parent, movieFile, text, showCancel);
    m_pBusyDialog->setWindowFlags(Qt::SplashScreen);
    // The work's end reaches the window on the GUI thread.
    connect(this, &QThread::finished, m_pBusyDialog, &ChaseDialog::OnImmediatelyStopChase,
            Qt::QueuedConnection);
}

ChaseDialogThread::~ChaseDialogThread()
{
    wait();
    delete m_pBusyDialog;
}

int ChaseDialogThread::RunWork(const std::function<void()>& work)
{
    m_work = work;
    start(QThread::InheritPriority);
    const int result = m_pBusyDialog->exec();
    wait();
    m_work = nullptr;
    return result;
}

void ChaseDialogThread::OnImmediatelyStopChase()
{
    if (m_pBusyDialog != nullptr)
        m_pBusyDialog->OnImmediatelyStopChase();
}

void ChaseDialogThread::OnImmediatelyStartChase()
{
    m_pBusyDialog->setModal(true);
    m_pBusyDialog->show();
}

void ChaseDialogThread::run()
{
    if (m_work)
        m_work();
}

#include "moc_ChaseDialogThread.cpp"
