// The HDD page: the NVR's disks, and formatting the checked ones one after the other with
// the progress polled once a second.
#include "ui/NvrServer/NVRConfig.h"
#include "ui/NvrServer/NvrConfigForm.h"

#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"

using namespace Vantic;

// Shows the disks held by m_logic and takes a format from the checked rows to the refreshed table.
// FormatHDD notes the disk numbers in m_formatDisks and starts m_pFormat, FormatOnTimer polls it,
// and FinishFormat deals with the outcome. RefreshHDDInfo then reads the disks again and comes
// back to ShowDeviceInfo_HDD. With no disks in m_logic the table is left as it is.
void CNVRConfig::ShowDeviceInfo_HDD()
{
    const std::vector<tagNvrDiskRow> disks = m_logic.Disks();
    if (disks.empty())
        return;
    CTableView* table = m_form.m_pHDDTreeView;
    table->ClearAll();
    for (const tagNvrDiskRow& disk : disks) {
        const int row = table->AppendRow();
        // Rows start unchecked, so a refresh after a format leaves no disk marked for another one.
        table->SetItemCheckState(row, 0, false);
        table->SetItemText(row, 0, QString::number(disk.number));
        table->SetItemText(row, 1, disk.drive);
        table->SetItemText(row, 2, disk.capacity);
        table->SetItemText(row, 3, disk.free);
        table->SetItemText(row, 4, disk.status);
        table->SetItemText(row, 5, disk.kind);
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
        // Column 0 shows the disk number written by ShowDeviceInfo_HDD, and the run takes it less
        // one: "3" gives 2. Text that is no number converts to 0, gives -1 and is skipped.
        const int number = table->GetItemText(row, 0).toInt() - 1;
        if (number >= 0)
            disks.push_back({number, number});
    }
    // Filled before Start, because the list itself is moved into the run.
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
    CNvrConfigForm& f = m_form;
    // The callbacks below hold this copy, so a later format that refills m_formatDisks does not
    // change which disks they refresh.
    const std::vector<int> disks = m_formatDisks;
    // True means the end has been dealt with here; the success text and the reboot question follow
    // only on false.
    if (m_pFormat->ReportEnd(outcome, GetNVRName(),
                             [this](const QString& notice) { ShowEventInformation(notice); },
                             [this, disks] { RefreshHDDInfo(disks); }))
        return;
    f.m_pLabelFormatHDDNo->setText(tr("Format Completed"));
    if (ShowQuestionBox(tr("Information"),
                        tr("Format HDD successful, you need to reboot the NVR. Do you want "
                           "to reboot it now?"),
                        this)
        == QDialog::Accepted) {
        // The answer to the reboot may come after the dialog is destroyed; the QPointer is null by
        // then and the refresh is skipped.
        QPointer<CNVRConfig> self(this);
        m_pUpkeep->Reboot({tr("No privilege to reboot NVR."), tr("Reboot failed!")},
                          [self, disks](bool) {
            if (!self.isNull())
                self->RefreshHDDInfo(disks);
        });
    }
    f.m_pLabelFormatHDDNo->clear();
}

void CNVRConfig::RefreshHDDInfo(const std::vector<int>& numbers)
{
    if (numbers.empty())
        return;
    // The call fills this shared table and not m_logic, which changes only once the read has
    // succeeded. Both lambdas keep the table alive.
    auto pFresh = std::make_shared<NvrDiskTable>();
    m_pCalls
        ->Call([pFresh](const CDeviceCallToken& call) {
            return CNvrConfigLogic::ReadDiskTable(call.Login(), *pFresh);
        })
        .Busy(tr("Reading..."))
        .OnResult([this, pFresh, numbers](bool read) {
            if (!read)
                return;
            // Has to come first, as ShowDeviceInfo_HDD draws what m_logic holds.
            m_logic.TakeDisksAfterFormat(*pFresh, numbers);
            ShowDeviceInfo_HDD();
        })
        .OnEnd([this](DeviceCallEnd end) {
            ShowInformation(
                CDeviceCallQueue::WithEndText(tr("The disks could not be read again."), end));
        })
        .Start();
}
