// Devlink calls for a device's upkeep: formatting its disks, upgrading its firmware,
// exporting and importing its configuration file, and searching its own log.
// Included by nothing else; see PROTOCOL.md for how they travel.
#pragma once

#include "devlink/DevlinkRecord.h"

#include <cstdint>

// ---- DLK_GetFormatProgress status ----
constexpr std::int32_t DLK_FORMAT_RUNNING = 0;
constexpr std::int32_t DLK_FORMAT_DONE = 1;
constexpr std::int32_t DLK_FORMAT_ABNORMAL = 2;

// ---- DLK_GetUpgradeState ----
constexpr int DLK_UPGRADE_SUCCESS = 1;
constexpr int DLK_UPGRADE_RUNNING = 2;
constexpr int DLK_UPGRADE_FAILED = 3;
constexpr int DLK_UPGRADE_NETWORK = 4;   // the link broke: the outcome is unknown
constexpr int DLK_UPGRADE_LANGUAGE = 5;  // the file is for another language version

// A firmware file the devices take starts with these eight bytes, then one language byte
// (0 any language) and the image.
constexpr char DLK_FIRMWARE_MAGIC[8] = {'V', 'N', 'T', 'C', 'F', 'W', '0', '1'};
// Largest firmware or configuration file the library sends or receives.
constexpr std::uint32_t DLK_MAX_MAINTENANCE_FILE_BYTES = 32u * 1024u * 1024u;

#pragma pack(push, 1)

// One entry of a device's log. 12072 bytes.
struct DLK_DEVICE_LOG {
    DLK_TIME logTime;             // 0
    std::uint32_t majorType;      // 24: 1 alarm, 2 exception, 3 operation, 4 information
    std::uint32_t minorType;      // 28
    char panelUser[16];           // 32: local user, not necessarily terminated
    char netUser[16];             // 48: network user, not necessarily terminated
    char remoteHost[16];          // 64: IPv4 text
    char remoteHostIPv6[128];     // 80
    std::uint32_t parameterType;  // 208
    std::uint32_t channel;        // 212: 0 = none
    std::uint32_t diskNumber;     // 216
    std::uint32_t alarmInPort;    // 220
    std::uint32_t alarmOutPort;   // 224
    std::uint32_t infoLength;     // 228
    char info[11840];             // 232: description text
};
static_assert(sizeof(DLK_DEVICE_LOG) == 12072, "layout");

// What DLK_FindDVRLog_V30 sends as its search condition. 80 bytes.
struct DLK_LOG_COND {
    std::uint32_t size;           // 0: 80
    std::int32_t selectMode;      // 4: 0 all, 1 by type, 2 by time, 3 by type and time
    std::uint32_t majorType;      // 8: 0 = every major type
    std::uint32_t minorType;      // 12: 0 = every minor type
    DLK_TIME startTime;           // 16
    DLK_TIME stopTime;            // 40
    std::uint8_t smartOnly;       // 64: 1 = only the disks' SMART information entries
    std::uint8_t reserved[15];    // 65
};
static_assert(sizeof(DLK_LOG_COND) == 80, "layout");

#pragma pack(pop)

extern "C" {

// ---- Device log: a handle, then entries one by one (the find-next codes of
// DevlinkRecord.h), then close ----
std::int32_t DLK_FindDVRLog_V30(std::int32_t userId, std::int32_t selectMode,
                                std::uint32_t majorType, std::uint32_t minorType,
                                const DLK_TIME* startTime, const DLK_TIME* stopTime,
                                int smartOnly);
int DLK_FindNextLog_V30(std::int32_t logHandle, DLK_DEVICE_LOG* log);
int DLK_FindLogClose_V30(std::int32_t logHandle);

// ---- Disk formatting: one disk per handle; status by DLK_FORMAT_* ----
std::int32_t DLK_FormatDisk(std::int32_t userId, std::int32_t diskNumber);
int DLK_GetFormatProgress(std::int32_t formatHandle, std::int32_t* currentDisk,
                          std::int32_t* progress, std::int32_t* status);
int DLK_CloseFormatHandle(std::int32_t formatHandle);

// ---- Firmware upgrade: the file is sent with the start; the device then installs it ----
std::int32_t DLK_Upgrade(std::int32_t userId, const char* fileName);
// DLK_UPGRADE_*, or -1 for a handle the library does not know.
int DLK_GetUpgradeState(std::int32_t upgradeHandle);
// Percent done, or -1.
int DLK_GetUpgradeProgress(std::int32_t upgradeHandle);
int DLK_CloseUpgradeHandle(std::int32_t upgradeHandle);

// ---- Configuration file: the device's settings to a local file and back ----
int DLK_GetConfigFile(std::int32_t userId, const char* fileName);
int DLK_SetConfigFile(std::int32_t userId, const char* fileName);

} // extern "C"
