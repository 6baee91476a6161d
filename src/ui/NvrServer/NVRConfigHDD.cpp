// The HDD page: the NVR's disks, and formatting the checked ones one after the other with
// the progress polled once a second.
#include "ui/NvrServer/NVRConfig.h"
#include "ui_NVRWndConfig.h"

#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"

using namespace Vantic;
using namespace Vantic::ConfigRecord;

void CNVRConfig::ShowDeviceInfo_HDD()
{
    const ConfigBlock<DiskTable::kBytes>& disks = m_pData->disks;
    const int count = CNvrConfigLogic::DiskCount(disks);
    if (count == 0)
        return;
    CTableView* table = m_form.m_pHDDTreeView;
    table->ClearAll();
    for (int entry = 0; entry < count; ++entry) {
        const std::size_t at = DiskTable::Entry(entry);
        const int row = table->AppendRow();
        table->SetItemCheckState(row, 0, false);
        table->SetItemText(row, 0, QString::number(U32(disks.data(), at + DiskTable::kNumber) + 1));
        const char drive = char(U8(disks.data(), at + DiskTable::kDrive));
        table->SetItemText(row, 1, drive != 0 ? QString(QLatin1Char(drive)) : QString());
        table->SetItemText(row, 2, QString::number(U32(disks.data(), at + DiskTable::kCapacity)));
        table->SetItemText(row, 3, QString::number(U32(disks.data(), at + DiskTable::kFree)));
        table->SetItemText(row, 4, CNvrConfigLogic::DiskStatusText(
                                       U32(disks.data(), at + DiskTable::kStatus)));
        table->SetItemText(row, 5, CNvrConfigLogic::DiskTypeText(
                                       U8(disks.data(), at + DiskTable::kKind)));
    }
}

void CNVRConfig::FormatHDD()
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
    // Formatting erases the disk: the question says so.
    if (ShowQuestionBox(tr("Format HDD"),
                        tr("Formatting erases all data on the selected disk. Continue?"), this)
        != QDialog::Accepted)
        return;
    std::vector<CDiskFormatRun::tagDisk> disks;
    for (int row : rows) {
        const int number = table->GetItemText(row, 0).toInt() - 1;
        if (number >= 0)
            disks.push_back({number, number});
    }
    m_formatDisks.clear();
    for (const CDiskFormatRun::tagDisk& disk : disks)
        m_formatDisks.push_back(disk.number);
    m_pFormat->Start(std::move(disks));
}

void CNVRConfig::FormatOnTimer()
{
    m_pFormat->Poll();
}

void CNVRConfig::FinishFormat(const CDiskFormatRun::tagOutcome& outcome)
{
    Ui_NVRWndConfig& f = m_form;
    const QString name = GetNVRName();
    if (outcome.privilegeRefused) {
        ShowEventInformation(name + " " + tr("No privilege to format HDD."));
        return;
    }
    const std::vector<int> disks = m_formatDisks;
    const QString unanswered = CDiskFormatRun::UnansweredText(outcome);
    if (!outcome.failed.empty() || !unanswered.isEmpty()) {
        RefreshHDDInfo(disks);
        QString failures;
        for (int disk : outcome.failed)
            failures += tr("Hard disk ") + QString::number(disk + 1) + " ";
        if (!failures.isEmpty())
            ShowEventInformation(name + " " + failures + tr(" HDD formatting failed!"));
        if (!unanswered.isEmpty())
            ShowEventInformation(name + " " + unanswered);
    } else {
        f.m_pLabelFormatHDDNo->setText(tr("Format Completed"));
        if (ShowQuestionBox(tr("Information"),
                            tr("Format HDD successful, you need to reboot the NVR. Do you want "
                               "to reboot it now?"),
                            this)
            == QDialog::Accepted) {
            QPointer<CNVRConfig> self(this);
            m_pUpkeep->Reboot({tr("No privilege to reboot NVR."), tr("Reboot failed!")},
                              [self, disks](bool) {
                if (!self.isNull())
                    self->RefreshHDDInfo(disks);
            });
        }
    }
    f.m_pLabelFormatHDDNo->clear();
}

void CNVRConfig::RefreshHDDInfo(const std::vector<int>& numbers)
{
    if (numbers.empty())
        return;
    auto pFresh = std::make_shared<ConfigBlock<DiskTable::kBytes>>();
    m_pCalls
        ->Call([pFresh](const CDeviceCallToken& call) {
            return CDeviceConfigAccess::Read(call.Login(), DeviceRecord::Disks, 0, *pFresh) == 0;
        })
        .Busy(tr("Reading..."))
        .OnResult([this, pFresh, numbers](bool read) {
            if (!read)
                return;
            CNvrConfigLogic::KeepWordAfterFormat(m_pData->disks, *pFresh, numbers);
            m_pData->disks = *pFresh;
            ShowDeviceInfo_HDD();
        })
        .OnEnd([this](DeviceCallEnd end) {
            ShowInformation(
                CDeviceCallQueue::WithEndText(tr("The disks could not be read again."), end));
        })
        .Start();
}
