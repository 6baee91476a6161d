#pragma once

#include "module/Public/ModuleContext.h"
#include "module/Public/Noncopyable.h"

#include <memory>

namespace Vantic {

// One T per module context (see CModuleContext): GetInstance() hands out the
// current context's T, built on its first call. A T that needs collaborators
// declares `static std::unique_ptr<T> Create(CModuleContext&)` and takes them in
// its constructor; others are built with their default constructor.
template <class T>
class CSingleton : private CNoncopyable
{
public:
    static T* GetInstance() { return CModuleContext::Current().Get<T>(); }

protected:
    CSingleton() = default;
    ~CSingleton() = default;

private:
    friend class CModuleContext;

    static void* MakeIn(CModuleContext& context)
    {
        if constexpr (ServiceDetail::HasCreate<T, CModuleContext>::value)
            return T::Create(context).release();
        else
            return new T();
    }
    static void Free(void* pObject) { delete static_cast<T*>(pObject); }
};

} // namespace Vantic
