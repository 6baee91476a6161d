#pragma once

// The start-up steps of the application shell: environment (business-interface
// manager, "Setup.xml", "ClientRestore.xml"), log-in, splash, main window and
// the UI's release at shut-down.
class CClientRunState;
class CClientUiContext;

// The hooks reach the services through ui and keep their state in run; both outlive the
// application's shut-down steps.
void WireShellHooks(CClientUiContext& ui, CClientRunState& run);
