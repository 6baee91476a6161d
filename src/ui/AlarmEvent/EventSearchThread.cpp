/*
 * Searches a device for motion or alarm input events on a worker thread and passes the hits on in
 * batches. The page sets the source and the search, then calls StartSearch; run emits one batch
 * and sleeps until ContinueSearch or StopSearch wakes it. m_mutex guards m_bStop and the sleep,
 * but not the search settings, which must therefore stay unchanged while the thread runs.
 */
#include "ui/AlarmEvent/EventSearchThread.h"

#include "ui/Public/Async/QtThreadHandOff.h"
#include "module/Public/Singleton.h"
#include "ui/AlarmEvent/EventSearchSource.h"
#include "ui/AlarmEvent/PlaybackEventSource.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Public/Table/TreeViewItem.h"

#include <QCoreApplication>
#include <QMetaType>

#include <algorithm>

using namespace Vantic;

namespace {

const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";

} // namespace

CEventSearchThread::CEventSearchThread(CUiContext& context)
    : m_pErrorTexts(context.ErrorTexts())
{
    setObjectName("EventSearch");
    FollowThreadEnds(this);
    // The batches are emitted from run on the worker thread, and queued delivery to the page works
    // only with registered argument types.
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    qRegisterMetaType<QList<CDateTimePair>>("QList<CDateTimePair>");
}

CEventSearchThread::~CEventSearchThread()
{
    // Stopping comes first: a run asleep after a batch would otherwise wait for a page that no
    // longer answers.
    StopSearch();
    WaitForThreadEnd(*this);
}

void CEventSearchThread::SetPlaybackEvent(CPlaybackEvent* pEvents)
{
    // Replacing the source destroys the previous own one, so this must not happen during a search.
    // A null controller leaves no source, and run then returns without a signal.
    m_pOwnSource.reset(pEvents != nullptr ? new CPlaybackEventSource(*pEvents) : nullptr);
    m_pSource = m_pOwnSource.get();
}

void CEventSearchThread::SetMotionSearch(const CHandle<CChannel>& hChannel, qint64 startSec,
                                         qint64 endSec)
{
    m_bMotion = true;
    m_hChannel = hChannel;
    m_nStartSec = startSec;
    m_nEndSec = endSec;
}

void CEventSearchThread::SetAlarmInSearch(const CHandle<CAlarmIn>& hAlarmIn, qint64 startSec,
                                          qint64 endSec)
{
    m_bMotion = false;
    m_hAlarmIn = hAlarmIn;
    m_nStartSec = startSec;
    m_nEndSec = endSec;
}

void CEventSearchThread::StartSearch()
{
    if (isRunning())
        return;
    {
        QMutexLocker locker(&m_mutex);
        // A failed search leaves the flag set, and without this reset the next run would skip its
        // results.
        m_bStop = false;
    }
    start(QThread::InheritPriority);
}

void CEventSearchThread::StopSearch()
{
    QMutexLocker locker(&m_mutex);
    m_bStop = true;
    m_wake.wakeOne();
}

void CEventSearchThread::ContinueSearch()
{
    QMutexLocker locker(&m_mutex);
    m_wake.wakeOne();
}

bool CEventSearchThread::IsStopped()
{
    QMutexLocker locker(&m_mutex);
    return m_bStop;
}

void CEventSearchThread::run()
{
    if (m_pSource == nullptr)
        return;
    // The login result is not evaluated here; the search that follows decides between success and
    // failure.
    if (const std::shared_ptr<CDevice> pDevice = m_hDevice.Lock()) {
        if (!pDevice->IsLogin())
            pDevice->Login();
    }
    const bool found = m_bMotion ? m_pSource->SearchMotion(m_hChannel, m_nStartSec, m_nEndSec)
                                 : m_pSource->SearchAlarmIn(m_hAlarmIn, m_nStartSec, m_nEndSec);
    const QString typeText = m_bMotion
                                 ? QCoreApplication::translate("CEventSearchThread",
                                                               "Motion Detection")
                                 : QCoreApplication::translate("CEventSearchThread", "Alarm Input");
    if (!found) {
        // A failure sends these two signals and returns, so SendWriteOver does not follow.
        emit SignalSearchFail();
        int kind = 0;
        int number = 0;
        m_pSource->GetLastError().SplitErrorCode(kind, number);
        emit SendSearchError(m_pErrorTexts->GetErrorText(uint32_t(kind), number));
        QMutexLocker locker(&m_mutex);
        m_bStop = true;
        return;
    }
    const std::vector<tagEventFile> files = m_pSource->GetResultFiles();
    const int total = int(files.size());
    int done = 0;
    while (!IsStopped()) {
        if (total == 0)
            break;
        QList<CTreeViewItem*> rows;
        QList<CDateTimePair> pairs;
        // With 1200 files, done goes from 0 to 500, 1000 and 1200, so the last batch holds 200.
        const int batchEnd = std::min(done + int(BatchSize), total);
        for (int index = done; index < batchEnd; ++index) {
            const tagEventFile& file = files[size_t(index)];
            const QDateTime start = QDateTime::fromSecsSinceEpoch(file.startTimeSec);
            auto* pRow = new CTreeViewItem;
            pRow->InsertColumns(0, 2);
            pRow->SetData(0, Qt::DisplayRole, start.toString(kTimeFormat));
            pRow->SetData(1, Qt::DisplayRole, typeText);
            rows.append(pRow);
            pairs.append(CDateTimePair(start, QDateTime::fromSecsSinceEpoch(file.endTimeSec)));
        }
        done = batchEnd;
        {
            // Emitted and waited for under one lock, so a wake from the page
            // cannot fall between the two.
            QMutexLocker locker(&m_mutex);
            // The lock is held while emitting and QMutex is not recursive, so a directly connected
            // slot calling ContinueSearch would deadlock.
            emit SetTimeToView(pairs);
            emit SetInfoToView(rows, done, total);
            // A stop that came before the lock has already spent its wake, so waiting now could
            // last forever.
            if (!m_bStop)
                WaitOn(m_wake, m_mutex);
        }
        if (done >= total) {
            QMutexLocker locker(&m_mutex);
            m_bStop = true;
        }
    }
    emit SendWriteOver();
    QMutexLocker locker(&m_mutex);
    m_bStop = false;
}
