#pragma once

#include <string>

// Whether Qt's display platform can start, asked before the application object exists:
// Qt aborts the process when it cannot open its platform. Empty when it can, else the
// one line that tells the operator what to set.
std::string CheckDisplayPlatform();
