#pragma once

#include "module/InfoMgr/CapabilitySet/AbilityTypes.h"

#include <cstdint>
#include <string>

namespace Vantic {

// Whether an IP channel can be bound to a chosen network card, and which kinds.
struct ChanNICConfigAbility
{
    bool present = false;
    bool NICSelect = false;
    AbilityOpt NICType;

    explicit ChanNICConfigAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// The dynamic channel ability document of one channel.
struct DynChannelAbility
{
    bool present = false;
    std::uint32_t channelNO = 0xFFFFFFFFu; // all bits set until the document names it
    ChanNICConfigAbility chanNICConfig;

    explicit DynChannelAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

} // namespace Vantic
