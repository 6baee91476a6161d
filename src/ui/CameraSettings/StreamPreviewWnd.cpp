#include "ui/CameraSettings/StreamPreviewWnd.h"

#include "ui/CameraSettings/StreamConfigPreviewThread.h"
#include "ui/PlayFrame/PreviewStreamMgr.h"

#include "module/PreviewEx/Preview/PreviewStream.h"

#include <QTimer>

using namespace Vantic;

namespace {
constexpr int kStateCheckMs = 3000;
} // namespace

CStreamPreviewWnd::CStreamPreviewWnd(QWidget* parent)
    : QFrame(parent)
    , m_pPreviewMgr(new CPreviewStreamMgr())
    , m_pPlayWnd(this)
{
    setObjectName("StreamPreviewWnd");
    m_pPreview = m_pPreviewMgr->GetPreviewStream();
    setFixedSize(kPicWidth, kPalHeight);
    // The video is rendered into the window's own native window.
    setAttribute(Qt::WA_NativeWindow);
    m_pStateTimer = new QTimer(this);
    connect(m_pStateTimer, &QTimer::timeout, this, &CStreamPreviewWnd::CheckPlayState);
}

CStreamPreviewWnd::~CStreamPreviewWnd()
{
    ReleasePreview();
}

bool CStreamPreviewWnd::StartPreview(const CHandle<CStream>& hStream)
{
    if (m_pPreview == nullptr)
        return false;
    if (m_pThread == nullptr) {
        m_pThread = new StreamConfigPreviewThread(m_pPreview);
        connect(m_pThread, &StreamConfigPreviewThread::SignalPreviewStopped, this,
                &CStreamPreviewWnd::OnPreviewStopped, Qt::QueuedConnection);
        connect(m_pThread, &StreamConfigPreviewThread::SingalPreviewStarted, this,
                &CStreamPreviewWnd::OnPreviewStarted, Qt::QueuedConnection);
        connect(m_pThread, &StreamConfigPreviewThread::SingalPreviewFailed, this,
                &CStreamPreviewWnd::OnPreviewFailed, Qt::QueuedConnection);
        m_pThread->StartThread();
    }
    m_pThread->RequestStart(hStream, m_pPlayWnd->winId());
    return true;
}

bool CStreamPreviewWnd::StopPreview()
{
    if (m_pPreview != nullptr && m_pThread != nullptr)
        m_pThread->RequestStop();
    return true;
}

bool CStreamPreviewWnd::IsPreviewing() const
{
    return m_pPreview != nullptr && m_pPreview->IsPreviewing();
}

void CStreamPreviewWnd::ReleasePreview()
{
    if (m_pThread != nullptr) {
        m_pThread->StopThread();
        delete m_pThread;
        m_pThread = nullptr;
    }
    delete m_pPreviewMgr;
    m_pPreviewMgr = nullptr;
    m_pPreview = nullptr;
    m_pStateTimer->stop();
}

void CStreamPreviewWnd::SetNTSCMode(bool ntsc)
{
    m_nPicHeight = ntsc ? kNtscHeight : kPalHeight;
    m_nGridRows = ntsc ? 15 : 18;
    setFixedSize(kPicWidth, m_nPicHeight);
}

void CStreamPreviewWnd::ShowIdle()
{
    m_pStateTimer->stop();
    update();
}

void CStreamPreviewWnd::OnPreviewStarted()
{
    // The decoder draws into a render widget of its own inside the window, so the window
    // keeps painting (stopping its updates would stop the video's as well).
    m_pStateTimer->start(kStateCheckMs);
    emit SingalPreviewStarted();
}

void CStreamPreviewWnd::OnPreviewStopped()
{
    ShowIdle();
    emit SignalPreviewStopped();
}

void CStreamPreviewWnd::OnPreviewFailed()
{
    ShowIdle();
    emit SingalPreviewFailed();
}

void CStreamPreviewWnd::CheckPlayState()
{
    // A preview that ended by itself leaves its last picture; clear it.
    if (!IsPreviewing())
        update();
}
