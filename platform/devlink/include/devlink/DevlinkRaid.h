// Devlink calls for a device's RAID adapter: arrays, virtual disks, spares, the one-step
// array creation, rescans and safe unplugs reported by callback, and the adapter's
// firmware upgrade. The lists themselves are read with DLK_GetPDList and its friends
// (Devlink.h). Included by nothing else; see PROTOCOL.md for how they travel.
#pragma once

#include <cstdint>

// ---- DLK_FastConfigProcess states ----
constexpr std::uint32_t DLK_FAST_CONFIG_DONE = 100;     // 0-99: percent done
constexpr std::uint32_t DLK_FAST_CONFIG_ABNORMAL = 400;
constexpr std::uint32_t DLK_FAST_CONFIG_FAILED = 500;

// ---- States a rescan or safe unplug reports through its callback ----
constexpr std::uint32_t DLK_RAID_TASK_DONE = 1;
constexpr std::uint32_t DLK_RAID_TASK_FAILED = 2;
constexpr std::uint32_t DLK_RAID_TASK_RUNNING = 3;
constexpr std::uint32_t DLK_RAID_TASK_NO_TARGET = 4;    // rescan: not supported; unplug: no array
constexpr std::uint32_t DLK_RAID_TASK_UNSUPPORTED = 5;  // unplug: not supported

#pragma pack(push, 1)

// What array creation, capacity computation, migration and rebuild send. 72 bytes.
struct DLK_ARRAY_OPERATION {
    std::uint8_t level;            // 0: RAID level code
    std::uint8_t diskCount;        // 1: disk numbers that follow
    std::uint16_t arrayId;         // 2: migration and rebuild; 0 for creation
    std::uint16_t disks[16];       // 4: physical disk numbers
    char name[16];                 // 36: not necessarily terminated
    std::uint8_t initType;         // 52
    std::uint8_t reserved[19];     // 53
};
static_assert(sizeof(DLK_ARRAY_OPERATION) == 72, "layout");

// A virtual disk to create in a free space of an array. 44 bytes.
struct DLK_VD_CREATE {
    std::uint16_t arrayId;         // 0
    std::uint8_t spaceId;          // 2: the free space it goes into
    std::uint8_t initType;         // 3
    std::uint32_t capacityHigh;    // 4: in KiB
    std::uint32_t capacityLow;     // 8
    char name[16];                 // 12: not necessarily terminated
    std::uint8_t reserved[16];     // 28
};
static_assert(sizeof(DLK_VD_CREATE) == 44, "layout");

// Makes a disk a spare or takes the spare role away. 8 bytes.
struct DLK_SPARE_DISK {
    std::uint16_t disk;            // 0
    std::uint16_t arrayId;         // 2: the array an array spare serves; 0xFFFF global
    std::uint8_t spareType;        // 4: 0 none, 1 global, 2 array
    std::uint8_t reserved[3];      // 5
};
static_assert(sizeof(DLK_SPARE_DISK) == 8, "layout");

#pragma pack(pop)

// A rescan's or unplug's state, on the library's own thread: the login, the state, the
// user data given at the start. Called until a state other than running came.
using DLK_RaidStateCallback = void (*)(std::int32_t userId, std::uint32_t state, void* user);

extern "C" {

// ---- Nonzero on success ----
int DLK_CreateArray(std::int32_t userId, const DLK_ARRAY_OPERATION* operation);
int DLK_MigrateArray(std::int32_t userId, const DLK_ARRAY_OPERATION* operation);
int DLK_RebuildArray(std::int32_t userId, const DLK_ARRAY_OPERATION* operation);
int DLK_DelArray(std::int32_t userId, std::uint16_t arrayId);
int DLK_DelVD(std::int32_t userId, std::uint16_t virtualDiskId);
int DLK_RepairVD(std::int32_t userId, std::uint16_t virtualDiskId);
int DLK_CreateVD(std::int32_t userId, const DLK_VD_CREATE* request);
int DLK_SetSpareDisk(std::int32_t userId, const DLK_SPARE_DISK* request);
// The capacity (KiB) the array would have.
int DLK_CalcArraySize(std::int32_t userId, const DLK_ARRAY_OPERATION* operation,
                      std::uint64_t* capacity);

// ---- One-step creation: a handle (negative on failure), its state, then close ----
std::int32_t DLK_RaidFastConfig(std::int32_t userId, const char arrayName[128]);
int DLK_FastConfigProcess(std::int32_t fastHandle, std::uint32_t* state);
int DLK_CloseFastConfig(std::int32_t fastHandle);

// ---- Rescan and safe unplug: the outcome comes through the callback ----
int DLK_ScanRaidStart(std::int32_t userId, DLK_RaidStateCallback callback, void* user);
int DLK_RaidPullDiskStart(std::int32_t userId, std::uint16_t arrayId,
                          DLK_RaidStateCallback callback, void* user);

// ---- Adapter firmware: the file is sent with the start; the state and progress calls
// and the close of DevlinkMaintenance.h follow it ----
std::int32_t DLK_AdapterUpgrade(std::int32_t userId, const char fileName[512]);

} // extern "C"
