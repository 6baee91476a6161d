/*
 * Builds player notifications from a live player or, through WithState, from a given state; each
 * constructor registers the meta type.
 */
#include "ui/ClientConfig/StreamPlayerEvent.h"

#include "ui/ClientConfig/EventMetaTypes.h"

#include "module/Playback/StreamPlayer/StreamPlayer.h"

namespace qVantic {

CStreamPlayerEvent::CStreamPlayerEvent()
    : QEvent(QEvent::Type(EVENT_TYPE_DEFAULT))
{
    RegisterEventMetaType<CStreamPlayerEvent>("CStreamPlayerEvent");
}

// The value is the caller's and is kept even for a null player, whose state is taken as 0.
CStreamPlayerEvent::CStreamPlayerEvent(Vantic::CStreamPlayer* pPlayer, int value)
    : QEvent(QEvent::Type(EVENT_TYPE_DEFAULT))
    , m_nState(pPlayer != nullptr ? pPlayer->GetState() : 0)
    , m_nValue(value)
{
    RegisterEventMetaType<CStreamPlayerEvent>("CStreamPlayerEvent");
}

CStreamPlayerEvent CStreamPlayerEvent::WithState(int state, int value)
{
    CStreamPlayerEvent event;
    event.m_nState = state;
    event.m_nValue = value;
    return event;
}

} // namespace qVantic
