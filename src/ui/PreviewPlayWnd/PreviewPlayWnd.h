#pragma once

#include "ui/PlayFrame/BasePreviewPlayFrame.h"
#include "ui/PreviewPlayWnd/PlayWndContainer.h"
#include "ui/PreviewPlayWnd/PlayWndPage.h"

#include "ui/MainViewBusiness/PlayBackSearch.h"
#include "ui/PreviewPlayWnd/LiveTileTarget.h"
#include "ui/Public/Async/PlayerControl.h"

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/PreviewEx/PTZ/PTZRecords.h"
#include "module/PreviewEx/Preview/PreviewStreamCycle.h"

#include <QDate>
#include <QPoint>
#include <QPointer>
#include <QRectF>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class CMainviewPreviewWndTop;
class CPlayBackSearch;
class QAction;
class QMenu;
class CPreviewPlayBottom;
class CPTZControlWnd;
class CMainViewMulit;
class CRemoteSearchDownLoad;
class QAction;
class QMenu;
class QPainter;
class QTimer;

// One play window of the live view's split screen: starts and stops a camera's live
// picture, which the media engine renders into the window's native video frame, and shows
// the preview states on its bars. The window paints only its border and bars.
class CPreviewPlayWnd : public CBasePreviewPlayFrame
{
    Q_OBJECT
public:
    static constexpr int BarHeight = 27;
    // Display scales: 4:3, 16:9; anything else fills the window.
    enum DisplayScale { Scale4x3 = 1, Scale16x9 = 2 };
    // The one device type code that offers tracking zoom.
    static constexpr int TrackingZoomDeviceType = 43;

    CPreviewPlayWnd(CUiContext& context, int wndIndex, QWidget* parent = nullptr);
    ~CPreviewPlayWnd() override;

    void SetPTZWnd(CPTZControlWnd* pPTZWnd);
    void SetSelected(int selected);
    bool IsSelected() const { return m_bSelected == 1; }
    // The camera's stream broke and the engine is reconnecting it: the last picture stands
    // still and the window says so with its border and tool tip.
    bool IsStreamLost() const { return m_bStreamLost; }
    int GetWndIndex() const { return m_nWndIndex; }
    WId GetVideoWndId() const { return m_hVideoWnd; }
    // Starts the camera's preview; when its device is not logged in, the login runs on
    // the device-call pool first and the start follows once the device answered (true
    // then means "asked for"). A later start or stop drops a start still waiting.
    bool StartPreview(const Vantic::CHandle<Vantic::CStream>& hStream);
    void StopPreview();
    bool IsPreviewing() const;
    Vantic::CHandle<Vantic::CStream> GetCurrentStream() const { return GetPlayingStream(); }
    Vantic::CPreviewStream* GetPreviewStream() const { return m_pPreview; }
    int GetDeviceType() const;
    bool IsPlaybackMode() const { return m_pCurFrame == m_pPlaybackFrame; }
    void SetDisplayScale(int scale);
    void ActivateWnd();
    void AttachPTZWnd(bool attach);

    // Local recording of the live picture into the configured video folder. A camera
    // recorded elsewhere is first stopped there, after the operator agrees; declining
    // gives false.
    bool StartLocalRecord(const Vantic::CHandle<Vantic::CStream>& hStream);
    bool StopLocalRecord();
    // The record toggle of the present mode: clip of the playback, else local recording.
    void SwitchRecord();
    bool IsPreviewRecording() const;
    bool IsRecording() const;
    // Sound and volume of the present mode.
    void SetVolume(uint16_t volume);
    int GetVolume() const;
    bool IsSoundOpen() const;
    void OpenSound();
    void CloseSound();
    bool IsSnapshotEnabled() const;
    bool IsRecordEnabled() const;
    void ResetEZoom() { SetEZoom(false); }
    void ResetPTZBtnStyle();
    bool IsIntelligentOn() const { return m_bIntelligent; }
    CLiveTileTarget* TileTarget() const { return m_pTileTarget; }
    // Every call into the instant playback's controller goes through it.
    CPlayerControl* PlaybackControl() const { return m_pPlaybackControl; }
    // The live picture's snapshots go through this one.
    CPlayerControl* SnapshotControl() const { return m_pSnapshotControl; }
    virtual void UpdateToolButtons(const Vantic::CHandle<Vantic::CStream>& hStream);

