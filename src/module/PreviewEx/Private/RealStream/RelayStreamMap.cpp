/*
 * Routes the handle answered for a relayed preview to the stream registered under that user id,
 * with one lock over registering, removing and dispatching.
 */
#include "module/PreviewEx/Private/RealStream/RelayStreamMap.h"

#include "module/PreviewEx/Private/RealStream/RealStream.h"

namespace Vantic {

void CRelayStreamMap::Insert(int32_t userId, CRealStream* pStream)
{
    ZRT_Guard guard(m_lock);
    m_streams[userId] = pStream;
}

void CRelayStreamMap::Remove(int32_t userId, CRealStream* pStream)
{
    ZRT_Guard guard(m_lock);
    auto it = m_streams.find(userId);
    // A later Insert replaces the entry, so the earlier stream's Remove must not erase its
    // successor.
    if (it != m_streams.end() && it->second == pStream)
        m_streams.erase(it);
}

bool CRelayStreamMap::Dispatch(int32_t userId, int32_t realHandle)
{
    ZRT_Guard guard(m_lock);
    auto it = m_streams.find(userId);
    return it != m_streams.end() && it->second->OnPreviewResponse(realHandle);
}

} // namespace Vantic
