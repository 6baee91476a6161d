#pragma once

#include "ui/ClientConfig/PlaybackRemoteEvent.h"
#include "ui/Public/BaseDialog.h"

#include <QDateTime>
#include <QList>
#include <QPersistentModelIndex>
#include <QStandardItem>

#include <array>
#include <cstdint>
#include <memory>

class CDateTimeEdit;
class CPlaybackContext;
class CPushButton;
class CTableView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QStandardItemModel;
class QTabWidget;
class QTimer;

namespace Ui {
class CPlaybackDownloadClass;
}

namespace Vantic {
class CPlaybackFile;
class CPlaybackRemote;
}

// Downloads the recordings of one playback window's camera to this PC: found files,
// up to four time periods or tags. The window's controller moves the data and reports
// its states, which the window forwards here.
class CPlaybackDownLoad : public CBaseDialog
{
    Q_OBJECT
public:
    enum DownloadMode { ModeFile = 0, ModeTime = 1, ModeTag = 2 };
    enum { SizeRole = Qt::UserRole + 112, ResumeKeyRole = Qt::UserRole + 111 };
    static constexpr int kPeriodCount = 4;

    struct Period {
        bool checked = false;
        QDateTime begin;
        QDateTime end;
    };

    CPlaybackDownLoad(CPlaybackContext* pContext, int windowIndex, QWidget* parent);
    ~CPlaybackDownLoad() override;

    void SetCaption(const QString& caption);
    // Fills both lists from the window's last search, once until the next Reset.
    void LoadFiles();
    void Reset();
    // Keeps the tag list in step with the window's: the window has already changed its list.
    void AddTag(const Vantic::CPlaybackFile* pTag);
    void InsertTagRow(int row, const Vantic::CPlaybackFile* pTag);
    void RemoveTagRow(int row);

    // The message that refuses the checked periods; empty when they can be downloaded.
    static QString ValidatePeriods(const std::array<Period, kPeriodCount>& periods);
    // Whether a found file of [start, end] pairs overlaps the period.
    static bool PeriodHasFiles(const QList<QPair<int64_t, int64_t>>& files, int64_t begin,
                               int64_t end);

    QStandardItemModel* FileModel() const { return m_pFileModel; }
    QStandardItemModel* TagModel() const { return m_pTagModel; }
    CPushButton* DownloadButton() const { return m_pDownloadBtn; }
    CPushButton* StopButton() const { return m_pStopBtn; }
    QCheckBox* PeriodCheckBox(int k) const { return m_periods[k].pCheck; }
    CDateTimeEdit* PeriodBegin(int k) const { return m_periods[k].pBegin; }
    CDateTimeEdit* PeriodEnd(int k) const { return m_periods[k].pEnd; }
    QProgressBar* PeriodProgress(int k) const { return m_periods[k].pProgress; }
    QTabWidget* Tabs() const { return m_pTabs; }
    QLabel* TotalLabel() const { return m_pAllFileLabel; }

signals:
    void SignalBeginDownLoad();
    // A handed-over file row is in the list: the feeder may build the next.
    void SignalFinishedRev();

public slots:
    void OnRevItems(const QList<QStandardItem*>& cells);
    void OnDownLoad();
    void OnStopDonload();
    void OnDownLoadCheck();
    void OnPlaybackRemoteEvent(const qVantic::CPlaybackRemoteEvent& event);
    void OnUpdateDownloadBtnState();
    void OnSelectFileSizeChanged();
    void OnSetFlowControl();

private:
    // The device's answer to a download's start: 0, or the controller's error.
    void OnDownloadStarted(uint64_t failure);
    struct PeriodRow {
        QCheckBox* pCheck = nullptr;
        CDateTimeEdit* pBegin = nullptr;
        CDateTimeEdit* pEnd = nullptr;
        QProgressBar* pProgress = nullptr;
    };

    Vantic::CPlaybackRemote* Remote() const;
    std::array<Period, kPeriodCount> Periods() const;
    bool AnyPeriodChecked() const;
    static bool AnyRowChecked(const QStandardItemModel* pModel);
    static uint64_t CheckedSize(const QStandardItemModel* pModel);
    bool HasPendingSelection() const;
    bool CheckDiskDuringDownload();
    void StartNextDownload();
    void DownloadRows(DownloadMode mode);
    void DownloadByTime();
    void ShowPeriodProgress(int position);
    void UpdateFreeSpace();
    void SetControlsLocked(bool locked);
    void RenumberTagRows(int first);
    void Unlock();
    void SetStatus(int position, const QString& text, const QVariant& resumeKey);
    void WriteLog(const qVantic::CPlaybackRemoteEvent& event, int type, const QString& text);
    void ShowFolderLink(const qVantic::CPlaybackRemoteEvent& event);
    QStandardItemModel* MakeModel(const QStringList& headers, CTableView* pView);

    std::unique_ptr<Ui::CPlaybackDownloadClass> m_pUi;
    CPlaybackContext* m_pContext = nullptr; // not owned
    int m_nWindowIndex = 0;
    QTabWidget* m_pTabs = nullptr;
    CTableView* m_pFileView = nullptr;
    CTableView* m_pTagsView = nullptr;
    QStandardItemModel* m_pFileModel = nullptr; // child
    QStandardItemModel* m_pTagModel = nullptr;  // child
    // Status cells of the running file or tag download, in the order handed to the
    // controller; persistent, so a row removed meanwhile is noticed, never dereferenced.
    QList<QPersistentModelIndex> m_statusCells;
    std::array<PeriodRow, kPeriodCount> m_periods{};
    QLabel* m_pAllFileLabel = nullptr;
    QLabel* m_pHardSpaceLabel = nullptr;
    QLineEdit* m_pSpeedLineEdit = nullptr;
    CPushButton* m_pSetSpeedBtn = nullptr;
    CPushButton* m_pDownloadBtn = nullptr;
    CPushButton* m_pStopBtn = nullptr;
    CPushButton* m_pCancelBtn = nullptr;
    QTimer* m_pCheckTimer = nullptr; // child
    QString m_strCaption;
    // The file the last folder link named: the end of the download names its folder again.
    QString m_strLastFilePath;
    // Files of the operator's download that failed while the list went on.
    int m_nFailedFiles = 0;
    bool m_bNeedsLoad = true;
    DownloadMode m_mode = ModeFile;
    uint32_t m_diskError = 0;
};
