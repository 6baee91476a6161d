#include "module/Alarm/Core/AlarmAppHotspot.h"

#include "module/Alarm/Core/AlarmCenter.h"

namespace Vantic {

CAlarmAppHotspot::CAlarmAppHotspot(int channelLSH)
    : CAlarmListener(-1, channelLSH)
{
}

CAlarmAppHotspot::~CAlarmAppHotspot()
{
    if (IsRegistered())
        CAlarmCenter::GetInstance()->RemoveListener(this);
}

bool CAlarmAppHotspot::IsFiltered(int alarmType)
{
    switch (alarmType) {
    case 0:
    case 2:
    case 3:
    case 6:
    case 9:
    case 10:
        return false;
    default:
        return true;
    }
}

} // namespace Vantic
