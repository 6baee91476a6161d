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
constexpr qint64 kFormatGiveUpMs = 30000;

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
    tagJob job;
    job.busyText = tr("Reading...");
    job.copyData = false;
    job.work = [userID, pAdapter, pRead](const CDeviceCallToken&, tagDeviceConfigData*) {
        *pRead = CRaidAccess::ReadAdapter(userID, *pAdapter).ok;
    };
    job.finish = [this, pAdapter, pRead](tagDeviceConfigData*) {
        if (!*pRead) {
            ShowEventInformation(GetDeviceName() + " "
                                 + tr("Failed to get the information of RAID adapter!"));
            return;
        }
        if (!m_pData->raidSwitchRead
            && ShowQuestionBox(tr("Array Settings"),
                               tr("Entrance array setting will reset HDD parameters, are you sure "
                                  "you want to continue?"),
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
        tagJob reread;
        reread.busyText = tr("Reading...");
        reread.work = [id](const CDeviceCallToken&, tagDeviceConfigData* pData) {
            CDeviceConfigReader::ReadHDD(id, *pData);
        };
        reread.finish = [this](tagDeviceConfigData* pData) {
            TakePage(*m_pData, *pData, PAGE_HDD);
            ShowHDDStorageMode();
            ShowDeviceInfo_HDD();
            m_form.m_pHDDModBtn->setEnabled(false);
        };
        RunJob(std::move(reread));
    };
    RunJob(std::move(job));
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
    tagJob job;
    job.busyText = tr("Saving...");
    job.copyData = false;
    job.work = [userID, record, pResult](const CDeviceCallToken&, tagDeviceConfigData*) {
        *pResult = CDeviceConfigAccess::Write(userID, DeviceRecord::RaidSwitch, 0, record);
    };
    job.finish = [this, record, pResult, restore](tagDeviceConfigData*) {
        if (*pResult != 0) {
            restore();
            ShowMessageBox(tr("Error"), tr("Failed to save RAID information!"), this, false);
            return;
        }
        m_pData->raidSwitch = record;
        StopNetworkFlowTest();
        StopSearchesAndClose();
    };
    job.ended = [this, restore](DeviceCallEnd) {
        restore();
        ShowMessageBox(tr("Error"), tr("Failed to save RAID information!"), this, false);
    };
    RunJob(std::move(job));
}

void CDeviceConfig::OnDeleteHDD()
{
    ConfigBlock<40> record{};
    SetU16(record.data(), 0, 40);
    SetU8(record.data(), 8, 1);
    const int userID = m_userID;
    auto pResult = std::make_shared<int>(-1);
    tagJob job;
    job.busyText = tr("Please wait...");
    job.work = [userID, record, pResult](const CDeviceCallToken&, tagDeviceConfigData* pData) {
        *pResult = CDeviceConfigAccess::DeleteInvalidDisks(userID, record);
        if (*pResult == 0)
            CDeviceConfigReader::RereadDisks(userID, *pData);
    };
    job.finish = [this, pResult](tagDeviceConfigData* pData) {
        if (*pResult != 0) {
            ShowInformation(tr("Delete invalid disks failed."));
            return;
        }
        m_pData->disks = pData->disks;
        m_pData->workState = pData->workState;
        ShowInformation(tr("Delete invalid disks successful."));
        ShowDeviceInfo_HDD();
    };
    job.ended = [this](DeviceCallEnd) { ShowInformation(tr("Delete invalid disks failed.")); };
    RunJob(std::move(job));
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
    Ui_DeviceWndConfig& f = m_form;
    m_formatNumbers.clear();
    m_formatDisks.clear();
    m_formatFailures.clear();
    CTableView* table = f.m_pHDDTreeView;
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
    for (int row : rows) {
        const int disk = table->GetItemText(row, 0).toInt() - 1;
        const int number = byNumber ? disk : row;
        if (number < 0)
            continue;
        m_formatNumbers.push_back(number);
        m_formatDisks.push_back(disk);
    }
    m_formatPosition = 0;
    FormatNextDisk();
}

void CDeviceConfig::FinishFormat()
{
    Ui_DeviceWndConfig& f = m_form;
    m_formatRunning = 0;
    GetContentFrame()->setEnabled(true);
    f.m_pHDDFromatBtn->setEnabled(true);
    const QString name = GetDeviceName();
    if (!m_formatFailures.isEmpty()) {
        RefreshDisksAfterFormat();
        ShowEventInformation(name + " " + m_formatFailures.join(QString())
                             + tr(" HDD formatting failed!"));
    } else {
        f.m_plabelFormatHDDNum->setText(tr("Format Completed"));
        if (m_pData->Types().NeedsRebootAfterFormat(m_pData->TypeCode())) {
            AskReboot(tr("HDD formatting succeed. This will take effect after rebooting device, "
                         "reboot now?"),
                      name + " " + tr("Reboot failed!"));
        } else {
            RefreshDisksAfterFormat();
            ShowInformation(tr("HDD formatting succeed."));
        }
    }
    f.m_plabelFormatHDDNum->clear();
}

void CDeviceConfig::FormatNextDisk()
{
    if (m_formatPosition >= m_formatNumbers.size()) {
        FinishFormat();
        return;
    }
    const int userID = m_userID;
    const int number = m_formatNumbers[m_formatPosition];
    auto pResult = std::make_shared<std::pair<int, std::uint32_t>>(-1, 0);
    tagJob job;
    job.busyText = tr("Please wait...");
    job.copyData = false;
    job.work = [userID, number, pResult](const CDeviceCallToken&, tagDeviceConfigData*) {
        pResult->first = CDeviceMaintenanceAccess::FormatDisk(userID, number);
        pResult->second = CDeviceMaintenanceAccess::LastError();
    };
    // A format nobody follows any more is let go on the library's side.
    job.discard = [pResult] {
        if (pResult->first < 0)
            return;
        const int handle = pResult->first;
        RunDetached([handle] { CDeviceMaintenanceAccess::CloseFormat(handle); });
    };
    job.finish = [this, pResult](tagDeviceConfigData*) {
        Ui_DeviceWndConfig& f = m_form;
        m_formatHandle = pResult->first;
        if (m_formatHandle < 0) {
            if (pResult->second == 2 || pResult->second == 13) {
                ShowEventInformation(GetDeviceName() + " " + tr("No privilege to format HDD."));
                m_formatRunning = 0;
                GetContentFrame()->setEnabled(true);
                f.m_pHDDFromatBtn->setEnabled(true);
                return;
            }
            m_formatFailures.push_back(
                tr("Hard disk ") + QString::number(m_formatDisks[m_formatPosition] + 1) + " ");
        } else {
            f.m_pHDDProgressBar->setValue(0);
        }
        m_formatRunning = 1;
        m_formatFailingSinceMs = -1;
        f.m_pHDDFromatBtn->setEnabled(false);
        GetContentFrame()->setEnabled(false);
        if (m_pFormatTimer == nullptr) {
            m_pFormatTimer = new QTimer(this);
            connect(m_pFormatTimer, &QTimer::timeout, this, &CDeviceConfig::FormatOnTimer);
        }
        m_pFormatTimer->start(1000);
    };
    job.ended = [this](DeviceCallEnd) {
        m_formatFailures.push_back(
            tr("Hard disk ") + QString::number(m_formatDisks[m_formatPosition] + 1) + " ");
        ++m_formatPosition;
        FormatNextDisk();
    };
    RunJob(std::move(job));
}

void CDeviceConfig::FormatOnTimer()
{
    if (m_bFormatPolling)
        return;
    const auto nextDisk = [this] {
        m_pFormatTimer->stop();
        ++m_formatPosition;
        FormatNextDisk();
    };
    if (m_formatHandle < 0) {
        nextDisk();
        return;
    }
    m_bFormatPolling = true;
    const int handle = m_formatHandle;
    struct Poll
    {
        bool answered = false;
        int disk = 0;
        int percent = 0;
        int status = 0;
    };
    auto pPoll = std::make_shared<Poll>();
    const auto failed = [this, handle, nextDisk] {
        // The device stopped answering about this disk: after a while it counts as failed.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (m_formatFailingSinceMs < 0)
            m_formatFailingSinceMs = now;
        if (now - m_formatFailingSinceMs < kFormatGiveUpMs)
            return;
        RunDetached([handle] { CDeviceMaintenanceAccess::CloseFormat(handle); });
        m_formatHandle = -1;
        m_formatFailures.push_back(
            tr("Hard disk ") + QString::number(m_formatDisks[m_formatPosition] + 1) + " ");
        nextDisk();
    };
    RunDeviceCall(this,
                  [handle, pPoll](const CDeviceCallToken&) {
                      pPoll->answered = CDeviceMaintenanceAccess::FormatProgress(
                          handle, &pPoll->disk, &pPoll->percent, &pPoll->status);
                  })
        .OnResult([this, pPoll, handle, failed, nextDisk]() {
            m_bFormatPolling = false;
            if (m_formatHandle != handle)
                return;
            if (!pPoll->answered) {
                failed();
                return;
            }
            m_formatFailingSinceMs = -1;
            Ui_DeviceWndConfig& f = m_form;
            f.m_plabelFormatHDDNum->setText(tr("Formatting HDD ")
                                            + QString::number(m_formatNumbers[m_formatPosition] + 1));
            if (pPoll->status == CDeviceMaintenanceAccess::FormatRunning) {
                f.m_pHDDProgressBar->setValue(pPoll->percent);
                return;
            }
            RunDetached([handle] { CDeviceMaintenanceAccess::CloseFormat(handle); });
            m_formatHandle = -1;
            if (pPoll->status == CDeviceMaintenanceAccess::FormatDone) {
                f.m_pHDDProgressBar->setValue(100);
            } else {
                if (pPoll->status == CDeviceMaintenanceAccess::FormatAbnormal)
                    f.m_pHDDProgressBar->setValue(pPoll->percent);
                m_formatFailures.push_back(
                    tr("Hard disk ") + QString::number(m_formatDisks[m_formatPosition] + 1) + " ");
            }
            nextDisk();
        })
        .OnEnd([this, failed](DeviceCallEnd) {
            m_bFormatPolling = false;
            failed();
        })
        .Timeout(kCallTimeoutMs)
        .Start();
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
    tagJob job;
    job.busyText = tr("Reading...");
    job.copyData = false;
    job.work = [userID, pFresh, pState, pRead](const CDeviceCallToken&, tagDeviceConfigData*) {
        *pRead = CDeviceConfigAccess::Read(userID, DeviceRecord::Disks, 0, *pFresh) == 0;
        CDeviceConfigAccess::Read(userID, DeviceRecord::WorkState, 0, *pState);
    };
    job.finish = [this, pFresh, pState, pRead, numbers](tagDeviceConfigData*) {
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
    };
    RunJob(std::move(job));
}
