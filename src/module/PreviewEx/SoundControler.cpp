/*
 * Gives the sound output to one observer at a time and tells all observers when it opens, closes
 * or changes volume. OpenSound takes the sound away from the present owner before playing the new
 * port, and only the owner can close it. The methods call each other under m_lock, which therefore
 * has to be re-entrant.
 */
#include "module/PreviewEx/SoundControler.h"

#include "module/Public/ErrorCode.h"
#include "module/Public/Observer.h"

#include <framedeck/Framedeck.h>

namespace Vantic {

CSoundControler::~CSoundControler()
{
    try {
        CloseSound(m_pOwner);
    } catch (...) {
        // An observer failed; the sound is closed all the same.
    }
}

void CSoundControler::SetError(int source, int number)
{
    m_nErrorSource = source;
    m_nErrorNumber = number;
}

bool CSoundControler::OpenSound(int port, CObserver* pOwner)
{
    ZRT_Guard guard(m_lock);
    if (port < 0 || pOwner == nullptr) {
        SetError(ERROR_LIBRARY_MODULE, 0);
        return false;
    }
    // The present owner loses the sound even if the new port is then refused; in that case nobody
    // owns it.
    CloseSound(m_pOwner);
    if (!RNDR_PlaySound(port)) {
        SetError(ERROR_LIBRARY_FRAMEDECK, static_cast<int>(RNDR_GetLastError(port)));
        return false;
    }
    // The volume belongs to the controller, not the port, so it carries over from owner to owner.
    RNDR_SetVolume(port, m_nVolume);
    m_pOwner = pOwner;
    m_nPort = port;
    // Attached before the notification, so the new owner hears its own OPENED.
    pOwner->Attach(this);
    m_bOpen = true;
    Notify(SOUND_STATE_OPENED);
    return true;
}

bool CSoundControler::CloseSound(CObserver* pObserver)
{
    ZRT_Guard guard(m_lock);
    // A close from anyone but the owner changes nothing and counts as success.
    if (!IsOwner(pObserver))
        return true;
    const bool stopped = RNDR_StopSound() != 0;
    // Cleared before notifying, so an observer that calls CloseSound in response finds no owner
    // and returns at once instead of recursing.
    m_bOpen = false;
    // The owner still observes, so that it learns it lost the sound; it stops observing
    // even when an observer throws.
    struct Release
    {
        CSoundControler* pControler;
        ~Release()
        {
            if (pControler->m_pOwner != nullptr)
                pControler->m_pOwner->Detach(pControler);
            pControler->m_pOwner = nullptr;
            pControler->m_nPort = -1;
        }
    };
    Release release{this};
    Notify(SOUND_STATE_CLOSED);
    return stopped;
}

bool CSoundControler::IsOwner(CObserver* pObserver)
{
    ZRT_Guard guard(m_lock);
    return m_bOpen && m_pOwner != nullptr && m_pOwner == pObserver;
}

uint16_t CSoundControler::GetVolume()
{
    ZRT_Guard guard(m_lock);
    return m_nVolume;
}

int CSoundControler::GetSoundPort()
{
    ZRT_Guard guard(m_lock);
    return m_nPort;
}

void CSoundControler::SetVolume(uint16_t volume, CObserver* pObserver)
{
    ZRT_Guard guard(m_lock);
    if (volume == m_nVolume)
        return;
    struct Silence
    {
        CSoundControler* pControler;
        CObserver* pObserver;
        Silence(CSoundControler* controler, CObserver* observer)
            : pControler(controler)
            , pObserver(observer)
        {
            if (pObserver != nullptr)
                pObserver->Detach(pControler);
        }
        ~Silence()
        {
            if (pObserver != nullptr)
                pObserver->Attach(pControler);
        }
    };
    // The observer that sets the volume is detached while the others are told, so its own change
    // does not come back to it; the destructor attaches it again even if an observer throws.
    Silence silence(this, pObserver);
    m_nVolume = volume;
    // Without a sound port the call goes out with -1 and is refused; the volume waits
    // for the next owner.
    RNDR_SetVolume(m_nPort, volume);
    Notify(SOUND_STATE_VOLUME);
}

int CSoundControler::GetErrorSource()
{
    ZRT_Guard guard(m_lock);
    return m_nErrorSource;
}

int CSoundControler::GetErrorNumber()
{
    ZRT_Guard guard(m_lock);
    return m_nErrorNumber;
}

} // namespace Vantic
