#include "module/InfoMgr/DataProcess/BaseProcessThread.h"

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
