#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/BaseThread.h"
#include "module/Public/Handle.h"

#include <QObject>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Vantic {
class CPreviewStream;
}

// Starts and stops the settings page's live preview away from the GUI thread: a start
// logs the device in and connects, which may take long. Requests take one slot (the
// newest wins); the outcome comes back as one of the three signals, emitted on the
// worker, so receivers connect them queued.
class StreamConfigPreviewThread : public QObject, public Vantic::CBaseThread
{
    Q_OBJECT
public:
    // The preview is not owned; null makes every request do nothing.
    explicit StreamConfigPreviewThread(Vantic::CPreviewStream* pPreview);
    ~StreamConfigPreviewThread() override;

    bool StartThread();
    // Stops the worker (a pass under way finishes), then the preview on this thread.
    void StopThread();
    void RequestStart(const Vantic::CHandle<Vantic::CStream>& hStream, WId window);
    void RequestStop();

signals:
    void SignalPreviewStopped();
    void SingalPreviewStarted();
    void SingalPreviewFailed();
    // The camera's device could not be logged in: its name and last error code.
    void SignalLoginFailed(const QString& deviceName, quint64 errorCode);

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    void DoStopPreview();
    bool DoStartPreview(const Vantic::CHandle<Vantic::CStream>& hStream, WId window);

    Vantic::CPreviewStream* m_pPreview = nullptr; // not owned
    std::mutex m_mutex;                            // guards the request below
    std::condition_variable m_wake;
    std::atomic<bool> m_bRequest{false};
    bool m_bStart = false;
    Vantic::CHandle<Vantic::CStream> m_hStream;
    WId m_hPlayWnd = 0;
};
