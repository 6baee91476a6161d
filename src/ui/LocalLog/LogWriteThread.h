#pragma once

#include "ui/LocalLog/LogFileRow.h"

#include <QString>
#include <QThread>

#include <vector>

class QAbstractItemModel;

// Writes the client-log file of a result table: XML with the root "LogTypes" and the
// three logs "AlarmLog", "OperationLog", "SystemLog", the one backed up holding the rows.
// The rows are copied when the parameters are set; the file is written through a save
// file, so a failed write leaves any earlier file as it was.
class CLogWriteThread : public QThread
{
    Q_OBJECT
public:
    enum Result
    {
        WRITE_OPEN_FAILED = 0,
        WRITE_DONE = 1,
        WRITE_FAILED = 2,
    };

    CLogWriteThread();
    // Waits for the thread.
    ~CLogWriteThread() override;

    // GUI thread: the file, the log type (0 alarm, 1 operation, 2 system) and the rows.
    void SetParam(const QString& path, int logType, const QAbstractItemModel* model);
    void SetRows(const QString& path, int logType, std::vector<tagLogFileRow> rows);

    // The whole write, on the calling thread.
    static int WriteFile(const QString& path, int logType, const std::vector<tagLogFileRow>& rows);

signals:
    void SendWriteOver(int result);

protected:
    void run() override;

private:
    QString m_strPath;
    int m_nLogType = 0;
    std::vector<tagLogFileRow> m_rows;
};
