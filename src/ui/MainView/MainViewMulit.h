#pragma once

#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/PreviewPlayWnd/PlayWndPage.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Shell/BaseFrame.h"

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QModelIndex>
#include <QPoint>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantic {
class CCycleClock;
class CPreviewStreamCycle;
} // namespace Vantic

class CDisplayPicture;
class CLocationViewWidget;
class CDisplayPlayBackVideo;
class CGroupModel;
class CMainviewGroupModel;
class CVolumeButton;
class CCalendarLabel;
class CCheckRemoteFileExistThread;
class CPlayBackSearch;
class CTagTimeSlider;
class CMainviewGroupView;
class CCyclePreviewParams;
class CMainviewStartButton;
class CPreviewPlayWnd;
class CPTZControlWnd;
class CSelectCutNum;
class CStreamStateWnd;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QStandardItem;
class QToolButton;

namespace Ui {
class CMainViewMulitWndClass;
}

// One live-view page: the live-view camera tree beside a split screen of the play
// windows that the main-view container lends it, with the preview tool bar below.
class CMainViewMulit : public CBaseFrame, public CPlayWndPage
{
    Q_OBJECT
public:
    explicit CMainViewMulit(CUiContext& context);
    ~CMainViewMulit() override;

    void SetPageIndex(int index);
    int GetPageType() const override { return m_nPageType; }
    void SetGroupModel(CMainviewGroupModel* pModel);
    void SetAvaliablePlayWnd(const QList<CPreviewPlayWnd*>& windows);
    void SetOpened() { m_bOpened = true; }
    void SetClosed();
    bool IsOpened() const { return m_bOpened; }

    void SetCurrentPlayWnd(CPreviewPlayWnd* pWnd, bool force) override;
    CPreviewPlayWnd* GetCurrentPlayWnd() const override;
    void SetPtzWnd(CPTZControlWnd* pPTZWnd);
    void SetStreamStateWnd(CStreamStateWnd* pWnd);
    QFrame* GetPlayArea() const { return m_pFramePlayArea; }
    CMainviewGroupView* GetGroupView() const { return m_pGroupTree; }

    void GetPlayWnds(int first, int count, QList<CPreviewPlayWnd*>& windows) const;
    QList<CPreviewPlayWnd*> GetPlayWndList() const;
    int GetPlayWndCount() const { return static_cast<int>(m_windows.size()); }
    int IndexOfWindow(const CPreviewPlayWnd* pWnd) const;
    int IndexByPoolIndex(int poolIndex) const;
    // The position of the window whose picture renders into the native window, -1 when none.
    int IndexByHandle(WId handle) const;
    bool ContainsWindow(const CPreviewPlayWnd* pWnd) const { return IndexOfWindow(pWnd) >= 0; }
    CPreviewPlayWnd* NeighbourWindow(CPreviewPlayWnd* pWnd, int direction) const;
    bool IsWindowMaximized(const CPreviewPlayWnd* pWnd) const;
    // The window at the position is the only one shown and fills the play area's width.
    bool IsMaximizedByIndex(int position) const;
    CLocationViewWidget* GetLocationView() const { return m_pLocationViewWidget; }
    int ShownWindowCount() const { return m_iShowPlayWndCount; }
    int GetSplitType() const { return m_typeSplite; }
    void SetSplitType(int type);
    QPoint PtzWndPosition() const;
    // The play area alone on the page window's screen; the page window hides meanwhile.
    void ToggleFullScreen() override;
    void ExitFullScreen();
    bool IsFullScreen() const override { return m_bFullScreen; }

    // The bottom bar follows the current window: 0 none or idle, 1 live, 2 instant playback.
    static int ToolBarMode(const CPreviewPlayWnd* pWnd);
    void SetBottomBarMode(int mode);
    void ShowStreamState(const Vantic::CHandle<Vantic::CStream>& hStream) override;
    void ToggleVoiceTalk(const Vantic::CHandle<Vantic::CStream>& hStream);
    void ShowSnapshotNotice(const QString& picturePath) override;
    bool IsCameraSettingsInSameWindow() const override;
    // The connection label's text for a window: "Relay", or empty when it is hidden.
    static QString ConnectModeText(const CPreviewPlayWnd* pWnd);

