/*
 * Keeps the state and the calling thread's id in a scope spanning the base Notify call.
 */
#include "module/Playback/StreamPlayer/ObservableStreamPlayer.h"

#include <zrt/ZRT_Thread.h>

namespace Vantic {

void CObservableStreamPlayer::Notify(int state)
{
    const CNotifiedValues<Values>::CScope scope(m_notified,
                                                Values{state, ZRT_Thread_GetSelfId()});
    CObservable::Notify();
}

} // namespace Vantic
