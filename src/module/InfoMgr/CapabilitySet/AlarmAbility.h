#pragma once

#include "module/InfoMgr/CapabilitySet/AbilityTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// Switching on and handling of one alarm input kind (PIR and call-help alarms).
struct PIRAlarmAbility
{
    bool present = false;
    AbilityOpt enabled;
    AbilityOpt alarmHandleType;

    explicit PIRAlarmAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

using CallHelpAlarmAbility = PIRAlarmAbility;

struct WirelessAlarmAbility
{
    bool present = false;
    AbilityOpt enabled;
    AbilityRange wirelessAlarmID; // has its own present; does not mark the record
    AbilityOpt alarmHandleType;

    explicit WirelessAlarmAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// One "channelEntry".
struct AlarmChannelAbility
{
    bool present = false;
    std::uint32_t channelID = 0;
    PIRAlarmAbility PIRAlarm;
    WirelessAlarmAbility wirelessAlarm;
    CallHelpAlarmAbility CallHelpAlarm;

    explicit AlarmChannelAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// The alarm ability document: per channel, its PIR, wireless and call-help alarms.
struct AlarmAbility
{
    bool present = false;
    std::vector<AlarmChannelAbility> channels; // every non-empty entry, present or not

    explicit AlarmAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

} // namespace Vantic
