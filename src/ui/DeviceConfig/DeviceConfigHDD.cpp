// The HDD page: the disks, the storage mode, the RAID switch, deleting invalid disks, and
// formatting disks one after another with the device's progress.
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui/DeviceConfig/DeviceConfigForm.h"

#include "ui/DeviceConfig/DeviceConfigReader.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include "ui/RemoteConfigDialogs/DeviceLogBackup.h"
#include "ui/RemoteConfigDialogs/DiskQuotaCfg.h"
#include "ui/RemoteConfigDialogs/ESATASASUsage.h"
#include "ui/RemoteConfigDialogs/HDDAttribute.h"
#include "ui/RemoteConfigDialogs/HDDDrawFrame.h"
#include "ui/RemoteConfigDialogs/HDDGroupAttribute.h"
#include "ui/RemoteConfigDialogs/NFSSettings.h"
#include "ui/Raid/RaidConfigDlg.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/UiCommon.h"

#include "module/InfoMgr/CapabilitySet/BackupAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceMaintenanceAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/CapabilitySet/RaidAccess.h"

#include <QComboBox>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include <cstdint>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

void CDeviceConfig::ShowHDDStorageMode()
{
    CDeviceConfigForm& f = m_form;
    tagDeviceConfigData& data = *m_pData;
    const SoftwareCapability& software = data.basic.software;
    const bool groups = !data.HasSoftware() || software.HDgroupConfig;
    const bool quota = CDeviceConfigReader::HasDiskQuota(data);
    const bool drawFrame = data.HasSoftware() && software.DrawFrameRecord;
    FillStorageModes(*f.m_pcomboBox_StorageMode, groups, quota, drawFrame);
    f.m_pHDDGroupBtn->setVisible(groups);
    f.m_pQuotaBtn->setVisible(quota);
    f.m_pDrawFrameBtn->setVisible(drawFrame);
    const bool offered = groups || quota || drawFrame;
    f.m_pStorageModeframe->setVisible(offered);
    data.storageModeApplies = offered && data.TypeCode() != 2301;
}

void CDeviceConfig::FillStorageModes(QComboBox& list, bool groups, bool quota, bool drawFrame)
{
    const QSignalBlocker block(&list);
    list.clear();
    if (groups)
        list.addItem(tr("HDD Group Attribute"), 0);
    if (quota)
        list.addItem(tr("Quota"), 1);
    if (drawFrame)
        list.addItem(tr("Draw Frame"), 2);
    // The list spans two columns of its grid, which would not widen for a longer name.
    UiToolkit::WidenToItems(list);
}

void CDeviceConfig::ShowDisks(CTableView& table, const tagDiskList& disks, std::uint16_t type)
{
    table.ClearAll();
    for (int column = 0; column < 8; ++column)
        table.setColumnHidden(column, false);
    for (const tagDiskRow& disk : disks.rows) {
        const int row = table.AppendRow();
        table.SetItemText(row, 0, QString::number(disk.number));
        table.SetItemCheckState(row, 0, false);
        if (disks.fromTable)
            table.SetItemText(row, 1, disk.drive);
        table.SetItemText(row, 2, disk.capacity);
        table.SetItemText(row, 3, disk.free);
        table.SetItemText(row, 4, disk.statusText);
        table.SetItemData(row, 4, disk.status, Qt::UserRole);
        if (disks.fromTable) {
            table.SetItemText(row, 5, disk.kind);
            table.SetItemText(row, 6, disk.group);
            table.SetItemText(row, 7, disk.attribute);
        }
    }
    if (disks.fromTable) {
        if (type == 200) {
            table.setColumnHidden(6, true);
            table.setColumnHidden(7, true);
        } else if (type != 2301) {
            table.setColumnHidden(1, true);
        }
    } else {
        for (int column : {1, 5, 6, 7})
            table.setColumnHidden(column, true);
    }
    // A state or an attribute longer than its column's title widens the column.
    table.WidenColumnsToContents();
}

void CDeviceConfig::ShowDeviceInfo_HDD()
{
    CDeviceConfigForm& f = m_form;
    tagDeviceConfigData& data = *m_pData;
    const std::uint16_t type = data.TypeCode();
    const tagHDDLayout layout = m_logic.HDDLayout();
    f.m_pRaidConfigBtn->setVisible(layout.raidConfig);
    f.m_pSATASASConfigBtn->setVisible(layout.sataSasConfig);
    f.m_pLogBackupBtn->setVisible(layout.logBackup);
    f.m_pHDDDeleteBtn->setVisible(layout.deleteInvalid);
    f.m_pHDDDeleteBtn->setEnabled(false);
    {
        const QSignalBlocker block(f.m_pcheckBoxRaid);
        f.m_pcheckBoxRaid->setVisible(layout.raidSwitchShown);
        f.m_pcheckBoxRaid->setChecked(layout.raidSwitchOn);
    }
    const int mode = m_logic.StorageMode();
    data.lastStorageMode = mode;
    {
        const QSignalBlocker block(f.m_pcomboBox_StorageMode);
        SelectChoice(f.m_pcomboBox_StorageMode, mode);
    }
    OnShowStorageMode(f.m_pcomboBox_StorageMode->currentIndex());

    const tagDiskList disks = m_logic.Disks();
    ShowDisks(*f.m_pHDDTreeView, disks, type);
    if (!disks.fromTable) {
        f.m_pHDDGroupBtn->setEnabled(false);
        f.m_pHDDFromatBtn->setEnabled(!disks.rows.empty());
    }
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
    if (disks.invalidDisk && layout.deleteInvalid)
        f.m_pHDDDeleteBtn->setEnabled(true);
}

