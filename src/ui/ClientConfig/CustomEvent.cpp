#include "ui/ClientConfig/CustomEvent.h"

#include "ui/ClientConfig/EventMetaTypes.h"

namespace qVantic {

CCustomEvent::CCustomEvent()
    : CCustomEvent(EVENT_TYPE_DEFAULT)
{
}

CCustomEvent::CCustomEvent(int type)
    : QEvent(QEvent::Type(type))
{
    RegisterEventMetaType<CCustomEvent>("CCustomEvent");
}

CCustomEvent::CCustomEvent(const CCustomEvent& other)
    : QEvent(other)
    , m_data(other.m_data)
{
}

} // namespace qVantic
