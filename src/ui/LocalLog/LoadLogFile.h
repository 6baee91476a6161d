#pragma once

#include "ui/LocalLog/LocalLogServices.h"
#include "ui/Playback/BasePlayWnd.h"
#include "ui/Playback/SnapShotDialog.h"
#include "ui/Public/BaseDialog.h"

#include <QPointer>

#include <memory>

class CTreeViewItem;
class QTimer;
struct tagLoadedLog;

namespace Ui {
class CLoadLogFileUi;
}

// Shows a saved log file: a client-log file from the query page's backup or a device-log
// file from the remote-log search. The file is read off the GUI thread; a row's icon opens
// its snapshot or clip, found by key in the local database only. Files dropped on the
// tables load one after the other. Modeless, deleted when closed.
class LoadLogFile : public CBaseDialog
{
    Q_OBJECT
public:
    explicit LoadLogFile(const tagLocalLogServices& services, QWidget* parent = nullptr);
    ~LoadLogFile() override;

    Ui::CLoadLogFileUi* Form() const { return m_pUi.get(); }
    // Chooses the file as the path box would; the rows follow when it is read.
    void LoadFile(const QString& path);
    // Reading the file or still filling the table with its rows.
    bool IsLoading() const { return m_nPendingLoads > 0 || m_pFilling != nullptr; }
    CBasePlayWnd* Player() const { return m_pPlayer; }
    SnapShotDialog* SnapshotViewer() const { return m_pSnapshotViewer; }

public slots:
    void OnComboBoxChanged(const QString& path);
    void OnClickAction(const QModelIndex& index);

protected:
    bool event(QEvent* event) override;
    // The viewer has no Confirm: Return and Enter do not close it.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRows(const std::shared_ptr<tagLoadedLog>& pLoaded);
    // Appends the next slice of the rows being shown; the last slice ends the load.
    void FillSlice();
    // Drops the rows not shown yet (a newer file replaces them).
    void StopFilling();
    void ShowMissing(const QString& path);

    tagLocalLogServices m_services;
    std::unique_ptr<Ui::CLoadLogFileUi> m_pUi;
    int m_nLoadGeneration = 0;
    int m_nPendingLoads = 0;
    std::shared_ptr<tagLoadedLog> m_pFilling; // rows of the file being shown, not yet in
    int m_nFilledRows = 0;                    // how many of them are in the table
    QTimer* m_pFillTimer = nullptr;           // child
    QPointer<CBasePlayWnd> m_pPlayer;           // child, reused
    QPointer<SnapShotDialog> m_pSnapshotViewer; // child, reused
};
