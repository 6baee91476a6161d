#include "module/InfoMgr/LocalLogMgr/OperationLogInsertCmd.h"

namespace Vantic {

COperationLogInsertCmd::COperationLogInsertCmd(const tagOperationLogData& data)
    : m_data(data)
{
}

bool COperationLogInsertCmd::Execute()
{
    return COperationLogDataProcess::Insert(m_data);
}

} // namespace Vantic
