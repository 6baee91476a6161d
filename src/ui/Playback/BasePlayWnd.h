#pragma once

#include "module/MediaCore/PlaybackLocal/PlaybackLocal.h"
#include "module/Public/Observer.h"
#include "ui/Playback/PlayerForm.h"
#include "ui/Playback/PlayerFormControls.h"
#include "ui/Public/BaseDialog.h"

#include <QTime>

#include <atomic>
#include <string>

class QTimer;

// The keys of the camera a played file came from; -1 when unknown.
struct tagPlaySourceData
{
    int DeviceLSH = -1;
    int ChannelLSH = -1;
    int GroupLSH = -1;
    int StreamLSH = -1;
};

// The "Player" dialog for one recording file on this PC: play, pause, speed steps,
// single frames, seek, digital zoom, snapshot, sound and two video sizes. The look
// of the controls follows the states its local playback engine notifies.
class CBasePlayWnd : public CBaseDialog, public Vantic::CObserver
{
    Q_OBJECT
public:
    CBasePlayWnd(QWidget* parent, bool showOpenButton);
    ~CBasePlayWnd() override;

    // Ignored when empty or 256 characters or longer.
    void SetFileName(const std::string& fileName);
    std::string GetFileName() const { return m_strFileName; }
    void SetSourceKeys(const tagPlaySourceData& keys) { m_sourceKeys = keys; }

    // Engine notifications: any thread.
    void Update() override;

    const CPlayerForm& Form() const { return m_form; }
    Vantic::CPlaybackLocal& Engine() { return m_player; }
    bool IsZoomOn() const { return m_controls.IsZoomOn(); }
    // "X1", "X2".., "X1/2".. for a speed step of -3 to 3.
    static QString SpeedText(int speedLevel);

signals:
    void StateStopPlaySignal();
    void SignalFilePlayEnd();

public slots:
    void OnStartPlay();
    void OnStopPlay();
    void OnSlow();
    void OnFast();
    void OnFrame();
    void OnNormal();
    void OnPause();
    void OnSnapshot();
    void OnTimer();
    void OnMousePressSlider(int value);
    void OnEnableZoom();
    void SliderChanged(int value);
    void OpenFile();
    void OnStateStopPlayEvent();
    void OnCifBtnClicked();
    void On4CifBtnClicked();
    void OnVolumeChanged(int value);
    void OnOpenVoiceClicked(bool open);
    void OnCloseVoiceClicked(bool close);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Q_INVOKABLE void ApplyState(int state);
    enum class Look { Initial, Playing, Paused, Stepping };
    void SetLook(Look look);
    void RefreshTimeLabel();
    void WriteOperationLog(int type, const QString& content);
    static void OnDraw(int port, void* dc, void* pUser);

    CPlayerForm m_form{CPlayerForm::Kind::Local};
    Vantic::CPlaybackLocal m_player; // owned; closes its file when it goes
    CPlayerFormControls m_controls{*this, m_form, CPlayerFormControls::CallsOf(m_player)};
    tagPlaySourceData m_sourceKeys;
    std::string m_strFileName;
    QTimer* m_pTimer = nullptr; // child
    bool m_bSliderDragged = false;
    QTime m_totalTime;
};
