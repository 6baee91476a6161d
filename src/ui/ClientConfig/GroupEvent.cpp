#include "ui/ClientConfig/GroupEvent.h"

#include "ui/ClientConfig/EventMetaTypes.h"

namespace qVantic {

CGroupEvent::CGroupEvent()
{
    RegisterEventMetaType<CGroupEvent>("CGroupEvent");
}

CGroupEvent::CGroupEvent(const Vantic::CHandle<Vantic::CGroup>& hGroup)
    : CObjectStateEvent(hGroup)
{
    RegisterEventMetaType<CGroupEvent>("CGroupEvent");
}

} // namespace qVantic
