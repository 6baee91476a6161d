#include "module/InfoMgr/GroupMgr/Group.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataBaseTransaction.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/Public/Utilities/ResourceText.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"
#include "module/Public/HandleException.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>

namespace Vantic {

namespace {

void ReportStreamChange(int operation, int streamLSH)
{
    CSingleton<CGroupMgr>::GetInstance()->ReportGroupChange(operation, GROUP_CHANGE_KIND_STREAM,
                                                            streamLSH);
}

int StreamLsh(const CHandle<CStream>& hStream)
{
    return hStream->GetStreamInfo().LSH;
}

} // namespace

CGroup::CGroup(const tagGroupData& data)
    : m_groupData(data)
{
    std::vector<tagStreamData> rows;
    CStreamDataProcess::SelectByGroupLSH(rows, m_groupData.LSH);
    CDeviceMgr* pDeviceMgr = CSingleton<CDeviceMgr>::GetInstance();
    try {
        for (const tagStreamData& row : rows) {
            CHandle<CDevice> hDevice;
            CHandle<CChannel> hChannel;
            pDeviceMgr->FindChannel(row.ChannelLSH, hDevice, hChannel);
            if (hDevice.Empty() || hChannel.Empty()) {
                // Left by a crash or an older client: the rest of the group still loads.
                VANTIC_LOG(LOG_LEVEL_ERR,
                           "[kd][CGroup::CGroup]Skipped TInfo_Stream row LSH=%d: its channel "
                           "LSH=%d does not exist",
                           row.LSH, row.ChannelLSH);
                continue;
            }
            CHandle<CStream> hStream = CRegistry<CStream>::Make(row, hChannel, m_self.Reference());
            AddToDeviceEntry(hDevice, hStream);
            m_streams.Edit([&](CRegistry<CStream>::CEditor& list) { list.Append(hStream); });
        }
    } catch (...) {
        // Nothing of a group that failed to load may stay attached anywhere.
        DetachAll();
        m_streams.Clear();
        throw;
    }
}

CGroup::~CGroup()
{
    DetachAll();
    RemoveAllStreams();
}

void CGroup::DetachAll()
{
    std::vector<CHandle<CDevice>> devices;
    {
        std::unique_lock<boost::shared_mutex> lock(m_lock);
        for (auto& entry : m_deviceIndex)
            devices.push_back(entry.second.hDevice);
        devices.insert(devices.end(), m_pendingDetach.begin(), m_pendingDetach.end());
        m_deviceIndex.clear();
        m_pendingDetach.clear();
    }
    for (const CHandle<CDevice>& hDevice : devices)
        Detach(hDevice.GetLink());
}

void CGroup::DetachPending()
{
    std::vector<CHandle<CDevice>> devices;
    {
        std::unique_lock<boost::shared_mutex> lock(m_lock);
        devices.swap(m_pendingDetach);
    }
    for (const CHandle<CDevice>& hDevice : devices)
        Detach(hDevice.GetLink());
}

bool CGroup::SetName(const std::string& name)
{
    if (name.empty())
        return false;
    if (EqualText(m_groupData.Name, name, 64))
        return true;
    tagGroupData data = m_groupData;
    CopyTextToBuffer(data.Name, name, 64);
    CGroupDataProcess::Update(data);
    m_groupData = data;
    NotifyState(GROUP_STATE_RENAMED);
    return true;
}

bool CGroup::SetGroupIndex(const std::string& groupIndex)
{
    if (groupIndex.empty())
        return false;
    if (groupIndex == m_groupData.GroupIndex)
        return true;
    const std::string text = groupIndex.substr(0, 64);
    if (CGroupDataProcess::ExistsGroupIndex(text.c_str()))
        return false;
    tagGroupData data = m_groupData;
    CopyTextToBuffer(data.GroupIndex, text, 64);
    CGroupDataProcess::Update(data);
    m_groupData = data;
    return true;
}

void CGroup::AddToDeviceEntry(const CHandle<CDevice>& hDevice, const CHandle<CStream>& hStream)
{
    CObservable* pLink = hDevice.GetLink();
    auto it = m_deviceIndex.find(pLink);
    if (it == m_deviceIndex.end()) {
        DeviceEntry entry;
        entry.hDevice = hDevice;
        it = m_deviceIndex.emplace(pLink, entry).first;
        Attach(pLink);
    }
    it->second.streams.push_back(hStream);
}

void CGroup::EraseFromDeviceEntry(const CHandle<CStream>& hStream, DetachMode mode)
{
    for (auto it = m_deviceIndex.begin(); it != m_deviceIndex.end(); ++it) {
        std::vector<CHandle<CStream>>& streams = it->second.streams;
        auto found = std::find(streams.begin(), streams.end(), hStream);
        if (found == streams.end())
            continue;
        streams.erase(found);
        if (streams.empty()) {
            if (mode == DETACH_NOW)
                Detach(it->first);
            else
                m_pendingDetach.push_back(it->second.hDevice);
            m_deviceIndex.erase(it);
        }
        return;
    }
}

CHandle<CStream> CGroup::InsertStream(const CHandle<CDevice>& hDevice,
                                      const CHandle<CChannel>& hChannel, int position)
{
    DetachPending();
    const tagChannelData* pChannelData = hChannel->GetChannelInfo();
    CHandle<CStream> hStream;
    {
        // The database's batch before the group's lock: the group's batches hold it while
        // they read their streams.
        CDataBaseTransaction batch;
        std::unique_lock<boost::shared_mutex> lock(m_lock);
        auto it = m_deviceIndex.find(hDevice.GetLink());
        bool listed = false;
        if (it != m_deviceIndex.end()) {
            for (const CHandle<CStream>& hOther : it->second.streams)
                listed = listed || hOther->GetStreamInfo().ChannelLSH == pChannelData->LSH;
        }
        tagStreamData row;
        CopyTextToBuffer(row.Name,
                 std::string(hDevice->GetDeviceInfo()->Name) + "_" + pChannelData->Name, 128);
        row.GroupLSH = m_groupData.LSH;
        row.ChannelLSH = pChannelData->LSH;
        if (listed || !CStreamDataProcess::Insert(row)) {
            lock.unlock();
            batch.Commit();
            return CHandle<CStream>();
        }
        hStream = CRegistry<CStream>::Make(row, hChannel, m_self.Reference());
        m_streams.Edit(
            [&](CRegistry<CStream>::CEditor& list) { list.Insert(position, {hStream}); });
        AddToDeviceEntry(hDevice, hStream);
        lock.unlock();
        batch.Commit();
    }
    const std::vector<CHandle<CStream>> added{hStream};
    NotifyState(GROUP_STATE_STREAMS_ADDED, &added);
    ReportStreamChange(GROUP_CHANGE_ADDED, StreamLsh(hStream));
    return hStream;
}

CHandle<CStream> CGroup::AddStream(const CHandle<CChannel>& hChannel, int position)
{
    if (hChannel.Empty())
        return CHandle<CStream>();
    CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByChannel(hChannel);
    if (hDevice.Empty())
        return CHandle<CStream>();
    return InsertStream(hDevice, hChannel, position);
}

CHandle<CStream> CGroup::AddStreamByChannelLsh(int channelLSH, int position)
{
    CHandle<CDevice> hDevice;
    CHandle<CChannel> hChannel;
    if (!CSingleton<CDeviceMgr>::GetInstance()->FindChannel(channelLSH, hDevice, hChannel))
        return CHandle<CStream>();
    return InsertStream(hDevice, hChannel, position);
}

bool CGroup::MoveStream(const CHandle<CStream>& hStream, int position)
{
    // -1: not listed; 0: listed where asked; 1: moved.
    const int result = m_streams.Edit([&](CRegistry<CStream>::CEditor& list) {
        const int index = list.IndexOf(hStream);
        if (index < 0)
            return -1;
        if (index == position)
            return 0;
        list.Insert(position, list.Take(index, index + 1));
        return 1;
    });
    if (result < 0)
        return false;
    if (result > 0)
        NotifyState(GROUP_STATE_ORDER_CHANGED);
    return true;
}

void CGroup::RemoveStream(const CHandle<CStream>& hStream)
{
    RemoveStreamAt(IndexOf(hStream));
}

void CGroup::RemoveStreamAt(int index)
{
    DetachPending();
    const CHandle<CStream> hStream = m_streams.At(index);
    if (hStream.Empty())
        return;
    std::vector<CHandle<CStream>> streams{hStream};
    RemoveStreams(streams, DETACH_NOW);
}

void CGroup::RemoveStreams(std::vector<CHandle<CStream>>& streams, DetachMode mode)
{
    std::vector<int> lshs;
    for (CHandle<CStream>& hStream : streams) {
        lshs.push_back(StreamLsh(hStream));
        hStream->Notify(STREAM_STATE_DELETED);
    }
    for (int lsh : lshs)
        ReportStreamChange(GROUP_CHANGE_DELETED, lsh);
    {
        CDataBaseTransaction batch;
        std::unique_lock<boost::shared_mutex> lock(m_lock);
        for (size_t i = 0; i < streams.size(); ++i) {
            CStreamDataProcess::Delete(lshs[i]);
            m_streams.Edit([&](CRegistry<CStream>::CEditor& list) {
                const int index = list.IndexOf(streams[i]);
                list.Take(index, index < 0 ? index : index + 1);
            });
            EraseFromDeviceEntry(streams[i], mode);
        }
        lock.unlock();
        batch.Commit();
    }
    CRegistry<CStream>::Release(streams);
    NotifyState(GROUP_STATE_STREAMS_REMOVED);
}

void CGroup::RemoveAllStreams()
{
    std::vector<CHandle<CStream>> streams = m_streams.All();
    for (CHandle<CStream>& hStream : streams) {
        if (const std::shared_ptr<CStream> pStream = hStream.Lock())
            pStream->Notify(STREAM_STATE_DELETED);
    }
    std::vector<CHandle<CDevice>> devices;
    {
        std::unique_lock<boost::shared_mutex> lock(m_lock);
        streams = m_streams.Edit(
            [](CRegistry<CStream>::CEditor& list) { return list.Take(0, list.Count()); });
        for (auto& entry : m_deviceIndex)
            devices.push_back(entry.second.hDevice);
        m_deviceIndex.clear();
    }
    for (const CHandle<CDevice>& hDevice : devices)
        Detach(hDevice.GetLink());
    const bool removed = !streams.empty();
    CRegistry<CStream>::Release(streams);
    if (removed)
        NotifyState(GROUP_STATE_STREAMS_REMOVED);
}

void CGroup::RemoveDeviceStreams(const CHandle<CDevice>& hDevice)
{
    DetachPending();
    std::vector<CHandle<CStream>> streams;
    {
        std::shared_lock<boost::shared_mutex> lock(m_lock);
        auto it = m_deviceIndex.find(hDevice.GetLink());
        if (it == m_deviceIndex.end())
            return;
        streams = it->second.streams;
    }
    RemoveStreams(streams, DETACH_NOW);
}

int CGroup::GetStreamCount()
{
    return m_streams.Count();
}

CHandle<CStream> CGroup::GetStreamAt(int index)
{
    return m_streams.At(index);
}

void CGroup::GetStreams(std::vector<CHandle<CStream>>& streams)
{
    streams = m_streams.All();
}

CHandle<CStream> CGroup::GetStreamByLsh(int streamLSH)
{
    return m_streams.FindIf(
        [streamLSH](CStream& stream) { return stream.GetStreamInfo().LSH == streamLSH; });
}

CHandle<CStream> CGroup::GetStreamByChannelLsh(int channelLSH)
{
    return m_streams.FindIf([channelLSH](CStream& stream) {
        return stream.GetStreamInfo().ChannelLSH == channelLSH;
    });
}

int CGroup::IndexOf(const CHandle<CStream>& hStream)
{
    return m_streams.IndexOf(hStream);
}

bool CGroup::HasDevice(int deviceLSH)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    for (const auto& entry : m_deviceIndex) {
        const std::shared_ptr<CDevice> pDevice = entry.second.hDevice.Lock();
        if (pDevice != nullptr && pDevice->GetDeviceInfo()->LSH == deviceLSH)
            return true;
    }
    return false;
}

