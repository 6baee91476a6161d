#include "ui/PlayFrame/VoiceCtrl.h"

#include "module/MediaCore/Sound/SoundControler.h"

using namespace Vantic;

namespace {

CSoundControler* Sound()
{
    return CSingleton<CSoundControler>::GetInstance();
}

} // namespace

CVoiceCtrl::~CVoiceCtrl()
{
    // The controller must not notify a bridge that is gone.
    Sound()->CloseSound(this);
}

bool CVoiceCtrl::OpenSound(int port)
{
    m_nPort = port;
    return Sound()->OpenSound(port, this);
}

bool CVoiceCtrl::CloseSound()
{
    return Sound()->CloseSound(this);
}

bool CVoiceCtrl::IsSoundOpen()
{
    return Sound()->IsOwner(this);
}

void CVoiceCtrl::SetVolume(uint16_t volume)
{
    // Only the owner observes the controller; naming a bridge that does not would have
    // the controller attach it after the change, and it would hear later changes.
    Sound()->SetVolume(volume, IsSoundOpen() ? this : nullptr);
}

uint16_t CVoiceCtrl::GetVolume()
{
    return Sound()->GetVolume();
}

void CVoiceCtrl::Update()
{
    const int state = Sound()->GetNotifiedState();
    if (state == CSoundControler::SOUND_STATE_OPENED)
        emit SoundStateChangedSig(true);
    else if (state == CSoundControler::SOUND_STATE_CLOSED)
        emit SoundStateChangedSig(false);
}
