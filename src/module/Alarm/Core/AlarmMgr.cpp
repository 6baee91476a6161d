#include "module/Alarm/Core/AlarmMgr.h"

#include "module/Alarm/Core/AlarmCenter.h"
#include "module/Alarm/Core/AlarmMgrMessageListener.h"

namespace Vantic {

void CAlarmMgr::SetMessageListener(CAlarmMgrMessageListener* pListener)
{
    ZRT_Guard guard(m_listenerMutex);
    m_pMessageListener = pListener;
}

void CAlarmMgr::ReportMessage(const std::string& message)
{
    ZRT_Guard guard(m_listenerMutex);
    if (m_pMessageListener != nullptr)
        m_pMessageListener->OnMessage(message);
}

void CAlarmMgr::ReportNotice(int notice)
{
    ZRT_Guard guard(m_listenerMutex);
    if (m_pMessageListener != nullptr)
        m_pMessageListener->OnNotice(notice);
}

void CAlarmMgr::AddAlarmListener(CAlarmListener* pListener)
{
    CAlarmCenter::GetInstance()->AddListener(pListener);
}

void CAlarmMgr::RemoveAlarmListener(CAlarmListener* pListener)
{
    CAlarmCenter::GetInstance()->RemoveListener(pListener);
}

void CAlarmMgr::EndAllAlarms()
{
    CAlarmCenter::GetInstance()->EndAllAlarms();
}

} // namespace Vantic
