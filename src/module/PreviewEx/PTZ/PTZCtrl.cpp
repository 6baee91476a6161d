/*
 * Turns PTZ requests into device library calls. A command first copies the login handle and
 * channel out through GetTarget, so the lock is free again before the library is called. Commands
 * that start or change something go through GatedSend, while the three stop helpers call the
 * library directly. A failed send ends in Refused, which records the library's error number and
 * supplies the false that the caller returns. Lens stands apart: it is static, takes its target
 * from the caller and hands the error back through a pointer.
 */
#include "module/PreviewEx/PTZ/PTZCtrl.h"

#include "module/Public/DeviceWriteGate.h"

#include "module/Log/Log.h"
#include "module/PreviewEx/PTZ/PTZCtrlImpl.h"

#include <devlink/Devlink.h>

#include <algorithm>

namespace Vantic {

namespace {
// A pattern's and a patrol's stop always reach the camera, as a movement's stop does, asked
// or not: they end what the operator started.
constexpr uint32_t kPatternStop = 35;
constexpr uint32_t kCruiseStop = 38;

bool StopMove(int userId, int channelNo, uint32_t command, uint8_t stop, uint32_t speed)
{
    return DLK_PTZControlWithSpeed_Other(userId, channelNo, command, stop, speed) != 0;
}

bool StopCruise(int userId, int channelNo, uint8_t route, uint8_t point, uint16_t value)
{
    return DLK_PTZCruise_Other(userId, channelNo, kCruiseStop, route, point, value) != 0;
}

bool StopPattern(int userId, int channelNo)
{
    return DLK_PTZTrack_Other(userId, channelNo, kPatternStop) != 0;
}
} // namespace

// The pointer is kept but not deleted here, so the object must live until it is replaced.
// GetTarget calls through it only under this lock, so once SetImpl returns no command is still
// inside the previous one.
void CPTZCtrl::SetImpl(CPTZCtrlImpl* pImpl)
{
    ZRT_Guard guard(m_lock);
    m_pImpl = pImpl;
}

bool CPTZCtrl::GetTarget(int& userId, int& channelNo)
{
    ZRT_Guard guard(m_lock);
    if (m_pImpl == nullptr)
        return false;
    // Both values are read under one lock, so they come from the same implementation object even
    // if SetImpl runs meanwhile.
    userId = m_pImpl->GetUserID();
    channelNo = m_pImpl->GetChannelNo();
    return userId != -1;
}

// Must directly follow the failed library call, because the library reports just its latest error.
// pFormat needs exactly one %d for the number; null skips the log line. The result is false so
// that callers can return it directly.
bool CPTZCtrl::Refused(const char* pFormat)
{
    const int error = static_cast<int>(DLK_GetLastError());
    SetError(ERROR_MODULE_PREVIEW, ERROR_LIBRARY_DEVLINK, error);
    if (pFormat != nullptr)
        VANTIC_LOG(LOG_LEVEL_DBG, pFormat, error);
    return false;
}

bool CPTZCtrl::PTZControl(uint32_t command, uint8_t stop, uint32_t speed)
{
    int userId = -1;
    int channelNo = -1;
    if (!GetTarget(userId, channelNo))
        return false;
    // Applies to stops as well as starts: 0 becomes 1, 9 becomes 7, and 4 stays 4.
    speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    // Any non-zero stop takes the ungated path and is passed on unchanged; a start sends a literal
    // 0.
    const bool sent = stop != 0
                          ? StopMove(userId, channelNo, command, stop, speed)
                          : GatedSend("DLK_PTZControlWithSpeed_Other", [&] {
                                return DLK_PTZControlWithSpeed_Other(userId, channelNo, command,
                                                                     0, speed);
                            });
    if (!sent)
        return Refused(nullptr);
    return true;
}

bool CPTZCtrl::Cruise(uint32_t command, uint8_t route, uint8_t point, uint16_t value)
{
    int userId = -1;
    int channelNo = -1;
    if (!GetTarget(userId, channelNo))
        return false;
    // The command number alone picks the path: 38 goes out ungated with its route, point and
    // value, others pass the gate.
    const bool sent = command == kCruiseStop
                          ? StopCruise(userId, channelNo, route, point, value)
                          : GatedSend("DLK_PTZCruise_Other", [&] {
                                return DLK_PTZCruise_Other(userId, channelNo, command, route,
                                                           point, value);
                            });
    if (!sent)
        return Refused("[kd]CPTZCtrl::Cruise, DLK_PTZCruise, error code [%d]");
    return true;
}

bool CPTZCtrl::GetCruise(DLK_CRUISE_RET& cruise, int route)
{
    int userId = -1;
    int channelNo = -1;
    if (!GetTarget(userId, channelNo))
        return false;
    // This only reads from the device, so it needs no gate.
    if (!DLK_GetPTZCruise(userId, channelNo, route, &cruise))
        return Refused("[kd]CPTZCtrl::GetCruise, DLK_GetPTZCruise error code [%d].");
    return true;
}

bool CPTZCtrl::Track(uint32_t command)
{
    int userId = -1;
    int channelNo = -1;
    if (!GetTarget(userId, channelNo))
        return false;
    const bool sent = command == kPatternStop
                          ? StopPattern(userId, channelNo)
                          : GatedSend("DLK_PTZTrack_Other", [&] {
                                return DLK_PTZTrack_Other(userId, channelNo, command);
                            });
    if (!sent)
        return Refused("[kd]CPTZCtrl::Track, DLK_PTZTrack error code [%d].");
    return true;
}

bool CPTZCtrl::Preset(uint32_t command, uint32_t presetNo)
{
    int userId = -1;
    int channelNo = -1;
    if (!GetTarget(userId, channelNo))
        return false;
    // No preset command is exempt from the gate, unlike cruises and tracks with their stop
    // numbers.
    if (!GatedSend("DLK_PTZPreset_Other",
                   [&] { return DLK_PTZPreset_Other(userId, channelNo, command, presetNo); }))
        return Refused("[kd]CPTZCtrl::Preset, DLK_PTZPreset error code [%d].");
    return true;
}

bool CPTZCtrl::Lens(int userId, int channelNo, bool focusOnePush, int* pError)
{
    const bool sent = focusOnePush ? GatedSend("DLK_FocusOnePush",
                                               [&] { return DLK_FocusOnePush(userId, channelNo); })
                                   : GatedSend("DLK_ResetLens",
                                               [&] { return DLK_ResetLens(userId, channelNo); });
    if (sent)
        return true;
    // Being static, it has no object to store an error in. On success *pError is left untouched.
    if (pError != nullptr)
        *pError = static_cast<int>(DLK_GetLastError());
    return false;
}

bool CPTZCtrl::SelZoomIn(const DLK_POINT_FRAME& frame)
{
    int userId = -1;
    int channelNo = -1;
    if (!GetTarget(userId, channelNo))
        return false;
    if (!GatedSend("DLK_PTZSelZoomIn_EX",
                   [&] { return DLK_PTZSelZoomIn_EX(userId, channelNo, &frame); }))
        return Refused("[kd]CPTZCtrl::SelZoomIn, DLK_PTZSelZoomIn error code [%d].");
    return true;
}

} // namespace Vantic
