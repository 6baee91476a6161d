#pragma once

#include "ui/Public/Context/UiContext.h"

// The File menu's snapshot viewer and local video player: registered with the shell's
// dialogs of the context. One video player serves the run (it hides when closed); a
// snapshot viewer is made again after the last one closed. A user switch closes both.
void RegisterFileMenuViewers(CUiContext& context);
