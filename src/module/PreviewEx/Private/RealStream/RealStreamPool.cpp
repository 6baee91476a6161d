/*
 * Hands out shared streams by reference count and closes them in the background. Acquire and
 * Release must come in pairs, and m_params, m_streams and m_counts hold one stream's data at the
 * same index, so they change together under m_lock. The last Release moves the stream to a closer
 * thread, which the pool joins later.
 */
#include "module/PreviewEx/Private/RealStream/RealStreamPool.h"

#include "module/PreviewEx/Private/RealStream/RealStream.h"
#include "module/PreviewEx/Private/RealStream/RelayStreamMap.h"

#include <pthread.h>

namespace Vantic {

CRealStreamPool::CRealStreamPool()
{
    // A relayed stream closing on its own thread still reaches the relay map: built first,
    // the map goes after this pool, which waits for every closing stream.
    CRelayStreamMap::GetInstance();
}

CRealStreamPool::~CRealStreamPool()
{
    std::list<tagCloser> closers;
    {
        ZRT_Guard guard(m_lock);
        closers.swap(m_closers);
    }
    // Joined without m_lock, so slow closes do not hold it.
    for (tagCloser& closer : closers)
        closer.thread.join();
}

// Called with m_lock held, so it joins just the threads that have set their flag, which are about
// to end, and passes over the rest.
void CRealStreamPool::JoinEndedClosers()
{
    for (auto it = m_closers.begin(); it != m_closers.end();) {
        if (it->pDone->load()) {
            it->thread.join();
            it = m_closers.erase(it);
        } else {
            ++it;
        }
    }
}

CRealStream* CRealStreamPool::Acquire(const tagRealStreamParam& param)
{
    // Held across search and creation, so two equal requests at once cannot build two streams.
    ZRT_Guard guard(m_lock);
    for (size_t i = 0; i < m_params.size(); ++i) {
        if (IsSameRealStream(m_params[i], param)) {
            ++m_counts[i];
            return m_streams[i];
        }
    }
    m_params.push_back(param);
    m_streams.push_back(new CRealStream(param));
    m_counts.push_back(1);
    return m_streams.back();
}

// False means an unknown pointer. With count 2 the call returns true and leaves pStream set; at
// count 1 the stream is closed and pStream becomes null.
bool CRealStreamPool::Release(CRealStream*& pStream)
{
    CRealStream* pDoomed = nullptr;
    {
        ZRT_Guard guard(m_lock);
        size_t index = 0;
        while (index < m_streams.size() && m_streams[index] != pStream)
            ++index;
        if (index == m_streams.size())
            return false;
        if (--m_counts[index] >= 1)
            return true;
        // Out of the lists before it closes, so an equal Acquire meanwhile builds a new stream.
        pDoomed = m_streams[index];
        m_params.erase(m_params.begin() + static_cast<std::ptrdiff_t>(index));
        m_streams.erase(m_streams.begin() + static_cast<std::ptrdiff_t>(index));
        m_counts.erase(m_counts.begin() + static_cast<std::ptrdiff_t>(index));
        JoinEndedClosers();
        // Its subscribers are gone, so nothing reaches it any more; the caller does not
        // wait for the device.
        auto pDone = std::make_shared<std::atomic<bool>>(false);
        m_closers.push_back({std::thread([pDoomed, pDone] {
                                 pthread_setname_np(pthread_self(), "RealStreamClose");
                                 delete pDoomed;
                                 *pDone = true;
                             }),
                             pDone});
    }
    pStream = nullptr;
    return true;
}

// Streams already handed to a closer no longer count.
bool CRealStreamPool::IsSMSInUse(int smsLSH)
{
    if (smsLSH == -1)
        return false;
    ZRT_Guard guard(m_lock);
    for (const tagRealStreamParam& param : m_params) {
        if (param.iLinkMode == REAL_STREAM_LINK_SMS && param.struSMS.LSH == smsLSH)
            return true;
    }
    return false;
}

int CRealStreamPool::GetStreamCount()
{
    ZRT_Guard guard(m_lock);
    return static_cast<int>(m_streams.size());
}

} // namespace Vantic
