#pragma once

namespace Vantic {

// Where PTZ commands go: asked again at every command, so that a command always follows
// the camera's current login.
class CPTZCtrlImpl
{
public:
    virtual ~CPTZCtrlImpl() = default;
    // The device's login handle; -1 when there is none.
    virtual int GetUserID() = 0;
    // The camera's channel number on that device; -1 when there is none.
    virtual int GetChannelNo() = 0;
};

} // namespace Vantic
