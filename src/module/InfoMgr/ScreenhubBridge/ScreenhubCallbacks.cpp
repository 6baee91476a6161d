#include "module/InfoMgr/ScreenhubBridge/ScreenhubCallbacks.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubRecords.h"
#include "module/InfoMgr/SMSMgr/SMSMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Log/Log.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"

#include <cstring>
#include <exception>

namespace Vantic {

namespace {

// An object can vanish between the test of its handle and its use; the
// plug-in then sees a failed lookup.
template <class Function>
bool Answer(const char* name, Function function) noexcept
{
    try {
        return function();
    } catch (const std::exception& error) {
        VANTIC_LOG(LOG_LEVEL_DBG, "[sh][CScreenhubCallbacks::%s]%s", name, error.what());
    } catch (...) {
        VANTIC_LOG(LOG_LEVEL_DBG, "[sh][CScreenhubCallbacks::%s]unknown failure", name);
    }
    return false;
}

CGroupMgr* GroupMgr()
{
    return CSingleton<CGroupMgr>::GetInstance();
}

// The record appended to a list starts all zero, its tail included.
SCREENHUB_STREAM_RECORD ZeroedStreamRecord()
{
    SCREENHUB_STREAM_RECORD record;
    std::memset(static_cast<void*>(&record), 0, sizeof(record));
    return record;
}

bool FindGroupStream(int streamLSH, CHandle<CGroup>& hGroup, CHandle<CStream>& hStream)
{
    return GroupMgr()->FindStream(hGroup, hStream, streamLSH) && !hGroup.Empty()
           && !hStream.Empty();
}

} // namespace

bool CScreenhubCallbacks::FindSMS(int smsLSH, SCREENHUB_SMS_RECORD& sms)
{
    return Answer("FindSMS", [&] {
        CHandle<CSMS> hSMS = CSingleton<CSMSMgr>::GetInstance()->GetSMSByLsh(smsLSH);
        if (hSMS.Empty())
            return false;
        const tagSMSData data = *hSMS->GetSMSInfo();
        FillPluginRecord(data, sms);
        return true;
    });
}

bool CScreenhubCallbacks::FindGroup(int groupLSH, SCREENHUB_GROUP_RECORD& group,
                                    std::vector<SCREENHUB_STREAM_RECORD>& streams)
{
    return Answer("FindGroup", [&] {
        CHandle<CGroup> hGroup = GroupMgr()->GetGroupByLsh(groupLSH);
        if (hGroup.Empty())
            return false;
        const tagGroupData groupData = *hGroup->GetGroupInfo();
        std::vector<CHandle<CStream>> handles;
        hGroup->GetStreams(handles);
        std::vector<SCREENHUB_STREAM_RECORD> records;
        records.reserve(handles.size());
        for (const CHandle<CStream>& hStream : handles) {
            // Emptied meanwhile: left out like an empty handle.
            const std::shared_ptr<CStream> pStream = hStream.Lock();
            if (pStream == nullptr)
                continue;
            const tagStreamData streamData = pStream->GetStreamInfo();
            records.push_back(ZeroedStreamRecord());
            FillPluginRecord(streamData, records.back());
        }
        FillPluginRecord(groupData, group);
        streams.insert(streams.end(), records.begin(), records.end());
        return true;
    });
}

bool CScreenhubCallbacks::GetStream(int groupLSH, int position, SCREENHUB_STREAM_RECORD& stream)
{
    return Answer("GetStream", [&] {
        CHandle<CGroup> hGroup = GroupMgr()->GetGroupByLsh(groupLSH);
        if (hGroup.Empty())
            return false;
        CHandle<CStream> hStream = hGroup->GetStreamAt(position);
        if (hStream.Empty())
            return false;
        const tagStreamData data = hStream->GetStreamInfo();
        FillPluginRecord(data, stream);
        return true;
    });
}

bool CScreenhubCallbacks::FindStream(int groupLSH, int streamLSH, SCREENHUB_STREAM_RECORD& stream)
{
    return Answer("FindStream", [&] {
        CHandle<CGroup> hGroup = GroupMgr()->GetGroupByLsh(groupLSH);
        if (hGroup.Empty())
            return false;
        CHandle<CStream> hStream = hGroup->GetStreamByLsh(streamLSH);
        if (hStream.Empty())
            return false;
        const tagStreamData data = hStream->GetStreamInfo();
        FillPluginRecord(data, stream);
        return true;
    });
}

bool CScreenhubCallbacks::FindGroupAndStream(int streamLSH, SCREENHUB_GROUP_RECORD& group,
                                             SCREENHUB_STREAM_RECORD& stream)
{
    return Answer("FindGroupAndStream", [&] {
        CHandle<CGroup> hGroup;
        CHandle<CStream> hStream;
        if (!FindGroupStream(streamLSH, hGroup, hStream))
            return false;
        const tagGroupData groupData = *hGroup->GetGroupInfo();
        const tagStreamData streamData = hStream->GetStreamInfo();
        FillPluginRecord(groupData, group);
        FillPluginRecord(streamData, stream);
        return true;
    });
}

bool CScreenhubCallbacks::GetAllGroups(std::vector<SCREENHUB_GROUP_RECORD>& groups)
{
    return Answer("GetAllGroups", [&] {
        std::vector<CHandle<CGroup>> handles;
        GroupMgr()->GetAllGroups(handles);
        std::vector<SCREENHUB_GROUP_RECORD> records;
        records.reserve(handles.size());
        for (const CHandle<CGroup>& hGroup : handles) {
            if (hGroup.Empty())
                continue;
            const tagGroupData data = *hGroup->GetGroupInfo();
            records.emplace_back();
            FillPluginRecord(data, records.back());
        }
        groups.insert(groups.end(), records.begin(), records.end());
        return true;
    });
}

bool CScreenhubCallbacks::GetChannelByStream(int streamLSH, SCREENHUB_CHANNEL_RECORD& channel)
{
    return Answer("GetChannelByStream", [&] {
        CHandle<CGroup> hGroup;
        CHandle<CStream> hStream;
        if (!FindGroupStream(streamLSH, hGroup, hStream))
            return false;
        const CHandle<CChannel> hChannel = hStream->GetChannel();
        if (hChannel.Empty())
            return false;
        const tagChannelData data = *hChannel->GetChannelInfo();
        FillPluginRecord(data, channel);
        return true;
    });
}

bool CScreenhubCallbacks::FindDeviceAndChannel(int channelLSH, SCREENHUB_DEVICE_RECORD& device,
                                               SCREENHUB_CHANNEL_RECORD& channel)
{
    return Answer("FindDeviceAndChannel", [&] {
        CHandle<CDevice> hDevice;
        CHandle<CChannel> hChannel;
        if (!CSingleton<CDeviceMgr>::GetInstance()->FindChannel(channelLSH, hDevice, hChannel)
            || hDevice.Empty() || hChannel.Empty()) {
            return false;
        }
        const tagDeviceData deviceData = hDevice->GetDeviceInfoCopy();
        const tagChannelData channelData = *hChannel->GetChannelInfo();
        FillPluginRecord(deviceData, device);
        FillPluginRecord(channelData, channel);
        return true;
    });
}

bool CScreenhubCallbacks::FindStreamByDev(const char* address, unsigned short port,
                                          unsigned char channelNo, SCREENHUB_STREAM_RECORD& stream)
{
    return Answer("FindStreamByDev", [&] {
        if (address == nullptr)
            return false;
        CHandle<CDevice> hDevice =
            CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByAddress(address, port);
        if (hDevice.Empty())
            return false;
        CHandle<CChannel> hChannel = hDevice->GetChannelByChannelNo(channelNo);
        if (hChannel.Empty())
            return false;
        CHandle<CGroup> hGroup;
        CHandle<CStream> hStream;
        if (!GroupMgr()->FindStreamByChannel(hGroup, hStream, hChannel->GetChannelInfo()->LSH)
            || hStream.Empty()) {
            return false;
        }
        const tagStreamData data = hStream->GetStreamInfo();
        FillPluginRecord(data, stream);
        return true;
    });
}

bool CScreenhubCallbacks::GetStreamHandle(int streamLSH, void*& stream)
{
    return Answer("GetStreamHandle", [&] {
        CHandle<CGroup> hGroup;
        CHandle<CStream> hStream;
        if (!FindGroupStream(streamLSH, hGroup, hStream))
            return false;
        stream = hStream.Get();
        return true;
    });
}

bool CScreenhubCallbacks::AddOperationLog(int deviceLSH, int groupLSH, int streamLSH,
                                          std::uint32_t timeLow, std::uint32_t timeHigh,
                                          int operation, const char* content, int userLSH,
                                          bool isSnapshot, int snapshotFileLSH, bool isClip,
                                          int clipFileLSH)
{
    return Answer("AddOperationLog", [&] {
        USER_DATA user;
        if (!CSingleton<CUserMgr>::GetInstance()->GetCurrentUser(user))
            return false;
        const std::int64_t happenTime = static_cast<std::int64_t>(
            (static_cast<std::uint64_t>(timeHigh) << 32) | timeLow);
        // The plug-in cannot act as another user: the entry is the current user's.
        CSingleton<CLocalLogMgr>::GetInstance()->InsertOperationLog(
            deviceLSH, groupLSH, streamLSH, happenTime, operation,
            content != nullptr ? content : "", user.LSH, isSnapshot, snapshotFileLSH, isClip,
            clipFileLSH);
        return true;
    });
}

bool CScreenhubCallbacks::GetSystemParamData(SCREENHUB_SYSTEM_PARAM_RECORD& param)
{
    return Answer("GetSystemParamData", [&] {
        const CSystemParam* pParam =
            CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
        if (pParam == nullptr)
            return false;
        const SYSTEM_PARAM_DATA data = *pParam->GetParamInfo();
        FillPluginRecord(data, param);
        return true;
    });
}

} // namespace Vantic
