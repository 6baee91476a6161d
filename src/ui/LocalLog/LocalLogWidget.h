#pragma once

#include "ui/LocalLog/LocalLogServices.h"
#include "ui/Playback/BasePlayWnd.h"
#include "ui/Playback/SnapShotDialog.h"
#include "ui/Public/Table/TreeViewItem.h"
#include "ui/Public/Progress.h"
#include "ui/Shell/BaseFrame.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>

#include <memory>

class CLogSearchThread;
class CLogSubTypeModel;
class CLogTypeModel;
class CLogWriteThread;
class ChaseDialog;

namespace Ui {
class CLocalLogWidgetClass;
}

// The client-log query page (page type 8): log type, sub-type, user, group, camera and a
// span of at most 30 days; the entries come in batches of 500 from the search thread
// while a progress window runs, an entry's icon opens its clip or snapshot, and Backup
// writes the whole result to a client-log file. The table shows the first batch at once
// and takes the next one each time the operator scrolls to its end: the rest of a large
// result waits on the page, since every batch put into the table costs the GUI thread a
// layout of all its rows.
class CLocalLogWidget : public CBaseFrame
{
    Q_OBJECT
public:
    // The page registers with the context's pages; the context outlives it.
    CLocalLogWidget(CUiContext& context, const tagLocalLogServices& services,
                    QWidget* parent = nullptr);
    ~CLocalLogWidget() override;

    int GetPageType() const override { return 8; }
    bool CanClose() override;
    void UpdateRight() override;

    // -1 before the first search and until a search has read its filters.
    int DisplayedLogType() const { return m_nDisplayedLogType; }
    Ui::CLocalLogWidgetClass* Form() const { return m_pUi.get(); }
    // The progress window, once the running search has outlasted a glance; null otherwise.
    CProgress* ProgressDialog() const { return m_pProgress; }
    CLogSearchThread* SearchThread() const { return m_pSearchThread.get(); }
    // The backup running now, or null.
    CLogWriteThread* BackupWriter() const { return m_pWriter.get(); }
    CBasePlayWnd* Player() const { return m_pPlayer; }
    // Result rows received and not in the table yet.
    int PendingRowCount() const { return int(m_pendingRows.size()); }
    SnapShotDialog* SnapshotViewer() const { return m_pSnapshotViewer; }

signals:
    void SetProgressChanged(ProgressInfo info);
    void StopChase();

public slots:
    void on_pBackupBtn_clicked();
    void on_pSearchBtn_clicked();
    void OnLogTypeChanged(int index);
    void OnMinorTypeChanged(const QString& text);
    void OnGroupIndexChanged(int index);
    void OnCancelFindLog();
    void OnSetInfoToView(QList<CTreeViewItem*> items, int done, int total);
    void OnBackUp(const QString& path);
    void OnWriteOver(int result);
    void OnClickAction(const QModelIndex& index);

protected:
    void customEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpTable();
    void ResetPage();
    // Empties the table and drops the rows waiting for it.
    void ClearResult();
    // Puts rows into the table, with their icons.
    void AddToTable(const QList<CTreeViewItem*>& items);
    // The next batch of waiting rows into the table.
    void ShowPendingRows();
    // The search goes on once the table has painted its first batch.
    void ContinueAfterPaint();
    void ContinueSearch(int search);
    bool ScrolledToEnd() const;
    void ShowProgress(int search);
    void ShowMessage(const QString& text);
    void WriteOperationLog(int code, const QString& text);
    QIcon IconOf(const QString& path);

    tagLocalLogServices m_services;
    std::unique_ptr<Ui::CLocalLogWidgetClass> m_pUi;
    std::unique_ptr<CLogSearchThread> m_pSearchThread;
    CLogTypeModel* m_pTypeModel = nullptr;       // child
    CLogSubTypeModel* m_pSubTypeModel = nullptr; // child
    int m_nDisplayedLogType = -1;
    QPointer<CProgress> m_pProgress;             // child while a long search runs
    ProgressInfo m_lastProgress;
    int m_nSearchNumber = 0;
    int m_nContinueAfterPaint = 0; // the search whose first batch waits for its paint
    QPointer<ChaseDialog> m_pBusy;               // child while a backup runs
    std::unique_ptr<CLogWriteThread> m_pWriter;  // while a backup runs
    QPointer<CBasePlayWnd> m_pPlayer;            // child, reused
    QPointer<SnapShotDialog> m_pSnapshotViewer;  // child, reused
    QHash<QString, QIcon> m_icons;
    QList<CTreeViewItem*> m_pendingRows; // owned until they go into the table
};
