// What a UI test reads back: the notice at the bottom right of the screen and
// the operation-log rows written so far. Header-only: the suites that include it
// already link the UI toolkit and the persistence layer.
#pragma once

#include "ui/Public/InformationDlg.h"
#include "ui/Public/MessageBox.h"

#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"

#include <QCoreApplication>
#include <QTextBrowser>

#include <cstdint>
#include <limits>
#include <vector>

namespace VanticTest {

// The text of the notice shown at the bottom right; empty when none is shown.
inline QString NoticeText()
{
    QCoreApplication::processEvents();
    CInformationDlg* pDialog = CurrentInformationDlg();
    return pDialog != nullptr && pDialog->isVisible() ? pDialog->Browser()->toPlainText()
                                                     : QString();
}

// Every operation-log row written so far, in order: stopping the writer writes what
// is still queued; it is started again afterwards.
inline std::vector<Vantic::tagOperationLogData> WrittenOperationLogRows()
{
    Vantic::CLocalLogMgr::GetInstance()->Stop();
    std::vector<Vantic::tagOperationLogData> rows;
    Vantic::COperationLogDataProcess::Select(rows, -1, -1, -1, -1, 0,
                                             std::numeric_limits<int32_t>::max());
    Vantic::CLocalLogMgr::GetInstance()->Start();
    return rows;
}

} // namespace VanticTest
