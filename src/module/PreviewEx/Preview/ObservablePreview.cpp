#include "module/PreviewEx/Preview/ObservablePreview.h"

namespace Vantic {

void CObservablePreview::Notify(int state, uint32_t value)
{
    ZRT_Guard guard(m_notifyLock);
    m_u32Value = value;
    m_nState = state;
    // Cleared also when an observer throws, so a stale state is never read later.
    struct Reset
    {
        CObservablePreview& owner;
        ~Reset()
        {
            owner.m_nState = 0;
            owner.m_u32Value = 0;
        }
    } reset{*this};
    CObservable::Notify();
}

} // namespace Vantic
