#include "ui/PlayFrame/VoiceCtrl.h"

#include "module/MediaCore/Sound/SoundControler.h"

using namespace Vantic;

CVoiceCtrl::CVoiceCtrl(CSoundControler& sound)
    : m_sound(sound)
{
}

CVoiceCtrl::~CVoiceCtrl()
{
    // The controller must not notify a bridge that is gone.
    m_sound.CloseSound(this);
}

bool CVoiceCtrl::OpenSound(int port)
{
    m_nPort = port;
    return m_sound.OpenSound(port, this);
}

bool CVoiceCtrl::CloseSound()
{
    return m_sound.CloseSound(this);
}

bool CVoiceCtrl::IsSoundOpen()
{
    return m_sound.IsOwner(this);
}

void CVoiceCtrl::SetVolume(uint16_t volume)
{
    // Only the owner observes the controller; naming a bridge that does not would have
    // the controller attach it after the change, and it would hear later changes.
    m_sound.SetVolume(volume, IsSoundOpen() ? this : nullptr);
}

uint16_t CVoiceCtrl::GetVolume()
{
    return m_sound.GetVolume();
}

void CVoiceCtrl::Update()
{
    const int state = m_sound.GetNotifiedState();
    if (state == CSoundControler::SOUND_STATE_OPENED)
        emit SoundStateChangedSig(true);
    else if (state == CSoundControler::SOUND_STATE_CLOSED)
        emit SoundStateChangedSig(false);
}
