#include "LoadPicThread.h"

#include "ui/Public/Async/DeviceCall.h"

#include "module/InfoMgr/DeviceMgr/ChannelPicture.h"

#include <QMutexLocker>

using namespace Vantic;

std::shared_ptr<CPictureLoader> CPictureLoader::Create()
{
    return std::shared_ptr<CPictureLoader>(new CPictureLoader);
}

bool CPictureLoader::AddRequest(const CHandle<CDevice>& hDevice, const CHandle<CChannel>& hChannel,
                                bool load)
{
    if (!load || m_bStopped)
        return false;
    QMutexLocker lock(&m_lock);
    m_requests.append(LoadPicRequest{hDevice, hChannel});
    if (m_bRunning)
        return true;
    m_bRunning = true;
    lock.unlock();
    RunDeviceWorkDetached([self = shared_from_this()] { self->Run(); });
    return true;
}

void CPictureLoader::Stop()
{
    m_bStopped = true;
    QMutexLocker lock(&m_lock);
    m_requests.clear();
}

bool CPictureLoader::IsRunning() const
{
    QMutexLocker lock(&m_lock);
    return m_bRunning;
}

bool CPictureLoader::TakeRequest(LoadPicRequest& request)
{
    QMutexLocker lock(&m_lock);
    if (m_requests.isEmpty() || m_bStopped) {
        // Ends the run under the lock: a request added from now on starts a new one.
        m_bRunning = false;
        return false;
    }
    request = m_requests.takeFirst();
    return true;
}

void CPictureLoader::Run()
{
    LoadPicRequest request;
    while (TakeRequest(request)) {
        // A device deleted meanwhile is skipped; the picture lookup checks its channel.
        if (const std::shared_ptr<CDevice> pDevice = request.hDevice.Lock()) {
            if (!pDevice->IsLogin())
                pDevice->Login();
            GetChannelPicturePath(request.hChannel, CHANNEL_PICTURE_REFRESH);
        }
    }
}
