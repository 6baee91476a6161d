#pragma once

#include "module/InfoMgr/CapabilitySet/RemoteSearchAccess.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// A disk the device can copy backups onto.
struct tagBackupDisk
{
    std::array<char, 32> name{}; // as the device sent it; not necessarily terminated
    std::int32_t freeMB = 0;

    // The name up to its first zero, at most 32 bytes.
    std::string Text() const;
};

// Has a device copy record files, pictures or its hard disks' log onto one of its backup
// disks, and follows the copy. The request records are built here; every call blocks, so
// run it off the GUI thread.
class CBackupAccess
{
public:
    enum class Kind { Files, Pictures, HardDiskLog };
    static constexpr std::size_t kMaxFiles = 20;
    static constexpr std::size_t kMaxPictures = 50;
    static constexpr std::size_t kMaxLogDisks = 128;
    static constexpr std::uint32_t kComplete = 100;

    // A request for record files (at most kMaxFiles, as the search found them).
    static std::vector<std::uint8_t> FileRequest(const std::vector<tagRemoteFileRecord>& files);
    // A request for stored pictures (at most kMaxPictures): name, capture time (seconds,
    // sent as local time), size in bytes and card number of each.
    struct Picture {
        std::string fileName;
        std::int64_t captureTime = -1;
        std::uint32_t sizeBytes = 0;
        std::string cardNumber;
    };
    static std::vector<std::uint8_t> PictureRequest(const std::vector<Picture>& pictures);
    // A request for the log of these hard disks (numbers as shown, at most kMaxLogDisks).
    static std::vector<std::uint8_t> LogRequest(const std::vector<std::uint8_t>& hardDisks);
    // The target disk and, for files, whether a player goes along.
    static void SetDisk(Kind kind, std::vector<std::uint8_t>& request, const tagBackupDisk& disk);
    static void SetWithPlayer(std::vector<std::uint8_t>& request, bool withPlayer);

    // The backup disks; false when the list cannot be read or names none.
    static bool DiskList(int userID, std::vector<tagBackupDisk>* disks);
    // Starts a copy: a handle, or -1 (LastError says why).
    static int Start(int userID, Kind kind, const std::vector<std::uint8_t>& request);
    static std::uint32_t LastError();
    // How the copy stands: 0-99 percent, kComplete, or an end state; 0 when it cannot be read.
    static std::uint32_t Progress(int handle);
    // Ends the copy on the device and forgets the handle.
    static bool Stop(int handle);
};

} // namespace Vantic
