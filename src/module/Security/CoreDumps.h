#pragma once

namespace Vantic {

// A core of the client would hold the device passwords and the typed user password: the
// process makes none (not dumpable, core size 0), unless VANTIC_CORE_DUMPS is set to 1 by
// a developer who wants them. True when cores are off.
bool RestrictCoreDumps();

} // namespace Vantic
