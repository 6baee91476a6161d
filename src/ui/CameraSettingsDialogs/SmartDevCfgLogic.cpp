#include "ui/CameraSettingsDialogs/SmartDevCfgLogic.h"

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"

#include "rulecfg/Rulecfg.h"

#include <algorithm>
#include <cstring>

namespace SmartDevCfgLogic {

namespace {

namespace R = Vantic::RuleChannelRecord;

void PutText(ChannelBlock& block, std::size_t offset, std::size_t width, const char* text,
             std::size_t textCapacity)
{
    std::memcpy(block.data() + offset, text, strnlen(text, std::min(width, textCapacity)));
}

} // namespace

ChannelBlock BuildChannelBlock(const Vantic::tagDeviceData& device, int channel)
{
    ChannelBlock block{};
    PutText(block, R::kAddress, R::kAddressBytes, device.Address, sizeof device.Address);
    const std::uint32_t port = device.Port;
    for (int i = 0; i < 4; ++i)
        block[R::kPort + i] = std::uint8_t(port >> (8 * i));
    block[R::kChannel] = std::uint8_t(channel & 0xFF);
    PutText(block, R::kUser, R::kUserBytes, device.UserName, sizeof device.UserName);
    PutText(block, R::kPassword, R::kPasswordBytes, device.UserPwd, sizeof device.UserPwd);
    return block;
}

void Wipe(void* data, std::size_t sizeBytes)
{
    volatile unsigned char* p = static_cast<volatile unsigned char*>(data);
    while (sizeBytes-- > 0)
        *p++ = 0;
}

void Wipe(ChannelBlock& block)
{
    Wipe(block.data(), block.size());
}

bool SetRuleChannel(const ChannelBlock& block)
{
    static_assert(sizeof(RULECFG_CHAN_PARAM) <= R::kBytes);
    RULECFG_CHAN_PARAM channel{};
    std::memcpy(&channel, block.data(), sizeof channel);
    const bool accepted = RulecfgSetChanRulecfg(0, &channel);
    Wipe(&channel, sizeof channel);
    return accepted;
}

void WipePassword(ChannelBlock& block)
{
    Wipe(block.data() + R::kPassword, R::kPasswordBytes);
}

} // namespace SmartDevCfgLogic
