#include "ui/ClientConfig/StreamEvent.h"

#include "ui/ClientConfig/CustomEventTypes.h"
#include "ui/ClientConfig/EventMetaTypes.h"

#include "module/Public/HandleException.h"

namespace qVantic {

CStreamEvent::CStreamEvent()
    : QEvent(QEvent::Type(EVENT_TYPE_DEFAULT))
{
    RegisterEventMetaType<CStreamEvent>("CStreamEvent");
}

// An empty handle is allowed and leaves the state 0.
CStreamEvent::CStreamEvent(const Vantic::CHandle<Vantic::CStream>& hStream)
    : QEvent(QEvent::Type(EVENT_TYPE_DEFAULT))
    , m_hStream(hStream)
{
    // The handle may empty itself on another thread between the test and the read.
    try {
        if (!hStream.Empty())
            m_nState = hStream->GetState();
    } catch (const Vantic::CHandleException&) {
        m_nState = 0;
    }
    RegisterEventMetaType<CStreamEvent>("CStreamEvent");
}

CStreamEvent::CStreamEvent(const CStreamEvent& other)
    : QEvent(other)
    , m_nState(other.m_nState)
    , m_hStream(other.m_hStream)
{
}

} // namespace qVantic
