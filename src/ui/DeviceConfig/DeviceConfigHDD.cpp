// The HDD page: the disks, the storage mode, the RAID switch, deleting invalid disks, and
// formatting disks one after another with the device's progress.
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui_DeviceWndConfig.h"

#include "ui/DeviceConfig/DeviceConfigReader.h"
#include "ui/DeviceConfig/DeviceConfigWidgets.h"

#include "ui/RemoteConfigDialogs/DeviceLogBackup.h"
#include "ui/RemoteConfigDialogs/DiskQuotaCfg.h"
#include "ui/RemoteConfigDialogs/ESATASASUsage.h"
#include "ui/RemoteConfigDialogs/HDDAttribute.h"
#include "ui/RemoteConfigDialogs/HDDDrawFrame.h"
#include "ui/RemoteConfigDialogs/HDDGroupAttribute.h"
#include "ui/RemoteConfigDialogs/NFSSettings.h"
#include "ui/Raid/RaidConfigDlg.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"

#include "module/InfoMgr/CapabilitySet/BackupAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceMaintenanceAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/CapabilitySet/RaidAccess.h"

#include <QDateTime>
#include <QTimer>

using namespace Vantic;
using namespace Vantic::ConfigRecord;
using DeviceConfigUi::CurrentData;
using DeviceConfigUi::SelectByData;

namespace {

// A progress that cannot be asked for this long ends the disk as failed.

QString DiskStatusText(std::uint32_t status)
{
    switch (status) {
    case 0: return CDeviceConfig::tr("Normal Status");
    case 1: return CDeviceConfig::tr("Raw");
    case 2: return CDeviceConfig::tr("Error");
    case 3: return CDeviceConfig::tr("SMART State");
    case 4: return CDeviceConfig::tr("Unmatched");
    case 5: return CDeviceConfig::tr("Sleep");
    case 6: return CDeviceConfig::tr("Off Line");
    case 7: return CDeviceConfig::tr("Normal and Scalable");
    case 14: return CDeviceConfig::tr("No HDD Found ");
    default: return QString();
    }
}

QString WorkStateText(std::uint32_t state)
{
    switch (state) {
    case 0: return CDeviceConfig::tr("Active");
    case 1: return CDeviceConfig::tr("Hibernation");
    case 2: return CDeviceConfig::tr("Error");
    case 3: return CDeviceConfig::tr("Hibernation Error");
    case 4: return CDeviceConfig::tr("Raw");
    case 5: return CDeviceConfig::tr("Off Line");
    case 6: return CDeviceConfig::tr("Formatting HDD ");
    case 14: return CDeviceConfig::tr("No HDD Found ");
    default: return QString();
    }
}

QString AttributeText(std::uint8_t attribute)
{
    switch (attribute) {
    case 0: return CDeviceConfig::tr("Read-Write");
    case 1: return CDeviceConfig::tr("Redundant Disk");
    case 2: return CDeviceConfig::tr("Read-only Disk");
    default: return QString();
    }
}

QString DiskKindText(std::uint8_t kind)
{
    switch (kind) {
    case 0: return CDeviceConfig::tr("Local");
    case 1: return CDeviceConfig::tr("ESATA");
    case 2: return CDeviceConfig::tr("NAS");
    case 3: return CDeviceConfig::tr("iSCSI");
    case 4: return CDeviceConfig::tr("Virtual Disk");
    default: return QString();
    }
}

} // namespace

void CDeviceConfig::ShowHDDStorageMode()
{
    Ui_DeviceWndConfig& f = m_form;
    tagDeviceConfigData& data = *m_pData;
    const SoftwareCapability& software = data.basic.software;
    const QSignalBlocker block(f.m_pcomboBox_StorageMode);
    f.m_pcomboBox_StorageMode->clear();
    const bool groups = !data.HasSoftware() || software.HDgroupConfig;
    const bool quota = CDeviceConfigReader::HasDiskQuota(data);
    const bool drawFrame = data.HasSoftware() && software.DrawFrameRecord;
    if (groups)
        f.m_pcomboBox_StorageMode->addItem(tr("HDD Group Attribute"), 0);
    f.m_pHDDGroupBtn->setVisible(groups);
    if (quota)
        f.m_pcomboBox_StorageMode->addItem(tr("Quota"), 1);
    f.m_pQuotaBtn->setVisible(quota);
    if (drawFrame)
        f.m_pcomboBox_StorageMode->addItem(tr("Draw Frame"), 2);
    f.m_pDrawFrameBtn->setVisible(drawFrame);
    const bool offered = groups || quota || drawFrame;
    f.m_pStorageModeframe->setVisible(offered);
    data.storageModeApplies = offered && data.TypeCode() != 2301;
}

