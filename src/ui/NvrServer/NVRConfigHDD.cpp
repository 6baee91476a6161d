// The HDD page: the NVR's disks, and formatting the checked ones one after the other with
// the progress polled once a second.
#include "ui/NvrServer/NVRConfig.h"
#include "ui_NVRWndConfig.h"

#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceMaintenanceAccess.h"

#include <QDateTime>
#include <QTimer>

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
    if (IsBusy() || m_bFormatRunning)
        return;
    m_formatDisks.clear();
    m_formatFailures.clear();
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
    for (int row : rows) {
        const int number = table->GetItemText(row, 0).toInt() - 1;
        if (number >= 0)
            m_formatDisks.push_back(number);
    }
    m_formatPosition = 0;
    FormatSignalHDD();
}

void CNVRConfig::AddFormatFailure()
{
    m_formatFailures.push_back(tr("Hard disk ")
                               + QString::number(m_formatDisks[m_formatPosition] + 1) + " ");
}

void CNVRConfig::FinishFormat()
{
    Ui_NVRWndConfig& f = m_form;
    m_bFormatRunning = false;
    GetContentFrame()->setEnabled(true);
    f.m_pHDDFromatBtn->setEnabled(true);
    const QString name = GetNVRName();
    const std::vector<int> disks = m_formatDisks;
    if (!m_formatFailures.isEmpty()) {
        RefreshHDDInfo(disks);
        ShowEventInformation(name + " " + m_formatFailures.join(QString())
                             + tr(" HDD formatting failed!"));
    } else {
        f.m_pLabelFormatHDDNo->setText(tr("Format Completed"));
        if (ShowQuestionBox(tr("Information"),
                            tr("Format HDD successful, you need to reboot the NVR. Do you want "
                               "to reboot it now?"),
                            this)
            == QDialog::Accepted) {
            QPointer<CNVRConfig> self(this);
            Reboot([self, disks] {
                if (!self.isNull())
                    self->RefreshHDDInfo(disks);
            });
        }
    }
    f.m_pLabelFormatHDDNo->clear();
}

void CNVRConfig::FormatSignalHDD()
{
    if (m_formatPosition >= m_formatDisks.size()) {
        FinishFormat();
        return;
    }
    const int userID = m_userID;
    const int number = m_formatDisks[m_formatPosition];
    auto pResult = std::make_shared<std::pair<int, std::uint32_t>>(-1, 0);
    tagJob job;
    job.busyText = tr("Please wait...");
    job.work = [userID, number, pResult](tagNvrConfigData&) {
        pResult->first = CDeviceMaintenanceAccess::FormatDisk(userID, number);
        if (pResult->first < 0)
            pResult->second = CDeviceMaintenanceAccess::LastError();
    };
    job.finish = [this, pResult](tagNvrConfigData&) {
        Ui_NVRWndConfig& f = m_form;
        m_formatHandle = pResult->first;
        if (m_formatHandle < 0) {
            if (pResult->second == 2 || pResult->second == 13) {
                ShowEventInformation(GetNVRName() + " " + tr("No privilege to format HDD."));
                m_bFormatRunning = false;
                GetContentFrame()->setEnabled(true);
                f.m_pHDDFromatBtn->setEnabled(true);
                return;
            }
            AddFormatFailure();
        } else {
            f.m_pHDDProgressBar->setValue(0);
        }
        m_bFormatRunning = true;
        m_formatFailingSinceMs = -1;
        f.m_pHDDFromatBtn->setEnabled(false);
        GetContentFrame()->setEnabled(false);
        if (m_pFormatTimer == nullptr) {
            m_pFormatTimer = new QTimer(this);
            connect(m_pFormatTimer, &QTimer::timeout, this, &CNVRConfig::FormatOnTimer);
        }
        m_pFormatTimer->start(1000);
    };
    job.ended = [this](DeviceCallEnd) {
        // A start that did not answer counts as failed; a handle it returns later is closed
        // by the library's side when the login goes.
        AddFormatFailure();
        ++m_formatPosition;
        FormatSignalHDD();
    };
    RunJob(std::move(job));
}

void CNVRConfig::FormatOnTimer()
{
    if (m_bFormatPolling)
        return;
    const auto nextDisk = [this] {
        m_pFormatTimer->stop();
        ++m_formatPosition;
        FormatSignalHDD();
    };
    if (m_formatHandle < 0) {
        nextDisk();
        return;
    }
    m_bFormatPolling = true;
    const int handle = m_formatHandle;
    struct tagPoll
    {
        bool answered = false;
        int disk = 0;
        int percent = 0;
        int status = 0;
    };
    auto pPoll = std::make_shared<tagPoll>();
    const auto failed = [this, handle, nextDisk] {
        // The NVR stopped answering about this disk: after a while it counts as failed.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (m_formatFailingSinceMs < 0)
            m_formatFailingSinceMs = now;
        if (now - m_formatFailingSinceMs < kFormatGiveUpMs)
            return;
        DeviceCallDetail::Start([handle] { CDeviceMaintenanceAccess::CloseFormat(handle); });
        m_formatHandle = -1;
        AddFormatFailure();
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
            Ui_NVRWndConfig& f = m_form;
            f.m_pLabelFormatHDDNo->setText(
                tr("Formatting HDD ") + QString::number(m_formatDisks[m_formatPosition] + 1));
            if (pPoll->status == CDeviceMaintenanceAccess::FormatRunning) {
                f.m_pHDDProgressBar->setValue(pPoll->percent);
                return;
            }
            DeviceCallDetail::Start([handle] { CDeviceMaintenanceAccess::CloseFormat(handle); });
            m_formatHandle = -1;
            if (pPoll->status == CDeviceMaintenanceAccess::FormatDone) {
                f.m_pHDDProgressBar->setValue(100);
            } else {
                if (pPoll->status == CDeviceMaintenanceAccess::FormatAbnormal)
                    f.m_pHDDProgressBar->setValue(pPoll->percent);
                AddFormatFailure();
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

void CNVRConfig::RefreshHDDInfo(const std::vector<int>& numbers)
{
    if (numbers.empty())
        return;
    const int userID = m_userID;
    auto pFresh = std::make_shared<ConfigBlock<DiskTable::kBytes>>();
    auto pRead = std::make_shared<bool>(false);
    tagJob job;
    job.busyText = tr("Reading...");
    job.work = [userID, pFresh, pRead](tagNvrConfigData&) {
        *pRead = CDeviceConfigAccess::Read(userID, DeviceRecord::Disks, 0, *pFresh) == 0;
    };
    job.finish = [this, pFresh, pRead, numbers](tagNvrConfigData&) {
        if (!*pRead)
            return;
        CNvrConfigLogic::KeepWordAfterFormat(m_pData->disks, *pFresh, numbers);
        m_pData->disks = *pFresh;
        ShowDeviceInfo_HDD();
    };
    RunJob(std::move(job));
}
