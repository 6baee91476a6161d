#include "module/InfoMgr/CapabilitySet/BackupAccess.h"

#include "module/Public/DeviceWriteGate.h"

#include "module/Public/Utilities/DeviceTime.h"

#include <devlink/Devlink.h>
#include <devlink/DevlinkBackup.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Vantic {

namespace {

// A backup's start, asked through the gate of the work it runs in: the library's handle, or -1
// (nothing sent when it may not go).
template <class Send>
int StartBackup(const char* what, Send send)
{
    CDeviceWrite write(what);
    const int handle = write.MayGo() ? send() : -1;
    write.Answer(handle >= 0);
    return handle;
}

} // namespace

std::string tagBackupDisk::Text() const
{
    return std::string(name.data(), strnlen(name.data(), name.size()));
}

std::vector<std::uint8_t> CBackupAccess::FileRequest(const std::vector<tagRemoteFileRecord>& files)
{
    std::vector<std::uint8_t> request(sizeof(DLK_BACKUP_FILE_PARAM), 0);
    auto* pRequest = reinterpret_cast<DLK_BACKUP_FILE_PARAM*>(request.data());
    const std::size_t count = std::min(files.size(), kMaxFiles);
    pRequest->fileCount = std::uint32_t(count);
    static_assert(sizeof(DLK_FINDDATA_V30) == tagRemoteFileRecord::kBytes, "layout");
    for (std::size_t i = 0; i < count; ++i)
        std::memcpy(&pRequest->files[i], files[i].bytes.data(), tagRemoteFileRecord::kBytes);
    return request;
}

std::vector<std::uint8_t> CBackupAccess::PictureRequest(const std::vector<Picture>& pictures)
{
    std::vector<std::uint8_t> request(sizeof(DLK_BACKUP_PIC_PARAM), 0);
    auto* pRequest = reinterpret_cast<DLK_BACKUP_PIC_PARAM*>(request.data());
    const std::size_t count = std::min(pictures.size(), kMaxPictures);
    pRequest->pictureCount = std::uint32_t(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Picture& picture = pictures[i];
        DLK_PICTURE_ITEM& item = pRequest->pictures[i];
        // Both texts keep a terminator.
        std::memcpy(item.fileName, picture.fileName.data(),
                    std::min(picture.fileName.size(), sizeof(item.fileName) - 1));
        const tagDeviceTime local = TimeToDeviceTime(picture.captureTime);
        item.time = {local.Year, local.Month, local.Day, local.Hour, local.Minute, local.Second};
        item.fileSize = picture.sizeBytes;
        std::memcpy(item.cardNumber, picture.cardNumber.data(),
                    std::min(picture.cardNumber.size(), sizeof(item.cardNumber) - 1));
    }
    return request;
}

std::vector<std::uint8_t> CBackupAccess::LogRequest(const std::vector<std::uint8_t>& hardDisks)
{
    std::vector<std::uint8_t> request(sizeof(DLK_BACKUP_HDDLOG_PARAM), 0);
    auto* pRequest = reinterpret_cast<DLK_BACKUP_HDDLOG_PARAM*>(request.data());
    const std::size_t count = std::min(hardDisks.size(), kMaxLogDisks);
    std::copy_n(hardDisks.begin(), count, pRequest->hardDisks);
    pRequest->hardDiskCount = std::uint8_t(count);
    return request;
}

void CBackupAccess::SetDisk(Kind kind, std::vector<std::uint8_t>& request, const tagBackupDisk& disk)
{
    char* target = nullptr;
    switch (kind) {
    case Kind::Files:
        if (request.size() == sizeof(DLK_BACKUP_FILE_PARAM))
            target = reinterpret_cast<DLK_BACKUP_FILE_PARAM*>(request.data())->disk;
        break;
    case Kind::Pictures:
        if (request.size() == sizeof(DLK_BACKUP_PIC_PARAM))
            target = reinterpret_cast<DLK_BACKUP_PIC_PARAM*>(request.data())->disk;
        break;
    case Kind::HardDiskLog:
        if (request.size() == sizeof(DLK_BACKUP_HDDLOG_PARAM))
            target = reinterpret_cast<DLK_BACKUP_HDDLOG_PARAM*>(request.data())->disk;
        break;
    }
    if (target != nullptr)
        std::memcpy(target, disk.name.data(), DLK_BACKUP_DISK_NAME_LEN);
}

void CBackupAccess::SetWithPlayer(std::vector<std::uint8_t>& request, bool withPlayer)
{
    if (request.size() == sizeof(DLK_BACKUP_FILE_PARAM))
        reinterpret_cast<DLK_BACKUP_FILE_PARAM*>(request.data())->withPlayer = withPlayer ? 1 : 0;
}

bool CBackupAccess::DiskList(int userID, std::vector<tagBackupDisk>* disks)
{
    disks->clear();
    if (userID < 0)
        return false;
    auto pList = std::make_unique<DLK_BACKUP_DISK_LIST>();
    std::memset(pList.get(), 0, sizeof(DLK_BACKUP_DISK_LIST));
    if (DLK_GetDiskList(userID, pList.get()) == 0 || pList->count <= 0)
        return false;
    const int count = std::min<int>(pList->count, int(DLK_MAX_BACKUP_DISKS));
    for (int i = 0; i < count; ++i) {
        tagBackupDisk disk;
        std::memcpy(disk.name.data(), pList->nodes[i].description, DLK_BACKUP_DISK_NAME_LEN);
        disk.freeMB = std::int32_t(pList->nodes[i].freeSpaceMB);
        disks->push_back(disk);
    }
    return true;
}

int CBackupAccess::Start(int userID, Kind kind, const std::vector<std::uint8_t>& request)
{
    switch (kind) {
    case Kind::Files:
        if (request.size() != sizeof(DLK_BACKUP_FILE_PARAM))
            return -1;
        return StartBackup("DLK_BackupByName", [&] {
            return DLK_BackupByName(
                userID, reinterpret_cast<const DLK_BACKUP_FILE_PARAM*>(request.data()));
        });
    case Kind::Pictures:
        if (request.size() != sizeof(DLK_BACKUP_PIC_PARAM))
            return -1;
        return StartBackup("DLK_BackupPicture", [&] {
            return DLK_BackupPicture(
                userID, reinterpret_cast<const DLK_BACKUP_PIC_PARAM*>(request.data()));
        });
    case Kind::HardDiskLog:
        return StartBackup("DLK_Backup", [&] {
            return DLK_Backup(userID, DLK_BACKUP_HDD_LOG, request.data(),
                              std::uint32_t(request.size()));
        });
    }
    return -1;
}

std::uint32_t CBackupAccess::LastError()
{
    return DLK_GetLastError();
}

std::uint32_t CBackupAccess::Progress(int handle)
{
    std::uint32_t state = 0;
    if (DLK_GetBackupProgress(handle, &state) == 0)
        return 0;
    return state;
}

bool CBackupAccess::Stop(int handle)
{
    return DLK_StopBackup(handle) != 0;
}

} // namespace Vantic
