#pragma once

#include "ui/PlayFrame/PlayerFrame.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <QMutex>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <vector>

class CPlayerControl;
namespace Vantic {
class CPlaybackEvent;
class CStreamPlayer;
}
class CEventPlaybackPlayWnd;
class CEventSearchDownLoad;
class QAction;
class QLabel;
class QMenu;
class QToolButton;

// What the download dialog locks while it downloads: the window's channel switching.
struct tagChannelSwitchCtrl
{
    CEventPlaybackPlayWnd* pWnd = nullptr; // the owner
    QToolButton* pSwitchButton = nullptr;  // the owner's child
    QMenu* pChannelMenu = nullptr;         // the owner's child
};

// One of the event search page's four play windows: shows the recordings around the
// found events of one camera as the page's event player plays them into it, and offers
// download, snapshot, clip, sound and a switch to another channel of the search.
class CEventPlaybackPlayWnd : public CPlayerFrame, public Vantic::CObserver
{
    Q_OBJECT
public:
    explicit CEventPlaybackPlayWnd(CUiContext& context, QWidget* parent = nullptr);
    ~CEventPlaybackPlayWnd() override;

    void setObjectName(const QString& name);
    void SetWndIndex(int index) override;
    // pControl: the page's player control, through which every call into the players runs.
    void SetPlaybackEvent(Vantic::CPlaybackEvent* pEvents, CPlayerControl* pControl = nullptr);
    void SetDisplayScale(int mode);
    void SetStream(const Vantic::CHandle<Vantic::CStream>& hStream);
    void SetTitleNames(const QString& firstName, const QString& cameraName);
    void Reset();
    void SetPlayTime(int64_t timeSec);

    QString GetTitlePrefix() const { return m_strTitlePrefix; }
    QString GetTitle() const;
    QString GetStateRemark() const { return m_strStateRemark; }
    QLabel* TimeLabel() const { return m_pTimeLabel; }
    QToolButton* DownloadButton() const { return m_pDownloadBtn; }
    QToolButton* CaptureButton() const { return m_pCaptureBtn; }
    QToolButton* RecordButton() const { return m_pRecordBtn; }
    QToolButton* SoundButton() const { return m_pSoundBtn; }
    QAction* SnapshotAction() const { return m_pSnapshotAct; }
    QAction* RecordAction() const { return m_pRecordAct; }
    QAction* SoundAction() const { return m_pSoundAct; }
    QAction* DownloadAction() const { return m_pDownloadAct; }
    QMenu* ChannelMenu() const { return m_pSwitchCtrl->pChannelMenu; }
    CEventSearchDownLoad* DownloadDialog() const;
    Vantic::CHandle<Vantic::CStream> GetStream() const { return m_hStream; }
    int GetStreamKey() const { return m_nStreamKey; }

    // The player notified: any thread.
    void Update() override;

signals:
    void SignalVoiceEnableChanded(int index, bool enabled);
    void SignalVoiceStateChanged(int index, bool on);
    void DoubleClicked(int index);
    void FullScreenCtrl();

public slots:
    void OnDownLoad();
    void OnSnapshot();
    void OnRecord();
    void OnSelectChannel();
    void OnOpenVoice();
    void RightMouseResponse(const QPoint& point);
    void OnSelectAct(QAction* pAction);
    void OnPause();

protected:
    void customEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct tagPlayerState
    {
        int state = 0;
        int streamKey = -1;
    };

    // The states the player notified since the last call, on the GUI thread.
    Q_INVOKABLE void TakePlayerStates();
    void OnPlayerState(int state, int streamKey);
    void OnStarted();
    void OnStopped(int streamKey);
    // The current stream and its keys.
    void TakeStream(const Vantic::CHandle<Vantic::CStream>& hStream);
    // Hover tool bar, channel submenu and DownLoad action: usable with a stream only.
    void SetStreamControls(bool ready);
    // Each play control is a hover button with its context-menu twin.
    static void SetControl(QToolButton* pButton, QAction* pAction, bool enabled);
    static void SetControlLook(QToolButton* pButton, QAction* pAction, const char* icon,
                               const QString& text);
    void SetPlayControls(bool enabled);
    void SetSnapshotEnabled(bool enabled);
    void SetRecordLook(bool recording);
    void SetSoundLook(bool on);
    void ClearRemark();
    void RefreshTitle();
    void SelectThis();
    QString CameraName() const;
    int PlayedChannelCount() const;
    // The channel entries no window plays, as the switch menus offer them.
    void FillChannelMenu(QMenu* pMenu) const;
    void WriteLog(int type, const char* text, bool isClip, int clipKey, int snapshotKey,
                  bool isSnapshot, int64_t happenTime);
    void FitVideoArea();

    CUiContext& m_context;                         // not owned
    tagChannelSwitchCtrl* m_pSwitchCtrl = nullptr; // owned
    QToolButton* m_pDownloadBtn = nullptr;          // child
    QToolButton* m_pCaptureBtn = nullptr;           // child
    QToolButton* m_pRecordBtn = nullptr;            // child
    QToolButton* m_pSoundBtn = nullptr;             // child
    Vantic::CPlaybackEvent* m_pEvents = nullptr;    // not owned: the page's
    QPointer<CPlayerControl> m_pControl;            // not owned: the page's
    QPointer<CEventSearchDownLoad> m_pDownloadDlg;  // child, made on first use
    Vantic::CStreamPlayer* m_pPlayer = nullptr;     // not owned; guarded by m_lock
    QString m_strTitlePrefix;
    QString m_strFirstName;
    QString m_strCameraName;
    QString m_strStateRemark;
    QAction* m_pDownloadAct = nullptr;   // child
    QAction* m_pSnapshotAct = nullptr;   // child
    QAction* m_pRecordAct = nullptr;     // child
    QAction* m_pSoundAct = nullptr;      // child
    QAction* m_pFullScreenAct = nullptr; // child
    Vantic::CHandle<Vantic::CStream> m_hStream;
    Vantic::CHandle<Vantic::CStream> m_hPendingStream;
    QLabel* m_pTitleLabel = nullptr; // child
    QLabel* m_pTimeLabel = nullptr;  // child
    int m_nGroupKey = -1;
    int m_nStreamKey = -1;
    bool m_bUserPause = false;
    int m_nDisplayScale = 0;
    std::vector<tagPlayerState> m_playerStates; // guarded by m_lock
    mutable QMutex m_lock;
};
