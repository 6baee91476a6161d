#include "module/InfoMgr/CapabilitySet/AlarmAbility.h"

#include "module/InfoMgr/CapabilitySet/AbilityReader.h"

namespace Vantic {

PIRAlarmAbility::PIRAlarmAbility(const std::string& text)
{
    Parse(text);
}

void PIRAlarmAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    ReadOptionsPresent(reader, "enabled", enabled, present);
    ReadOptionsPresent(reader, "alarmHandleType", alarmHandleType, present);
}

WirelessAlarmAbility::WirelessAlarmAbility(const std::string& text)
{
    Parse(text);
}

void WirelessAlarmAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    ReadOptionsPresent(reader, "enabled", enabled, present);
    reader.BoundsByAttributes("wirelessAlarmID", wirelessAlarmID);
    ReadOptionsPresent(reader, "alarmHandleType", alarmHandleType, present);
}

AlarmChannelAbility::AlarmChannelAbility(const std::string& text)
{
    Parse(text);
}

void AlarmChannelAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    if (reader.UIntByText("channelID", channelID) && channelID != 0)
        present = true;
    ReadNestedPresent(reader, "PIRAlarm", PIRAlarm, present);
    ReadNestedPresent(reader, "wirelessAlarm", wirelessAlarm, present);
    ReadNestedPresent(reader, "CallHelpAlarm", CallHelpAlarm, present);
}

AlarmAbility::AlarmAbility(const std::string& text)
{
    Parse(text);
}

void AlarmAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    reader.EnterRoot("AlarmAbility");
    while (reader.Find("channelEntry")) {
        const std::string content = reader.Doc().GetContent();
        if (!content.empty())
            channels.emplace_back(content);
    }
    if (!channels.empty())
        present = true;
}

} // namespace Vantic