void CDeviceConfig::ShowDeviceInfo_HDD()
{
    Ui_DeviceWndConfig& f = m_form;
    tagDeviceConfigData& data = *m_pData;
    const std::uint16_t type = data.TypeCode();
    const std::uint8_t* params = data.deviceParams.W();
    const bool raidBit = data.Types().HasSupportBit5(U8(params, DeviceParams::kSupport));
    f.m_pRaidConfigBtn->setVisible(data.raidAbility.present || raidBit);
    f.m_pSATASASConfigBtn->setVisible(
        data.HasHardware() && (data.basic.hardware.eSATANum != 0 || data.basic.hardware.miniSASNum != 0));
    f.m_pLogBackupBtn->setVisible(data.Types().SupportsLogBackup(type));
    const bool deleteInvalid = data.HasSoftware() && data.basic.software.DelInvalidDisk;
    f.m_pHDDDeleteBtn->setVisible(deleteInvalid);
    f.m_pHDDDeleteBtn->setEnabled(false);
    {
        const QSignalBlocker block(f.m_pcheckBoxRaid);
        f.m_pcheckBoxRaid->setVisible(data.raidSwitchRead);
        f.m_pcheckBoxRaid->setChecked(data.raidSwitchRead
                                      && U32(data.raidSwitch.data(), RaidSwitchRecord::kSwitch) == 1);
    }
    data.lastStorageMode = U8(params, DeviceParams::kStorageMode);
    {
        const QSignalBlocker block(f.m_pcomboBox_StorageMode);
        SelectByData(f.m_pcomboBox_StorageMode, data.lastStorageMode);
    }
    OnShowStorageMode(f.m_pcomboBox_StorageMode->currentIndex());
    if (data.raidSwitchRead)
        f.m_pRaidConfigBtn->setVisible(U32(data.raidSwitch.data(), RaidSwitchRecord::kSwitch) == 1);

    CTableView* table = f.m_pHDDTreeView;
    const std::uint8_t* disks = data.disks.W();
    const int count = std::min<int>(int(U32(disks, DiskTable::kCount)), DiskTable::kEntryCount);
    bool invalidDisk = false;
    table->ClearAll();
    for (int column = 0; column < 8; ++column)
        table->setColumnHidden(column, false);
    if (count != 0) {
        for (int entry = 0; entry < count; ++entry) {
            const std::size_t at = DiskTable::Entry(entry);
            const int row = table->AppendRow();
            table->SetItemText(row, 0, QString::number(U32(disks, at + DiskTable::kNumber) + 1));
            table->SetItemCheckState(row, 0, false);
            table->SetItemText(row, 1, QString(QChar(U8(disks, at + DiskTable::kDrive))));
            table->SetItemText(row, 2, QString::number(U32(disks, at + DiskTable::kCapacity)));
            table->SetItemText(row, 3, QString::number(U32(disks, at + DiskTable::kFree)));
            const std::uint32_t status = U32(disks, at + DiskTable::kStatus);
            table->SetItemText(row, 4, DiskStatusText(status));
            table->SetItemData(row, 4, int(status), Qt::UserRole);
            invalidDisk = invalidDisk || status == 14;
            table->SetItemText(row, 5, DiskKindText(U8(disks, at + DiskTable::kKind)));
            table->SetItemText(row, 6, tr("Group") + QStringLiteral("%1").arg(
                                                          U32(disks, at + DiskTable::kGroup), 2, 10,
                                                          QLatin1Char('0')));
            table->SetItemText(row, 7, AttributeText(U8(disks, at + DiskTable::kAttribute)));
        }
        if (type == 200) {
            table->setColumnHidden(6, true);
            table->setColumnHidden(7, true);
        } else if (type != 2301) {
            table->setColumnHidden(1, true);
        }
    } else {
        f.m_pHDDGroupBtn->setEnabled(false);
        f.m_pHDDFromatBtn->setEnabled(false);
        for (int column : {1, 5, 6, 7})
            table->setColumnHidden(column, true);
        bool any = false;
        const std::uint8_t* state = data.workState.data();
        for (int disk = 0; disk < DiskTable::kEntryCount; ++disk) {
            const std::size_t at = WorkState::kDisks + WorkState::kDiskBytes * std::size_t(disk);
            if (U32(state, at + WorkState::kVolume) == 0)
                continue;
            any = true;
            const int row = table->AppendRow();
            table->SetItemText(row, 0, QString::number(disk + 1));
            table->SetItemCheckState(row, 0, false);
            table->SetItemText(row, 2, QString::number(U32(state, at + WorkState::kVolume)));
            table->SetItemText(row, 3, QString::number(U32(state, at + WorkState::kFree)));
            const std::uint32_t value = U32(state, at + WorkState::kState);
            table->SetItemText(row, 4, WorkStateText(value));
            table->SetItemData(row, 4, int(value), Qt::UserRole);
            invalidDisk = invalidDisk || value == 14;
        }
        if (any)
            f.m_pHDDFromatBtn->setEnabled(true);
    }
    const int mode = U8(params, DeviceParams::kStorageMode);
    QAbstractButton* modeButton = mode == 0   ? static_cast<QAbstractButton*>(f.m_pHDDGroupBtn)
                                  : mode == 1 ? static_cast<QAbstractButton*>(f.m_pQuotaBtn)
                                  : mode == 2 ? static_cast<QAbstractButton*>(f.m_pDrawFrameBtn)
                                              : nullptr;
    if (modeButton != nullptr && !modeButton->isEnabled())
        f.m_pcomboBox_StorageMode->setEnabled(false);
    if (type == 2301) {
        for (QWidget* widget :
             {static_cast<QWidget*>(f.m_pStorageModeframe), static_cast<QWidget*>(f.m_pNFSBtn),
              static_cast<QWidget*>(f.m_pcheckBoxRaid), static_cast<QWidget*>(f.m_pRaidConfigBtn),
              static_cast<QWidget*>(f.m_pHDDModBtn), static_cast<QWidget*>(f.m_pSATASASConfigBtn),
              static_cast<QWidget*>(f.m_pLogBackupBtn)})
            widget->hide();
    }
    if (invalidDisk && deleteInvalid)
        f.m_pHDDDeleteBtn->setEnabled(true);
}

