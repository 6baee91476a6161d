#pragma once

#include "module/InfoMgr/CapabilitySet/AbilityTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// One "VideoResolutionEntry" of a sub-stream.
struct CurrentVideoResolutionAbility
{
    bool present = false;
    std::uint32_t Index = 0;
    AbilityList VideoFrameRate;
    AbilityValue VideoBitrate;

    explicit CurrentVideoResolutionAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// One "SubChannelEntry".
struct CurrentSubChannelAbility
{
    bool present = false;
    std::uint32_t index = 0;
    std::vector<CurrentVideoResolutionAbility> VideoResolutions; // present entries only

    explicit CurrentSubChannelAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// What goes with one chosen channel, encoding type and resolution.
struct CurrentCompressInfoAbility
{
    bool present = false;
    std::uint32_t ChannelNumber = 0;
    std::vector<std::int32_t> VideoEncodeType;
    std::vector<std::int32_t> VideoResolution;
    AbilityList VideoFrameRate;
    AbilityValue VideoBitrate;
    std::vector<CurrentSubChannelAbility> SubChannels; // present entries only

    explicit CurrentCompressInfoAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

} // namespace Vantic
