#pragma once

#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"
#include "module/Public/Utilities/DeviceTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// The find-next answers of the device searches.
enum RemoteFindStatus
{
    REMOTE_FIND_ENTRY = 1000,    // an entry was delivered
    REMOTE_FIND_NOTHING = 1001,  // the search found nothing
    REMOTE_FIND_SEARCHING = 1002, // the device is still searching: ask again
    REMOTE_FIND_NO_MORE = 1003,  // every entry was delivered
    REMOTE_FIND_FAILED = 1004,   // the search failed
};

// A record file a device found, the 188 bytes of the device library's record.
struct tagRemoteFileRecord
{
    static constexpr std::size_t kBytes = 188;
    ConfigBlock<kBytes> bytes{};

    std::string FileName() const;               // at most 100 bytes, up to the first zero
    tagDeviceTime StartTime() const;
    tagDeviceTime StopTime() const;
    std::uint32_t FileSizeBytes() const;
    bool IsLocked() const;
};

// The fields of a device-log entry (12072 bytes in the device library's record).
struct tagDeviceLogEntry
{
    tagDeviceTime time;
    std::uint32_t majorType = 0;
    std::uint32_t minorType = 0;
    std::string panelUser;   // at most 16 bytes
    std::string netUser;     // at most 16 bytes
    std::string remoteHost;  // IPv4 text
    std::uint32_t channel = 0;
    std::string description;
};

// The device's record-file and log searches for the remote-configuration screens, with no
// device library record in sight. A handle is opened on the device, read entry by entry and
// closed; each call blocks on the device.
class CRemoteSearchAccess
{
public:
    // The 96-byte file search condition.
    struct FileCondition
    {
        std::int32_t channel = 0;
        std::uint32_t fileType = 0xFF;
        std::uint32_t lockState = 0xFF;
        tagDeviceTime start;
        tagDeviceTime stop;
    };
    static int FindFile(int userID, const FileCondition& condition);
    static int FindNextFile(int findHandle, tagRemoteFileRecord& record);
    static void CloseFileSearch(int findHandle);

    static int FindLog(int userID, int selectMode, int majorType, int minorType,
                       const tagDeviceTime& start, const tagDeviceTime& stop, bool smartOnly);
    static int FindNextLog(int logHandle, tagDeviceLogEntry& entry);
    static void CloseLogSearch(int logHandle);

    static std::uint32_t LastError();
};

} // namespace Vantic
