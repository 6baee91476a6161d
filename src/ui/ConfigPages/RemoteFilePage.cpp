#include "ui/ConfigPages/RemoteFilePage.h"

#include "ui/ConfigPages/PageCalls.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/RemoteFileSearchThread.h"
#include "ui/RemoteConfigDialogs/RemoteSearchEvents.h"

#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>

#include <cstdint>

using Vantic::CRemoteSearchAccess;
using Vantic::tagDeviceTime;

namespace {

// What a search start gave: the find handle, or the library's error.
struct tagFindStart
{
    int handle = -1;
    std::uint32_t error = 0;
};

void CloseSearchDetached(int handle)
{
    if (handle >= 0)
        RunDeviceWorkDetached([handle] { CRemoteSearchAccess::CloseFileSearch(handle); });
}

} // namespace

CRemoteFilePage::CRemoteFilePage(tagSearchPageHost host, tagRemoteFileView view,
                                 tagRemoteFileTexts texts)
    : CRemoteSearchPage(std::move(host), new RemoteFileSearchThread(), view.pTable,
                        RemoteFileEvent::kType)
    , m_view(view)
    , m_texts(std::move(texts))
{
    RemoteFileSearchThread* pThread = SearchThread();
    pThread->SetCheckable(m_texts.checkableRows);
    connect(pThread, &RemoteFileSearchThread::SetFileInfoToView, this,
            &CRemoteFilePage::PostBatch);
    connect(pThread, &RemoteFileSearchThread::SetFileInfoNullToView, this,
            [this] { NoneFound(m_texts.noneFound); });
    connect(pThread, &RemoteFileSearchThread::SetFileSearchTimedOut, this, [this] {
        SearchFailed(m_texts.unanswered.isEmpty() ? m_texts.failed : m_texts.unanswered);
    });
}

CRemoteFilePage::~CRemoteFilePage() = default;

RemoteFileSearchThread* CRemoteFilePage::SearchThread() const
{
    return static_cast<RemoteFileSearchThread*>(Thread());
}

std::optional<Vantic::tagRemoteFileRecord> CRemoteFilePage::RecordAt(int row) const
{
    // The found record rides in a column the table does not show.
    CTableView* pTable = m_view.pTable;
    CTreeViewItem* pRow = pTable->ItemFromIndex(pTable->GetIndex(row, 0));
    if (pRow == nullptr)
        return std::nullopt;
    const QVariant value = pRow->GetData(RemoteFileSearchThread::kRecordColumn, Qt::UserRole);
    if (!value.canConvert<Vantic::tagRemoteFileRecord>())
        return std::nullopt;
    return value.value<Vantic::tagRemoteFileRecord>();
}

void CRemoteFilePage::QueryRemoteFile()
{
    // A search still handing over its rows is left to finish; nothing is opened meanwhile.
    if (IsSearching() || Calls().IsBusy()) {
        emit SignalSearchRefused();
        return;
    }
    m_view.pTable->ClearAll();
    CRemoteSearchAccess::FileCondition condition;
    condition.channel = m_view.pChannel->currentData().toInt() + 1;
    condition.fileType = 0xFF;
    const int attribute = m_view.pAttribute->currentData().toInt();
    condition.lockState = attribute == 1 ? 0 : attribute == 2 ? 1 : 0xFF;
    const QDateTime start = m_view.pStart->dateTime();
    const QDateTime stop = m_view.pStop->dateTime();
    if (start > stop) {
        Inform(m_texts.startAfterStop);
        emit SignalSearchRefused();
        return;
    }
    condition.start = ConfigPages::DeviceTime(start);
    condition.stop = ConfigPages::DeviceTime(stop);
    SetOpening(true);
    Calls()
        .Call([condition](const CDeviceCallToken& call) {
            tagFindStart found;
            found.handle = CRemoteSearchAccess::FindFile(call.Login(), condition);
            found.error = CRemoteSearchAccess::LastError();
            return found;
        })
        .Busy(m_texts.busy)
        .OnResult([this, channel = condition.channel](const tagFindStart& found) {
            SetOpening(false);
            if (found.handle < 0) {
                // A refused search says why instead of finding nothing.
                const bool privilege = ConfigPages::IsPrivilegeError(found.error);
                Fail(privilege ? m_texts.privilege : m_texts.failed);
                emit SignalSearchRefused();
                return;
            }
            RemoteFileSearchThread* pThread = SearchThread();
            pThread->SetFindHandle(found.handle);
            if (!pThread->StartSearch()) {
                CloseSearchDetached(found.handle);
                return;
            }
            m_lastChannel = channel;
            if (m_started)
                m_started();
            OpenProgress();
        })
        .OnEnd([this](DeviceCallEnd) {
            SetOpening(false);
            Fail(m_texts.failed);
            emit SignalSearchRefused();
        })
        // A search nobody reads is closed.
        .OnDiscard([](tagFindStart& found) { CloseSearchDetached(found.handle); })
        .Start();
}
