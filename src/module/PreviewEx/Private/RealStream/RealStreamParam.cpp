/*
 * Decides when two requests can share one connection and builds the address for the stream-media
 * link. Both work on the same parameters, so a field that changes the stream has to count in the
 * comparison as well. A field left out of it keeps the first request's value for all who share.
 */
#include "module/PreviewEx/Private/RealStream/RealStreamParam.h"

#include <cstdio>
#include <cstring>

namespace Vantic {

namespace {

// Ports are compared as 16-bit values, the form the address uses too: 65616 and 80 count as equal,
// since 65616 - 65536 = 80.
bool SameDevicePart(const tagRealStreamParam& first, const tagRealStreamParam& second)
{
    return first.iUserID == second.iUserID && first.iChannel == second.iChannel
           && first.strDeviceAddress == second.strDeviceAddress
           && static_cast<uint16_t>(first.iDevicePort) == static_cast<uint16_t>(second.iDevicePort)
           && first.iStreamType == second.iStreamType;
}

// Stops at a terminator or after 64 characters, so a text that fills all 64 without one is not
// read further.
bool SameText64(const char* first, const char* second)
{
    return std::strncmp(first, second, 64) == 0;
}

} // namespace

bool IsSameRealStream(const tagRealStreamParam& first, const tagRealStreamParam& second)
{
    if (first.iLinkMode != second.iLinkMode)
        return false;
    switch (first.iLinkMode) {
    case REAL_STREAM_LINK_DEVICE:
        return SameDevicePart(first, second) && first.iProtocol == second.iProtocol
               && first.bZeroChannel == second.bZeroChannel;
    case REAL_STREAM_LINK_SMS:
        // The password is left out on purpose: it does not change the stream.
        return SameDevicePart(first, second) && first.iProtocol == second.iProtocol
               && first.struSMS.LSH == second.struSMS.LSH
               && SameText64(first.struSMS.Name, second.struSMS.Name)
               && SameText64(first.struSMS.Address, second.struSMS.Address)
               && first.struSMS.Port == second.struSMS.Port
               && first.struSMS.Protocol == second.struSMS.Protocol
               && first.strUserName == second.strUserName
               && first.bZeroChannel == second.bZeroChannel;
    case REAL_STREAM_LINK_RELAY:
        return first.iUserID == second.iUserID && first.iChannel == second.iChannel
               && first.iStreamType == second.iStreamType
               && first.iProtocol == second.iProtocol;
    // An unknown mode equals nothing, not even itself, so such requests never share a stream.
    default:
        return false;
    }
}

std::string FormatSMSUrl(const tagRealStreamParam& param)
{
    // A longer result is cut to 999 characters and still terminated.
    char url[1000] = {};
    const bool bIPv6 = param.strDeviceAddress.find('.') == std::string::npos;
    const char* format = bIPv6
        ? "rtsp://%s:%ld/[%s]:%d:QOV-MR3100QT:%d:%d:%s:%s/av_stream"
        : "rtsp://%s:%ld/%s:%d:QOV-MR3100QT:%d:%d:%s:%s/av_stream";
    // Channels count from 0 in the address: channel 1 becomes 0, and the zero channel is sent as
    // 1000.
    const int channel = param.bZeroChannel ? 1000 : param.iChannel - 1;
    std::snprintf(url, sizeof(url), format, param.struSMS.Address,
                  static_cast<long>(param.struSMS.Port), param.strDeviceAddress.c_str(),
                  static_cast<int>(static_cast<uint16_t>(param.iDevicePort)), channel,
                  param.iStreamType, param.strUserName.c_str(), param.strPassword.c_str());
    return url;
}

} // namespace Vantic
