// The channel list and IP alarm inputs of CDevice: loading, building,
// resizing, marking online after login and the periodic refresh.
#include "module/InfoMgr/DeviceMgr/Device.h"

#include "module/InfoMgr/DataProcess/DataBaseTransaction.h"
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DeviceMgr/ChannelNames.h"
#include "module/Public/Utilities/ResourceText.h"
#include "module/Log/Log.h"
#include "module/Public/HandleException.h"
#include "module/Public/Utilities/ModuleUtil.h"

#include <devlink/Devlink.h>
#include <zrt/ZRT_Mutex.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <shared_mutex>

namespace Vantic {

namespace {

constexpr uint32_t kIPParameterBytes = 50792;
constexpr size_t kIPAnalogCountOffset = 8;
constexpr size_t kIPChannelCountOffset = 12;
constexpr size_t kIPFirstChannelOffset = 16;
constexpr size_t kIPAnalogEnableOffset = 20;
constexpr size_t kIPStreamSourceOffset = 19028;
constexpr size_t kIPStreamSourceBytes = 496;
constexpr int kIPSlots = 64;
constexpr uint32_t kZeroChannelCfgBytes = 48;
constexpr uint32_t kIPAlarmInTableBytes = 2564;
constexpr size_t kIPAlarmInEntryBytes = 20;
constexpr int kIPAlarmInSlots = 128;
constexpr uint32_t kAlarmInCfgBytes = 1020;
constexpr size_t kAlarmInNameOffset = 4;
constexpr size_t kAlarmInNameBytes = 32;
constexpr size_t kAlarmInLinkOffset = 364;
constexpr int kAlarmInLinks = 64;
constexpr int kIPAlarmInBase = 32;
constexpr int kIPChannelNumberOffset = 32;

int ReadInt(const std::vector<uint8_t>& block, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, block.data() + offset, sizeof(value));
    return value;
}

bool IPChannelConnected(const std::vector<uint8_t>& block, int index)
{
    return block[kIPStreamSourceOffset + static_cast<size_t>(index) * kIPStreamSourceBytes + 4]
           == 1;
}

std::string ChannelName(const std::string& prefix, int number)
{
    char name[80] = {};
    std::snprintf(name, sizeof(name), "%s%02d", prefix.c_str(), number);
    return name;
}

bool ReadZeroChannelEnabled(int userId, int channelNo, bool& enabled)
{
    std::vector<uint8_t> config(kZeroChannelCfgBytes, 0);
    uint32_t returned = 0;
    if (DLK_GetDVRConfig(userId, DLK_GET_ZEROCHANCFG, channelNo, config.data(),
                         kZeroChannelCfgBytes, &returned)
        == 0) {
        return false;
    }
    enabled = config[4] == 1;
    return true;
}

// Applies an online state; true when it changed. A channel deleted meanwhile
// by another thread is skipped.
bool ApplyOnline(CHandle<CChannel>& hChannel, bool online)
{
    const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
    if (pChannel == nullptr || pChannel->IsOnline() == online)
        return false;
    if (online)
        pChannel->SetOnline();
    else
        pChannel->SetOffline();
    return true;
}

} // namespace

CHandle<CChannel> CDevice::CreateChannel(const std::string& prefix, int number, int type,
                                         int channelNo)
{
    tagChannelData row;
    CopyTextToBuffer(row.Name, ChannelName(prefix, number), 64);
    row.DeviceLSH = m_deviceData.LSH;
    row.ChannelType = type;
    row.ChannelNo = channelNo;
    CChannelDataProcess::Insert(row);
    return CRegistry<CChannel>::Make(row, m_self.Reference(), false);
}

