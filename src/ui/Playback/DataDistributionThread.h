#pragma once

#include <QList>
#include <QMutex>
#include <QStandardItem>
#include <QThread>
#include <QWaitCondition>

#include <cstdint>



// Formats the download dialog's file rows on its own thread and hands them over one at a
// time: after each row it waits until the GUI thread has appended it (OnStartNow), so the
// rows arrive in order and the GUI stays free to show progress.
class CDataDistributionThread : public QThread
{
    Q_OBJECT
public:
    struct FileData {
        int64_t start = 0; // seconds since 1970
        int64_t end = 0;
        uint32_t size = 0;
    };

    CDataDistributionThread(const QList<FileData>& files, QObject* parent);
    ~CDataDistributionThread() override;

    // True when already running; else starts the loop and answers false.
    bool StartIfIdle();
    // Stops waiting for answers: the remaining rows go out at once.
    void Abort();

    // "yyyy-MM-dd hh:mm:ss" in local time.
    static QString TimeText(int64_t seconds);
    // The five cells of file row `position` (number, start, end, size, state).
    static QList<QStandardItem*> MakeFileRow(int position, const FileData& file);

signals:
    void SignalSendItems(const QList<QStandardItem*>& cells);
    void SignalProgressChanged(int done, int total);
    void SendFinished();

public slots:
    void OnStartNow();

protected:
    void run() override;

private:
    QWaitCondition m_wake;
    bool m_bAbort = false;
    QMutex m_mutex;
    const QList<FileData> m_files;
};
