#include "module/Playback/Private/RemoteFind/RemoteFindFileDatas.h"

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/Playback/PlaybackFile/PlaybackTime.h"
#include "module/Playback/Private/RemoteFind/RemoteFindRun.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"
#include "module/Public/Utilities/TextUtil.h"

#include <zrt/ZRT_Debug.h>
#include <zrt/ZRT_Time.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <set>

namespace Vantic {

namespace {

constexpr size_t kFileNameBytes = 100;
constexpr size_t kNasNameLength = 22;
constexpr size_t kNetDiskAddressOffset = 4;
constexpr size_t kNetDiskAddressBytes = 16;
constexpr size_t kNetDiskDirectoryOffset = 148;
constexpr size_t kNetDiskDirectoryBytes = 128;

bool IsKnownRecordType(int32_t recordType)
{
    return (recordType >= 0 && recordType <= 13) || recordType == 255;
}

// Two characters as a decimal number; a non-digit counts as 0.
int TwoDigits(const std::string& text, size_t position)
{
    auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : 0; };
    return digit(text[position]) * 10 + digit(text[position + 1]);
}


bool HasText(const char* field, size_t width)
{
    return strnlen(field, width) > 0;
}

// Local midnight of the calendar day `days` after the time's day.
int64_t DayStartAfter(int64_t time, int days)
{
    const time_t value = static_cast<time_t>(time);
    struct tm local = {};
    if (localtime_r(&value, &local) == nullptr)
        return -1;
    local.tm_mday += days;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&local));
}

} // namespace

CRemoteFindFileDatas::~CRemoteFindFileDatas()
{
    ReleaseFiles();
}

int64_t CRemoteFindFileDatas::DayStart(int64_t time)
{
    return DayStartAfter(time, 0);
}

std::string CRemoteFindFileDatas::NasPathOfFile(const std::string& name, uint8_t recordType,
                                                const NetDiskMap& netDisks)
{
    (void)recordType;
    if (name.size() != kNasNameLength)
        return {};
    const int disk = TwoDigits(name, 5);
    const int unit = TwoDigits(name, 7);
    if (disk < 8 || disk > 11 || unit > 1)
        return {};
    const int32_t index = 2 * disk + unit - 16;
    const auto it = netDisks.find(index);
    if (it == netDisks.end() || it->second[0] != 0)
        return {};
    const int dataFolder = TwoDigits(name, 9);
    const std::string address = FieldText(it->second.data() + kNetDiskAddressOffset,
                                          kNetDiskAddressBytes);
    std::string directory = FieldText(it->second.data() + kNetDiskDirectoryOffset,
                                      kNetDiskDirectoryBytes);
    // The share's own slashes after the first would read as folders of the host.
    const size_t slash = directory.find('/', 1);
    if (slash != std::string::npos)
        directory[slash] = '_';
    return address + directory + "/datadir" + std::to_string(dataFolder);
}

CPlaybackFile* CRemoteFindFileDatas::MakeFile(Source source, const std::string& name,
                                              uint32_t sizeBytes, int64_t start, int64_t stop,
                                              uint8_t recordType, bool hasCard,
                                              const NetDiskMap& netDisks, bool nvrSource)
{
    if (source == Source::PCNVR || nvrSource)
        return m_nvrPool.Make("bad alloc CNVRContinuousFile", name, sizeBytes, start, stop,
                              recordType, hasCard, source == Source::PCNVR);
    const std::string nasPath = NasPathOfFile(name, recordType, netDisks);
    if (!nasPath.empty())
        return m_nasPool.Make("bad alloc CNASContinuousFile", name, sizeBytes, nasPath, start,
                              stop, recordType, hasCard);
    return m_dvrPool.Make("bad alloc CDVRContinuousFile", name, sizeBytes, start, stop,
                          recordType, hasCard);
}

