/*
 * Keeps a channel's enabled flag and notifies observers after a real change; repeating Enable or
 * Disable returns early and notifies nobody.
 */
#include "module/InfoMgr/DecoderMgr/DecChannel.h"

namespace Vantic {

CDecChannel::CDecChannel(int channelNo, bool enabled)
    : m_nChannelNo(channelNo)
    , m_bEnabled(enabled)
{
}

void CDecChannel::Enable()
{
    if (m_bEnabled)
        return;
    m_bEnabled = true;
    NotifyState(DEC_CHANNEL_STATE_ENABLED);
}

void CDecChannel::Disable()
{
    if (!m_bEnabled)
        return;
    m_bEnabled = false;
    NotifyState(DEC_CHANNEL_STATE_DISABLED);
}

} // namespace Vantic
