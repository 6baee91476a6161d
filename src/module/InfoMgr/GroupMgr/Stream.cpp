/*
 * Keeps a stream's record in step with its database row and turns reports from its channel and its
 * SMS into stream states for its own observers. Setters open the batch, take m_lock, change the
 * record, write the row, release the lock, commit and only then notify. m_lock guards
 * m_streamData, m_hSMS and m_bSMSAttached. The channel and the group are reached through handles
 * that can come up empty, so readers such as IsOnline pin them first.
 */
#include "module/InfoMgr/GroupMgr/Stream.h"

#include "module/InfoMgr/DataProcess/DataBaseTransaction.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Public/Utilities/ResourceText.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/SMSMgr/SMSMgr.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"
#include "module/Public/HandleException.h"

#include <mutex>
#include <shared_mutex>

namespace Vantic {

CStream::CStream(const tagStreamData& data, const CHandle<CChannel>& hChannel,
                 const CBackReference<CGroup>& group)
    : m_streamData(data)
    , m_hChannel(hChannel)
    , m_group(group)
{
    if (m_streamData.SMSLSH != -1) {
        m_hSMS = CSingleton<CSMSMgr>::GetInstance()->GetSMSByLsh(m_streamData.SMSLSH);
        if (m_hSMS.Empty()) {
            // The server is gone: the stream plays directly; the row stays as it is.
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[kd][CStream::CStream]TInfo_Stream row LSH=%d names the missing "
                       "TInfo_SMS row LSH=%d; playing directly",
                       m_streamData.LSH, m_streamData.SMSLSH);
            // With the key at -1, Update takes the empty handle for a direct stream and sends no
            // SMS_UNBOUND.
            m_streamData.SMSLSH = -1;
        } else {
            Attach(m_hSMS.GetLink());
            // Records that an Attach was made, so that SetSMS and the destructor detach only what
            // is attached.
            m_bSMSAttached = true;
        }
    }
    Attach(m_hChannel.GetLink());
    if (!m_hChannel.Empty())
        m_hChannel->AddStreamRef(this);
}

CStream::~CStream()
{
    // Stop the channel's and the server's notifications first.
    Detach(m_hChannel.GetLink());
    {
        std::unique_lock<boost::shared_mutex> lock(m_lock);
        if (m_bSMSAttached)
            Detach(m_hSMS.GetLink());
        m_bSMSAttached = false;
    }
    // An exception that leaves a destructor ends the program, so whatever the channel or an
    // observer throws stops here.
    try {
        if (!m_hChannel.Empty()) {
            if (m_hChannel->IsOnline())
                CObservableStream::Notify(STREAM_STATE_OFFLINE);
            m_hChannel->RemoveStreamRef(this);
        }
    } catch (...) {
        // The channel went while the stream was being removed; nothing to leave.
    }
}

tagStreamData CStream::GetStreamInfo()
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    return m_streamData;
}

std::shared_ptr<CGroup> CStream::GetGroup() const
{
    return m_group.Lock();
}

tagGroupData CStream::GetGroupInfo() const
{
    // The pin lasts until the record is copied, so the group cannot be destroyed halfway through.
    const std::shared_ptr<CGroup> pGroup = m_group.Lock();
    return pGroup != nullptr ? *pGroup->GetGroupInfo() : tagGroupData();
}

bool CStream::IsOnline()
{
    const std::shared_ptr<CChannel> pChannel = m_hChannel.Lock();
    return pChannel != nullptr && pChannel->IsOnline();
}

CHandle<CSMS> CStream::GetSMS()
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    return m_hSMS;
}

// The change function edits the record in place and returns whether it did; on false no row is
// written and the batch is simply closed. It runs under the exclusive m_lock, so it must not call
// GetStreamInfo, GetSMS or a setter of this stream. The commit follows the unlock, so readers do
// not wait for it.
bool CStream::ChangeRecord(const std::function<bool(tagStreamData&)>& change)
{
    CDataBaseTransaction batch;
    bool changed = false;
    {
        std::unique_lock<boost::shared_mutex> lock(m_lock);
        changed = change(m_streamData);
        if (changed)
            CStreamDataProcess::Update(m_streamData);
    }
    batch.Commit();
    return changed;
}

bool CStream::SetName(const std::string& name)
{
    if (name.empty())
        return false;
    const bool changed = ChangeRecord([&name](tagStreamData& record) {
        if (EqualText(record.Name, name, 128))
            return false;
        CopyTextToBuffer(record.Name, name, 128);
        return true;
    });
    if (changed)
        CObservableStream::Notify(STREAM_STATE_RENAMED);
    return true;
}