void CDevice::DestroyChannels(std::vector<CHandle<CChannel>>& channels)
{
    for (CHandle<CChannel>& hChannel : channels) {
        if (const std::shared_ptr<CChannel> pChannel = hChannel.Lock())
            pChannel->Notify(CHANNEL_STATE_DELETED);
    }
    for (CHandle<CChannel>& hChannel : channels) {
        if (const std::shared_ptr<CChannel> pChannel = hChannel.Lock())
            CChannelDataProcess::Delete(pChannel->GetChannelInfo()->LSH);
    }
    CRegistry<CChannel>::Release(channels);
}

void CDevice::LoadChannels()
{
    int analog = 0;
    int ip = 0;
    int zero = 0;
    CChannelDataProcess::CountByType(m_deviceData.LSH, analog, ip, zero);
    const bool consistent = ((m_deviceData.InputChanNum == analog
                              && m_deviceData.InputIpChanNum == ip)
                             || (m_deviceData.RealChanNum == analog
                                 && m_deviceData.RealIpChanNum == ip))
                            && m_deviceData.ZeroChanNum == zero;
    if (!consistent) {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "Device exception where reading the database , fault-tolerant database. "
                   "InputChanNum = %d, InputIpChanNum = %d, RealChanNum = %d, RealIpChanNum = "
                   "%d, ZeroChanNum = %d, DBAnalogCount = %d, DBDigitalCount = %d, "
                   "DBZeroChanNum = %d, address = %s, port = %d",
                   m_deviceData.InputChanNum, m_deviceData.InputIpChanNum,
                   m_deviceData.RealChanNum, m_deviceData.RealIpChanNum,
                   m_deviceData.ZeroChanNum, analog, ip, zero, m_deviceData.Address,
                   m_deviceData.Port);
        CChannelDataProcess::DeleteByDeviceLSH(m_deviceData.LSH);
        m_deviceData.InputChanNum = 0;
        m_deviceData.InputIpChanNum = 0;
        m_deviceData.RealChanNum = 0;
        m_deviceData.RealIpChanNum = 0;
        m_deviceData.ZeroChanNum = 0;
        CDeviceDataProcess::Update(m_deviceData);
        m_nAnalogCount = 0;
        m_nIPCount = 0;
        return;
    }

    std::vector<tagChannelData> rows;
    CChannelDataProcess::SelectByDeviceLSH(rows, m_deviceData.LSH);
    const int order[] = {CHANNEL_TYPE_ANALOG, CHANNEL_TYPE_IP, CHANNEL_TYPE_ZERO,
                         CHANNEL_TYPE_FOREIGN};
    int foreign = 0;
    std::vector<tagChannelData> ordered;
    for (int type : order) {
        for (const tagChannelData& row : rows) {
            if (row.ChannelType != type)
                continue;
            ordered.push_back(row);
            if (type == CHANNEL_TYPE_FOREIGN)
                ++foreign;
        }
    }
    m_channels.Load(ordered, m_self.Reference(), false);
    m_nAnalogCount = analog;
    m_nIPCount = ip;
    m_nForeignCount = foreign;
}

void CDevice::UpdateChannelList(DataLock& dataLock)
{
    int analog = m_deviceData.InputChanNum;
    int ip = m_deviceData.InputIpChanNum;
    if (analog + ip == 0) {
        analog = m_deviceData.RealChanNum;
        ip = m_deviceData.RealIpChanNum;
    }
    if (m_nAnalogCount == 0 && m_nIPCount == 0)
        BuildChannels(analog, ip, dataLock);
    else
        ResizeChannels(analog, ip, dataLock);
}

