/*
 * Holds the state, its value and the calling thread's id in place while the observers are
 * notified.
 */
#include "module/Playback/StreamDownloader/ObservableStreamDownloader.h"

#include <zrt/ZRT_Thread.h>

namespace Vantic {

void CObservableStreamDownloader::NotifyState(int state, int value)
{
    const CNotifiedValues<Values>::CScope scope(m_notified,
                                                Values{state, value, ZRT_Thread_GetSelfId()});
    Notify();
}

} // namespace Vantic