void CStream::SetStreamType(int streamType)
{
    const bool changed = ChangeRecord([streamType](tagStreamData& record) {
        // An unchanged type stops here, so ApplyAutoStreamType can be called repeatedly without
        // rewriting the row.
        if (record.StreamType == streamType)
            return false;
        record.StreamType = streamType;
        return true;
    });
    if (changed)
        CObservableStream::Notify(STREAM_STATE_TYPE_CHANGED);
}

void CStream::SetProtocol(int protocol)
{
    const bool changed = ChangeRecord([protocol](tagStreamData& record) {
        if (record.Protocol == protocol)
            return false;
        record.Protocol = protocol;
        return true;
    });
    if (changed)
        CObservableStream::Notify(STREAM_STATE_PROTOCOL_CHANGED);
}

bool CStream::SetStreamIndex(const std::string& streamIndex)
{
    if (streamIndex.empty())
        return false;
    // The result is not used: unlike the other setters, a new index sends no notification.
    ChangeRecord([&streamIndex](tagStreamData& record) {
        if (EqualText(record.StreamIndex, streamIndex, 64))
            return false;
        CopyTextToBuffer(record.StreamIndex, streamIndex, 64);
        return true;
    });
    return true;
}

void CStream::SetSMS(const CHandle<CSMS>& hSMS)
{
    // The database's batch before the stream's lock, as in ChangeRecord.
    CDataBaseTransaction batch;
    std::unique_lock<boost::shared_mutex> lock(m_lock);
    if (hSMS == m_hSMS) {
        lock.unlock();
        batch.Commit();
        return;
    }
    // Read before the key is overwritten, as the notifications below need the old binding. Moving
    // from key 3 to key 5 sends SMS_UNBOUND, then SMS_BOUND; from -1 to 5 only SMS_BOUND.
    const bool wasBound = m_streamData.SMSLSH != -1;
    if (m_bSMSAttached)
        Detach(m_hSMS.GetLink());
    m_bSMSAttached = false;
    m_hSMS = hSMS;
    m_streamData.SMSLSH = hSMS.Empty() ? -1 : hSMS->GetSMSInfo()->LSH;
    CStreamDataProcess::Update(m_streamData);
    if (!hSMS.Empty()) {
        Attach(m_hSMS.GetLink());
        m_bSMSAttached = true;
    }
    // Observers may read the record when notified, and GetStreamInfo takes this same lock, so it
    // has to be free by then.
    lock.unlock();
    batch.Commit();
    if (wasBound)
        CObservableStream::Notify(STREAM_STATE_SMS_UNBOUND);
    if (!hSMS.Empty())
        CObservableStream::Notify(STREAM_STATE_SMS_BOUND);
}

void CStream::ApplyAutoStreamType(int windowsInUse)
{
    CSystemParam* pParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
    if (pParam == nullptr)
        return;
    const SYSTEM_PARAM_DATA* pData = pParam->GetParamInfo();
    if (pData->isSwitch == 0)
        return;
    // With WindowNum at 9, 8 windows in use select the main stream and 9 select the sub stream.
    SetStreamType(windowsInUse >= pData->WindowNum ? STREAM_TYPE_SUB : STREAM_TYPE_MAIN);
}

// Runs for the channel and the server alike without being told which one changed, so the channel's
// state is looked at first and the server's link only when no case matches.
void CStream::Update()
{
    const std::shared_ptr<CChannel> pChannel = m_hChannel.Lock();
    if (pChannel == nullptr)
        return;
    const int channelState = pChannel->GetState();
    switch (channelState) {
    case CHANNEL_STATE_ONLINE:
        CObservableStream::Notify(STREAM_STATE_ONLINE);
        return;
    case CHANNEL_STATE_OFFLINE:
        CObservableStream::Notify(STREAM_STATE_OFFLINE);
        return;
    case CHANNEL_STATE_DELETED:
        CObservableStream::Notify(STREAM_STATE_DELETED);
        return;
    case CHANNEL_STATE_NVR_BOUND:
        CObservableStream::Notify(STREAM_STATE_NVR_BOUND);
        return;
    case CHANNEL_STATE_NVR_UNBOUND:
        CObservableStream::Notify(STREAM_STATE_NVR_UNBOUND);
        return;
    case CHANNEL_STATE_NVR_LOGOUT:
        CObservableStream::Notify(STREAM_STATE_NVR_CHANGED);
        return;
    default:
        break;
    }
    // Not the channel: the server's link. A deleted server leaves the stream direct;
    // its row was unbound with the server's row, and an unload writes nothing.
    std::unique_lock<boost::shared_mutex> lock(m_lock);
    // A filled handle means the server is still there; a key of -1 means the stream is direct or
    // its loss was handled before, so one lost server is reported once.
    if (!m_hSMS.Empty() || m_streamData.SMSLSH == -1)
        return;
    m_streamData.SMSLSH = -1;
    lock.unlock();
    CObservableStream::Notify(STREAM_STATE_SMS_UNBOUND);
}

} // namespace Vantic
