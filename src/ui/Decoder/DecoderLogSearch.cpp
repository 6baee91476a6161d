#include "DecoderLogSearch.h"

#include "DecoderUpkeep.h"

#include "ui_DecodeWndConfig.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/RemoteLogSearchThread.h"
#include "ui/RemoteConfigDialogs/RemoteSearchEvents.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/CapabilitySet/RemoteSearchAccess.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdint>
#include <memory>

using Vantic::CRemoteSearchAccess;
using Vantic::tagDeviceTime;

namespace {

// Runs of minor log types: the first code, then the texts of consecutive codes.
struct tagMinorRun
{
    int major;
    int firstCode;
    std::vector<const char*> texts;
};

const std::vector<tagMinorRun>& MinorRuns()
{
    static const std::vector<tagMinorRun> runs = {
        {1, 1,
         {QT_TR_NOOP("Alarm Input"), QT_TR_NOOP("Alarm Output"),
          QT_TR_NOOP("Motion Detection Starts"), QT_TR_NOOP("Motion Detection Stops"),
          QT_TR_NOOP("Video Tampering Starts"), QT_TR_NOOP("Video Tampering Stops")}},
        {2, 0x21,
         {QT_TR_NOOP("Signal Lost"), QT_TR_NOOP("Illegal Access"), QT_TR_NOOP("HDD Full"),
          QT_TR_NOOP("HDD Fault"), QT_TR_NOOP("DCD Lost"), QT_TR_NOOP("IP Address Conflict"),
          QT_TR_NOOP("Network Broken"), QT_TR_NOOP("Record Fault"),
          QT_TR_NOOP("IPC Link Disconnect"), QT_TR_NOOP("Video Input Exception"),
          QT_TR_NOOP("IP camera has duplicated IP address")}},
        {3, 0x41,
         {QT_TR_NOOP("Turn On"), QT_TR_NOOP("Turn Off"), QT_TR_NOOP("Illegal Shutdown"),
          QT_TR_NOOP("Local Reboot Device")}},
        {3, 0x50,
         {QT_TR_NOOP("Local Login"), QT_TR_NOOP("Local Logout"), QT_TR_NOOP("Local Settings"),
          QT_TR_NOOP("Local Playback by File"), QT_TR_NOOP("Local Playback by Time"),
          QT_TR_NOOP("Local Start Recording"), QT_TR_NOOP("Local Stop Recording"),
          QT_TR_NOOP("Local PTZ Control"), QT_TR_NOOP("Local Preview"),
          QT_TR_NOOP("Local Time Configuration"), QT_TR_NOOP("Local Upgrade"),
          QT_TR_NOOP("Local Export Recording Files"), QT_TR_NOOP("Local Formating HDD"),
          QT_TR_NOOP("Local Export Config File"), QT_TR_NOOP("Local Import Config File"),
          QT_TR_NOOP("Local Backup File"), QT_TR_NOOP("Local Lock Recording Files"),
          QT_TR_NOOP("Local Unlock Recording Files"),
          QT_TR_NOOP("Manually Clear and Trigger Alarm Locally"), QT_TR_NOOP("Local Add IPC"),
          QT_TR_NOOP("Local Delete IPC"), QT_TR_NOOP("Local Configure IPC"),
          QT_TR_NOOP("Local Start Backup"), QT_TR_NOOP("Local Stop Backup"),
          QT_TR_NOOP("Local Backup Start Time"), QT_TR_NOOP("Local Backup End Time"),
          QT_TR_NOOP("Add Local Net Disk"), QT_TR_NOOP("Delete Local Net Disk"),
          QT_TR_NOOP("Configure Local Net Disk")}},
        {3, 0x70,
         {QT_TR_NOOP("Remote Login"), QT_TR_NOOP("Remote Logout"),
          QT_TR_NOOP("Remote Start Recording"), QT_TR_NOOP("Stop Start Recording"),
          QT_TR_NOOP("Establish Transparent Channel"),
          QT_TR_NOOP("Disconnect Transparent Channel"), QT_TR_NOOP("Get Parameters Remotely"),
          QT_TR_NOOP("Set Parameters Remotely"), QT_TR_NOOP("Get Status Remotely"),
          QT_TR_NOOP("Arm Software Remotely"), QT_TR_NOOP("Disarm Software Remotely"),
          QT_TR_NOOP("Remote Reboot"), QT_TR_NOOP("Voice Talking Starts"),
          QT_TR_NOOP("Voice Talking Ends"), QT_TR_NOOP("Remote Upgrade"),
          QT_TR_NOOP("Playback by File Remotely"), QT_TR_NOOP("Playback by Time Remotely"),
          QT_TR_NOOP("PTZ Control Remotely"), QT_TR_NOOP("Remote Format HDD"),
          QT_TR_NOOP("Remote Shutdown"), QT_TR_NOOP("Remote Lock File"),
          QT_TR_NOOP("Remote Unlock File"), QT_TR_NOOP("Remote Export Config File"),
          QT_TR_NOOP("Remote Import Config File"), QT_TR_NOOP("Export Recording Files Remotely"),
          QT_TR_NOOP("Remote Manual Alarm"), QT_TR_NOOP("Remote Add IPC"),
          QT_TR_NOOP("Remote Delete IPC"), QT_TR_NOOP("Remote Configure IPC"),
          QT_TR_NOOP("Intelligent LIB Restart"), QT_TR_NOOP("Add Net Disk Remotely"),
          QT_TR_NOOP("Delete Net Disk Remotely"), QT_TR_NOOP("Configure Net Disk Remotely")}},
        {4, 0xA1,
         {QT_TR_NOOP("HDD Information"), QT_TR_NOOP("SMART Information"),
          QT_TR_NOOP("Start Recording"), QT_TR_NOOP("Stop Recording"),
          QT_TR_NOOP("Recording Timeout"), QT_TR_NOOP("Device Connect the front-end(IPC,etc.)"),
          QT_TR_NOOP("Device Disconnect the front-end(IPC,etc.)"),
          QT_TR_NOOP("Network HDD Information"), QT_TR_NOOP("Raid Information")}},
    };
    return runs;
}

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

// The two searches a query opens, and the library's error after the first.
struct tagLogHandles
{
    int normal = -1;
    int smart = -1;
    std::uint32_t error = 0;
};

void CloseHandlesDetached(int normal, int smart)
{
    if (normal < 0 && smart < 0)
        return;
    RunDeviceWorkDetached([normal, smart] {
        if (normal >= 0)
            CRemoteSearchAccess::CloseLogSearch(normal);
        if (smart >= 0)
            CRemoteSearchAccess::CloseLogSearch(smart);
    });
}

} // namespace