void CDeviceConfig::OnShowStorageMode(int index)
{
    if (index < 0)
        return;
    Ui_DeviceWndConfig& f = m_form;
    const int mode = f.m_pcomboBox_StorageMode->itemData(index).toInt();
    if (mode < 0 || mode > 2)
        return;
    f.m_pHDDGroupBtn->setEnabled(mode == 0);
    f.m_pQuotaBtn->setEnabled(mode == 1);
    f.m_pDrawFrameBtn->setEnabled(mode == 2);
}

void CDeviceConfig::EnableHDDButton(const QModelIndex&)
{
    m_form.m_pHDDFromatBtn->setEnabled(true);
    m_form.m_pHDDModBtn->setEnabled(U32(m_pData->disks.W(), DiskTable::kCount) != 0);
}

void CDeviceConfig::ModifyHDD()
{
    Ui_DeviceWndConfig& f = m_form;
    tagDeviceConfigData& data = *m_pData;
    CTableView* table = f.m_pHDDTreeView;
    const QModelIndex current = table->currentIndex();
    if (!current.isValid())
        return;
    std::vector<bool> checks;
    for (int row = 0; row < table->RowCount(); ++row)
        checks.push_back(table->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked);
    const int disk = table->GetItemText(current.row(), 0).toInt() - 1;
    if (disk < 0)
        return;
    std::uint8_t* disks = data.disks.W();
    const int count = std::min<int>(int(U32(disks, DiskTable::kCount)), DiskTable::kEntryCount);
    int entry = 0;
    for (int i = 0; i < count; ++i) {
        if (int(U32(disks, DiskTable::Entry(i) + DiskTable::kNumber)) == disk)
            entry = i;
    }
    const std::size_t at = DiskTable::Entry(entry);
    CHDDAttribute editor(m_context, this);
    editor.SetTitle(tr("HDD Attribute Settings"));
    // The attribute is offered only in the group storage mode.
    editor.SetDisk(disk, U8(disks, at + DiskTable::kAttribute), U32(disks, at + DiskTable::kGroup),
                   CurrentData(f.m_pcomboBox_StorageMode, -1) != 0);
    editor.ShowHDDAttribute();
    if (editor.exec() != QDialog::Accepted)
        return;
    SetU8(disks, at + DiskTable::kAttribute, std::uint8_t(editor.Attribute()));
    SetU32(disks, at + DiskTable::kGroup, editor.Group());
    UpdateDiskGroups(data.disks.work, data.diskGroups.work);
    ShowDeviceInfo_HDD();
    f.m_pHDDModBtn->setEnabled(false);
    for (int row = 0; row < table->RowCount() && row < int(checks.size()); ++row)
        table->SetItemCheckState(row, 0, checks[std::size_t(row)]);
}