    // The context menu of the present mode, made ready to open; null when it must not
    // open (the analysis state of a smart camera could not be read).
    QMenu* PrepareMenu();
    QMenu* GetPreviewMenu() const { return m_pPreviewMenu; }
    QMenu* GetPlaybackMenu() const { return m_pPlaybackMenu; }

    // The smart camera's records, read whole, changed in one byte, written back whole.
    QFrame* GetVideoFrame() const { return m_pVideoFrame; }
    QFrame* GetPlaybackFrame() const { return m_pPlaybackFrame; }
    CPreviewPlayBottom* GetBottomBar() const { return m_pBottomBar; }
    CMainviewPreviewWndTop* GetTopBar() const { return m_pTopBar; }
    QRect GetVideoRect() const;
    // Only the tree of this window's own page drags cameras and groups onto it.
    bool CanAcceptDrag(const QObject* pSource) const;
    // The page that holds the window, as itself and as the interface the window uses.
    void SetMainView(CMainViewMulit* pPage, CPlayWndPage* pHost)
    {
        m_pMainView = pPage;
        m_pPage = pPage != nullptr ? pHost : nullptr;
    }
    CMainViewMulit* GetMainView() const { return m_pMainView; }

    // PTZ command 21 to 29 of the zone under pos: a 3 x 3 grid over the picture whose
    // lower edge keeps clear of a bottom bar of barHeight.
    static int PTZZone(const QPoint& pos, int windowHeight, const QRect& video, int barHeight);
    int GetPTZDirection(const QPoint& pos) const;
    // The cursor picture of a PTZ zone; a number outside 21 to 29 takes the up-left one.
    static QString PTZCursorImage(int zone);
    // The window's cursor for a zone (-1 none): 3D positioning, digital zoom, the zone's
    // PTZ arrow, else the arrow; always the arrow over the bottom bar.
    void UpdateCursor(int zone);
    // stop: 0 start, 1 stop; speed 0 takes the PTZ panel's speed.
    void PreviewWndPTZControl(int command, int stop, int speed);
    // The window's own group cycle: the group's cameras one after another in this window.
    bool StartCycle(const Vantic::CHandle<Vantic::CGroup>& hGroup, uint32_t intervalSeconds);
    bool StartCycleStreams(const std::vector<Vantic::CHandle<Vantic::CStream>>& streams,
                           uint32_t intervalSeconds);
    void StopCycle();
    bool IsCycling() const;
    bool IsStreamInCycle(const Vantic::CHandle<Vantic::CStream>& hStream) const;
    void CyclePrev();
    void CycleNext();
    // Shows the camera in the running own cycle until it next advances.
    bool PlayInCycle(const Vantic::CHandle<Vantic::CStream>& hStream);
    uint32_t GetCycleTime() const;
    int GetCycleGroupLsh() const;
    // True unless the window cycles, by its own cycle or its page's.
    bool IsNotCycleWnd() const;
    // A cycle's start handler: the starts reach pOwner's thread, where start runs them
    // (at once when they come from that thread). pOwner must outlive the cycle's worker.
    static Vantic::CPreviewStreamCycle::StartHandler CycleStarter(
        QObject* pOwner, std::function<void(const Vantic::CPreviewStreamCycle::SWindowStart&)> start);
    // A camera of a running cycle through the window's own start path, unless the cycle has
    // moved on or stopped since it asked (also while its device logs in). cycle gives
    // the cycle that asked, or null once it is gone.
    using CycleSource = std::function<Vantic::CPreviewStreamCycle*()>;
    bool StartFromCycle(const CycleSource& cycle,
                        const Vantic::CPreviewStreamCycle::SWindowStart& start);
    // The live view that holds the window answers whether a window (by pool index) cycles.
    void SetPoolCycleQuery(std::function<bool(int)> query);
    // The live view that holds the window; not owned, null until it hands itself over.
    void SetContainer(CPlayWndContainer* pContainer);
    CPlayWndContainer* GetContainer() const { return m_pContainer; }
    // Tests drive the cycle's time; not owned, must outlive the window's cycles. Only
    // taken while no cycle runs.
    void SetCycleClock(Vantic::CCycleClock* pClock);
    // Digital zoom: a rectangle dragged over the picture is shown enlarged.
    void SetEZoom(bool on);
    bool IsEZoom() const { return m_bEZoom; }
    // The picture part (fractions) a drag from start to end over a frame of the given size
    // shows; empty when the whole picture shows again (a click without a drag).
    static QRectF ZoomRegion(const QPoint& start, const QPoint& end, const QSize& frame);
    // The 3D-positioning rectangle in 255ths of the frame, as the camera takes it.
    static DLK_POINT_FRAME PositionRect(const QPoint& start, const QPoint& end,
                                        const QSize& frame, int borderX, int borderY);
    // The drag rectangle's corners, as the decoder thread reads them.
    void GetDrawPoints(QPoint& start, QPoint& end) const;
    // Draws the drag rectangle into the picture; called on the decoder's thread.
    void DrawSelectRect(QPainter* pPainter) const;
    // False while a live picture is shown: the frame leaves its area to the decoder.
    bool IsVideoFramePainting() const { return m_bVideoFramePaints; }

