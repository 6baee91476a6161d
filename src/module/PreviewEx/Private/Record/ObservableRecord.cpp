/*
 * Publishes a recorder's state and the notifying thread's id to its observers through a scoped
 * value.
 */
#include "module/PreviewEx/Private/Record/ObservableRecord.h"

#include <zrt/ZRT_Thread.h>

namespace Vantic {

void CObservableRecord::Notify(int state)
{
    const CNotifiedValues<Values>::CScope scope(m_notified,
                                                Values{state, ZRT_Thread_GetSelfId()});
    CObservable::Notify();
}

} // namespace Vantic
