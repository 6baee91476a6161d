#include "ui/ClientConfig/GroupEvent.h"

#include "ui/ClientConfig/CustomEventTypes.h"
#include "ui/ClientConfig/EventMetaTypes.h"

#include "module/Public/HandleException.h"

namespace qVantic {

CGroupEvent::CGroupEvent()
    : QEvent(QEvent::Type(EVENT_TYPE_DEFAULT))
{
    RegisterEventMetaType<CGroupEvent>("CGroupEvent");
}

// An empty handle is allowed and leaves the state 0.
CGroupEvent::CGroupEvent(const Vantic::CHandle<Vantic::CGroup>& hGroup)
    : QEvent(QEvent::Type(EVENT_TYPE_DEFAULT))
    , m_hGroup(hGroup)
{
    // The handle may empty itself on another thread between the test and the read.
    try {
        if (!hGroup.Empty())
            m_nState = hGroup->GetState();
    } catch (const Vantic::CHandleException&) {
        m_nState = 0;
    }
    RegisterEventMetaType<CGroupEvent>("CGroupEvent");
}

CGroupEvent::CGroupEvent(const CGroupEvent& other)
    : QEvent(other)
    , m_nState(other.m_nState)
    , m_hGroup(other.m_hGroup)
{
}

} // namespace qVantic
