#include "module/InfoMgr/LocalLogMgr/SystemLogInsertCmd.h"

namespace Vantic {

CSystemLogInsertCmd::CSystemLogInsertCmd(const tagSystemLogData& data)
    : m_data(data)
{
}

bool CSystemLogInsertCmd::Execute()
{
    return CSystemLogDataProcess::Insert(m_data);
}

} // namespace Vantic
