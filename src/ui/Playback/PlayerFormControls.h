#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

class CBaseDialog;
class CPlayerForm;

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