void CDeviceConfig::ShowHDDGroupDlg()
{
    tagDeviceConfigData& data = *m_pData;
    CHDDGroupAttribute editor(m_context, this);
    editor.SetTitle(tr("HDD Group Settings"));
    editor.SetGroupTable(data.diskGroups.work,
                         std::min<int>(U8(data.deviceParams.W(), DeviceParams::kAnalogCount), 64),
                         data.ipParamsRead ? data.ipParams.W() : nullptr);
    editor.ShowHDDGroupInfo();
    if (editor.exec() == QDialog::Accepted)
        data.diskGroups.work = editor.GetGroupTable();
}

void CDeviceConfig::OnQuotaBtnClick()
{
    tagDeviceConfigData& data = *m_pData;
    std::vector<CDiskQuotaEdit::Record> quotas;
    for (const auto& pair : data.quotas)
        quotas.push_back(pair.work);
    CDiskQuotaCfg editor(m_context, this);
    editor.SetTitle(tr("Quota Settings"));
    editor.SetQuotaCfg(quotas, std::min<int>(U8(data.deviceParams.W(), DeviceParams::kAnalogCount), 64),
                       data.ipParamsRead ? data.ipParams.W() : nullptr, data.disks.W());
    if (editor.exec() != QDialog::Accepted)
        return;
    const std::vector<CDiskQuotaEdit::Record> edited = editor.GetQuotaCfg();
    for (std::size_t i = 0; i < edited.size() && i < data.quotas.size(); ++i)
        data.quotas[i].work = edited[i];
}
void CDeviceConfig::OnShowDrawFrameQuota()
{
    tagDeviceConfigData& data = *m_pData;
    CHDDDrawFrame editor(m_context, this);
    editor.SetTitle(tr("Draw Frame Settings"));
    editor.SetDrawFrameCfg(data.drawFrame.work);
    editor.ShowDrawFrameCfg();
    if (editor.exec() == QDialog::Accepted)
        data.drawFrame.work = editor.GetDrawFrameCfg();
}
void CDeviceConfig::NFSConfig()
{
    tagDeviceConfigData& data = *m_pData;
    CNFSSettings editor(m_context, this);
    editor.SetTitle(tr("Net Disk Settings"));
    editor.SetNFSCfg(data.netDisks.work);
    editor.ShowNFSCfg(data.Types().SupportsNetDiskType(data.SoftwareVersion(), data.TypeCode()));
    if (editor.exec() == QDialog::Accepted)
        data.netDisks.work = editor.GetNFSCfg();
}
void CDeviceConfig::OnESATAminiSASConfig()
{
    tagDeviceConfigData& data = *m_pData;
    const bool eSata = data.HasHardware() && data.basic.hardware.eSATANum >= 1;
    const bool miniSas = data.HasHardware() && data.basic.hardware.miniSASNum >= 1;
    ESATASASUsage editor(this);
    editor.SetTitle(tr("eSATA And miniSAS Usage"));
    editor.ShowPortUsage(data.portUsage.work, eSata, miniSas);
    if (editor.exec() == QDialog::Accepted)
        data.portUsage.work = editor.GetPortUsage();
}
void CDeviceConfig::DeviceLogBackup()
{
    CTableView* table = m_form.m_pHDDTreeView;
    std::vector<std::uint8_t> hardDisks;
    for (int row = 0; row < table->RowCount() && hardDisks.size() < CBackupAccess::kMaxLogDisks; ++row) {
        if (table->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
            hardDisks.push_back(std::uint8_t(table->GetItemText(row, 0).toInt()));
    }
    if (hardDisks.empty()) {
        ShowMessageBox(tr("Information"), tr("Please select one disk at least."), this, false);
        return;
    }
    CDeviceLogBackup dialog(m_context, this);
    dialog.SetTitle(tr("Backup Log"));
    dialog.SetLogBackupParam(m_userID, CBackupAccess::LogRequest(hardDisks));
    dialog.InitDiskList();
    dialog.exec();
}
void CDeviceConfig::OnRaidConfigBtnClick()
{
    const int userID = m_userID;
    auto pAdapter = std::make_shared<Raid::AdapterBlock>();
    auto pRead = std::make_shared<bool>(false);
    m_pCalls
        ->Call([userID, pAdapter, pRead] {
            *pRead = CRaidAccess::ReadAdapter(userID, *pAdapter).ok;
        })
        .Busy(tr("Reading..."))
        .OnResult([this, pAdapter, pRead] {
            if (!*pRead) {
                ShowEventInformation(GetDeviceName() + " "
                                     + tr("Failed to get the information of RAID adapter!"));
                return;
            }
            if (!m_pData->raidSwitchRead
                && ShowQuestionBox(tr("Array Settings"),
                                   tr("Entrance array setting will reset HDD parameters, are you "
                                      "sure you want to continue?"),
                                   this)
                       != QDialog::Accepted)
                return;
            {
                CRaidConfigDlg dialog(m_context, m_userID, this);
                dialog.SetTitle(tr("Array Settings"));
                dialog.SetRaidAbility(&m_pData->raidAbility, m_pData->raidAbilityError);
                dialog.SetRaidLevelMask(Raid::DecodeAdapter(*pAdapter).levelMask);
                dialog.InitByAbility(m_pData->raidSwitchRead);
                dialog.exec();
            }
            // The arrays decide the disks: the page reads its storage again.
            const int id = m_userID;
            const DataPtr pCopy = DataCopy();
            m_pCalls
                ->Call([id, pCopy] { CDeviceConfigReader::ReadHDD(id, *pCopy); })
                .Busy(tr("Reading..."))
                .OnResult([this, pCopy] {
                    TakePage(*m_pData, *pCopy, PAGE_HDD);
                    ShowHDDStorageMode();
                    ShowDeviceInfo_HDD();
                    m_form.m_pHDDModBtn->setEnabled(false);
                })
                .Start();
        })
        .Start();
}

void CDeviceConfig::OnRaidEnabled()
{
    QCheckBox* box = m_form.m_pcheckBoxRaid;
    const bool wanted = box->isChecked();
    const auto restore = [box, wanted] {
        const QSignalBlocker block(box);
        box->setChecked(!wanted);
    };
    if (ShowQuestionBox(tr("Raid Switch"),
                        tr("Switch of the raid will take effect after rebooting device and it will "
                           "close the config window, are you sure you want to continue?"),
                        this)
        != QDialog::Accepted) {
        restore();
        return;
    }
    ConfigBlock<RaidSwitchRecord::kBytes> record = m_pData->raidSwitch;
    SetU32(record.data(), RaidSwitchRecord::kSwitch, wanted ? 1 : 0);
    const int userID = m_userID;
    auto pResult = std::make_shared<int>(-1);
    m_pCalls
        ->Call([userID, record, pResult] {
            *pResult = CDeviceConfigAccess::Write(userID, DeviceRecord::RaidSwitch, 0, record);
        })
        .Busy(tr("Saving..."))
        .OnResult([this, record, pResult, restore] {
            if (*pResult != 0) {
                restore();
                ShowMessageBox(tr("Error"), tr("Failed to save RAID information!"), this, false);
                return;
            }
            m_pData->raidSwitch = record;
            StopNetworkFlowTest();
            StopSearchesAndClose();
        })
        .OnEnd([this, restore](DeviceCallEnd) {
            restore();
            ShowMessageBox(tr("Error"), tr("Failed to save RAID information!"), this, false);
        })
        .Start();
}

void CDeviceConfig::OnDeleteHDD()
{
    ConfigBlock<40> record{};
    SetU16(record.data(), 0, 40);
    SetU8(record.data(), 8, 1);
    const int userID = m_userID;
    auto pResult = std::make_shared<int>(-1);
    const DataPtr pCopy = DataCopy();
    m_pCalls
        ->Call([userID, record, pResult, pCopy] {
            *pResult = CDeviceConfigAccess::DeleteInvalidDisks(userID, record);
            if (*pResult == 0)
                CDeviceConfigReader::RereadDisks(userID, *pCopy);
        })
        .Busy(tr("Please wait..."))
        .OnResult([this, pResult, pCopy] {
            if (*pResult != 0) {
                ShowInformation(tr("Delete invalid disks failed."));
                return;
            }
            m_pData->disks = pCopy->disks;
            m_pData->workState = pCopy->workState;
            ShowInformation(tr("Delete invalid disks successful."));
            ShowDeviceInfo_HDD();
        })
        .OnEnd([this](DeviceCallEnd) { ShowInformation(tr("Delete invalid disks failed.")); })
        .Start();
}

void CDeviceConfig::SetDeviceInfo_HDD()
{
    tagDeviceConfigData& data = *m_pData;
    if (!data.storageModeApplies || m_form.m_pcomboBox_StorageMode->currentIndex() < 0)
        return;
    std::uint8_t* params = data.deviceParams.W();
    SetU8(params, DeviceParams::kStorageMode,
          std::uint8_t(CurrentData(m_form.m_pcomboBox_StorageMode,
                                   U8(params, DeviceParams::kStorageMode))));
}

// ---- formatting ----

void CDeviceConfig::FormatHDD()
{
    if (IsBusy() || m_pFormat->IsRunning())
        return;
    CTableView* table = m_form.m_pHDDTreeView;
    std::vector<int> rows;
    for (int row = 0; row < table->RowCount(); ++row) {
        if (table->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
            rows.push_back(row);
    }
    if (rows.empty()) {
        ShowQuestionBox(tr("Information"), tr("Please select one disk at least."), this);
        return;
    }
    if (ShowQuestionBox(tr("Format HDD"), tr("Are you sure you want to format selected HDD?"), this)
        != QDialog::Accepted)
        return;
    const bool byNumber = m_pData->Types().SupportsAdvancedRecordParams(m_pData->TypeCode());
    std::vector<CDiskFormatRun::tagDisk> disks;
    m_formatNumbers.clear();
    for (int row : rows) {
        const int disk = table->GetItemText(row, 0).toInt() - 1;
        const int number = byNumber ? disk : row;
        if (number < 0)
            continue;
        disks.push_back({number, disk});
        m_formatNumbers.push_back(number);
    }
    m_pFormat->Start(m_userID, std::move(disks));
}

void CDeviceConfig::FormatOnTimer()
{
    m_pFormat->Poll();
}

void CDeviceConfig::FinishFormat(const CDiskFormatRun::tagOutcome& outcome)
{
    Ui_DeviceWndConfig& f = m_form;
    const QString name = GetDeviceName();
    if (outcome.privilegeRefused) {
        ShowEventInformation(name + " " + tr("No privilege to format HDD."));
        return;
    }
    if (!outcome.failed.empty()) {
        RefreshDisksAfterFormat();
        QString failures;
        for (int disk : outcome.failed)
            failures += tr("Hard disk ") + QString::number(disk + 1) + " ";
        ShowEventInformation(name + " " + failures + tr(" HDD formatting failed!"));
    } else {
        f.m_plabelFormatHDDNum->setText(tr("Format Completed"));
        if (m_pData->Types().NeedsRebootAfterFormat(m_pData->TypeCode())) {
            m_pUpkeep->OfferReboot(tr("HDD formatting succeed. This will take effect after "
                                      "rebooting device, reboot now?"),
                                   {QString(), tr("Reboot failed!")});
        } else {
            RefreshDisksAfterFormat();
            ShowInformation(tr("HDD formatting succeed."));
        }
    }
    f.m_plabelFormatHDDNum->clear();
}

void CDeviceConfig::RefreshDisksAfterFormat()
{
    if (m_formatNumbers.empty())
        return;
    const int userID = m_userID;
    const std::vector<int> numbers = m_formatNumbers;
    auto pFresh = std::make_shared<ConfigBlock<DiskTable::kBytes>>();
    auto pState = std::make_shared<ConfigBlock<57760>>(m_pData->workState);
    auto pRead = std::make_shared<bool>(false);
    m_pCalls
        ->Call([userID, pFresh, pState, pRead] {
            *pRead = CDeviceConfigAccess::Read(userID, DeviceRecord::Disks, 0, *pFresh) == 0;
            CDeviceConfigAccess::Read(userID, DeviceRecord::WorkState, 0, *pState);
        })
        .Busy(tr("Reading..."))
        .OnResult([this, pFresh, pState, pRead, numbers] {
            if (*pRead) {
                // The device's table becomes the last-read copy; the working copy keeps the
                // groups of the formatted disks, so a reset group is written back at the save.
                m_pData->disks.read = *pFresh;
                KeepGroupsAfterFormat(m_pData->disks.work, *pFresh, numbers);
                m_pData->disks.work = *pFresh;
                m_pData->disks.valid = true;
            }
            m_pData->workState = *pState;
            ShowDeviceInfo_HDD();
        })
        .Start();
}
