#include "zrt/ZRT_Thread.h"

#include <pthread.h>

#include <atomic>
#include <new>

namespace {

struct ThreadRecord
{
    pthread_t thread{};
    ZRT_ThreadProc proc = nullptr;
    void* arg = nullptr;
};

std::atomic<uint32_t> g_nextThreadId{1};
thread_local uint32_t g_selfThreadId = 0;

void* ThreadEntry(void* param)
{
    auto* pRecord = static_cast<ThreadRecord*>(param);
    const unsigned int exitCode = pRecord->proc(pRecord->arg);
    return reinterpret_cast<void*>(static_cast<uintptr_t>(exitCode));
}

} // namespace

ZRT_HANDLE ZRT_Thread_Create(ZRT_ThreadProc proc, void* arg, unsigned int stackSizeBytes,
                             int priority, int flags, void* reserved)
{
    (void)priority;
    (void)flags;
    (void)reserved;
    if (proc == nullptr)
        return nullptr;
    auto* pRecord = new (std::nothrow) ThreadRecord;
    if (pRecord == nullptr)
        return nullptr;
    pRecord->proc = proc;
    pRecord->arg = arg;

    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) {
        delete pRecord;
        return nullptr;
    }
    if (stackSizeBytes != 0) {
        // Below the system minimum pthread refuses the size; keep the default then.
        pthread_attr_setstacksize(&attr, stackSizeBytes < PTHREAD_STACK_MIN
                                             ? PTHREAD_STACK_MIN : stackSizeBytes);
    }
    const int result = pthread_create(&pRecord->thread, &attr, &ThreadEntry, pRecord);
    pthread_attr_destroy(&attr);
    if (result != 0) {
        delete pRecord;
        return nullptr;
    }
    return pRecord;
}

int ZRT_Thread_Wait(ZRT_HANDLE thread)
{
    auto* pRecord = static_cast<ThreadRecord*>(thread);
    if (pRecord == nullptr || pthread_equal(pRecord->thread, pthread_self()))
        return -1;
    if (pthread_join(pRecord->thread, nullptr) != 0)
        return -1;
    delete pRecord;
    return 0;
}

int ZRT_Thread_Detach(ZRT_HANDLE thread)
{
    auto* pRecord = static_cast<ThreadRecord*>(thread);
    if (pRecord == nullptr)
        return -1;
    const int result = pthread_detach(pRecord->thread);
    delete pRecord;
    return result == 0 ? 0 : -1;
}

uint32_t ZRT_Thread_GetSelfId()
{
    if (g_selfThreadId == 0)
        g_selfThreadId = g_nextThreadId.fetch_add(1);
    return g_selfThreadId;
}

void ZRT_Thread_Exit(unsigned int exitCode)
{
    pthread_exit(reinterpret_cast<void*>(static_cast<uintptr_t>(exitCode)));
}
