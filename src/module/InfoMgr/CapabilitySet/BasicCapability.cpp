#include "module/InfoMgr/CapabilitySet/BasicCapability.h"

#include "module/InfoMgr/CapabilitySet/AbilityReader.h"

namespace Vantic {

namespace {

// Numbers and flags mark their part present whenever found.
void ReadField(CAbilityReader& reader, const char* name, std::uint32_t& member, bool& present)
{
    if (reader.UIntByText(name, member))
        present = true;
}

void ReadField(CAbilityReader& reader, const char* name, std::int32_t& member, bool& present)
{
    if (reader.IntByText(name, member))
        present = true;
}

void ReadField(CAbilityReader& reader, const char* name, bool& member, bool& present)
{
    if (reader.FlagByText(name, member))
        present = true;
}

// Integer lists and nested records only when they hold something.
void ReadField(CAbilityReader& reader, const char* name, std::vector<std::int32_t>& member,
               bool& present)
{
    if (reader.IntListByContent(name, member) && !member.empty())
        present = true;
}

template<class Record>
void ReadField(CAbilityReader& reader, const char* name, Record& member, bool& present)
{
    ReadNestedPresent(reader, name, member, present);
}

#define VANTIC_READ_FIELD(name, type) ReadField(reader, #name, name, present);

} // namespace

LocalVoutAbility::LocalVoutAbility(const std::string& text)
{
    Parse(text);
}

void LocalVoutAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    ReadOptionsPresent(reader, "mainVoutType", mainVoutType, present);
}

NeedRebootAbility::NeedRebootAbility(const std::string& text)
{
    Parse(text);
}

void NeedRebootAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    VANTIC_NEED_REBOOT_FIELDS(VANTIC_READ_FIELD)
}

HardwareCapability::HardwareCapability(const std::string& text)
{
    Parse(text);
}

void HardwareCapability::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    VANTIC_HARDWARE_CAPABILITY_FIELDS(VANTIC_READ_FIELD)
}

SoftwareCapability::SoftwareCapability(const std::string& text)
{
    Parse(text);
}

void SoftwareCapability::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    VANTIC_SOFTWARE_CAPABILITY_FIELDS(VANTIC_READ_FIELD)
}

BasicCapability::BasicCapability(const std::string& text)
{
    Parse(text);
}

void BasicCapability::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    reader.EnterRoot("BasicCapability");
    ReadNestedPresent(reader, "HardwareCapability", hardware, present);
    ReadNestedPresent(reader, "SoftwareCapability", software, present);
}

} // namespace Vantic
