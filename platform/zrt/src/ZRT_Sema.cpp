#include "zrt/ZRT_Sema.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>

struct ZRT_SemaImpl
{
    std::mutex mutex;
    std::condition_variable wake;
    unsigned int count = 0;
};

int ZRT_SemCreate(ZRT_Sema* pSem, unsigned int initialCount)
{
    if (pSem == nullptr)
        return -1;
    *pSem = new (std::nothrow) ZRT_SemaImpl;
    if (*pSem == nullptr)
        return -1;
    (*pSem)->count = initialCount;
    return 0;
}

int ZRT_SemDestroy(ZRT_Sema* pSem)
{
    if (pSem == nullptr || *pSem == nullptr)
        return -1;
    delete *pSem;
    *pSem = nullptr;
    return 0;
}

int ZRT_SemPost(ZRT_Sema* pSem)
{
    if (pSem == nullptr || *pSem == nullptr)
        return -1;
    ZRT_SemaImpl* pImpl = *pSem;
    // Notified under the lock: a waiter that wakes may destroy the semaphore at once.
    std::lock_guard<std::mutex> lock(pImpl->mutex);
    ++pImpl->count;
    pImpl->wake.notify_one();
    return 0;
}

int ZRT_SemWait(ZRT_Sema* pSem)
{
    if (pSem == nullptr || *pSem == nullptr)
        return -1;
    ZRT_SemaImpl* pImpl = *pSem;
    std::unique_lock<std::mutex> lock(pImpl->mutex);
    pImpl->wake.wait(lock, [pImpl] { return pImpl->count > 0; });
    --pImpl->count;
    return 0;
}

int ZRT_SemTimedWait(ZRT_Sema* pSem, unsigned int timeoutMs)
{
    if (pSem == nullptr || *pSem == nullptr)
        return -1;
    ZRT_SemaImpl* pImpl = *pSem;
    std::unique_lock<std::mutex> lock(pImpl->mutex);
    if (!pImpl->wake.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [pImpl] { return pImpl->count > 0; })) {
        return -1;
    }
    --pImpl->count;
    return 0;
}
