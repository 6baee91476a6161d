#include "module/InfoMgr/CapabilitySet/RemoteSearchAccess.h"

#include "module/Public/Utilities/TextUtil.h"

#include <devlink/Devlink.h>
#include <devlink/DevlinkMaintenance.h>

#include <cstring>
#include <memory>

namespace Vantic {

namespace {

DLK_TIME ToLibraryTime(const tagDeviceTime& time)
{
    return DLK_TIME{time.Year, time.Month, time.Day, time.Hour, time.Minute, time.Second};
}

tagDeviceTime FromLibraryTime(const DLK_TIME& time)
{
    tagDeviceTime result;
    result.Year = time.year;
    result.Month = time.month;
    result.Day = time.day;
    result.Hour = time.hour;
    result.Minute = time.minute;
    result.Second = time.second;
    return result;
}

const DLK_FINDDATA_V30& AsFindData(const ConfigBlock<188>& bytes)
{
    static_assert(sizeof(DLK_FINDDATA_V30) == 188, "record size");
    return *reinterpret_cast<const DLK_FINDDATA_V30*>(bytes.data());
}

} // namespace

std::string tagRemoteFileRecord::FileName() const
{
    return FieldText(AsFindData(bytes).fileName);
}

tagDeviceTime tagRemoteFileRecord::StartTime() const
{
    return FromLibraryTime(AsFindData(bytes).startTime);
}

tagDeviceTime tagRemoteFileRecord::StopTime() const
{
    return FromLibraryTime(AsFindData(bytes).stopTime);
}

std::uint32_t tagRemoteFileRecord::FileSizeBytes() const
{
    return AsFindData(bytes).fileSize;
}

bool tagRemoteFileRecord::IsLocked() const
{
    return AsFindData(bytes).locked != 0;
}

int CRemoteSearchAccess::FindFile(int userID, const FileCondition& condition)
{
    DLK_FILECOND_V30 cond{};
    cond.channel = condition.channel;
    cond.fileType = condition.fileType;
    cond.isLocked = condition.lockState;
    cond.startTime = ToLibraryTime(condition.start);
    cond.stopTime = ToLibraryTime(condition.stop);
    return DLK_FindFile_V30(userID, &cond);
}

int CRemoteSearchAccess::FindNextFile(int findHandle, tagRemoteFileRecord& record)
{
    DLK_FINDDATA_V30 data{};
    const int status = DLK_FindNextFile_V30(findHandle, &data);
    if (status == DLK_FILE_SUCCESS)
        std::memcpy(record.bytes.data(), &data, sizeof data);
    return status;
}

void CRemoteSearchAccess::CloseFileSearch(int findHandle)
{
    if (findHandle >= 0)
        DLK_FindClose_V30(findHandle);
}

int CRemoteSearchAccess::FindLog(int userID, int selectMode, int majorType, int minorType,
                                 const tagDeviceTime& start, const tagDeviceTime& stop,
                                 bool smartOnly)
{
    const DLK_TIME from = ToLibraryTime(start);
    const DLK_TIME to = ToLibraryTime(stop);
    return DLK_FindDVRLog_V30(userID, selectMode, std::uint32_t(majorType),
                              std::uint32_t(minorType), &from, &to, smartOnly ? 1 : 0);
}

int CRemoteSearchAccess::FindNextLog(int logHandle, tagDeviceLogEntry& entry)
{
    auto pLog = std::make_unique<DLK_DEVICE_LOG>();
    std::memset(pLog.get(), 0, sizeof(DLK_DEVICE_LOG));
    const int status = DLK_FindNextLog_V30(logHandle, pLog.get());
    if (status != DLK_FILE_SUCCESS)
        return status;
    entry.time = FromLibraryTime(pLog->logTime);
    entry.majorType = pLog->majorType;
    entry.minorType = pLog->minorType;
    entry.panelUser = FieldText(pLog->panelUser);
    entry.netUser = FieldText(pLog->netUser);
    entry.remoteHost = FieldText(pLog->remoteHost);
    entry.channel = pLog->channel;
    entry.description = FieldText(pLog->info);
    return status;
}

void CRemoteSearchAccess::CloseLogSearch(int logHandle)
{
    if (logHandle >= 0)
        DLK_FindLogClose_V30(logHandle);
}

std::uint32_t CRemoteSearchAccess::LastError()
{
    return DLK_GetLastError();
}

} // namespace Vantic
