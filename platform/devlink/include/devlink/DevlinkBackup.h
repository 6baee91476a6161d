// Devlink calls that have a device copy data onto one of its own backup disks (a USB
// stick, an eSATA disk) and report how far the copy has come: record files, stored
// pictures, or the log kept on its hard disks. The client sends the request and polls;
// no file data travels. See PROTOCOL.md for how they travel.
#pragma once

#include "devlink/DevlinkRecord.h"

#include <cstdint>

// ---- DLK_Backup types ----
constexpr std::uint32_t DLK_BACKUP_HDD_LOG = 5;

// ---- DLK_GetBackupProgress states: 0-99 the percentage, then these ----
constexpr std::uint32_t DLK_BACKUP_COMPLETE = 100;
constexpr std::uint32_t DLK_BACKUP_ABNORMAL = 101;
constexpr std::uint32_t DLK_BACKUP_EXCEPTION = 400;

// ---- Refusals of a start (DLK_GetLastError) ----
constexpr std::uint32_t DLK_ERR_BACKUP_NO_SPACE = 59;   // files or pictures do not fit
constexpr std::uint32_t DLK_ERR_BACKUP_NO_DISK = 60;    // the named disk is not there
constexpr std::uint32_t DLK_ERR_BACKUP_BUSY = 90;       // a backup already runs
constexpr std::uint32_t DLK_ERR_LOG_BACKUP_NO_SPACE = 503;
constexpr std::uint32_t DLK_ERR_LOG_BACKUP_NO_DISK = 506;
constexpr std::uint32_t DLK_ERR_LOG_BACKUP_NO_LOG = 510;

constexpr std::size_t DLK_BACKUP_DISK_NAME_LEN = 32;
constexpr std::size_t DLK_MAX_BACKUP_DISKS = 256;
constexpr std::size_t DLK_MAX_BACKUP_FILES = 20;
constexpr std::size_t DLK_MAX_BACKUP_PICTURES = 50;
constexpr std::size_t DLK_MAX_BACKUP_LOG_DISKS = 128;

#pragma pack(push, 1)

// One disk a device can back up to. 52 bytes.
struct DLK_BACKUP_DISK_NODE {
    std::uint32_t reserved0;                    // 0
    char description[DLK_BACKUP_DISK_NAME_LEN]; // 4: not necessarily terminated
    std::uint32_t freeSpaceMB;                  // 36
    std::uint8_t reserved1[12];                 // 40
};
static_assert(sizeof(DLK_BACKUP_DISK_NODE) == 52, "layout");

// The disks a device can back up to. 13320 bytes.
struct DLK_BACKUP_DISK_LIST {
    std::uint32_t reserved;                     // 0
    std::int32_t count;                         // 4
    DLK_BACKUP_DISK_NODE nodes[DLK_MAX_BACKUP_DISKS]; // 8
};
static_assert(sizeof(DLK_BACKUP_DISK_LIST) == 13320, "layout");

// Record files to copy, as a file search found them. 3832 bytes.
struct DLK_BACKUP_FILE_PARAM {
    std::uint32_t fileCount;                    // 0: 1 to 20
    DLK_FINDDATA_V30 files[DLK_MAX_BACKUP_FILES]; // 4
    char disk[DLK_BACKUP_DISK_NAME_LEN];        // 3764: a description from the disk list
    std::uint8_t withPlayer;                    // 3796: 1 copies a player beside the files
    std::uint8_t reserved[35];                  // 3797
};
static_assert(sizeof(DLK_BACKUP_FILE_PARAM) == 3832, "layout");

// One stored picture to copy. 164 bytes.
struct DLK_PICTURE_ITEM {
    char fileName[DLK_PICTURE_NAME_LEN];        // 0
    DLK_TIME time;                              // 64: local time it was taken
    std::uint32_t fileSize;                     // 88
    char cardNumber[DLK_CARD_NUMBER_LEN];       // 92
    std::uint8_t reserved[32];                  // 132
};
static_assert(sizeof(DLK_PICTURE_ITEM) == 164, "layout");

// Stored pictures to copy. 8276 bytes.
struct DLK_BACKUP_PIC_PARAM {
    std::uint32_t reserved0;                    // 0
    std::uint32_t pictureCount;                 // 4: 1 to 50
    DLK_PICTURE_ITEM pictures[DLK_MAX_BACKUP_PICTURES]; // 8
    char disk[DLK_BACKUP_DISK_NAME_LEN];        // 8208
    std::uint8_t withPlayer;                    // 8240
    std::uint8_t reserved1[35];                 // 8241
};
static_assert(sizeof(DLK_BACKUP_PIC_PARAM) == 8276, "layout");

// The log kept on some hard disks, to copy (DLK_Backup with DLK_BACKUP_HDD_LOG). 196 bytes.
struct DLK_BACKUP_HDDLOG_PARAM {
    std::uint32_t reserved0;                    // 0
    char disk[DLK_BACKUP_DISK_NAME_LEN];        // 4
    std::uint8_t hardDisks[DLK_MAX_BACKUP_LOG_DISKS]; // 36: disk numbers
    std::uint8_t hardDiskCount;                 // 164
    std::uint8_t reserved1[31];                 // 165
};
static_assert(sizeof(DLK_BACKUP_HDDLOG_PARAM) == 196, "layout");

#pragma pack(pop)

extern "C" {

// The disks the device can back up to; 0 (with the error set) on failure.
int DLK_GetDiskList(std::int32_t userId, DLK_BACKUP_DISK_LIST* diskList);
// Starts a copy; a backup handle, or -1 with the error set.
std::int32_t DLK_BackupByName(std::int32_t userId, const DLK_BACKUP_FILE_PARAM* request);
std::int32_t DLK_BackupPicture(std::int32_t userId, const DLK_BACKUP_PIC_PARAM* request);
std::int32_t DLK_Backup(std::int32_t userId, std::uint32_t backupType, const void* request,
                        std::uint32_t requestSize);
// How the copy stands: 0-99 percent, DLK_BACKUP_COMPLETE, or an end state.
int DLK_GetBackupProgress(std::int32_t backupHandle, std::uint32_t* state);
// Stops a copy that still runs and forgets the handle.
int DLK_StopBackup(std::int32_t backupHandle);

} // extern "C"
