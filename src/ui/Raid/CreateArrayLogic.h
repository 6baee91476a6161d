#pragma once

#include "module/InfoMgr/CapabilitySet/RaidAbility.h"
#include "module/InfoMgr/CapabilitySet/RaidRecords.h"

#include <QString>

#include <utility>
#include <vector>

// The choices of the create-array dialog without widgets: the levels and initialisation
// types a device offers, the free disks, and the request built from what was chosen.
class CCreateArrayLogic
{
public:
    using Choice = std::pair<QString, int>; // text, code

    // From the ability when it is valid, else from the supported-level mask.
    static std::vector<Choice> Levels(const Vantic::RaidAbility* ability, int levelMask);
    // Whether the device offers an initialisation choice, and its choices.
    static bool OffersInitType(const Vantic::RaidAbility* ability);
    static std::vector<Choice> InitTypes(const Vantic::RaidAbility* ability);
    // Free disks: "Disk n" and the entry's position in the list.
    static std::vector<Choice> FreeDisks(const std::vector<Vantic::Raid::PhysicalDisk>& disks);

    // positions: the list positions of the ticked disks, in row order; those outside the
    // table are left out. initType < 0: no choice offered.
    static Vantic::Raid::ArrayOperation Build(const std::string& nameBytes, int level,
                                              int initType, const std::vector<int>& positions,
                                              const std::vector<Vantic::Raid::PhysicalDisk>& disks);
};