std::vector<std::pair<int, QString>> CDecoderLogSearch::MinorTypes(int major)
{
    std::vector<std::pair<int, QString>> types;
    if (major < 0 || major > 4)
        return types;
    types.emplace_back(0, tr("All"));
    for (const tagMinorRun& run : MinorRuns()) {
        if (run.major != major)
            continue;
        int code = run.firstCode;
        for (const char* text : run.texts)
            types.emplace_back(code++, tr(text));
    }
    return types;
}

CDecoderLogSearch::CDecoderLogSearch(CUiContext& context, QWidget* dialog,
                                     Ui::DecodeWndConfig& form)
    : QObject(dialog)
    , m_context(context)
    , m_pDialog(dialog)
    , m_form(form)
    , m_pThread(new RemoteLogSearchThread())
{
    connect(m_form.m_pQueryModecomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDecoderLogSearch::QueryModeChange);
    connect(m_form.m_pMainTypecomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDecoderLogSearch::MainTypeChange);
    connect(m_form.m_pLogSearchBtn, &QPushButton::clicked, this,
            &CDecoderLogSearch::QueryRemoteLog);
}

CDecoderLogSearch::~CDecoderLogSearch()
{
    if (m_pProgress != nullptr)
        m_pProgress->close();
    m_pThread->StopSearch();
    // A read that the decoder holds up ends with the library's time-out; the dialog does not
    // wait that long: the thread then deletes itself once it has closed its handles.
    if (m_pThread->wait(kStopWaitMs)) {
        delete m_pThread;
        return;
    }
    RemoteLogSearchThread* pThread = m_pThread;
    pThread->disconnect(this);
    connect(pThread, &QThread::finished, pThread, &QObject::deleteLater);
    if (pThread->isFinished())
        delete pThread;
}

