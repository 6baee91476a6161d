#include "ui/ConfigPages/RemoteLogPage.h"

#include "ui/ConfigPages/PageCalls.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/RemoteLogSearchThread.h"
#include "ui/RemoteConfigDialogs/RemoteSearchEvents.h"

#include "module/InfoMgr/CapabilitySet/RemoteSearchAccess.h"

#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>

#include <cstdint>

using Vantic::CRemoteSearchAccess;
using Vantic::tagDeviceTime;

namespace {

// The two searches a query opens, and the library's error after the first.
struct tagLogHandles
{
    int normal = -1;
    int smart = -1;
    std::uint32_t error = 0;
    int login = -1; // the login the handles belong to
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

CRemoteLogPage::CRemoteLogPage(tagSearchPageHost host, tagRemoteLogView view,
                               tagRemoteLogTexts texts)
    : CRemoteSearchPage(std::move(host), new RemoteLogSearchThread(), view.pTable,
                        RemoteLogEvent::kType)
    , m_view(view)
    , m_texts(std::move(texts))
{
    RemoteLogSearchThread* pThread = SearchThread();
    connect(pThread, &RemoteLogSearchThread::SetLogInfoToView, this,
            &CRemoteLogPage::PostBatch);
    connect(pThread, &RemoteLogSearchThread::SetLogInfoNullToView, this,
            [this] { NoneFound(m_texts.noneFound); });
    connect(pThread, &RemoteLogSearchThread::SetLogSearchTimedOut, this,
            [this] { SearchFailed(m_texts.unanswered); });
}

CRemoteLogPage::~CRemoteLogPage() = default;

RemoteLogSearchThread* CRemoteLogPage::SearchThread() const
{
    return static_cast<RemoteLogSearchThread*>(Thread());
}

void CRemoteLogPage::SetDeviceType(int deviceType)
{
    m_deviceType = deviceType;
    if (deviceType >= 0)
        SearchThread()->SetDeviceType(deviceType);
}

void CRemoteLogPage::FillLogMajorTypes(const std::function<bool(int code)>& keeps)
{
    QComboBox* pMajors = m_view.pMajor;
    pMajors->clear();
    for (const auto& [code, text] : m_texts.majors) {
        if (code == 0 || (keeps && keeps(code)))
            pMajors->addItem(text, code);
    }
}

void CRemoteLogPage::QueryModeChange()
{
    const int mode = m_view.pMode->currentData().toInt();
    m_view.pMajor->setEnabled(FiltersByType(mode));
    m_view.pMinor->setEnabled(FiltersByType(mode));
    m_view.pStart->setEnabled(FiltersByTime(mode));
    m_view.pStop->setEnabled(FiltersByTime(mode));
}

void CRemoteLogPage::MainTypeChange()
{
    const QVariant value = m_view.pMajor->currentData();
    const LogTypes types = m_texts.minors(value.isValid() ? value.toInt() : 0);
    if (types.empty())
        return;
    QComboBox* pMinors = m_view.pMinor;
    pMinors->clear();
    for (const auto& [code, text] : types) {
        pMinors->addItem(text, code);
        pMinors->setItemData(pMinors->count() - 1, text, Qt::ToolTipRole);
    }
}

void CRemoteLogPage::QueryRemoteLog()
{
    // A second search waits for the first to end.
    if (IsSearching() || Calls().IsBusy()) {
        emit SignalSearchRefused();
        return;
    }
    m_view.pTable->ClearAll();
    const int mode = m_view.pMode->currentData().toInt();
    const int major = m_view.pMajor->currentData().toInt();
    const int minor = m_view.pMinor->currentData().toInt();
    const QDateTime startTime = m_view.pStart->dateTime();
    const QDateTime stopTime = m_view.pStop->dateTime();
    if (FiltersByTime(mode) && startTime > stopTime) {
        Inform(m_texts.startAfterStop);
        emit SignalSearchRefused();
        return;
    }
    const tagDeviceTime start = ConfigPages::DeviceTime(startTime);
    const tagDeviceTime stop = ConfigPages::DeviceTime(stopTime);
    const bool searchRefused = m_texts.refused == tagRemoteLogTexts::Refused::SearchAnyway;
    SetOpening(true);
    Calls()
        .Call([=](const CDeviceCallToken& call) {
            tagLogHandles handles;
            const int userId = call.Login();
            handles.login = userId;
            handles.normal =
                CRemoteSearchAccess::FindLog(userId, mode, major, minor, start, stop, false);
            handles.error = CRemoteSearchAccess::LastError();
            const bool privilege = ConfigPages::IsPrivilegeError(handles.error);
            if (handles.normal < 0 && (privilege || !searchRefused))
                return handles;
            handles.smart =
                CRemoteSearchAccess::FindLog(userId, mode, major, minor, start, stop, true);
            return handles;
        })
        .Busy(m_texts.busy)
        .OnResult([=](const tagLogHandles& handles) {
            SetOpening(false);
            const bool privilege = ConfigPages::IsPrivilegeError(handles.error);
            if (handles.normal < 0 && (privilege || !searchRefused)) {
                CloseHandlesDetached(-1, handles.smart);
                if (!privilege) {
                    if (m_texts.refused == tagRemoteLogTexts::Refused::Say)
                        Fail(m_texts.failed);
                }
                else if (m_texts.privilegeCaption.isEmpty())
                    Fail(m_texts.privilege);
                else
                    ShowMessageBox(m_texts.privilegeCaption, m_texts.privilege, Dialog());
                emit SignalSearchRefused();
                return;
            }
            RemoteLogSearchThread* pThread = SearchThread();
            pThread->SetSearchParam(handles.login, handles.normal, handles.smart, mode, major,
                                    minor, start, stop);
            OpenProgress();
            pThread->StartSearch();
        })
        .OnEnd([this](DeviceCallEnd) {
            // The device did not answer: a failure, not an empty log.
            SetOpening(false);
            Fail(m_texts.unanswered);
            emit SignalSearchRefused();
        })
        // Searches opened for a wait that ended are closed again.
        .OnDiscard([](tagLogHandles& handles) {
            CloseHandlesDetached(handles.normal, handles.smart);
        })
        .Start();
}
