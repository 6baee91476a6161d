#pragma once

#include "module/InfoMgr/DataProcess/SMSDataProcess.h"

#include <cstdint>
#include <string>

namespace Vantic {

// How a live stream is fetched.
enum RealStreamLinkMode
{
    REAL_STREAM_LINK_DEVICE = 0,
    REAL_STREAM_LINK_SMS = 1,
    REAL_STREAM_LINK_RELAY = 2,
};

// The parameters of one live-stream request; equal keys share one connection.
struct tagRealStreamParam
{
    int32_t iLinkMode = REAL_STREAM_LINK_DEVICE;
    int32_t iUserID = -1;
    std::string strDeviceAddress;
    int32_t iDevicePort = 0;
    int32_t iChannel = -1;
    int32_t iStreamType = 1;
    int32_t iProtocol = 0;
    tagSMSData struSMS;
    std::string strUserName;
    std::string strPassword;
    bool bZeroChannel = false;
    uint16_t u16TunnelPort = 0;
};

// The pool key: whether two requests denote the same live stream.
bool IsSameRealStream(const tagRealStreamParam& first, const tagRealStreamParam& second);

// The stream-media server's RTSP address of a request (an address without a dot is IPv6
// and goes in brackets).
std::string FormatSMSUrl(const tagRealStreamParam& param);

} // namespace Vantic
