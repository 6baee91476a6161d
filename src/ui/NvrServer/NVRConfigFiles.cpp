// The Files page: the NVR's record files of one camera in a time span, listed in batches
// by the shared search worker, and played in the remote play window.
#include "ui/NvrServer/NVRConfig.h"
#include "ui_NVRWndConfig.h"

#include "ui/Playback/RemotePlayWnd.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/RemoteFileSearchThread.h"
#include "ui/RemoteConfigDialogs/RemoteLogSearchThread.h"
#include "ui/RemoteConfigDialogs/RemoteSearchEvents.h"

#include "module/InfoMgr/CapabilitySet/RemoteSearchAccess.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

tagDeviceTime ToNvrTime(const QDateTime& time)
{
    tagDeviceTime device;
    device.Year = time.date().year();
    device.Month = time.date().month();
    device.Day = time.date().day();
    device.Hour = time.time().hour();
    device.Minute = time.time().minute();
    device.Second = time.time().second();
    return device;
}

// What a file search start gave: the find handle, or the library's error.
struct tagFindStart
{
    int handle = -1;
    std::uint32_t error = 0;
};

} // namespace

void CNVRConfig::ShowDeviceInfo_File()
{
    QComboBox* channels = m_form.m_pcomboBoxChannel;
    const int analog = U8(m_pData->deviceParams.W(), DeviceParams::kAnalogCount);
    for (int channel = 0; channel < analog && channel < CNvrConfigAccess::kScheduleChannels;
         ++channel)
        channels->addItem(tr("Camera") + QStringLiteral("%1").arg(channel + 1, 2, 10, QLatin1Char('0')),
                          channel);
    int listed = 0;
    for (int entry : CNvrConfigLogic::OfferedIPEntries(*m_pData))
        channels->addItem(tr("IP Camera") + QStringLiteral("%1").arg(++listed, 2, 10, QLatin1Char('0')),
                          entry);
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(m_pFileSearchThread.get(), &RemoteFileSearchThread::SetFileInfoNullToView, this,
            &CNVRConfig::OnSetFileInfoNullToView, Qt::UniqueConnection);
    connect(m_pFileSearchThread.get(), &RemoteFileSearchThread::SetFileInfoToView, this,
            &CNVRConfig::OnSetFileInfoToView, Qt::UniqueConnection);
}

