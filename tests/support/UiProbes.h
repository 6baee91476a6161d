// What a UI test reads back: the notice at the bottom right of the screen and
// the operation-log rows written so far. Header-only: the suites that include it
// already link the UI toolkit and the persistence layer.
#pragma once

#include "ui/Public/InformationDlg.h"

#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"

#include <QApplication>
#include <QTextBrowser>

#include <cstdint>
#include <limits>
#include <vector>

namespace VanticTest {

// The notice windows at the bottom right (not the snapshot notices), whichever notices
// manager built them.
inline QList<CInformationDlg*> NoticeWindows()
{
    QList<CInformationDlg*> windows;
    for (QWidget* pWindow : QApplication::topLevelWidgets()) {
        if (pWindow->metaObject() == &CInformationDlg::staticMetaObject)
            windows << static_cast<CInformationDlg*>(pWindow);
    }
    return windows;
}

// The text of the notice shown at the bottom right; empty when none is shown.
inline QString NoticeText()
{
    QCoreApplication::processEvents();
    for (CInformationDlg* pDialog : NoticeWindows()) {
        if (pDialog->isVisible())
            return pDialog->Browser()->toPlainText();
    }
    return QString();
}

// Hides the notices on show, so that a later step reads only its own.
inline void HideNotices()
{
    for (CInformationDlg* pDialog : NoticeWindows())
        pDialog->hide();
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
