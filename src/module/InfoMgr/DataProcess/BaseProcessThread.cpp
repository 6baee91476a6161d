/*
 * Runs a subclass's Process on its own thread and emits SignalStopThread once it returns. The
 * value Process returns is not kept: the outcome travels through SetFailed and SetSucceeded, and a
 * job that calls neither reads as failed.
 */
#include "module/InfoMgr/DataProcess/BaseProcessThread.h"

#include <pthread.h>

namespace Vantic {

CBaseProcessThread::CBaseProcessThread(QObject* pParent)
    : QThread(pParent)
{
}

CBaseProcessThread::~CBaseProcessThread()
{
    wait();
}

void CBaseProcessThread::run()
{
    // Named after the class doing the work ("DBImport" for CDBImportThread), which the
    // base's constructor cannot know yet.
    QString name = QString::fromLatin1(metaObject()->className()).section("::", -1);
    if (name.size() > 1 && name.startsWith('C') && name.at(1).isUpper())
        name.remove(0, 1);
    if (name.endsWith("Thread"))
        name.chop(6);
    // Linux refuses thread names of more than 15 characters plus the ending null, so longer ones
    // are cut.
    pthread_setname_np(pthread_self(), name.left(15).toLatin1().constData());
    Process();
    emit SignalStopThread();
}

bool CBaseProcessThread::GetResult() const
{
    return m_bResult;
}

QString CBaseProcessThread::GetErrorText() const
{
    return m_strErrorText;
}

void CBaseProcessThread::SetFailed(const QString& text)
{
    m_strErrorText = text;
    m_bResult = false;
}

void CBaseProcessThread::SetSucceeded()
{
    m_strErrorText.clear();
    m_bResult = true;
}

} // namespace Vantic