    // Instant playback: the camera's recordings replayed in this window's second frame.
    CPlayBackSearch* GetPlayBackSearch() const { return m_pPlayBackSearch.get(); }
    Vantic::CPlaybackRemote* GetPlaybackRemote() const;
    bool IsPlaybackPlaying() const;
    bool IsPlaybackRecording() const;
    // 0 the live picture, 1 instant playback.
    void SwitchPlayMode(int mode);
    void StopInstantPlayback();
    void ResetInstantTime();
    int64_t CalcInstantStartTime() const;
    int64_t GetInstantStartTime() const { return m_nInstantStartTime; }
    void PlayFromInstantTime();
    void PlayRemoteFrom(int64_t time);
    QDate GetInstantPlaybackDate() const;
    void UpdateSpeedLabel();
    // "1/8x" to "8x" for the speed steps -3 to 3.
    static QString SpeedText(int speed);
    int GetPlaybackState() const { return m_nPlaybackState; }
    void SetPlaybackStopState(const Vantic::CHandle<Vantic::CStream>& hStream);
    // The page refuses to delete a tag while the window downloads its tags.
    bool IsTagDownloading() const;
    CRemoteSearchDownLoad* GetDownloadDialog() const { return m_pDownloadDlg.get(); }
    QTimer* GetPlaybackTimeTimer() const { return m_pTimeTimer; }
    QTimer* GetPlaybackSpaceTimer() const { return m_pSpaceTimer; }

signals:
    void PreviewStopSig(unsigned int streamLsh);
    void PreviewStartSig(unsigned int streamLsh);
    void SignalPreviewWndEnableUpdate(int enable);
    void SignalShowMessage(const QString& title, const QString& text);
    void SignalCloseDownload();
    void SignalResetCalenderStatus();
    void SignalStartCheckRemoteFile();
    void DoubleClickedSignal();
    // Another play window (by pool index) dropped on this one: the two swap cameras.
    void SignalSwapWindows(int fromPoolIndex, int toPoolIndex);
    void SignalOpenEZoom();
    // A group of the live-view tree dropped on the window, by the group's key.
    void SignalDragGroupPreview(unsigned int groupLsh);
    // A camera of the live-view tree dropped on the window, by its model rows.
    void SignalDropStream(int groupRow, int cameraRow);
    // Local recording of the live picture was started or stopped here.
    void LocalRecordSignal();
    // The window entered instant playback; its page searches the recordings.
    void SwitchToPlayBack();
    // For the page: its tool bar follows the window, its time line the playing time, and a
    // switch of mode refreshes the page as when the window was made current.
    void SignalUpdateToolBar();
    void SignalPlaybackTimeChanged(int64_t time);
    void SignalRefreshCurrentWnd();

public slots:
    void UpdatePreviewState(CPreviewStreamMgr::StateType state, unsigned int streamLsh);
    void OnPreviewWndEnableUpdate(int enable);
    void OnShowMessage(const QString& title, const QString& text);
    void StopPreviewSlot();
    void ChildWndClicked();
    void EZoom();
    bool Snapshot();
    void LocalRecord();
    void CheckTime();
    void VoiceTalk();
    void ShowPTZ();
    void ShowStreamState();
    void ShowStreamConfig();
    void SwitchState();
    void VoiceCtrl();
    void TrackRate();
    void IntelligentSwitch();
    void OnTrackValueChanged(int value);
    void FullScreenCtrl();
    void ShowMenu(const QPoint& point);
    void OnCloseDownload();
    void SetVoiceTalkState(CSoundTalkMgr::StateType state, unsigned int streamLsh) override;

