/*
 * Wraps the base class notification in a stored state that a local destructor returns to 0.
 */
#include "module/PreviewEx/ObservableSoundControler.h"

namespace Vantic {

void CObservableSoundControler::Notify(int state)
{
    struct Reset
    {
        std::atomic<int>& state;
        ~Reset() { state = 0; }
    };
    m_nState = state;
    Reset reset{m_nState};
    CObservable::Notify();
}

} // namespace Vantic
