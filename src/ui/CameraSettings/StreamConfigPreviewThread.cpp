/*
 * Starts and stops the preview on a thread of its own, so a slow login or stream opening does not
 * hold up the caller. Callers leave a request in a single slot guarded by the mutex and wake the
 * loop; Run copies the slot, stops what is playing and, for a start, logs in if needed and plays.
 * A newer request overwrites one not yet taken, so the latest counts. The outcome comes back
 * through signals.
 */
#include "ui/CameraSettings/StreamConfigPreviewThread.h"

#include "ui/CameraSettings/StreamConfigLogic.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Log/Log.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/Public/Utilities/TextUtil.h"

#include <chrono>

using namespace Vantic;

namespace {
constexpr auto kIdleWait = std::chrono::milliseconds(100);
} // namespace

StreamConfigPreviewThread::StreamConfigPreviewThread(CPreviewStream* pPreview)
    : m_pPreview(pPreview)
{
}

// Ends the loop while the mutex and the wake condition still exist; unlike StopThread it does not
// stop a running preview.
StreamConfigPreviewThread::~StreamConfigPreviewThread()
{
    Stop();
}

bool StreamConfigPreviewThread::StartThread()
{
    return Start();
}

void StreamConfigPreviewThread::StopThread()
{
    {
        // The waiting request is dropped first, so the loop does not take up a new start while it
        // is being ended.
        std::lock_guard<std::mutex> guard(m_mutex);
        m_bRequest = false;
    }
    m_wake.notify_all();
    Stop();
    DoStopPreview();
}

void StreamConfigPreviewThread::RequestStart(const CHandle<CStream>& hStream, WId window)
{
    if (m_pPreview == nullptr)
        return;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_hStream = hStream;
        m_hPlayWnd = window;
        m_bStart = true;
        m_bRequest = true;
    }
    m_wake.notify_all();
}

void StreamConfigPreviewThread::RequestStop()
{
    if (m_pPreview == nullptr)
        return;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_bStart = false;
        m_bRequest = true;
    }
    m_wake.notify_all();
}

bool StreamConfigPreviewThread::InitInstance()
{
    VANTIC_LOG(3, "[wfe][StreamConfigPreviewThread] thread started");
    return true;
}

void StreamConfigPreviewThread::ExitInstance()
{
    VANTIC_LOG(3, "[wfe][StreamConfigPreviewThread] thread ended");
}

bool StreamConfigPreviewThread::Run()
{
    bool start = false;
    CHandle<CStream> hStream;
    WId window = 0;
    {
        // The lock covers the wait and the copy only; login and play run without it, so
        // RequestStart and RequestStop do not wait for them.
        std::unique_lock<std::mutex> lock(m_mutex);
        // Woken by a request or the stop; the wait is bounded so the quit flag is seen.
        if (!m_bRequest.load()) {
            // A wake without a request just ends this pass.
            m_wake.wait_for(lock, kIdleWait);
            if (!m_bRequest.load() || IsQuitRequested())
                return true;
        }
        start = m_bStart;
        hStream = m_hStream;
        window = m_hPlayWnd;
        m_bRequest = false;
    }
    // A newer request came meanwhile: the next pass takes it.
    if (m_bRequest.load())
        return true;
    if (!start) {
        DoStopPreview();
        return true;
    }
    DoStopPreview();
    // Stopping can take time, and a request made meanwhile makes this start out of date.
    if (m_bRequest.load())
        return true;
    DoStartPreview(hStream, window);
    return true;
}

void StreamConfigPreviewThread::DoStopPreview()
{
    if (m_pPreview == nullptr || !m_pPreview->IsPreviewing())
        return;
    // The signal below follows only a preview that was really running, so a stop with nothing
    // playing stays silent.
    m_pPreview->StopPreview();
    m_pPreview->StopRecord();
    emit SignalPreviewStopped();
}

bool StreamConfigPreviewThread::DoStartPreview(const CHandle<CStream>& hStream, WId window)
{
    bool success = false;
    if (m_pPreview != nullptr) {
        const std::shared_ptr<CStream> pStream = hStream.Lock();
        const std::shared_ptr<CChannel> pChannel =
            pStream != nullptr ? pStream->GetChannel().Lock() : nullptr;
        const std::shared_ptr<CDevice> pDevice =
            pChannel != nullptr ? pChannel->GetDevice() : nullptr;
        // A channel of a device entered by protocol has no login to play through.
        if (pDevice != nullptr && pChannel->GetChannelInfo()->ChannelType != kForeignChannelType) {
            // A failed login emits SignalLoginFailed and then, as success stays false, the general
            // failure signal too.
            if (pDevice->IsLogin() || pDevice->Login()) {
                m_pPreview->SetStream(hStream);
                success = m_pPreview->Play(window);
            } else {
                emit SignalLoginFailed(
                    CharArrayToQString(pDevice->GetDeviceInfoCopy().Name, TEXT_ENCODING_LANGUAGE),
                    quint64(pDevice->GetErrorCode()));
            }
        }
    }
    if (success)
        emit SingalPreviewStarted();
    else
        emit SingalPreviewFailed();
    return success;
}
