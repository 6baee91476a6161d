#pragma once

#include "module/InfoMgr/DataProcess/GroupDataProcess.h"
#include "module/InfoMgr/DataProcess/StreamDataProcess.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/GroupMgr/ObservableStream.h"
#include "module/InfoMgr/SMSMgr/SMS.h"
#include "module/Public/BackReference.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <boost/thread/shared_mutex.hpp>

#include <functional>
#include <memory>
#include <string>

namespace Vantic {

class CGroup;

enum StreamType
{
    STREAM_TYPE_MAIN = 0,
    STREAM_TYPE_SUB = 1,
};

enum StreamProtocol
{
    STREAM_PROTOCOL_TCP = 0,
    STREAM_PROTOCOL_UDP = 1,
};

// A camera placed in a group: the object live view, playback, e-maps, the TV
// wall, permissions and logs refer to. Relays its channel's states.
class CStream : public CObservableStream, public CObserver
{
public:
    // Throws CError (level 4) when the row names a server that does not exist.
    CStream(const tagStreamData& data, const CHandle<CChannel>& hChannel,
            const CBackReference<CGroup>& group);
    ~CStream() override;
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;

    tagStreamData GetStreamInfo();
    CHandle<CChannel>& GetChannel() { return m_hChannel; }
    // Empty once the group is being removed.
    tagGroupData GetGroupInfo() const;
    // A pin of the group while it exists; nullptr once it is being removed.
    std::shared_ptr<CGroup> GetGroup() const;
    bool IsOnline();
    CHandle<CSMS> GetSMS();

    bool SetName(const std::string& name);
    void SetStreamType(int streamType);
    void SetProtocol(int protocol);
    void SetSMS(const CHandle<CSMS>& hSMS);
    bool SetStreamIndex(const std::string& streamIndex);
    void ApplyAutoStreamType(int windowsInUse);

    void Update() override;

private:
    // Changes the record under its lock and writes its row when change says it changed;
    // true when it did. The database's batch is taken first, as the group's batches hold it
    // while they read their streams.
    bool ChangeRecord(const std::function<bool(tagStreamData&)>& change);
    tagStreamData m_streamData;
    CHandle<CChannel> m_hChannel; // not owned: its device's
    CHandle<CSMS> m_hSMS; // not owned: the stream-media manager's
    bool m_bSMSAttached = false;
    CBackReference<CGroup> m_group; // not owned: the group that owns this stream
    boost::shared_mutex m_lock;
};

} // namespace Vantic
