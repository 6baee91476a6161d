#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"
#include "ui/Public/Context/UiContext.h"

#include <QDate>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <memory>

namespace Vantic {
class CPlaybackRemote;
}

// Finds the days of a month that hold recordings of one camera, on its own thread with
// its own playback controller, so that the calendar can mark them.
class CCheckRemoteFileExistThread : public QThread
{
    Q_OBJECT
public:
    explicit CCheckRemoteFileExistThread(CUiContext& context);
    ~CCheckRemoteFileExistThread() override;

    void Start();
    // Waits for the thread; the controller goes with it. A stopped thread takes no task
    // until it is started again.
    void Stop();
    // Only the newest task is checked. A range inside the one last answered for the same
    // camera is answered at once (with that answer's days) unless forced.
    void StartCheck(const QDate& first, const QDate& last,
                    const Vantic::CHandle<Vantic::CStream>& hStream, bool force = false);
    // Drops the task waiting, the last answer and the answer of the check running now
    // (the user changed: what was found was the last user's).
    void Forget();
    // The days found; empty while a check is pending or running.
    QList<QDate> GetExistFileDate() const;
    // No task waits or runs.
    bool IsIdle() const;

signals:
    void SignalCheckFinish();

protected:
    void run() override;

private:
    CUiContext& m_context; // not owned
    struct Request {
        QDate first;
        QDate last;
        Vantic::CHandle<Vantic::CStream> hStream;
    };

    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_bStop = false;
    bool m_bPending = false;
    bool m_bBusy = false;
    Request m_request;     // guarded
    Request m_lastChecked; // guarded
    quint64 m_u64Generation = 0; // guarded; a check begun under an older one is not heard
    QList<QDate> m_days;   // guarded
    std::unique_ptr<Vantic::CPlaybackRemote> m_pRemote; // used on the thread only
};
