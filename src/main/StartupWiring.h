#pragma once

// Fills the start-up hooks with the subsystems this build has: the database
// step and repair, and the module start and finish.
void WireStartupHooks();
