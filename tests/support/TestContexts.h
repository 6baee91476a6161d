#pragma once

#include "ui/Public/Context/UiContext.h"

#include "module/Public/ModuleContext.h"

namespace VanticTest {

// A module context and a UI context of the test's own, current while the object lives:
// the services and managers a test reaches (through Ui(), Module() or GetInstance()) are
// new ones and go, newest first, when it goes. Build it before the widgets under test,
// so that they go first. For a module start over a temporary application folder use
// CTestContext (support/appdir/TestContext.h), which holds a UI context as well.
class CTestContexts
{
public:
    CTestContexts()
        : m_ui(m_module)
    {
    }

    Vantic::CModuleContext& Module() { return m_module; }
    CUiContext& Ui() { return m_ui; }

private:
    Vantic::CModuleContext m_module; // built first, so it outlives the UI services
    CUiContext m_ui;
};

} // namespace VanticTest
