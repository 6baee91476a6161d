/*
 * Publishes the state through m_notified only while CObservable::Notify runs.
 */
#include "module/MediaCore/Sound/ObservableSoundControler.h"

namespace Vantic {

void CObservableSoundControler::Notify(int state)
{
    const CNotifiedValues<int>::CScope scope(m_notified, state);
    CObservable::Notify();
}

} // namespace Vantic