void CDevice::BuildChannels(int analogCount, int ipCount, DataLock& dataLock)
{
    if (analogCount <= 0 && ipCount <= 0)
        return;
    // Zero channels stored earlier stay at the end of the list.
    const int existingZero = m_channels.Count();
    std::vector<CHandle<CChannel>> channels;
    std::vector<CHandle<CChannel>> zeroChannels;
    BeginTransaction();
    for (int i = 0; i < analogCount; ++i) {
        channels.push_back(CreateChannel(GetChannelPrefix(CHANNEL_TYPE_ANALOG), i + 1,
                                         CHANNEL_TYPE_ANALOG, m_deviceData.StarChanNo + i));
    }
    for (int j = 0; j < ipCount; ++j) {
        channels.push_back(CreateChannel(GetChannelPrefix(CHANNEL_TYPE_IP), j + 1,
                                         CHANNEL_TYPE_IP,
                                         m_deviceData.StarChanNo + j + kIPChannelNumberOffset));
    }
    for (int k = existingZero; k < m_deviceData.ZeroChanNum; ++k) {
        zeroChannels.push_back(
            CreateChannel(GetChannelPrefix(CHANNEL_TYPE_ZERO), k + 1, CHANNEL_TYPE_ZERO, k + 1));
    }
    CommitTransaction();
    m_channels.Edit([&](CRegistry<CChannel>::CEditor& list) {
        list.Insert(0, channels);
        list.Insert(-1, zeroChannels);
    });
    m_nAnalogCount = analogCount;
    m_nIPCount = ipCount;
    dataLock.unlock();
    NotifyState(DEVICE_STATE_CHANNELS_ADDED);
    dataLock.lock();
}

void CDevice::ResizeChannels(int analogCount, int ipCount, DataLock& dataLock)
{
    bool added = false;
    bool removed = false;
    std::vector<CHandle<CChannel>> surplus;

    // Analog channels: new ones after the existing analog part; a shrinking
    // count turns the tail of the analog part into IP channels (hybrid devices).
    if (analogCount > m_nAnalogCount) {
        std::vector<CHandle<CChannel>> created;
        for (int number = m_nAnalogCount + 1; number <= analogCount; ++number) {
            created.push_back(CreateChannel(GetChannelPrefix(CHANNEL_TYPE_ANALOG), number,
                                            CHANNEL_TYPE_ANALOG, number));
        }
        m_channels.Edit(
            [&](CRegistry<CChannel>::CEditor& list) { list.Insert(m_nAnalogCount, created); });
        added = true;
    } else if (analogCount < m_nAnalogCount) {
        for (int position = analogCount; position < m_nAnalogCount; ++position) {
            if (const std::shared_ptr<CChannel> pChannel = m_channels.At(position).Lock())
                pChannel->SetChannelType(CHANNEL_TYPE_IP);
            ++m_nIPCount;
        }
    }
    m_nAnalogCount = analogCount;

    if (ipCount > m_nIPCount) {
        std::vector<CHandle<CChannel>> created;
        for (int number = m_nIPCount + 1; number <= ipCount; ++number) {
            created.push_back(CreateChannel(GetChannelPrefix(CHANNEL_TYPE_IP), number,
                                            CHANNEL_TYPE_IP, number + kIPChannelNumberOffset));
        }
        m_channels.Edit([&](CRegistry<CChannel>::CEditor& list) {
            list.Insert(m_nAnalogCount + m_nIPCount, created);
        });
        added = true;
    } else if (ipCount < m_nIPCount) {
        surplus = m_channels.Edit([&](CRegistry<CChannel>::CEditor& list) {
            return list.Take(m_nAnalogCount + ipCount, m_nAnalogCount + m_nIPCount);
        });
        removed = true;
    }
    m_nIPCount = ipCount;

    const int zeroCount = m_channels.Count() - m_nAnalogCount - m_nIPCount;
    if (zeroCount < m_deviceData.ZeroChanNum) {
        std::vector<CHandle<CChannel>> created;
        for (int number = zeroCount + 1; number <= m_deviceData.ZeroChanNum; ++number) {
            created.push_back(CreateChannel(GetChannelPrefix(CHANNEL_TYPE_ZERO), number,
                                            CHANNEL_TYPE_ZERO, number));
        }
        m_channels.Edit([&](CRegistry<CChannel>::CEditor& list) { list.Insert(-1, created); });
        added = true;
    } else if (zeroCount > m_deviceData.ZeroChanNum) {
        std::vector<CHandle<CChannel>> taken =
            m_channels.Edit([&](CRegistry<CChannel>::CEditor& list) {
                return list.Take(list.Count() - (zeroCount - m_deviceData.ZeroChanNum),
                                 list.Count());
            });
        surplus.insert(surplus.end(), taken.begin(), taken.end());
        removed = true;
    }

    dataLock.unlock();
    if (added)
        NotifyState(DEVICE_STATE_CHANNELS_ADDED);
    if (removed) {
        DestroyChannels(surplus);
        NotifyState(DEVICE_STATE_CHANNELS_REMOVED);
    }
    dataLock.lock();
}

