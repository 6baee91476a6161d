#pragma once

#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <cstdint>

namespace Vantic {

// An access camera's information record, which the camera takes over at its own pace (it
// is set up anew): sent in the background, its progress reported on a thread of the device
// library. The screens reach it here, with no device library record in sight.
class CAccessCameraAccess
{
public:
    static constexpr std::size_t kInfoBytes = 68;
    // The states a report carries: Processing once the device took the request, then
    // Succeeded or Failed once.
    enum State : long { Succeeded = 1, Failed = 2, Processing = 3 };
    // Called on the library's thread with the handle, the state and what SendInfo was
    // given as user.
    using ReportCallback = void (*)(std::int32_t handle, std::uint32_t state, void* user);

    // Starts sending the record and returns at once: a handle, or -1 when the login is
    // gone (no report comes then).
    static int SendInfo(int userID, int channel, const ConfigBlock<kInfoBytes>& record,
                        ReportCallback callback, void* user);
    // Ends the reports of a handle; a request the device still carries out is called off.
    // It may wait for a report being delivered: callers keep it off the GUI thread.
    static void Close(int handle);
};

} // namespace Vantic
