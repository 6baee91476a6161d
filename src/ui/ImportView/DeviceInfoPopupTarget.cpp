#include "DeviceInfoPopupTarget.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

#include <QMetaObject>

using namespace Vantic;

CDeviceInfoPopupTarget::CDeviceInfoPopupTarget(CUiContext& context, QObject* parent)
    : QObject(parent)
    , m_pSink(std::make_shared<Sink>())
    , m_context(context)
{
    qRegisterMetaType<CDeviceInfoPopupTarget::Answer>("CDeviceInfoPopupTarget::Answer");
    m_pSink->pTarget = this;
}

CDeviceInfoPopupTarget::~CDeviceInfoPopupTarget()
{
    {
        // No sample is posted here once this returns.
        std::lock_guard<std::mutex> lock(m_pSink->lock);
        m_pSink->pTarget = nullptr;
    }
    Stop();
}

CDeviceInfoPopupTarget::Start CDeviceInfoPopupTarget::ShowDevice(const CHandle<CDevice>& hDevice)
{
    Stop();
    int userId = -1;
    std::uint16_t type = 0;
    if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock()) {
        userId = pDevice->GetUserID();
        type = static_cast<std::uint16_t>(pDevice->GetDeviceInfoCopy().DVRType);
    }
    // The pop-up never logs the device in itself.
    if (userId < 0)
        return Start::NoLogin;
    const bool flowPorts = m_context.Module<CDeviceTypeAbility>()->SupportsNetBonding(type);
    m_pCall = RunDeviceCall(this, [userId, flowPorts, pSink = m_pSink] {
                  return Ask(userId, flowPorts, pSink);
              })
                  .OnResult([this](const Found& found) {
                      m_pCall = nullptr;
                      m_pFirstTest = found.pFirstTest;
                      m_pSecondTest = found.pSecondTest;
                      emit SignalAnswered(found.answer);
                  })
                  // A question nobody waits for any more stops the tests it started.
                  .OnDiscard([](Found& found) {
                      StopTests(std::move(found.pFirstTest), std::move(found.pSecondTest));
                  })
                  .Start();
    return Start::Asking;
}

void CDeviceInfoPopupTarget::Stop()
{
    if (m_pCall != nullptr) {
        m_pCall->Cancel();
        m_pCall = nullptr;
    }
    StopTests(std::move(m_pFirstTest), std::move(m_pSecondTest));
    m_pFirstTest.reset();
    m_pSecondTest.reset();
}

void CDeviceInfoPopupTarget::StopTests(std::shared_ptr<CFlowTest> pFirst,
                                       std::shared_ptr<CFlowTest> pSecond)
{
    if (pFirst == nullptr && pSecond == nullptr)
        return;
    RunDeviceWorkDetached([pFirst, pSecond] {
        if (pFirst != nullptr)
            pFirst->Stop();
        if (pSecond != nullptr)
            pSecond->Stop();
    });
}

CDeviceInfoPopupTarget::Found CDeviceInfoPopupTarget::Ask(int userId, bool flowPorts,
                                                          const std::shared_ptr<Sink>& pSink)
{
    Found found;
    found.answer.disks = CDeviceInfoReader::ReadDiskFigures(userId);
    found.answer.flowPorts = flowPorts;
    if (!flowPorts)
        return found;
    const CDeviceInfoReader::NetworkPorts ports = CDeviceInfoReader::ReadNetworkPorts(userId);
    found.answer.bonded = ports.bonded;
    found.answer.secondPort = ports.secondPort;
    auto sampleTo = [pSink](int port) {
        return [pSink, port](std::uint32_t sendKbps, std::uint32_t receiveKbps) {
            std::lock_guard<std::mutex> lock(pSink->lock);
            CDeviceInfoPopupTarget* pTarget = pSink->pTarget;
            if (pTarget == nullptr)
                return;
            // Posted while the target cannot go: its destructor waits for this lock.
            QMetaObject::invokeMethod(
                pTarget,
                [pTarget, port, sendKbps, receiveKbps] {
                    emit pTarget->SignalSample(port, sendKbps, receiveKbps);
                },
                Qt::QueuedConnection);
        };
    };
    if (ports.secondPort)
        found.pSecondTest = CFlowTest::Start(userId, CFlowTest::Port::Second, sampleTo(SecondPort));
    found.pFirstTest = CFlowTest::Start(userId,
                                        ports.bonded ? CFlowTest::Port::Bonded
                                                     : CFlowTest::Port::First,
                                        sampleTo(FirstPort));
    return found;
}
