/*
 * Keeps a listener's two filters and takes a still registered listener out of the alarm centre on
 * destruction.
 */
#include "module/Alarm/Core/AlarmListener.h"

#include "module/Alarm/Core/AlarmCenter.h"

namespace Vantic {

CAlarmListener::CAlarmListener(int deviceFilterLSH, int channelFilterLSH)
    : m_nDeviceFilterLSH(deviceFilterLSH)
    , m_nChannelFilterLSH(channelFilterLSH)
{
}

CAlarmListener::~CAlarmListener()
{
    if (m_bRegistered.load())
        CAlarmCenter::GetInstance()->RemoveListener(this);
}

void CAlarmListener::OnAlarmEnd(CAlarmInfo* /*pAlarmInfo*/) {}

bool CAlarmListener::IsFiltered(int /*alarmType*/)
{
    // By default no type is refused.
    return false;
}

} // namespace Vantic
