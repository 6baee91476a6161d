#pragma once

#include "ui/Public/Context/UiContext.h"

// The UI context of a run of the client: which services it builds at which step of the
// start-up. Built before the application object and dropped, newest service first,
// after the application's shut-down steps and before the application object goes.
class CClientUiContext : public CUiContext
{
public:
    // module is not owned and outlives the context.
    explicit CClientUiContext(Vantic::CModuleContext& module);
    ~CClientUiContext() override;

    // The application's environment step, on the GUI thread: error texts, the language
    // table, the notices, the control keyboard and the PTZ panel registry.
    void BuildEnvironmentServices();
    // After the module start: the shared models over its resources, then the pages.
    void BuildViewServices();
};
