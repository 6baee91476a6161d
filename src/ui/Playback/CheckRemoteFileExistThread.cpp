#include "ui/Playback/CheckRemoteFileExistThread.h"

#include "ui/Public/Async/QtThreadHandOff.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"

#include <QDateTime>
#include <QMutexLocker>

#include <vector>

using namespace Vantic;

CCheckRemoteFileExistThread::CCheckRemoteFileExistThread(CUiContext& context)
    : m_context(context)
{
    setObjectName(QStringLiteral("RecordDayCheck"));
    FollowThreadEnds(this);
}

CCheckRemoteFileExistThread::~CCheckRemoteFileExistThread()
{
    Stop();
}

void CCheckRemoteFileExistThread::Start()
{
    QMutexLocker guard(&m_mutex);
    if (isRunning())
        return;
    m_bStop = false;
    start();
}

void CCheckRemoteFileExistThread::Stop()
{
    {
        QMutexLocker guard(&m_mutex);
        m_bStop = true;
        m_bPending = false; // a task not begun is dropped
        m_wake.wakeAll();
    }
    WaitForThreadEnd(*this);
}

void CCheckRemoteFileExistThread::StartCheck(const QDate& first, const QDate& last,
                                             const CHandle<CStream>& hStream, bool force)
{
    QMutexLocker guard(&m_mutex);
    if (m_bStop)
        return;
    const bool known = !m_bPending && !m_bBusy && m_lastChecked.first <= first
                       && m_lastChecked.last >= last && !m_lastChecked.hStream.Empty()
                       && m_lastChecked.hStream == hStream;
    if (known && !force) {
        guard.unlock();
        emit SignalCheckFinish();
        return;
    }
    m_request = {first, last, hStream};
    m_bPending = true;
    m_days.clear();
    m_wake.wakeAll();
}

void CCheckRemoteFileExistThread::Forget()
{
    QMutexLocker guard(&m_mutex);
    m_bPending = false;
    m_request = {};
    m_lastChecked = {};
    m_days.clear();
    ++m_u64Generation;
}

QList<QDate> CCheckRemoteFileExistThread::GetExistFileDate() const
{
    QMutexLocker guard(&m_mutex);
    if (m_bPending || m_bBusy)
        return {};
    return m_days;
}

bool CCheckRemoteFileExistThread::IsIdle() const
{
    QMutexLocker guard(&m_mutex);
    return !m_bPending && !m_bBusy;
}

void CCheckRemoteFileExistThread::run()
{
    m_pRemote = std::make_unique<CPlaybackRemote>();
    for (;;) {
        Request request;
        quint64 generation = 0;
        {
            QMutexLocker guard(&m_mutex);
            while (!m_bStop && !m_bPending)
                WaitOn(m_wake, m_mutex);
            if (m_bStop)
                break;
            request = m_request;
            generation = m_u64Generation;
            m_bPending = false;
            m_bBusy = true;
        }
        std::vector<int64_t> days;
        if (!request.hStream.Empty()) {
            if (const std::shared_ptr<CStream> pStream = request.hStream.Lock()) {
                const std::shared_ptr<CDevice> pDevice =
                    m_context.Module<CDeviceMgr>()->GetDeviceByChannel(pStream->GetChannel()).Lock();
                if (pDevice != nullptr && !pDevice->IsLogin())
                    pDevice->Login();
            }
            m_pRemote->SetStream(request.hStream);
            m_pRemote->GetRecordDays(
                days, QDateTime(request.first, QTime(0, 0)).toSecsSinceEpoch(),
                QDateTime(request.last, QTime(23, 59, 59)).toSecsSinceEpoch(), 255, 255, "");
        }
        QList<QDate> found;
        for (int64_t day : days)
            found << QDateTime::fromSecsSinceEpoch(day).date();
        bool superseded = false;
        {
            QMutexLocker guard(&m_mutex);
            m_bBusy = false;
            superseded = m_bPending || generation != m_u64Generation;
            if (!superseded) {
                m_days = found;
                m_lastChecked = request;
            }
        }
        if (!superseded)
            emit SignalCheckFinish();
    }
    m_pRemote->StopPlayback();
    m_pRemote.reset();
}