void CGroup::GetDeviceChannels(std::map<int, std::vector<int>>& deviceChannels)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    deviceChannels.clear();
    for (const auto& entry : m_deviceIndex) {
        const std::shared_ptr<CDevice> pDevice = entry.second.hDevice.Lock();
        if (pDevice == nullptr)
            continue;
        std::vector<int>& channels = deviceChannels[pDevice->GetDeviceInfo()->LSH];
        for (const CHandle<CStream>& hStream : entry.second.streams) {
            if (const std::shared_ptr<CStream> pStream = hStream.Lock())
                channels.push_back(pStream->GetStreamInfo().ChannelLSH);
        }
    }
}

void CGroup::SaveSequence()
{
    BeginTransaction();
    int sequence = 0;
    m_streams.ForEachHandle([&sequence](const CHandle<CStream>& hStream) {
        const std::shared_ptr<CStream> pStream = hStream.Lock();
        if (pStream != nullptr)
            CStreamDataProcess::UpdateSequence(sequence, pStream->GetStreamInfo().LSH);
        ++sequence;
    });
    CommitTransaction();
}

void CGroup::Update()
{
    // Runs inside the notification of a device's link: it must not detach from
    // that link now, so an emptied entry is detached at the next change.
    std::vector<CHandle<CStream>> orphans;
    {
        std::shared_lock<boost::shared_mutex> lock(m_lock);
        for (const auto& entry : m_deviceIndex) {
            const CHandle<CDevice>& hDevice = entry.second.hDevice;
            const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
            if (pDevice == nullptr)
                break;
            const int state = pDevice->GetState();
            if (state == DEVICE_STATE_NONE)
                continue;
            if (state != DEVICE_STATE_CHANNELS_REMOVED)
                break;
            for (const CHandle<CStream>& hStream : entry.second.streams) {
                if (hStream->GetChannel().Empty())
                    orphans.push_back(hStream);
            }
            break;
        }
    }
    if (!orphans.empty())
        RemoveStreams(orphans, DETACH_LATER);
}

} // namespace Vantic
