#include "LoadPicThread.h"

#include "module/InfoMgr/DeviceMgr/ChannelPicture.h"

#include <QMutexLocker>

using namespace Vantic;

namespace {
// Requests that come within this pause are served by the same run.
constexpr unsigned long kPassPauseUs = 1000000;
} // namespace

CLoadPicThread::CLoadPicThread(QObject* parent)
    : QThread(parent)
{
    setObjectName("LoadPicture");
}

CLoadPicThread::~CLoadPicThread()
{
    wait();
}

bool CLoadPicThread::AddRequest(const CHandle<CDevice>& hDevice,
                                const CHandle<CChannel>& hChannel, bool load)
{
    if (!load)
        return false;
    QMutexLocker runLock(&m_runLock);
    {
        QMutexLocker listLock(&m_listLock);
        m_requests.append(LoadPicRequest{hDevice, hChannel});
    }
    if (!m_running) {
        // A run that is just ending must be over before the next one starts.
        wait();
        m_running = true;
        start(QThread::InheritPriority);
    }
    return true;
}

void CLoadPicThread::Stop()
{
    m_running = false;
}

bool CLoadPicThread::TakeRequest(LoadPicRequest& request)
{
    QMutexLocker listLock(&m_listLock);
    if (m_requests.isEmpty())
        return false;
    request = m_requests.takeFirst();
    return true;
}

void CLoadPicThread::run()
{
    while (m_running) {
        LoadPicRequest request;
        while (TakeRequest(request)) {
            // A device deleted meanwhile is skipped; the picture lookup checks its channel.
            if (const std::shared_ptr<CDevice> pDevice = request.hDevice.Lock()) {
                if (!pDevice->IsLogin())
                    pDevice->Login();
                GetChannelPicturePath(request.hChannel, CHANNEL_PICTURE_REFRESH);
            }
            if (!m_running)
                break;
        }
        usleep(kPassPauseUs);
        QMutexLocker runLock(&m_runLock);
        QMutexLocker listLock(&m_listLock);
        if (m_requests.isEmpty())
            m_running = false;
    }
}
