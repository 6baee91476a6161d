#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One row of a log file: the texts of its columns and, for a client-log row, the
// "Action" cell's clip key, snapshot key and icon path (empty: no linked file).
struct tagLogFileRow
{
    QStringList texts;
    QString clipKey;
    QString snapshotKey;
    QString pixmap;
};

#include <QList>

class CTreeViewItem;
class QAbstractItemModel;

// The rows of a client-log result table as the log file keeps them, read on the GUI
// thread so that a writer works on its own copy.
std::vector<tagLogFileRow> CopyLogRows(const QAbstractItemModel& model);
// The same for result rows not in a table (yet), appended to rows.
void AppendLogRows(const QList<CTreeViewItem*>& items, std::vector<tagLogFileRow>& rows);