void CDevice::SetForeignChannelCount(int count)
{
    // The database's batch before the data lock, as everywhere.
    CDataBaseTransaction batch;
    DataLock dataLock(m_dataLock);
    if (count < 0)
        count = 0;
    std::vector<CHandle<CChannel>> surplus;
    bool added = false;
    if (count > m_nForeignCount) {
        std::vector<CHandle<CChannel>> created;
        for (int i = 0; i < count - m_nForeignCount; ++i) {
            const int number = m_nForeignCount + i + 1;
            created.push_back(CreateChannel(GetChannelPrefix(CHANNEL_TYPE_ANALOG), number,
                                            CHANNEL_TYPE_FOREIGN, number));
        }
        m_channels.Edit([&](CRegistry<CChannel>::CEditor& list) { list.Insert(-1, created); });
        added = true;
    } else if (count < m_nForeignCount) {
        surplus = m_channels.Edit([&](CRegistry<CChannel>::CEditor& list) {
            return list.Take(list.Count() - (m_nForeignCount - count), list.Count());
        });
    }
    m_nForeignCount = count;
    dataLock.unlock();
    batch.Commit();
    if (added)
        NotifyState(DEVICE_STATE_CHANNELS_ADDED);
    if (!surplus.empty()) {
        DestroyChannels(surplus);
        NotifyState(DEVICE_STATE_CHANNELS_REMOVED);
    }
}

void CDevice::MarkChannelsOnline(int userId, int analogCount, int ipCount, int firstChannel,
                                 DataLock& dataLock)
{
    std::vector<uint8_t> block(kIPParameterBytes, 0);
    uint32_t returned = 0;
    dataLock.unlock();
    const bool read = DLK_GetDVRConfig(userId, DLK_GET_IPPARACFG_V40, 0, block.data(),
                                       kIPParameterBytes, &returned)
                      != 0;
    dataLock.lock();
    const bool startChanged = firstChannel != m_nStartChannel;
    if (startChanged)
        m_nStartChannel = firstChannel;

    const std::vector<CHandle<CChannel>> channels = m_channels.All();
    const int ownAnalog = m_nAnalogCount;
    const int ownIP = m_nIPCount;
    dataLock.unlock();

    // Numbers are written in one batch; online marks notify with no lock held.
    std::vector<CHandle<CChannel>> online;
    BeginTransaction();
    const int analogLimit = std::min(ownAnalog, analogCount);
    for (int position = 0; position < analogLimit; ++position) {
        const CHandle<CChannel>& hChannel = channels[static_cast<size_t>(position)];
        const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
        if (pChannel == nullptr)
            continue;
        if (!read || startChanged)
            pChannel->SetChannelNo(firstChannel + position);
        if (!read || block[kIPAnalogEnableOffset + static_cast<size_t>(position)] == 1)
            online.push_back(hChannel);
    }
    if (read) {
        const int firstIP = ReadInt(block, kIPFirstChannelOffset);
        const int ipLimit = std::min(std::min(ownIP, ipCount), kIPSlots);
        for (int position = 0; position < ipLimit; ++position) {
            const CHandle<CChannel>& hChannel =
                channels[static_cast<size_t>(ownAnalog + position)];
            const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
            if (pChannel == nullptr)
                continue;
            pChannel->SetChannelNo(firstIP + position);
            if (IPChannelConnected(block, position))
                online.push_back(hChannel);
        }
    }
    CommitTransaction();
    for (CHandle<CChannel>& hChannel : online)
        ApplyOnline(hChannel, true);

    for (size_t i = static_cast<size_t>(ownAnalog + ownIP); i < channels.size(); ++i) {
        CHandle<CChannel> hChannel = channels[i];
        const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
        bool enabled = false;
        if (pChannel == nullptr)
            continue;
        if (!ReadZeroChannelEnabled(userId, pChannel->GetChannelInfo()->ChannelNo, enabled)) {
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CDevice]OnlineChannels-零通道[%s]",
                       DLK_GetErrorMsg());
            continue;
        }
        if (enabled)
            ApplyOnline(hChannel, true);
    }
    dataLock.lock();
}