    QStackedWidget* GetStackedWidget() const { return m_pStackedWidget; }
    QWidget* GetPagePlayArea() const { return m_pPagePlayArea; }
    QWidget* GetPagePicture() const { return m_pPagePicture; }
    CDisplayPicture* GetDisplayPicture() const { return m_pDisplayPic; }
    CDisplayPlayBackVideo* GetDisplayVideo() const { return m_pDisplayVideo; }
    QFrame* GetFrameSnapshot() const { return m_pFrameSnapshot; }
    QFrame* GetFramePreviewCtrl() const { return m_pFramePreViewCtrl; }
    QToolButton* GetSnapshotButton() const { return m_pBtnSnapshot; }
    QToolButton* GetLocalRecordButton() const { return m_pBtnLocalRecord; }
    CVolumeButton* GetVolumeButton() const { return m_pVolumeBtn; }
    QLabel* GetConnectModeLabel() const { return m_pLabelConnectMode; }

    // Group preview: all true on success.
    bool RequestGroupPreview(const Vantic::CHandle<Vantic::CGroup>& hGroup, bool chooseSplit);
    bool StartGroupPreview(const Vantic::CHandle<Vantic::CGroup>& hGroup);
    bool UiStartStreamPreview(const Vantic::CHandle<Vantic::CStream>& hStream,
                              CPreviewPlayWnd* pWnd);
    bool StartCycle(const Vantic::CHandle<Vantic::CGroup>& hGroup, uint32_t dwellSeconds,
                    bool allWindows);
    void StopAllPreview();
    void StopAllCycling();
    void StopPageCycle();
    void StopWindow(CPreviewPlayWnd* pWnd);
    bool HasActivePreview() const;
    bool IsPageCycling() const;
    bool IsAnyCycling() const;
    bool IsWindowCycling(const CPreviewPlayWnd* pWnd) const;
    bool IsStreamInPageCycle(const Vantic::CHandle<Vantic::CStream>& hStream) const;
    // Filled only while the page cycle runs over shown windows.
    void GetCycleState(uint32_t& dwellSeconds, int& groupLsh, QList<int>& poolIndexes) const;
    void EnableWindowUpdates(bool enable);
    CCyclePreviewParams* GetCycleParams() const { return m_pCycleParams; }
    // Tests drive the page cycle's time; not owned. Only taken while it does not run.
    void SetCycleClock(Vantic::CCycleClock* pClock);
    Vantic::CHandle<Vantic::CStream> StreamAt(int groupRow, int cameraRow) const;
    Vantic::CHandle<Vantic::CGroup> GroupAt(int groupRow) const;
    // The split with the fewest windows that shows min(cameras, windows) of a page
    // holding the given windows; 0 when nothing can be shown.
    static int ChooseGroupSplit(int cameraCount, int windowCount);

    bool CanClose() override;
    bool IsIdle() override { return !HasActivePreview(); }
    void ReleasePage() override;
    void StopWork() override { StopAllPreview(); }
    void OnPageShow() override;

    // Forwarded by the container to the page's tree.
    void EnableStreamMenu(unsigned int streamLsh);
    void DisableStreamMenu(unsigned int streamLsh);

