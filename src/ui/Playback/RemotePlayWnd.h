#pragma once

#include "module/Playback/PlaybackFile/FoundRecordFile.h"
#include "module/Playback/PlaybackFile/PlaybackFile.h"
#include "module/Playback/StreamPlayer/StreamPlayer.h"
#include "module/Public/Observer.h"
#include "ui/Playback/PlayerForm.h"
#include "ui/Playback/PlayerFormControls.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"

#include <QTime>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class QTimer;

// The "Player" dialog for one record file a device or NVR search found: the local player's
// controls without the open-file button, played through a stream player it owns. The owner
// sets each new file up with OnStopPlay, SetStreamParam, PlayRemoteFile and OnStartPlay.
class CRemotePlayWnd : public CBaseDialog, public Vantic::CObserver
{
    Q_OBJECT
public:
    CRemotePlayWnd(CUiContext& context, QWidget* parent);
    ~CRemotePlayWnd() override;

    // False, changing nothing, while playing or when the player refuses the parameters.
    bool SetStreamParam(int32_t loginHandle, const std::string& deviceName, int32_t deviceKey,
                        int32_t channelKey, int32_t channelNo);
    // False while playing, for a file whose start is not before its end (or before 1970),
    // and when the player refuses the list; the file set up before stays then.
    bool PlayRemoteFile(const Vantic::tagFoundRecordFile& found);
    // The same for a found file kept as the bytes of its search record (false unless they
    // are exactly one record).
    bool PlayRemoteFile(const std::uint8_t* record, std::size_t sizeBytes);

    // Player notifications: any thread.
    void Update() override;

    const CPlayerForm& Form() const { return m_form; }
    Vantic::CStreamPlayer& Player() { return m_player; }
    bool IsZoomOn() const { return m_controls.IsZoomOn(); }
    int32_t GetDuration() const { return m_nDuration; }
    // The time a slider value stands for in the current file (value clamped to 0..99).
    int64_t SliderTime(int value) const;

signals:
    void SignalStateStopPlay();
    void SignalStateOpenSound();
    void SignalStateCloseSound();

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
    void OnSliderChanged(int value);
    void OnStateStopPlayEvent();
    void OnStateOpenSound();
    void OnStateCloseSound();
    void OnEnableZoom();
    void OnCifBtnClicked();
    void On4CifBtnClicked();
    void OnVolumeChanged(int value);
    void OnOpenVoiceClicked(bool open);
    void OnCloseVoiceClicked(bool close);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CUiContext& m_context; // not owned
    Q_INVOKABLE void ApplyState(int state);
    enum class Look { Initial, Playing, Paused, Stepping };
    void SetLook(Look look);
    void UpdatePlayTime(bool sliderPart, bool labelPart);
    void WriteOperationLog(int type, const QString& content);
    static void OnDraw(int port, void* dc, void* pUser);

    CPlayerForm m_form{CPlayerForm::Kind::Remote};
    Vantic::CStreamPlayer m_player{false}; // owned; stopped before the window goes
    CPlayerFormControls m_controls{*this, m_form, CPlayerFormControls::CallsOf(m_player)};
    std::string m_strDeviceName;
    int32_t m_nDeviceKey = -1;
    int32_t m_nChannelKey = -1;
    int32_t m_nChannelNo = -1;
    std::shared_ptr<Vantic::CPlaybackFile> m_pCurrentFile; // the player's list points here
    int32_t m_nDuration = 0;
    QTimer* m_pTimer = nullptr; // child
    bool m_bSliderDragged = false;
    QTime m_totalTime;
    int64_t m_llBaseTime = -1;
    bool m_bStepping = false; // from the player's states: a single frame was last asked for
};
