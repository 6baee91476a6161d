#pragma once

#include "ui/ClientConfig/PlaybackRemoteEvent.h"
#include "ui/PlayFrame/PlayerFrame.h"

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <QPointer>
#include <QString>

#include <QPointF>

#include <array>
#include <cstdint>
#include <mutex>

namespace Vantic {
class CPlaybackFile;
}
class CPlaybackContext;
class CPlaybackDownLoad;
class CPlaybackEditTag;
class QAction;
class QLabel;
class QPainter;
class QTimer;
class QToolButton;

// One of the sixteen video windows of the remote playback page: shows the recordings of
// its camera, drives its controller and shows the controller's state.
class CPlaybackWnd : public CPlayerFrame, public Vantic::CObserver
{
    Q_OBJECT
public:
    enum ActionIndex {
        ActionPlay, ActionPause, ActionStop, ActionSlow, ActionFast, ActionSingleFrame,
        ActionDigitalZoom, ActionTag, ActionSmartSearch, ActionDownload, ActionSnapshot,
        ActionRecord, ActionSound, ActionFullScreen, ActionCount
    };
    enum ButtonIndex {
        ButtonPlay, ButtonPause, ButtonStop, ButtonSlow, ButtonFast, ButtonSingleFrame,
        ButtonDigitalZoom, ButtonTag, ButtonSmartSearch, ButtonCapture, ButtonRecord,
        ButtonDownload, ButtonSound, ButtonCount
    };
    // The smart-search area grid: 64 rows of 96 bytes, of which rows 0 to 17 and
    // columns 0 to 21 are cells of the picture (1 chosen).
    static constexpr int kGridRows = 18;
    static constexpr int kGridColumns = 22;
    static constexpr int kGridRowBytes = 96;
    using SmartGrid = std::array<uint8_t, 64 * kGridRowBytes>;

    CPlaybackWnd(CPlaybackContext* pContext, QWidget* parent);
    ~CPlaybackWnd() override;

    void SetWindowName(const QString& name);
    void SetWindowIndex(int index);
    int GetWindowIndex() const { return m_nIndex; }
    QString GetWindowLabel() const { return m_strWindowLabel; }
    void SetDisplayRatio(int ratio);
    void SetStream(const Vantic::CHandle<Vantic::CStream>& hStream);
    void ResetWindow();
    void UpdateToolState();
    QString GetTitle() const;
    QString GetStatusNote() const { return m_strStatusNote; }
    int GetStreamKey() const { return m_nStreamKey; }

    // "1/8x" .. "8x" for the speed steps -3 .. 3, empty for any other.
    static QString SpeedText(int step);
    // " Window01:" .. " Window16:".
    static QString WindowLabel(int index);

    QToolButton* Button(ButtonIndex index) const { return m_buttons[index]; }
    QAction* Action(ActionIndex index) const { return m_actions[index]; }
    QLabel* TimeLabel() const { return m_pTimeLabel; }
    QLabel* SpeedLabel() const { return m_pSpeedLabel; }
    CPlaybackDownLoad* DownloadDialog() const;
    CPlaybackEditTag* TagListDialog() const;
    // The grid of the cells that the area, as fractions of a video area of videoSize,
    // covers whole; every cell with wholePicture.
    static SmartGrid BuildSearchGrid(const QSize& videoSize, const QPointF& areaStart,
                                     const QPointF& areaEnd, bool wholePicture);
    const SmartGrid& GetSearchGrid() const { return m_grid; }
    // The smart-search area and the overlay modes, as the overlay reads them.
    void GetArea(QPointF& start, QPointF& end) const;
    bool IsDrawAreaOn() const;
    bool IsWholePicture() const;
    bool IsDigitalZoomOn() const;
    // Draws the area, the whole-picture grid or the zoom rectangle over a shown frame;
    // the decoder's draw hook calls it.
    void DrawOverlay(QPainter* pPainter) const;
    void StopDigitalZoom();
    // The menu the right click would show, with its actions' states (tests read it).
    QList<QAction*> MenuActions();

