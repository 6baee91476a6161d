/*
 * Registers the meta type in both constructors and leaves the state and the handle to the base
 * class.
 */
#include "ui/ClientConfig/StreamEvent.h"

#include "ui/ClientConfig/EventMetaTypes.h"

namespace qVantic {

CStreamEvent::CStreamEvent()
{
    RegisterEventMetaType<CStreamEvent>("CStreamEvent");
}

CStreamEvent::CStreamEvent(const Vantic::CHandle<Vantic::CStream>& hStream)
    : CObjectStateEvent(hStream)
{
    RegisterEventMetaType<CStreamEvent>("CStreamEvent");
}

} // namespace qVantic
