#pragma once

// Adds the translators, the control keyboard and its notice parent to the start-up
// and shut-down steps the shell has wired.
class CClientUiContext;

// The hooks reach the services through ui, which outlives the run.
void WireServiceHooks(CClientUiContext& ui);
