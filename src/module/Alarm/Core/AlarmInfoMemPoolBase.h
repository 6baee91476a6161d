// One object pool per alarm class: objects are made, copied and freed only here.
#pragma once

#include <new>
#include <utility>

#include "module/Alarm/Core/FixedBlockPool.h"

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
            Pool().GiveBack(pStorage);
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
            Pool().GiveBack(pStorage);
            throw;
        }
    }

    static void* Alloc()
    {
        void* pStorage = Pool().Take();
        if (pStorage == nullptr)
            throw std::bad_alloc();
        return pStorage;
    }

    static bool Free(T* pObject)
    {
        if (pObject == nullptr)
            return false;
        pObject->~T();
        Pool().GiveBack(pObject);
        return true;
    }

    static size_t GetObjectsInUse() { return Pool().GetBlocksInUse(); }

private:
    // Never destroyed: alarms held by other singletons may be freed during exit,
    // after function statics are gone.
    static CFixedBlockPool& Pool()
    {
        static CFixedBlockPool* s_pPool = new CFixedBlockPool(sizeof(T), 32);
        return *s_pPool;
    }
};

} // namespace Vantic
