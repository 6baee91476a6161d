// Re-entrant mutex and its scoped guard.
#pragma once

#include <mutex>

// Recursive: the thread that holds it may lock it again (handles, servers and
// the error manager rely on that).
class ZRT_Mutex
{
public:
    ZRT_Mutex() = default;
    ZRT_Mutex(const ZRT_Mutex&) = delete;
    ZRT_Mutex& operator=(const ZRT_Mutex&) = delete;

    void Lock();
    bool TryLock();
    void Unlock();

private:
    std::recursive_mutex m_mutex;
};

// Locks in the constructor and unlocks at most once: in Release, in the
// destructor, or when another guard's lock is moved onto it.
class ZRT_Guard
{
public:
    explicit ZRT_Guard(ZRT_Mutex& mutex);
    explicit ZRT_Guard(ZRT_Mutex* pMutex);
    ZRT_Guard(ZRT_Guard&& other) noexcept;
    ZRT_Guard& operator=(ZRT_Guard&& other) noexcept;
    ZRT_Guard(const ZRT_Guard&) = delete;
    ZRT_Guard& operator=(const ZRT_Guard&) = delete;
    ~ZRT_Guard();

    // Unlocks now; later calls and the destructor do nothing.
    void Release();
    bool IsLocked() const { return m_pMutex != nullptr; }

private:
    ZRT_Mutex* m_pMutex = nullptr;
};
