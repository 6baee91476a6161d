/*
 * Connects one subscriber at a time to a pooled stream, hands requests on to that stream and
 * relays its connected and failed states to the wrapper's own observers. Start acquires, observes
 * and then subscribes; Stop unsubscribes and leaves the rest to Forget. m_pStream is used under
 * m_lock, while m_pObserved is the atomic copy that Update reads on the stream's thread without
 * it.
 */
#include "module/PreviewEx/Private/RealStream/RealStreamWrapper.h"

#include "module/PreviewEx/Private/RealStream/RealStream.h"
#include "module/PreviewEx/Private/RealStream/RealStreamPool.h"

namespace Vantic {

CRealStreamWrapper::~CRealStreamWrapper()
{
    ZRT_Guard guard(m_lock);
    if (m_pStream != nullptr)
        Forget();
}

void CRealStreamWrapper::Start(bool& bAdded, CRealStreamImpl* pSubscriber,
                               const tagRealStreamParam& param)
{
    ZRT_Guard guard(m_lock);
    bAdded = false;
    // Stop takes m_lock again on this thread, so the mutex has to be re-entrant.
    if (m_pStream != nullptr)
        Stop(pSubscriber);
    m_pStream = CRealStreamPool::GetInstance()->Acquire(param);
    // Observing starts before subscribing, so a state notified while the subscriber is being added
    // already reaches Update.
    Observe(m_pStream);
    m_pStream->AddSubscriber(bAdded, pSubscriber);
    // A refused subscriber leaves the wrapper empty again, with the pool's count given back.
    if (!bAdded)
        Forget();
}

void CRealStreamWrapper::Stop(CRealStreamImpl* pSubscriber)
{
    ZRT_Guard guard(m_lock);
    if (m_pStream == nullptr)
        return;
    m_pStream->RemoveSubscriber(pSubscriber);
    Forget();
}

bool CRealStreamWrapper::MakeKeyFrame()
{
    ZRT_Guard guard(m_lock);
    return m_pStream != nullptr && m_pStream->RequestKeyFrame();
}

void CRealStreamWrapper::GetHeader(uint8_t* pHeader)
{
    ZRT_Guard guard(m_lock);
    if (m_pStream != nullptr)
        m_pStream->GetHeader(pHeader);
}

int32_t CRealStreamWrapper::GetStreamHandle()
{
    ZRT_Guard guard(m_lock);
    return m_pStream != nullptr ? m_pStream->GetStreamHandle() : -1;
}

int CRealStreamWrapper::GetErrorSource()
{
    ZRT_Guard guard(m_lock);
    return m_pStream != nullptr ? m_pStream->GetErrorLibrary() : 0;
}

int CRealStreamWrapper::GetErrorNumber()
{
    ZRT_Guard guard(m_lock);
    return m_pStream != nullptr ? m_pStream->GetErrorNumber() : 1;
}

void CRealStreamWrapper::Update()
{
    // Runs on the stream's thread without the wrapper lock: a Stop holding that lock
    // waits for this very thread to end.
    CRealStream* pStream = m_pObserved.load();
    if (pStream == nullptr)
        return;
    const int state = pStream->GetNotifiedState();
    if (state == REAL_STREAM_STATE_CONNECTED)
        Notify(state, pStream->GetNotifiedThreadId(), 0, 0);
    else if (state == REAL_STREAM_STATE_FAILED)
        Notify(state, pStream->GetNotifiedThreadId(), pStream->GetNotifiedErrorSource(),
               pStream->GetNotifiedErrorNumber());
}

void CRealStreamWrapper::Observe(CRealStream* pStream)
{
    // Set before Attach, because Update may run as soon as the wrapper is attached and returns at
    // once on null.
    m_pObserved = pStream;
    Attach(pStream);
}

void CRealStreamWrapper::Forget()
{
    CRealStream* pStream = m_pStream;
    m_pStream = nullptr;
    // Release comes last: it may be the final one and start the stream's destruction, so by then
    // this wrapper must be detached and hold no pointer to it.
    Detach(pStream);
    m_pObserved = nullptr;
    CRealStreamPool::GetInstance()->Release(pStream);
}

} // namespace Vantic
