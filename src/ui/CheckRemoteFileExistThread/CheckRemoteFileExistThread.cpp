#include "ui/CheckRemoteFileExistThread/CheckRemoteFileExistThread.h"

#include "module/Log/Log.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"

#include <QDateTime>
#include <QDebug>

#include <zrt/ZRT_Time.h>

using namespace Vantic;

namespace {

// 00:00:00 local time of the date.
int64_t StartOfDay(const QDate& date)
{
    return date.startOfDay().toSecsSinceEpoch();
}

} // namespace

CCheckRemoteFileExistThread::CCheckRemoteFileExistThread()
    : m_pPlaybackRemote(std::make_unique<CPlaybackRemote>())
{
}

CCheckRemoteFileExistThread::~CCheckRemoteFileExistThread()
{
    Stop();
}

bool CCheckRemoteFileExistThread::Start()
{
    return CBaseThread::Start();
}

void CCheckRemoteFileExistThread::Stop()
{
    CBaseThread::Stop();
    m_bHasController = false;
    m_pPlaybackRemote.reset();
}

bool CCheckRemoteFileExistThread::IsIdle()
{
    ZRT_Guard guard(m_mutex);
    return !m_bNewTask && !m_bChecking;
}

void CCheckRemoteFileExistThread::StartCheck(const QDate& first, const QDate& last,
                                             const CHandle<CStream>& hStream, bool force)
{
    if (!m_bHasController)
        return;
    qDebug() << "==wfe== CheckRemoteFileExistThread::StartCheck start";
    const int64_t beginTime = StartOfDay(first);
    const int64_t endTime = StartOfDay(last);
    bool known = false;
    {
        ZRT_Guard guard(m_mutex);
        known = !force && !m_bNewTask && m_nBeginTime <= beginTime && m_nEndTime >= endTime
                && m_hStream == hStream && !hStream.Empty();
        if (!known) {
            qDebug() << "==wfe== CheckRemoteFileExistThread::StartCheck Set Check Param : "
                     << first << " --- " << last;
            m_nBeginTime = beginTime;
            m_nEndTime = endTime;
            m_hStream = hStream;
            m_vecDayTimes.clear();
            m_bNewTask = true;
        }
    }
    if (known)
        emit SignalCheckFinish();
}

bool CCheckRemoteFileExistThread::Run()
{
    int64_t beginTime = 0;
    int64_t endTime = 0;
    CHandle<CStream> hStream;
    bool taken = false;
    {
        ZRT_Guard guard(m_mutex);
        if (m_bNewTask) {
            taken = true;
            beginTime = m_nBeginTime;
            endTime = m_nEndTime;
            hStream = m_hStream;
            m_bNewTask = false;
            m_bChecking = true;
            qDebug() << "==wfe== CheckRemoteFileExistThread::Run Get Task Param : " << beginTime
                     << " --- " << endTime;
        }
    }
    if (!taken) {
        ZRT_Sleep(100);
        return true;
    }
    ThreadGetFileExistDate(beginTime, endTime, hStream);
    bool newer = false;
    {
        ZRT_Guard guard(m_mutex);
        m_bChecking = false;
        newer = m_bNewTask;
    }
    // A newer task answers for itself; this answer stays silent.
    if (!newer)
        emit SignalCheckFinish();
    else
        qDebug() << "==wfe== CheckRemoteFileExistThread::Run Have New Task";
    return true;
}

void CCheckRemoteFileExistThread::ThreadGetFileExistDate(int64_t beginTime, int64_t endTime,
                                                         const CHandle<CStream>& hStream)
{
    if (!m_pPlaybackRemote)
        return;
    qDebug() << "==wfe== CheckRemoteFileExistThread::ThreadGetFileExistDate start" << beginTime
             << endTime;
    std::vector<int64_t> days;
    m_pPlaybackRemote->SetStream(hStream);
    m_pPlaybackRemote->GetRecordDays(days, beginTime, endTime, 255, 255, std::string());
    qDebug() << "==wfe== CheckRemoteFileExistThread::ThreadGetFileExistDate end";
    ZRT_Guard guard(m_mutex);
    // An answer overtaken by a newer task is not kept: the newer one's list starts empty.
    if (!m_bNewTask)
        m_vecDayTimes = std::move(days);
}

void CCheckRemoteFileExistThread::GetExistFileDate(std::vector<QDate>& dates)
{
    qDebug() << "==wfe== CheckRemoteFileExistThread::GetExistFileDate start";
    dates.clear();
    {
        ZRT_Guard guard(m_mutex);
        if (!m_bNewTask && !m_bChecking) {
            for (const int64_t time : m_vecDayTimes) {
                // The whole 64-bit time: days after 2038 stay right.
                const QDate date = QDateTime::fromSecsSinceEpoch(time).date();
                dates.push_back(date);
                qDebug() << "==wfe== CheckRemoteFileExistThread::GetExistFileDate ----------------   "
                         << date.toString(QStringLiteral("yyyy-MM-dd"));
            }
        }
    }
    qDebug() << "==wfe== CheckRemoteFileExistThread::GetExistFileDate end";
}

bool CCheckRemoteFileExistThread::InitInstance()
{
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "[wfe][CheckRemoteFileExistThread]开始线程");
    return true;
}

void CCheckRemoteFileExistThread::ExitInstance()
{
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "[wfe][CheckRemoteFileExistThread]结束线程");
}
