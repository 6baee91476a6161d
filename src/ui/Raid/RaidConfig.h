#pragma once

#include "module/InfoMgr/CapabilitySet/RaidRecords.h"

#include <QString>

#include <cstdint>
#include <vector>

class CErrorTextMgr;

// The texts of the RAID codes (disk roles and states, array and virtual-disk states,
// levels, interfaces, background tasks) and of the device library's errors, shared by
// every RAID dialog.
class CRaidConfig
{
public:
    CRaidConfig() = default;

    // The text of a device library error, as the RAID dialogs append it to a failure.
    static QString GetErrorText(const CErrorTextMgr& texts, std::uint32_t error);
    // "<message> <error text>".
    static QString FailureText(const CErrorTextMgr& texts, const QString& message,
                               std::uint32_t error);
    static QString GetDiskRoleText(unsigned role);
    static QString GetDiskStateText(int state);
    // 1 or more: the disk's role (a spare or an array member); 0: a free disk that can
    // become a spare; -1: neither (or no row).
    static int GetDiskSpareRole(const std::vector<Vantic::Raid::PhysicalDisk>& disks, int row);
    static QString GetArrayStateText(unsigned state);
    static QString GetVirtualDiskStateText(unsigned state);
    static QString GetRaidLevelText(int level);
    static QString GetRaidLevelMaskText(int mask);
    static QString GetRaidLevelListText(std::vector<int> levels);
    static QString GetInterfaceTypeText(int bits);
    static QString GetBackgroundTaskText(const Vantic::Raid::Task& task);
    // Disk numbers as the operator counts them (number + 1), comma-separated: 1,2,5.
    static QString DiskNumbersText(const std::vector<std::uint16_t>& numbers);
    // A name field of a list in the language codec, up to its first zero.
    static QString NameText(const std::array<char, Vantic::Raid::kNameBytes>& name);
    // A typed name in the language codec, cut at a character boundary to maxBytes.
    static std::string NameBytes(const QString& name, std::size_t maxBytes);
};
