#pragma once

// Fills the start-up hooks with the subsystems this build has: the database
// step (upgrades under the busy window) and repair, the module start and
// finish, and the services the UI toolkit takes from the module layer (the
// shared volume, the schedule templates).
class CClientUiContext;

// The hooks reach the services through ui, which outlives the run.
void WireStartupHooks(CClientUiContext& ui);