void CDeviceConfig::OnShowStorageMode(int index)
{
    if (index < 0)
        return;
    CDeviceConfigForm& f = m_form;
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
    m_form.m_pHDDModBtn->setEnabled(m_logic.HasDiskTable());
}

void CDeviceConfig::ModifyHDD()
{
    CDeviceConfigForm& f = m_form;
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
    const tagDiskAttribute stored = m_logic.DiskAttribute(disk);
    CHDDAttribute editor(m_context, this);
    editor.SetTitle(tr("HDD Attribute Settings"));
    // The attribute is offered only in the group storage mode.
    editor.SetDisk(disk, std::uint8_t(stored.attribute), stored.group,
                   CurrentChoice(f.m_pcomboBox_StorageMode).value_or(-1) != 0);
    editor.ShowHDDAttribute();
    if (editor.exec() != QDialog::Accepted)
        return;
    m_logic.SetDiskAttribute(disk, {int(editor.Attribute()), editor.Group()});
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
                         m_logic.StorageChannelCount(),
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
    editor.SetQuotaCfg(quotas, m_logic.StorageChannelCount(),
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
    dialog.SetLogBackupParam(UserID(), CBackupAccess::LogRequest(hardDisks));
    dialog.InitDiskList();
    dialog.exec();
}
void CDeviceConfig::OnRaidConfigBtnClick()
{
    auto pAdapter = std::make_shared<Raid::AdapterBlock>();
    auto pRead = std::make_shared<bool>(false);
    m_pCalls
        ->Call([pAdapter, pRead](const CDeviceCallToken& call) {
            *pRead = CRaidAccess::ReadAdapter(call.Login(), *pAdapter).ok;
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
                // On the heap: this dialog may go while the RAID settings are up, and takes
                // them with it.
                const QPointer<CDeviceConfig> self(this);
                const QPointer<CRaidConfigDlg> pRaid = new CRaidConfigDlg(m_context, UserID(), this);
                pRaid->SetTitle(tr("Array Settings"));
                pRaid->SetRaidAbility(&m_pData->raidAbility, m_pData->raidAbilityError);
                pRaid->SetRaidLevelMask(Raid::DecodeAdapter(*pAdapter).levelMask);
                pRaid->InitByAbility(m_pData->raidSwitchRead);
                pRaid->exec();
                delete pRaid.data();
                if (self == nullptr)
                    return;
            }
            // The arrays decide the disks: the page reads its storage again.
            const DataPtr pCopy = DataCopy();
            m_pCalls
                ->Call([pCopy](const CDeviceCallToken& call) {
                    CDeviceConfigReader::ReadHDD(call.Login(), *pCopy);
                })
                .Busy(tr("Reading..."))
                .OnResult([this, pCopy] {
                    TakePage(*m_pData, *pCopy, DEVICE_PAGE_HDD);
                    ShowHDDStorageMode();
                    ShowDeviceInfo_HDD();
                    m_form.m_pHDDModBtn->setEnabled(false);
                })
                .OnEnd([this](DeviceCallEnd end) {
                    ShowEventInformation(GetDeviceName() + " "
                                         + CDeviceCallQueue::WithEndText(
                                             tr("The disks could not be read again."), end));
                })
                .Start();
        })
        .OnEnd([this](DeviceCallEnd end) {
            ShowEventInformation(GetDeviceName() + " "
                                 + CDeviceCallQueue::WithEndText(
                                     tr("Failed to get the information of RAID adapter!"), end));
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
    const auto record = m_logic.RaidSwitch(wanted);
    // The device's answer, through the result or an end that came after it.
    const auto answered = [this, record, restore](bool taken) {
        if (!taken) {
            restore();
            ShowMessageBox(tr("Error"), tr("Failed to save RAID information!"), this, false);
            return;
        }
        m_pData->raidSwitch = record;
        StopNetworkFlowTest();
        StopSearchesAndClose();
    };
    m_pCalls
        ->Call([record](const CDeviceCallToken& call) {
            CDeviceConfigAccess::Write(call.Login(), DeviceRecord::RaidSwitch, 0, record);
            return Vantic::CDeviceWriteGate::LastFate();
        })
        .Busy(tr("Saving..."))
        .OnResult([this, answered, restore](Vantic::DeviceWriteFate fate) {
            if (CDeviceWriteEnd::IsAnswer(fate)) {
                answered(fate == Vantic::DeviceWriteFate::Answered);
                return;
            }
            // Held: the device may still switch, and the box keeps the operator's choice;
            // never sent: the device holds what it held.
            if (fate == Vantic::DeviceWriteFate::NotSent)
                restore();
            ShowMessageBox(tr("Information"),
                           fate == Vantic::DeviceWriteFate::NotSent
                               ? CDeviceCallQueue::NotSentText(DeviceCallEnd::Cancelled)
                               : CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut),
                           this, false);
        })
        // An answer that came before the end is the answer; otherwise the box keeps the
        // choice while the switch may still take effect, and what the device holds when
        // nothing left.
        .OnEnd([this, answered, restore](DeviceCallEnd end, const CDeviceCallToken& call) {
            const Vantic::DeviceWriteFate fate = CDeviceWriteEnd::ActionFate(call);
            if (CDeviceWriteEnd::IsAnswer(fate)) {
                answered(fate == Vantic::DeviceWriteFate::Answered);
                return;
            }
            if (fate == Vantic::DeviceWriteFate::NotSent)
                restore();
            ShowMessageBox(tr("Information"), CDeviceWriteEnd::ActionText(end, call, {}, {}),
                           this, false);
        })
        .Start();
}

void CDeviceConfig::OnDeleteHDD()
{
    const auto record = CDeviceConfigLogic::InvalidDiskDeletion();
    auto pResult = std::make_shared<int>(-1);
    auto pFate = std::make_shared<Vantic::DeviceWriteFate>(Vantic::DeviceWriteFate::NotSent);
    const DataPtr pCopy = DataCopy();
    m_pCalls
        ->Call([record, pResult, pFate, pCopy](const CDeviceCallToken& call) {
            *pResult = CDeviceConfigAccess::DeleteInvalidDisks(call.Login(), record);
            *pFate = Vantic::CDeviceWriteGate::LastFate();
            if (*pResult == 0)
                CDeviceConfigReader::RereadDisks(call.Login(), *pCopy);
        })
        .Busy(tr("Please wait..."))
        .OnResult([this, pResult, pFate, pCopy] {
            // Not answered is no failure: the device may still delete them.
            if (*pResult != 0 && *pFate == Vantic::DeviceWriteFate::Held) {
                ShowInformation(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut));
                return;
            }
            if (*pResult != 0) {
                ShowInformation(tr("Delete invalid disks failed."));
                return;
            }
            m_pData->disks = pCopy->disks;
            m_pData->workState = pCopy->workState;
            ShowInformation(tr("Delete invalid disks successful."));
            ShowDeviceInfo_HDD();
        })
        // A deletion the device took before the wait ended says so (its table was not read
        // again); one it held may still take effect.
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            CDeviceWriteEnd::tagTexts texts;
            texts.written = tr("Delete invalid disks successful.");
            texts.refused = tr("Delete invalid disks failed.");
            ShowInformation(CDeviceWriteEnd::Text(end, call, nullptr, texts));
        })
        .Start();
}