void CNVRConfig::QueryRemoteFile()
{
    Ui_NVRWndConfig& f = m_form;
    // A search still handing over its rows is left to finish; nothing is opened meanwhile.
    if (!m_pFileSearchThread || m_pFileSearchThread->isRunning() || IsBusy())
        return;
    f.m_pFileTableView->ClearAll();
    CRemoteSearchAccess::FileCondition condition;
    condition.channel = f.m_pcomboBoxChannel->currentData().toInt() + 1;
    condition.fileType = 0xFF;
    const int attribute = f.m_pcomboBoxAttribute->currentData().toInt();
    condition.lockState = attribute == 1 ? 0 : attribute == 2 ? 1 : attribute == 0 ? 0xFF : 0;
    const QDateTime start = f.m_pFileStartDateTimeEdit->dateTime();
    const QDateTime stop = f.m_pFileStopDateTimeEdit->dateTime();
    if (start > stop) {
        ShowInformation(QObject::tr("The start time should be earlier than end time."));
        return;
    }
    condition.start = ToNvrTime(start);
    condition.stop = ToNvrTime(stop);
    const int userID = m_userID;
    auto pStart = std::make_shared<tagFindStart>();
    tagJob job;
    job.busyText = tr("Searching...");
    job.work = [userID, condition, pStart](tagNvrConfigData&) {
        pStart->handle = CRemoteSearchAccess::FindFile(userID, condition);
        if (pStart->handle < 0)
            pStart->error = CRemoteSearchAccess::LastError();
    };
    job.finish = [this, pStart, channel = condition.channel](tagNvrConfigData&) {
        const int handle = pStart->handle;
        if (handle < 0) {
            // A refused search says why instead of finding nothing.
            if (pStart->error == 2 || pStart->error == 13)
                ShowEventInformation(GetNVRName() + " " + tr("No privilege to query files."));
            else
                ShowEventInformation(GetNVRName() + " " + tr("File search failed!"));
            return;
        }
        if (!m_pFileSearchThread || m_pFileSearchThread->isRunning()) {
            DeviceCallDetail::Start([handle] { CRemoteSearchAccess::CloseFileSearch(handle); });
            return;
        }
        m_pFileSearchThread->SetFindHandle(handle);
        m_pFileSearchThread->SetCheckable(false);
        m_pFileSearchThread->StartSearch();
        m_lastRecordChannel = channel;
        auto* pProgress = new CProgress(this);
        pProgress->setAttribute(Qt::WA_DeleteOnClose);
        connect(this, &CNVRConfig::SetProgressChanged, pProgress,
                qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
        connect(pProgress, &CProgress::SignalCancel, this, &CNVRConfig::OnCancelFindFile);
        m_pProgress = pProgress;
        pProgress->open();
    };
    job.ended = [this](DeviceCallEnd) {
        // A start that answers later is closed by the library when the login goes.
        ShowEventInformation(GetNVRName() + " " + tr("File search failed!"));
    };
    RunJob(std::move(job));
}

void CNVRConfig::OnSetFileInfoToView(const QList<CTreeViewItem*>& items, int delivered, int total)
{
    QCoreApplication::postEvent(this, new RemoteFileEvent(items, delivered, total));
}

void CNVRConfig::OnSetFileInfoNullToView()
{
    emit SetProgressChanged(ProgressInfo{1, 1});
    ShowInformation(QObject::tr("No file found!"));
}

void CNVRConfig::OnCancelFindFile()
{
    // The search stops at its next step; the rows shown stay.
    if (m_pFileSearchThread)
        m_pFileSearchThread->StopSearch();
}

void CNVRConfig::customEvent(QEvent* event)
{
    const int type = int(event->type());
    CRemoteSearchThreadBase* pThread = nullptr;
    CTableView* table = nullptr;
    if (type == RemoteFileEvent::kType) {
        pThread = m_pFileSearchThread.get();
        table = m_form.m_pFileTableView;
    } else if (type == RemoteLogEvent::kType) {
        pThread = m_pLogSearchThread.get();
        table = m_form.m_pLogTreeView;
    }
    if (pThread == nullptr) {
        CBaseDialog::customEvent(event);
        return;
    }
    auto* pBatch = static_cast<CRemoteSearchEvent*>(event);
    table->AppendItems(pBatch->GetItems());
    table->scrollTo(table->GetIndex(table->RowCount() - 1, 0));
    pThread->ContinueSearch();
    int delivered = 0;
    int total = 0;
    pBatch->GetProgress(delivered, total);
    emit SetProgressChanged(ProgressInfo{delivered, total});
}

void CNVRConfig::OnRecordFileListClick(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    CTableView* table = m_form.m_pFileTableView;
    // The found record rides in a column the table does not show.
    CTreeViewItem* pRow = table->ItemFromIndex(table->GetIndex(index.row(), 0));
    if (pRow == nullptr)
        return;
    const QVariant value = pRow->GetData(RemoteFileSearchThread::kRecordColumn, Qt::UserRole);
    if (!value.canConvert<tagRemoteFileRecord>())
        return;
    const tagRemoteFileRecord record = value.value<tagRemoteFileRecord>();
    if (m_pRemotePlayWnd == nullptr)
        m_pRemotePlayWnd = new CRemotePlayWnd(m_context, this);
    if (m_pRemotePlayWnd->isHidden())
        m_pRemotePlayWnd->show();
    m_pRemotePlayWnd->OnStopPlay();
    m_pRemotePlayWnd->SetStreamParam(m_userID, std::string(), -1, -1, m_lastRecordChannel);
    m_pRemotePlayWnd->PlayRemoteFile(record.bytes.data(), record.bytes.size());
    m_pRemotePlayWnd->OnStartPlay();
}

void CNVRConfig::ReleaseSearches()
{
    // A search still running stops at its next step and goes when it has ended; nothing
    // waits for an NVR that does not answer.
    const auto retire = [this](CRemoteSearchThreadBase* pThread) {
        if (pThread == nullptr)
            return;
        pThread->disconnect(this);
        pThread->StopSearch();
        if (!pThread->isRunning()) {
            delete pThread;
            return;
        }
        QObject::connect(pThread, &QThread::finished, pThread, &QObject::deleteLater);
    };
    retire(m_pLogSearchThread.release());
    retire(m_pFileSearchThread.release());
}
