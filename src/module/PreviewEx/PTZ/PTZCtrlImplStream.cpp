#include "module/PreviewEx/PTZ/PTZCtrlImplStream.h"

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/HandleException.h"

namespace Vantic {

void CPTZCtrlImplStream::SetStream(const CHandle<CStream>& hStream)
{
    ZRT_Guard guard(m_lock);
    m_hStream = hStream;
}

int CPTZCtrlImplStream::GetUserID()
{
    ZRT_Guard guard(m_lock);
    try {
        if (m_hStream.Empty())
            return -1;
        CHandle<CChannel>& hChannel = m_hStream->GetChannel();
        if (hChannel.Empty())
            return -1;
        return hChannel->GetUserID();
    } catch (const CHandleException&) {
        // The camera or its channel went while we read it.
        return -1;
    }
}

int CPTZCtrlImplStream::GetChannelNo()
{
    ZRT_Guard guard(m_lock);
    try {
        if (m_hStream.Empty())
            return -1;
        CHandle<CChannel>& hChannel = m_hStream->GetChannel();
        if (hChannel.Empty())
            return -1;
        return hChannel->GetChannelInfo()->ChannelNo;
    } catch (const CHandleException&) {
        return -1;
    }
}

} // namespace Vantic
