/*
 * A guard owns a lock exactly while its pointer is set; moving hands the pointer over and leaves
 * the source empty.
 */
#include "zrt/ZRT_Mutex.h"

void ZRT_Mutex::Lock()
{
    m_mutex.lock();
}

bool ZRT_Mutex::TryLock()
{
    return m_mutex.try_lock();
}

void ZRT_Mutex::Unlock()
{
    m_mutex.unlock();
}

ZRT_Guard::ZRT_Guard(ZRT_Mutex& mutex)
    : m_pMutex(&mutex)
{
    m_pMutex->Lock();
}

// A null mutex gives a guard that holds nothing.
ZRT_Guard::ZRT_Guard(ZRT_Mutex* pMutex)
    : m_pMutex(pMutex)
{
    if (m_pMutex != nullptr)
        m_pMutex->Lock();
}

ZRT_Guard::ZRT_Guard(ZRT_Guard&& other) noexcept
    : m_pMutex(other.m_pMutex)
{
    other.m_pMutex = nullptr;
}

ZRT_Guard& ZRT_Guard::operator=(ZRT_Guard&& other) noexcept
{
    if (this != &other) {
        // The lock held so far is given up first; the one taken over is already locked, so Lock is
        // not called again.
        Release();
        m_pMutex = other.m_pMutex;
        other.m_pMutex = nullptr;
    }
    return *this;
}

ZRT_Guard::~ZRT_Guard()
{
    Release();
}

void ZRT_Guard::Release()
{
    if (m_pMutex != nullptr) {
        ZRT_Mutex* pMutex = m_pMutex;
        m_pMutex = nullptr;
        pMutex->Unlock();
    }
}
