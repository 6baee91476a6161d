// The device pop-up's talk with the device: the disks' capacity and free space, and for
// devices with several network ports the live traffic of each port (or of the bonded
// pair). The device answers on the device-call pool; answers and traffic samples reach
// the pop-up on the GUI thread through signals, and only while this object lives. The
// flow tests are stopped on the pool too, since a stop waits for a sample in flight.
#pragma once

#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/CapabilitySet/DeviceInfoReader.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <mutex>

class CDeviceInfoPopupTarget : public QObject
{
    Q_OBJECT
public:
    enum class Start { NoLogin, Asking };
    // What the pop-up shows once the device answered.
    struct Answer
    {
        Vantic::CDeviceInfoReader::DiskFigures disks;
        bool flowPorts = false; // the device type has network bonding: traffic is shown
        bool bonded = false;
        bool secondPort = false;
    };
    enum Port { FirstPort = 0, SecondPort = 1 };

    explicit CDeviceInfoPopupTarget(CUiContext& context, QObject* parent = nullptr);
    ~CDeviceInfoPopupTarget() override;

    // Stops what runs, then asks the device (NoLogin, and nothing is asked, when it is
    // not logged in): SignalAnswered, then SignalSample for each traffic sample.
    Start ShowDevice(const Vantic::CHandle<Vantic::CDevice>& hDevice);
    // Forgets a question in flight and stops the flow tests.
    void Stop();
    bool IsFlowTestRunning() const { return m_pFirstTest != nullptr || m_pSecondTest != nullptr; }
    bool IsAsking() const { return m_pCall != nullptr; }

signals:
    void SignalAnswered(const CDeviceInfoPopupTarget::Answer& answer);
    void SignalSample(int port, quint32 sendKbps, quint32 receiveKbps);

private:
    // What the worker found, with the tests it started.
    struct Found
    {
        Answer answer;
        std::shared_ptr<Vantic::CFlowTest> pFirstTest;
        std::shared_ptr<Vantic::CFlowTest> pSecondTest;
    };
    // Where the library's thread posts samples: to the target while it lives.
    struct Sink
    {
        std::mutex lock;
        CDeviceInfoPopupTarget* pTarget = nullptr; // not owned; cleared by the target
    };

    static Found Ask(int userId, bool flowPorts, const std::shared_ptr<Sink>& pSink);
    static void StopTests(std::shared_ptr<Vantic::CFlowTest> pFirst,
                          std::shared_ptr<Vantic::CFlowTest> pSecond);

    std::shared_ptr<Sink> m_pSink;
    QPointer<CDeviceCall> m_pCall; // the question in flight (a child)
    std::shared_ptr<Vantic::CFlowTest> m_pFirstTest;
    std::shared_ptr<Vantic::CFlowTest> m_pSecondTest;
    CUiContext& m_context; // not owned
};

Q_DECLARE_METATYPE(CDeviceInfoPopupTarget::Answer)
