#include "RaidConfigLogic.h"

#include "RaidConfig.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

using namespace Vantic;

namespace {

QString RaidDlgTr(const char* text)
{
    return QCoreApplication::translate("CRaidConfigDlg", text);
}


} // namespace

void CRaidConfigLogic::SetDisks(const Raid::DiskListBlock& block)
{
    m_diskBlock = block;
    m_disks = Raid::DecodeDisks(block);
}

void CRaidConfigLogic::SetArrays(const Raid::ArrayListBlock& block)
{
    m_arrayBlock = block;
    m_arrays = Raid::DecodeArrays(block);
}

void CRaidConfigLogic::SetVirtualDisks(const Raid::VirtualDiskListBlock& block)
{
    m_vds = Raid::DecodeVirtualDisks(block);
}

std::vector<QStringList> CRaidConfigLogic::DiskRows() const
{
    std::vector<QStringList> rows;
    for (const Raid::PhysicalDisk& disk : m_disks) {
        rows.push_back({QString::number(disk.number + 1),
                        QString::number(Raid::ToGB(disk.capacity)),
                        CRaidConfig::NameText(disk.arrayName),
                        CRaidConfig::GetDiskRoleText(disk.role),
                        CRaidConfig::GetDiskStateText(disk.state),
                        ToQString(disk.model.c_str(), TEXT_ENCODING_LANGUAGE)});
    }
    return rows;
}

std::vector<QStringList> CRaidConfigLogic::ArrayRows() const
{
    std::vector<QStringList> rows;
    for (const Raid::Array& array : m_arrays) {
        rows.push_back({QString::number(array.id + 1), CRaidConfig::NameText(array.name),
                        QStringLiteral("%1 / %2")
                            .arg(Raid::ToGB(array.freeCapacity))
                            .arg(Raid::ToGB(array.capacity)),
                        CRaidConfig::DiskNumbersText(array.members),
                        CRaidConfig::DiskNumbersText(array.spares),
                        CRaidConfig::GetArrayStateText(array.state),
                        CRaidConfig::GetRaidLevelText(array.level),
                        CRaidConfig::GetBackgroundTaskText(array.task)});
    }
    return rows;
}

std::vector<QStringList> CRaidConfigLogic::VirtualDiskRows() const
{
    std::vector<QStringList> rows;
    for (const Raid::VirtualDisk& vd : m_vds) {
        QString arrayName;
        for (const Raid::Array& array : m_arrays) {
            if (array.id == vd.arrayId) {
                arrayName = CRaidConfig::NameText(array.name);
                break;
            }
        }
        rows.push_back({QString::number(vd.id + 1), CRaidConfig::NameText(vd.name),
                        QString::number(Raid::ToGB(vd.capacity)), arrayName,
                        CRaidConfig::GetVirtualDiskStateText(vd.state),
                        CRaidConfig::GetRaidLevelText(vd.level),
                        CRaidConfig::GetBackgroundTaskText(vd.task)});
    }
    return rows;
}

CRaidConfigLogic::SpareButton CRaidConfigLogic::SpareButtonFor(int diskRow) const
{
    const int eligibility = CRaidConfig::GetDiskSpareRole(m_disks, DiskRow(diskRow));
    if (eligibility > 0)
        return SpareButton::NonSpare;
    return eligibility == 0 ? SpareButton::SetSpare : SpareButton::Disabled;
}

bool CRaidConfigLogic::CanFix(int vdRow) const
{
    const int row = VirtualDiskRow(vdRow);
    return row >= 0 && m_vds[static_cast<std::size_t>(row)].repairable != 0;
}

std::vector<int> CRaidConfigLogic::MigrateTargets(int level) const
{
    if (!AbilityValid() || level < 1 || level > 9)
        return {};
    const MigrateArrayTypeAbility& types = m_pAbility->MigrateArrayType;
    const AbilityList* const lists[] = {&types.RAID0,  &types.RAID1, &types.RAID10,
                                        &types.RAID1E, &types.RAID5, &types.RAID6,
                                        &types.RAID50, &types.JBOD,  &types.RAID60};
    // The lists are in the order of the level codes 1 to 9.
    const AbilityList& list = *lists[level - 1];
    return std::vector<int>(list.values.begin(), list.values.end());
}

