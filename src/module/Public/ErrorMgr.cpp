/*
 * Passes an error to the registered handlers and reports whether one of them handled it. Removals
 * requested during a walk wait in a second list with its own lock, and the next HandleError
 * applies them before it calls anyone. Where both locks are held, the handler lock is taken first;
 * keep that order to avoid a deadlock.
 */
#include "module/Public/ErrorMgr.h"

#include "module/Public/ErrorImpl.h"

#include <algorithm>
#include <vector>

namespace Vantic {

bool CErrorMgr::AddHandler(CErrorImpl* pHandler)
{
    if (pHandler == nullptr)
        return false;
    ZRT_Guard guard(m_handlerLock);
    if (std::find(m_handlers.begin(), m_handlers.end(), pHandler) != m_handlers.end())
        return false;
    m_handlers.push_front(pHandler);
    return true;
}

void CErrorMgr::RemoveHandler(CErrorImpl* pHandler)
{
    ZRT_Guard guard(m_handlerLock);
    m_handlers.remove(pHandler);
}

void CErrorMgr::RemoveHandlerLater(CErrorImpl* pHandler)
{
    if (pHandler == nullptr)
        return;
    ZRT_Guard guard(m_removalLock);
    if (std::find(m_removals.begin(), m_removals.end(), pHandler) == m_removals.end())
        m_removals.push_back(pHandler);
}

bool CErrorMgr::IsQueuedForRemoval(CErrorImpl* pHandler)
{
    ZRT_Guard guard(m_removalLock);
    return std::find(m_removals.begin(), m_removals.end(), pHandler) != m_removals.end();
}

bool CErrorMgr::HandleError(CError* pError)
{
    ZRT_Guard guard(m_handlerLock);
    {
        ZRT_Guard removalGuard(m_removalLock);
        // Removing a pointer that is no longer registered does nothing.
        for (CErrorImpl* pHandler : m_removals)
            m_handlers.remove(pHandler);
        m_removals.clear();
    }
    // Walk a snapshot, so that a handler that breaks the rule and changes the
    // list from inside HandleError cannot invalidate the walk.
    const std::vector<CErrorImpl*> handlers(m_handlers.begin(), m_handlers.end());
    bool handled = false;
    for (CErrorImpl* pHandler : handlers) {
        // Checked before each call, because a handler earlier in this walk may have queued this
        // one after the snapshot was taken.
        if (IsQueuedForRemoval(pHandler))
            continue;
        if (pHandler->HandleError(pError))
            handled = true;
    }
    return handled;
}

} // namespace Vantic
