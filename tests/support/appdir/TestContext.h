#pragma once

#include "support/appdir/TempAppDir.h"

#include "module/InitModule/InitModule.h"
#include "module/Public/ModuleContext.h"

namespace VanticTest {

// A fresh module context over a temporary application folder. The managers a test
// reaches (through the context or GetInstance()) are new ones, and they go, newest
// first and a started module finished, when the object goes: no teardown by hand.
class CTestContext
{
public:
    explicit CTestContext(CTempAppDir::enumContent content = CTempAppDir::WithDatabases)
        : m_appDir(content)
    {
        // In the start's order, so that they go in the reverse whatever a test uses first.
        Vantic::BuildModuleManagers(m_context);
    }

    bool IsValid() const { return m_appDir.IsValid(); }
    CTempAppDir& AppDir() { return m_appDir; }
    Vantic::CModuleContext& Context() { return m_context; }
    template <class T>
    T* Get()
    {
        return m_context.Get<T>();
    }

private:
    CTempAppDir m_appDir;             // built first, so it outlives the managers
    Vantic::CModuleContext m_context;
};

} // namespace VanticTest
