#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

class CPlayerControl;
namespace Vantic {
class CPlaybackFile;
class CPlaybackRemote;
} // namespace Vantic

class CPushButton;
class CTableView;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTimer;

// Downloads the recordings behind the record tags that a live play window found for its
// camera, through that window's remote-playback controller. The window creates it once,
// hands it the tags and forwards the controller's download states; closing only hides it.
// The window is its only owner: it has no Qt parent and only follows its page, which may go
// first.
class CRemoteSearchDownLoad : public CBaseDialog
{
    Q_OBJECT
public:
    using TagList = std::vector<std::shared_ptr<Vantic::CPlaybackFile>>;
    enum Column { ColumnId = 0, ColumnName = 1, ColumnTime = 2, ColumnStatus = 3 };
    static constexpr int FreeSpaceCheckMs = 1000;

    CRemoteSearchDownLoad(CUiContext& context, QWidget* pPage, bool showFlowControl);
    ~CRemoteSearchDownLoad() override;

    // The tags are shared with the window's search, so they outlive its next search.
    // A null controller only detaches the dialog; the rows stay.
    // pControl: the play window's player control, through which the downloads start and
    // stop (at once without one).
    void SetFiles(const TagList& tags, Vantic::CPlaybackRemote* pRemote,
                  CPlayerControl* pControl = nullptr);
    // A download state (21 to 26) of the controller with the file position it carries.
    void OnDownloadState(int state, int position);

    QStandardItemModel* GetModel() const { return m_pModel; }
    CTableView* GetTable() const { return m_pTable; }
    CPushButton* GetDownloadButton() const { return m_pBtnDown; }
    CPushButton* GetStopButton() const { return m_pBtnStop; }
    CPushButton* GetSetButton() const { return m_pBtnSet; }
    CPushButton* GetCancelButton() const { return m_pBtnCancel; }
    QLineEdit* GetSpeedEdit() const { return m_pSpeedEdit; }
    QLabel* GetFlowLabel() const { return m_pFlowLabel; }
    QTimer* GetCheckTimer() const { return m_pCheckTimer; }
    Vantic::CPlaybackRemote* GetPlaybackRemote() const { return m_pRemote; }
    QWidget* GetPage() const { return m_pPage; }

public slots:
    void OnDownLoad();
    void OnStop();
    void OnDownLoadCheck();
    void OnClickedCloseBtn();
    void OnSlotSetSpeedControl();
    void OnHearderCheckStateChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitUi(bool showFlowControl);
    void EndDownload();
    void SetRowStatus(int position, const QString& status);
    bool IsDownloading() const;

    CUiContext& m_context;                        // not owned
    QPointer<QWidget> m_pPage;                    // placement only, not the owner
    Vantic::CPlaybackRemote* m_pRemote = nullptr; // the play window's, not owned
    QPointer<CPlayerControl> m_pControl;           // the play window's, not owned
    TagList m_tags;
    QList<QPersistentModelIndex> m_statusCells; // of the running download, file order
    uint32_t m_nDiskError = 0;
    // Files of the list that failed while it went on.
    int m_nFailedFiles = 0;
    bool m_bPlaced = false;
    QTimer* m_pCheckTimer = nullptr; // child
    QStandardItemModel* m_pModel = nullptr; // child
    CTableView* m_pTable = nullptr;
    QLabel* m_pFlowLabel = nullptr;
    QLineEdit* m_pSpeedEdit = nullptr;
    CPushButton* m_pBtnSet = nullptr;
    CPushButton* m_pBtnDown = nullptr;
    CPushButton* m_pBtnStop = nullptr;
    CPushButton* m_pBtnCancel = nullptr;
};
