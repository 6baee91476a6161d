// Captures channel thumbnails on the devices away from the GUI thread. The import
// device tree queues one request per channel and polls the channels' picture paths;
// whether more pictures can come it reads from isRunning().
#pragma once

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QList>
#include <QMutex>
#include <QThread>

struct LoadPicRequest
{
    Vantic::CHandle<Vantic::CDevice> hDevice;
    Vantic::CHandle<Vantic::CChannel> hChannel;
};

class CLoadPicThread : public QThread
{
public:
    explicit CLoadPicThread(QObject* parent = nullptr);
    ~CLoadPicThread() override;

    // Queues a capture only with load true; starts an idle worker.
    bool AddRequest(const Vantic::CHandle<Vantic::CDevice>& hDevice,
                    const Vantic::CHandle<Vantic::CChannel>& hChannel, bool load);
    // The worker ends after the request in hand and the pause after it.
    void Stop();

protected:
    void run() override;

private:
    bool TakeRequest(LoadPicRequest& request);

    QMutex m_listLock;  // guards m_requests
    QMutex m_runLock;   // appending plus starting, against the worker's decision to end
    QList<LoadPicRequest> m_requests;
    std::atomic<bool> m_running{false};
};
