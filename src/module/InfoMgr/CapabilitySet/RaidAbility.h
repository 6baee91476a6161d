#pragma once

#include "module/InfoMgr/CapabilitySet/AbilityTypes.h"

#include <cstdint>
#include <string>

namespace Vantic {

// The levels an array may be migrated to, looked up in this order.
#define VANTIC_MIGRATE_ARRAY_TYPE_FIELDS(X) \
    X(RAID0) X(RAID1) X(RAID10) X(RAID1E) X(RAID5) X(RAID6) X(RAID50) X(JBOD) X(RAID60)

struct MigrateArrayTypeAbility
{
    bool present = false;
#define VANTIC_MIGRATE_ARRAY_TYPE_MEMBER(name) AbilityList name;
    VANTIC_MIGRATE_ARRAY_TYPE_FIELDS(VANTIC_MIGRATE_ARRAY_TYPE_MEMBER)
#undef VANTIC_MIGRATE_ARRAY_TYPE_MEMBER

    explicit MigrateArrayTypeAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// Members in lookup order: (element and member name, kind). Lists mark the
// record present; the counts are read from a "Value" child and do not.
#define VANTIC_RAID_ABILITY_FIELDS(X)                  \
    X(RaidType, List)                                  \
    X(RaidAutoRebuild, List)                           \
    X(AdapterUpgrade, List)                            \
    X(MaxPdCount, Count)                               \
    X(MaxArrayCount, Count)                            \
    X(MaxVdCount, Count)                               \
    X(MaxCreateVdCount, Count)                         \
    X(SpareType, List)                                 \
    X(RaidMode, List)                                  \
    X(RebuildArray, List)                              \
    X(MigrateArray, List)                              \
    X(MigrateArrayType, Migrate)                       \
    X(ScanArray, List)                                 \
    X(StopArray, List)                                 \
    X(ArrayInitType, List)                             \
    X(VdInitType, List)                                \
    X(MinVdSize, Count)

#define VANTIC_RAID_TYPE_List AbilityList
#define VANTIC_RAID_TYPE_Count std::int32_t
#define VANTIC_RAID_TYPE_Migrate MigrateArrayTypeAbility

// The RAID ability document: array levels, spares, operations and limits.
struct RaidAbility
{
    bool present = false;
#define VANTIC_RAID_ABILITY_MEMBER(name, kind) VANTIC_RAID_TYPE_##kind name{};
    VANTIC_RAID_ABILITY_FIELDS(VANTIC_RAID_ABILITY_MEMBER)
#undef VANTIC_RAID_ABILITY_MEMBER

    explicit RaidAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

} // namespace Vantic
