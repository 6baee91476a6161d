#include "module/InfoMgr/CapabilitySet/DynChannelAbility.h"

#include "module/InfoMgr/CapabilitySet/AbilityReader.h"

namespace Vantic {

ChanNICConfigAbility::ChanNICConfigAbility(const std::string& text)
{
    Parse(text);
}

void ChanNICConfigAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    std::uint32_t select = 0;
    if (reader.UIntByContent("NICSelect", select)) {
        NICSelect = select != 0;
        present = true;
    }
    ReadOptionsPresent(reader, "NICType", NICType, present);
}

DynChannelAbility::DynChannelAbility(const std::string& text)
{
    Parse(text);
}

void DynChannelAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    reader.EnterRoot("DynChannelAbility");
    if (reader.UIntByContent("channelNO", channelNO))
        present = true;
    ReadNestedPresent(reader, "chanNICConfig", chanNICConfig, present);
}

} // namespace Vantic
