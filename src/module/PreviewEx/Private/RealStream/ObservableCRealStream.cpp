/*
 * Keeps the notified values in place for the notifying thread while the observers run, so that the
 * getters can read them.
 */
#include "module/PreviewEx/Private/RealStream/ObservableCRealStream.h"

namespace Vantic {

void CObservableCRealStream::Notify(int state, uint32_t threadId, int errorSource,
                                    int errorNumber)
{
    const CNotifiedValues<Values>::CScope scope(
        m_notified, Values{state, threadId, errorSource, errorNumber});
    CObservable::Notify();
}

} // namespace Vantic
