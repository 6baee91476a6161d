// The alarm listener that writes every delivered alarm into the client alarm log.
#pragma once

#include "module/Alarm/Core/AlarmListener.h"

namespace Vantic {

class CAlarmAppLog : public CAlarmListener
{
public:
    CAlarmAppLog();
    ~CAlarmAppLog() override;

    // Queues one TLog_Alarm row while a user is logged in; never waits for the database.
    void OnAlarm(CAlarmInfo* pAlarmInfo) override;
};

} // namespace Vantic
