// Waiting until a screen's device calls have all ended and their answers were taken, for the
// tests that go on after a Cancel or a time-out. Header-only.
#pragma once

#include "support/TestEnvironment.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/DeviceCallQueue.h"

#include <QCoreApplication>

#include <functional>

namespace VanticTest {

// No call of the queue's lane left (an abandoned one, one waiting behind it for the lane, one
// running), and the answers of the last ones taken: a worker counts its job gone only after
// it posted the answer, so idle is checked again after the events that answer brought.
// screenIdle: what else the screen must have finished (a tab being read).
inline bool CallsSettled(const CDeviceCallQueue& queue, int timeoutMs = 30000,
                         const std::function<bool()>& screenIdle = {})
{
    const auto idle = [&] {
        return !queue.HasAbandonedWork() && queue.LanePending() == 0
               && CDeviceCallRunner::Instance().Pending() == 0 && (!screenIdle || screenIdle());
    };
    return WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            if (!idle())
                return false;
            QCoreApplication::processEvents();
            return idle();
        },
        timeoutMs);
}

} // namespace VanticTest
