#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// Paths built here live in 260-byte buffers: at most 259 characters.
constexpr size_t kMaxPathLength = 259;

// The application folder (see AppFolder.h) with a final "/", in the 8-bit
// encoding; computed once and cached. Empty when it cannot be found.
const std::string& GetExeDir();
// Creates every level of the path before each "/" or "\"; the part after the
// last separator is not created, so a folder path ends with a separator.
void CreateDirectories(const std::string& path);
// Deletes a file, or a folder with everything in it; false on the first failure.
bool DeleteDirectory(const std::string& path);
// A time of day "h:m:s" with one or two digits per field (0:0:0 to 23:59:59).
bool IsValidTimeText(const std::string& text);
// The model name of a device-library device-type code; "Unknown" when not known.
std::string GetDeviceTypeName(int deviceType);

// An alarm input or output on an IP device behind an NVR, as configuration
// records carry it: the IP device's id (0 none) and the number on that device.
struct IPChanRef
{
    uint8_t byDeviceId = 0;
    uint8_t byNumber = 0;
};
// Labels "D<n><-<number>" (input) and "D<n>-><number>" (output); n is the
// position (from 1) of the first entry of the device-id table equal to the
// reference's id. Empty when the id is 0 or not in the table.
std::string FormatIPChanLabelIn(const uint8_t* pDeviceIds, size_t entryCount, IPChanRef ref);
std::string FormatIPChanLabelOut(const uint8_t* pDeviceIds, size_t entryCount, IPChanRef ref);
// Forms of the table-less records: n is the id itself, only below 64.
std::string FormatIPChanLabelInById(IPChanRef ref);
std::string FormatIPChanLabelOutById(IPChanRef ref);

// Addresses of a host name: IPv4 as "a.b.c.d", IPv6 as eight "%02x%02x" groups
// joined by ":" (no shortening). Empty for an empty name or a failed resolution.
std::vector<std::string> GetHostAddresses(const std::string& hostName);

// The private memory of a process, resident or swapped out ("RssAnon" plus
// "VmSwap" of its status file): what it holds itself, without shared
// libraries and mapped files. 0 when the file cannot be read.
uint64_t ReadPrivateMemoryBytes(const std::string& statusPath);
// Prints the process memory counters to standard output and returns the
// process's private memory (as ReadPrivateMemoryBytes); 0 when it cannot be read.
uint64_t GetProcessMemoryUsage(const std::string& statusPath = "/proc/self/status");

} // namespace Vantic