void CDeviceConfig::SetDeviceInfo_HDD()
{
    m_logic.SetStorageMode(CurrentChoice(m_form.m_pcomboBox_StorageMode));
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
    m_pFormat->Start(std::move(disks));
}

void CDeviceConfig::FormatOnTimer()
{
    m_pFormat->Poll();
}

void CDeviceConfig::FinishFormat(const CDiskFormatRun::tagOutcome& outcome)
{
    CDeviceConfigForm& f = m_form;
    if (m_pFormat->ReportEnd(outcome, GetDeviceName(),
                             [this](const QString& notice) { ShowEventInformation(notice); },
                             [this] { RefreshDisksAfterFormat(); }))
        return;
    f.m_plabelFormatHDDNum->setText(tr("Format Completed"));
    if (m_pData->Types().NeedsRebootAfterFormat(m_pData->TypeCode())) {
        m_pUpkeep->OfferReboot(tr("HDD formatting succeed. This will take effect after "
                                  "rebooting device, reboot now?"),
                               {QString(), tr("Reboot failed!")});
    } else {
        RefreshDisksAfterFormat();
        ShowInformation(tr("HDD formatting succeed."));
    }
    f.m_plabelFormatHDDNum->clear();
}

void CDeviceConfig::RefreshDisksAfterFormat()
{
    if (m_formatNumbers.empty())
        return;
    const std::vector<int> numbers = m_formatNumbers;
    auto pFresh = std::make_shared<DiskTableBlock>();
    auto pState = std::make_shared<WorkStateBlock>(m_pData->workState);
    auto pRead = std::make_shared<bool>(false);
    m_pCalls
        ->Call([pFresh, pState, pRead](const CDeviceCallToken& call) {
            const int userID = call.Login();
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
        .OnEnd([this](DeviceCallEnd end) {
            ShowEventInformation(GetDeviceName() + " "
                                 + CDeviceCallQueue::WithEndText(
                                     tr("The disks could not be read again."), end));
        })
        .Start();
}
