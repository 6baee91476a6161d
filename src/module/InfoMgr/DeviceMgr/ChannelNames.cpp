#include "module/InfoMgr/DeviceMgr/ChannelNames.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/Public/DebugConfig/ModuleTextTable.h"

namespace Vantic {

std::string GetChannelPrefix(int channelType)
{
    switch (channelType) {
    case CHANNEL_TYPE_IP:
        return g_ModuleTextTable.szIPChannelPrefix;
    case CHANNEL_TYPE_ZERO:
        return g_ModuleTextTable.szZeroChannelPrefix;
    default:
        return g_ModuleTextTable.szAnalogChannelPrefix;
    }
}

} // namespace Vantic