    // The calendar and the time line of the current window's instant playback.
    void SetCalendarDate(const QDate& date);
    void SetPlaybackDate(const QDate& date);
    bool SearchPlaybackByDate();
    void FillTimeLine(CPlayBackSearch* pSearch);
    CCalendarLabel* GetDateLabel() const { return m_pDate; }
    CTagTimeSlider* GetTimeSlider() const { return m_pTimeSlider; }
    QFrame* GetPreviewCtrlFrame() const { return m_pFramePreViewCtrl; }
    CPlayBackSearch* GetCurrentSearch() const { return m_pCurSearch; }

public slots:
    void OnDoubleClickedPlayWnd();
    void OnCutMoreBtnClicked();
    void OnCutBtnNumClicked(int type);
    void OnShrinkBtnClicked();
    void OnFullScreenBtnClicked();
    void OnStartPreviewBtnClicked();
    void OnGroupDoubleClicked(const QModelIndex& index);
    void OnGetDropSigFromGroup(int groupRow, int cameraRow, void* pTarget);
    void OnDragGroupPreview(unsigned int groupLsh);
    void OnPlayBeStarted(unsigned int streamLsh);
    void OnPlayBeStopped(unsigned int streamLsh);
    void OnUpdateStreamIcon(QStandardItem* pItem);
    void OnGroupSelectionChanged(const QModelIndex& index);
    void OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnGroupRowsAdd(const QModelIndex& parent, int first, int last);
    void OnCycleBtnClicked();
    void OnCyclePreBtnClicked() { StepCycle(false); }
    void OnCycleNextBtnClicked() { StepCycle(true); }
    void OnCyclePreviewCtrlBtnClicked();
    void UpdateToolBar() override;
    void OnSnapshotBtnClicked();
    void OnLocalRecordBtnClicked();
    void OnReceiveLocalRecord();
    void OnVolumeChanged(int volume);
    void OnOpenVoice(bool open);
    void OnOpen3DPos();
    void OnOpenEZoom();
    void OnSaveBtnClicked();
    void OnRemoveBtnClicked();
    void OnSendEmailBtnClicked();
    void OnGroupMenuSnapshot(unsigned int streamLsh);
    void OnGroupMenuRecord(unsigned int streamLsh);
    void OnGroupMenuVoiceTalk(unsigned int streamLsh);
    void OnGroupMenuShowState(unsigned int streamLsh);
    void OnGroupMenuShowConfig(unsigned int streamLsh);
    void OnGroupMenuCheckTime(unsigned int streamLsh);
    void SetTimeLineCurrentTime(int64_t time);
    void OnCalenderClick(const QDate& date);
    bool OnSearchPlayBackFile();
    void OnTimeSliderClicked(int64_t time);
    void OnSlotDelTag(int64_t time);
    void OnModifyTagName(const QString& name, int64_t time);
    void OnEnterTimeSliderArea();
    void OnLeaveTimeSliderArea();
    void OnRemoteCheckFinish();
    void OnCheckRemoteFile();
    void OnCalcPageChanged(int year, int month);
    void OnResetCheckResoult();
    void OnPlaybackSearchFinish(int windowIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void ShowPtzWndAgain();
    void NewPageCycle(Vantic::CCycleClock* pClock);
    // The tree's current item type, -1 when there is none.
    int CurrentItemType() const;
    // The camera of a tree menu by its key; empty when it or its group has gone.
    Vantic::CHandle<Vantic::CStream> MenuStream(unsigned int streamLsh) const;
    // The picture or clip browser over the group of a "SnapShots" or "Local Clips" node.
    void ShowLocalFiles(const QModelIndex& groupIndex, bool clips);
    CDisplayPicture* VisibleBrowser() const;
    void ConnectWindow(CPreviewPlayWnd* pWnd);
    void DisconnectWindow(CPreviewPlayWnd* pWnd);
    Vantic::CHandle<Vantic::CGroup> GroupOfIndex(const QModelIndex& index) const;
    // One page of the page cycle, else one camera of the current window's own cycle.
    void StepCycle(bool forward);
    // What the windows previewed before a page cycle, shown again when the operator
    // stops the cycle.
    void RememberBeforeCycle();
    void RestoreBeforeCycle();
    bool BindStreams(const QList<CPreviewPlayWnd*>& windows,
                     const std::vector<Vantic::CHandle<Vantic::CStream>>& streams,
                     uint32_t dwellSeconds, bool forceCycle);
    // The cameras of a group row as its tree items hold them, also while a camera that
    // has just been deleted still has its row.
    std::vector<Vantic::CHandle<Vantic::CStream>> GroupRowStreams(const QModelIndex& group) const;
    void StopStreamCycles(const std::vector<Vantic::CHandle<Vantic::CStream>>& streams);
    void StopWindowsShowing(const Vantic::CHandle<Vantic::CStream>& hStream);
    void SelectFirstRow();
    // Asks before a group's running cycles stop; false when the operator declines.
    bool ConfirmStopGroupCycles(const std::vector<Vantic::CHandle<Vantic::CStream>>& streams,
                                const QString& question);

    std::unique_ptr<Ui::CMainViewMulitWndClass> m_pUi;
    CUiContext& m_context; // not owned
    int m_nPageType = 2;
    bool m_bOpened = false;
    bool m_bTreeHidden = false;
    bool m_bFullScreen = false;
    QPointer<QWidget> m_pHiddenTopLevel; // the page window hidden during full screen
    QPoint m_hiddenTopLevelPos;          // where it stood
    CMainviewGroupView* m_pGroupTree = nullptr;
    // Held as the base: the base's destructor still removes rows this page hears.
    QPointer<CGroupModel> m_pModel;
    QList<QMetaObject::Connection> m_modelConnections;
    QList<QPointer<CPreviewPlayWnd>> m_windows;
    QMap<CPreviewPlayWnd*, QList<QMetaObject::Connection>> m_wndConnections;
    QPointer<CPreviewPlayWnd> m_pCurWnd;
    int m_typeSplite = 0;
    int m_iShowPlayWndCount = 0;
    CPlayWndLayout m_layout;
    CSelectCutNum* m_pSelectCutNum = nullptr;
    CCyclePreviewParams* m_pCycleParams = nullptr;
    std::unique_ptr<Vantic::CPreviewStreamCycle> m_pPageCycle;
    QList<QPair<QPointer<CPreviewPlayWnd>, Vantic::CHandle<Vantic::CStream>>> m_beforeCycle;
    QToolButton* m_pPopupOwner = nullptr;
    QPointer<CPTZControlWnd> m_pPTZWnd;
    QMetaObject::Connection m_ptzConnection;
    QPointer<CStreamStateWnd> m_pStreamStateWnd;

    QFrame* m_pFrameGroup = nullptr;
    CLocationViewWidget* m_pLocationViewWidget = nullptr; // child: keyword search of the tree
    QPushButton* m_pBtnShrink = nullptr;
    QStackedWidget* m_pStackedWidget = nullptr;
    QWidget* m_pPagePlayArea = nullptr;
    QWidget* m_pPagePicture = nullptr;
    CDisplayPicture* m_pDisplayPic = nullptr;
    CDisplayPlayBackVideo* m_pDisplayVideo = nullptr;
    QFrame* m_pFramePlayArea = nullptr;
    QFrame* m_pFramePlayState = nullptr;
    QFrame* m_pFrameBottom = nullptr;
    QToolButton* m_pBtnFullScreen = nullptr;
    QToolButton* m_pBtnCutMore = nullptr;
    CMainviewStartButton* m_pBtnStartPreview = nullptr;
    QToolButton* m_pBtnCyclePre = nullptr;
    QToolButton* m_pBtnCycleNext = nullptr;
    QToolButton* m_pBtnCycle = nullptr;
    QToolButton* m_pBtnCyclePreviewCtrl = nullptr;
    QFrame* m_pFramePreViewCtrl = nullptr;
    QFrame* m_pFrameSnapshot = nullptr;
    QToolButton* m_pBtnSnapshot = nullptr;
    QToolButton* m_pBtnLocalRecord = nullptr;
    CVolumeButton* m_pVolumeBtn = nullptr;
    QLabel* m_pLabelConnectMode = nullptr;
    QToolButton* m_pBtnSave = nullptr;
    QToolButton* m_pBtnRemove = nullptr;
    QToolButton* m_pBtnSendEmail = nullptr;
    CCalendarLabel* m_pDate = nullptr;
    CTagTimeSlider* m_pTimeSlider = nullptr;
    CPlayBackSearch* m_pCurSearch = nullptr; // the current window's, not owned
    std::unique_ptr<CCheckRemoteFileExistThread> m_pCheckThread;
    void InitTimeLine();
    // Clears the calendar's marks and asks for the recording days of the shown month.
    void RestartDayCheck();
    // The time line shows only in mode 2, instant playback.
    void UpdateTimeLine(int mode);
};
