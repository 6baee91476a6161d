#include "module/PreviewEx/Private/Record/ObservableRecord.h"

#include <zrt/ZRT_Thread.h>

namespace Vantic {

void CObservableRecord::Notify(int state)
{
    ZRT_Guard guard(m_notifyLock);
    m_nState = state;
    m_u32ThreadId = ZRT_Thread_GetSelfId();
    struct Reset
    {
        std::atomic<int>& state;
        std::atomic<uint32_t>& threadId;
        ~Reset()
        {
            state = 0;
            threadId = 0;
        }
    } reset{m_nState, m_u32ThreadId};
    CObservable::Notify();
}

} // namespace Vantic