    // Instant playback.
    void PlaybackStartPlay();
    void PlaybackStopPlay();
    void PlaybackFast();
    void PlaybackSlow();
    void PlaybackFrame();
    void OnSlotQuickAddTag();
    void OnSlotCustomAddTag();
    void OnSlotSaveTag(const QString& name);
    void OnSlotDownLoadTag();
    void OnUpdateDownLoadTag();
    void PlaybackRecord();
    void PlaybackVoiceCtrl();
    void PlaybackSnapshot();
    void CheckPlaybackVedioSpace();
    void UpdatePlaybackTime();
    void UpdatePlaybackState(Vantic::CPlaybackRemote::StateType state, REMOTE_PLAYBACK_DATA data,
                             unsigned int streamLsh);
    void OnSlotUpdateSwitchFile();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // StartPreview's own part once the device is logged in.
    bool StartLoggedIn(const Vantic::CHandle<Vantic::CStream>& hStream);
    bool StartPreviewWhen(const Vantic::CHandle<Vantic::CStream>& hStream,
                          const std::function<bool()>& stillWanted);
    // Whether a frame paints its own background; the decoder's render child under it stays live.
    static void SetBackgroundPainting(QWidget* pFrame, bool paints);
    void InitToolState();
    void NewOwnCycle(Vantic::CCycleClock* pClock);
    // Bars hidden, the frame painting again, back in the live picture frame.
    void ShowIdleLook();
    void LayoutVideo(int availableWidth, int availableHeight);
    void SetStartPreviewState(const Vantic::CHandle<Vantic::CStream>& hStream);
    void SetStopPreivewState(const Vantic::CHandle<Vantic::CStream>& hStream,
                             unsigned int streamLsh);
    void PrepareStopPreview();
    void SetRecordLook(bool recording);
    void SetSoundLook(bool soundOn);
    void SetTalkLook(bool talking);
    void BuildMenus();
    QAction* AddMenuEntry(QMenu* pMenu, const char* text, const char* icon, bool enabled);
    // The live entries that follow the preview: enabled after a start, disabled at a stop.
    void EnableLiveEntries(bool enabled);
    QString CurrentStreamName() const;
    void ShowInformationText(const QString& text);
    // The answers of the tile's target.
    void OnIntelligentRead(bool read, bool on);
    void OnIntelligentWritten(bool on, CLiveTileTarget::WriteResult result);
    void OnTrackRatioRead(bool read, int ratio);
    void OnTrackRatioWritten(int ratio, CLiveTileTarget::WriteResult result);

