// The pop-up beside a device's title bar on the import page: total disk capacity and
// free space, and for devices with several network ports the live traffic of each
// port (or of the bonded pair) from the device's network flow tests. It only shows what
// its target hears from the device; nothing here waits on the device.
#pragma once

#include "DeviceInfoPopupTarget.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QFrame>

class QFormLayout;
class QLabel;

class CDevinfoMoreWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CDevinfoMoreWidget(CUiContext& context, QWidget* parent = nullptr);
    ~CDevinfoMoreWidget() override;

    // False, with "Get Device information failed.", when the device is not logged in;
    // otherwise the lines fill once the device has answered.
    bool ShowDevice(const Vantic::CHandle<Vantic::CDevice>& hDevice);
    void StopFlowTest();

    QLabel* CapacityLabel() const { return m_pCapacity; }
    QLabel* FreeSpaceLabel() const { return m_pFreeSpace; }
    QLabel* FirstPortLabel() const { return m_pFirstPort; }
    QLabel* SecondPortLabel() const { return m_pSecondPort; }
    bool IsFlowTestRunning() const { return m_pTarget->IsFlowTestRunning(); }
    bool IsAsking() const { return m_pTarget->IsAsking(); }
    CDeviceInfoPopupTarget* Target() const { return m_pTarget; }

private:
    void ShowAnswer(const CDeviceInfoPopupTarget::Answer& answer);
    void ShowSample(int port, quint32 sendKbps, quint32 receiveKbps);

    QFormLayout* m_pLayout = nullptr;
    QLabel* m_pCapacity = nullptr;
    QLabel* m_pFreeSpace = nullptr;
    QLabel* m_pFirstPort = nullptr;
    QLabel* m_pSecondPort = nullptr;
    QString m_firstPrefix;
    QString m_secondPrefix;
    CDeviceInfoPopupTarget* m_pTarget = nullptr; // child
};
