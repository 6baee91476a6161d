#include "module/InfoMgr/GroupMgr/Group.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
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
            CHandle<CStream> hStream(std::make_shared<CStream>(row, hChannel, this), true);
            AddToDeviceEntry(hDevice, hStream);
            m_streams.push_back(hStream);
        }
    } catch (...) {
        // Nothing of a group that failed to load may stay attached anywhere.
        DetachAll();
        for (CHandle<CStream>& hStream : m_streams)
            DestroyStream(hStream);
        m_streams.clear();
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

void CGroup::DestroyStream(CHandle<CStream>& hStream)
{
    hStream.Reset(nullptr, false);
}

CHandle<CStream> CGroup::InsertStream(const CHandle<CDevice>& hDevice,
                                      const CHandle<CChannel>& hChannel, int position)
{
    DetachPending();
    const tagChannelData* pChannelData = hChannel->GetChannelInfo();
    CHandle<CStream> hStream;
    {
        std::unique_lock<boost::shared_mutex> lock(m_lock);
        auto it = m_deviceIndex.find(hDevice.GetLink());
        if (it != m_deviceIndex.end()) {
            for (const CHandle<CStream>& hOther : it->second.streams) {
                if (hOther->GetStreamInfo().ChannelLSH == pChannelData->LSH)
                    return CHandle<CStream>();
            }
        }
        tagStreamData row;
        CopyTextToBuffer(row.Name,
                 std::string(hDevice->GetDeviceInfo()->Name) + "_" + pChannelData->Name, 128);
        row.GroupLSH = m_groupData.LSH;
        row.ChannelLSH = pChannelData->LSH;
        if (!CStreamDataProcess::Insert(row))
            return CHandle<CStream>();
        hStream = CHandle<CStream>(std::make_shared<CStream>(row, hChannel, this), true);
        if (static_cast<unsigned int>(position) < m_streams.size())
            m_streams.insert(m_streams.begin() + position, hStream);
        else
            m_streams.push_back(hStream);
        AddToDeviceEntry(hDevice, hStream);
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
    bool moved = false;
    {
        std::unique_lock<boost::shared_mutex> lock(m_lock);
        auto it = std::find(m_streams.begin(), m_streams.end(), hStream);
        if (it == m_streams.end())
            return false;
        const int index = static_cast<int>(it - m_streams.begin());
        if (index != position) {
            CHandle<CStream> hMoved = *it;
            m_streams.erase(it);
            if (static_cast<unsigned int>(position) < m_streams.size())
                m_streams.insert(m_streams.begin() + position, hMoved);
            else
                m_streams.push_back(hMoved);
            moved = true;
        }
    }
    if (moved)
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
    CHandle<CStream> hStream;
    {
        std::shared_lock<boost::shared_mutex> lock(m_lock);
        if (index < 0 || index >= static_cast<int>(m_streams.size()))
            return;
        hStream = m_streams[static_cast<size_t>(index)];
    }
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
        std::unique_lock<boost::shared_mutex> lock(m_lock);
        for (size_t i = 0; i < streams.size(); ++i) {
            CStreamDataProcess::Delete(lshs[i]);
            auto it = std::find(m_streams.begin(), m_streams.end(), streams[i]);
            if (it != m_streams.end())
                m_streams.erase(it);
            EraseFromDeviceEntry(streams[i], mode);
        }
    }
    for (CHandle<CStream>& hStream : streams)
        DestroyStream(hStream);
    NotifyState(GROUP_STATE_STREAMS_REMOVED);
}

void CGroup::RemoveAllStreams()
{
    std::vector<CHandle<CStream>> streams;
    {
        std::shared_lock<boost::shared_mutex> lock(m_lock);
        streams = m_streams;
    }
    for (CHandle<CStream>& hStream : streams)
        hStream->Notify(STREAM_STATE_DELETED);
    std::vector<CHandle<CDevice>> devices;
    {
        std::unique_lock<boost::shared_mutex> lock(m_lock);
        streams.swap(m_streams);
        m_streams.clear();
        for (auto& entry : m_deviceIndex)
            devices.push_back(entry.second.hDevice);
        m_deviceIndex.clear();
    }
    for (const CHandle<CDevice>& hDevice : devices)
        Detach(hDevice.GetLink());
    for (CHandle<CStream>& hStream : streams)
        DestroyStream(hStream);
    if (!streams.empty())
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
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    return static_cast<int>(m_streams.size());
}

CHandle<CStream> CGroup::GetStreamAt(int index)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    if (index < 0 || index >= static_cast<int>(m_streams.size()))
        return CHandle<CStream>();
    return m_streams[static_cast<size_t>(index)];
}

void CGroup::GetStreams(std::vector<CHandle<CStream>>& streams)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    streams = m_streams;
}

CHandle<CStream> CGroup::GetStreamByLsh(int streamLSH)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    for (const CHandle<CStream>& hStream : m_streams) {
        if (StreamLsh(hStream) == streamLSH)
            return hStream;
    }
    return CHandle<CStream>();
}

CHandle<CStream> CGroup::GetStreamByChannelLsh(int channelLSH)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    for (const CHandle<CStream>& hStream : m_streams) {
        if (hStream->GetStreamInfo().ChannelLSH == channelLSH)
            return hStream;
    }
    return CHandle<CStream>();
}

int CGroup::IndexOf(const CHandle<CStream>& hStream)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    auto it = std::find(m_streams.begin(), m_streams.end(), hStream);
    return it == m_streams.end() ? -1 : static_cast<int>(it - m_streams.begin());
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
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    BeginTransaction();
    for (size_t i = 0; i < m_streams.size(); ++i)
        CStreamDataProcess::UpdateSequence(static_cast<int>(i), StreamLsh(m_streams[i]));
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
