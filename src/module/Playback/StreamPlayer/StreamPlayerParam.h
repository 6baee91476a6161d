#pragma once

#include <QtGui/qwindowdefs.h>

#include <cstdint>
#include <string>

namespace Vantic {

// What a stream player plays into and from: the window, the camera's device login and
// channel, and the names its clips and snapshots carry.
class CStreamPlayerParam
{
public:
    virtual ~CStreamPlayerParam() = default;
    virtual int GetType() const { return 0; }

    WId Window = 0;
    int32_t UserID = -1;
    int32_t ChannelNo = -1;
    int32_t StreamLSH = -1;
    int32_t ChannelLSH = -1;
    std::string GroupName;
    std::string StreamName;
};

// The camera's NVR beside its device, for the mixed player.
class CMixStreamPlayerParam : public CStreamPlayerParam
{
public:
    int GetType() const override { return 1; }

    int32_t NVRUserID = -1;
    int32_t NVRChannelNo = -1;
    bool IsPCNVR = false;
};

// Playback through the PC NVR server: the encoding device whose recordings it keeps.
class CMixStreamPlayerParamEx : public CMixStreamPlayerParam
{
public:
    int GetType() const override { return 3; }

    int32_t DevicePort = 0;
    std::string DeviceAddress;
    std::string DeviceSerial;
};

} // namespace Vantic
