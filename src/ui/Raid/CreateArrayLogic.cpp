/*
 * Works out what the create-array dialog may offer and packs the choice into a request, with no
 * state of its own. The choices are pairs of text and code; the codes of FreeDisks are positions
 * in the disk table, and Build must get the same table to turn them back into disk numbers.
 */
#include "CreateArrayLogic.h"

#include "RaidConfig.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Vantic;

namespace {

bool Lists(const AbilityList& list, int code)
{
    return std::find(list.values.begin(), list.values.end(), code) != list.values.end();
}

} // namespace

std::vector<CCreateArrayLogic::Choice> CCreateArrayLogic::Levels(const RaidAbility* ability,
                                                                int levelMask)
{
    std::vector<Choice> levels;
    for (int level : Raid::kLevelOrder) {
        // A valid ability decides alone and the mask is not consulted. Otherwise level n is bit n
        // - 1: a mask of 17 (bits 0 and 4) stands for levels 1 and 5.
        const bool offered = ability != nullptr && ability->present
                                 ? Lists(ability->RaidMode, level)
                                 : (levelMask & (1 << (level - 1))) != 0;
        if (offered)
            levels.emplace_back(CRaidConfig::GetRaidLevelText(level), level);
    }
    return levels;
}

bool CCreateArrayLogic::OffersInitType(const RaidAbility* ability)
{
    return ability != nullptr && ability->present && ability->ArrayInitType.present;
}

std::vector<CCreateArrayLogic::Choice> CCreateArrayLogic::InitTypes(const RaidAbility* ability)
{
    // The index is the code, so the order is fixed. The macro only marks the texts; they are
    // translated below, under the same context.
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("CCreateArrayDlg", "Quickly Initialize"),
        QT_TRANSLATE_NOOP("CCreateArrayDlg", "Foreground Initialize"),
        QT_TRANSLATE_NOOP("CCreateArrayDlg", "Background Initialize"),
        QT_TRANSLATE_NOOP("CCreateArrayDlg", "Not Initialized"),
    };
    std::vector<Choice> types;
    if (ability == nullptr || !ability->present)
        return types;
    for (int code = 0; code < 4; ++code) {
        if (Lists(ability->ArrayInitType, code))
            types.emplace_back(QCoreApplication::translate("CCreateArrayDlg", texts[code]), code);
    }
    return types;
}

std::vector<CCreateArrayLogic::Choice> CCreateArrayLogic::FreeDisks(
    const std::vector<Raid::PhysicalDisk>& disks)
{
    std::vector<Choice> free;
    for (std::size_t i = 0; i < disks.size(); ++i) {
        // The text counts from 1 and the code is the index: a free entry 2 with number 4 shows as
        // "Disk 5" with code 2.
        if (disks[i].IsFree())
            free.emplace_back(QCoreApplication::translate("CCreateArrayDlg", "Disk %1")
                                  .arg(disks[i].number + 1),
                              static_cast<int>(i));
    }
    return free;
}

Raid::ArrayOperation CCreateArrayLogic::Build(const std::string& nameBytes, int level,
                                              int initType, const std::vector<int>& positions,
                                              const std::vector<Raid::PhysicalDisk>& disks)
{
    Raid::ArrayOperation operation;
    operation.name = Raid::NameField(nameBytes);
    operation.level = static_cast<std::uint8_t>(level);
    operation.initType = static_cast<std::uint8_t>(initType < 0 ? 0 : initType);
    for (int position : positions) {
        // With a table of 4 entries, positions 0, 2 and 7 give the numbers of entries 0 and 2, and
        // 7 is dropped. Entries past the first 16 cannot be chosen.
        if (position >= 0 && position < 16 && static_cast<std::size_t>(position) < disks.size())
            operation.disks.push_back(disks[static_cast<std::size_t>(position)].number);
    }
    return operation;
}
