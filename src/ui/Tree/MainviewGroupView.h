#pragma once

#include "ui/Tree/MainTreeView.h"

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QPoint>

#include <functional>

class CMainViewMulit;
class CUiContext;
class QAction;
class QMenu;

// The camera tree of a live-view page: cameras and groups are dragged onto play
// windows; the camera menu reports its entries to the page by signals carrying
// the camera's LSH, the group menu expands, collapses and switches stream types.
class CMainviewGroupView : public CMainTreeView
{
    Q_OBJECT
public:
    // The context outlives the view.
    explicit CMainviewGroupView(CUiContext& context, QWidget* parent = nullptr);

    // Whether a play window of the live view shows (or records) the camera; the
    // live view hands over its answers, until then no camera is in a play window.
    using StreamQuery = std::function<bool(const Vantic::CHandle<Vantic::CStream>&)>;
    void SetPlayStateQueries(const StreamQuery& isPlaying, const StreamQuery& isRecording);

    void SetMainViewMulit(CMainViewMulit* pPage) { m_pMainViewMulit = pPage; }
    CMainViewMulit* GetMainViewMulit() const { return m_pMainViewMulit; }

    // Keep an open camera menu in step with the play windows; only for the
    // camera the menu was prepared for.
    void NotifyPreviewStarted(unsigned int streamLsh);
    void NotifyPreviewStopped(unsigned int streamLsh);
    void NotifyTalkState(bool talking, unsigned int streamLsh);
    void NotifyRecordState(bool recording, unsigned int streamLsh);

    // Fill the menus for the selected row; false when no menu is to be shown.
    bool PrepareCameraMenu(const QModelIndex& index);
    void PrepareGroupMenu(const QModelIndex& index);
    bool IsMainStream(const QModelIndex& index) const;
    void GetGroupStreamTypeState(const QModelIndex& groupIndex, bool& allMain, bool& allSub) const;
    void ExpandAllGroups(bool expand);
    QByteArray DragPayload(const QModelIndex& index) const;

    QMenu* CameraMenu() const { return m_pCameraMenu; }
    QMenu* GroupMenu() const { return m_pGroupMenu; }
    unsigned int CurrentStreamLsh() const { return m_nCurStreamLsh; }

signals:
    void PressedSig(QModelIndex index);
    void DropSig(int groupRow, int row, void* pSource);
    void SignalMenuSnapshot(unsigned int streamLsh);
    void SignalMenuRecord(unsigned int streamLsh);
    void SignalMenuVoiceTalk(unsigned int streamLsh);
    void SignalMenuShowState(unsigned int streamLsh);
    void SignalMenuShowConfig(unsigned int streamLsh);
    void SignalMenuCheckTime(unsigned int streamLsh);

public slots:
    void OnShowMenu(const QPoint& point);
    void OnMenuTriggered(QAction* pAction);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    // Shows a prepared menu at the cursor; tests replace it.
    virtual void RunMenu(QMenu* pMenu);

private:
    void InitMenus();
    QAction* AddAction(QMenu* pMenu, const char* icon, const char* text, bool enabled);
    void SetTalkEntry(bool talking);
    void SetRecordEntry(bool recording);
    bool SetCameraStreamType(const QModelIndex& index, bool wantMain);
    bool SetGroupStreamType(const QModelIndex& groupIndex, bool wantMain);
    void OnStreamTypeChosen(bool wantMain);
    void OnGroupStreamTypeChosen(bool wantMain);
    QModelIndex SingleSelection() const;
    bool IsAcceptedDragSource(QObject* pSource) const;

    CUiContext& m_context; // not owned
    StreamQuery m_isPlaying;
    StreamQuery m_isRecording;
    // Not owned: the page that holds the tree.
    CMainViewMulit* m_pMainViewMulit = nullptr;
    QMenu* m_pCameraMenu = nullptr;
    QAction* m_pActSnapshot = nullptr;
    QAction* m_pActRecord = nullptr;
    QAction* m_pActTalk = nullptr;
    QAction* m_pActCameraState = nullptr;
    QAction* m_pActCameraConfig = nullptr;
    QAction* m_pActSyncTime = nullptr;
    QAction* m_pActMainStream = nullptr;
    QAction* m_pActSubStream = nullptr;
    QMenu* m_pGroupMenu = nullptr;
    QAction* m_pActAllExpand = nullptr;
    QAction* m_pActAllShrink = nullptr;
    QAction* m_pActAllMainStream = nullptr;
    QAction* m_pActAllSubStream = nullptr;
    QPoint m_ptPress;
    unsigned int m_nCurStreamLsh = 0xFFFFFFFFu;
};
