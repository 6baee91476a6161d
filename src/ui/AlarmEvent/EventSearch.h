#pragma once

#include "ui/AlarmEvent/EventSearchThread.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Shell/BaseFrame.h"

#include "module/InfoMgr/DeviceMgr/AlarmIn.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Playback/PlaybackEvent/PlaybackEvent.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <QDateTime>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>

#include <memory>
#include <vector>

namespace Ui {
class CEventSearchClass;
}
class CAlarmInputModel;
class CPlayerControl;
class ChaseDialog;
class CEventPlaybackPlayWnd;
class CGroupModel;
class CPlayWndGroup;
class GroupComboModel;
class StreamComboModel;
class QTimer;

// The event search page (page type 4): searches a device for the recordings that a
// camera's motion or an alarm input caused within one day, lists and draws them, and
// plays up to four channels of the result side by side with one bottom bar for all.
class CEventSearch : public CBaseFrame, public Vantic::CObserver
{
    Q_OBJECT
public:
    enum SearchKind { SearchNone = 0, SearchMotion = 1, SearchAlarmIn = 2 };
    static constexpr int kWindowCount = 4;
    static constexpr qint64 kMaxPeriodSeconds = 86399;

    explicit CEventSearch(CUiContext& context, QWidget* parent = nullptr);
    ~CEventSearch() override;

    int GetPageType() const override { return 4; }
    bool CanClose() override;
    bool IsIdle() override;
    void OnUserLogout() override;
    void UpdateRight() override;
    void ReleasePage() override;
    void StopWork() override;

    void SetSearchType(int type);
    void ResetPage();
    void ClearSearch();
    void AssignWindows();
    void StopPlayback();
    void StopAllDownloads();
    void SetStoppedState();

    Ui::CEventSearchClass* Form() const { return m_pUi.get(); }
    Vantic::CPlaybackEvent& PlaybackEvent() { return *m_pPlaybackEvent; }
    CPlayerControl* PlaybackControl() const { return m_pControl; }
    CEventSearchThread& SearchThread() { return m_searchThread; }
    CEventPlaybackPlayWnd* Window(int index) const;
    int GetSearchKind() const { return m_nSearchKind; }
    QList<int> PlayedChannels() const { return m_playedChannels; }
    QList<int> PermittedChannels() const { return m_permittedChannels; }
    bool IsChannelsMatched() const { return m_bChannelsMatched; }
    QTimer* UpdateTimer() const { return m_pUpdateTimer; }
    ChaseDialog* BusyView() const { return m_pBusyView; }
    // A cancelled search has not ended on its thread yet: it takes no new one.
    bool IsWindingDown() const { return m_bWindingDown; }

    // Searched device notified: any thread.
    void Update() override;

public slots:
    void OnEventSearchTypeChanged(bool checked);
    void GroupComboSelected(int row);
    void OnSearchEvent();
    void OnSearchError(const QString& text);
    void OnSetInfoToView(QList<CTreeViewItem*> rows, int done, int total);
    void OnSetTimeToView(QList<CDateTimePair> pairs);
    // Ends the wait at once; the thread winds down on its own.
    void OnCancelEventSearch();
    void OnSearchWriteOver();
    void OnSearchFailed();
    void OnStartTimeChanged(const QDateTime& time);
    void OnDoubleClicked(const QModelIndex& index);
    void OnDoubleClicked(int windowIndex);
    void OnStartPlayback(int64_t time);
    void OnUpdateTime();
    void OnPlay();
    void OnPause();
    void OnStopAll();
    void OnStepPlay();
    void EnterTimeSliderArea();
    void LeaveTimeSliderArea();
    void OnMultiple(int position);
    void OnVoiceEnableChanded(int index, bool enabled);
    void OnVolumeChanged(int value);
    void OnOpenVoice(bool on);
    void OnVoiceStateChanged(int index, bool on);
    void OnClickPlayWnd(int index);
    void OnFullScreenCtrl();
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnAlarmRemoved();
    void OnDisplayScaleChanged();

protected:
    void customEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPlaybackError();
    void WriteOperationLog(int type, const char* text);
    void EnterFullScreen();
    void ExitFullScreen();
    void DetachDevice();
    void CloseBusyView();
    int ReadDisplayScale() const;

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CEventSearchClass> m_pUi;
    int m_nSearchKind = SearchNone;
    CGroupModel* m_pGroupModel = nullptr;          // not owned: the shared group tree
    GroupComboModel* m_pGroupList = nullptr;       // child
    StreamComboModel* m_pStreamList = nullptr;     // child
    CAlarmInputModel* m_pAlarmInputList = nullptr; // child
    // Declared before the thread and the windows, which keep pointers to it; the page
    // hands it to its player control when it goes, since calls into it may still run.
    std::unique_ptr<Vantic::CPlaybackEvent> m_pPlaybackEvent;
    CPlayerControl* m_pControl = nullptr; // child: every call into the players
    CEventSearchThread m_searchThread;
    QList<CEventPlaybackPlayWnd*> m_windows; // the form's
    QList<WId> m_windowIds;
    QList<int> m_playedChannels;
    QList<int> m_permittedChannels;
    QPersistentModelIndex m_cameraItem;
    QTimer* m_pUpdateTimer = nullptr;        // child
    CPlayWndGroup* m_pWndGroup = nullptr;    // child
    int m_nSelectedWindow = 0;
    int m_nGroupKey = -1;
    int m_nCameraKey = -1;
    Vantic::CHandle<Vantic::CStream> m_hCamera;
    Vantic::CHandle<Vantic::CAlarmIn> m_hAlarmIn;
    Vantic::CHandle<Vantic::CDevice> m_hDevice;
    Vantic::CHandle<Vantic::CGroup> m_hGroup;
    Vantic::CObservable* m_pObservedLink = nullptr; // not owned: m_hDevice's link
    QPointer<QWidget> m_pSavedWindow;
    bool m_bFullScreen = false;
    bool m_bChannelsMatched = false;
    bool m_bWindingDown = false; // what a cancelled search still reports is dropped
    // Starts asked of the player control that have not answered yet: the players count as
    // playing meanwhile, for the timer, a stop and the next start.
    int m_nStartsPending = 0;
    ChaseDialog* m_pBusyView = nullptr; // the search's busy view while it is up; owned
};
