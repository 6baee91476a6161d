#include "module/InfoMgr/RecordScheduleMgr/ScheduleTimeSpan.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

bool ScheduleTimeSpan::operator==(const ScheduleTimeSpan& other) const
{
    return RecordType == other.RecordType
           && TimeOfDayToString(StartTime) == TimeOfDayToString(other.StartTime)
           && TimeOfDayToString(EndTime) == TimeOfDayToString(other.EndTime);
}

} // namespace Vantic