void CDecoderLogSearch::SetLogin(int userId, int deviceType)
{
    m_userId = userId;
    m_deviceType = deviceType;
    m_pThread->SetDeviceType(deviceType);
}

void CDecoderLogSearch::FillLogMajorTypes()
{
    QComboBox* pMajors = m_form.m_pMainTypecomboBox;
    pMajors->clear();
    pMajors->addItem(tr("All"), 0);
    AddLogMajorType(tr("Alarm"), 1);
    AddLogMajorType(tr("Exception"), 2);
    AddLogMajorType(tr("Operation"), 3);
    AddLogMajorType(tr("Information"), 4);
}

void CDecoderLogSearch::AddLogMajorType(const QString& text, int value)
{
    const Vantic::CDeviceTypeAbility* pTypes = m_context.Module<Vantic::CDeviceTypeAbility>();
    if (pTypes != nullptr
        && pTypes->SupportsLogMajorType(static_cast<std::uint16_t>(m_deviceType), value))
        m_form.m_pMainTypecomboBox->addItem(text, value);
}

void CDecoderLogSearch::ShowDeviceInfo_Log()
{
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(m_pThread, &RemoteLogSearchThread::SetLogInfoNullToView, this,
            &CDecoderLogSearch::OnSetLogInfoNullToView, Qt::UniqueConnection);
    connect(m_pThread, &RemoteLogSearchThread::SetLogInfoToView, this,
            &CDecoderLogSearch::OnSetLogInfoToView, Qt::UniqueConnection);
}

bool CDecoderLogSearch::IsSearching() const
{
    return m_pOpening != nullptr || m_pThread->isRunning();
}

void CDecoderLogSearch::QueryModeChange()
{
    const int mode = m_form.m_pQueryModecomboBox->currentData().toInt();
    m_form.m_pMainTypecomboBox->setEnabled(FiltersByType(mode));
    m_form.m_pMinorTypecomboBox->setEnabled(FiltersByType(mode));
    m_form.m_pLogStartDateTimeEdit->setEnabled(FiltersByTime(mode));
    m_form.m_pLogStopDateTimeEdit->setEnabled(FiltersByTime(mode));
}

void CDecoderLogSearch::MainTypeChange()
{
    const std::vector<std::pair<int, QString>> types =
        MinorTypes(m_form.m_pMainTypecomboBox->currentData().toInt());
    if (types.empty())
        return;
    QComboBox* pMinors = m_form.m_pMinorTypecomboBox;
    pMinors->clear();
    for (const auto& [code, text] : types)
        pMinors->addItem(text, code);
}

void CDecoderLogSearch::Inform(const QString& text)
{
    if (CBusinessInterfaceMgr* pMessages = m_context.Business())
        pMessages->ShowInformation(text, m_pDialog.data());
}

