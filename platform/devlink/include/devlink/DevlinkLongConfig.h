// Devlink's long configurations: a record the device takes over at its own pace (an access
// camera's information: the camera is set up anew), sent in the background and reported
// through the caller's callback on a thread of the library. Included by nothing else; see
// PROTOCOL.md for how they travel.
#pragma once

#include <cstdint>

// ---- States a long configuration reports ----
constexpr std::uint32_t DLK_LONGCFG_SUCCEEDED = 1;
constexpr std::uint32_t DLK_LONGCFG_FAILED = 2;
constexpr std::uint32_t DLK_LONGCFG_PROCESSING = 3;

// Size of the access-camera information record (read as configuration command 6201).
constexpr std::uint32_t DLK_ACCESS_CAMERA_INFO_BYTES = 68;

// One report, on the library's own thread: the long-configuration handle, the state and
// the user data given at the start. PROCESSING comes once the device took the request,
// then SUCCEEDED or FAILED once; a request that cannot reach the device reports FAILED
// alone. Nothing is reported after DLK_CloseLongCfgHandle of the handle returned.
using DLK_LongCfgCallback = void (*)(std::int32_t handle, std::uint32_t state, void* user);

extern "C" {

// Sends a channel's access-camera information record (DLK_ACCESS_CAMERA_INFO_BYTES) in the
// background and returns at once: a handle, or -1 (last error set) when the login is gone
// or an argument is wrong. The record is copied; the callback may be null.
std::int32_t DLK_SetAccessCameraInfo(std::int32_t userId, std::int32_t channel,
                                     const void* record, DLK_LongCfgCallback callback,
                                     void* user);
// Ends the reports and forgets the handle, at once (the device is told by the library's
// thread): a request the device still carries out is called off. Non-zero when done.
// Waits only for a report being delivered on another thread at that moment.
int DLK_CloseLongCfgHandle(std::int32_t handle);

} // extern "C"
