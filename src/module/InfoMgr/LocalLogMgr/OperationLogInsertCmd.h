#pragma once

#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"

namespace Vantic {

// Inserts one row into TLog_Operation.
class COperationLogInsertCmd : public CLocalLogCmd
{
public:
    explicit COperationLogInsertCmd(const tagOperationLogData& data);
    bool Execute() override;

private:
    tagOperationLogData m_data;
};

} // namespace Vantic
