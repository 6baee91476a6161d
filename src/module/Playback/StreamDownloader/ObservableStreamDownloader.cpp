#include "module/Playback/StreamDownloader/ObservableStreamDownloader.h"

#include <zrt/ZRT_Thread.h>

namespace Vantic {

void CObservableStreamDownloader::NotifyState(int state, int value)
{
    ZRT_Guard guard(m_notifyLock);
    struct Reset
    {
        CObservableStreamDownloader& owner;
        ~Reset()
        {
            owner.m_nState = 0;
            owner.m_nValue = -1;
            owner.m_u32ThreadId = 0;
        }
    };
    m_nState = state;
    m_nValue = value;
    m_u32ThreadId = ZRT_Thread_GetSelfId();
    Reset reset{*this};
    Notify();
}

} // namespace Vantic
