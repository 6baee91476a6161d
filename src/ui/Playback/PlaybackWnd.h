#pragma once

#include "ui/ClientConfig/PlaybackRemoteEvent.h"
#include "ui/PlayFrame/PlayerFrame.h"

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <QPointer>
#include <QString>

#include <array>

namespace Vantic {
class CPlaybackFile;
}
class CPlaybackContext;
class CPlaybackDownLoad;
class CPlaybackEditTag;
class QAction;
class QLabel;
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
        ActionTag, ActionDownload, ActionSnapshot, ActionRecord, ActionSound, ActionFullScreen, ActionCount
    };
    enum ButtonIndex {
        ButtonPlay, ButtonPause, ButtonStop, ButtonSlow, ButtonFast, ButtonSingleFrame,
        ButtonTag, ButtonCapture, ButtonRecord, ButtonDownload, ButtonSound, ButtonCount
    };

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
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
    void OnPlayStopped(int streamKey);
    void ShowPlayButton(bool play);
    void ClearStatusNote();
    void UpdateTitle();
    void UpdateSpeedLabel();
    void UpdateSoundLook(bool on);
    void UpdateRecordLook(bool recording);
    // The window's tags, read again from its controller.
    void OnReLoadTag();
    void TakeSynchronousSpeed();
    void FitVideoArea(int boxWidth, int boxHeight);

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
};
