#include "ui/ConfigPages/RemoteSearchPage.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/RemoteSearchEvents.h"
#include "ui/RemoteConfigDialogs/RemoteSearchThreadBase.h"

#include <QCoreApplication>
#include <QWidget>

#include <utility>

CRemoteSearchPage::CRemoteSearchPage(tagSearchPageHost host, CRemoteSearchThreadBase* thread,
                                     CTableView* table, int eventType)
    : QObject(host.pDialog)
    , m_host(std::move(host))
    , m_pThread(thread)
    , m_pTable(table)
    , m_eventType(eventType)
{
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
}

CRemoteSearchPage::~CRemoteSearchPage()
{
    if (m_pProgress != nullptr)
        m_pProgress->close();
    // A search still running stops at its next step and goes when it has ended.
    CRemoteSearchThreadBase* pThread = m_pThread;
    pThread->disconnect(this);
    pThread->StopSearch();
    if (!pThread->isRunning()) {
        delete pThread;
        return;
    }
    QObject::connect(pThread, &QThread::finished, pThread, &QObject::deleteLater);
}

bool CRemoteSearchPage::IsSearching() const
{
    return m_bOpening || m_pThread->isRunning();
}

void CRemoteSearchPage::CancelSearch()
{
    m_pThread->StopSearch();
}

void CRemoteSearchPage::Inform(const QString& text)
{
    if (m_host.pMessages != nullptr)
        m_host.pMessages->ShowInformation(text, m_host.pDialog);
}

void CRemoteSearchPage::Fail(const QString& text)
{
    if (m_host.pMessages != nullptr && !text.isEmpty())
        m_host.pMessages->ShowEventInformation(m_host.deviceName() + " " + text, m_host.pDialog);
}

void CRemoteSearchPage::OpenProgress()
{
    auto* pProgress = new CProgress(m_host.pDialog);
    pProgress->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &CRemoteSearchPage::SetProgressChanged, pProgress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
    connect(pProgress, &CProgress::SignalCancel, this, &CRemoteSearchPage::CancelSearch);
    m_pProgress = pProgress;
    pProgress->open();
}

void CRemoteSearchPage::PostBatch(const QList<CTreeViewItem*>& items, int delivered, int total)
{
    // Shown on the page's own thread, in the order they came.
    QCoreApplication::postEvent(
        this, new CRemoteSearchEvent(QEvent::Type(m_eventType), items, delivered, total));
}

void CRemoteSearchPage::NoneFound(const QString& text)
{
    emit SetProgressChanged(ProgressInfo{1, 1});
    Inform(text);
}

void CRemoteSearchPage::SearchFailed(const QString& text)
{
    emit SetProgressChanged(ProgressInfo{1, 1});
    Fail(text);
}

void CRemoteSearchPage::customEvent(QEvent* event)
{
    if (int(event->type()) != m_eventType) {
        QObject::customEvent(event);
        return;
    }
    auto* pBatch = static_cast<CRemoteSearchEvent*>(event);
    m_pTable->AppendItems(pBatch->GetItems());
    m_pTable->scrollTo(m_pTable->GetIndex(m_pTable->RowCount() - 1, 0));
    m_pThread->ContinueSearch();
    int delivered = 0;
    int total = 0;
    pBatch->GetProgress(delivered, total);
    emit SetProgressChanged(ProgressInfo{delivered, total});
}
