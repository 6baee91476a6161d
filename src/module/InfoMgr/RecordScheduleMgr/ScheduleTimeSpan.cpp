#include "module/InfoMgr/RecordScheduleMgr/ScheduleTimeSpan.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

bool ScheduleTimeSpan::operator==(const ScheduleTimeSpan& other) const
{
    return RecordType == other.RecordType
           && TimeOfDayText(StartTime) == TimeOfDayText(other.StartTime)
           && TimeOfDayText(EndTime) == TimeOfDayText(other.EndTime);
}

} // namespace Vantic
