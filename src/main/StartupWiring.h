#pragma once

// Fills the start-up hooks with the subsystems this build has: the database
// step (upgrades under the busy window) and repair, the module start and
// finish, and the services the UI toolkit takes from the module layer (the
// shared volume, the schedule templates).
class CClientRunState;
class CClientUiContext;

// The hooks reach the services through ui and keep their state in run; both outlive the
// application's shut-down steps.
void WireStartupHooks(CClientUiContext& ui, CClientRunState& run);
