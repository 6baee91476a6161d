#include "module/PreviewEx/Private/RealStream/ObservableCRealStream.h"

namespace Vantic {

void CObservableCRealStream::Notify(int state, uint32_t threadId, int errorSource,
                                    int errorNumber)
{
    ZRT_Guard guard(m_notifyLock);
    m_nState = state;
    m_u32ThreadId = threadId;
    m_nErrorSource = errorSource;
    m_nErrorNumber = errorNumber;
    struct Reset
    {
        std::atomic<int>& state;
        ~Reset() { state = REAL_STREAM_STATE_NONE; }
    } reset{m_nState};
    CObservable::Notify();
}

} // namespace Vantic
