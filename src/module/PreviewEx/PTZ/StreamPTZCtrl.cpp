/*
 * Forwards PTZ calls to the controller and passes each outcome through Result, so callers read a
 * failure's error from this object.
 */
#include "module/PreviewEx/PTZ/StreamPTZCtrl.h"

namespace Vantic {

CStreamPTZCtrl::CStreamPTZCtrl()
{
    // m_impl is declared before m_ctrl and so destroyed after it: the address stays valid for the
    // controller's whole life.
    m_ctrl.SetImpl(&m_impl);
}

void CStreamPTZCtrl::SetStream(const CHandle<CStream>& hStream)
{
    m_impl.SetStream(hStream);
}

bool CStreamPTZCtrl::Result(bool bSucceeded)
{
    // Success leaves the previous error in place, so the error means something only after a false
    // return.
    if (!bSucceeded) {
        int kind = 0;
        int number = 0;
        m_ctrl.SplitErrorCode(kind, number);
        // kind packs the module above the low 16 bits and the library in them: 0x40001 gives
        // module 4, library 1.
        SetError(kind >> 16, kind & 0xFFFF, number);
    }
    return bSucceeded;
}

bool CStreamPTZCtrl::PTZControl(uint32_t command, uint8_t stop, uint32_t speed)
{
    return Result(m_ctrl.PTZControl(command, stop, speed));
}

bool CStreamPTZCtrl::Cruise(uint32_t command, uint8_t route, uint8_t point, uint16_t value)
{
    return Result(m_ctrl.Cruise(command, route, point, value));
}

bool CStreamPTZCtrl::GetCruise(DLK_CRUISE_RET& cruise, int route)
{
    return Result(m_ctrl.GetCruise(cruise, route));
}

bool CStreamPTZCtrl::Track(uint32_t command)
{
    return Result(m_ctrl.Track(command));
}

bool CStreamPTZCtrl::Preset(uint32_t command, uint32_t presetNo)
{
    return Result(m_ctrl.Preset(command, presetNo));
}

bool CStreamPTZCtrl::SelZoomIn(const DLK_POINT_FRAME& frame)
{
    return Result(m_ctrl.SelZoomIn(frame));
}

} // namespace Vantic
