// Captures channel thumbnails on the devices away from the GUI thread. The import
// device tree queues one request per channel and polls the channels' picture paths;
// whether more pictures can come it reads from IsRunning().
#pragma once

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QList>
#include <QMutex>

#include <atomic>
#include <memory>

struct LoadPicRequest
{
    Vantic::CHandle<Vantic::CDevice> hDevice;
    Vantic::CHandle<Vantic::CChannel> hChannel;
};

// The requests are served one after another by a run on the device-call pool (a login
// may wait on a slow device); nobody waits for the run, and a stopped loader's run ends
// after the request in hand, on its own.
class CPictureLoader : public std::enable_shared_from_this<CPictureLoader>
{
public:
    static std::shared_ptr<CPictureLoader> Create();

    // Queues a capture only with load true; starts a run when none is going.
    bool AddRequest(const Vantic::CHandle<Vantic::CDevice>& hDevice,
                    const Vantic::CHandle<Vantic::CChannel>& hChannel, bool load);
    // Drops the queued requests; the run ends after the one in hand.
    void Stop();
    bool IsRunning() const;

private:
    CPictureLoader() = default;
    bool TakeRequest(LoadPicRequest& request);
    void Run();

    mutable QMutex m_lock; // guards m_requests and m_bRunning
    QList<LoadPicRequest> m_requests;
    bool m_bRunning = false;
    std::atomic<bool> m_bStopped{false};
};
