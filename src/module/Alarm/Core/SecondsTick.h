// A process-wide monotonic clock in whole seconds, only meaningful as a difference.
#pragma once

#include <cstdint>
#include <functional>

namespace Vantic {

// Counts forward across the wrap of the 32-bit millisecond tick.
uint32_t GetSecondsTick();

// Replaces the millisecond tick source (tests drive a clock of their own);
// an empty function restores the system's monotonic clock.
void SetMillisecondTickSource(std::function<uint32_t()> tickSource);

} // namespace Vantic
