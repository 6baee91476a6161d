#pragma once

#include <string>

// Whether Qt's display platform can start, asked before the application object exists:
// Qt aborts the process when it cannot open its platform. Empty when it can, else the
// one line that tells the operator what to set.
//
// An X server resets when its last client goes, and closes the connections that arrive
// meanwhile: a client started just after the one before it ended would meet that reset.
// The check tries again while the server is resetting, and keeps its own connection open
// until ReleaseDisplayHold(), so that no reset can come between it and Qt's connection.
std::string CheckDisplayPlatform();
// Closes the connection the check held; call once the application object has its own.
void ReleaseDisplayHold();
