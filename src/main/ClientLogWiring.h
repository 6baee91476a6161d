#pragma once

// The client-log page, the users page, the log-file viewer and the local settings
// dialog: their page factories and the shell's openers, and the settings' reach into the
// live view. After the shell's own hooks.
class CClientUiContext;

void WireClientLogScreens(CClientUiContext& ui);
