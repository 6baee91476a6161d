#pragma once

#include "module/MediaCore/Sound/ObservableSoundControler.h"
#include "module/Public/Singleton.h"

#include <zrt/ZRT_Mutex.h>

#include <cstdint>

namespace Vantic {

class CObserver;

// The one sound output: a player that wants sound opens it on its decoder port, which
// takes it from the previous owner first. All players share one volume. Observers learn
// of changes through GetNotifiedState: 1 volume changed, 2 sound opened, 3 sound closed.
// The controller's lock guards the owner, port and volume; observers are told after it
// is released. An owner closes its sound before it is destroyed.
class CSoundControler : public CSingleton<CSoundControler>, public CObservableSoundControler
{
    friend class CSingleton<CSoundControler>;

public:
    enum State
    {
        SOUND_STATE_VOLUME = 1,
        SOUND_STATE_OPENED = 2,
        SOUND_STATE_CLOSED = 3,
    };
    static constexpr uint16_t kDefaultVolume = 32767;

    // Gives the sound to port for pOwner, which then observes the controller until it
    // loses the sound. False for a negative port, no owner or a refusing decoder.
    bool OpenSound(int port, CObserver* pOwner);
    // Closes the sound when pObserver owns it; true at once otherwise.
    bool CloseSound(CObserver* pObserver);
    bool IsOwner(CObserver* pObserver);
    uint16_t GetVolume();
    // Applies the shared volume to the port that has the sound. pObserver, when given,
    // is not told of its own change.
    void SetVolume(uint16_t volume, CObserver* pObserver);
    int GetSoundPort();

    int GetErrorSource();
    int GetErrorNumber();

private:
    CSoundControler() = default;
    ~CSoundControler() override;

    void SetError(int source, int number);
    // Under m_lock: stops the sound and forgets its owner, whom it returns (nullptr when
    // no sound was open); ReportClosed tells everyone once the lock is released.
    CObserver* TakeSound(bool& bStopped);
    void ReportClosed(CObserver* pOwner);

    ZRT_Mutex m_lock; // never held while observers are told
    bool m_bOpen = false;
    CObserver* m_pOwner = nullptr;
    uint16_t m_nVolume = kDefaultVolume;
    int m_nPort = -1;
    int m_nErrorSource = 0;
    int m_nErrorNumber = 0;
};

} // namespace Vantic
