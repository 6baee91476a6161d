#pragma once

#include "ui/ClientConfig/StreamDownloaderEvent.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"

#include "module/Public/Observer.h"

#include <QPointer>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class CPlayerControl;
namespace Ui {
class CEventSearchDownLoadClass;
}
namespace Vantic {
class CPlaybackFile;
class CStreamDownloader;
}
struct tagChannelSwitchCtrl;
class CPushButton;
class CTableView;
class QStandardItem;
class QStandardItemModel;
class QTimer;

// Downloads the event recordings of one event playback window's channel on that
// window's downloader, with a status per recording, a free-space watch while it runs and
// the window's channel switching locked meanwhile.
class CEventSearchDownLoad : public CBaseDialog, public Vantic::CObserver
{
    Q_OBJECT
public:
    enum Column { ColumnId = 0, ColumnStart = 1, ColumnEnd = 2, ColumnStatus = 3 };
    static constexpr int kDiskCheckMs = 1000;

    // pControl: the page's player control, through which the downloads start and stop
    // (at once without one).
    CEventSearchDownLoad(CUiContext& context, tagChannelSwitchCtrl* pSwitchCtrl,
                         const QList<Vantic::CPlaybackFile*>& files,
                         Vantic::CStreamDownloader* pDownloader, const QString& title,
                         QWidget* parent, CPlayerControl* pControl = nullptr);
    ~CEventSearchDownLoad() override;

    void SetCameraTitle(const QString& title);
    void SetStreamKeys(int groupKey, int streamKey);

    QStandardItemModel* Model() const { return m_pModel; }
    CTableView* View() const;
    CPushButton* DownloadButton() const;
    CPushButton* StopButton() const;
    QTimer* DiskCheckTimer() const { return m_pDiskTimer; }

    // The downloader notified: any thread.
    void Update() override;

signals:
    void SignalStreamDownloaderEvent(qVantic::CStreamDownloaderEvent& event);

public slots:
    void OnDownLoad();
    void OnStop();
    void OnDownLoadCheck();
    void OnStreamDownloaderEvent(qVantic::CStreamDownloaderEvent& event);
    void OnHearderCheckStateChanged();

private:
    void FillList(const QList<Vantic::CPlaybackFile*>& files, Vantic::CStreamDownloader* pDownloader);
    bool CheckDiskSpace();
    void ControlsBack();
    void SetSwitchLocked(bool locked);
    void WriteLog(int type, const char* text);
    void SetStatus(int index, const QString& text);
    bool AnyRowChecked() const;

    std::unique_ptr<Ui::CEventSearchDownLoadClass> m_pUi;
    CUiContext& m_context;                         // not owned
    tagChannelSwitchCtrl* m_pSwitchCtrl = nullptr; // not owned: the owner window's
    QString m_strTitle;
    int m_nGroupKey = -1;
    int m_nStreamKey = -1;
    Vantic::CStreamDownloader* m_pDownloader = nullptr; // not owned; observed
    QStandardItemModel* m_pModel = nullptr;             // owned by the view's parent
    QList<QStandardItem*> m_statusItems;                // the running download's, in order
    QList<Vantic::CPlaybackFile*> m_files;              // not owned: the event player's
    QTimer* m_pDiskTimer = nullptr;                     // child
    uint32_t m_diskError = 0;
    // Files of the list that failed while it went on.
    int m_nFailedFiles = 0;
    QPointer<CPlayerControl> m_pControl; // the page's, not owned
};