    int m_nBorderX = 1;
    int m_nBorderY = 1;
    int m_nVideoWidth = 0;
    int m_nVideoHeight = 0;
    int m_nVideoX = 0;
    int m_nVideoY = 0;
    int m_bSelected = 0;
    CPreviewPlayBottom* m_pBottomBar = nullptr;  // child
    CMainviewPreviewWndTop* m_pTopBar = nullptr; // child
    QFrame* m_pCurFrame = nullptr;               // the picture frame shown
    QFrame* m_pVideoFrame = nullptr;             // child
    QFrame* m_pPlaybackFrame = nullptr;          // child
    int m_nWndIndex = 0;
    CPlayWndContainer* m_pContainer = nullptr; // not owned
    std::function<bool(int)> m_poolCycleQuery;
    WId m_hVideoWnd = 0;
    int m_nDisplayScale = -1;
    Vantic::CPreviewStream* m_pPreview = nullptr; // the base frame's
    QPointer<CPTZControlWnd> m_pPTZWnd;           // not owned; the panel may go first
    bool m_bVideoFramePaints = true;
    CMainViewMulit* m_pMainView = nullptr;        // not owned
    CPlayWndPage* m_pPage = nullptr;              // not owned; the same page
    std::unique_ptr<Vantic::CPreviewStreamCycle> m_pStreamCycle;
    // Counts starts and stops: a start waiting for its device's login goes on only while
    // it is the latest.
    std::uint64_t m_nStartSerial = 0;
    // Who asked for the stop under way: its row comes once the preview says it stopped,
    // possibly after another user logged in. -2 while no stop was asked.
    int m_nStopUserLsh = -2;
    bool m_bEZoom = false;
    bool m_bIntelligent = false;
    CLiveTileTarget* m_pTileTarget = nullptr; // child
    // The instant playback's calls into its controller; a child.
    CPlayerControl* m_pPlaybackControl = nullptr;
    // The live picture's snapshots, which may wait long on the device, so the playback's
    // calls never wait behind them; a child.
    CPlayerControl* m_pSnapshotControl = nullptr;
    QMenu* m_pPreviewMenu = nullptr;             // child
    QAction* m_pActSnapshot = nullptr;
    QAction* m_pActRecord = nullptr;
    QAction* m_pActTalk = nullptr;
    QAction* m_pActPTZ = nullptr;
    QAction* m_pActZoom = nullptr;
    QAction* m_pActStreamState = nullptr;
    QAction* m_pActStreamConfig = nullptr;
    QAction* m_pActSyncTime = nullptr;
    QAction* m_pActSound = nullptr;
    QAction* m_pActStopPreview = nullptr;
    QAction* m_pActPlayback = nullptr;
    QAction* m_pActFullScreen = nullptr;
    QAction* m_pActIntelligent = nullptr;
    QMenu* m_pPlaybackMenu = nullptr;            // child
    QAction* m_pActPlaybackStart = nullptr;
    QAction* m_pActPlaybackStop = nullptr;
    QAction* m_pActPlaybackFast = nullptr;
    QAction* m_pActPlaybackSlow = nullptr;
    QAction* m_pActPlaybackFrame = nullptr;
    QAction* m_pActQuickAddTag = nullptr;
    QAction* m_pActCustomAddTag = nullptr;
    QAction* m_pActDownloadTag = nullptr;
    QAction* m_pActPlaybackSnapshot = nullptr;
    QAction* m_pActPlaybackRecord = nullptr;
    QAction* m_pActPlaybackSound = nullptr;
    QAction* m_pActPreview = nullptr;
    bool m_bStreamLost = false;
    void SetStreamLost(bool lost);
    void ApplyBorder();
    bool m_bOverBottomBar = false;
    QPoint m_ptPress;
    mutable std::mutex m_drawLock; // the two corners, read by the decoder thread
    QPoint m_ptDrawStart;
    QPoint m_ptDrawEnd;
    bool VideoFrameEvent(QEvent* event);
    bool ZeroChannelDoubleClick(QMouseEvent* event);
    void SetDrawPoints(const QPoint& start, const QPoint& end);
    void StartWindowDrag(QMouseEvent* event);
    int m_nPTZCmd = -1;                           // direction started by the mouse
    bool m_bMousePTZ = false;
    void StartMousePTZ(int zone);
    // Wheel notches waiting for their stop, the first one zooming now.
    std::deque<int> m_wheelZooms;
    QTimer* m_pWheelZoomTimer = nullptr; // child
    void StopWheelZoom();
    void AnswerDrag(QDropEvent* event) const;

    // Instant playback.
    enum PlaybackEntry {
        EntryStart, EntryStop, EntryFast, EntrySlow, EntryFrame, EntryQuickTag, EntryCustomTag,
        EntryDownloadTag, EntrySnapshot, EntryRecord, EntrySound, EntryPreview, EntryCount
    };
    void InitInstantPlayback();
    void InitPlaybackToolState();
    void SetPlaybackFace(bool playing);
    void EnablePlaybackControls(std::initializer_list<QWidget*> buttons,
                                std::initializer_list<PlaybackEntry> entries, bool enable);
    bool AddPlaybackTag(const std::string& name);
    bool IsPageCurrentWnd() const;
    std::unique_ptr<CPlayBackSearch> m_pPlayBackSearch;
    int m_nPlaybackState = 5;
    int64_t m_nInstantStartTime = 0;
    QTimer* m_pTimeTimer = nullptr;  // child
    QTimer* m_pSpaceTimer = nullptr; // child
    QAction* m_playbackEntries[EntryCount] = {};
    // The one owner of the tag download dialog, which keeps a guarded pointer to the page.
    std::unique_ptr<CRemoteSearchDownLoad> m_pDownloadDlg;
    bool m_bDownloadFromWnd = false;
    unsigned int m_nSpaceError = 0;
};