CRaidConfigLogic::StateReport CRaidConfigLogic::OnRescanState(long state)
{
    m_rescanRunning = state == 3;
    StateReport report;
    switch (state) {
    case 1:
        report.text = RaidDlgTr(QT_TRANSLATE_NOOP("CRaidConfigDlg", "Rescan raid succeed."));
        report.reread = true;
        break;
    case 2:
        report.text = RaidDlgTr(QT_TRANSLATE_NOOP("CRaidConfigDlg", "Rescan raid failed."));
        break;
    case 3:
        report.text = RaidDlgTr(QT_TRANSLATE_NOOP(
            "CRaidConfigDlg", "Rescan raid, please don't close the window..."));
        break;
    case 4:
        report.text = RaidDlgTr(QT_TRANSLATE_NOOP("CRaidConfigDlg", "The device is not support."));
        break;
    default: break;
    }
    return report;
}

CRaidConfigLogic::StateReport CRaidConfigLogic::OnUnplugState(long state)
{
    m_unplugRunning = state == 3;
    StateReport report;
    switch (state) {
    case 1:
        report.text = RaidDlgTr(QT_TRANSLATE_NOOP("CRaidConfigDlg", "Unplug disk succeed."));
        report.reread = true;
        break;
    case 2:
        report.text = RaidDlgTr(QT_TRANSLATE_NOOP("CRaidConfigDlg", "Unplug disk failed."));
        break;
    case 3:
        report.text = RaidDlgTr(QT_TRANSLATE_NOOP(
            "CRaidConfigDlg", "Unplug disk, please don't close the window..."));
        break;
    case 4:
        report.text = RaidDlgTr(QT_TRANSLATE_NOOP("CRaidConfigDlg", "The array is not exist."));
        break;
    case 5:
        report.text = RaidDlgTr(QT_TRANSLATE_NOOP("CRaidConfigDlg", "The device is not support."));
        break;
    default: break;
    }
    return report;
}

CRaidConfigLogic::AdapterView CRaidConfigLogic::Adapter(const Raid::Adapter& adapter) const
{
    AdapterView view;
    view.version = QStringLiteral("%1.%2.%3.%4")
                       .arg(adapter.version[0])
                       .arg(adapter.version[1])
                       .arg(adapter.version[2])
                       .arg(adapter.version[3], 4, 10, QLatin1Char('0'));
    const bool valid = AbilityValid();
    view.interfaceCount = QString::number(valid ? m_pAbility->MaxPdCount : adapter.interfaceCount);
    view.interfaceTypes = CRaidConfig::GetInterfaceTypeText(adapter.interfaceTypes);
    if (valid) {
        view.levels = CRaidConfig::GetRaidLevelListText(
            std::vector<int>(m_pAbility->RaidMode.values.begin(), m_pAbility->RaidMode.values.end()));
    } else {
        view.levels = CRaidConfig::GetRaidLevelMaskText(adapter.levelMask);
    }
    const bool migrate = valid ? m_pAbility->MigrateArray.present : adapter.migrate;
    const QString yes = RaidDlgTr(QT_TRANSLATE_NOOP("CRaidConfigDlg", "Yes"));
    const QString no = RaidDlgTr(QT_TRANSLATE_NOOP("CRaidConfigDlg", "No"));
    view.migrate = migrate ? yes : no;
    view.expand = adapter.expand ? yes : no;
    view.autoRebuildVisibleKnown = valid;
    view.autoRebuildVisible = !valid || m_pAbility->RebuildArray.present;
    view.autoRebuildChecked = adapter.autoRebuild;
    return view;
}

CRaidConfigLogic::UpgradeStep CRaidConfigLogic::OnUpgradeState(int state, int progress)
{
    UpgradeStep step;
    if (state == 2) {
        step.progress = progress < 0 ? 0 : progress;
        return step;
    }
    step.ended = true;
    switch (state) {
    case 1:
        step.progress = 100;
        step.offerReboot = true;
        break;
    case -1:
    case 3:
        step.failure = RaidDlgTr(QT_TRANSLATE_NOOP("CRaidConfigDlg", "Upgrade failed!"));
        break;
    case 4:
        step.failure = RaidDlgTr(QT_TRANSLATE_NOOP(
            "CRaidConfigDlg", "Network is broken, unknown status."));
        break;
    case 5:
        step.failure = RaidDlgTr(QT_TRANSLATE_NOOP(
            "CRaidConfigDlg", "Document language upgrade version does not match."));
        break;
    default: break;
    }
    return step;
}
