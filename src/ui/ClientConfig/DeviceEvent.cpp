#include "ui/ClientConfig/DeviceEvent.h"

#include "ui/ClientConfig/CustomEventTypes.h"
#include "ui/ClientConfig/EventMetaTypes.h"

namespace qVantic {

CDeviceEvent::CDeviceEvent()
    : QEvent(QEvent::Type(EVENT_TYPE_DEFAULT))
{
    RegisterEventMetaType<CDeviceEvent>("CDeviceEvent");
}

CDeviceEvent::CDeviceEvent(const Vantic::CHandle<Vantic::CDevice>& hDevice)
    : QEvent(QEvent::Type(EVENT_TYPE_DEFAULT))
    , m_nState(hDevice->GetState())
    , m_hDevice(hDevice)
{
    RegisterEventMetaType<CDeviceEvent>("CDeviceEvent");
}

CDeviceEvent::CDeviceEvent(const Vantic::CHandle<Vantic::CDevice>& hDevice, int state)
    : QEvent(QEvent::Type(EVENT_TYPE_DEFAULT))
    , m_nState(state)
    , m_hDevice(hDevice)
{
    RegisterEventMetaType<CDeviceEvent>("CDeviceEvent");
}

CDeviceEvent::CDeviceEvent(const CDeviceEvent& other)
    : QEvent(other)
    , m_nState(other.m_nState)
    , m_hDevice(other.m_hDevice)
{
}

} // namespace qVantic
