#include "module/Alarm/Core/SecondsTick.h"

#include <mutex>

#include "zrt/ZRT_Time.h"

namespace Vantic {

namespace {

struct CTickState
{
    std::mutex mutex;
    uint32_t lastTickMs = 0;
    uint64_t totalMs = 0;
    std::function<uint32_t()> tickSource;
};

CTickState& TickState()
{
    static CTickState s_state;
    return s_state;
}

} // namespace

uint32_t GetSecondsTick()
{
    CTickState& state = TickState();
    std::lock_guard<std::mutex> lock(state.mutex);
    const uint32_t nowMs = state.tickSource ? state.tickSource()
                                            : static_cast<uint32_t>(ZRT_GetTickCount());
    // Unsigned difference: right across the wrap after about 49.7 days.
    const uint32_t elapsedMs = nowMs - state.lastTickMs;
    state.lastTickMs = nowMs;
    state.totalMs += elapsedMs;
    return static_cast<uint32_t>(state.totalMs / 1000);
}

void SetMillisecondTickSource(std::function<uint32_t()> tickSource)
{
    CTickState& state = TickState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.tickSource = std::move(tickSource);
    // The new source starts from where it stands, not from 0.
    state.lastTickMs = state.tickSource ? state.tickSource()
                                        : static_cast<uint32_t>(ZRT_GetTickCount());
}

} // namespace Vantic
