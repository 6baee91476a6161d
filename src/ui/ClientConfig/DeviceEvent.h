#pragma once

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QEvent>
#include <QMetaType>

namespace qVantic {

// A device's notification copied on the notifying thread, for a queued slot on the
// GUI thread. Signals declare it as "CDeviceEvent&".
class CDeviceEvent : public QEvent
{
public:
    CDeviceEvent();
    // Throws CGeneralHandleException<CDevice> for an empty handle.
    explicit CDeviceEvent(const Vantic::CHandle<Vantic::CDevice>& hDevice);
    // With the state its caller read through its own pin of the device.
    CDeviceEvent(const Vantic::CHandle<Vantic::CDevice>& hDevice, int state);
    CDeviceEvent(const CDeviceEvent& other);
    CDeviceEvent& operator=(const CDeviceEvent& other) = default;
    ~CDeviceEvent() override = default;

    int GetState() const { return m_nState; }
    Vantic::CHandle<Vantic::CDevice> GetDevice() const { return m_hDevice; }
    // Replaces the device; the state stays.
    void SetDevice(const Vantic::CHandle<Vantic::CDevice>& hDevice) { m_hDevice = hDevice; }

private:
    int m_nState = 0;
    Vantic::CHandle<Vantic::CDevice> m_hDevice;
};

} // namespace qVantic

Q_DECLARE_METATYPE(qVantic::CDeviceEvent)
