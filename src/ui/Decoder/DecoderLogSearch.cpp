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
         {
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Alarm Input"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Alarm Output"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Motion Detection Starts"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Motion Detection Stops"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Video Tampering Starts"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Video Tampering Stops"),
         }},
        {2, 0x21,
         {
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Signal Lost"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Illegal Access"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "HDD Full"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "HDD Fault"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "DCD Lost"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "IP Address Conflict"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Network Broken"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Record Fault"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "IPC Link Disconnect"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Video Input Exception"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "IP camera has duplicated IP address"),
         }},
        {3, 0x41,
         {
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Turn On"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Turn Off"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Illegal Shutdown"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Reboot Device"),
         }},
        {3, 0x50,
         {
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Login"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Logout"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Settings"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Playback by File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Playback by Time"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Start Recording"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Stop Recording"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local PTZ Control"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Preview"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Time Configuration"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Upgrade"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Export Recording Files"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Formating HDD"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Export Config File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Import Config File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Backup File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Lock Recording Files"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Unlock Recording Files"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Manually Clear and Trigger Alarm Locally"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Add IPC"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Delete IPC"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Configure IPC"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Start Backup"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Stop Backup"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Backup Start Time"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Local Backup End Time"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Add Local Net Disk"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Delete Local Net Disk"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Configure Local Net Disk"),
         }},
        {3, 0x70,
         {
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Login"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Logout"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Start Recording"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Stop Start Recording"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Establish Transparent Channel"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Disconnect Transparent Channel"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Get Parameters Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Set Parameters Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Get Status Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Arm Software Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Disarm Software Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Reboot"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Voice Talking Starts"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Voice Talking Ends"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Upgrade"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Playback by File Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Playback by Time Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "PTZ Control Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Format HDD"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Shutdown"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Lock File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Unlock File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Export Config File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Import Config File"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Export Recording Files Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Manual Alarm"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Add IPC"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Delete IPC"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Remote Configure IPC"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Intelligent LIB Restart"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Add Net Disk Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Delete Net Disk Remotely"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Configure Net Disk Remotely"),
         }},
        {4, 0xA1,
         {
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "HDD Information"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "SMART Information"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Start Recording"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Stop Recording"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Recording Timeout"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Device Connect the front-end(IPC,etc.)"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Device Disconnect the front-end(IPC,etc.)"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Network HDD Information"),
             QT_TRANSLATE_NOOP("CDecoderLogSearch", "Raid Information"),
         }},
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
