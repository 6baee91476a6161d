#pragma once

#include <zrt/ZRT_Time.h>

#include <cstdint>

namespace Vantic {

// The time source of a cycling worker: monotonic milliseconds and the pause between
// passes. Tests hand in their own to drive the passes.
class CCycleClock
{
public:
    virtual ~CCycleClock() = default;
    virtual int64_t NowMs() { return static_cast<int64_t>(ZRT_GetTickCount()); }
    virtual void SleepMs(unsigned int sleepMs) { ZRT_Sleep(sleepMs); }
};

} // namespace Vantic
