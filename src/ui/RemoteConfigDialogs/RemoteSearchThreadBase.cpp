#include "ui/RemoteConfigDialogs/RemoteSearchThreadBase.h"

#include "ui/Public/Async/QtThreadHandOff.h"
#include <algorithm>

CRemoteSearchThreadBase::CRemoteSearchThreadBase(QObject* parent)
    : QThread(parent)
{
    FollowThreadEnds(this);
}

CRemoteSearchThreadBase::~CRemoteSearchThreadBase()
{
    // The derived class stops and waits in its own destructor, while its members live.
    CRemoteSearchThreadBase::StopSearch();
    WaitForThreadEnd(*this);
}

void CRemoteSearchThreadBase::ContinueSearch()
{
    QMutexLocker locker(&m_mutex);
    m_wake.wakeOne();
}

void CRemoteSearchThreadBase::StopSearch()
{
    QMutexLocker locker(&m_mutex);
    m_searchStop = true;
    m_sendStop = true;
    m_wake.wakeOne();
}

void CRemoteSearchThreadBase::ClearStops()
{
    QMutexLocker locker(&m_mutex);
    m_searchStop = false;
    m_sendStop = false;
}

void CRemoteSearchThreadBase::HandOver(int total, int batchSize, const RowBuilder& build,
                                       const BatchSender& send,
                                       const std::function<void()>& noResult)
{
    int next = 0;
    int row = 1;
    while (!m_sendStop) {
        if (total == 0) {
            noResult();
            m_sendStop = true;
            break;
        }
        const int end = std::min(next + batchSize, total);
        const QList<CTreeViewItem*> rows = build(next, end, row);
        row += end - next;
        next = end;
        {
            QMutexLocker locker(&m_mutex);
            send(rows, next, total);
            if (!m_sendStop)
                WaitOn(m_wake, m_mutex);
        }
        if (next >= total)
            m_sendStop = true;
    }
}
