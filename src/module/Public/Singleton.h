#pragma once

#include "module/Public/Noncopyable.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>

namespace Vantic {

// One T per process, created on first use and destroyed at process exit.
// Instances go in the reverse order of the first calls of their getters.
template <class T>
class CSingleton : private CNoncopyable
{
public:
    static T* GetInstance()
    {
        // Thread-safe initialisation of the holder; its destructor runs at exit.
        static Holder s_holder;
        T* pInstance = s_holder.m_pInstance.load(std::memory_order_acquire);
        if (pInstance == nullptr) {
            ZRT_Guard guard(s_holder.m_lock);
            pInstance = s_holder.m_pInstance.load(std::memory_order_relaxed);
            if (pInstance == nullptr) {
                pInstance = new T();
                s_holder.m_pInstance.store(pInstance, std::memory_order_release);
            }
        }
        return pInstance;
    }

protected:
    CSingleton() = default;
    ~CSingleton() = default;

private:
    struct Holder
    {
        std::atomic<T*> m_pInstance{nullptr};
        ZRT_Mutex m_lock;
        ~Holder() { delete m_pInstance.exchange(nullptr); }
    };
};

} // namespace Vantic
