// Reads recordings a device wrote to a NAS share, through the drive the share is mapped
// to, and delivers them like a device's playback: the 40-byte stream header, then
// transport-stream packets with the recording's own times, paced at normal speed, on the
// library's own thread.
#pragma once

#include <cstdint>

#pragma pack(push, 1)

// Local date and time. 24 bytes.
struct DRD_TIME {
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
    std::int32_t hour;
    std::int32_t minute;
    std::int32_t second;
};
static_assert(sizeof(DRD_TIME) == 24, "layout");

#pragma pack(pop)

// Where to read: a mapped drive ("Z:") or a folder.
struct DRD_PATH {
    const char* path;
    std::int32_t reserved[3];
};

constexpr std::uint32_t DRD_SYSHEAD = 1;    // the 40-byte stream header
constexpr std::uint32_t DRD_STREAMDATA = 2; // transport-stream packets

constexpr std::uint32_t DRD_ERR_NONE = 0;
constexpr std::uint32_t DRD_ERR_PARAMETER = 1; // a missing argument or a bad time range
constexpr std::uint32_t DRD_ERR_NO_DRIVE = 2;  // the drive is not mapped
constexpr std::uint32_t DRD_ERR_NO_RECORD = 3; // the folder holds no recording of the channel
constexpr std::uint32_t DRD_ERR_BAD_DATA = 4;  // a recording file that cannot be read
constexpr std::uint32_t DRD_ERR_HANDLE = 5;    // an unknown or stopped stream

using DRD_DataCallback = void (*)(std::int32_t handle, std::uint32_t dataType,
                                  std::uint8_t* buffer, std::uint32_t size, void* user);

extern "C" {

// Opens the recording of a channel between two local times and starts delivering it to
// callback; the stream handle, or -1 (DRD_GetLastError). flags is unused.
std::int32_t DRD_GetStreamByTimeEx(const DRD_PATH* path, const DRD_TIME* start,
                                   const DRD_TIME* end, std::int32_t channel, std::int32_t flags,
                                   DRD_DataCallback callback, void* user);
// Percent of the range delivered, 0-99; 100 once everything was delivered.
int DRD_GetPos(std::int32_t handle);
// Pauses (non-zero) or resumes the delivery; 1 on success. Once a pause returns no block
// comes until the resume (a block being delivered is waited for, unless paused from the
// callback).
int DRD_GetStreamPause(std::int32_t handle, int pause);
// Stops the stream; no callback runs once it returns (unless called from the callback).
int DRD_Stop(std::int32_t handle);
// The error of this thread's last failed call.
std::uint32_t DRD_GetLastError();

} // extern "C"
