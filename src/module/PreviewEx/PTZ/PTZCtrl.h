#pragma once

#include "module/Public/BaseErrorCode.h"

#include <zrt/ZRT_Mutex.h>

#include <cstdint>

struct DLK_CRUISE_RET;
struct DLK_POINT_FRAME;

namespace Vantic {

class CPTZCtrlImpl;

// Sends PTZ commands (directions, presets, cruises, tracks, 3D zoom) to the camera its
// interface names. Without a login a command returns false and leaves the error alone;
// a command the device library refuses stores (preview module, device library, number).
class CPTZCtrl : public CBaseErrorCode
{
public:
    static constexpr uint32_t kMinSpeed = 1;
    static constexpr uint32_t kMaxSpeed = 7;

    CPTZCtrl() = default;
    CPTZCtrl(const CPTZCtrl&) = delete;
    CPTZCtrl& operator=(const CPTZCtrl&) = delete;

    void SetImpl(CPTZCtrlImpl* pImpl);

    // The speed is brought into 1..7.
    bool PTZControl(uint32_t command, uint8_t stop, uint32_t speed);
    bool Cruise(uint32_t command, uint8_t route, uint8_t point, uint16_t value);
    bool GetCruise(DLK_CRUISE_RET& cruise, int route);
    bool Track(uint32_t command);
    bool Preset(uint32_t command, uint32_t presetNo);
    bool SelZoomIn(const DLK_POINT_FRAME& frame);

    // A lens command to the device's channel: focus once (focusOnePush) or reset the
    // lens. False with the device library's error number in *pError when refused.
    static bool Lens(int userId, int channelNo, bool focusOnePush, int* pError);

private:
    // The login handle and channel of the camera now; false when there is no login.
    bool GetTarget(int& userId, int& channelNo);
    bool Refused(const char* pFormat);

    CPTZCtrlImpl* m_pImpl = nullptr;
    ZRT_Mutex m_lock;
};

} // namespace Vantic
