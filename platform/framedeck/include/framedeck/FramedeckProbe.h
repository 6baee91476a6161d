// Measurements of a port for benchmarks, beside the RNDR_ calls: which video units its
// decoding thread decoded and which it left out (fast playback that fell behind).
#pragma once

#include <cstdint>

namespace framedeck {

// On the port's decoding thread, before the unit is decoded; pts in 90 kHz units.
using UnitProbe = void (*)(int port, std::uint64_t pts, bool decoded, void* user);

// False for a port that is not taken. Once a call with nullptr returns, the probe given
// before may still run once more from a unit already on its way.
bool SetUnitProbe(int port, UnitProbe probe, void* user);

} // namespace framedeck
