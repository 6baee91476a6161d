// One object pool per alarm class: objects are made, copied and freed only here.
#pragma once

#include <new>
#include <utility>

#include <boost/pool/object_pool.hpp>

#include "zrt/ZRT_Mutex.h"

namespace Vantic {

template <typename T>
class CAlarmInfoMemPoolBase
{
public:
    template <typename... Args>
    static T* Create(Args&&... args)
    {
        void* pStorage = Alloc();
        try {
            return new (pStorage) T(std::forward<Args>(args)...);
        } catch (...) {
            GiveBack(pStorage);
            throw;
        }
    }

    static T* Copy(const T* pSource)
    {
        if (pSource == nullptr)
            return nullptr;
        void* pStorage = Alloc();
        try {
            return new (pStorage) T(*pSource);
        } catch (...) {
            GiveBack(pStorage);
            throw;
        }
    }

    static void* Alloc()
    {
        void* pStorage = nullptr;
        {
            ZRT_Guard guard(Mutex());
            pStorage = Pool().malloc();
        }
        if (pStorage == nullptr)
            throw std::bad_alloc();
        return pStorage;
    }

    static bool Free(T* pObject)
    {
        if (pObject == nullptr)
            return false;
        ZRT_Guard guard(Mutex());
        Pool().destroy(pObject);
        return true;
    }

private:
    static void GiveBack(void* pStorage)
    {
        ZRT_Guard guard(Mutex());
        Pool().free(static_cast<T*>(pStorage));
    }

    // Function statics: ready before any other static's first alarm, gone at exit.
    static boost::object_pool<T>& Pool()
    {
        static boost::object_pool<T> s_pool(32, 0);
        return s_pool;
    }

    static ZRT_Mutex& Mutex()
    {
        static ZRT_Mutex s_mutex;
        return s_mutex;
    }
};

} // namespace Vantic
