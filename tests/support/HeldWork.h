// Work that stands in for a device call the device holds, and the order works ran in, for the
// toolkit's call tests (no device behind them).
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace VanticTest {

// Blocks its worker until released, as a device call on a stalled link does.
struct HeldWork
{
    std::atomic<bool> open{false};
    std::atomic<bool> entered{false};
    void Pass()
    {
        entered = true;
        while (!open.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
};

// What the works did, in the order they did it (written on the workers).
struct Journal
{
    std::mutex mutex;
    std::vector<std::string> steps;
    void Add(const std::string& step)
    {
        std::lock_guard<std::mutex> lock(mutex);
        steps.push_back(step);
    }
    std::vector<std::string> Steps()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return steps;
    }
};

} // namespace VanticTest
