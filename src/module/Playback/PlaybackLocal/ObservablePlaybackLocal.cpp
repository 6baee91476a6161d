#include "module/Playback/PlaybackLocal/ObservablePlaybackLocal.h"

namespace Vantic {

void CObservablePlaybackLocal::Notify(int state)
{
    ZRT_Guard guard(m_notifyLock);
    struct Reset
    {
        std::atomic<int>& state;
        ~Reset() { state = 0; }
    };
    m_nState = state;
    Reset reset{m_nState};
    CObservable::Notify();
}

} // namespace Vantic
