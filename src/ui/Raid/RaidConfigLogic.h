#pragma once

#include "module/InfoMgr/CapabilitySet/RaidAbility.h"
#include "module/InfoMgr/CapabilitySet/RaidRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// What the RAID configuration dialog shows and decides, without widgets: the lists it
// last read, their table rows, which buttons a current row allows, the texts of rescan
// and unplug reports, the adapter page and the steps of an adapter upgrade.
class CRaidConfigLogic
{
public:
    // The ability is the owner's, which outlives the logic; null: none.
    void SetAbility(const Vantic::RaidAbility* ability) { m_pAbility = ability; }
    bool AbilityValid() const { return m_pAbility != nullptr && m_pAbility->present; }
    const Vantic::RaidAbility* Ability() const { return m_pAbility; }
    void SetLevelMask(int mask) { m_levelMask = mask; }
    int LevelMask() const { return m_levelMask; }

    void SetDisks(const Vantic::Raid::DiskListBlock& block);
    void SetArrays(const Vantic::Raid::ArrayListBlock& block);
    void SetVirtualDisks(const Vantic::Raid::VirtualDiskListBlock& block);
    const Vantic::Raid::DiskListBlock& DiskBlock() const { return m_diskBlock; }
    const Vantic::Raid::ArrayListBlock& ArrayBlock() const { return m_arrayBlock; }
    const std::vector<Vantic::Raid::PhysicalDisk>& Disks() const { return m_disks; }
    const std::vector<Vantic::Raid::Array>& Arrays() const { return m_arrays; }
    const std::vector<Vantic::Raid::VirtualDisk>& VirtualDisks() const { return m_vds; }

    std::vector<QStringList> DiskRows() const;
    std::vector<QStringList> ArrayRows() const;
    // The array column names an array of the array list last read.
    std::vector<QStringList> VirtualDiskRows() const;

    // A row of a table, or -1 when it names none.
    int DiskRow(int row) const { return Within(row, m_disks.size()); }
    int ArrayRow(int row) const { return Within(row, m_arrays.size()); }
    int VirtualDiskRow(int row) const { return Within(row, m_vds.size()); }

    enum class SpareButton { Disabled, SetSpare, NonSpare };
    SpareButton SpareButtonFor(int diskRow) const;
    bool CanFix(int vdRow) const;
    // The levels an array of this level may migrate to (the ability's list).
    std::vector<int> MigrateTargets(int level) const;

    // A rescan's or unplug's report: the label's new text (unchanged when empty), and
    // whether the list is to be read again.
    struct StateReport {
        QString text;
        bool reread = false;
    };
    StateReport OnRescanState(long state);
    StateReport OnUnplugState(long state);
    bool RescanRunning() const { return m_rescanRunning; }
    bool UnplugRunning() const { return m_unplugRunning; }
    void SetUpgradeRunning(bool running) { m_upgradeRunning = running; }
    // Whether Confirm, Cancel or the close button may close the dialog now.
    bool CanClose() const { return !m_rescanRunning && !m_unplugRunning && !m_upgradeRunning; }

    struct AdapterView {
        QString version;
        QString interfaceCount;
        QString interfaceTypes;
        QString levels;
        QString migrate;
        QString expand;
        bool autoRebuildVisibleKnown = false; // the ability decides the box's visibility
        bool autoRebuildVisible = true;
        bool autoRebuildChecked = false;
    };
    AdapterView Adapter(const Vantic::Raid::Adapter& adapter) const;

    // One poll of an adapter upgrade: ended with a progress, a failure text (none when
    // empty) and whether to offer the reboot.
    struct UpgradeStep {
        bool ended = false;
        int progress = 0;
        QString failure;
        bool offerReboot = false;
    };
    static UpgradeStep OnUpgradeState(int state, int progress);

private:
    static int Within(int row, std::size_t count)
    {
        return row >= 0 && static_cast<std::size_t>(row) < count ? row : -1;
    }

    const Vantic::RaidAbility* m_pAbility = nullptr; // not owned
    int m_levelMask = 0;
    Vantic::Raid::DiskListBlock m_diskBlock{};
    Vantic::Raid::ArrayListBlock m_arrayBlock{};
    std::vector<Vantic::Raid::PhysicalDisk> m_disks;
    std::vector<Vantic::Raid::Array> m_arrays;
    std::vector<Vantic::Raid::VirtualDisk> m_vds;
    bool m_rescanRunning = false;
    bool m_unplugRunning = false;
    bool m_upgradeRunning = false;
};
