/*
 * Makes the state readable through m_notified just while the observers are being told.
 */
#include "module/MediaCore/PlaybackLocal/ObservablePlaybackLocal.h"

namespace Vantic {

void CObservablePlaybackLocal::Notify(int state)
{
    const CNotifiedValues<int>::CScope scope(m_notified, state);
    CObservable::Notify();
}

} // namespace Vantic
