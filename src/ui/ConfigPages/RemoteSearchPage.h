// What the remote log and file pages of the configuration dialogs share: a search thread
// that hands its rows over in batches, the rows posted to the page and shown on its own
// thread, the progress view with its Cancel, and the thread let go when the page goes (it
// stops at its next step; nothing waits for a device that does not answer).
#pragma once

#include "ui/Public/Progress.h"
#include "ui/Public/Table/TreeViewItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CBusinessInterfaceMgr;
class CDeviceCallQueue;
class CRemoteSearchThreadBase;
class CTableView;
class QWidget;

// The parts of a dialog a search page talks with; none owned.
struct tagSearchPageHost
{
    QWidget* pDialog = nullptr; // the parent of the page, its messages and the progress view
    CDeviceCallQueue* pCalls = nullptr;
    CBusinessInterfaceMgr* pMessages = nullptr; // may be null: no messages then
    std::function<QString()> deviceName;        // what failures begin with
};

class CRemoteSearchPage : public QObject
{
    Q_OBJECT
public:
    ~CRemoteSearchPage() override;

    // A search is being opened, or its thread still hands over rows.
    bool IsSearching() const;
    CProgress* ProgressView() const { return m_pProgress; }

public slots:
    // The operator's Cancel: the thread stops after the batch it prepares; the rows shown
    // stay. A new search is refused until it has ended.
    void CancelSearch();

signals:
    void SetProgressChanged(ProgressInfo info);
    // A search was refused or failed before it started (tests wait for it).
    void SignalSearchRefused();

protected:
    // thread: owned; its rows go to table (not owned) as events of eventType.
    CRemoteSearchPage(tagSearchPageHost host, CRemoteSearchThreadBase* thread, CTableView* table,
                      int eventType);

    CDeviceCallQueue& Calls() const { return *m_host.pCalls; }
    QWidget* Dialog() const { return m_host.pDialog; }
    CRemoteSearchThreadBase* Thread() const { return m_pThread; }
    void Inform(const QString& text);
    // The failure after the device's name, in the notices and the event list (none when
    // empty).
    void Fail(const QString& text);
    // The progress view while the thread hands over its rows.
    void OpenProgress();
    // The thread's slots: a batch of rows, and a search that found nothing.
    void PostBatch(const QList<CTreeViewItem*>& items, int delivered, int total);
    void NoneFound(const QString& text);
    // The search ended without its answer: the progress view closes and text is the failure.
    void SearchFailed(const QString& text);
    void SetOpening(bool opening) { m_bOpening = opening; }

    void customEvent(QEvent* event) override;

private:
    tagSearchPageHost m_host;
    CRemoteSearchThreadBase* m_pThread = nullptr; // owned; let go to its own end (destructor)
    CTableView* m_pTable = nullptr;               // not owned
    int m_eventType = 0;
    bool m_bOpening = false;
    QPointer<CProgress> m_pProgress; // open while a search runs (deletes itself on close)
};
