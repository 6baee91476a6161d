#include "module/InfoMgr/DeviceMgr/ChannelNames.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"

namespace Vantic {

std::string GetChannelPrefix(int channelType)
{
    switch (channelType) {
    case CHANNEL_TYPE_IP:
        return "IPCamera";
    case CHANNEL_TYPE_ZERO:
        return "ZeroCamera";
    default:
        return "Camera";
    }
}

} // namespace Vantic