void CDecoderLogSearch::QueryRemoteLog()
{
    // A second search waits for the first to end.
    if (IsSearching()) {
        emit SignalSearchRefused();
        return;
    }
    m_form.m_pLogTreeView->ClearAll();
    const int mode = m_form.m_pQueryModecomboBox->currentData().toInt();
    const int major = m_form.m_pMainTypecomboBox->currentData().toInt();
    const int minor = m_form.m_pMinorTypecomboBox->currentData().toInt();
    const QDateTime startTime = m_form.m_pLogStartDateTimeEdit->dateTime();
    const QDateTime stopTime = m_form.m_pLogStopDateTimeEdit->dateTime();
    if (FiltersByTime(mode) && startTime > stopTime) {
        Inform(QObject::tr("The start time should be earlier than end time."));
        emit SignalSearchRefused();
        return;
    }
    const tagDeviceTime start = LogTime(startTime);
    const tagDeviceTime stop = LogTime(stopTime);
    const int userId = m_userId;
    m_pOpening =
        RunDeviceCall(this,
                      [=] {
                          tagLogHandles handles;
                          handles.normal = CRemoteSearchAccess::FindLog(userId, mode, major,
                                                                        minor, start, stop, false);
                          handles.error = CRemoteSearchAccess::LastError();
                          if (handles.normal < 0 && (handles.error == 2 || handles.error == 13))
                              return handles;
                          handles.smart = CRemoteSearchAccess::FindLog(userId, mode, major,
                                                                       minor, start, stop, true);
                          return handles;
                      })
            .OnResult([=](const tagLogHandles& handles) {
                m_pOpening = nullptr;
                if (handles.normal < 0 && (handles.error == 2 || handles.error == 13)) {
                    CloseHandlesDetached(-1, handles.smart);
                    ShowMessageBox(tr("Information"), tr("No query log privilege."),
                                   m_pDialog.data());
                    emit SignalSearchRefused();
                    return;
                }
                // Any other failure searches with the failed handle: it finds nothing.
                m_pThread->SetSearchParam(userId, handles.normal, handles.smart, mode, major,
                                          minor, start, stop);
                auto* pProgress = new CProgress(m_pDialog.data());
                pProgress->setAttribute(Qt::WA_DeleteOnClose);
                connect(this, &CDecoderLogSearch::SetProgressChanged, pProgress,
                        qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
                connect(pProgress, &CProgress::SignalCancel, this,
                        &CDecoderLogSearch::OnCancelFindLog);
                m_pProgress = pProgress;
                m_pThread->StartSearch();
                pProgress->open();
            })
            .OnEnd([this](DeviceCallEnd) {
                // The decoder did not answer in time: a failure, not an empty log.
                m_pOpening = nullptr;
                if (CBusinessInterfaceMgr* pMessages = m_context.Business())
                    pMessages->ShowEventInformation(
                        CDecoderUpkeep::DecoderNameOf(m_context, m_userId) + " "
                            + tr("Log search failed!"),
                        m_pDialog.data());
                emit SignalSearchRefused();
            })
            // Searches opened for a dialog that went are closed again.
            .OnDiscard([](tagLogHandles& handles) {
                CloseHandlesDetached(handles.normal, handles.smart);
            })
            .Busy(tr("Please wait..."), m_pDialog.data(), false)
            .Timeout(kCallTimeoutMs)
            .Start();
}

void CDecoderLogSearch::OnSetLogInfoToView(const QList<CTreeViewItem*>& items, int delivered,
                                           int total)
{
    QCoreApplication::postEvent(this, new RemoteLogEvent(items, delivered, total));
}

void CDecoderLogSearch::customEvent(QEvent* event)
{
    if (int(event->type()) != RemoteLogEvent::kType) {
        QObject::customEvent(event);
        return;
    }
    auto* pBatch = static_cast<RemoteLogEvent*>(event);
    CTableView* pTable = m_form.m_pLogTreeView;
    pTable->AppendItems(pBatch->GetItems());
    pTable->scrollTo(pTable->GetIndex(pTable->RowCount() - 1, 0));
    m_pThread->ContinueSearch();
    int delivered = 0;
    int total = 0;
    pBatch->GetProgress(delivered, total);
    emit SetProgressChanged(ProgressInfo{delivered, total});
}

void CDecoderLogSearch::OnSetLogInfoNullToView()
{
    emit SetProgressChanged(ProgressInfo{1, 1});
    Inform(tr("No log found!"));
}

void CDecoderLogSearch::OnCancelFindLog()
{
    // The thread stops after the batch it prepares; the rows shown stay. The GUI does not
    // wait for it: a new search is refused until it has ended.
    m_pThread->StopSearch();
}
