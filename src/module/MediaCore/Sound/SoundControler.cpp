/*
 * Hands the single decoder sound output from one owner to the next. OpenSound and CloseSound
 * change the owner, port and open flag under m_lock, leave the lock and only then notify, so an
 * observer may call back into the controller from its Update. An owner is attached as an observer
 * once it has the sound and detached after the closed notice. The volume outlives the owners and
 * is applied to each new port.
 */
#include "module/MediaCore/Sound/SoundControler.h"

#include "module/Public/ErrorCode.h"
#include "module/Public/Observer.h"

#include <framedeck/Framedeck.h>

namespace Vantic {

CSoundControler::~CSoundControler()
{
    try {
        // With no owner this passes nullptr, which IsOwner turns down, so nothing is stopped or
        // notified.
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
    CObserver* pPrevious = nullptr;
    bool bOpened = false;
    {
        ZRT_Guard guard(m_lock);
        if (port < 0 || pOwner == nullptr) {
            SetError(ERROR_LIBRARY_MODULE, 0);
            return false;
        }
        bool bStopped = false;
        // The old sound stops before the new port is tried, so when RNDR_PlaySound refuses, the
        // previous owner has lost the sound too and the output is left without an owner.
        pPrevious = TakeSound(bStopped);
        bOpened = RNDR_PlaySound(port) != 0;
        if (!bOpened) {
            SetError(ERROR_LIBRARY_FRAMEDECK, static_cast<int>(RNDR_GetLastError(port)));
        } else {
            RNDR_SetVolume(port, m_nVolume);
            m_pOwner = pOwner;
            m_nPort = port;
            m_bOpen = true;
        }
    }
    // The previous owner learns it lost the sound before anyone hears of the new one.
    if (pPrevious != nullptr)
        ReportClosed(pPrevious);
    if (!bOpened)
        return false;
    pOwner->Attach(this);
    Notify(SOUND_STATE_OPENED);
    return true;
}

bool CSoundControler::CloseSound(CObserver* pObserver)
{
    CObserver* pOwner = nullptr;
    bool bStopped = false;
    {
        ZRT_Guard guard(m_lock);
        if (!IsOwner(pObserver))
            return true;
        pOwner = TakeSound(bStopped);
    }
    ReportClosed(pOwner);
    return bStopped;
}

CObserver* CSoundControler::TakeSound(bool& bStopped)
{
    if (!m_bOpen || m_pOwner == nullptr)
        return nullptr;
    bStopped = RNDR_StopSound() != 0;
    CObserver* pOwner = m_pOwner;
    m_bOpen = false;
    m_pOwner = nullptr;
    m_nPort = -1;
    return pOwner;
}

void CSoundControler::ReportClosed(CObserver* pOwner)
{
    // The owner still observes, so that it learns it lost the sound; it stops observing
    // even when an observer throws.
    struct Release
    {
        CSoundControler* pControler;
        CObserver* pOwner;
        ~Release() { pOwner->Detach(pControler); }
    };
    Release release{this, pOwner};
    Notify(SOUND_STATE_CLOSED);
}

bool CSoundControler::IsOwner(CObserver* pObserver)
{
    // CloseSound calls this with m_lock already held, so the lock has to be one the same thread
    // can take again.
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
    {
        ZRT_Guard guard(m_lock);
        // An unchanged volume is not notified, so an observer that answers the notice by setting
        // the same volume does not start another round.
        if (volume == m_nVolume)
            return;
        m_nVolume = volume;
        // Without a sound port the call goes out with -1 and is refused; the volume waits
        // for the next owner.
        RNDR_SetVolume(m_nPort, volume);
    }
    // Takes pObserver off the list for the length of the notice and puts it back in the
    // destructor, also when another observer throws.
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
    Silence silence(this, pObserver);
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
