// The Connection tab's settings: the transport, stream and stream-media server the client
// uses for the camera, kept in the camera entry of the client's own database.
#include "ui/CameraSettings/StreamConfigLogic.h"

#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/SMSMgr/SMSMgr.h"

using namespace Vantic;

// Moves the camera's connection settings between its stream entry and a working record, which the
// page edits before a save writes it back to the entry and to the chosen copy targets. The read
// turns a protocol outside 0 to 3, or a stream type other than 1, into 0, then keeps the result as
// the baseline in m_connectionRead. If the stream is gone, the earlier working values stay.
void CStreamConfigLogic::ReadConnection(int tab)
{
    if (const std::shared_ptr<CStream> pStream = m_hStream.Lock()) {
        const tagStreamData stream = pStream->GetStreamInfo();
        m_connection.protocol =
            stream.Protocol >= 0 && stream.Protocol <= 3 ? std::uint8_t(stream.Protocol) : 0;
        m_connection.streamType = stream.StreamType == 1 ? 1 : 0;
        m_connection.smsLsh = stream.SMSLSH;
        m_connection.useSMS = stream.SMSLSH != -1;
    }
    m_connectionRead = m_connection;
    FinishTabRead(tab, true);
}

// Returns false, with nothing written, when the stream no longer exists.
bool CStreamConfigLogic::SaveConnection()
{
    const std::shared_ptr<CStream> pStream = m_hStream.Lock();
    if (pStream == nullptr)
        return false;
    const int protocol = m_connection.protocol >= 1 && m_connection.protocol <= 3
                             ? m_connection.protocol
                             : 0;
    const int streamType = m_connection.streamType == 1 ? 1 : 0;
    // The server is chosen by smsLsh alone, where -1 gives an empty handle. useSMS is not
    // consulted here, so whoever clears it must also set smsLsh to -1.
    const CHandle<CSMS> hServer = m_connection.smsLsh == -1
                                      ? CHandle<CSMS>()
                                      : m_context.Module<CSMSMgr>()->GetSMSByLsh(m_connection.smsLsh);
    pStream->SetProtocol(protocol);
    pStream->SetStreamType(streamType);
    pStream->SetSMS(hServer);
    m_connectionRead = m_connection;
    WriteOperationLog(m_hStream, kOperationLogConnection,
                      tr("Network Connection configuration"));
    for (const CHandle<CStream>& hTarget : CopyTargets(TAB_CONNECTION)) {
        const std::shared_ptr<CStream> pTarget = hTarget.Lock();
        const std::shared_ptr<CChannel> pChannel =
            pTarget != nullptr ? pTarget->GetChannel().Lock() : nullptr;
        // A target deleted since it was chosen, or one without a channel, is skipped and the rest
        // still get the settings.
        if (pChannel == nullptr)
            continue;
        pTarget->SetProtocol(protocol);
        // A zero channel has no sub stream.
        pTarget->SetStreamType(pChannel->GetChannelInfo()->ChannelType == kZeroChannelType
                                   ? 0
                                   : streamType);
        pTarget->SetSMS(hServer);
        WriteOperationLog(hTarget, kOperationLogConnection,
                          tr("Network Connection configuration"));
    }
    // The targets serve one save; the next one starts with none.
    m_copyTargets[TAB_CONNECTION - 1].clear();
    return true;
}
