#pragma once

#include <string>

namespace Vantic {

// Prefix of the names of channels created from counts: "Camera", "IPCamera",
// "ZeroCamera" (translated once the module texts are loaded).
std::string GetChannelPrefix(int channelType);

} // namespace Vantic
