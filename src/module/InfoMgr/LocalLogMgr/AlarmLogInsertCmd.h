#pragma once

#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"

namespace Vantic {

// Inserts one row into TLog_Alarm.
class CAlarmLogInsertCmd : public CLocalLogCmd
{
public:
    explicit CAlarmLogInsertCmd(const tagAlarmLogData& data);
    bool Execute() override;

private:
    tagAlarmLogData m_data;
};

} // namespace Vantic
