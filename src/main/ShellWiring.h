#pragma once

// The start-up steps of the application shell: environment (business-interface
// manager, "Setup.xml", "ClientRestore.xml"), log-in, splash, main window and
// the UI's release at shut-down.
class CClientUiContext;

// The hooks reach the services through ui, which outlives the run.
void WireShellHooks(CClientUiContext& ui);
