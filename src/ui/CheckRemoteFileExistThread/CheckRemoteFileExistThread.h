#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/BaseThread.h"
#include "module/Public/Handle.h"

#include <QDate>
#include <QObject>

#include <zrt/ZRT_Mutex.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantic {
class CPlaybackRemote;
} // namespace Vantic

// Finds in the background the days of a date range on which a camera has recordings.
// Only the newest task is checked; a task inside the range last answered for the same
// camera is answered at once. The owner calls Stop before the object goes.
class CCheckRemoteFileExistThread : public QObject, public Vantic::CBaseThread
{
    Q_OBJECT
public:
    CCheckRemoteFileExistThread();
    ~CCheckRemoteFileExistThread() override;

    bool Start();
    void Stop();
    void StartCheck(const QDate& first, const QDate& last,
                    const Vantic::CHandle<Vantic::CStream>& hStream, bool force);
    // The days of the last answered task; empty while a task waits or runs.
    void GetExistFileDate(std::vector<QDate>& dates);
    // No task waits or runs.
    bool IsIdle();

signals:
    void SignalCheckFinish();

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    void ThreadGetFileExistDate(int64_t beginTime, int64_t endTime,
                                const Vantic::CHandle<Vantic::CStream>& hStream);

    std::unique_ptr<Vantic::CPlaybackRemote> m_pPlaybackRemote; // the worker's only
    bool m_bHasController = true; // false once stopped; read on the owner's thread
    ZRT_Mutex m_mutex;            // everything below
    Vantic::CHandle<Vantic::CStream> m_hStream;
    int64_t m_nBeginTime = 0;
    int64_t m_nEndTime = 0;
    bool m_bNewTask = false;
    bool m_bChecking = false;
    std::vector<int64_t> m_vecDayTimes;
};