void CDevice::RemoveAlarmIns()
{
    m_alarmIns.Clear();
}

bool CDevice::RefreshDevice()
{
    DataLock dataLock(m_dataLock);
    if (!m_bLogin)
        return false;
    if (IsForeign())
        return true;
    {
        ZRT_Guard guard(m_refreshMutex);
        ++m_nRefreshCount;
    }
    struct CountGuard
    {
        CDevice* pDevice;
        ~CountGuard()
        {
            ZRT_Guard guard(pDevice->m_refreshMutex);
            --pDevice->m_nRefreshCount;
        }
    } countGuard{this};

    const int userId = m_nUserID;
    dataLock.unlock();
    std::vector<uint8_t> block(kIPParameterBytes, 0);
    uint32_t returned = 0;
    const bool read = DLK_GetDVRConfig(userId, DLK_GET_IPPARACFG_V40, 0, block.data(),
                                       kIPParameterBytes, &returned)
                      != 0;
    dataLock.lock();
    if (!m_bLogin || m_nUserID != userId)
        return false;
    const std::vector<CHandle<CChannel>> channels = m_channels.All();
    const int ownAnalog = m_nAnalogCount;
    const int ownIP = m_nIPCount;
    dataLock.unlock();

    bool changed = false;
    bool ipChanged = false;
    int blockIPCount = 0;
    if (read) {
        const int analogLimit = std::min(ownAnalog, ReadInt(block, kIPAnalogCountOffset));
        for (int position = 0; position < analogLimit && position < kIPSlots; ++position) {
            CHandle<CChannel> hChannel = channels[static_cast<size_t>(position)];
            const bool enabled = block[kIPAnalogEnableOffset + static_cast<size_t>(position)] == 1;
            changed = ApplyOnline(hChannel, enabled) || changed;
        }
        blockIPCount = ReadInt(block, kIPChannelCountOffset);
        const int ipLimit = std::min(std::min(ownIP, blockIPCount), kIPSlots);
        for (int position = 0; position < ipLimit; ++position) {
            CHandle<CChannel> hChannel = channels[static_cast<size_t>(ownAnalog + position)];
            if (ApplyOnline(hChannel, IPChannelConnected(block, position))) {
                changed = true;
                ipChanged = true;
            }
        }
    } else {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CDevice::RefreshDevice]%s: %s", m_deviceData.Name,
                   DLK_GetErrorMsg());
    }

    for (size_t i = static_cast<size_t>(ownAnalog + ownIP); i < channels.size(); ++i) {
        CHandle<CChannel> hChannel = channels[i];
        bool enabled = false;
        const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
        if (pChannel == nullptr)
            continue;
        if (!ReadZeroChannelEnabled(userId, pChannel->GetChannelInfo()->ChannelNo, enabled)) {
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CDevice]设备 %s 获取零通道信息，原因：%s",
                       m_deviceData.Name, DLK_GetErrorMsg());
            continue;
        }
        changed = ApplyOnline(hChannel, enabled) || changed;
    }

    if (read && blockIPCount > 0 && ipChanged)
        changed = RefreshAlarmIns(userId, block) || changed;

    if (changed)
        NotifyState(DEVICE_STATE_CHANNELS_CHANGED);
    return true;
}

