// A screen action against a stalled device, timed as the operator meets it: the screen
// under the application's style sheet, the device made silent, the action started as the
// screen's own button or list starts it, and the loop watched for a while (the busy view
// comes up and animates meanwhile). The figure of one repetition is the longest time the
// GUI thread's loop stood still, the time it waited for a processor left out (other work on
// a shared machine is no wait of the screen's own). The suites here are the screens'
// test fixtures, so the set-up is the one the stalled-device tests check.
// Prints "RESULT" lines for bench/run-all.
#pragma once

#include "support/AppStyleSheet.h"
#include "support/EventLoopGapProbe.h"
#include "support/UiProbes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace VanticBench {

inline constexpr int kStalledRepetitions = 3;
inline constexpr int kWatchMs = 1500;
inline constexpr double kTargetGapMs = 100.0;

struct tagStalledAction
{
    std::function<void(int repetition)> stall; // makes the device silent, readies the screen
    std::function<void(int repetition)> act;   // what the operator does
    std::function<void(int repetition)> release; // the device answers again; screen settled
};

inline double LoadAverageNow()
{
    double loads[1] = {0.0};
    return getloadavg(loads, 1) == 1 ? loads[0] : -1.0;
}

// Runs the action kStalledRepetitions times; one result line each.
inline void MeasureStalled(const char* action, const tagStalledAction& steps)
{
    for (int repetition = 0; repetition < kStalledRepetitions; ++repetition) {
        VanticTest::CEventLoopGapProbe probe;
        steps.stall(repetition);
        probe.Start();
        steps.act(repetition);
        VanticTest::TurnLoopUntil([] { return false; }, kWatchMs);
        probe.Stop();
        // Device calls still waiting: the action did wait on the silent device.
        const int waiting = CDeviceCallRunner::Instance().Pending();
        EXPECT_LOOP_KEPT_TURNING(probe) << action;
        const double gapMs = static_cast<double>(probe.LongestGapMs());
        std::printf("RESULT|stalled device, %s: longest GUI gap|%.3f|ms|< %.0f|%s\n", action,
                    gapMs, kTargetGapMs, gapMs < kTargetGapMs ? "met" : "NOT met");
        std::printf("  %s #%d: %lld ms, %lld ms with the waits for a processor, %d ticks in "
                    "%lld ms, %d device calls waiting, load %.2f\n",
                    action, repetition + 1, static_cast<long long>(probe.LongestGapMs()),
                    static_cast<long long>(probe.LongestRawGapMs()), probe.Ticks(),
                    static_cast<long long>(probe.WatchedMs()), waiting, LoadAverageNow());
        std::fflush(stdout);
        steps.release(repetition);
    }
}

} // namespace VanticBench
