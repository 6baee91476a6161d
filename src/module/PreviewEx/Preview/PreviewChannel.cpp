/*
 * Holds a login handle and channel numbers, set under the preview lock, and copies them into the
 * stream parameters when the base asks. SetChannel must have succeeded before, or CanStart
 * refuses.
 */
#include "module/PreviewEx/Preview/PreviewChannel.h"

namespace Vantic {

CPreviewChannel::~CPreviewChannel()
{
    // Stopped here, while the subclass still answers the base's calls.
    Reset();
}

bool CPreviewChannel::SetChannel(int32_t userId, int32_t channelNo, uint16_t tunnelPort,
                                 bool bZeroChannel)
{
    ZRT_Guard guard(m_previewLock);
    if (m_bPreviewing.load())
        return false;
    if (userId < 0) {
        m_iUserID = -1;
        return false;
    }
    m_iUserID = userId;
    m_iChannelNo = channelNo;
    m_u16TunnelPort = tunnelPort;
    m_bZeroChannel = bZeroChannel;
    m_bWanted = true;
    return true;
}

bool CPreviewChannel::CanStart()
{
    if (m_iUserID.load() >= 0)
        return true;
    // The error is set before refusing, so the caller can learn why.
    SetPreviewError(ERROR_LIBRARY_MODULE, PREVIEW_ERROR_NOT_LOGGED_IN);
    return false;
}

bool CPreviewChannel::FillStreamParam(tagRealStreamParam& param)
{
    // The device is reached directly through the login handle, so the stream-media server entry
    // stays empty.
    param.iLinkMode = REAL_STREAM_LINK_DEVICE;
    param.iUserID = m_iUserID.load();
    param.iChannel = m_iChannelNo.load();
    param.iStreamType = 0;
    param.iProtocol = 0;
    param.struSMS = tagSMSData();
    param.bZeroChannel = m_bZeroChannel.load();
    param.u16TunnelPort = m_u16TunnelPort.load();
    return true;
}

} // namespace Vantic