CRemoteFindFileDatas::RunResult CRemoteFindFileDatas::FindOnce(
    Source source, int32_t userId, const void* condition, const NetDiskMap& netDisks,
    bool nvrSource, int64_t requestedStart, PlaybackFileList& batch)
{
    RunResult result;
    batch.clear();
    batch.reserve(128);
    auto handleEntry = [&](const char* fileName, const DLK_TIME& startTime,
                           const DLK_TIME& stopTime, uint32_t sizeBytes, bool hasCard,
                           uint8_t recordType) {
        ++result.delivered;
        const std::string name(fileName, strnlen(fileName, kFileNameBytes));
        int64_t start = FromDlkTime(startTime);
        const int64_t stop = FromDlkTime(stopTime);
        // The PC NVR server's entries are checked for length before they are clipped.
        if (source == Source::PCNVR && start >= stop)
            return;
        if (start < requestedStart) {
            if (stop <= requestedStart)
                return;
            sizeBytes = static_cast<uint32_t>(static_cast<double>(sizeBytes)
                                              * static_cast<double>(stop - requestedStart)
                                              / static_cast<double>(stop - start));
            start = requestedStart;
        }
        if (start >= stop)
            return;
        batch.push_back(MakeFile(source, name, sizeBytes, start, stop, recordType, hasCard,
                                 netDisks, nvrSource));
    };
    bool ok = false;
    if (source == Source::Device) {
        ok = RunFind<DLK_FINDDATA_V30>(
            *this, [&] { return DLK_FindFile_V30(
                             userId, static_cast<const DLK_FILECOND_V30*>(condition)); },
            DLK_FindNextFile_V30, DLK_FindClose_V30, [&](const DLK_FINDDATA_V30& data) {
                handleEntry(data.fileName, data.startTime, data.stopTime, data.fileSize,
                            HasText(data.cardNumber, sizeof data.cardNumber), data.fileType);
            });
    } else {
        ok = RunFind<DLK_PCNVR_FINDDATA>(
            *this, [&] { return DLK_FindFile_PCNVR(
                             userId, static_cast<const DLK_PCNVR_FILECOND*>(condition)); },
            DLK_FindNextFile_PCNVR, DLK_FindClose_PCNVR, [&](const DLK_PCNVR_FINDDATA& data) {
                handleEntry(data.fileName, data.startTime, data.stopTime, data.fileSize,
                            HasText(data.cardNumber, sizeof data.cardNumber), data.fileType);
            });
    }
    result.ok = ok;
    return result;
}

bool CRemoteFindFileDatas::SearchBatched(Source source, PlaybackFileList& files, int32_t userId,
                                         int32_t channel, const NetDiskMap& netDisks,
                                         bool nvrSource, int64_t startTime, int64_t stopTime,
                                         int32_t recordType, int32_t lockFilter,
                                         const std::string& cardNumber,
                                         const tagDeviceData* device)
{
    files.clear();
    if (userId < 0 || startTime < 0 || startTime >= stopTime)
        return false;
    ReleaseFiles();
    if (!IsKnownRecordType(recordType))
        return false;
    DLK_FILECOND_V30 deviceCondition{};
    DLK_PCNVR_FILECOND serverCondition{};
    DLK_TIME* conditionStart = nullptr;
    const void* condition = nullptr;
    if (source == Source::Device) {
        deviceCondition.channel = channel;
        deviceCondition.fileType = static_cast<uint32_t>(recordType);
        deviceCondition.isLocked = static_cast<uint32_t>(lockFilter);
        if (!cardNumber.empty()) {
            deviceCondition.useCardNo = 1;
            CopyTextToField(deviceCondition.cardNumber, cardNumber);
        }
        deviceCondition.startTime = ToDlkTime(startTime);
        deviceCondition.stopTime = ToDlkTime(stopTime);
        conditionStart = &deviceCondition.startTime;
        condition = &deviceCondition;
    } else {
        serverCondition.size = sizeof serverCondition;
        CopyTextToField(serverCondition.deviceAddress, device->Address);
        serverCondition.devicePort = device->Port;
        CopyTextToField(serverCondition.deviceSerial, device->Identifier);
        serverCondition.channel = channel;
        serverCondition.fileType = static_cast<uint32_t>(recordType);
        serverCondition.isLocked = static_cast<uint32_t>(lockFilter);
        if (!cardNumber.empty()) {
            serverCondition.useCardNo = 1;
            CopyTextToField(serverCondition.cardNumber, cardNumber);
        }
        serverCondition.startTime = ToDlkTime(startTime);
        serverCondition.stopTime = ToDlkTime(stopTime);
        conditionStart = &serverCondition.startTime;
        condition = &serverCondition;
    }
    bool result = true;
    int64_t runStart = startTime;
    PlaybackFileList batch;
    for (;;) {
        const RunResult run = FindOnce(source, userId, condition, netDisks, nvrSource,
                                       startTime, batch);
        if (!run.ok) {
            m_files.insert(m_files.end(), batch.begin(), batch.end());
            result = false;
            break;
        }
        if (batch.empty())
            break;
        auto first = batch.begin();
        if (!m_files.empty() && m_files.back()->GetStartTime() == batch.front()->GetStartTime()) {
            // The device repeats the file the last run ended with.
            PlaybackFileList repeated{batch.front()};
            ReleaseList(repeated);
            ++first;
        }
        m_files.insert(m_files.end(), first, batch.end());
        if (run.delivered < kMaxRunEntries)
            break;
        const int64_t nextStart = m_files.back()->GetEndTime();
        // A device that keeps sending full runs without moving on would never end.
        if (nextStart <= runStart)
            break;
        runStart = nextStart;
        *conditionStart = ToDlkTime(nextStart);
    }
    files = m_files;
    return result;
}

