#pragma once

#include "module/PreviewEx/Private/RealStream/ObservableCRealStream.h"
#include "module/PreviewEx/Private/RealStream/RealStreamParam.h"
#include "module/Public/Observer.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>

namespace Vantic {

class CRealStream;
class CRealStreamImpl;

// What a preview holds: a pooled stream, its subscription, and its states relayed.
class CRealStreamWrapper : public CObservableCRealStream, public CObserver
{
public:
    CRealStreamWrapper() = default;
    ~CRealStreamWrapper() override;

    void Start(bool& bAdded, CRealStreamImpl* pSubscriber, const tagRealStreamParam& param);
    void Stop(CRealStreamImpl* pSubscriber);
    bool MakeKeyFrame();
    void GetHeader(uint8_t* pHeader);
    int32_t GetStreamHandle();
    int GetErrorSource();
    int GetErrorNumber();

    void Update() override;

private:
    void Observe(CRealStream* pStream);
    // Stops observing and gives the stream back to the pool.
    void Forget();

    ZRT_Mutex m_lock;
    CRealStream* m_pStream = nullptr;
    std::atomic<CRealStream*> m_pObserved{nullptr};
};

} // namespace Vantic
