#pragma once

#include "module/InfoMgr/DataProcess/GroupDataProcess.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/GroupMgr/ObserableGroup.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/BackReference.h"
#include "module/Public/Handle.h"
#include "module/Public/Registry.h"
#include "module/Public/Observer.h"

#include <boost/thread/shared_mutex.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantic {

// A camera group: its streams in display order, indexed by device. Observes
// the devices of its streams, to drop the streams of channels a device removed.
class CGroup : public CObserableGroup,
               public CObserver,
               public std::enable_shared_from_this<CGroup>
{
public:
    // Loads the group's streams; throws CError (level 4) for a stream whose
    // channel, device or server no longer exists.
    explicit CGroup(const tagGroupData& data);
    ~CGroup() override;
    CGroup(const CGroup&) = delete;
    CGroup& operator=(const CGroup&) = delete;

    const tagGroupData* GetGroupInfo() const { return &m_groupData; }
    bool SetName(const std::string& name);
    bool SetGroupIndex(const std::string& groupIndex);

    // position -1 (or any position at or above the count) appends.
    CHandle<CStream> AddStream(const CHandle<CChannel>& hChannel, int position);
    CHandle<CStream> AddStreamByChannelLsh(int channelLSH, int position);
    bool MoveStream(const CHandle<CStream>& hStream, int position);
    void RemoveStream(const CHandle<CStream>& hStream);
    void RemoveStreamAt(int index);
    // Removes the stream objects; their rows stay.
    void RemoveAllStreams();
    void RemoveDeviceStreams(const CHandle<CDevice>& hDevice);

    int GetStreamCount();
    CHandle<CStream> GetStreamAt(int index);
    void GetStreams(std::vector<CHandle<CStream>>& streams);
    CHandle<CStream> GetStreamByLsh(int streamLSH);
    CHandle<CStream> GetStreamByChannelLsh(int channelLSH);
    int IndexOf(const CHandle<CStream>& hStream);
    bool HasDevice(int deviceLSH);
    void GetDeviceChannels(std::map<int, std::vector<int>>& deviceChannels);
    void SaveSequence();

    void Update() override;

private:
    // A device's streams in this group, keyed by the device handle's link.
    struct DeviceEntry
    {
        CHandle<CDevice> hDevice;
        std::vector<CHandle<CStream>> streams;
    };

    enum DetachMode { DETACH_NOW, DETACH_LATER };

    CHandle<CStream> InsertStream(const CHandle<CDevice>& hDevice,
                                  const CHandle<CChannel>& hChannel, int position);
    void AddToDeviceEntry(const CHandle<CDevice>& hDevice, const CHandle<CStream>& hStream);
    void EraseFromDeviceEntry(const CHandle<CStream>& hStream, DetachMode mode);
    void RemoveStreams(std::vector<CHandle<CStream>>& streams, DetachMode mode);
    void DetachAll();
    void DetachPending();

    tagGroupData m_groupData;
    // The streams in display order. Changes that also touch the device index hold
    // m_lock around the list's own lock.
    CRegistry<CStream> m_streams; // owned
    std::map<CObservable*, DeviceEntry> m_deviceIndex; // under m_lock
    // Devices whose last stream left during their own notification.
    std::vector<CHandle<CDevice>> m_pendingDetach; // not owned: the device manager's
    boost::shared_mutex m_lock; // the device index and the pending detaches
    CBackReferenceSource<CGroup> m_self{this}; // owned: what the streams refer back to
};

} // namespace Vantic
