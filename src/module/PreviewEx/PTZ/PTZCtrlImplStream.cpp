/*
 * Walks from the stream handle to its channel again at every query, so a camera that has gone
 * yields -1.
 */
#include "module/PreviewEx/PTZ/PTZCtrlImplStream.h"

#include "module/InfoMgr/GroupMgr/Stream.h"

namespace Vantic {

void CPTZCtrlImplStream::SetStream(const CHandle<CStream>& hStream)
{
    ZRT_Guard guard(m_lock);
    m_hStream = hStream;
}

std::shared_ptr<CChannel> CPTZCtrlImplStream::PinnedChannel()
{
    // Covers the handle against SetStream; the returned shared_ptr keeps the channel alive after
    // the lock is released.
    ZRT_Guard guard(m_lock);
    const std::shared_ptr<CStream> pStream = m_hStream.Lock();
    return pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
}

int CPTZCtrlImplStream::GetUserID()
{
    const std::shared_ptr<CChannel> pChannel = PinnedChannel();
    return pChannel == nullptr ? -1 : pChannel->GetUserID();
}

int CPTZCtrlImplStream::GetChannelNo()
{
    const std::shared_ptr<CChannel> pChannel = PinnedChannel();
    return pChannel == nullptr ? -1 : int(pChannel->GetChannelInfo()->ChannelNo);
}

} // namespace Vantic
