#pragma once

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>

#include "ui/Public/Table/TreeViewItem.h"

// What the remote search threads share: the hand-over of their rows in batches, each sent
// with the thread's mutex held and followed by a wait until the dialog has taken it
// (ContinueSearch), so at most one batch is on its way and no wake-up is lost. StopSearch
// ends the hand-over at once; the destructor stops the thread and waits for it.
class CRemoteSearchThreadBase : public QThread
{
    Q_OBJECT
public:
    explicit CRemoteSearchThreadBase(QObject* parent = nullptr);
    ~CRemoteSearchThreadBase() override;

    void ContinueSearch();
    virtual void StopSearch();
    bool IsStopRequested() const { return m_sendStop.load(); }
    // How long a search may answer "still searching" without an entry before it ends.
    static constexpr int kSearchingLimitMs = 60000;
    void SetSearchingLimitMs(int limitMs) { m_searchingLimitMs = limitMs; }

protected:
    // Builds the rows of items [from, to), numbering them from firstRow.
    using RowBuilder = std::function<QList<CTreeViewItem*>(int from, int to, int firstRow)>;
    using BatchSender = std::function<void(const QList<CTreeViewItem*>& rows, int delivered,
                                           int total)>;
    // Hands total items over batch by batch; noResult is sent instead when there is none.
    void HandOver(int total, int batchSize, const RowBuilder& build, const BatchSender& send,
                  const std::function<void()>& noResult);
    void ClearStops();

    QMutex m_mutex;
    QWaitCondition m_wake;
    std::atomic<bool> m_searchStop{false};
    std::atomic<bool> m_sendStop{false};
    int m_searchingLimitMs = kSearchingLimitMs;
};
