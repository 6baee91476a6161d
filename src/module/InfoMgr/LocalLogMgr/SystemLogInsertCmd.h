#pragma once

#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"

namespace Vantic {

// Inserts one row into TLog_System.
class CSystemLogInsertCmd : public CLocalLogCmd
{
public:
    explicit CSystemLogInsertCmd(const tagSystemLogData& data);
    bool Execute() override;

private:
    tagSystemLogData m_data;
};

} // namespace Vantic
