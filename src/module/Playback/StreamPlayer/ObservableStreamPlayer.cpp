#include "module/Playback/StreamPlayer/ObservableStreamPlayer.h"

#include <zrt/ZRT_Thread.h>

namespace Vantic {

void CObservableStreamPlayer::Notify(int state)
{
    ZRT_Guard guard(m_notifyLock);
    struct Reset
    {
        std::atomic<int>& state;
        std::atomic<uint32_t>& threadId;
        ~Reset()
        {
            state = 0;
            threadId = 0;
        }
    };
    m_nState = state;
    m_u32ThreadId = ZRT_Thread_GetSelfId();
    Reset reset{m_nState, m_u32ThreadId};
    CObservable::Notify();
}

} // namespace Vantic
