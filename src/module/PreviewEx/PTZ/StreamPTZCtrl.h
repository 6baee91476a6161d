#pragma once

#include "module/PreviewEx/PTZ/PTZCtrl.h"
#include "module/PreviewEx/PTZ/PTZCtrlImplStream.h"
#include "module/Public/BaseErrorCode.h"

namespace Vantic {

// PTZ for the live view's panel: the commands go to the camera entry it is pointed at.
// On a failure the controller's error is copied into this object's own.
class CStreamPTZCtrl : public CBaseErrorCode
{
public:
    CStreamPTZCtrl();
    CStreamPTZCtrl(const CStreamPTZCtrl&) = delete;
    CStreamPTZCtrl& operator=(const CStreamPTZCtrl&) = delete;

    void SetStream(const CHandle<CStream>& hStream);

    bool PTZControl(uint32_t command, uint8_t stop, uint32_t speed);
    bool Cruise(uint32_t command, uint8_t route, uint8_t point, uint16_t value);
    bool GetCruise(DLK_CRUISE_RET& cruise, int route);
    bool Track(uint32_t command);
    bool Preset(uint32_t command, uint32_t presetNo);
    bool SelZoomIn(const DLK_POINT_FRAME& frame);

private:
    bool Result(bool bSucceeded);

    CPTZCtrlImplStream m_impl;
    CPTZCtrl m_ctrl;
};

} // namespace Vantic
