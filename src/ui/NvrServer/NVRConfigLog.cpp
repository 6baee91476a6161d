// The Log page: the NVR's own log by type and time, listed in batches by the shared search
// worker.
#include "ui/NvrServer/NVRConfig.h"
#include "ui_NVRWndConfig.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/RemoteLogSearchThread.h"
#include "ui/RemoteConfigDialogs/RemoteSearchEvents.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/CapabilitySet/RemoteSearchAccess.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>

using namespace Vantic;

namespace {

// Runs a log query in two stages. A job opens a normal and a smart search and keeps their handles
// in a shared tagLogHandles; its finish step then passes them to m_pLogSearchThread, which reports
// back through the signals connected in ShowDeviceInfo_Log. Found rows are posted to the dialog as
// events, while a progress dialog offers to cancel. If the worker cannot take the handles,
// CloseLogHandles closes them. The combo boxes decide the mode and types that a query uses.
tagDeviceTime LogTime(const QDateTime& time)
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

// The two searches a log query opens, and the library's error after the first.
struct tagLogHandles
{
    // A negative handle means that the search is not open; 0 counts as an open one.
    int normal = -1;
    int smart = -1;
    std::uint32_t error = 0;
};

// Takes the handles by value and skips a negative one, so it also serves when only the first
// search was opened.
void CloseLogHandles(int normal, int smart)
{
    if (normal < 0 && smart < 0)
        return;
    DeviceCallDetail::Start([normal, smart] {
        if (normal >= 0)
            CRemoteSearchAccess::CloseLogSearch(normal);
        if (smart >= 0)
            CRemoteSearchAccess::CloseLogSearch(smart);
    });
}

} // namespace

void CNVRConfig::ShowDeviceInfo_Log()
{
    // Qt needs the list type registered to carry it through a queued connection between threads.
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    // Qt::UniqueConnection keeps a repeated call from connecting twice, which would deliver each
    // batch of rows twice.
    connect(m_pLogSearchThread.get(), &RemoteLogSearchThread::SetLogInfoNullToView, this,
            &CNVRConfig::OnSetLogInfoNullToView, Qt::UniqueConnection);
    connect(m_pLogSearchThread.get(), &RemoteLogSearchThread::SetLogInfoToView, this,
            &CNVRConfig::OnSetLogInfoToView, Qt::UniqueConnection);
}

void CNVRConfig::FillLogMajorTypes()
{
    m_form.m_pMainTypecomboBox->clear();
    // "All" is offered for every device; the types below appear only if the device type supports
    // them. The numbers become the item data that MainTypeChange and QueryRemoteLog read.
    m_form.m_pMainTypecomboBox->addItem(tr("All"), 0);
    AddLogMajorType(tr("Alarm"), 1);
    AddLogMajorType(tr("Exception"), 2);
    AddLogMajorType(tr("Operation"), 3);
    AddLogMajorType(tr("Information"), 4);
}

void CNVRConfig::AddLogMajorType(const QString& text, int value)
{
    // Without the ability module the type is left out.
    const CDeviceTypeAbility* pTypes = m_context.Module<CDeviceTypeAbility>();
    if (pTypes != nullptr && pTypes->SupportsLogMajorType(m_pData->TypeCode(), value))
        m_form.m_pMainTypecomboBox->addItem(text, value);
}

void CNVRConfig::QueryModeChange()
{
    Ui_NVRWndConfig& f = m_form;
    const int mode = f.m_pQueryModecomboBox->currentData().toInt();
    // Mode 0 disables both groups, 1 enables the types only, 2 the times only, and 3 both.
    const bool types = mode != 0 && mode != 2;
    const bool times = mode != 0 && mode != 1;
    f.m_pMainTypecomboBox->setEnabled(types);
    f.m_pMinorTypecomboBox->setEnabled(types);
    f.m_pLogStartDateTimeEdit->setEnabled(times);
    f.m_pLogStopDateTimeEdit->setEnabled(times);
}

void CNVRConfig::MainTypeChange()
{
    // An empty combo box has no current data, which converts to 0, so the minor types of "All" are
    // listed.
    const int major = m_form.m_pMainTypecomboBox->currentData().toInt();
    if (major < 0 || major > 4)
        return;
    QComboBox* minors = m_form.m_pMinorTypecomboBox;
    minors->clear();
    for (const auto& [code, text] : CNvrConfigLogic::LogMinorTypes(major)) {
        minors->addItem(text, code);
        // The item just added is the last one, hence count less one.
        minors->setItemData(minors->count() - 1, text, Qt::ToolTipRole);
    }
}

