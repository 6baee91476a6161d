/*
 * Publishes a state and value that observers can read only while being notified.
 */
#include "module/PreviewEx/Preview/ObservablePreview.h"

namespace Vantic {

void CObservablePreview::Notify(int state, uint32_t value)
{
    const CNotifiedValues<Values>::CScope scope(m_notified, Values{state, value});
    CObservable::Notify();
}

} // namespace Vantic
