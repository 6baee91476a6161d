#pragma once

#include "ui/PlayFrame/PlayWndFrame.h"
#include "ui/Playback/PlayerForm.h"
#include "ui/Playback/PlaySlider.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/VolumeButton.h"

#include <QAbstractButton>
#include <QToolButton>

#include <atomic>
#include <cstdint>
#include <functional>

// The sound, zoom and video-size controls of a player form. The local and the
// remote file player drive different players; each hands in the few calls these
// controls make of its own.
class CPlayerFormControls
{
public:
    struct SPlayerCalls
    {
        std::function<void(uint16_t)> setVolume;
        std::function<bool()> playSound;
        std::function<void()> stopSound;
        std::function<void(float, float, float, float)> setDisplayRegion;
    };

    template <class Player>
    static SPlayerCalls CallsOf(Player& player)
    {
        return {[&player](uint16_t volume) { player.SetVolume(volume); },
                [&player] { return player.PlaySound(); }, [&player] { player.StopSound(); },
                [&player](float left, float top, float right, float bottom) {
                    player.SetDisplayRegion(left, top, right, bottom);
                }};
    }

    CPlayerFormControls(CBaseDialog& dialog, CPlayerForm& form, SPlayerCalls calls);

    // What both file players wire alike, once the form is set up: the close and video-size
    // buttons (the small size first), the control buttons and the slider to the window's
    // slots of the same names (sliderReleased for a released slider), and the window's
    // event filter on itself and its video frame.
    template <class Window>
    void Connect(Window& window, void (Window::*sliderReleased)(int));

    void OnVolumeChanged(int value);
    // False when the player has no sound to open; the caller tells the user.
    bool OpenSound();
    void OnCloseVoiceClicked(bool close);

    void ToggleZoom();
    void ZoomOff();
    bool IsZoomOn() const { return m_bZoomOn.load(); }
    // Shows the region marked on the video frame, while zoom is on.
    void ApplyZoomRegion();

    void OnCifBtnClicked();
    void On4CifBtnClicked();

private:
    void SetVideoSize(int size);

    CBaseDialog& m_dialog; // not owned: the window the form sits in
    CPlayerForm& m_form; // not owned
    SPlayerCalls m_calls;
    std::atomic<bool> m_bZoomOn{false}; // read by the display callback
};

template <class Window>
void CPlayerFormControls::Connect(Window& window, void (Window::*sliderReleased)(int))
{
    window.ShowCloseBtn(true);
    window.CifButton()->show();
    window.FourCifButton()->show();
    QObject::connect(window.CifButton(), &QPushButton::clicked, &window,
                     &Window::OnCifBtnClicked);
    QObject::connect(window.FourCifButton(), &QPushButton::clicked, &window,
                     &Window::On4CifBtnClicked);
    window.OnCifBtnClicked();
    const auto clicked = [&window](QAbstractButton* pButton, void (Window::*slot)()) {
        QObject::connect(pButton, &QAbstractButton::clicked, &window, slot);
    };
    clicked(m_form.m_pBtnPlay, &Window::OnStartPlay);
    clicked(m_form.m_pBtnStop, &Window::OnStopPlay);
    clicked(m_form.m_pBtnFast, &Window::OnFast);
    clicked(m_form.m_pBtnSlow, &Window::OnSlow);
    clicked(m_form.m_pBtnFrame, &Window::OnFrame);
    clicked(m_form.m_pBtnNormal, &Window::OnNormal);
    clicked(m_form.m_pBtnPause, &Window::OnPause);
    clicked(m_form.m_pBtnZoom, &Window::OnEnableZoom);
    clicked(m_form.m_pBtnSnapshot, &Window::OnSnapshot);
    QObject::connect(m_form.m_pBtnToOpenSound, &CVolumeButton::SignalVoiceOpened, &window,
                     &Window::OnOpenVoiceClicked);
    QObject::connect(m_form.m_pBtnToCloseSound, &CVolumeButton::SignalVolumeValueChanged,
                     &window, &Window::OnVolumeChanged);
    QObject::connect(m_form.m_pBtnToCloseSound, &CVolumeButton::SignalVoiceOpened, &window,
                     &Window::OnCloseVoiceClicked);
    QObject::connect(m_form.m_pSlider, &CPlaySlider::SliderMousePress, &window,
                     &Window::OnMousePressSlider);
    QObject::connect(m_form.m_pSlider, &CPlaySlider::SliderMouseRelease, &window, sliderReleased);
    m_form.m_pFramePlayWnd->installEventFilter(&window);
    window.installEventFilter(&window);
}
