/*
 * Wraps an alarm clone as a Qt event whose type number alone tells start from end.
 */
#include "ui/AlarmEvent/AlarmInfoEvent.h"

#include "module/Alarm/Core/AlarmInfo.h"

CAlarmInfoEvent::CAlarmInfoEvent(Vantic::CAlarmInfo* pClone, bool isStart)
    : QEvent(static_cast<QEvent::Type>(isStart ? AlarmStart : AlarmEnd))
    , m_pAlarmInfo(pClone)
{
}

CAlarmInfoEvent::~CAlarmInfoEvent()
{
    Vantic::FreeAlarmInfo(m_pAlarmInfo);
}
