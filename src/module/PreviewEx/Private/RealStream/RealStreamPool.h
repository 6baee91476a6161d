#pragma once

#include "module/PreviewEx/Private/RealStream/RealStreamParam.h"
#include "module/Public/Singleton.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <list>
#include <memory>
#include <thread>
#include <vector>

namespace Vantic {

class CRealStream;

// Shares live-stream connections: equal requests get one stream, counted.
class CRealStreamPool : public CSingleton<CRealStreamPool>
{
public:
    CRealStream* Acquire(const tagRealStreamParam& param);
    CRealStreamPool();
    // Waits for the streams still closing.
    ~CRealStreamPool();

    // False when the stream is not pooled; at the last release the caller's pointer is
    // cleared and the stream destroyed on a thread of its own (it joins its thread and
    // stops the device's play, which a stalled device can hold up for seconds).
    bool Release(CRealStream*& pStream);
    bool IsSMSInUse(int smsLSH);
    int GetStreamCount();

private:
    ZRT_Mutex m_lock;
    std::vector<tagRealStreamParam> m_params;
    std::vector<CRealStream*> m_streams;
    std::vector<int> m_counts;

    struct tagCloser
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> pDone;
    };
    // Joins the closers that have ended; under m_lock.
    void JoinEndedClosers();
    std::list<tagCloser> m_closers; // guarded by m_lock
};

} // namespace Vantic
