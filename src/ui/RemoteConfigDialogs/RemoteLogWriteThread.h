#pragma once

#include <QStringList>
#include <QThread>
#include <QVector>

class QAbstractItemModel;

// Writes a device log the dialog has listed to an XML file on its own thread: root
// "LogTypes", "RemoteLog", "Logs", then one "Log" per row with one text element per column.
// The rows are copied on the GUI thread before the start, so the table may change
// meanwhile. SendWriteOver reports 1 written, 0 the file could not be opened, 2 a write
// failed (a full disk); a half-written file is not left behind.
class CRemoteLogWriteThread : public QThread
{
    Q_OBJECT
public:
    enum Result { OpenFailed = 0, Written = 1, WriteFailed = 2 };

    explicit CRemoteLogWriteThread(QObject* parent = nullptr);
    ~CRemoteLogWriteThread() override;

    // Copies the display texts of every top-level row of the model.
    void SetParam(const QString& filePath, const QAbstractItemModel* pModel);
    // The element names of the columns.
    static const QStringList& ColumnTags();

signals:
    void SendWriteOver(int result);

protected:
    void run() override;

private:
    QString m_filePath;
    QVector<QStringList> m_rows;
};
