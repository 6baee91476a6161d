#pragma once

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/Public/Handle.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Playback/SnapShotDialog.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <vector>

class CComboBox;
class CDateTimeEdit;
class CPageInfo;
class CPicLabelList;
class CPushButton;
class CUserDataInterface;
class QLabel;

class StreamComboModel;

// The camera, start and stop time and Search button above the tiles.
class CPictureFilterBar
{
public:
    void SetupUi(QWidget* pForm);

    QFrame* m_pFrameClip = nullptr;
    QLabel* m_pLabelGroupName = nullptr;
    CComboBox* m_pComboStream = nullptr;
    QLabel* m_pLabelStartTime = nullptr;
    CDateTimeEdit* m_pEditStartDateTime = nullptr;
    QLabel* m_pLabelStopTime = nullptr;
    CDateTimeEdit* m_pEditStopDateTime = nullptr;
    CPushButton* m_pSearchBtn = nullptr;
};

// One local file as the browsers show it, from a snapshot or a clip row.
struct LocalFileRecord
{
    int LSH = -1;
    int StreamLSH = -1;
    std::int64_t CreateTime = 0;
    QString FileName;
    QString FilePath;
    std::int64_t FileSizeBytes = 0;
};

// Snapshot or clip rows as the browsers show them.
template <class Row>
std::vector<LocalFileRecord> ToLocalFileRecords(const std::vector<Row>& rows)
{
    std::vector<LocalFileRecord> records;
    records.reserve(rows.size());
    for (const Row& row : rows) {
        LocalFileRecord record;
        record.LSH = row.LSH;
        record.StreamLSH = row.StreamLSH;
        record.CreateTime = row.CreateTime;
        record.FileName = Vantic::CharArrayToQString(row.FileName);
        record.FilePath = Vantic::CharArrayToQString(row.FilePath);
        record.FileSizeBytes = static_cast<std::int64_t>(row.FileSize);
        records.push_back(record);
    }
    return records;
}

// The browser of the snapshots this client took, as pages of tiles: search by
// group or camera and time, open one in the viewer, back up or delete the
// selected ones.
class CDisplayPicture : public QFrame
{
    Q_OBJECT
public:
    explicit CDisplayPicture(CUiContext& context, QWidget* parent = nullptr);
    ~CDisplayPicture() override;

    enum class FileKind { Picture, Clip };
    // What the copy does with a target that exists once the operator agreed to go on.
    enum class ExistingTarget { Replace, Keep };

    bool SetCameraList(const QModelIndex& groupIndex);
    // 0 tiles shown, -1 nothing to show or an empty group.
    virtual int SetStream(const Vantic::CHandle<Vantic::CGroup>& hGroup);
    virtual bool SaveAs();
    virtual bool DeleteSelected();
    // Mails the selected files when together they fit in 5 MiB; false when nothing was sent
    // (also while an earlier mail of this browser is still being sent).
    virtual bool SendByEmail();
    virtual void Search();

    // True when the copy ran (its outcome arrives in OnSaveAsFinished); false when
    // the operator cancelled or a check refused it.
    bool CopyFiles(const QStringList& sources, FileKind kind, ExistingTarget existingTarget);
    bool ChooseSaveAsTargets(const QStringList& sources, QStringList& targets, FileKind kind);

    static int64_t GetTotalFileSize(const QStringList& paths);
    static bool CollectExistingFiles(const QStringList& paths, QStringList& existing);
    // "\n<file name>" for each path.
    static QString JoinFileNames(const QStringList& paths);
    // The targets of several sources in one folder; a file name that two sources
    // share gets " (2)", " (3)"... before its suffix so no copy replaces another.
    static QStringList FolderTargets(const QString& folder, const QStringList& sources);

    const CPictureFilterBar& FilterBar() const { return m_filterBar; }
    CPicLabelList* PictureList() const { return m_pPicList; }
    CPageInfo* Pager() const { return m_pPager; }
    QLabel* TitleLabel() const { return m_pTitleLabel; }
    SnapShotDialog* Viewer() const { return m_pViewer; }
    const QList<uint>& ShownSerials() const { return m_shownSerials; }
    int RecordCount() const { return m_nRecordCount; }
    // The tool tip of a tile.
    QString InfoText(const LocalFileRecord& record) const;

signals:
    void StopSaveChase();

public slots:
    void OnSearch();
    void StreamComboSelected(int row);
    void OnSaveAsFinished(bool allCopied, const QStringList& failedSources);
    void OnSetPageInfo(uint pageCount, uint currentPage);
    void OnLabelClicked();
    virtual void OnLabelDbClicked(uint serial);

protected:
    CUiContext& m_context; // not owned

    void resizeEvent(QResizeEvent* event) override;

    // What differs between the snapshot and the clip browser.
    virtual std::vector<LocalFileRecord> QueryByStream(int64_t start, int64_t stop, int streamLSH);
    virtual std::vector<LocalFileRecord> QueryByGroup(int64_t start, int64_t stop,
                                                      const Vantic::CHandle<Vantic::CGroup>& g);
    virtual QString Title() const;
    // The size line of a tile's tool tip.
    virtual QString SizeText(int64_t sizeBytes) const;
    virtual QString TilePath(const LocalFileRecord& record) const;
    virtual FileKind Kind() const { return FileKind::Picture; }
    virtual bool DeleteFile(int lsh);
    virtual int BackupRight() const { return 13; }
    virtual QString NoBackupRightText() const;
    virtual QString NothingSelectedText() const;
    virtual void ShowEmailTooLarge();
    virtual QString EmailSubject() const;
    virtual QString EmailBody() const;
    // Hands the mail to the shell, which checks the right and reports the outcome.
    virtual void SendMail(const QString& subject, const QString& body, const QStringList& paths);

    int ShowRecords(const std::vector<LocalFileRecord>& records);
    void ClearResult();
    void RemoveTiles(const QList<uint>& serials);

    // The selected tiles in selection order, their data in the selection map; empty
    // (and the operator told) when none.
    QList<uint> SelectedTiles();
    // A value of a shown tile; empty for an unknown tile.
    QVariant TileData(uint serial, int role) const;
    QString TileText(uint serial, int role) const { return TileData(serial, role).toString(); }

    bool m_bSnapshotMode = false;

private:
    void SetTileData(const std::vector<LocalFileRecord>& records);

    QLabel* m_pTitleLabel = nullptr;     // child
    QFrame* m_pFilterFrame = nullptr;    // child
    CPictureFilterBar m_filterBar;
    CPicLabelList* m_pPicList = nullptr; // child
    CPageInfo* m_pPager = nullptr;       // child
    StreamComboModel* m_pCameraModel = nullptr; // owned
    QMap<uint, CUserDataInterface*> m_tileData; // owned values
    QMap<uint, CUserDataInterface*> m_selectionData; // not owned: entries of m_tileData
    QList<uint> m_shownSerials;
    int m_nRecordCount = 0;
    Vantic::CHandle<Vantic::CGroup> m_hGroup;
    QPointer<SnapShotDialog> m_pViewer;
};