bool CRemoteFindFileDatas::SearchFiles(PlaybackFileList& files, int32_t userId, int32_t channel,
                                       const NetDiskMap& netDisks, bool nvrSource,
                                       int64_t startTime, int64_t stopTime, int32_t recordType,
                                       int32_t lockFilter, const std::string& cardNumber)
{
    return SearchBatched(Source::Device, files, userId, channel, netDisks, nvrSource, startTime,
                         stopTime, recordType, lockFilter, cardNumber, nullptr);
}

bool CRemoteFindFileDatas::SearchPCNVRFiles(PlaybackFileList& files, int32_t userId,
                                            int32_t channel, int64_t startTime,
                                            int64_t stopTime, int32_t recordType,
                                            int32_t lockFilter, const std::string& cardNumber,
                                            const tagDeviceData& device)
{
    return SearchBatched(Source::PCNVR, files, userId, channel, NetDiskMap(), true, startTime,
                         stopTime, recordType, lockFilter, cardNumber, &device);
}

void CRemoteFindFileDatas::ReleaseList(PlaybackFileList& files)
{
    for (CPlaybackFile* file : files) {
        if (file == nullptr)
            continue;
        switch (file->GetFileKind()) {
        case PLAYBACK_FILE_DVR_CONTINUOUS:
            m_dvrPool.Release(static_cast<CDVRContinuousFile*>(file));
            break;
        case PLAYBACK_FILE_NAS_CONTINUOUS:
            m_nasPool.Release(static_cast<CNASContinuousFile*>(file));
            break;
        case PLAYBACK_FILE_NVR_CONTINUOUS:
            m_nvrPool.Release(static_cast<CNVRContinuousFile*>(file));
            break;
        default:
            break;
        }
    }
    files.clear();
}

void CRemoteFindFileDatas::ReleaseFiles()
{
    ReleaseList(m_files);
}

