#pragma once

#include "ui/Shell/BaseFrame.h"
#include "ui/Public/Context/UiContext.h"
#include "ui_PlayBackWidget.h"

#include <QDate>
#include <QItemSelection>
#include <QModelIndex>

#include <ctime>
#include <functional>
#include <memory>

class CCheckRemoteFileExistThread;
class CPlaybackContext;
class CPlaybackSearchThread;
class CPlaybackGroupModel;
class CPlaybackWnd;
class CPlaybackTagToolBar;
class QAction;
class QFrame;

// The remote playback page (page type 5): cameras ticked in the tree are searched over
// a range of days into up to sixteen windows, shown as rows of the multi-channel time
// line and played there, the first four windows optionally in step.
class CPlayBackWidget : public CBaseFrame
{
    Q_OBJECT
public:
    static constexpr int kWindowCount = 16;

    explicit CPlayBackWidget(CUiContext& context, QWidget* parent = nullptr);
    ~CPlayBackWidget() override;

    int GetPageType() const override;
    bool CanClose() override;
    bool IsIdle() override;
    void OnUserLogout() override;
    void UpdateRight() override;
    void ReleasePage() override;
    void StopWork() override;
    // A search (or a cancelled one winding down) is still on its thread.
    bool IsSearchRunning() const;
    // No check of the calendar's recording days waits or runs.
    bool IsRecordDayCheckIdle() const;

    void SetSplit(int splitType);
    void ResetPage();
    void ResetSearchConditions();
    // The first and last day the time line shows: the search's days widened by the
    // other windows' searches.
    void GetTimeLineDateRange(QDate& first, QDate& last) const;
    // The split after a search of count cameras into the windows from base on.
    static int SearchSplitTarget(int currentSplit, int base, int count, bool synchronous);

    const Ui_CPlaybackWidgetClass& Form() const { return m_form; }
    CPlaybackContext* Context() const { return m_pContext; }
    CPlaybackWnd* Window(int index) const;
    bool IsFullScreen() const { return m_bFullScreen; }
    CPlaybackTagToolBar* TagToolBar() const { return m_pTagToolBar; }
    QFrame* DynamicFrame() const { return m_pDynamicFrame; }

public slots:
    void OnItemRightClicked(QModelIndex& index);
    void OnExpandStateChanged();
    void OnSynchronous(bool on);
    void OnStartPlayback(int index, time_t time);
    void OnSelectedPlaybackWnd(int index);
    void OnSearchPlayback();
    void OnSearchSelected(int index);
    void OnStopAllPlayback();
    void StopAllDownLoad();
    void OnSearchFinished();
    void OnVolumeChanged(int volume);
    void OnOpenVoice(bool on);
    void OnFullScreenCtrl();
    void OnOneCut();
    void OnFourCut();
    void OnNineCut();
    void OnMoreCut();
    void OnCheckBoxChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnClickedCalendar(const QDate& date);
    void OnCheckRemoteFile();
    void OnRemoteCheckFinish();
    void OnDisplayScaleChanged();
    void OnShowToolBar(int index);
    void OnShowTagToolBar(int index);
    void OnHideTagToolBar();
    void OnShowDynamicFrame(int index);
    void OnHideDynamicFrame();
    void OnSensitivity(int level);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildDynamicFrame();
    // The smart-search tools act on this window.
    void ConnectDynamicTools(CPlaybackWnd* pWindow);
    // Ticked cameras in tree order.
    QModelIndexList TickedCameras() const;
    bool HasPlaybackRight(const QModelIndex& camera);
    bool CardNumberMissing();
    void BindCamera(const QModelIndex& camera, int window);
    void PrepareSearch(int base);
    // Searches behind the busy view; onAccepted once it ended unless it was cancelled.
    void RunSearch(const std::function<void()>& onAccepted);
    void UpdateCardControls();
    void UpdateExpandIcons();
    void CheckRemovedCameras();
    // Under the selected window's right edge, kept on the screen.
    void PlaceUnderSelectedWindow(QWidget* pBar);
    int ReadDisplayScale() const;

    Ui_CPlaybackWidgetClass m_form;
    CUiContext& m_context;                  // not owned
    CPlaybackContext* m_pContext = nullptr; // owned
    CPlaybackGroupModel* m_pModel = nullptr; // shared model, not owned
    QWidget* m_pPageWindow = nullptr; // not owned
    bool m_bFullScreen = false;
    bool m_bSearching = false;
    CPlaybackSearchThread* m_pSearchThread = nullptr; // child while it runs
    bool m_bRowsRemovedPending = false;
    CCheckRemoteFileExistThread* m_pRecordDayCheck = nullptr; // owned
    CPlaybackTagToolBar* m_pTagToolBar = nullptr; // child window
    QFrame* m_pDynamicFrame = nullptr; // child window: the smart-search tools
    QAction* m_pExpandAction = nullptr; // child
    QAction* m_pShrinkAction = nullptr; // child
};
