#pragma once

// The log-in of the start-up: the last user without a password when the system
// parameters ask for automatic log-in, else the login dialog. False when the
// operator cancelled.
class CUiContext;

bool LoginAtStartup(CUiContext& context);
