/*
 * Keeps its own copy of the row, so Execute can run long after queuing.
 */
#include "module/InfoMgr/LocalLogMgr/AlarmLogInsertCmd.h"

namespace Vantic {

CAlarmLogInsertCmd::CAlarmLogInsertCmd(const tagAlarmLogData& data)
    : m_data(data)
{
}

bool CAlarmLogInsertCmd::Execute()
{
    return CAlarmLogDataProcess::Insert(m_data);
}

} // namespace Vantic