bool CDevice::RefreshAlarmIns(int userId, const std::vector<uint8_t>& ipParameters)
{
    std::vector<uint8_t> table(kIPAlarmInTableBytes, 0);
    uint32_t returned = 0;
    if (DLK_GetDVRConfig(userId, DLK_GET_IPALARMINCFG, 0, table.data(), kIPAlarmInTableBytes,
                         &returned)
        == 0) {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CDevice::RefreshDevice]设备 %s 获取IP报警输入信息失败，：%s",
                   m_deviceData.Name, DLK_GetErrorMsg());
        return false;
    }
    // The IP-device id of each stream source, for the labels of unnamed inputs.
    uint8_t deviceIds[kIPSlots] = {};
    for (int slot = 0; slot < kIPSlots; ++slot) {
        deviceIds[slot] = ipParameters[kIPStreamSourceOffset
                                       + static_cast<size_t>(slot) * kIPStreamSourceBytes + 5];
    }

    const std::vector<CHandle<CAlarmIn>> existing = m_alarmIns.All();
    int startChannel = 1;
    {
        std::shared_lock<boost::shared_mutex> lock(m_dataLock);
        startChannel = m_nStartChannel;
    }
    bool changed = false;
    size_t position = 0;
    std::vector<CHandle<CAlarmIn>> created;
    bool complete = true;
    for (int slot = 0; slot < kIPAlarmInSlots; ++slot) {
        const uint8_t* pEntry =
            table.data() + 4 + static_cast<size_t>(slot) * kIPAlarmInEntryBytes;
        if (pEntry[0] == 0)
            continue;
        // Read and written for the input's own number everywhere: 32 + its slot.
        const int alarmInNo = kIPAlarmInBase + slot;
        std::vector<uint8_t> config(kAlarmInCfgBytes, 0);
        if (DLK_GetDVRConfig(userId, DLK_GET_ALARMINCFG, alarmInNo, config.data(),
                             kAlarmInCfgBytes, &returned)
            == 0) {
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[kd][CDevice::RefreshDevice]设备 %s 获取IP报警输入信息失败，：%s",
                       m_deviceData.Name, DLK_GetErrorMsg());
            complete = false;
            break;
        }
        std::vector<int> linked;
        for (int k = 0; k < kAlarmInLinks; ++k) {
            if (config[kAlarmInLinkOffset + static_cast<size_t>(k)] == 1)
                linked.push_back(startChannel + k);
        }
        if (position < existing.size()) {
            if (const std::shared_ptr<CAlarmIn> pAlarmIn = existing[position].Lock())
                pAlarmIn->UpdateLinkedChannels(linked);
            ++position;
            continue;
        }
        std::string name = FieldText(reinterpret_cast<const char*>(config.data())
                                         + kAlarmInNameOffset,
                                     kAlarmInNameBytes);
        if (name.empty()) {
            IPChanRef ref;
            ref.byDeviceId = pEntry[0];
            ref.byNumber = pEntry[1];
            name = std::string(m_deviceData.Name) + "_"
                   + FormatIPChanLabelIn(deviceIds, kIPSlots, ref);
        }
        created.push_back(
            CRegistry<CAlarmIn>::Make(alarmInNo, name, 1, m_self.Reference(), linked));
        ++position;
        changed = true;
    }

    std::vector<CHandle<CAlarmIn>> removed =
        m_alarmIns.Edit([&](CRegistry<CAlarmIn>::CEditor& list) {
            list.Insert(-1, created);
            if (complete && static_cast<int>(position) < list.Count())
                return list.Take(static_cast<int>(position), list.Count());
            return std::vector<CHandle<CAlarmIn>>();
        });
    if (!removed.empty())
        changed = true;
    CRegistry<CAlarmIn>::Release(removed);
    return changed;
}

} // namespace Vantic
