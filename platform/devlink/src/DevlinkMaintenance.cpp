// The upkeep calls: the device-log search through the search queue of DevlinkRecord.cpp,
// and formatting, firmware upgrade and configuration files as session calls whose
// handles the library keeps.
#include "devlink/DevlinkMaintenance.h"
#include "devlink/Devlink.h"
#include "devlink/DevlinkRaid.h"

#include "CLibrary.h"
#include "CSession.h"
#include "DeviceTasks.h"
#include "FindTable.h"
#include "LastError.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace devlink;

namespace {

CDeviceTaskTable& Formats()
{
    static CDeviceTaskTable table;
    return table;
}

CDeviceTaskTable& Upgrades()
{
    static CDeviceTaskTable table;
    return table;
}

void CloseJob(const CDeviceTask& job, Op op)
{
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    // The device forgets the job with the login anyway.
    if (job.session->IsAlive())
        job.session->Call(op, 0, job.deviceId, nullptr, 0, 0, &output, &error);
}

// A whole local file of at most DLK_MAX_MAINTENANCE_FILE_BYTES; false with the error set.
bool ReadLocalFile(const char* fileName, std::vector<std::uint8_t>* bytes)
{
    return ReadWholeLocalFile(fileName, DLK_MAX_MAINTENANCE_FILE_BYTES, bytes);
}

} // namespace

std::int32_t DLK_FindDVRLog_V30(std::int32_t userId, std::int32_t selectMode,
                                std::uint32_t majorType, std::uint32_t minorType,
                                const DLK_TIME* startTime, const DLK_TIME* stopTime,
                                int smartOnly)
{
    if (startTime == nullptr || stopTime == nullptr) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    DLK_LOG_COND cond{};
    cond.size = sizeof cond;
    cond.selectMode = selectMode;
    cond.majorType = majorType;
    cond.minorType = minorType;
    cond.startTime = *startTime;
    cond.stopTime = *stopTime;
    cond.smartOnly = smartOnly != 0 ? 1 : 0;
    return StartFind(userId, FindKind::DeviceLog, &cond, sizeof cond, sizeof(DLK_DEVICE_LOG));
}

int DLK_FindNextLog_V30(std::int32_t logHandle, DLK_DEVICE_LOG* log)
{
    return NextEntry(logHandle, FindKind::DeviceLog, log, sizeof(DLK_DEVICE_LOG));
}

int DLK_FindLogClose_V30(std::int32_t logHandle)
{
    return CloseFind(logHandle, FindKind::DeviceLog);
}

std::int32_t DLK_FormatDisk(std::int32_t userId, std::int32_t diskNumber)
{
    if (diskNumber < 0) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    return StartDeviceTask(Formats(), userId, Op::FormatStart, diskNumber, 0, {});
}