bool CRemoteFindFileDatas::IsFilesExisted(int32_t userId, int32_t channel, int64_t timeInDay,
                                          int32_t recordType, int32_t lockFilter,
                                          const std::string& cardNumber)
{
    if (userId < 0)
        return false;
    if (!IsKnownRecordType(recordType))
        throw CError(ERROR_LEVEL1_VALUE,
                     cardNumber.empty() ? "未知的录像文件类型" : "未知的报警类型V30", recordType);
    DLK_FILECOND_V30 condition{};
    condition.channel = channel;
    condition.fileType = static_cast<uint32_t>(recordType);
    condition.isLocked = static_cast<uint32_t>(lockFilter);
    if (!cardNumber.empty()) {
        condition.useCardNo = 1;
        CopyTextToField(condition.cardNumber, cardNumber);
    }
    condition.startTime = ToDlkTime(timeInDay);
    condition.startTime.hour = 0;
    condition.startTime.minute = 0;
    condition.startTime.second = 0;
    condition.stopTime = condition.startTime;
    condition.stopTime.hour = 23;
    condition.stopTime.minute = 59;
    condition.stopTime.second = 59;
    const int32_t find = DLK_FindFile_V30(userId, &condition);
    if (find < 0) {
        ZRT_OutputDebug("[kd]CRemoteFindFileDatas::IsFilesExisted, DLK_FindFile_V30 error, %d",
                        static_cast<int>(DLK_GetLastError()));
        return false;
    }
    bool exists = false;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(m_limits.timeoutMs);
    size_t entries = 0;
    for (;;) {
        if (std::chrono::steady_clock::now() >= deadline || entries >= m_limits.maxEntries) {
            const bool late = entries < m_limits.maxEntries;
            SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE,
                     late ? FIND_ERROR_TIMEOUT : FIND_ERROR_TOO_MANY);
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[kd]CRemoteFindFileDatas::IsFilesExisted, channel %d: the device %s",
                       static_cast<int>(channel),
                       late ? "did not finish the search in time" : "sent too many entries");
            break;
        }
        DLK_FINDDATA_V30 data{};
        const int status = DLK_FindNextFile_V30(find, &data);
        if (status == DLK_FILE_SUCCESS) {
            ++entries;
            if (FromDlkTime(data.startTime) < FromDlkTime(data.stopTime)) {
                exists = true;
                break;
            }
        } else if (status == DLK_ISFINDING) {
            ZRT_Sleep(kFindPollMs);
        } else {
            break;
        }
    }
    DLK_FindClose_V30(find);
    return exists;
}

std::vector<int64_t> CRemoteFindFileDatas::DaysOfFiles(const PlaybackFileList& files)
{
    std::set<int64_t> days;
    for (const CPlaybackFile* file : files) {
        const int64_t start = file->GetStartTime();
        // A recording that stops exactly at midnight has nothing on the next day.
        const int64_t last = std::max(start, file->GetEndTime() - 1);
        const int64_t lastDay = DayStart(last);
        for (int64_t day = DayStart(start); day >= 0 && day <= lastDay;
             day = DayStartAfter(day, 1))
            days.insert(day);
    }
    return std::vector<int64_t>(days.begin(), days.end());
}

void CRemoteFindFileDatas::SearchRecordDays(std::vector<int64_t>& days, int32_t userId,
                                            int32_t channel, int64_t startTime, int64_t endTime,
                                            int32_t recordType, int32_t lockFilter,
                                            const std::string& cardNumber)
{
    days.clear();
    if (userId < 0 || channel == -1 || startTime < 0 || startTime > endTime)
        return;
    PlaybackFileList files;
    SearchFiles(files, userId, channel, NetDiskMap(), true, DayStart(startTime),
                DayStartAfter(endTime, 1) - 1, recordType, lockFilter, cardNumber);
    days = DaysOfFiles(files);
    ReleaseFiles();
}

void CRemoteFindFileDatas::SearchPCNVRRecordDays(std::vector<int64_t>& days, int32_t userId,
                                                 int32_t channel, int64_t startTime,
                                                 int64_t endTime, int32_t recordType,
                                                 int32_t lockFilter,
                                                 const std::string& cardNumber,
                                                 const tagDeviceData& device)
{
    days.clear();
    if (userId < 0 || channel == -1 || startTime < 0 || startTime > endTime)
        return;
    PlaybackFileList files;
    SearchPCNVRFiles(files, userId, channel, DayStart(startTime), DayStartAfter(endTime, 1) - 1,
                     recordType, lockFilter, cardNumber, device);
    days = DaysOfFiles(files);
    ReleaseFiles();
}

} // namespace Vantic
