/*
 * Builds the UI services by asking the context for each one and ignoring what comes back. The
 * order of the calls matters twice: it sets the order of building, and the base tears the services
 * down in reverse.
 */
#include "ClientUiContext.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/ClientConfig/ClientLanguageMgr.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Keyboard/KeyboardMgr.h"
#include "ui/PTZ/PTZMgr.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Shell/PageMgr.h"

CClientUiContext::CClientUiContext(Vantic::CModuleContext& module)
    : CUiContext(module)
{
}

// The base destroys the services in the reverse order of their building.
CClientUiContext::~CClientUiContext() = default;

void CClientUiContext::BuildEnvironmentServices()
{
    ErrorTexts();
    Languages();
    Get<CBusinessInterfaceMgr>();
    Keyboard();
    KeyboardWindow();
    PTZPanels();
}

void CClientUiContext::BuildViewServices()
{
    // Runs after the module start, because the models are built over the resources it loads.
    Models();
    Pages();
}