int DLK_GetFormatProgress(std::int32_t formatHandle, std::int32_t* currentDisk,
                          std::int32_t* progress, std::int32_t* status)
{
    if (currentDisk == nullptr || progress == nullptr || status == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    CDeviceTask job;
    if (!Formats().Find(formatHandle, &job))
        return Fail(DLK_ERR_HANDLE);
    std::uint32_t values[3] = {};
    std::uint32_t error = DLK_ERR_NONE;
    if (!QueryDeviceTask(job, Op::FormatProgress, 0, 3, values, &error))
        return Fail(error);
    *currentDisk = static_cast<std::int32_t>(values[0]);
    *progress = static_cast<std::int32_t>(values[1]);
    *status = static_cast<std::int32_t>(values[2]);
    return Succeed();
}

int DLK_CloseFormatHandle(std::int32_t formatHandle)
{
    CDeviceTask job;
    if (!Formats().Take(formatHandle, &job))
        return Fail(DLK_ERR_HANDLE);
    CloseJob(job, Op::FormatClose);
    return Succeed();
}

std::int32_t DLK_Upgrade(std::int32_t userId, const char* fileName)
{
    std::vector<std::uint8_t> image;
    if (!ReadLocalFile(fileName, &image))
        return -1;
    return StartDeviceTask(Upgrades(), userId, Op::UpgradeStart, 0, 0, image);
}

// The RAID adapter's firmware: an upgrade like the device's own (argument 1), followed by
// the same state, progress and close calls.
std::int32_t DLK_AdapterUpgrade(std::int32_t userId, const char fileName[512])
{
    if (fileName == nullptr) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    const std::string path(fileName, ::strnlen(fileName, 512));
    std::vector<std::uint8_t> image;
    if (!ReadLocalFile(path.c_str(), &image))
        return -1;
    return StartDeviceTask(Upgrades(), userId, Op::UpgradeStart, 0, 1, image);
}

int DLK_GetUpgradeState(std::int32_t upgradeHandle)
{
    CDeviceTask job;
    if (!Upgrades().Find(upgradeHandle, &job)) {
        SetLastError(DLK_ERR_HANDLE);
        return -1;
    }
    std::uint32_t values[2] = {};
    std::uint32_t error = DLK_ERR_NONE;
    if (!QueryDeviceTask(job, Op::UpgradeState, 0, 2, values, &error)) {
        SetLastError(error);
        // The link went while the device installs: nobody can tell how it ends.
        return job.session->IsAlive() ? -1 : DLK_UPGRADE_NETWORK;
    }
    SetLastError(DLK_ERR_NONE);
    return static_cast<int>(values[0]);
}

int DLK_GetUpgradeProgress(std::int32_t upgradeHandle)
{
    CDeviceTask job;
    if (!Upgrades().Find(upgradeHandle, &job)) {
        SetLastError(DLK_ERR_HANDLE);
        return -1;
    }
    std::uint32_t values[2] = {};
    std::uint32_t error = DLK_ERR_NONE;
    if (!QueryDeviceTask(job, Op::UpgradeState, 0, 2, values, &error)) {
        SetLastError(error);
        return -1;
    }
    SetLastError(DLK_ERR_NONE);
    return static_cast<int>(values[1]);
}

int DLK_CloseUpgradeHandle(std::int32_t upgradeHandle)
{
    CDeviceTask job;
    if (!Upgrades().Take(upgradeHandle, &job))
        return Fail(DLK_ERR_HANDLE);
    CloseJob(job, Op::UpgradeClose);
    return Succeed();
}

namespace {

// A mkstemp() template beside file whose last part fits the folder's name limit: the file's
// own name, cut (at a character's start) so the six random letters and the dot still fit.
std::string TemporaryNameBeside(const std::string& file)
{
    const std::size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : file.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t nameMax = limit > 0 ? static_cast<std::size_t>(limit) : 255;
    constexpr std::size_t kSuffix = 7; // ".XXXXXX"
    if (name.size() + kSuffix > nameMax) {
        std::size_t keep = nameMax > kSuffix ? nameMax - kSuffix : 0;
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
        name.resize(keep);
    }
    return (slash == std::string::npos ? std::string() : folder) + name + ".XXXXXX";
}

} // namespace

int DLK_GetConfigFile(std::int32_t userId, const char* fileName)
{
    if (fileName == nullptr || fileName[0] == '\0')
        return Fail(DLK_ERR_PARAMETER);
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return 0;
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    if (!session->Call(Op::ConfigFileGet, 0, 0, nullptr, 0, DLK_MAX_MAINTENANCE_FILE_BYTES,
                       &output, &error))
        return Fail(error);
    // Written whole or not at all: a half file would import as a damaged one. The file holds
    // the device's accounts, so it is its owner's alone; it goes through a name of its own,
    // so no file of the operator's beside the chosen one is opened.
    std::string temporary = TemporaryNameBeside(fileName);
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return Fail(DLK_ERR_FILE);
    bool written = true;
    for (std::size_t offset = 0; written && offset < output.size();) {
        const ssize_t count = ::write(descriptor, output.data() + offset, output.size() - offset);
        if (count < 0 && errno == EINTR)
            continue;
        written = count > 0;
        if (written)
            offset += static_cast<std::size_t>(count);
    }
    written = ::fsync(descriptor) == 0 && written;
    written = ::close(descriptor) == 0 && written;
    if (!written || std::rename(temporary.c_str(), fileName) != 0) {
        std::remove(temporary.c_str());
        return Fail(DLK_ERR_FILE);
    }
    return Succeed();
}

int DLK_SetConfigFile(std::int32_t userId, const char* fileName)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadLocalFile(fileName, &bytes))
        return 0;
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return 0;
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    if (!session->Call(Op::ConfigFileSet, 0, 0, bytes.data(), bytes.size(), 0, &output, &error))
        return Fail(error);
    return output.empty() ? Succeed() : Fail(DLK_ERR_BAD_DATA);
}