    // Controller notifications: any thread.
    void Update() override;

signals:
    void SignalPlaybackRemoteEvent(const qVantic::CPlaybackRemoteEvent& event);
    void SignalPlaybackDownLoadEvent(const qVantic::CPlaybackRemoteEvent& event);
    void SignalSelected(int index);
    void SignalSearchSelected(int index);
    void SignalShowTagToolBar(int index);
    void SignalShowDynamicFrame(int index);
    void SignalPlay(int index);
    void SignalEnableAddTag(bool enable);
    void SignalSetPlaybackTime(int index, time_t time);

public slots:
    void OnSelectedThis();
    void OnPlay();
    void OnPause();
    void OnStop();
    void OnFastPlay();
    void OnSlowPlay();
    void OnSingleFrame();
    void OnRightMouseResponse(const QPoint& point);
    void OnPlaybackRemoteEvent(const qVantic::CPlaybackRemoteEvent& event);
    void OnUpdateOSDTime();
    void OnSnapshot();
    void OnRecord();
    void OnOpenVoice();
    void OnDownLoad();
    void OnSetDownState();
    void OnOpenTag();
    void OnAddDefaultTag();
    void OnAddCustomTag();
    void OnAddTag(const QString& name);
    void OnEditTag();
    void OnDeleteTag(int row);
    void OnSearchTagFinished();
    void OnOpenDynamic();
    void OnDrawArea();
    void OnDrawFullScreen();
    void OnClearScreen();
    void OnAnalysis();
    void OnSearchAnalysisFinished();
    void OnCloseDynamic();
    void OnDynamicPrevious();
    void OnDynamicNext();
    void OnDigitalZoom();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void OnEnterFrame() override;
    void OnLeaveFrame() override;

private:
    Vantic::CPlaybackRemote* Remote() const;
    bool IsSynchronous() const;
    void ChangeSpeed(bool faster);
    // The controller, unless a download runs (then the operator is told why not).
    Vantic::CPlaybackRemote* RemoteForNewTag();
    void SetControl(ButtonIndex button, ActionIndex action, bool enabled);
    void EnablePlayControls(bool on);
    void OnPlayStarted();
    void OnPlayStopped(int groupKey, int streamKey);
    void ShowPlayButton(bool play);
    void ClearStatusNote();
    void UpdateTitle();
    void UpdateSpeedLabel();
    void UpdateSoundLook(bool on);
    void UpdateRecordLook(bool recording);
    // A clip's start row (no clip) or stop row (naming the saved clip).
    void WriteClipLog(const Vantic::CHandle<Vantic::CStream>& hStream, int type,
                      const Vantic::tagClipFileData* pClip);
    // The window's tags, read again from its controller.
    void OnReLoadTag();
    void TakeSynchronousSpeed();
    void FitVideoArea(int boxWidth, int boxHeight);
    // A controller that plays, else null.
    Vantic::CPlaybackRemote* PlayingRemote() const;
    void ClearArea();
    void SetDrawAreaMode(bool on);
    void SetDrawAreaButtonPressed(bool pressed);
    void RepaintVideo();
    void JumpToHit(bool next);
    bool HandleVideoMouse(QEvent* event);
    static void DrawCallback(int port, QPainter* pPainter, void* pUser);

    CPlaybackContext* m_pContext = nullptr; // not owned: the page's
    std::array<QToolButton*, ButtonCount> m_buttons{}; // children
    std::array<QAction*, ActionCount> m_actions{};     // children
    int m_nIndex = 0;
    QString m_strWindowLabel;
    QString m_strGroupName;
    QString m_strCameraName;
    QString m_strStatusNote;
    QLabel* m_pTitleLabel = nullptr; // child
    QLabel* m_pTimeLabel = nullptr;  // child
    QLabel* m_pSpeedLabel = nullptr; // child
    int m_nStreamKey = -1;
    int m_nGroupKey = -1;
    bool m_bPointerInFrame = false;
    bool m_bUserPause = false;
    int m_nDisplayRatio = 0;
    int m_nDiskSpaceCode = 0; // why the running clip was stopped, shown when it is saved
    QTimer* m_pTimeTimer = nullptr; // child
    QPointer<CPlaybackDownLoad> m_pDownload; // child, made on first use
    QPointer<CPlaybackEditTag> m_pTagList;   // child, made on first use

    // The overlay state: written on the GUI thread, read by the decoder's draw hook.
    mutable std::mutex m_overlayLock;
    QPointF m_areaStart{-1, -1};
    QPointF m_areaEnd{-1, -1};
    bool m_bDrawArea = false;
    bool m_bWholePicture = false;
    bool m_bDigitalZoom = false;
    // Mouse state of the video area, GUI thread only.
    bool m_bButtonHeld = false;
    QPoint m_pressPoint;
    bool m_bPointerOverVideo = false;
    SmartGrid m_grid{};
};