void CNVRConfig::QueryRemoteLog()
{
    Ui_NVRWndConfig& f = m_form;
    // A running worker still uses its own handles, so a second query is turned away until it has
    // ended.
    if (!m_pLogSearchThread || m_pLogSearchThread->isRunning() || IsBusy())
        return;
    f.m_pLogTreeView->ClearAll();
    const int mode = f.m_pQueryModecomboBox->currentData().toInt();
    const int major = f.m_pMainTypecomboBox->currentData().toInt();
    const int minor = f.m_pMinorTypecomboBox->currentData().toInt();
    const QDateTime startTime = f.m_pLogStartDateTimeEdit->dateTime();
    const QDateTime stopTime = f.m_pLogStopDateTimeEdit->dateTime();
    // The times are compared only in the modes that use them; equal times pass.
    if ((mode == 2 || mode == 3) && startTime > stopTime) {
        ShowInformation(QObject::tr("The start time should be earlier than end time."));
        return;
    }
    // All input is read from the widgets before the job is built, so the work step uses copies and
    // touches no widget.
    const tagDeviceTime start = LogTime(startTime);
    const tagDeviceTime stop = LogTime(stopTime);
    const int userID = m_userID;
    auto pHandles = std::make_shared<tagLogHandles>();
    tagJob job;
    job.busyText = tr("Searching...");
    job.work = [=](tagNvrConfigData&) {
        pHandles->normal = CRemoteSearchAccess::FindLog(userID, mode, major, minor, start, stop,
                                                        false);
        if (pHandles->normal < 0) {
            // Fetched right after the failed call, since the finish step that shows the reason
            // runs later.
            pHandles->error = CRemoteSearchAccess::LastError();
            return;
        }
        // Opened only once the normal search is open. A failure here does not fail the query:
        // finish tests the normal handle alone and passes the smart one on as it is.
        pHandles->smart = CRemoteSearchAccess::FindLog(userID, mode, major, minor, start, stop,
                                                       true);
    };
    job.finish = [=](tagNvrConfigData&) {
        if (pHandles->normal < 0) {
            // A refused search says why.
            if (pHandles->error == 2 || pHandles->error == 13)
                ShowMessageBox(tr("Information"), tr("No query log privilege."), this);
            else
                ShowEventInformation(GetNVRName() + " " + tr("Log search failed!"));
            return;
        }
        // Checked again because the worker may have been started or released while the job ran.
        // The handles just opened then have no other owner and are closed here.
        if (!m_pLogSearchThread || m_pLogSearchThread->isRunning()) {
            CloseLogHandles(pHandles->normal, pHandles->smart);
            return;
        }
        m_pLogSearchThread->SetSearchParam(userID, pHandles->normal, pHandles->smart, mode, major,
                                           minor, start, stop);
        m_pLogSearchThread->StartSearch();
        // Deletes itself when closed. open() returns at once, so the search goes on while the
        // dialog is shown.
        auto* pProgress = new CProgress(this);
        pProgress->setAttribute(Qt::WA_DeleteOnClose);
        connect(this, &CNVRConfig::SetProgressChanged, pProgress,
                qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
        connect(pProgress, &CProgress::SignalCancel, this, &CNVRConfig::OnCancelFindLog);
        m_pProgress = pProgress;
        pProgress->open();
    };
    job.ended = [this](DeviceCallEnd) {
        ShowEventInformation(GetNVRName() + " " + tr("Log search failed!"));
    };
    RunJob(std::move(job));
}

void CNVRConfig::OnSetLogInfoToView(const QList<CTreeViewItem*>& items, int delivered, int total)
{
    // The rows reach the dialog through its event loop. Qt takes ownership of a posted event and
    // deletes it after delivery, so it must be created with new.
    QCoreApplication::postEvent(this, new RemoteLogEvent(items, delivered, total));
}

void CNVRConfig::OnSetLogInfoNullToView()
{
    emit SetProgressChanged(ProgressInfo{1, 1});
    ShowInformation(tr("No log found!"));
}

void CNVRConfig::OnCancelFindLog()
{
    // The search stops at its next step; the rows shown stay.
    if (m_pLogSearchThread)
        m_pLogSearchThread->StopSearch();
}
