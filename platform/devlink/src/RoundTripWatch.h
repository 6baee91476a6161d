// The library's side of the round-trip watch of Diagnostics.h.
#pragma once

#include "devlink/DevlinkWire.h"

namespace devlink {

// Called where an exchange with a device starts; exchange is a static text.
void NoteRoundTrip(const char* exchange);
// The name of a call's operation, for the watch.
const char* OpName(Op op);

} // namespace devlink
