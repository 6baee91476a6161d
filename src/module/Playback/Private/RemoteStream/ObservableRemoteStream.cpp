/*
 * Keeps a state readable by the observers for as long as they are being notified.
 */
#include "module/Playback/Private/RemoteStream/ObservableRemoteStream.h"

namespace Vantic {

void CObservableRemoteStream::Notify(int state)
{
    const CNotifiedValues<int>::CScope scope(m_notified, state);
    CObservable::Notify();
}

} // namespace Vantic
