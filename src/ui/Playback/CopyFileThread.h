#pragma once

#include <QStringList>
#include <QThread>

#include <atomic>

// Copies files pair by pair on its own thread, byte for byte. A stop request is
// read before each file: the file under way is finished, the rest are reported
// as not copied.
class CCopyFileThread : public QThread
{
    Q_OBJECT
public:
    explicit CCopyFileThread(QObject* parent = nullptr);
    // Waits for the copy to end.
    ~CCopyFileThread() override;

    // Lists of different length leave the thread with nothing to copy.
    void SetCopyFiles(const QStringList& sources, const QStringList& targets, bool overwrite);
    // Gives true when every source was copied; failed lists the others.
    bool CopyAll(const QStringList& sources, const QStringList& targets, QStringList& failed,
                 bool overwrite);

signals:
    void SendSaveFinish(bool allCopied, QStringList failedSources);

public slots:
    void OnStopCopyFileThread();

protected:
    void run() override;

private:
    QStringList m_sources;
    QStringList m_targets;
    bool m_bOverwrite = false;
    std::atomic<bool> m_bStop{false};
};
