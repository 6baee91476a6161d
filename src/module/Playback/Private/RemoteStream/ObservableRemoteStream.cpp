#include "module/Playback/Private/RemoteStream/ObservableRemoteStream.h"

namespace Vantic {

void CObservableRemoteStream::Notify(int state)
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
