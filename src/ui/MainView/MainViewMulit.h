#pragma once

#include "ui/PlayWndLayout/PlayWndLayout.h"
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

class CCalendarLabel;
class CCheckRemoteFileExistThread;
class CMainviewGroupModel;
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
class QPushButton;
class QStandardItem;
class QToolButton;

// One live-view page: the live-view camera tree beside a split screen of the play
// windows that the main-view container lends it, with the preview tool bar below.
class CMainViewMulit : public CBaseFrame
{
    Q_OBJECT
public:
    CMainViewMulit();
    ~CMainViewMulit() override;

    void SetPageIndex(int index);
    int GetPageType() const override { return m_nPageType; }
    void SetGroupModel(CMainviewGroupModel* pModel);
    void SetAvaliablePlayWnd(const QList<CPreviewPlayWnd*>& windows);
    void SetOpened() { m_bOpened = true; }
    void SetClosed();
    bool IsOpened() const { return m_bOpened; }

    void SetCurrentPlayWnd(CPreviewPlayWnd* pWnd, bool force);
    CPreviewPlayWnd* GetCurrentPlayWnd() const;
    void SetPtzWnd(CPTZControlWnd* pPTZWnd);
    void SetStreamStateWnd(CStreamStateWnd* pWnd);
    QFrame* GetPlayArea() const { return m_pFramePlayArea; }
    CMainviewGroupView* GetGroupView() const { return m_pGroupTree; }

    void GetPlayWnds(int first, int count, QList<CPreviewPlayWnd*>& windows) const;
    QList<CPreviewPlayWnd*> GetPlayWndList() const;
    int GetPlayWndCount() const { return static_cast<int>(m_windows.size()); }
    int IndexOfWindow(const CPreviewPlayWnd* pWnd) const;
    int IndexByPoolIndex(int poolIndex) const;
    bool ContainsWindow(const CPreviewPlayWnd* pWnd) const { return IndexOfWindow(pWnd) >= 0; }
    CPreviewPlayWnd* NeighbourWindow(CPreviewPlayWnd* pWnd, int direction) const;
    bool IsWindowMaximized(const CPreviewPlayWnd* pWnd) const;
    int ShownWindowCount() const { return m_iShowPlayWndCount; }
    int GetSplitType() const { return m_typeSplite; }
    void SetSplitType(int type);
    QPoint PtzWndPosition() const;
    // The play area alone on the page window's screen; the page window hides meanwhile.
    void ToggleFullScreen();
    void ExitFullScreen();
    bool IsFullScreen() const { return m_bFullScreen; }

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
    // 0 no active window, 1 live, 2 instant playback: the time line shows only in 2.
    void SetBottomBarMode(int mode);
    CCalendarLabel* GetDateLabel() const { return m_pDate; }
    CTagTimeSlider* GetTimeSlider() const { return m_pTimeSlider; }
    QFrame* GetPreviewCtrlFrame() const { return m_pFramePreViewCtrl; }
    CPlayBackSearch* GetCurrentSearch() const { return m_pCurSearch; }

public slots:
    void OnDoubleClickedPlayWnd();
    void OnCutMoreBtnClicked();
    void OnCutBtnNumClicked(int type) { SetSplitType(type); }
    void OnShrinkBtnClicked();
    void OnFullScreenBtnClicked();
    void OnStartPreviewBtnClicked();
    void OnGroupDoubleClicked(const QModelIndex& index);
    void OnGetDropSigFromGroup(int groupRow, int cameraRow, void* pTarget);
    void OnDragGroupPreview(unsigned int groupLsh);
    void OnPlayBeStarted(unsigned int streamLsh);
    void OnPlayBeStopped(unsigned int streamLsh);
    void OnUpdateStreamIcon(QStandardItem* pItem);
    void OnCycleBtnClicked();
    void OnCyclePreBtnClicked() { StepCycle(false); }
    void OnCycleNextBtnClicked() { StepCycle(true); }
    void OnCyclePreviewCtrlBtnClicked();
    void UpdateToolBar();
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
    void ConnectWindow(CPreviewPlayWnd* pWnd);
    void DisconnectWindow(CPreviewPlayWnd* pWnd);
    Vantic::CHandle<Vantic::CGroup> GroupOfIndex(const QModelIndex& index) const;
    // One page of the page cycle, else one camera of the current window's own cycle.
    void StepCycle(bool forward);
    bool BindStreams(const QList<CPreviewPlayWnd*>& windows,
                     const std::vector<Vantic::CHandle<Vantic::CStream>>& streams,
                     uint32_t dwellSeconds, bool forceCycle);
    // Asks before a group's running cycles stop; false when the operator declines.
    bool ConfirmStopGroupCycles(const std::vector<Vantic::CHandle<Vantic::CStream>>& streams,
                                const QString& question);

    int m_nPageType = 2;
    bool m_bOpened = false;
    bool m_bTreeHidden = false;
    bool m_bFullScreen = false;
    QPointer<QWidget> m_pHiddenTopLevel; // the page window hidden during full screen
    CMainviewGroupView* m_pGroupTree = nullptr;
    QPointer<CMainviewGroupModel> m_pModel;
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
    QToolButton* m_pPopupOwner = nullptr;
    QPointer<CPTZControlWnd> m_pPTZWnd;
    QPointer<CStreamStateWnd> m_pStreamStateWnd;

    QFrame* m_pFrameGroup = nullptr;
    QPushButton* m_pBtnShrink = nullptr;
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
    CCalendarLabel* m_pDate = nullptr;
    CTagTimeSlider* m_pTimeSlider = nullptr;
    CPlayBackSearch* m_pCurSearch = nullptr; // the current window's, not owned
    std::unique_ptr<CCheckRemoteFileExistThread> m_pCheckThread;
    void InitTimeLine();
    // Clears the calendar's marks and asks for the recording days of the shown month.
    void RestartDayCheck();
    int GetToolBarMode() const;
};
