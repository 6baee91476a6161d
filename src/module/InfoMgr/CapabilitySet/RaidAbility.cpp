#include "module/InfoMgr/CapabilitySet/RaidAbility.h"

#include "module/InfoMgr/CapabilitySet/AbilityReader.h"

namespace Vantic {

namespace {

// A count is written as a "Value" child; a bare number between the tags is not read.
void ReadValueChild(CAbilityReader& reader, const char* name, std::int32_t& member)
{
    if (!reader.Find(name))
        return;
    CXmlDoc valueDoc(reader.Doc().GetContent());
    if (valueDoc.FindElement("Value"))
        member = StringToInt(valueDoc.GetText());
}

} // namespace

MigrateArrayTypeAbility::MigrateArrayTypeAbility(const std::string& text)
{
    Parse(text);
}

void MigrateArrayTypeAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
#define VANTIC_READ_MIGRATE_LEVEL(name) ReadNestedPresent(reader, #name, name, present);
    VANTIC_MIGRATE_ARRAY_TYPE_FIELDS(VANTIC_READ_MIGRATE_LEVEL)
#undef VANTIC_READ_MIGRATE_LEVEL
}

RaidAbility::RaidAbility(const std::string& text)
{
    Parse(text);
}

void RaidAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    reader.EnterRoot("RAID");
#define VANTIC_READ_RAID_List(name) ReadNestedPresent(reader, #name, name, present);
#define VANTIC_READ_RAID_Migrate(name) ReadNestedPresent(reader, #name, name, present);
#define VANTIC_READ_RAID_Count(name) ReadValueChild(reader, #name, name);
#define VANTIC_READ_RAID_FIELD(name, kind) VANTIC_READ_RAID_##kind(name)
    VANTIC_RAID_ABILITY_FIELDS(VANTIC_READ_RAID_FIELD)
}

} // namespace Vantic
